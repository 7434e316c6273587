// The page slots of a sample illustration, for the composer's image test and benchmark: a
// title and "Page n of m" above a rule, a rule and a notice below.
#pragma once
#include "concepts/framework/CIllustrationWriter.h"

class SampleReportView : public IIllustrationView {
 public:
  CIllustrationWriter* w = nullptr;
  int titleFont = 0;
  void PrintPageHeader(int) override {
    w->SelectFont(titleFont);
    w->PrintCentred("Retirement Illustration");
    w->NewLine();
    w->SelectFont(7);
    w->PrintRight(9.0, "Page %d of %d", w->GetPageNumber(), w->GetPageCount());
    w->DrawRule();
  }
  void PrintPageFooter(int) override {
    w->SelectFont(7);
    w->DrawRule();
    w->PrintCentred("This illustration is not a contract.");
    w->NewLine();
  }
};
