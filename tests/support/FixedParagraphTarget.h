// A paragraph target with widths chosen by the test (every character 10 units unless set)
// that logs what would reach the page: "L<x units> f<font> text", "C f<font> text", "NL",
// "PAGE", "suppress", "allow".
#pragma once
#include <string>
#include <vector>

#include "forms/output/IParagraphTarget.h"

class FixedParagraphTarget : public IParagraphTarget {
 public:
  FixedParagraphTarget() {
    for (int& w : widths) w = 10;
  }
  int widths[256];
  // A font whose entry is not 0 measures every character at that width instead.
  int fontWidths[8] = {};
  int lineWidth = 145;  // 145 - 45 = 100 units: nine characters of 10 fit below it
  int font = 3;
  bool record = true;
  std::vector<std::string> log;

  void SelectFont(int f) override { font = f; }
  int GetCurrentFont() const override { return font; }
  int GetPlainFont() const override { return 3; }
  int GetBodyFont() const override { return 2; }
  int GetEmphasisFont() const override { return 2; }
  int GetTextFont() const override { return 3; }
  void GetCharWidths(int out[256]) const override {
    const int fixed = font >= 0 && font < 8 ? fontWidths[font] : 0;
    for (int c = 0; c < 256; ++c) out[c] = fixed != 0 ? fixed : widths[c];
  }
  int GetLineWidthUnits() const override { return lineWidth; }
  int InchesToUnits(double inches) const override { return static_cast<int>(inches * 100 + 0.05); }
  void ClearLine() override {}
  void PrintLeft(double x, std::string_view text) override {
    Log("L" + std::to_string(InchesToUnits(x)) + " f" + std::to_string(font) + " " + std::string(text));
  }
  void PrintCentred(std::string_view text) override { Log("C f" + std::to_string(font) + " " + std::string(text)); }
  void NewLine() override { Log("NL"); }
  void NewPage() override { Log("PAGE"); }
  void SuppressPageBreak() override { Log("suppress"); }
  void AllowPageBreak() override { Log("allow"); }

 private:
  void Log(std::string entry) {
    if (record) log.push_back(std::move(entry));
  }
};
