// The help topics and the program's help window: a topic for every context id the shell
// asks for, in both languages, the window's navigation, and F1 from the frame, a settings
// dialog and the chooser.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>

#include <string>
#include <vector>

#include "app/core/CConceptDoc.h"
#include "app/core/ConceptTable.h"
#include "app/ui/CChildFrame.h"
#include "platform/qt/QtWindows.h"
#include "app/ui/CAgentCommentView.h"
#include "app/ui/CHelpWindow.h"
#include "concepts/retirement/RetirementFundingView.h"
#include "concepts/retirement/IncomeStreamView.h"
#include "concepts/retirement/LoanIncomeView.h"
#include "app/ui/RemarksDialogs.h"
#include "app/ui/SettingsDialogs.h"
#include "tests/app/ui/StartupFixture.h"

namespace {

// Checks help at two levels. The topic and navigation tests build a CHelpWindow straight on a
// language's data folder; the others start the program through the fixture, send it commands, keys
// or clicks, and read the page and fragment the window then shows. The dialogs are modal, so what
// a test does inside one is set up before the command or start that opens it, and a flag set in
// the lambda proves that it ran.
class HelpWindowTest : public StartupTest {
 protected:
  // The chooser's handler must be in place before Start, which brings the chooser up. A failed
  // Start is only recorded and the frame still returned, so callers check the pointer themselves.
  CMainFrame* StartWithoutDocument(std::vector<std::string> args = {}) {
    Install();
    OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
    EXPECT_TRUE(Start(std::move(args)));
    return theApp.GetMainFrame();
  }
  // FINOVAR_BUILD_DIR must be set, as a path cannot be built from a null pointer. With /b in it,
  // "fr" gives /b/data/help/fr.
  static QString Folder(const char* language) {
    return QString::fromStdString((std::filesystem::path(std::getenv("FINOVAR_BUILD_DIR")) / "data" / "help" / language).string());
  }
  // Only the last part of the address counts here: user-setup.html#ctx-5 gives user-setup.html.
  // Tests that care about the exact field compare the fragment as well.
  static QString Page(const CHelpWindow& w) { return w.Browser()->source().fileName(); }
  // The pictures are for a person to look at: the result of save is ignored, so a picture that
  // cannot be written fails no test.
  void Grab(QWidget* w, const char* name) {
    const std::filesystem::path out = std::filesystem::path(std::getenv("FINOVAR_BUILD_DIR")) / "test-artifacts";
    std::filesystem::create_directories(out);
    w->grab().save(QString::fromStdString((out / name).string()));
  }
  // Context object of the queued timer calls: Qt drops a pending call once it is destroyed, so
  // none outlives the fixture.
  QObject guard;
};

// Every id the shell, the settings dialogs, the remarks and the chooser ask the help for.
std::vector<DWORD> ShellContextIds() {
  // Ids that are asked for directly and come from no dialog's table.
  std::vector<DWORD> ids = {HelpIds::kMainWindow, HelpIds::kContextHelp, HelpIds::kUsingHelp, HelpIds::kRemarks,
                            HelpIds::Of(IDD_NEW_CONCEPT)};
  for (UINT idd : {IDD_USER_SETUP, IDD_CHART_SETUP, IDD_LEDGER_SHADE})
    for (DWORD id : CSettingsDialog::HelpIdsOf(idd)) ids.push_back(id);
  // The remarks dialogs give their help tables through an object, so both are built here but never
  // shown; a zeroed format is enough for that.
  ParaFormat pf{};
  CParaFormatDlg para(pf, 0, nullptr);
  CFormatTabDlg tabs(pf, nullptr);
  // The two dialogs are of different classes, and a braced list in a range-for needs one element
  // type, hence the casts to the common base.
  for (const CHelpDialog* d : {static_cast<const CHelpDialog*>(&para), static_cast<const CHelpDialog*>(&tabs)})
    for (const CHelpDialog::HelpPair& p : d->HelpIds()) ids.push_back(p.helpId);
  // A zero marks a concept without a help id of its own and must not be looked up.
  for (DWORD id : g_ConceptHelpIds)
    if (id != 0) ids.push_back(id);
  // Repeated ids stay in the list; they cost a second lookup and would be named twice in a
  // failure.
  return ids;
}

TEST_F(HelpWindowTest, EveryContextIdOfTheShellHasATopicInBothLanguages) {
  // gtest has already run this once before the suite's first test, so it has to bear being
  // repeated.
  SetUpTestSuite();
  const std::vector<DWORD> ids = ShellContextIds();
  // Guards against empty tables, with which the loops below would pass without checking anything.
  EXPECT_GT(ids.size(), 60u);
  for (const char* language : {"en", "fr"}) {
    CHelpWindow help(Folder(language));
    // Stops here when the folder gave no topics, instead of naming every id as missing.
    ASSERT_FALSE(help.Topics().empty()) << language;
    std::string missing;
    // Misses are gathered so that one failure names them all: 12 and 15 without a topic give " 12
    // 15".
    for (DWORD id : ids)
      if (help.TopicUrl(id).isEmpty()) missing += " " + std::to_string(id);
    EXPECT_EQ(missing, "") << "ids without a topic in " << language << ":" << missing;
    // Each page is the same topic in both languages.
    CHelpWindow other(Folder(std::string(language) == "en" ? "fr" : "en"));
    // File names are compared because the folders differ by language. Two empty addresses would
    // also be equal, so this relies on the check for missing ids above.
    for (DWORD id : ids) EXPECT_EQ(help.TopicUrl(id).fileName(), other.TopicUrl(id).fileName()) << id;
  }
}

TEST_F(HelpWindowTest, EveryFieldOfTheRetirementFundingFormsHasATopicInBothLanguages) {
  SetUpTestSuite();
  for (const char* language : {"en", "fr"}) {
    CHelpWindow help(Folder(language));
    std::string missing;
    // Each table is a flat run of pairs with the help id second, ended by a zero in the first
    // place: {7, 70, 8, 80, 0} has 70 and 80 looked up.
    for (const DWORD* table : {RP_ER_View::kHelpIds, RP_SR_View::kHelpIds})
      for (const DWORD* pair = table; pair[0] != 0; pair += 2)
        if (help.TopicUrl(pair[1]).isEmpty()) missing += " " + std::to_string(pair[1]);
    EXPECT_EQ(missing, "") << "ids without a topic in " << language << ":" << missing;
    // The loop only proves that a topic exists; these two ids also prove that each form opens its
    // own page.
    EXPECT_EQ(help.TopicUrl(151761).fileName().toStdString(), "concept-rp-er.html");
    EXPECT_EQ(help.TopicUrl(151777).fileName().toStdString(), "concept-rp-sr.html");
  }
}

TEST_F(HelpWindowTest, EveryFieldOfTheIncomeAndLoanFormsHasATopicInBothLanguages) {
  SetUpTestSuite();
  for (const char* language : {"en", "fr"}) {
    CHelpWindow help(Folder(language));
    std::string missing;
    // The same pair layout as in the funding forms' tables, with the zero in the first place as
    // the end.
    for (const DWORD* table : {RP_IG_View::kHelpIds, RP_ST_View::kHelpIds, RP_CR_View::kHelpIds, RP_IR_View::kHelpIds})
      for (const DWORD* pair = table; pair[0] != 0; pair += 2)
        if (help.TopicUrl(pair[1]).isEmpty()) missing += " " + std::to_string(pair[1]);
    EXPECT_EQ(missing, "") << "ids without a topic in " << language << ":" << missing;
    // Fixed samples catch an id that has a topic but on the wrong page, which the loop lets
    // through.
    EXPECT_EQ(help.TopicUrl(151669).fileName().toStdString(), "concept-rp-ig.html");
    EXPECT_EQ(help.TopicUrl(151697).fileName().toStdString(), "concept-rp-is.html");
    EXPECT_EQ(help.TopicUrl(151685).fileName().toStdString(), "concept-rp-ir.html");
    // 151575 (the corporate tax rate) is shared with the corporate concepts' forms: it opens
    // the first topic that carries it.
    EXPECT_FALSE(help.TopicUrl(151575).isEmpty());
  }
}

TEST_F(HelpWindowTest, TheWindowMovesBackAndForwardAndFindsByContentsIndexAndSearch) {
  SetUpTestSuite();
  CHelpWindow help(Folder("en"));
  EXPECT_TRUE(help.ShowTopic(HelpIds::Of(IDD_USER_SETUP, IDC_INCLUSION_RATE)));
  EXPECT_EQ(Page(help).toStdString(), "user-setup.html");
  EXPECT_EQ(help.Browser()->source().fragment().toStdString(), "ctx-" + std::to_string(HelpIds::Of(IDD_USER_SETUP, IDC_INCLUSION_RATE)));
  // The first topic shown leaves nothing to go back to; only the second one makes a history.
  EXPECT_FALSE(help.BackAction()->isEnabled());
  EXPECT_TRUE(help.ShowTopic(HelpIds::kRemarks));
  EXPECT_EQ(Page(help).toStdString(), "remarks.html");
  // Triggering a disabled action does nothing, so this tells a missing history apart from a wrong
  // page.
  ASSERT_TRUE(help.BackAction()->isEnabled());
  help.BackAction()->trigger();
  EXPECT_EQ(Page(help).toStdString(), "user-setup.html");
  ASSERT_TRUE(help.ForwardAction()->isEnabled());
  help.ForwardAction()->trigger();
  EXPECT_EQ(Page(help).toStdString(), "remarks.html");
  // A link of a page follows.
  help.HomeAction()->trigger();
  EXPECT_EQ(Page(help).toStdString(), "index.html");
  // A relative address is resolved against the page on show, as a clicked link's is; here that is
  // the index page opened just before.
  help.Browser()->setSource(QUrl("ledger-shade.html"));
  EXPECT_TRUE(help.Browser()->toPlainText().contains("Shade Colour 1 to 4"));

  // Contents: the first page first, then by title.
  ASSERT_GT(help.ContentsList()->count(), 10);
  EXPECT_EQ(help.ContentsList()->item(0)->text().toStdString(), "FINOVAR Help");
  // Index: the typed start narrows the key words; the chosen one opens its page.
  help.IndexEdit()->setText("ledger");
  ASSERT_EQ(help.IndexList()->count(), 1);
  // The signal is emitted by hand in place of a double click or Enter on the row; the count
  // asserted above keeps item(0) from being null.
  emit help.IndexList()->itemActivated(help.IndexList()->item(0));
  EXPECT_EQ(Page(help).toStdString(), "ledger-shade.html");
  // Search: every word, case ignored.
  help.SearchEdit()->setText("INCLUSION rate");
  emit help.SearchEdit()->returnPressed();
  ASSERT_EQ(help.SearchResults()->count(), 1);
  EXPECT_EQ(help.SearchResults()->item(0)->text().toStdString(), "User Setup");
  help.SearchEdit()->setText("nosuchword");
  emit help.SearchEdit()->returnPressed();
  // Without a match the list holds one row with a message, so the count is 1 here too and only the
  // text tells a hit from a miss.
  ASSERT_EQ(help.SearchResults()->count(), 1);
  EXPECT_EQ(help.SearchResults()->item(0)->text().toStdString(), "No topic contains these words.");
  // An id without a topic says so.
  EXPECT_FALSE(help.ShowTopic(4242));
  // ShowTopic returns false for the unknown id, yet the browser must still change to a page that
  // says so.
  EXPECT_TRUE(help.Browser()->toPlainText().contains("no help topic"));
}

TEST_F(HelpWindowTest, HelpSpeaksTheInterfaceLanguageAndTheMenuAndKeysReachIt) {
  struct Case {
    const char* language;
    const char* title;
    const char* contents;
    const char* firstLine;
    const char* picture;
  };
  const Case cases[] = {{"-English", "FINOVAR Help", "Contents", "FINOVAR Help", "help-window-en.png"},
                        {"-French", "Aide de FINOVAR", "Sommaire", "Aide de FINOVAR", "help-window-fr.png"}};
  for (const Case& c : cases) {
    // Ends the previous round's program so that the next start reads its own language switch. The
    // first round gets here with nothing started by this test.
    theApp.ExitInstance();
    CMainFrame* frame = StartWithoutDocument({c.language});
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->OnCommand(ID_HELP));  // F1 on the main window
    CHelpWindow* help = theApp.GetHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle().toStdString(), c.title);
    EXPECT_EQ(help->Tabs()->tabText(0).toStdString(), c.contents);
    EXPECT_EQ(Page(*help).toStdString(), "index.html");
    // The page's file name is the same in both languages, so only its text shows that the right
    // folder was opened.
    EXPECT_TRUE(help->Browser()->toPlainText().startsWith(c.firstLine)) << c.language;
    Grab(help, c.picture);
    // The page is read through the pointer taken above: further help commands must reuse the open
    // window, not make another.
    EXPECT_TRUE(frame->OnCommand(ID_HELP_USING));
    EXPECT_EQ(Page(*help).toStdString(), "using.html");
    EXPECT_TRUE(frame->OnCommand(ID_HELP_INDEX));
    EXPECT_EQ(Page(*help).toStdString(), "index.html");
    // Shift+F1 waits for a concept form.
    EXPECT_FALSE(frame->OnCommand(ID_CONTEXT_HELP));
    // The keys are bound to the commands.
    ASSERT_NE(frame->FindKeyAction(ID_HELP), nullptr);
    EXPECT_EQ(frame->FindKeyAction(ID_HELP)->shortcut(), QKeySequence(Qt::Key_F1));
  }
}

TEST_F(HelpWindowTest, F1InASettingsDialogShowsTheFocusedFieldsTopic) {
  CMainFrame* frame = StartWithoutDocument();
  ASSERT_NE(frame, nullptr);
  bool seen = false;
  // Queued before the command, since OnCommand returns only after the dialog closes; the timer
  // fires inside the dialog's own event loop.
  QTimer::singleShot(20, &guard, [&] {
    CSettingsDialog* d = CSettingsDialog::Active();
    // A failed ASSERT leaves only this lambda; seen then stays false and the test body reports it
    // too.
    ASSERT_NE(d, nullptr);
    seen = true;
    QWidget* rate = d->Item(IDC_INCLUSION_RATE);
    rate->setFocus();
    // The label in front of a field must lead to the field's topic, not to one of its own.
    EXPECT_EQ(d->HelpIdOf(d->Item(IDC_INCLUSION_RATE_LABEL)), HelpIds::Of(IDD_USER_SETUP, IDC_INCLUSION_RATE));
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent delivers the key at once, so the help window can be checked on the next line.
    QApplication::sendEvent(rate, &f1);
    CHelpWindow* help = theApp.GetHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->Browser()->source().fragment().toStdString(),
              "ctx-" + std::to_string(HelpIds::Of(IDD_USER_SETUP, IDC_INCLUSION_RATE)));
    EXPECT_EQ(help->parentWidget(), d->Dialog()) << "over the modal dialog, so it takes clicks";
    // Closes the dialog, which lets the waiting OnCommand return.
    dynamic_cast<QPushButton*>(d->Item(IDCANCEL))->click();
  });
  EXPECT_TRUE(frame->OnCommand(ID_SETUP_USER));
  EXPECT_TRUE(seen);
  ASSERT_NE(theApp.GetHelpWindow(), nullptr);
  // Qt deletes children with their parent, so the help window has to leave the dialog before that
  // goes in order to stay open.
  EXPECT_EQ(theApp.GetHelpWindow()->parentWidget(), nullptr) << "alone again after the dialog";
  EXPECT_TRUE(theApp.GetHelpWindow()->isVisible());
}

TEST_F(HelpWindowTest, F1InTheChooserShowsTheChosenConceptsTopic) {
  Install();
  bool asked = false;
  OnChooser([&](CNewConceptDlg& dlg) {
    // List rows are not concept indexes: rows are selected one after another until the dialog
    // reports concept 9. If none does, the last row stays chosen and the page check fails.
    for (int i = 0; i < dlg.List()->count() && dlg.m_nConceptIndex != 9; ++i) dlg.List()->setCurrentRow(i);
    dlg.OnHelp();
    CHelpWindow* help = theApp.GetHelpWindow();
    asked = help != nullptr && help->Browser()->source().fileName() == "concept-ci-cd.html";
    dlg.CancelButton()->click();
  });
  Start();
  EXPECT_TRUE(asked);
}

// Context-help mode: the next click picks the widget whose topic shows; Esc leaves it.
TEST_F(HelpWindowTest, ContextHelpModeShowsTheTopicOfTheClickedWidget) {
  CMainFrame* frame = StartWithoutDocument();
  ASSERT_NE(frame, nullptr);
  frame->show();
  auto* remarks = new CAgentCommentView([] { return RemarksFont(); }, frame);
  remarks->setGeometry(10, 60, 200, 100);
  remarks->show();
  // The viewport is the child that receives the clicks in a scroll area, so the lookup has to get
  // from it to the view's topic.
  EXPECT_EQ(theApp.ContextHelpIdAt(remarks->viewport()), HelpIds::kRemarks);
  EXPECT_EQ(theApp.ContextHelpIdAt(frame->menuBar()), HelpIds::kMainWindow);

  theApp.OnContextHelp();
  // With no override cursor the arrow stands in, so a mode that did not start fails the comparison
  // instead of reading through null.
  EXPECT_EQ(QApplication::overrideCursor() != nullptr ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
            Qt::WhatsThisCursor);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(frame, &escape);
  // Lets queued work run first, so that a topic shown late would be caught by the null check.
  QApplication::processEvents();
  EXPECT_EQ(theApp.GetHelpWindow(), nullptr) << "Esc shows no topic";
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  theApp.OnContextHelp();
  QWidget* target = remarks->viewport();
  const QPoint local(5, 5);
  // The event carries both the local and the screen position of the same point, so they agree on
  // the widget clicked.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QApplication::processEvents();
  ASSERT_NE(theApp.GetHelpWindow(), nullptr);
  EXPECT_EQ(theApp.GetHelpWindow()->Browser()->source().fileName().toStdString(), "remarks.html");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Deleting a child takes it off its parent, so the frame does not delete it again.
  delete remarks;
}

}  // namespace

// F1 on a concept form's field shows the field's topic from the form's help table, as
// Shift+F1 on it does; a common field has the topic every concept shares.
TEST_F(HelpWindowTest, F1OnAFormFieldShowsTheFieldsTopic) {
  Install();
  OnChooser([](CNewConceptDlg& dlg) {
    for (int i = 0; i < dlg.List()->count() && dlg.m_nConceptIndex != 21; ++i) dlg.List()->setCurrentRow(i);
    dlg.OkButton()->click();
  });
  ASSERT_TRUE(Start());
  // An unmodified document raises no save prompt when the program is ended after the test.
  for (CConceptDoc* doc : CConceptDoc::LiveDocuments()) doc->SetModifiedFlag(FALSE);
  CMainFrame* frame = theApp.GetMainFrame();
  ASSERT_NE(frame, nullptr);
  CChildFrame* child = frame->ActiveConceptFrame();
  ASSERT_NE(child, nullptr) << "CG_CA opens";
  struct Field {
    int control;
    DWORD topic;
  };
  // A common field (the age, greyed on this form) has its topic for Shift+F1 as well.
  EXPECT_EQ(theApp.ContextHelpIdAt(WidgetFromHandle(GetDlgItem(child->FormWindow(), 1203))), 152147u);
  // Two fields in a row, so a window stuck on the first topic fails on the second.
  for (const Field f : {Field{1212, 151937}, Field{1213, 151938}}) {
    QWidget* field = WidgetFromHandle(GetDlgItem(child->FormWindow(), f.control));
    ASSERT_NE(field, nullptr) << f.control;
    EXPECT_EQ(theApp.ContextHelpIdAt(field), f.topic) << f.control;
    // ID_HELP carries no widget, so the field must have the focus before the command;
    // ContextHelpIdAt above is given the widget itself.
    field->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(frame->OnCommand(ID_HELP));
    CHelpWindow* help = theApp.GetHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Browser()->source().fragment().toStdString(), "ctx-" + std::to_string(f.topic)) << f.control;
    // Back in the form for the next field.
    help->close();
    // Closing the help window need not give the form the keyboard back, and the next setFocus
    // takes effect only in an active window.
    frame->activateWindow();
    QApplication::processEvents();
  }
}
