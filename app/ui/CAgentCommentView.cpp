/*
 * Drives a rich-text editor whose paragraph state is read and written as ParaFormat values in
 * twips, while the Qt document underneath keeps pixels. Commands test the selection first, then
 * apply a character format, a masked ParaFormat or a list change to it; ForEachSelectedBlock is
 * the shared walk over its paragraphs. Text changes reach the owner through one handler, gated by
 * m_bNotify, which is off until OnInitialUpdate and is switched off around loading and
 * default-font changes. The free functions at the end build the toolbar and the colour popup,
 * whose choices go to the caller's handler.
 */
#include "app/ui/CAgentCommentView.h"

#include <QFontDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QToolBar>
#include <cmath>
#include <cstdint>

#include "app/ui/CColorMenu.h"
#include "app/ui/RtfTextDocument.h"
#include "app/ui/RemarksDialogs.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtWindows.h"
#include "platform/win/Resources.h"
#include "resources/resource.h"

namespace {
constexpr int kTwipsPerInch = 1440;
constexpr UINT kFormatBarId = 59458;

// Vertical flags are masked off first. An alignment with no horizontal flag counts as left, the
// same default QtAlignment uses for an unknown code, so the four codes survive a round trip.
WORD AlignmentCode(Qt::Alignment a) {
  const Qt::Alignment h = a & Qt::AlignHorizontal_Mask;
  if (h & Qt::AlignRight) return PFA_RIGHT;
  if (h & Qt::AlignHCenter) return PFA_CENTER;
  if (h & Qt::AlignJustify) return PFA_JUSTIFY;
  return PFA_LEFT;
}

Qt::Alignment QtAlignment(WORD code) {
  switch (code) {
    case PFA_RIGHT: return Qt::AlignRight;
    case PFA_CENTER: return Qt::AlignHCenter;
    case PFA_JUSTIFY: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
  }
}

// Only disc lists count: a paragraph in a numbered list, or in one with another marker, is
// reported as not bulleted.
bool IsBulleted(const QTextBlock& block) {
  const QTextList* list = block.textList();
  return list != nullptr && list->format().style() == QTextListFormat::ListDisc;
}
}  // namespace

// The signal is connected at once, but m_bNotify is still false, so nothing reaches the owner
// before OnInitialUpdate.
CAgentCommentView::CAgentCommentView(FontSource defaultFont, QWidget* parent)
    : QTextEdit(parent), m_defaultFont(std::move(defaultFont)) {
  setAcceptRichText(true);
  connect(document(), &QTextDocument::contentsChanged, this, [this] { OnContentsChanged(); });
}

void CAgentCommentView::OnInitialUpdate() {
  SetWordWrap(WrapToTargetDevice);
  SetDefaultCharFormat();
  // Set last, so that the wrap and font set-up above is not reported as a change of the text.
  m_bNotify = true;
}

std::string CAgentCommentView::GetRemarksRtf() const { return TextDocumentToRtf(*document()); }

bool CAgentCommentView::SetRemarksRtf(const std::string& rtf) {
  // The previous value is kept and put back rather than forcing true: a load before
  // OnInitialUpdate must not switch reporting on. The clear() after a failed read also falls
  // inside the muted stretch.
  const bool notify = m_bNotify;
  m_bNotify = false;
  std::string error;
  const bool read = RtfToTextDocument(rtf, *document(), &error);
  // Refused bytes leave an empty box; the document reports the refusal.
  if (!read) document()->clear();
  m_bNotify = notify;
  return read;
}

void CAgentCommentView::OnContentsChanged() {
  if (m_bNotify && m_onChange) m_onChange();
}

void CAgentCommentView::SetDefaultCharFormat() {
  // Without a font source the defaults of RemarksFont apply.
  const RemarksFont settings = m_defaultFont ? m_defaultFont() : RemarksFont();
  QFont font(FromAnsi(settings.faceName));
  // A point is 20 twips: a height of 240 gives 12 points.
  font.setPointSizeF(settings.heightTwips / 20.0);
  // A new default font lays the text out again; it changes nothing of the remarks.
  const bool notify = m_bNotify;
  m_bNotify = false;
  document()->setDefaultFont(font);
  m_bNotify = notify;
}

// Any type other than WrapNone and WrapToWindow wraps to the target width. With the initial 8640
// twips on a 96 dpi view that is 8640 * 96 / 1440 = 576 pixels.
void CAgentCommentView::SetWordWrap(int type) {
  m_nWordWrap = type;
  if (type == WrapNone) {
    setLineWrapMode(NoWrap);
  } else if (type == WrapToWindow) {
    setLineWrapMode(WidgetWidth);
  } else {
    setLineWrapMode(FixedPixelWidth);
    setLineWrapColumnOrWidth(static_cast<int>(std::lround(TwipsToUnits(m_nTargetWidth))));
  }
}

// Zero or a negative width falls back to one inch. In the other wrap modes the width is only
// stored, and takes effect when SetWordWrap next selects the target device.
void CAgentCommentView::SetTargetWidthTwips(int twips) {
  m_nTargetWidth = twips > 0 ? twips : kTwipsPerInch;
  if (m_nWordWrap == WrapToTargetDevice) SetWordWrap(m_nWordWrap);
}

qreal CAgentCommentView::TwipsToUnits(int twips) const { return static_cast<qreal>(twips) * logicalDpiX() / kTwipsPerInch; }

// Rounds to the nearest twip with halves going away from zero, so that 0.5 gives 1 and -0.5 gives
// -1, and a negative indent rounds like its positive twin.
int CAgentCommentView::UnitsToTwips(qreal units) const {
  const double twips = units * kTwipsPerInch / logicalDpiX();
  const double rounded = twips >= 0 ? std::floor(twips + 0.5) : std::ceil(twips - 0.5);
  // These limits must come before the cast: converting a NaN, an infinity or a value beyond int is
  // undefined behaviour in C++.
  if (!std::isfinite(rounded)) return 0;
  if (rounded <= INT_MIN) return INT_MIN;
  if (rounded >= INT_MAX - 1) return INT_MAX - 1;
  return static_cast<int>(rounded);
}

// Visits whole paragraphs in document order, and at least the cursor's own when nothing is
// selected. The paragraph holding the selection's end is included even if the selection stops at
// its first position. The next block is looked up after the visit, so a visitor may reformat its
// block but must not remove it.
template <class Visit>
void CAgentCommentView::ForEachSelectedBlock(Visit visit) const {
  const QTextCursor c = textCursor();
  const QTextBlock last = document()->findBlock(c.selectionEnd());
  for (QTextBlock b = document()->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
    visit(b);
    if (b == last) break;
  }
}

// The first paragraph supplies the values, and each later one clears the mask bits in which it
// differs. Numbering works differently: its bit stays set, and wNumbering is PFN_BULLET only when
// every paragraph is bulleted.
ParaFormat CAgentCommentView::GetParaFormatSelection() const {
  ParaFormat pf;
  bool first = true;
  bool bullets = true;
  ForEachSelectedBlock([&](const QTextBlock& b) {
    const QTextBlockFormat f = b.blockFormat();
    const int left = UnitsToTwips(f.leftMargin()), indent = UnitsToTwips(f.textIndent());
    ParaFormat one;
    // ParaFormat measures the first line from the margin and the other lines from the first; Qt
    // does the reverse. A left margin of 720 twips with a text indent of -360 becomes start 360
    // and offset 360, a hanging indent.
    one.dxStartIndent = left + indent;
    one.dxOffset = -indent;
    one.dxRightIndent = UnitsToTwips(f.rightMargin());
    one.wAlignment = AlignmentCode(f.alignment());
    const QList<QTextOption::Tab> tabs = f.tabPositions();
    // Stops past kMaxTabStops are left out, and of each stop only the position is carried.
    one.cTabCount = static_cast<int>(std::min<qsizetype>(tabs.size(), kMaxTabStops));
    for (int i = 0; i < one.cTabCount; ++i) one.rgxTabs[i] = UnitsToTwips(tabs[i].position);
    bullets = bullets && IsBulleted(b);
    if (first) {
      pf = one;
      pf.dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_TABSTOPS | PFM_NUMBERING;
      first = false;
      return;
    }
    if (one.dxStartIndent != pf.dxStartIndent) pf.dwMask &= ~PFM_STARTINDENT;
    if (one.dxOffset != pf.dxOffset) pf.dwMask &= ~PFM_OFFSET;
    if (one.dxRightIndent != pf.dxRightIndent) pf.dwMask &= ~PFM_RIGHTINDENT;
    if (one.wAlignment != pf.wAlignment) pf.dwMask &= ~PFM_ALIGNMENT;
    // The counts are compared first, so std::equal only runs over lists of equal length.
    if (one.cTabCount != pf.cTabCount || !std::equal(one.rgxTabs, one.rgxTabs + one.cTabCount, pf.rgxTabs))
      pf.dwMask &= ~PFM_TABSTOPS;
  });
  pf.wNumbering = bullets ? PFN_BULLET : 0;
  return pf;
}

// Attributes whose mask bit is clear keep each paragraph's own value, so a mixed selection stays
// mixed there. wNumbering is not read here; bullets go through OnBullet. The edit cursor changes
// nothing itself: its edit block groups the changes other cursors make to the same document.
void CAgentCommentView::SetParaFormat(const ParaFormat& pf) {
  QTextCursor edit(document());
  edit.beginEditBlock();
  ForEachSelectedBlock([&](const QTextBlock& b) {
    QTextBlockFormat f = b.blockFormat();
    // 64-bit values keep start + offset below from overflowing when the caller passes extreme
    // indents.
    const std::int64_t left = UnitsToTwips(f.leftMargin()), indent = UnitsToTwips(f.textIndent());
    std::int64_t start = left + indent, offset = -indent;
    if (pf.dwMask & PFM_STARTINDENT) start = pf.dxStartIndent;
    if (pf.dwMask & PFM_OFFSET) offset = pf.dxOffset;
    // Start and offset together determine both Qt values, so if either is given both are
    // rewritten, the missing one taken from the paragraph. With start 360 and offset 360, setting
    // only start to 0 gives a left margin of 360 and a text indent of -360.
    if (pf.dwMask & (PFM_STARTINDENT | PFM_OFFSET)) {
      f.setLeftMargin(static_cast<qreal>(start + offset) * logicalDpiX() / kTwipsPerInch);
      f.setTextIndent(static_cast<qreal>(-offset) * logicalDpiX() / kTwipsPerInch);
    }
    if (pf.dwMask & PFM_RIGHTINDENT) f.setRightMargin(TwipsToUnits(pf.dxRightIndent));
    if (pf.dwMask & PFM_ALIGNMENT) f.setAlignment(QtAlignment(pf.wAlignment));
    if (pf.dwMask & PFM_TABSTOPS) {
      QList<QTextOption::Tab> tabs;
      const int count = std::clamp(pf.cTabCount, 0, kMaxTabStops);
      for (int i = 0; i < count; ++i) tabs.append(QTextOption::Tab(TwipsToUnits(pf.rgxTabs[i]), QTextOption::LeftTab));
      f.setTabPositions(tabs);
    }
    QTextCursor(b).setBlockFormat(f);
  });
  edit.endEditBlock();
}

bool CAgentCommentView::CanFormat() const { return isEnabled() && !isReadOnly(); }

// Without a selection the test looks at the format the next typed character would get. Otherwise
// every fragment that overlaps the selection must pass, and the first failure ends the testing.
// Empty paragraphs have no fragments and so do not affect the answer.
bool CAgentCommentView::SelectionHas(const std::function<bool(const QTextCharFormat&)>& test) const {
  const QTextCursor c = textCursor();
  if (!c.hasSelection()) return test(currentCharFormat());
  const int start = c.selectionStart(), end = c.selectionEnd();
  bool all = true;
  ForEachSelectedBlock([&](const QTextBlock& b) {
    for (auto it = b.begin(); all && !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      // Fragments that merely touch the selection are skipped: for a selection from 5 to 10, a
      // fragment covering 0 to 5 does not count.
      if (f.position() + f.length() <= start || f.position() >= end) continue;
      all = test(f.charFormat());
    }
  });
  return all;
}

bool CAgentCommentView::IsCharBold() const {
  return SelectionHas([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; });
}
bool CAgentCommentView::IsCharItalic() const {
  return SelectionHas([](const QTextCharFormat& f) { return f.fontItalic(); });
}
bool CAgentCommentView::IsCharUnderline() const {
  return SelectionHas([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

// A partly bold selection counts as not bold, so the first use makes all of it bold and the second
// makes it normal. Only the weight is merged; the other character properties stay. Italic and
// underline toggle the same way.
void CAgentCommentView::OnCharBold() {
  QTextCharFormat f;
  f.setFontWeight(IsCharBold() ? QFont::Normal : QFont::Bold);
  mergeCurrentCharFormat(f);
}
void CAgentCommentView::OnCharItalic() {
  QTextCharFormat f;
  f.setFontItalic(!IsCharItalic());
  mergeCurrentCharFormat(f);
}
void CAgentCommentView::OnCharUnderline() {
  QTextCharFormat f;
  f.setFontUnderline(!IsCharUnderline());
  mergeCurrentCharFormat(f);
}

void CAgentCommentView::OnParaAlign(Qt::Alignment alignment) {
  ParaFormat pf;
  pf.dwMask = PFM_ALIGNMENT;
  pf.wAlignment = AlignmentCode(alignment);
  SetParaFormat(pf);
}

// With mixed alignments the mask bit is clear, so none of the alignment commands shows as checked.
bool CAgentCommentView::IsParaAlign(Qt::Alignment alignment) const {
  const ParaFormat pf = GetParaFormatSelection();
  return (pf.dwMask & PFM_ALIGNMENT) && pf.wAlignment == AlignmentCode(alignment);
}

bool CAgentCommentView::IsBullet() const { return GetParaFormatSelection().wNumbering == PFN_BULLET; }

// Bullets are removed only when every selected paragraph has one; a mixed selection becomes
// bulleted throughout.
void CAgentCommentView::OnBullet() {
  QTextCursor c = textCursor();
  c.beginEditBlock();
  if (IsBullet()) {
    ForEachSelectedBlock([](const QTextBlock& b) {
      if (QTextList* list = b.textList()) list->remove(b);
      // Read after the removal: a block format also carries the paragraph's list membership, and
      // writing back an earlier copy would restore it.
      QTextBlockFormat plain = b.blockFormat();
      plain.setIndent(0);
      QTextCursor(b).setBlockFormat(plain);
    });
  } else {
    c.createList(QTextListFormat::ListDisc);
  }
  c.endEditBlock();
}

void CAgentCommentView::OnColorPick(UINT id) {
  if (id == ID_COLOR_AUTOMATIC) {
    OnColorDefault();
    return;
  }
  // Relies on the colour ids being consecutive from black to white; any other id is ignored.
  if (id < ID_COLOR_BLACK || id > ID_COLOR_WHITE) return;
  QTextCharFormat f;
  f.setForeground(ToQColor(CColorMenu::GetColor(id)));
  mergeCurrentCharFormat(f);
}

void CAgentCommentView::OnColorDefault() {
  // The automatic colour is no colour of the text's own: the window's text colour shows.
  QTextCursor c = textCursor();
  if (!c.hasSelection()) {
    // The format is replaced, not merged: a merge can add or change properties but cannot take the
    // foreground away.
    QTextCharFormat f = currentCharFormat();
    f.clearForeground();
    setCurrentCharFormat(f);
    return;
  }
  const int start = c.selectionStart(), end = c.selectionEnd();
  // The pieces are gathered before any edit, because setting formats can split or join the
  // fragments being walked. Each piece keeps its own format, so bold or font differences within
  // the selection survive.
  std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> pieces;
  ForEachSelectedBlock([&](const QTextBlock& b) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      // Clips the fragment to the selection: with 5 to 10 selected, fragments 0 to 7 and 7 to 12
      // yield 5 to 7 and 7 to 10.
      const int from = std::max(start, f.position()), to = std::min(end, f.position() + f.length());
      if (from < to) pieces.push_back({{from, to}, f.charFormat()});
    }
  });
  QTextCursor edit(document());
  edit.beginEditBlock();
  for (auto& [range, format] : pieces) {
    QTextCursor piece(document());
    piece.setPosition(range.first);
    piece.setPosition(range.second, QTextCursor::KeepAnchor);
    format.clearForeground();
    piece.setCharFormat(format);
  }
  edit.endEditBlock();
}

void CAgentCommentView::OnFormatParagraph() {
  CParaFormatDlg dlg(GetParaFormatSelection(), m_nWordWrap, this);
  if (dlg.DoModal() != IDOK) return;
  SetParaFormat(dlg.m_pf);
}

void CAgentCommentView::OnFormatTabs() {
  CFormatTabDlg dlg(GetParaFormatSelection(), this);
  if (dlg.DoModal() != IDOK) return;
  SetParaFormat(dlg.m_pf);
}

void CAgentCommentView::OnFormatFont() {
  QFontDialog dlg(currentCharFormat().font(), this);
  dlg.setOption(QFontDialog::DontUseNativeDialog);
  if (dlg.exec() != QDialog::Accepted) return;
  QTextCharFormat f;
  // All font properties are written, so a selection of mixed fonts becomes uniform; the text
  // colour is not among them and stays.
  f.setFont(dlg.selectedFont(), QTextCharFormat::FontPropertiesAll);
  mergeCurrentCharFormat(f);
}

// Each entry holds the action, the enabling test and the checked test, which is null for commands
// with no checked state. The lambdas capture this view, so the entries must be removed from any
// command table before the view is destroyed.
std::vector<std::pair<UINT, CMainFrame::Command>> CAgentCommentView::Commands() {
  const auto can = [this] { return CanFormat(); };
  std::vector<std::pair<UINT, CMainFrame::Command>> commands = {
      {ID_CHAR_BOLD, {[this] { OnCharBold(); }, can, [this] { return IsCharBold(); }}},
      {ID_CHAR_ITALIC, {[this] { OnCharItalic(); }, can, [this] { return IsCharItalic(); }}},
      {ID_CHAR_UNDERLINE, {[this] { OnCharUnderline(); }, can, [this] { return IsCharUnderline(); }}},
      {ID_PARA_LEFT, {[this] { OnParaAlign(Qt::AlignLeft); }, can, [this] { return IsParaAlign(Qt::AlignLeft); }}},
      {ID_PARA_CENTER,
       {[this] { OnParaAlign(Qt::AlignHCenter); }, can, [this] { return IsParaAlign(Qt::AlignHCenter); }}},
      {ID_PARA_RIGHT, {[this] { OnParaAlign(Qt::AlignRight); }, can, [this] { return IsParaAlign(Qt::AlignRight); }}},
      {ID_CHAR_BULLET, {[this] { OnBullet(); }, can, [this] { return IsBullet(); }}},
      {ID_FORMAT_PARAGRAPH, {[this] { OnFormatParagraph(); }, can, nullptr}},
      {ID_FORMAT_TABS, {[this] { OnFormatTabs(); }, can, nullptr}},
      {ID_FORMAT_FONT, {[this] { OnFormatFont(); }, can, nullptr}},
  };
  // Needs the automatic id to close the consecutive colour range. The id is captured by value,
  // since the loop variable changes.
  for (UINT id = ID_COLOR_BLACK; id <= ID_COLOR_AUTOMATIC; ++id)
    commands.push_back({id, {[this, id] { OnColorPick(id); }, can, nullptr}});
  return commands;
}

QToolBar* CreateFormatBar(const CommandHandler& handler, QWidget* parent) {
  HINSTANCE res = AfxGetResourceHandle();
  const auto t = res != nullptr ? LoadToolbarTemplate(res, IDR_REMARKS) : std::nullopt;
  if (!t) return nullptr;
  // Entries with command 0 have no picture in the strip and must not widen it: five entries with
  // one 0 make a strip four buttons wide.
  int buttons = 0;
  for (UINT command : t->commands) buttons += command != 0 ? 1 : 0;
  const QPixmap strip = LoadResourcePixmap(IDB_FORMATBAR, RT_BITMAP, buttons * t->buttonWidth, t->buttonHeight);
  QToolBar* bar = BuildToolBar(*t, strip, handler, parent);
  bar->setObjectName(QString::number(kFormatBarId));
  return bar;
}

// The menu deletes itself when closed, so the returned pointer must not be kept beyond that. The
// button stays null when there is no bar or the bar has no Colour action.
CColorMenu* ShowColorMenu(QToolBar* formatBar, const CommandHandler& handler) {
  auto* menu = new CColorMenu(handler, formatBar);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QWidget* button = nullptr;
  if (formatBar != nullptr)
    for (QAction* a : formatBar->actions())
      if (a->property(kCommandProperty).toUInt() == ID_CHAR_COLOR) button = formatBar->widgetForAction(a);
  menu->ShowBelow(button);
  return menu;
}
