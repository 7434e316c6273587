/*
 * Forwards the output layer's page calls to the illustration writer that is currently composing.
 * One static adapter serves the whole program: GetComposerPage points it at g_pIllustrationWriter
 * and hands it out through the interface. The adapter keeps no fonts, positions or text of its
 * own, so all page state stays in the writer.
 */
#include "concepts/framework/ComposerPage.h"

#include "concepts/framework/CIllustrationWriter.h"

namespace {

// Texts arrive measured, not as formats: "%.*s" prints them as they are.
class ComposerPage final : public IReportPage {
 public:
  CIllustrationWriter* w = nullptr;

  void SelectFont(int font) override { w->SelectFont(font); }
  int GetCurrentFont() const override { return w->GetCurrentFont(); }
  int GetPlainFont() const override { return w->GetPlainFont(); }
  int GetBodyFont() const override { return w->GetBodyFont(); }
  int GetEmphasisFont() const override { return w->GetEmphasisFont(); }
  int GetTextFont() const override { return w->GetTextFont(); }
  void GetCharWidths(int widths[256]) const override {
    // Fills all 256 entries in one call, from the reference DC. The control codes 0 to 31 are then
    // zeroed, so they add nothing when a caller sums widths.
    w->GetReferenceDC()->GetCharWidth(0, 255, widths);
    for (int c = 0; c < 32; ++c) widths[c] = 0;
  }
  int GetLineWidthUnits() const override { return w->GetLineWidthUnits(); }
  int InchesToUnits(double inches) const override { return w->InchesToUnits(inches); }
  void ClearLine() override { w->ClearLine(); }
  void PrintLeft(double x, std::string_view text) override {
    // The length is passed along because a string_view need not end in a null character.
    w->PrintLeft(x, "%.*s", static_cast<int>(text.size()), text.data());
  }
  void PrintCentred(std::string_view text) override {
    w->PrintCentred("%.*s", static_cast<int>(text.size()), text.data());
  }
  void NewLine() override { w->NewLine(); }
  void NewPage() override { w->NewPage(0); }
  void SuppressPageBreak() override { w->SuppressPageBreak(); }
  void AllowPageBreak() override { w->AllowPageBreak(); }

  int SetPageLayout(int layout) override { return w->SetPageLayout(layout); }
  void PrintRight(double x, std::string_view text) override {
    w->PrintRight(x, "%.*s", static_cast<int>(text.size()), text.data());
  }
  void PrintCentredBetween(double x1, double x2, std::string_view text) override {
    w->PrintCentredBetween(x1, x2, "%.*s", static_cast<int>(text.size()), text.data());
  }
  void ShadeCells(int shade, double x1, double x2, int lines) override { w->ShadeCells(shade, x1, x2, lines); }
  void SetShadeTextColor(int shade, BOOL restore) override { w->SetShadeTextColor(shade, restore); }
  void DrawVerticalLine(double x, int lines, int pen) override { w->DrawVerticalLine(x, lines, pen); }
  void DrawRule() override { w->DrawRule(); }
};

}  // namespace

IReportPage* GetComposerPage() {
  static ComposerPage page;
  if (g_pIllustrationWriter == nullptr) return nullptr;
  // Set again on every call, because the writer may have changed since the last one. All callers
  // share this object, so a pointer obtained earlier follows the change too.
  page.w = g_pIllustrationWriter;
  return &page;
}
