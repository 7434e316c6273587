// The agent's remarks offscreen: the view's format commands on a real editor, the
// Paragraph and Tabs dialogs driven through their controls (measurements in, twips out,
// refusals with their messages), context help, the colour menu and the format bar, and
// pictures of the view and both dialogs (test-artifacts/remarks-*.png).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstdlib>
#include <set>

#include "app/ui/CColorMenu.h"
#include "app/ui/CAgentCommentView.h"
#include "app/ui/RemarksDialogs.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"
#include "platform/win/Resources.h"

namespace {

// Drives the remarks editor, its two modal dialogs and the format bar through real Qt widgets, and
// checks the document formats, twips and message texts that result. The fixture loads the resource
// library before a case and puts the old handle back after it. Dialog cases go through WhileOpen,
// which queues the work before the blocking modal call so that it runs inside the dialog's own
// loop. Indents travel as a ParaFormat in twips, 1440 to the inch, whose dwMask says which fields
// count. Message boxes are read from the recorder that the fixture holds.
class RemarksTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // An application object may exist once per process, so one that is already there is used.
    if (QApplication::instance() == nullptr) {
      // Static because QApplication keeps a reference to argc and uses argv for as long as it
      // lives, which is longer than this function runs.
      static int argc = 1;
      static char name[] = "remarks_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
    RegisterStandardWindowClasses();
  }
  void SetUp() override {
    // Read before UseResourceLibrary is called, so that TearDown puts back the handle from before
    // the case.
    previous = AfxGetResourceHandle();
    library = UseResourceLibrary("English");
    ASSERT_NE(library, nullptr) << "libEnglish.so in the program folder";
  }
  void TearDown() override {
    // A handler set by a test captures that test's locals by reference, so it has to go before the
    // next case opens a dialog.
    CHelpDialog::SetHelpHandler(nullptr);
    // Restored before the library is freed, so that the current resource handle does not name an
    // unloaded library.
    AfxSetResourceHandle(previous);
    FreeLibrary(library);
    QApplication::processEvents();
  }

  // Shows the modal dialog open() makes and runs act inside its loop; whatever act leaves
  // open is cancelled afterwards, so no case can hang.
  template <class Dialog>
  bool WhileOpen(const std::function<void()>& open, const std::function<void(Dialog&)>& act) {
    bool ran = false;
    // Queued now, fired later: open() blocks in the dialog's event loop, and that loop runs this
    // timer. The captures by reference hold because this function is still waiting in open().
    QTimer::singleShot(0, [&] {
      auto* d = dynamic_cast<Dialog*>(CHelpDialog::Active());
      // No dialog, or one of another type, leaves ran false, and the caller's EXPECT_TRUE reports
      // it.
      if (d == nullptr) return;
      ran = true;
      act(*d);
      // A fatal assertion inside act returns from act alone, so this line is still reached and the
      // modal loop ends. The rejection makes DoModal return IDCANCEL.
      if (d->Dialog()->isVisible()) d->Dialog()->reject();
    });
    open();
    return ran;
  }

  static QString Artifact(const char* name) {
    // Without the variable the pictures go below the current directory.
    const char* buildDir = std::getenv("FINOVAR_BUILD_DIR");
    const QString dir = QString(buildDir ? buildDir : ".") + "/test-artifacts";
    QDir().mkpath(dir);
    return dir + "/" + name;
  }

  static std::unique_ptr<CAgentCommentView> NewView(int sizeTenths = 100) {
    // sizeTenths is in tenths of a point, so 100 gives 10 points. It is captured by value because
    // the view lives on after this function returns.
    auto view = std::make_unique<CAgentCommentView>([sizeTenths] { return RemarksFontFromSettings(sizeTenths, "Arial"); });
    view->resize(640, 360);
    // Change reports start with this call, so a test that counts changes made before it has to
    // build its view by hand.
    view->OnInitialUpdate();
    return view;
  }

  static void Select(CAgentCommentView& view, int from, int to) {
    // Positions count characters, with one more for each paragraph break. The selection runs from
    // "from" up to but not including "to"; equal values just place the caret.
    QTextCursor c(view.document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    view.setTextCursor(c);
  }

  // Holds the boxes raised during a test with their text and type. Tests that loop over cases
  // clear it at the start of each case, so that counts do not add up.
  MessageBoxRecorder boxes;
  HINSTANCE library = nullptr;
  HINSTANCE previous = nullptr;
};

// Indents may be negative, so their range is signed; the range for tab stops below starts at 0.
const char* kRange22 = "The measurement must be between -22\" and 22\".";
const char* kRangeTabs = "The measurement must be between 0\" and 22\".";
const char* kNotMeasurement = "This is not a valid measurement.";
const char* kTooManyTabs = "There are too many tab stops set in this paragraph.";

// ---------------------------------------------------------------------------------------
// Paragraph dialog

TEST_F(RemarksTest, ParagraphDialogShowsTheSelectionsIndentsInInches) {
  ParaFormat pf;
  pf.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_RIGHTINDENT | PFM_ALIGNMENT;
  // dxStartIndent places the first line and dxOffset places the other lines relative to it. The
  // dialog shows it the other way round: left is 1440 + 720 = 2160 twips, or 1.5", and the first
  // line is -720 twips from there, or -0.5".
  pf.dxStartIndent = 1440, pf.dxOffset = 720, pf.dxRightIndent = 0, pf.wAlignment = PFA_CENTER;
  for (int wrap : {CAgentCommentView::WrapToTargetDevice, CAgentCommentView::WrapNone}) {
    CParaFormatDlg dlg(pf, wrap, nullptr);
    EXPECT_TRUE(WhileOpen<CParaFormatDlg>([&] { dlg.DoModal(); }, [&](CParaFormatDlg& d) {
      EXPECT_EQ(d.Dialog()->windowTitle(), "Paragraph");
      EXPECT_TRUE(d.Dialog()->windowFlags() & Qt::WindowContextHelpButtonHint);
      EXPECT_EQ(d.LeftEdit()->text(), "1.5\"");
      EXPECT_EQ(d.FirstLineEdit()->text(), "-0.5\"");
      EXPECT_EQ(d.RightEdit()->text(), "0\"");
      ASSERT_EQ(d.Alignment()->count(), 3);
      EXPECT_EQ(d.Alignment()->itemText(0), "Left");
      EXPECT_EQ(d.Alignment()->itemText(1), "Right");
      EXPECT_EQ(d.Alignment()->itemText(2), "Center");
      // The selected alignment is shown in both wrap modes, even where the control is disabled.
      EXPECT_EQ(d.Alignment()->currentIndex(), 2);
      // Text that does not wrap has no alignment to choose.
      const bool wraps = wrap != CAgentCommentView::WrapNone;
      EXPECT_EQ(d.Alignment()->isEnabled(), wraps);
      EXPECT_EQ(d.AlignmentLabel()->isEnabled(), wraps);
    }));
  }
  // A selection over paragraphs that differ shows empty edits and no alignment.
  ParaFormat mixed;
  // The mask leaves out the start indent, the offset and the alignment, which is how a ParaFormat
  // says that they have no common value. The right indent is given: 2160 / 1440 = 1.5 inches.
  mixed.dwMask = PFM_RIGHTINDENT;
  mixed.dxRightIndent = 2160;
  CParaFormatDlg dlg(mixed, CAgentCommentView::WrapToTargetDevice, nullptr);
  EXPECT_TRUE(WhileOpen<CParaFormatDlg>([&] { dlg.DoModal(); }, [&](CParaFormatDlg& d) {
    EXPECT_EQ(d.LeftEdit()->text(), "");
    EXPECT_EQ(d.FirstLineEdit()->text(), "");
    EXPECT_EQ(d.RightEdit()->text(), "1.5\"");
    EXPECT_EQ(d.Alignment()->currentIndex(), -1);
  }));
}

TEST_F(RemarksTest, ParagraphDialogTurnsMeasurementsIntoTwipsOrRefusesThem) {
  struct Case {
    const char* left;
    const char* right;
    const char* first;
    int alignment;
    const char* message;  // null: accepted
    UINT icon;
    DWORD mask;
    // Compared where the mask has the matching bit; a 0 in a row without that bit is filler.
    LONG start, offset, rightIndent;
    const char* leftShown;  // the left edit afterwards
  };
  // The start indent is left minus offset, and the offset is minus the first line: "2 cm" is 1136
  // twips and "-1.25" gives an offset of 1800, so the start is -664. With the first line empty, as
  // in the "22" row, left alone gives neither field. "3000000" inches would be 4,320,000,000
  // twips, too many for a 32-bit LONG, and must be refused as out of range and not wrap.
  const Case cases[] = {
      {"2 cm", "", "-1.25", -1, nullptr, 0, PFM_STARTINDENT | PFM_OFFSET, 1136 - 1800, 1800, 0, "0.79\""},
      {"1", "0.5in", "0", 2, nullptr, 0, PFM_ALIGNMENT | PFM_RIGHTINDENT | PFM_STARTINDENT | PFM_OFFSET, 1440, 0, 720,
       "1\""},
      {"", "", "36 pt", 1, nullptr, 0, PFM_ALIGNMENT | PFM_OFFSET, 0, -720, 0, ""},
      {"22", "-22", "", 0, nullptr, 0, PFM_ALIGNMENT | PFM_RIGHTINDENT, 0, 0, -31680, "22\""},
      {"23", "", "", -1, kRange22, MB_ICONEXCLAMATION, 0, 0, 0, 0, "23\""},
      {"1 furlong", "", "", -1, kNotMeasurement, 0, 0, 0, 0, 0, "1 furlong"},
      {"1", "1e400", "", -1, kRange22, MB_ICONEXCLAMATION, 0, 0, 0, 0, "1\""},
      {"3000000", "", "", -1, kRange22, MB_ICONEXCLAMATION, 0, 0, 0, 0, "3000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    // The recorder outlives a single case, and the refusals below expect exactly one box.
    boxes.boxes.clear();
    // The dialog starts from an empty format, so the mask bits found afterwards come from what was
    // typed or chosen.
    CParaFormatDlg dlg(ParaFormat(), CAgentCommentView::WrapToTargetDevice, nullptr);
    bool stayedOpen = false;
    int result = 0;
    EXPECT_TRUE(WhileOpen<CParaFormatDlg>([&] { result = dlg.DoModal(); }, [&](CParaFormatDlg& d) {
      d.LeftEdit()->setText(c.left);
      d.RightEdit()->setText(c.right);
      d.FirstLineEdit()->setText(c.first);
      // Index -1 means no choice, and the alignment bit then stays out of the mask.
      d.Alignment()->setCurrentIndex(c.alignment);
      d.OkButton()->click();
      // Read before WhileOpen closes a dialog that is still up; afterwards an accepted and a
      // refused dialog would look the same.
      stayedOpen = d.Dialog()->isVisible();
      // An accepted value is rewritten in inches: "2 cm" becomes 0.79". In the "1e400" row left
      // already reads 1", so it was converted before the right indent was refused.
      EXPECT_EQ(d.LeftEdit()->text(), c.leftShown);
    }));
    if (c.message == nullptr) {
      EXPECT_TRUE(boxes.boxes.empty());
      EXPECT_FALSE(stayedOpen);
      EXPECT_EQ(result, IDOK);
      // Compared for equality, so an empty field that still set its bit would fail here.
      EXPECT_EQ(dlg.m_pf.dwMask, c.mask);
      if (c.mask & PFM_STARTINDENT) {
        EXPECT_EQ(dlg.m_pf.dxStartIndent, c.start);
      }
      if (c.mask & PFM_OFFSET) {
        EXPECT_EQ(dlg.m_pf.dxOffset, c.offset);
      }
      if (c.mask & PFM_RIGHTINDENT) {
        EXPECT_EQ(dlg.m_pf.dxRightIndent, c.rightIndent);
      }
    } else {
      EXPECT_TRUE(stayedOpen) << "a refused value keeps the dialog open";
      // IDCANCEL comes from WhileOpen rejecting the dialog that the refusal left open.
      EXPECT_EQ(result, IDCANCEL);
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].text, c.message);
      // The range message carries an exclamation icon and the invalid measurement message has
      // none, so the icon is compared along with the text.
      EXPECT_EQ(boxes.boxes[0].type & MB_ICONMASK, c.icon);
    }
  }
}

// ---------------------------------------------------------------------------------------
// Tabs dialog

QStringList Listed(QComboBox* combo) {
  // Items keep the order of the list, so comparing the result checks the sorting of the stops as
  // well as their values.
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

TEST_F(RemarksTest, TabsDialogSetsClearsAndReturnsItsStops) {
  ParaFormat pf;
  pf.dwMask = PFM_TABSTOPS | PFM_ALIGNMENT;
  pf.cTabCount = 2;
  // Given in descending order on purpose of the check below: the list has to show them ascending.
  pf.rgxTabs[0] = 1440, pf.rgxTabs[1] = 720;
  CFormatTabDlg dlg(pf, nullptr);
  int result = 0;
  EXPECT_TRUE(WhileOpen<CFormatTabDlg>([&] { result = dlg.DoModal(); }, [&](CFormatTabDlg& d) {
    EXPECT_EQ(d.Dialog()->windowTitle(), "Tabs");
    EXPECT_EQ(Listed(d.Combo()), (QStringList{"0.5\"", "1\""}));
    // Nothing typed: only Clear All works, and OK is the default button.
    EXPECT_FALSE(d.SetButton()->isEnabled());
    EXPECT_FALSE(d.ClearButton()->isEnabled());
    EXPECT_TRUE(d.ClearAllButton()->isEnabled());
    EXPECT_TRUE(d.OkButton()->isDefault());
    d.Combo()->setEditText("1");
    EXPECT_TRUE(d.SetButton()->isEnabled());
    // While there is text to set, Enter adds a stop instead of closing the dialog.
    EXPECT_TRUE(d.SetButton()->isDefault());
    EXPECT_FALSE(d.OkButton()->isDefault());
    d.SetButton()->click();  // one inch again: still one stop there
    EXPECT_EQ(Listed(d.Combo()), (QStringList{"0.5\"", "1\""}));
    // The typed "1" comes back in its full form and selected, so the next typing replaces it.
    EXPECT_EQ(d.Combo()->currentText(), "1\"");
    EXPECT_EQ(d.Combo()->lineEdit()->selectedText(), "1\"");
    d.Combo()->setEditText("2 cm");
    d.SetButton()->click();
    // 2 cm is 1136 twips, which belongs between 720 and 1440, so the new stop is inserted in order
    // and not appended.
    EXPECT_EQ(Listed(d.Combo()), (QStringList{"0.5\"", "0.79\"", "1\""}));
    // Clear takes the stop picked from the list, or the one whose value is typed.
    d.Combo()->setCurrentIndex(0);
    d.ClearButton()->click();
    EXPECT_EQ(Listed(d.Combo()), (QStringList{"0.79\"", "1\""}));
    d.Combo()->setEditText("1440 twips");  // no unit: refused, nothing cleared
    d.ClearButton()->click();
    EXPECT_EQ(Listed(d.Combo()), (QStringList{"0.79\"", "1\""}));
    // One box in total, so the Set and Clear clicks before this one raised none.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, kNotMeasurement);
    // 72 points are one inch, or 1440 twips. The stop listed as 1" goes although the typed text
    // differs, so the match is by value.
    d.Combo()->setEditText("72 pt");
    d.ClearButton()->click();
    EXPECT_EQ(Listed(d.Combo()), (QStringList{"0.79\""}));
    d.ClearAllButton()->click();
    EXPECT_TRUE(Listed(d.Combo()).isEmpty());
    EXPECT_FALSE(d.ClearAllButton()->isEnabled());
    // OK sets what is typed first.
    d.Combo()->setEditText("3");
    d.OkButton()->click();
  }));
  // The dialog closed through its own OK; had it stayed open, WhileOpen would have made this
  // IDCANCEL.
  EXPECT_EQ(result, IDOK);
  // The incoming mask also had PFM_ALIGNMENT. Sending it back would let a change of tabs overwrite
  // the alignment of the paragraphs.
  EXPECT_EQ(dlg.m_pf.dwMask, static_cast<DWORD>(PFM_TABSTOPS)) << "only the stops are applied";
  ASSERT_EQ(dlg.m_pf.cTabCount, 1);
  EXPECT_EQ(dlg.m_pf.rgxTabs[0], 3 * 1440);
}

TEST_F(RemarksTest, TabsDialogRefusesAThirtyThirdStopAndBadValues) {
  ParaFormat pf;
  pf.dwMask = PFM_TABSTOPS;
  pf.cTabCount = kMaxTabStops;
  // Fills the array to its limit, so that one more distinct stop has to be refused. The fourth
  // value is 1440, which the "1" case below sets again.
  for (int i = 0; i < kMaxTabStops; ++i) pf.rgxTabs[i] = (i + 1) * 360;  // every quarter inch to 8 inches
  struct Case {
    const char* typed;
    const char* message;  // null: no box
    int count;            // stops afterwards
    const char* textAfter;
  };
  // The text left behind tells the refusals apart: too many stops empties the edit, -1 and 23 are
  // rewritten in inches, and a value that does not fit or cannot be read stays as typed. 4000000
  // inches would be 5,760,000,000 twips, beyond 32 bits.
  const Case cases[] = {
      {"9", kTooManyTabs, kMaxTabStops, ""},
      {"1", nullptr, kMaxTabStops, "1\""},  // a stop already there is set again without a word
      {"-1", kRangeTabs, kMaxTabStops, "-1\""},
      {"23", kRangeTabs, kMaxTabStops, "23\""},
      {"4000000", kRangeTabs, kMaxTabStops, "4000000"},
      {"one inch", kNotMeasurement, kMaxTabStops, "one inch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    boxes.boxes.clear();
    // Built from pf again for each case, so every case begins with a full list.
    CFormatTabDlg dlg(pf, nullptr);
    EXPECT_TRUE(WhileOpen<CFormatTabDlg>([&] { dlg.DoModal(); }, [&](CFormatTabDlg& d) {
      ASSERT_EQ(d.Combo()->count(), kMaxTabStops);
      d.Combo()->setEditText(c.typed);
      d.SetButton()->click();
      EXPECT_EQ(d.Combo()->count(), c.count);
      EXPECT_EQ(d.Combo()->currentText(), c.textAfter);
      if (c.message == nullptr) {
        EXPECT_TRUE(boxes.boxes.empty());
      } else {
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, c.message);
      }
      // OK with a refused text stays open as well.
      boxes.boxes.clear();
      // Typed again because Set may have changed the text; after "9" the edit is empty, and an
      // empty edit would not test the refusal.
      d.Combo()->setEditText(c.typed);
      d.OkButton()->click();
      // For "1" OK closes the dialog: a stop that is already there does not count as one too many.
      EXPECT_EQ(d.Dialog()->isVisible(), c.message != nullptr);
    }));
  }
}

// ---------------------------------------------------------------------------------------
// Context help

TEST_F(RemarksTest, DialogsAskForTheirControlsHelp) {
  struct Asked {
    DWORD id;
    CHelpDialog::HelpRequest request;
  };
  std::vector<Asked> asked;
  CHelpDialog::SetHelpHandler([&](const CString&, DWORD id, CHelpDialog::HelpRequest r) { asked.push_back({id, r}); });
  CFormatTabDlg dlg(ParaFormat(), nullptr);
  EXPECT_TRUE(WhileOpen<CFormatTabDlg>([&] { dlg.DoModal(); }, [&](CFormatTabDlg& d) {
    // F1 on the focused combo (its edit has the focus), a click in help mode on Set, a
    // right click on Clear All.
    d.Combo()->setFocus();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // Events go straight to the widgets, so the case does not depend on the window being active.
    QApplication::sendEvent(d.Combo()->lineEdit(), &f1);
    QHelpEvent whatsThis(QEvent::WhatsThis, QPoint(2, 2), d.SetButton()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(d.SetButton(), &whatsThis);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), d.ClearAllButton()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(d.ClearAllButton(), &menu);
  }));
  // Fatal, because the checks below index three entries. The handler adds them in the order in
  // which the events were sent.
  ASSERT_EQ(asked.size(), 3u);
  const std::vector<CHelpDialog::HelpPair>& pairs = dlg.HelpIds();
  auto idOf = [&](int control) {
    for (const auto& p : pairs)
      if (p.controlId == control) return p.helpId;
    // 0 stands for a control that has no pair in the table.
    return DWORD{0};
  };
  EXPECT_EQ(asked[0].id, idOf(IDC_TAB_POSITION));
  EXPECT_EQ(asked[0].request, CHelpDialog::HelpRequest::kPopup);
  EXPECT_EQ(asked[1].id, idOf(IDC_TAB_SET));
  EXPECT_EQ(asked[1].request, CHelpDialog::HelpRequest::kPopup);
  EXPECT_EQ(asked[2].id, idOf(IDC_TAB_CLEAR_ALL));
  EXPECT_EQ(asked[2].request, CHelpDialog::HelpRequest::kContextMenu);
  // Every control has a topic of its own.
  std::set<DWORD> distinct;
  for (const auto& p : pairs) distinct.insert(p.helpId);
  EXPECT_EQ(distinct.size(), pairs.size());
  // Without this check the first comparison above could pass with 0 on both sides.
  EXPECT_NE(idOf(IDC_TAB_POSITION), 0u);
}

// ---------------------------------------------------------------------------------------
// The view

TEST_F(RemarksTest, ViewTakesTheDefaultFontAndWrapsToThePrintedPage) {
  // 120 tenths of a point, hence the 12.0 below.
  auto view = NewView(120);
  EXPECT_EQ(view->document()->defaultFont().pointSizeF(), 12.0);
  EXPECT_EQ(view->document()->defaultFont().family(), "Arial");
  EXPECT_EQ(view->lineWrapMode(), QTextEdit::FixedPixelWidth);
  // A letter page less 1.25 inches either side: six inches.
  EXPECT_EQ(view->TargetWidthTwips(), 8640);
  // The wrap width follows the page and not the window, which NewView makes 640 pixels wide.
  EXPECT_EQ(view->lineWrapColumnOrWidth(), 6 * view->logicalDpiX());
  // The way there and back must lose nothing. At 96 dpi a pixel is 15 twips and 1136 twips are
  // 75.73 pixels; a whole 76 would come back as 1140.
  EXPECT_EQ(view->UnitsToTwips(view->TwipsToUnits(1136)), 1136);
}

TEST_F(RemarksTest, EveryChangeOfTheTextIsReportedAndNothingElse) {
  // Built by hand because NewView already runs OnInitialUpdate, and the handler has to be in place
  // before that.
  auto view = std::make_unique<CAgentCommentView>([] { return RemarksFont(); });
  int changes = 0;
  view->SetChangeHandler([&] { ++changes; });
  view->setPlainText("loaded before the view is set up");
  EXPECT_EQ(changes, 0) << "no notifications before the initial update";
  view->OnInitialUpdate();
  view->SetDefaultCharFormat();
  EXPECT_EQ(changes, 0) << "a new default font changes nothing of the remarks";
  view->setFocus();
  view->moveCursor(QTextCursor::End);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(view.get(), &key);
  // At least one: a single edit may be reported more than once, so the exact number is not fixed.
  EXPECT_GE(changes, 1) << "typing";
  // Reset so that the reports from typing cannot satisfy the check on formatting.
  changes = 0;
  view->selectAll();
  view->OnCharBold();
  EXPECT_GE(changes, 1) << "formatting";
}

TEST_F(RemarksTest, CharacterCommandsToggleOverTheSelection) {
  auto view = NewView();
  view->setPlainText("Remarks for the client");
  struct Case {
    UINT id;
    std::function<bool(const QTextCharFormat&)> has;
  };
  const Case cases[] = {
      {ID_CHAR_BOLD, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; }},
      {ID_CHAR_ITALIC, [](const QTextCharFormat& f) { return f.fontItalic(); }},
      {ID_CHAR_UNDERLINE, [](const QTextCharFormat& f) { return f.fontUnderline(); }},
  };
  // Kept in a local because command() returns references into it, which must stay valid through
  // the loop.
  auto commands = view->Commands();
  auto command = [&](UINT id) -> CMainFrame::Command& {
    for (auto& [i, c] : commands)
      if (i == id) return c;
    ADD_FAILURE() << "no command " << id;
    // The failure is already recorded; the first entry just gives the reference something valid to
    // name.
    return commands.front().second;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Select(*view, 0, 7);  // "Remarks"
    CMainFrame::Command& cmd = command(c.id);
    EXPECT_TRUE(cmd.enabled());
    EXPECT_FALSE(cmd.checked());
    cmd.handler();
    EXPECT_TRUE(cmd.checked());
    QTextCursor at(view->document());
    // A cursor without a selection reports the format of the character before it: position 3 is
    // within "Remarks", position 10 within "for".
    at.setPosition(3);
    EXPECT_TRUE(c.has(at.charFormat()));
    at.setPosition(10);
    EXPECT_FALSE(c.has(at.charFormat())) << "outside the selection";
    // Over a selection only partly formatted the command formats it all; then undoes it all.
    Select(*view, 0, 11);
    EXPECT_FALSE(cmd.checked());
    cmd.handler();
    EXPECT_TRUE(cmd.checked());
    // Also leaves the text plain again for the next command in the table.
    cmd.handler();
    EXPECT_FALSE(cmd.checked());
  }
  // Read-only remarks take no formatting.
  view->setReadOnly(true);
  for (auto& [id, c] : commands) EXPECT_FALSE(c.enabled()) << id;
}

TEST_F(RemarksTest, ParagraphCommandsAlignAndBullet) {
  auto view = NewView();
  view->setPlainText("first\nsecond\nthird");
  // "second" begins at 6, after five letters and a paragraph break. Reaching two characters into
  // it is enough for the whole paragraph to take the format.
  Select(*view, 0, 8);  // the first two paragraphs
  struct Case {
    Qt::Alignment alignment;
    UINT id;
  };
  // Left comes last because new text starts out left aligned; here it has to replace Right.
  for (const Case& c : {Case{Qt::AlignHCenter, ID_PARA_CENTER}, Case{Qt::AlignRight, ID_PARA_RIGHT},
                        Case{Qt::AlignLeft, ID_PARA_LEFT}}) {
    view->OnParaAlign(c.alignment);
    EXPECT_TRUE(view->IsParaAlign(c.alignment)) << c.id;
    EXPECT_EQ(view->document()->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              c.alignment);
  }
  Select(*view, 0, 8);
  view->OnParaAlign(Qt::AlignHCenter);
  // characterCount includes the final paragraph separator, so the last position a cursor can take
  // is one less.
  Select(*view, 0, view->document()->characterCount() - 1);
  EXPECT_FALSE(view->IsParaAlign(Qt::AlignHCenter)) << "the third paragraph is still left";
  EXPECT_FALSE(view->IsParaAlign(Qt::AlignLeft));

  Select(*view, 0, 8);
  EXPECT_FALSE(view->IsBullet());
  view->OnBullet();
  EXPECT_TRUE(view->IsBullet());
  // The bullet is list membership: the second paragraph joins a list and the third, outside the
  // selection, does not.
  EXPECT_NE(view->document()->findBlockByNumber(1).textList(), nullptr);
  EXPECT_EQ(view->document()->findBlockByNumber(2).textList(), nullptr);
  view->OnBullet();
  EXPECT_FALSE(view->IsBullet());
  EXPECT_EQ(view->document()->findBlockByNumber(0).textList(), nullptr);
}

TEST_F(RemarksTest, ColourEntriesColourTheSelectionAndAutomaticTakesItAway) {
  auto view = NewView();
  view->setPlainText("coloured text");
  struct Case {
    UINT id;
    COLORREF colour;
  };
  // A COLORREF holds its bytes as blue, green, red from the high end, so red is 0x0000FF, navy
  // 0x800000 and olive 0x008080.
  const Case cases[] = {{ID_COLOR_RED, 0x0000FF},  {ID_COLOR_NAVY, 0x800000},   {ID_COLOR_GRAY, 0x808080},
                        {ID_COLOR_SILVER, 0xC0C0C0}, {ID_COLOR_TEAL, 0x808000},   {ID_COLOR_WHITE, 0xFFFFFF},
                        {ID_COLOR_OLIVE, 0x008080}, {ID_COLOR_FUCHSIA, 0xFF00FF}, {ID_COLOR_BLACK, 0x000000}};
  for (const Case& c : cases) {
    EXPECT_EQ(CColorMenu::GetColor(c.id), c.colour) << c.id;
    Select(*view, 0, 8);
    view->OnColorPick(c.id);
    QTextCursor at(view->document());
    at.setPosition(4);
    EXPECT_EQ(FromQColor(at.charFormat().foreground().color()), c.colour) << c.id;
  }
  // The menu resolves Automatic to the system's text colour, but the view does not write that
  // colour into the text; it removes the colour, as checked below.
  EXPECT_EQ(CColorMenu::GetColor(ID_COLOR_AUTOMATIC), GetSysColor(COLOR_WINDOWTEXT));
  Select(*view, 0, 4);
  // Bold on part of the text shows whether Automatic resets other formatting. The text is
  // explicitly black by now, from the last row of the table, so there is a colour to remove.
  view->OnCharBold();
  Select(*view, 0, 8);
  view->OnColorPick(ID_COLOR_AUTOMATIC);
  QTextCursor at(view->document());
  at.setPosition(2);
  EXPECT_FALSE(at.charFormat().hasProperty(QTextFormat::ForegroundBrush));
  EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold) << "only the colour goes";
}

TEST_F(RemarksTest, ParagraphFormatOfTheSelectionInTwips) {
  auto view = NewView();
  view->setPlainText("one\ntwo");
  // "two" begins at 4, so this reaches into both paragraphs.
  Select(*view, 0, 5);
  ParaFormat pf;
  pf.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_RIGHTINDENT | PFM_ALIGNMENT | PFM_TABSTOPS;
  pf.dxStartIndent = 1440, pf.dxOffset = -720, pf.dxRightIndent = 360, pf.wAlignment = PFA_RIGHT;
  pf.cTabCount = 2, pf.rgxTabs[0] = 720, pf.rgxTabs[1] = 2880;
  view->SetParaFormat(pf);
  ParaFormat got = view->GetParaFormatSelection();
  // Every bit has to return, since both paragraphs were given the same values.
  EXPECT_EQ(got.dwMask & pf.dwMask, pf.dwMask);
  EXPECT_EQ(got.dxStartIndent, 1440);
  EXPECT_EQ(got.dxOffset, -720);
  EXPECT_EQ(got.dxRightIndent, 360);
  EXPECT_EQ(got.wAlignment, PFA_RIGHT);
  ASSERT_EQ(got.cTabCount, 2);
  EXPECT_EQ(got.rgxTabs[1], 2880);
  // Left indent 0.5 inch (start + offset) and a first line one half inch further in.
  const QTextBlockFormat f = view->document()->firstBlock().blockFormat();
  EXPECT_DOUBLE_EQ(f.leftMargin(), view->TwipsToUnits(720));
  EXPECT_DOUBLE_EQ(f.textIndent(), view->TwipsToUnits(720));
  // Only what the mask gives changes.
  ParaFormat offsetOnly;
  // Qt stores the left margin and the first line's indent, not start and offset. Keeping the start
  // at 1440 with offset 0 therefore means moving the margin from 720 to 1440 twips and the text
  // indent from 720 to 0.
  offsetOnly.dwMask = PFM_OFFSET;
  offsetOnly.dxOffset = 0;
  view->SetParaFormat(offsetOnly);
  got = view->GetParaFormatSelection();
  EXPECT_EQ(got.dxStartIndent, 1440);
  EXPECT_EQ(got.dxOffset, 0);
  EXPECT_EQ(got.wAlignment, PFA_RIGHT);
  // The two paragraphs differ once one of them changes.
  Select(*view, 5, 5);
  view->OnParaAlign(Qt::AlignLeft);
  Select(*view, 0, 5);
  got = view->GetParaFormatSelection();
  // Right and left now differ, so the bit is dropped, while the indents still agree and keep
  // theirs.
  EXPECT_FALSE(got.dwMask & PFM_ALIGNMENT);
  EXPECT_TRUE(got.dwMask & PFM_STARTINDENT);
  // One undo takes the whole format back.
  view->document()->undo();
  // Both paragraphs are right aligned again, so they have a common alignment to report.
  EXPECT_TRUE(view->GetParaFormatSelection().dwMask & PFM_ALIGNMENT);
}

TEST_F(RemarksTest, ParagraphAndTabsCommandsGoThroughTheirDialogs) {
  auto view = NewView();
  view->setPlainText("indented paragraph");
  EXPECT_TRUE(WhileOpen<CParaFormatDlg>([&] { view->OnFormatParagraph(); }, [](CParaFormatDlg& d) {
    // A paragraph without indents has a known value, 0", unlike the empty edit shown for
    // paragraphs that differ.
    EXPECT_EQ(d.LeftEdit()->text(), "0\"");
    d.LeftEdit()->setText("1");
    d.FirstLineEdit()->setText("0.5");
    d.Alignment()->setCurrentIndex(2);
    d.OkButton()->click();
  }));
  const QTextBlockFormat f = view->document()->firstBlock().blockFormat();
  EXPECT_DOUBLE_EQ(f.leftMargin(), view->TwipsToUnits(1440));
  EXPECT_DOUBLE_EQ(f.textIndent(), view->TwipsToUnits(720));
  EXPECT_EQ(f.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

  EXPECT_TRUE(WhileOpen<CFormatTabDlg>([&] { view->OnFormatTabs(); }, [](CFormatTabDlg& d) {
    d.Combo()->setEditText("2 cm");
    d.SetButton()->click();
    // Typed without pressing Set; OK adds it, which makes the second of the two stops checked
    // below.
    d.Combo()->setEditText("2");
    d.OkButton()->click();
  }));
  const QList<QTextOption::Tab> tabs = view->document()->firstBlock().blockFormat().tabPositions();
  ASSERT_EQ(tabs.size(), 2);
  EXPECT_EQ(view->UnitsToTwips(tabs[0].position), 1136);
  EXPECT_EQ(view->UnitsToTwips(tabs[1].position), 2880);
  // Cancel changes nothing.
  EXPECT_TRUE(WhileOpen<CFormatTabDlg>([&] { view->OnFormatTabs(); }, [](CFormatTabDlg& d) {
    // Clear All empties the dialog's own list. The document changes when the command applies an
    // accepted dialog, so Cancel leaves both stops in place.
    d.ClearAllButton()->click();
    d.CancelButton()->click();
  }));
  EXPECT_EQ(view->document()->firstBlock().blockFormat().tabPositions().size(), 2);
}

TEST_F(RemarksTest, FontCommandSetsTheSelectionsFont) {
  auto view = NewView();
  view->setPlainText("a heading");
  Select(*view, 2, 9);
  bool shown = false;
  // WhileOpen looks for a CHelpDialog and would not find Qt's font dialog, so this case has a
  // timer of its own and asks for the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    if (dlg == nullptr) return;
    shown = true;
    // The checks below compare size and italics, not the family.
    QFont font("Liberation Serif");
    font.setPointSize(14);
    font.setItalic(true);
    dlg->setCurrentFont(font);
    dlg->accept();
  });
  view->OnFormatFont();
  ASSERT_TRUE(shown);
  QTextCursor at(view->document());
  // Position 5 lies within "heading"; position 1 reads the "a" in front of the selection, which
  // must stay upright.
  at.setPosition(5);
  EXPECT_EQ(at.charFormat().font().pointSize(), 14);
  EXPECT_TRUE(at.charFormat().fontItalic());
  at.setPosition(1);
  EXPECT_FALSE(at.charFormat().fontItalic());
}

TEST_F(RemarksTest, CommandsCoverTheRemarksMenuAndFormatBar) {
  auto view = NewView();
  std::set<UINT> ids;
  for (const auto& [id, c] : view->Commands()) {
    EXPECT_TRUE(c.handler && c.enabled) << id;
    ids.insert(id);
  }
  std::set<UINT> expected = {ID_CHAR_BULLET,      ID_CHAR_BOLD,   ID_CHAR_ITALIC, ID_CHAR_UNDERLINE,
                             ID_PARA_LEFT,        ID_PARA_RIGHT,  ID_PARA_CENTER, ID_FORMAT_PARAGRAPH,
                             ID_FORMAT_TABS,      ID_FORMAT_FONT};
  // Counts through the ids from black to automatic, so it relies on the colour ids being
  // consecutive.
  for (UINT id = ID_COLOR_BLACK; id <= ID_COLOR_AUTOMATIC; ++id) expected.insert(id);
  // Equality of the sets catches a command that was added without being listed here as well as one
  // that is missing.
  EXPECT_EQ(ids, expected);

  // The format bar carries toolbar 153; its Colour button opens the colour menu.
  std::vector<UINT> ran;
  QWidget host;
  QToolBar* bar = CreateFormatBar([&](UINT id) { ran.push_back(id); }, &host);
  ASSERT_NE(bar, nullptr);
  std::vector<UINT> buttons;
  for (QAction* a : bar->actions())
    if (!a->isSeparator()) buttons.push_back(a->property(kCommandProperty).toUInt());
  // The order counts here: it is the order of the buttons on the bar, with separators left out.
  EXPECT_EQ(buttons, (std::vector<UINT>{ID_CHAR_BOLD, ID_CHAR_ITALIC, ID_CHAR_UNDERLINE, ID_CHAR_COLOR, ID_PARA_LEFT,
                                        ID_PARA_CENTER, ID_PARA_RIGHT, ID_CHAR_BULLET}));
  bar->actions().front()->trigger();
  EXPECT_EQ(ran, std::vector<UINT>{ID_CHAR_BOLD});
  host.show();
  CColorMenu* menu = ShowColorMenu(bar, [&](UINT id) { ran.push_back(id); });
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->actions().size(), 17);
  EXPECT_EQ(menu->ActionFor(ID_COLOR_BLACK)->text(), "Black");
  EXPECT_EQ(menu->ActionFor(ID_COLOR_AUTOMATIC)->text(), "Automatic");
  // An entry is its name's width plus 50 pixels wide and one line of the menu's font high.
  const QFontMetrics metrics(menu->font());
  const QRect fuchsia = menu->actionGeometry(menu->ActionFor(ID_COLOR_FUCHSIA));
  EXPECT_EQ(fuchsia.height(), metrics.height());
  EXPECT_GE(fuchsia.width(), metrics.horizontalAdvance("Fuchsia") + CColorMenu::kTextLeft);
  // Highlights an entry so that the picture shows the selected state too.
  menu->setActiveAction(menu->ActionFor(ID_COLOR_RED));
  EXPECT_TRUE(menu->grab().save(Artifact("remarks-colours.png")));
  menu->ActionFor(ID_COLOR_RED)->trigger();
  // The menu reports the chosen id through the callback given to ShowColorMenu, after the bold id
  // from the bar.
  EXPECT_EQ(ran.back(), static_cast<UINT>(ID_COLOR_RED));
  menu->close();
}

// ---------------------------------------------------------------------------------------
// Pictures for a person to look at

TEST_F(RemarksTest, PicturesOfTheViewAndBothDialogs) {
  QWidget frame;
  auto* layout = new QVBoxLayout(&frame);
  layout->setContentsMargins(0, 0, 0, 0);
  // Without a callback: the buttons are here for the picture and none is triggered.
  QToolBar* bar = CreateFormatBar(nullptr, &frame);
  ASSERT_NE(bar, nullptr);
  layout->addWidget(bar);
  // Owned by frame through the Qt parent, so it is not deleted here.
  auto* view = new CAgentCommentView([] { return RemarksFontFromSettings(100, "Arial"); }, &frame);
  layout->addWidget(view);
  view->OnInitialUpdate();
  frame.resize(700, 420);
  view->setPlainText(
      "Remarks for Mr. and Mrs. Sample\n"
      "This illustration shows how the policy's fund can provide retirement income from age 65.\n"
      "Values are not guaranteed\n"
      "Premiums are paid to age 65\n"
      "Income is drawn as policy loans\n"
      "Tax:\tthe loans are not taxed while the policy stays in force.");
  // The whole first line is 31 characters long.
  Select(*view, 0, 31);
  view->OnParaAlign(Qt::AlignHCenter);
  view->OnCharBold();
  view->OnColorPick(ID_COLOR_NAVY);
  const QTextBlock second = view->document()->findBlockByNumber(1);
  // The word "illustration", counted from the start of its paragraph.
  Select(*view, second.position() + 5, second.position() + 17);
  view->OnCharItalic();
  Select(*view, second.position() + 40, second.position() + 55);
  view->OnCharUnderline();
  view->OnColorPick(ID_COLOR_RED);
  // From the third paragraph to two characters into the fifth, so three paragraphs get bullets.
  Select(*view, view->document()->findBlockByNumber(2).position(), view->document()->findBlockByNumber(4).position() + 2);
  view->OnBullet();
  const QTextBlock last = view->document()->lastBlock();
  Select(*view, last.position(), last.position());
  ParaFormat pf;
  pf.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_TABSTOPS;
  // A hanging indent: the first line starts at the margin and the others at half an inch. The tab
  // stop at the same 720 twips lines up the text after "Tax:" with the lines below it.
  pf.dxStartIndent = 0, pf.dxOffset = 720, pf.cTabCount = 1, pf.rgxTabs[0] = 720;
  view->SetParaFormat(pf);
  // Removes any selection, so that no highlight hides the colours in the picture.
  Select(*view, 0, 0);
  frame.show();
  // Lets the pending layout and paint events run before the frame is grabbed.
  QApplication::processEvents();
  EXPECT_TRUE(frame.grab().save(Artifact("remarks-view.png")));

  ParaFormat para;
  para.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_RIGHTINDENT | PFM_ALIGNMENT;
  // Left is 1440 - 720 = 720 twips, shown as 0.5", with a first line of 0.5".
  para.dxStartIndent = 1440, para.dxOffset = -720, para.wAlignment = PFA_CENTER;
  CParaFormatDlg paragraph(para, CAgentCommentView::WrapToTargetDevice, view);
  EXPECT_TRUE(WhileOpen<CParaFormatDlg>([&] { paragraph.DoModal(); }, [](CParaFormatDlg& d) {
    QApplication::processEvents();
    EXPECT_TRUE(d.Dialog()->grab().save(Artifact("remarks-paragraph.png")));
  }));
  ParaFormat tabs;
  tabs.dwMask = PFM_TABSTOPS;
  tabs.cTabCount = 3, tabs.rgxTabs[0] = 720, tabs.rgxTabs[1] = 1136, tabs.rgxTabs[2] = 2160;
  CFormatTabDlg tabDialog(tabs, view);
  EXPECT_TRUE(WhileOpen<CFormatTabDlg>([&] { tabDialog.DoModal(); }, [](CFormatTabDlg& d) {
    // Puts the dialog in its typing state for the picture. Nothing is clicked, and WhileOpen
    // cancels the dialog afterwards.
    d.Combo()->setEditText("2 cm");
    QApplication::processEvents();
    EXPECT_TRUE(d.Dialog()->grab().save(Artifact("remarks-tabs.png")));
  }));
}

}  // namespace

namespace {

TEST_F(RemarksTest, RemarksGoInAndOutAsRtfWithoutCountingAsAChange) {
  auto view = std::make_unique<CAgentCommentView>([] { return RemarksFont(); });
  int changes = 0;
  view->SetChangeHandler([&] { ++changes; });
  view->OnInitialUpdate();
  // The space right after a control word ends it and is not text, so "\b0" needs two spaces before
  // "and" to leave one. The closing \par must not add an empty second paragraph to the text
  // compared below.
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
      "\\pard\\plain\\f0\\fs24 Plain \\b bold\\b0  and \\i italic\\i0 .\\par}";
  IRemarksView& remarks = *view;
  ASSERT_TRUE(remarks.SetRemarksRtf(rtf));
  // The handler is set and the view initialised, so a report would be counted; loading has to hold
  // it back.
  EXPECT_EQ(changes, 0) << "reading the remarks in is not the agent typing";
  EXPECT_EQ(view->toPlainText().toStdString(), "Plain bold and italic.");
  // What comes out reads back as the same text and formats.
  const std::string out = remarks.GetRemarksRtf();
  auto again = std::make_unique<CAgentCommentView>([] { return RemarksFont(); });
  // This view has had no OnInitialUpdate: reading RTF works before the view is set up.
  ASSERT_TRUE(again->SetRemarksRtf(out));
  EXPECT_EQ(again->toPlainText(), view->toPlainText());
  QTextCursor cursor(again->document());
  // In "Plain bold and italic." the word "bold" takes positions 6 to 10 and "italic" 15 to 21.
  cursor.setPosition(8);  // inside "bold"
  EXPECT_TRUE(cursor.charFormat().fontWeight() >= QFont::Bold);
  cursor.setPosition(18);  // inside "italic"
  EXPECT_TRUE(cursor.charFormat().fontItalic());
  // Bytes that are not RTF leave an empty box and say so.
  EXPECT_FALSE(remarks.SetRemarksRtf("not rtf at all"));
  // The remarks read in earlier are gone as well, so a failed read does not leave the old text
  // under a new record.
  EXPECT_TRUE(view->toPlainText().isEmpty());
  EXPECT_EQ(changes, 0);
  // An empty box still gives a whole RTF document.
  EXPECT_EQ(remarks.GetRemarksRtf().rfind("{\\rtf1", 0), 0u);
}

}  // namespace
