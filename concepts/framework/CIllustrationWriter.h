// The page composer: lays an illustration out as letter pages of 850 x 1100 units
// (0.01 in), line by line, and records each page as the metafile PAGE_n.WMF in the work
// directory. The same report runs twice: a counting pass that only moves the line and
// counts pages (so every header can say "page n of m"), then the drawing pass that records.
#pragma once
#include <algorithm>
#include <array>
#include <memory>

#include "concepts/framework/CIllustrationStatusDlg.h"
#include "concepts/framework/IIllustrationView.h"
#include "concepts/framework/IllustrationHost.h"
#include "forms/values/CFileSpec.h"
#include "platform/gdi/CMetaFileDC.h"
#include "platform/gdi/CReferenceDC.h"

class CIllustrationWriter {
 public:
  enum { kPageWidth = 850, kPageHeight = 1100, kFonts = 8, kShades = 4, kLineBuffer = 512, kFormatBuffer = 256 };
  enum NewPageFlags { NP_NOFOOTER = 1, NP_SAMEMETAFILE = 2, NP_NOHEADER = 4 };
  enum { kMetafileMode = 4 };

  CIllustrationWriter();
  ~CIllustrationWriter();
  CIllustrationWriter(const CIllustrationWriter&) = delete;
  CIllustrationWriter& operator=(const CIllustrationWriter&) = delete;

  // Lifecycle and passes.
  void BeginDocument();
  void BeginCountingPass();
  int EndCountingPass();
  void ResetCounters();
  void EndDocument();
  void Flush() {}
  void AttachView(IIllustrationView* view) { m_pView = view; }
  void SetCurrentTable(int table) { m_nCurrentTable = table; }
  // A footer that would leave the page no line of its own is shortened, with a message.
  void SetFooterLines(int lines);
  int GetPageCount() const { return m_nCountedPages; }
  int GetPageNumber() const { return m_nPageNumber; }
  int GetMode() const { return m_nMode; }
  BOOL IsCounting() const { return m_bCounting; }

  // Layout and fonts.
  int SetPageLayout(int layout);
  void SetLeftMargin(double inches);
  void SetRightMargin(double inches);
  void SetTopMargin(double inches);
  void SetBottomMargin(double inches);
  int InchesToUnits(double inches) const;
  double GetLineWidthInches() const { return m_nBodyWidth / 100.0; }
  int GetLineWidthUnits() const { return m_nBodyWidth; }
  double GetPageHeightInches() const { return m_nBodyHeight / 100.0; }
  int SelectFont(int index);
  int SelectBodyFont() { return SelectFont(3); }
  int GetCurrentFont() const { return m_nCurrentFont; }
  void SetPlainFont(int font) { m_nPlainFont = font; }
  void SetBodyFont(int font) { m_nBodyFont = font; }
  void SetEmphasisFont(int font) { m_nEmphasisFont = font; }
  void SetTextFont(int font) { m_nTextFont = font; }
  int GetPlainFont() const { return m_nPlainFont; }
  int GetBodyFont() const { return m_nBodyFont; }
  int GetEmphasisFont() const { return m_nEmphasisFont; }
  int GetTextFont() const { return m_nTextFont; }

  // Text on the current line; each returns the formatted length (at most 255).
  int PrintLeft(double x, const char* format, ...) __attribute__((format(printf, 3, 4)));
  int PrintRight(double x, const char* format, ...) __attribute__((format(printf, 3, 4)));
  int PrintCentred(const char* format, ...) __attribute__((format(printf, 2, 3)));
  int PrintCentredBetween(double x1, double x2, const char* format, ...) __attribute__((format(printf, 4, 5)));
  void ClearLine() { m_pLineBuffer[0] = '\0'; }
  const char* GetLineBuffer() const { return m_pLineBuffer.get(); }

  // Moving down.
  void NewLine() { AdvanceLines(1); }
  void AdvanceLines(int lines);
  BOOL LineFits() const;
  // Moves the current line down by a height of its own (a rich-text line), never breaking
  // the page: the caller has checked that it fits.
  void MoveDown(int units) { m_nCurrentY += std::max(0, units); }
  // Where the body ends above the footer, in units below the top margin.
  int GetBodyBottom() const { return m_nBodyHeight - m_nFooterReserve; }
  void AllowPageBreak() { m_bSuppressPageBreak = FALSE; }
  void SuppressPageBreak() { m_bSuppressPageBreak = TRUE; }
  void NewPage(int flags);

  // Lines, boxes and shading.
  void DrawRule();
  void DrawLine(double x1, double x2, int pen);
  void DrawVerticalLine(double x, int lines, int pen);
  void DrawBox(double x1, double x2, int lines, int pen);
  void DrawLineBorders(int flags, int pen);
  void ShadeLines(int shade, int flags, int pen, int lines);
  void ShadeCells(int shade, double x1, double x2, int lines);
  void SetShadeTextColor(int shade, BOOL restore);

  // Rich-text bands: the area from the current line to the footer, in twips, and back.
  CRect GetTextRectTwips() const;
  CRect RectTwipsToUnits(const CRect& twips) const;

  // Draws data-directory picture `name`.WMF into a rectangle in inches on an 8 x 10.5 in frame.
  static BOOL DrawPicture(CDC* pDC, const char* name, double x, double y, double w, double h);

  // Status dialog.
  void ShowStatus();
  void CloseStatus();

  // Geometry and devices, for the printers that draw through the composer.
  int GetLineHeight() const { return m_nLineHeight; }
  int GetCurrentY() const { return m_nCurrentY; }
  int GetBodyHeight() const { return m_nBodyHeight; }
  int GetFooterReserve() const { return m_nFooterReserve; }
  // Where the header of the page in progress ended.
  int GetHeaderHeight() const { return m_nHeaderHeight; }
  int GetLeftMargin() const { return m_nLeftMargin; }
  int GetRightMargin() const { return m_nRightMargin; }
  int GetTopMargin() const { return m_nTopMargin; }
  int GetBottomMargin() const { return m_nBottomMargin; }
  int GetPageLayout() const { return m_nPageLayout; }
  BOOL IsInFooter() const { return m_bInFooter; }
  BOOL IsHighlight() const { return m_settings.highlight != 0; }
  CDC* GetMetaFileDC() { return &m_metaFileDC; }
  CDC* GetReferenceDC() { return m_pReferenceDC.get(); }
  const CIllustrationStatusDlg& GetStatusDlg() const { return m_statusDlg; }
  // The page file of page n in the work directory (a DOS path).
  CString GetPagePath(int page) const;

 private:
  int Print(UINT align, int x, const char* format, va_list args);
  BOOL CreatePageMetafile(int page);
  void ClosePageMetafile();
  void RemoveEarlierPages() const;
  void SelectInitialObjects();
  void RestoreSavedObjects();
  void ApplyMargins();
  int LeftX(double x) const;   // left margin + max(0, units(x))
  int RightX(double x) const;  // left margin + min(units(x), body width)
  int LineTop() const { return m_nTopMargin + m_nCurrentY; }
  void HorizontalLine(int x1, int x2, int y, int pen);
  void SetStatusFromTexts(int titleId, int textId, int a, int b);
  void FitFooterReserve();
  void ReportNoRoom();
  bool Drawing() const { return !m_bCounting && !m_bHeaderClipped && m_metaFileDC.IsRecording(); }

  CFileSpec m_workDirectory;
  int m_nBodyHeight = kPageHeight;
  int m_nBodyWidth = kPageWidth;
  int m_nLineHeight = 0;
  double m_dUnitsPerInch = 100.0;
  int m_nFooterReserve = 0;
  int m_nCurrentY = 0;
  int m_nPageNumber = 0;  // an int: illustrations are not limited to 127 pages
  int m_nMode = kMetafileMode;
  std::unique_ptr<char[]> m_pLineBuffer;
  BOOL m_bInFooter = FALSE;
  BOOL m_bInHeader = FALSE;
  BOOL m_bHeaderClipped = FALSE;  // the header reached the page's last line: the rest is not drawn
  int m_nHeaderHeight = 0;        // where the header of the page in progress ended
  bool m_bNoRoomReported = false;
  int m_nCurrentFont = 3, m_nPreviousFont = 3;
  int m_nPlainFont = 3, m_nBodyFont = 2, m_nEmphasisFont = 2, m_nTextFont = 3;
  BOOL m_bCounting = FALSE;
  BOOL m_bSuppressPageBreak = FALSE;
  int m_nCountedPages = 0;
  IIllustrationView* m_pView = nullptr;
  int m_nCurrentTable = -1;
  int m_nPageLayout = 0;
  CIllustrationStatusDlg m_statusDlg;
  struct SavedObjects {
    bool saved = false;
    int bkMode = OPAQUE;
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* metaFont = nullptr;
    CFont* referenceFont = nullptr;
  } m_saved;
  std::array<CPen, 2> m_pens;
  std::array<CBrush, kShades> m_shadeBrushes;
  CBrush m_hollowBrush;  // boxes are outlines: what they enclose stays readable
  CPen m_nullPen;
  std::array<CFont, kFonts> m_fonts;
  int m_nLeftMargin = 0, m_nRightMargin = 0, m_nTopMargin = 0, m_nBottomMargin = 0;
  CMetaFileDC m_metaFileDC;
  std::unique_ptr<CReferenceDC> m_pReferenceDC;
  CIllustrationSettings m_settings;
  bool m_bObjectsCreated = false;
  int m_nRecordingPage = 0;  // the page the metafile DC records
};

// The composer of the illustration being composed; null at all other times.
extern CIllustrationWriter* g_pIllustrationWriter;

// Makes a composer the current one for a scope; the pointer before comes back when the
// scope ends, however it ends.
class ScopedIllustrationWriter {
 public:
  explicit ScopedIllustrationWriter(CIllustrationWriter* writer) : m_pPrevious(g_pIllustrationWriter) {
    g_pIllustrationWriter = writer;
  }
  ~ScopedIllustrationWriter() { g_pIllustrationWriter = m_pPrevious; }
  ScopedIllustrationWriter(const ScopedIllustrationWriter&) = delete;
  ScopedIllustrationWriter& operator=(const ScopedIllustrationWriter&) = delete;

 private:
  CIllustrationWriter* m_pPrevious;
};
