// The page a report prints on: what the paragraph printer needs, plus the boxes, rules and
// placed texts of a ledger table's heading. The page composer implements it; the output
// layer prints through it and never sees the composer itself.
#pragma once
#include <string_view>

#include "forms/output/IParagraphTarget.h"
#include "platform/WinTypes.h"

class IReportPage : public IParagraphTarget {
 public:
  // Returns the layout in force before.
  virtual int SetPageLayout(int layout) = 0;
  virtual void PrintRight(double x, std::string_view text) = 0;
  virtual void PrintCentredBetween(double x1, double x2, std::string_view text) = 0;
  virtual void ShadeCells(int shade, double x1, double x2, int lines) = 0;
  virtual void SetShadeTextColor(int shade, BOOL restore) = 0;
  virtual void DrawVerticalLine(double x, int lines, int pen) = 0;
  virtual void DrawRule() = 0;
};

// The page of the composition in progress, null at all other times. The composer installs
// where it is found; without one nothing prints.
IReportPage* GetReportPage();
void SetReportPageSource(IReportPage* (*source)());
