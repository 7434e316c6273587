/*
 * Composes an illustration as numbered page metafiles, moving a current line down the body and
 * breaking the page when the next line no longer fits. The same composing calls can run twice
 * between BeginDocument and EndDocument: a counting pass that only moves and counts, then a pass
 * that records. AdvanceLines leads to NewPage, which has the view print the footer and header
 * through these same print methods, with flags that keep them from breaking the page again. Body
 * height, line height, header height and footer reserve together decide where a page ends, so both
 * passes must move through them alike.
 */
#include "concepts/framework/CIllustrationWriter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "concepts/framework/ComposerPage.h"
#include "platform/gdi/CWmfPicture.h"
#include "platform/gdi/CWmfPlayer.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "platform/win/Resources.h"

CIllustrationWriter* g_pIllustrationWriter = nullptr;

namespace {
// Paragraphs and ledger tables print on the composer through the output layer's page.
const bool g_pageInstalled = (SetReportPageSource(&GetComposerPage), true);
}  // namespace

namespace {

constexpr const char* kStatusSection = "IDST_WINDOWS_VERSION_TEXT";

// The message of a header and footer that leave the page no room, from the resource
// library's string table; the English wording stands in when no library is loaded.
constexpr UINT kIdpNoRoomForBody = 62081;
constexpr const char* kNoRoomForBody =
    "The page header and footer take up more than the whole page. They have been cut to leave room for the "
    "illustration, so some of their lines may be missing from the printed pages.";

// Formats a status text from the text store with at most two integers. Only integer
// conversions are honoured, so a text can never make the formatter read what is not there.
std::string FormatCounts(const std::string& format, int a, int b) {
  // With 2 and 5, "Page %d of %d" gives "Page 2 of 5". A third integer conversion finds no
  // argument left and stays in the text as it is.
  std::string out;
  const int args[2] = {a, b};
  int used = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    // Width and length marks are skipped, not obeyed: "%03ld" with 7 gives "7".
    while (j < format.size() && (std::isdigit(static_cast<unsigned char>(format[j])) || format[j] == '-' || format[j] == 'l'))
      ++j;
    if (j < format.size() && (format[j] == 'd' || format[j] == 'i' || format[j] == 'u') && used < 2) {
      out += std::to_string(args[used++]);
      i = j;
    } else {
      // Only the percent sign is copied here; the loop then copies what follows as plain text, so
      // "%s" comes out as "%s".
      out += format[i];
    }
  }
  return out;
}

}  // namespace

CIllustrationWriter::CIllustrationWriter()
    : m_pLineBuffer(std::make_unique<char[]>(kLineBuffer)), m_pReferenceDC(std::make_unique<CReferenceDC>()) {
  IIllustrationHost& host = GetIllustrationHost();
  m_workDirectory.SetDirectory(host.GetWorkDirectory().c_str());
  // The settings are copied once: the fonts, shades and margins of this writer follow this copy,
  // not later changes in the host.
  m_settings = host.GetSettings();
  // Made here and not with the fonts, because CreatePageMetafile draws its page frame with both
  // before BeginDocument has made any other object.
  m_hollowBrush.CreateBrushIndirect({BS_HOLLOW, 0, 0});
  m_nullPen.CreatePen(PS_NULL, 0, 0);
}

CIllustrationWriter::~CIllustrationWriter() {
  // Ends a recording that EndDocument did not close, without a message.
  if (m_metaFileDC.IsRecording()) m_metaFileDC.Close();
}

// Page 3 becomes PAGE_3.WMF in the work directory. RemoveEarlierPages looks for this same name
// pattern, so the two must change together. An empty result means no path could be built, and
// CreatePageMetafile treats it as a failure.
CString CIllustrationWriter::GetPagePath(int page) const {
  CFileSpec spec(m_workDirectory);
  char name[32];
  std::snprintf(name, sizeof name, "PAGE_%d", page);
  spec.SetParts(0, nullptr, name, "WMF", TRUE);
  const char* path = spec.GetFullPath();
  return path != nullptr ? CString(path) : CString();
}

// ---- lifecycle ---------------------------------------------------------------------------

void CIllustrationWriter::BeginDocument() {
  ShowStatus();
  // The pages of the last composition go first: a page that cannot be written must leave a
  // gap that playback reports, never a stale page from another illustration.
  RemoveEarlierPages();
  // Opened before anything is selected, because the background mode and objects saved below are
  // read from this recording. The counters start at page 0, so the first NewPage that changes
  // files creates page 1 again.
  CreatePageMetafile(1);
  // The body is the whole page until a margin setter runs ApplyMargins.
  m_nBodyHeight = kPageHeight;
  m_nBodyWidth = kPageWidth;
  m_nCurrentY = 0;
  m_dUnitsPerInch = 100.0;
  m_saved.bkMode = m_metaFileDC.SetBkMode(TRANSPARENT);

  // The font size counts tenths of a point and s hundredths; dividing by 72 gives units of a
  // hundredth of an inch. A size of 100 makes s 1000, so the first font is 2000 / 72 = 27 units
  // high, the fourth 13 and the last 600 / 72 = 8. A size of 20 would make the last one negative,
  // which the loop below raises to 1.
  const int s = 10 * m_settings.fontSize;
  struct Spec { int height; int weight; bool italic; };
  const BYTE italic = m_settings.fontItalic != 0 ? 1 : 0;
  const Spec specs[kFonts] = {
      {(s + 1000) / 72, FW_BOLD, false}, {(s + 200) / 72, FW_BOLD, false}, {s / 72, FW_BOLD, false},
      {s / 72, FW_NORMAL, false},        {(s - 200) / 72, FW_BOLD, false}, {(s - 200) / 72, FW_NORMAL, false},
      {s / 72, FW_MEDIUM, true},         {(s - 400) / 72, FW_MEDIUM, false},
  };
  for (int i = 0; i < kFonts; ++i) {
    // A size too small for a font still gives it one unit: a non-negative height would
    // mean a cell height, not a character height.
    int height = std::max(1, specs[i].height);
    m_fonts[i].CreateFont(-height, 0, 0, 0, specs[i].weight, specs[i].italic ? 1 : italic, 0, 0, ANSI_CHARSET, 0, 0,
                          PROOF_QUALITY, static_cast<BYTE>(m_settings.pitchAndFamily), m_settings.faceName.c_str());
  }
  m_pens[0].CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
  m_pens[1].CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  for (int i = 0; i < kShades; ++i) m_shadeBrushes[i].CreateSolidBrush(m_settings.shades[i]);
  // Until this is set, SelectFont only remembers the index, since there is no font to select or
  // measure.
  m_bObjectsCreated = true;

  // What was selected before is kept, so RestoreSavedObjects can take the writer's own fonts, pens
  // and brushes out again before a recording is closed. The values taken here serve for every
  // later page too.
  m_saved.metaFont = m_metaFileDC.SelectObject(&m_fonts[3]);
  m_saved.referenceFont = m_pReferenceDC->SelectObject(&m_fonts[3]);
  m_saved.pen = m_metaFileDC.SelectObject(&m_pens[0]);
  m_saved.brush = m_metaFileDC.SelectObject(&m_shadeBrushes[0]);
  m_saved.saved = true;
  m_nCurrentFont = 3;
  TEXTMETRIC tm;
  // Measured on the reference device, because a metafile device context only records and cannot
  // report text metrics.
  m_pReferenceDC->GetTextMetrics(&tm);
  m_nLineHeight = tm.tmHeight + tm.tmExternalLeading;
}

// From here until EndCountingPass, printing and drawing leave the metafile alone, while line moves
// and page breaks run as usual and NewPage counts the pages.
void CIllustrationWriter::BeginCountingPass() {
  m_bCounting = TRUE;
  m_nCurrentY = 0;
  m_nPageNumber = 0;
  m_nCountedPages = 0;
}

int CIllustrationWriter::EndCountingPass() {
  m_bCounting = FALSE;
  // The counted total is left standing, as NewPage shows it beside the page number in the
  // recording pass.
  ResetCounters();
  // The counting pass selected fonts only for measuring; the page takes the current one now.
  if (m_bObjectsCreated) m_metaFileDC.SelectObject(&m_fonts[m_nCurrentFont]);
  return m_nCountedPages;
}

void CIllustrationWriter::ResetCounters() {
  m_nPageNumber = 0;
  m_nCurrentY = m_nBodyHeight;  // the page is full: the next line opens a page
  m_nHeaderHeight = 0;          // both passes fit the footer from the same start
}

void CIllustrationWriter::EndDocument() {
  // Must come before the next line: it also puts back the font of the reference device that is
  // about to be replaced. No footer is printed here; NewPage is what prints them.
  RestoreSavedObjects();
  m_pReferenceDC = std::make_unique<CReferenceDC>();
  ClosePageMetafile();
  CloseStatus();
}

void CIllustrationWriter::RestoreSavedObjects() {
  if (!m_saved.saved) return;
  m_metaFileDC.SetBkMode(m_saved.bkMode);
  m_metaFileDC.SelectObject(m_saved.pen);
  m_metaFileDC.SelectObject(m_saved.brush);
  m_metaFileDC.SelectObject(m_saved.metaFont);
  m_pReferenceDC->SelectObject(m_saved.referenceFont);
}

// The counterpart of RestoreSavedObjects for a newly created page. It takes the current font, not
// font 3, so text that runs over a page break goes on in the same font.
void CIllustrationWriter::SelectInitialObjects() {
  m_metaFileDC.SetBkMode(TRANSPARENT);
  m_metaFileDC.SelectObject(&m_fonts[m_nCurrentFont]);
  m_pReferenceDC->SelectObject(&m_fonts[m_nCurrentFont]);
  m_metaFileDC.SelectObject(&m_pens[0]);
  m_metaFileDC.SelectObject(&m_shadeBrushes[0]);
}

// ---- page files ----------------------------------------------------------------------------

void CIllustrationWriter::RemoveEarlierPages() const {
  CFileSpec spec(m_workDirectory);
  const char* dir = spec.GetFullPath();
  std::string host = MapPathToHost(dir != nullptr ? dir : "");
  std::error_code ec;
  // A missing directory holds no old pages, so there is nothing to do.
  if (host.empty() || !std::filesystem::is_directory(host, ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(host, ec)) {
    std::string name = entry.path().filename().string();
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // "PAGE_" and ".WMF" make 9 characters, so a longer name has something in between: PAGE_12.WMF
    // leaves "12" to be checked for digits, while PAGE_.WMF and PAGE_A.WMF are kept. The
    // comparison ignores case, but the file is removed under its own spelling.
    if (upper.size() <= 9 || upper.compare(0, 5, "PAGE_") != 0 || upper.compare(upper.size() - 4, 4, ".WMF") != 0) continue;
    std::string number = upper.substr(5, upper.size() - 9);
    if (!std::all_of(number.begin(), number.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      continue;
    // A file that cannot be removed raises no exception; the loop goes on with the next one.
    std::filesystem::remove(entry.path(), ec);
  }
}

BOOL CIllustrationWriter::CreatePageMetafile(int page) {
  CString path = GetPagePath(page);
  // The new reference device has none of the writer's fonts selected. The caller must select them
  // again, as BeginDocument and SelectInitialObjects do, before text is measured.
  m_pReferenceDC = std::make_unique<CReferenceDC>();
  if (path.IsEmpty() || !m_metaFileDC.Create(path)) {
    char message[600];
    // The path is cut at 500 characters so that the error number still fits in the message.
    std::snprintf(message, sizeof message, "Failed to create metafile %.500s, %lx!", path.GetString(),
                  static_cast<unsigned long>(errno));
    AfxMessageBox(message);
    return FALSE;
  }
  m_nRecordingPage = page;
  // The mode comes first, since GDI ignores extents set under a fixed mapping mode. The negative
  // viewport height and the origin below then turn the page over: y is recorded at page height
  // minus y, so on a page of 1100 units y 100 lands at 1000.
  m_metaFileDC.SetMapMode(MM_ANISOTROPIC);
  m_metaFileDC.SetWindowExt(kPageWidth, kPageHeight);
  m_metaFileDC.SetViewportExt(kPageWidth, -kPageHeight);
  m_metaFileDC.SetWindowExt(kPageWidth, kPageHeight);
  m_metaFileDC.SetViewportOrg(0, kPageHeight);
  // An invisible frame of the whole page: every page, even an empty one, then has the
  // page's extent for readers that size a picture by what it draws.
  CPen* pen = m_metaFileDC.SelectObject(&m_nullPen);
  CBrush* brush = m_metaFileDC.SelectObject(&m_hollowBrush);
  m_metaFileDC.Rectangle(0, 0, kPageWidth, kPageHeight);
  m_metaFileDC.SelectObject(pen);
  m_metaFileDC.SelectObject(brush);
  return TRUE;
}

void CIllustrationWriter::ClosePageMetafile() {
  // Nothing is recording when the page could not be created, and that was reported then.
  if (!m_metaFileDC.IsRecording()) return;
  if (!m_metaFileDC.Close()) {
    char message[600];
    std::snprintf(message, sizeof message, "Failed to create metafile %.500s, %lx!",
                  GetPagePath(m_nRecordingPage).GetString(), static_cast<unsigned long>(errno));
    AfxMessageBox(message);
  }
}

// ---- layout and fonts ----------------------------------------------------------------------

int CIllustrationWriter::InchesToUnits(double inches) const {
  // The small addition makes up for binary fractions: 0.29 * 100 comes out just below 29 and would
  // otherwise be cut to 28.
  return static_cast<int>(inches * 100.0 + 0.05);  // truncated toward zero
}

void CIllustrationWriter::ApplyMargins() {
  // The 25 units are the strip that SetLeftMargin takes off the left margin. With margins of 1.0
  // and 0.25 inches, the stored values are 75 and 25, and a page of 850 units leaves 850 - 75 - 25
  // - 25 = 725.
  m_nBodyWidth = kPageWidth - m_nLeftMargin - m_nRightMargin - 25;
  m_nBodyHeight = kPageHeight - m_nTopMargin - m_nBottomMargin;
}

void CIllustrationWriter::SetLeftMargin(double inches) {
  // The printable area starts a quarter of a tenth of an inch in: the stored margin is
  // measured from there, and the body width keeps 850 - left - right.
  int units = InchesToUnits(inches);
  // A margin of up to 25 units lies inside the unprintable strip and is stored as 0, never as a
  // negative value.
  m_nLeftMargin = units >= 26 ? units - 25 : 0;
  ApplyMargins();
}
void CIllustrationWriter::SetRightMargin(double inches) {
  m_nRightMargin = std::max(0, InchesToUnits(inches));
  ApplyMargins();
}
void CIllustrationWriter::SetTopMargin(double inches) {
  m_nTopMargin = std::max(0, InchesToUnits(inches));
  ApplyMargins();
}
void CIllustrationWriter::SetBottomMargin(double inches) {
  m_nBottomMargin = std::max(0, InchesToUnits(inches));
  ApplyMargins();
}

// Selects font 3 and sets all margins for the layout. A number without a case is still stored but
// keeps the side margins as they are. The former layout is returned so that a caller can go back
// to it.
int CIllustrationWriter::SetPageLayout(int layout) {
  int previous = m_nPageLayout;
  m_nPageLayout = layout;
  SelectFont(3);
  SetTopMargin(0.5);
  SetBottomMargin(m_settings.insurerEdition ? 0.5 : 0.25);
  switch (layout) {
    case 0: SetLeftMargin(1.0); SetRightMargin(0.25); break;
    case 1: SetLeftMargin(1.25); SetRightMargin(0.5); break;
    case 2: SetLeftMargin(0.75); SetRightMargin(0.5); break;
    case 4: SetLeftMargin(1.0); SetRightMargin(0.5); break;
    default: break;
  }
  return previous;
}

int CIllustrationWriter::SelectFont(int index) {
  // An index of -1 returns to the font before the last change: after 3 and then 5, it selects 3.
  // It leaves m_nPreviousFont alone, so a second -1 stays on 3. An index out of range changes
  // nothing.
  int target = index == -1 ? m_nPreviousFont : index;
  if (target < 0 || target >= kFonts) return m_nLineHeight;
  if (index != -1) m_nPreviousFont = m_nCurrentFont;
  m_nCurrentFont = target;
  if (!m_bObjectsCreated) return m_nLineHeight;
  // Skipped while counting, so EndCountingPass selects the current font into the metafile
  // afterwards. The reference device is always updated, because the line height must be the same
  // in both passes.
  if (!m_bCounting) m_metaFileDC.SelectObject(&m_fonts[target]);
  m_pReferenceDC->SelectObject(&m_fonts[target]);
  TEXTMETRIC tm;
  m_pReferenceDC->GetTextMetrics(&tm);
  m_nLineHeight = tm.tmHeight + tm.tmExternalLeading;
  return m_nLineHeight;
}

// ---- text ----------------------------------------------------------------------------------

int CIllustrationWriter::LeftX(double x) const { return m_nLeftMargin + std::max(0, InchesToUnits(x)); }
// Positions count from the left margin. A right edge beyond the body is pulled back to it: with a
// body of 725 units, 8.0 inches gives 725, not 800.
int CIllustrationWriter::RightX(double x) const { return m_nLeftMargin + std::min(InchesToUnits(x), m_nBodyWidth); }

// Prints at the current line without moving down, so several columns can share one line; the
// caller advances afterwards.
int CIllustrationWriter::Print(UINT align, int x, const char* format, va_list args) {
  char text[kFormatBuffer];
  int n = std::vsnprintf(text, sizeof text, format != nullptr ? format : "", args);
  // The buffer bounds the text: a longer one is cut, never written past the buffer.
  n = std::clamp(n, 0, kFormatBuffer - 1);
  // The text is formatted even when it is not drawn, so the caller gets the same length in both
  // passes.
  if (m_bCounting || m_bHeaderClipped) return n;
  std::memcpy(m_pLineBuffer.get(), text, static_cast<std::size_t>(n) + 1);
  // Set only when it differs, which spares the page file a record for each text.
  if (m_metaFileDC.GetTextAlign() != (align | TA_TOP)) m_metaFileDC.SetTextAlign(align | TA_TOP);
  m_metaFileDC.TextOut(x, LineTop(), text, n);
  return n;
}

int CIllustrationWriter::PrintLeft(double x, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = Print(TA_LEFT, LeftX(x), format, args);
  va_end(args);
  return n;
}
int CIllustrationWriter::PrintRight(double x, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = Print(TA_RIGHT, RightX(x), format, args);
  va_end(args);
  return n;
}
int CIllustrationWriter::PrintCentred(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = Print(TA_CENTER, m_nLeftMargin + m_nBodyWidth / 2, format, args);
  va_end(args);
  return n;
}
int CIllustrationWriter::PrintCentredBetween(double x1, double x2, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Between 1.0 and 3.0 inches the text is centred at 2.0, which is 200 units right of the left
  // margin.
  int n = Print(TA_CENTER, m_nLeftMargin + InchesToUnits(x1 + (x2 - x1) / 2), format, args);
  va_end(args);
  return n;
}

// ---- moving down ---------------------------------------------------------------------------

void CIllustrationWriter::SetFooterLines(int lines) {
  // Widened so that a large line count cannot overflow before the cap. The reserve uses the line
  // height of the font selected now; a later font change does not alter it, so select the footer's
  // font first.
  const long long reserve = static_cast<long long>(std::max(0, lines)) * m_nLineHeight;
  m_nFooterReserve = static_cast<int>(std::min<long long>(reserve, kPageHeight));
  FitFooterReserve();
}

// Every page keeps at least one line of the body below its header and above its footer,
// so that composing always moves on: a page break that left no room would open the next
// page, whose header would break it again, without end.
void CIllustrationWriter::FitFooterReserve() {
  // With a body of 1025, a header of 100 and lines of 16 units, the room is 909: a reserve of 48
  // stays, one of 950 is cut to 909. The cut value holds for later pages until SetFooterLines sets
  // it again.
  const int room = std::max(0, m_nBodyHeight - m_nHeaderHeight - m_nLineHeight);
  if (m_nFooterReserve <= room) return;
  m_nFooterReserve = room;
  ReportNoRoom();
}

void CIllustrationWriter::ReportNoRoom() {
  if (m_bNoRoomReported) return;  // once per composition, not once per page
  m_bNoRoomReported = true;
  CString text;
  if (!LoadString(text, kIdpNoRoomForBody)) text = kNoRoomForBody;
  AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
}

void CIllustrationWriter::AdvanceLines(int lines) {
  m_nCurrentY += lines * m_nLineHeight;
  if (m_bInHeader) {
    // A header stays on its page and leaves the page's last line to the body; what it
    // would print past that is cut.
    const int last = std::max(0, m_nBodyHeight - m_nLineHeight);
    // With a body of 1025 and lines of 16, the last line starts at 1009, so a header line may
    // start no lower than 993. Past that, Print drops the header's text until NewPage clears the
    // flag.
    if (m_nCurrentY + m_nLineHeight > last && !m_bHeaderClipped) {
      m_bHeaderClipped = TRUE;
      ReportNoRoom();
    }
    m_nCurrentY = std::min(m_nCurrentY, last);
    return;
  }
  // Tested after the move, so the line just printed stays on its page and the break comes before
  // the next one.
  if (!LineFits() && !m_bSuppressPageBreak) NewPage(0);
}

BOOL CIllustrationWriter::LineFits() const {
  // A footer always fits, since it prints in the very space that is held back from the body. With
  // a body of 1025, a reserve of 48 and lines of 16, a body line must start above 961.
  return m_bInFooter || m_nCurrentY < m_nBodyHeight - m_nFooterReserve - m_nLineHeight;
}

void CIllustrationWriter::SetStatusFromTexts(int titleId, int textId, int a, int b) {
  IIllustrationHost& host = GetIllustrationHost();
  std::string title = host.GetText(kStatusSection, titleId);
  std::string text = FormatCounts(host.GetText(kStatusSection, textId), a, b);
  m_statusDlg.SetStatus(title.c_str(), text.c_str());
}

// Ends the page with its footer, changes the metafile and prints the next header, in that order,
// as the footer still belongs to the old recording. Flags can leave out each of these steps. The
// font and line buffer of the interrupted body text are put back.
void CIllustrationWriter::NewPage(int flags) {
  // A header or footer that breaks its own page would open pages without end.
  if (m_bInHeader || m_bInFooter) return;
  ++m_nPageNumber;
  // A page that shares its metafile and has no header moves the page number on, but is neither
  // counted nor shown in the status.
  if ((flags & (NP_SAMEMETAFILE | NP_NOHEADER)) != (NP_SAMEMETAFILE | NP_NOHEADER)) {
    if (m_bCounting) {
      ++m_nCountedPages;
      SetStatusFromTexts(111, 113, m_nPageNumber, 0);
    } else if (m_nCountedPages >= m_nPageNumber) {
      SetStatusFromTexts(112, 114, m_nPageNumber, m_nCountedPages);
    }
  }
  // The header and footer print through the same line buffer and would overwrite the text the
  // caller still holds there.
  char saved[kLineBuffer];
  std::memcpy(saved, m_pLineBuffer.get(), kLineBuffer);

  if ((flags & NP_NOFOOTER) == 0 && m_pView != nullptr) {
    // The footer starts at the top of the space reserved for it, wherever the body stopped.
    m_nCurrentY = m_nBodyHeight - m_nFooterReserve;
    int font = m_nCurrentFont;
    m_bInFooter = TRUE;
    m_pView->PrintPageFooter(m_nCurrentTable);
    SelectFont(font);
    m_bInFooter = FALSE;
  }
  if ((flags & NP_SAMEMETAFILE) == 0 && !m_bCounting) {
    // Objects go out before the recording closes and come back once the new one exists. The
    // counting pass skips all this, so it touches no file.
    RestoreSavedObjects();
    ClosePageMetafile();
    CreatePageMetafile(m_nPageNumber);
    SelectInitialObjects();
  }
  m_nCurrentY = 0;
  if ((flags & NP_NOHEADER) == 0 && m_pView != nullptr) {
    int font = m_nCurrentFont;
    m_bInHeader = TRUE;
    m_pView->PrintPageHeader(m_nCurrentTable);
    m_bInHeader = FALSE;
    // Cleared with the end of the header, or Print would go on dropping the body's text.
    m_bHeaderClipped = FALSE;
    // The body's font must be back before FitFooterReserve below, which keeps room for one line of
    // the current height.
    SelectFont(font);
  }
  // The body begins where the header ended, or at 0 when there was none.
  m_nHeaderHeight = m_nCurrentY;
  FitFooterReserve();
  std::memcpy(m_pLineBuffer.get(), saved, kLineBuffer);
}

// ---- lines, boxes and shading --------------------------------------------------------------

void CIllustrationWriter::HorizontalLine(int x1, int x2, int y, int pen) {
  // Pen 1 is the 2-unit line; every other number gives the thin one.
  CPen* old = m_metaFileDC.SelectObject(&m_pens[pen == 1 ? 1 : 0]);
  m_metaFileDC.MoveTo(x1, y);
  m_metaFileDC.LineTo(x2, y);
  m_metaFileDC.SelectObject(old);
}

void CIllustrationWriter::DrawRule() {
  if (Drawing()) HorizontalLine(m_nLeftMargin, m_nLeftMargin + m_nBodyWidth, LineTop(), 0);
  // Runs in the counting pass too, or the two passes would break pages at different places.
  NewLine();
}

void CIllustrationWriter::DrawLine(double x1, double x2, int pen) {
  if (!Drawing()) return;
  int mode = m_metaFileDC.SetBkMode(OPAQUE);
  // Drawn along the bottom edge of the current line, under its text.
  HorizontalLine(LeftX(x1), RightX(x2), LineTop() + m_nLineHeight, pen);
  m_metaFileDC.SetBkMode(mode);
}

void CIllustrationWriter::DrawVerticalLine(double x, int lines, int pen) {
  if (!Drawing()) return;
  int px = LeftX(x) - 1;
  CPen* old = m_metaFileDC.SelectObject(&m_pens[pen == 1 ? 1 : 0]);
  m_metaFileDC.MoveTo(px, LineTop());
  m_metaFileDC.LineTo(px, LineTop() + lines * m_nLineHeight);
  m_metaFileDC.SelectObject(old);
}

void CIllustrationWriter::DrawBox(double x1, double x2, int lines, int pen) {
  if (!Drawing()) return;
  CPen* oldPen = m_metaFileDC.SelectObject(&m_pens[pen == 1 ? 1 : 0]);
  // Rectangle fills with the selected brush; the hollow one leaves text and shading inside the box
  // visible.
  CBrush* oldBrush = m_metaFileDC.SelectObject(&m_hollowBrush);
  m_metaFileDC.Rectangle(LeftX(x1) - 1, LineTop(), RightX(x2) + 1, LineTop() + lines * m_nLineHeight);
  m_metaFileDC.SelectObject(oldBrush);
  m_metaFileDC.SelectObject(oldPen);
}

void CIllustrationWriter::DrawLineBorders(int flags, int pen) {
  if (!Drawing()) return;
  // The extra unit is there because GDI leaves out the end point of a line and the right edge of a
  // filled rectangle.
  int x1 = m_nLeftMargin, x2 = m_nLeftMargin + m_nBodyWidth + 1;
  // Flag 1 draws the top border, 2 the bottom one and 3 both.
  if (flags & 1) HorizontalLine(x1, x2, LineTop(), pen);
  if (flags & 2) HorizontalLine(x1, x2, LineTop() + m_nLineHeight, pen);
}

void CIllustrationWriter::ShadeLines(int shade, int flags, int pen, int lines) {
  if (!Drawing() || !IsHighlight() || shade < 0 || shade >= kShades) return;
  int x1 = m_nLeftMargin, x2 = m_nLeftMargin + m_nBodyWidth + 1;
  int top = LineTop(), bottom = LineTop() + lines * m_nLineHeight;
  // The fill covers what is already drawn, so the borders follow it, and the caller must print the
  // text after shading.
  m_metaFileDC.FillRect({x1, top, x2, bottom}, &m_shadeBrushes[shade]);
  if (flags & 1) HorizontalLine(x1, x2, top, pen);
  if (flags & 2) HorizontalLine(x1, x2, bottom, pen);
}

void CIllustrationWriter::ShadeCells(int shade, double x1, double x2, int lines) {
  if (!Drawing() || !IsHighlight() || shade < 0 || shade >= kShades) return;
  m_metaFileDC.FillRect({LeftX(x1), LineTop(), RightX(x2), LineTop() + lines * m_nLineHeight}, &m_shadeBrushes[shade]);
}

void CIllustrationWriter::SetShadeTextColor(int shade, BOOL restore) {
  if (m_bCounting || !IsHighlight() || shade < 0 || shade >= kShades) return;
  COLORREF c = m_settings.shades[shade];
  // Only a dark shade needs white text: RGB(0, 0, 255) averages 85 and gets it, while RGB(192,
  // 192, 192) averages 192 and leaves the colour alone. Call again with restore set, for the same
  // shade, to return to black.
  if ((GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3 < 128)
    m_metaFileDC.SetTextColor(restore ? RGB(0, 0, 0) : RGB(255, 255, 255));
}

// ---- rich text -----------------------------------------------------------------------------

CRect CIllustrationWriter::GetTextRectTwips() const {
  // 12240 twips are 8.5 inches and 15840 are 11, so one unit is 14.4 twips: a margin of 75 becomes
  // 1080. The rectangle runs from the current line down to the footer reserve.
  auto h = [](int units) { return static_cast<int>(static_cast<long long>(units) * 12240 / 850); };
  auto v = [](int units) { return static_cast<int>(static_cast<long long>(units) * 15840 / 1100); };
  return {h(m_nLeftMargin), v(LineTop()), h(m_nLeftMargin + m_nBodyWidth + 1), v(m_nBodyHeight - m_nFooterReserve)};
}

CRect CIllustrationWriter::RectTwipsToUnits(const CRect& r) const {
  // Both directions cut fractions, so a round trip can lose a unit: 26 becomes 374 twips, which
  // comes back as 25.
  auto h = [](int twips) { return static_cast<int>(static_cast<long long>(twips) * 850 / 12240); };
  auto v = [](int twips) { return static_cast<int>(static_cast<long long>(twips) * 1100 / 15840); };
  return {h(r.left), v(r.top), h(r.right), v(r.bottom)};
}

// ---- pictures and status -------------------------------------------------------------------

BOOL CIllustrationWriter::DrawPicture(CDC* pDC, const char* name, double x, double y, double w, double h) {
  if (pDC == nullptr || name == nullptr) return FALSE;
  std::string path = GetIllustrationHost().GetDataDirectory();
  if (!path.empty() && path.back() != '\\') path += '\\';
  path += name;
  path += ".WMF";
  // Reading is all a picture needs: an installation on a read-only medium still shows it.
  CWmfPicture picture;
  if (!picture.LoadFile(path.c_str())) return FALSE;
  int saved = pDC->SaveDC();
  pDC->SetMapMode(MM_ANISOTROPIC);
  const int hr = pDC->GetDeviceCaps(HORZRES), vr = pDC->GetDeviceCaps(VERTRES);
  // Sizes and positions are shares of an area of 8 by 10.5 inches: on a device 2400 pixels wide, a
  // width of 2 gives 600 pixels.
  pDC->SetViewportExt(static_cast<int>(hr * w / 8), static_cast<int>(vr * h / 10.5));
  pDC->SetViewportOrg(static_cast<int>(hr * x / 8), static_cast<int>(vr * y / 10.5));
  CPoint origin;
  CSize extent;
  BOOL drawn = FALSE;
  // A picture without a window to scale by is not drawn and the result stays FALSE, but the device
  // context is still restored below.
  if (CWmfPlayer::FindWindow(picture, &origin, &extent)) {
    pDC->SetWindowOrg(origin.x, origin.y);
    // The window is wider than the picture by 10.5 / 8, so a picture 800 wide gets a window of
    // 1050 and fills about 76 percent of the viewport's width.
    pDC->SetWindowExt(static_cast<int>(extent.cx * 10.5 / 8), extent.cy);
    drawn = CWmfPlayer::Play(picture, *pDC, CWmfPlayer::Mode::Picture);
  }
  pDC->RestoreDC(saved);
  return drawn;
}

void CIllustrationWriter::ShowStatus() { m_statusDlg.Create(); }

void CIllustrationWriter::CloseStatus() { m_statusDlg.DestroyWindow(); }
