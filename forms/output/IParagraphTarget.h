// Where the paragraph printer writes: the page composer in the program, a fixed-width
// double in tests. Positions are inches from the left margin; widths are page units.
#pragma once
#include <string_view>

class IParagraphTarget {
 public:
  virtual ~IParagraphTarget() = default;
  virtual void SelectFont(int font) = 0;
  virtual int GetCurrentFont() const = 0;
  virtual int GetPlainFont() const = 0;
  virtual int GetBodyFont() const = 0;
  virtual int GetEmphasisFont() const = 0;
  virtual int GetTextFont() const = 0;
  // Widths of the characters 0..255 in the current font (control bytes are 0).
  virtual void GetCharWidths(int widths[256]) const = 0;
  virtual int GetLineWidthUnits() const = 0;
  virtual int InchesToUnits(double inches) const = 0;
  virtual void ClearLine() = 0;
  virtual void PrintLeft(double x, std::string_view text) = 0;
  virtual void PrintCentred(std::string_view text) = 0;
  virtual void NewLine() = 0;
  virtual void NewPage() = 0;
  virtual void SuppressPageBreak() = 0;
  virtual void AllowPageBreak() = 0;
};
