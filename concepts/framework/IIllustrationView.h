// The two slots of the concept view the page composer calls at every page break.
#pragma once

class IIllustrationView {
 public:
  virtual ~IIllustrationView() = default;
  virtual void PrintPageHeader(int table) = 0;
  virtual void PrintPageFooter(int table) = 0;
};
