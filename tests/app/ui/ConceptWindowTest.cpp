// A concept window offscreen, on the test concept (tests/data/concept) registered for
// RP_ER: New shows the concept's form through its concept view and a remarks box in the
// main window; values typed into the form and the box are saved, and the file opened again
// shows them. Opening a second concept closes the first window through its own save
// prompt, or not at all. The form's common fields come from the case and are checked as
// they are typed; the tables and the first four charts follow the form as tabs.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QAction>
#include <QDir>
#include <QToolBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTabBar>
#include <QMenu>
#include <QToolButton>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "app/casedata/CInternalBridgeInfo.h"
#include "app/casedata/InsurerEdition.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocManager.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/IConceptDocHost.h"
#include "app/ui/CAgentCommentView.h"
#include "platform/qt/ResourceLoader.h"
#include "platform/win/Resources.h"
#include "resources/resource.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CalendarControlBar.h"
#include "app/ui/ConceptForms.h"
#include "concepts/framework/CConceptView.h"
#include "concepts/framework/ConceptViewHost.h"
#include "forms/binders/WidgeLibrary.h"
#include "platform/DynamicLibrary.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtWindows.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestConceptRecord.h"
#include "tests/support/TestConceptView.h"

namespace {

constexpr int kConcept = 32;  // RP_ER stands in for the test concept
constexpr UINT kTestConceptDialog = 900;

class Shell : public IConceptShell {
 public:
  int RunChooser(const std::vector<CConceptDocTemplate*>&, CConceptDocTemplate*&, CString&) override { return IDCANCEL; }
  BOOL PromptFileName(const FilePrompt&, CString& name) override {
    if (answer.empty()) return FALSE;
    name = answer.c_str();
    return TRUE;
  }
  void PostExit() override {}
  CString LoadString(UINT) override { return CString(); }
  int ActiveConceptIndex() override { return -1; }
  BOOL OpenDocumentFile(const char* path) override { return manager->FindTemplateFor(path)->OpenDocumentFile(path); }
  std::string answer;
  CDocManager* manager = nullptr;
};

class Host : public IConceptDocHost {
 public:
  CFINOVARProfile* GetProfile() override { return nullptr; }
  void SetMainWindowTitle(const char* t) override { frame->setWindowTitle(FromAnsi(t)); }
  bool IsMainWindowMaximized() const override { return false; }
  CMainFrame* frame = nullptr;
};

// Hidden mode: the fields that come from the case can be typed into.
class ViewHost : public IConceptViewHost {
 public:
  BOOL IsHiddenMode() const override { return hidden; }
  BOOL hidden = TRUE;
};

const char* Name(int) { return "Early Retirement"; }

class ConceptWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "concept_window_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  void SetUp() override {
    ASSERT_TRUE(InitialiseWidgeLibrary());
    RegisterStandardWindowClasses();
    installation = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) +
                                                        "/tests/forms/binders/test-concept");
    resources = LoadLibraryA("TestConceptForms");
    ASSERT_NE(resources, nullptr);
    // The program's own resources (the remarks' format bar) come from the language library.
    english = LoadLibraryA("English");
    ASSERT_NE(english, nullptr);
    resourceHandle.emplace(english);
    RegisterConceptForm("IDD_TEST_CONCEPT", resources, kTestConceptDialog);
    RegisterTestConceptView(kConcept);
    caseData = std::make_unique<CInternalBridgeInfo>();
    caseData->m_strWithdrawalLibPath = "";
    caseData->m_nAge = 45;
    caseData->m_nYears = 50;
    caseData->m_nPremiumYears = 20;
    // A single life: the first insured is the case's client.
    caseData->m_Insureds[0].m_nAge = 45;
    bridge.emplace(caseData.get());

    frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));  // menus 150 and 153, the tab commands
    frame->resize(800, 700);
    frame->show();
    host.frame = frame.get();
    SetConceptDocHost(&host);
    CConceptDocTemplate::SetFrameFactory([this](CConceptDoc& doc, CConceptDocTemplate& tmpl) -> IDocFrame* {
      return CChildFrame::Create(doc, tmpl, frame->MdiArea());
    });
    manager = std::make_unique<CConceptDocManager>(&shell);
    shell.manager = manager.get();
    manager->AddDocTemplate(std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame",
                                                                  "TEST_CONCEPT_View", kConcept, &row, Name));
  }
  void TearDown() override {
    manager->CloseAllDocuments();
    QApplication::processEvents();
    manager.reset();
    CConceptDocTemplate::SetFrameFactory(nullptr);
    SetConceptDocHost(nullptr);
    frame.reset();
    bridge.reset();
    UnregisterTestConceptView(kConcept);
    RegisterConceptForm("IDD_TEST_CONCEPT", nullptr, 0);
    if (resources != nullptr) FreeLibrary(resources);
    resourceHandle.reset();
    if (english != nullptr) FreeLibrary(english);
    installation.reset();
  }

  CChildFrame* Window() const {
    const auto list = frame->MdiArea()->subWindowList();
    CChildFrame* shown = nullptr;
    for (QMdiSubWindow* w : list)
      if (w->isVisible()) shown = dynamic_cast<CChildFrame*>(w);
    return shown;
  }
  int WindowCount() const {
    int n = 0;
    for (QMdiSubWindow* w : frame->MdiArea()->subWindowList()) n += w->isVisible() ? 1 : 0;
    return n;
  }
  HWND Item(int id) const { return GetDlgItem(Window()->FormWindow(), id); }
  QAbstractSpinBox* Spin(int id) const { return dynamic_cast<QAbstractSpinBox*>(WidgetFromHandle(Item(id))); }
  QComboBox* Combo(int id) const { return dynamic_cast<QComboBox*>(WidgetFromHandle(Item(id))); }
  QLineEdit* Edit(int id) const { return dynamic_cast<QLineEdit*>(WidgetFromHandle(Item(id))); }
  QTextEdit* RemarksBox() const { return dynamic_cast<QTextEdit*>(Window()->RemarksWidget()); }
  static void Type(QWidget* w, const QString& text) {
    w->setFocus();
    QApplication::processEvents();
    if (auto* box = dynamic_cast<QAbstractSpinBox*>(w)) box->selectAll();
    if (auto* line = dynamic_cast<QLineEdit*>(w)) line->selectAll();
    QTest::keyClicks(w, text);
    QTest::keyClick(w, Qt::Key_Return);
  }
  static CConceptDoc* doc() { return Doc(); }
  static CConceptDoc* Doc() {
    const auto& live = CConceptDoc::LiveDocuments();
    return live.size() == 1 ? live.front() : nullptr;
  }

  CONCEPT_ENTRY row{kConcept, "TEST_CONCEPT_View", 0, "IDI_TEST_CONCEPT", "IDD_TEST_CONCEPT", nullptr};
  MessageBoxRecorder boxes;
  ViewHost viewHost;
  ScopedConceptViewHost installedViewHost{&viewHost};
  TempDir dir;
  NcpiProgramDirectory ncpi;
  std::unique_ptr<BinderInstallation> installation;
  HMODULE resources = nullptr;
  HINSTANCE english = nullptr;
  std::optional<ScopedResourceHandle> resourceHandle;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  std::unique_ptr<CMainFrame> frame;
  Host host;
  Shell shell;
  std::unique_ptr<CConceptDocManager> manager;
};

TEST_F(ConceptWindowTest, NewTypeSaveCloseOpenGivesTheSameValues) {
  manager->OnFileNew();  // one template: no chooser
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(frame->windowTitle().toStdString(), "FINOVAR Early Retirement");
  EXPECT_EQ(Spin(1203)->text().toStdString(), "45");  // the case's age on a new form
  ASSERT_NE(Edit(1200), nullptr);
  Type(Edit(1200), "Universal Life 98");
  Type(Edit(1205), "Ms. Broker");
  Type(Spin(1203), "52");
  Type(Spin(1206), "250000");
  Combo(1212)->setFocus();
  QApplication::processEvents();
  QTest::keyClick(Combo(1212), Qt::Key_Up);  // yearly -> quarterly
  Type(Spin(1213), "12");
  Type(Spin(1214), "3.5");
  ASSERT_TRUE(Window()->ActivateTab(CChildFrame::kRemarksTab));
  RemarksBox()->setFocus();
  QTest::keyClicks(RemarksBox(), QString::fromUtf8("Épargnez d'abord {ou} jamais"));
  // "jamais" in bold, as the agent formats it: select the word, press the format bar's Bold.
  auto* remarks = dynamic_cast<CAgentCommentView*>(RemarksBox());
  ASSERT_NE(remarks, nullptr);
  QTextCursor word = remarks->textCursor();
  word.movePosition(QTextCursor::End);
  word.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
  remarks->setTextCursor(word);
  QAction* bold = nullptr;
  ASSERT_NE(frame->FormatBar(), nullptr);
  EXPECT_TRUE(frame->FormatBar()->isVisible()) << "the format bar comes with the remarks";
  for (QAction* a : frame->FormatBar()->actions())
    if (a->property(kCommandProperty).toUInt() == ID_CHAR_BOLD) bold = a;
  ASSERT_NE(bold, nullptr) << "the remarks have their format bar";
  bold->trigger();
  const QString shot = QString::fromStdString(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts");
  QDir().mkpath(shot);
  Window()->grab().save(shot + "/concept-window.png");
  CConceptDoc* doc = Doc();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(boxes.boxes.empty());

  shell.answer = dir.File("SMITH.RER");
  doc->OnFileSave();
  EXPECT_FALSE(doc->IsModified());
  EXPECT_STREQ(doc->GetTitle(), "SMITH.RER");
  EXPECT_TRUE(Window()->CloseFrame());  // saved: no prompt
  QApplication::processEvents();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(WindowCount(), 0);
  EXPECT_TRUE(CConceptDoc::LiveDocuments().empty());

  manager->OnFileOpen();  // the prompt answers SMITH.RER
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(Edit(1200)->text().toStdString(), "Universal Life 98");
  EXPECT_EQ(Edit(1205)->text().toStdString(), "Ms. Broker");
  EXPECT_EQ(Spin(1203)->text().toStdString(), "52");
  EXPECT_EQ(Spin(1206)->text().toStdString(), "$250,000.00");
  EXPECT_EQ(Combo(1212)->currentText().toStdString(), "Quarterly");
  EXPECT_EQ(Spin(1213)->text().toStdString(), "12");
  EXPECT_EQ(Spin(1214)->text().toStdString(), "3.5");
  EXPECT_EQ(RemarksBox()->toPlainText().toStdString(), "Épargnez d'abord {ou} jamais");
  QTextCursor reread(RemarksBox()->document());
  reread.setPosition(RemarksBox()->toPlainText().size() - 2);
  EXPECT_GE(reread.charFormat().fontWeight(), QFont::Bold) << "the remarks come back formatted";
  reread.setPosition(3);
  EXPECT_LT(reread.charFormat().fontWeight(), QFont::Bold);
  doc = Doc();
  ASSERT_NE(doc, nullptr);
  const auto& r = static_cast<const TEST_CONCEPT_Record&>(*doc->m_pRecord);
  EXPECT_STREQ(r.m_strProductName, "Universal Life 98");
  EXPECT_EQ(r.m_nAge, 52);
  EXPECT_EQ(r.m_nFrequency, 1);
  EXPECT_EQ(r.m_nDeposits, 12);
  EXPECT_FALSE(doc->IsModified());  // showing what was read is no change
  // A change in the form asks again on closing.
  Type(Spin(1203), "53");
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(ConceptWindowTest, TheOtherWindowIsClosedThroughItsPromptOrTheNewOneIsAbandoned) {
  manager->OnFileNew();
  CChildFrame* first = Window();
  ASSERT_NE(first, nullptr);
  CConceptDoc* firstDoc = first->GetDocument();
  Type(Spin(1203), "60");

  boxes.QueueReply(IDCANCEL);
  manager->OnFileNew();
  QApplication::processEvents();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Save changes to Concept1?");
  EXPECT_EQ(WindowCount(), 1);
  EXPECT_EQ(Window(), first);
  EXPECT_EQ(Doc(), firstDoc);

  boxes.QueueReply(IDNO);
  manager->OnFileNew();
  QApplication::processEvents();
  EXPECT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(WindowCount(), 1);
  ASSERT_NE(Doc(), nullptr);
  EXPECT_NE(Doc(), firstDoc);
  EXPECT_STREQ(Doc()->GetTitle(), "Concept3");
  EXPECT_EQ(Spin(1203)->text().toStdString(), "45");
}

TEST_F(ConceptWindowTest, TheFormShowsTheCaseThroughItsViewChecksWhatIsTypedAndListsItsTabs) {
  viewHost.hidden = FALSE;
  manager->OnFileNew();
  ASSERT_NE(Window(), nullptr);
  auto* view = dynamic_cast<TEST_CONCEPT_View*>(Window()->FormView());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->m_bInitialised);
  EXPECT_EQ(view->GetSafeHwnd(), Window()->FormWindow());
  // The twelve common fields bound and filled from the case.
  for (int i = 0; i < CConceptView::kCommonFields; ++i) {
    ASSERT_NE(view->GetBinder(i), nullptr) << i;
    EXPECT_NE(view->GetBinder(i)->GetControl()->GetSafeHwnd(), nullptr) << i;
  }
  EXPECT_EQ(Edit(1201)->text().toStdString(), caseData->m_strClientName.GetString());
  EXPECT_EQ(Spin(1203)->text().toStdString(), "45");
  EXPECT_DOUBLE_EQ(doc()->m_pRecord->m_mAmount.GetValue(), +caseData->m_dFaceAmount);
  EXPECT_EQ(Spin(1208)->text().toStdString(), "95");  // 45 + 50 case years
  // Outside hidden mode the case's fields are the case's; the last age can be changed.
  EXPECT_FALSE(Spin(1203)->isEnabled());
  EXPECT_FALSE(Edit(1200)->isEnabled());
  EXPECT_FALSE(Edit(1201)->isEnabled());  // a single life
  ASSERT_TRUE(Spin(1208)->isEnabled());
  // A last age past age + case years is refused, named and shown at the bound.
  Type(Spin(1208), "99");
  QApplication::processEvents();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "The last age must lie between 95 and 46.");
  EXPECT_EQ(boxes.boxes[0].caption, "FINOVAR - Error");
  EXPECT_EQ(Spin(1208)->text().toStdString(), "95");
  EXPECT_EQ(doc()->m_pRecord->m_nLastAge, 95);
  EXPECT_TRUE(view->ValidateAll(TRUE));
  // The table and the first four of the report's five charts follow the form and the remarks.
  const auto& tabs = Window()->Tabs();
  ASSERT_EQ(tabs.size(), 5u);
  EXPECT_FALSE(tabs[0].chart);
  EXPECT_EQ(tabs[0].caption, "Beneficiaries");
  EXPECT_EQ(tabs[0].tabIndex, 2);
  EXPECT_EQ(tabs[0].icon, 256u);
  for (int j = 0; j < 4; ++j) {
    EXPECT_TRUE(tabs[static_cast<std::size_t>(j + 1)].chart);
    EXPECT_EQ(tabs[static_cast<std::size_t>(j + 1)].index, j);
    EXPECT_EQ(tabs[static_cast<std::size_t>(j + 1)].tabIndex, j + 3);
    EXPECT_EQ(tabs[static_cast<std::size_t>(j + 1)].icon, 261u);
  }
  EXPECT_EQ(tabs[4].caption, "Taxes");
  EXPECT_EQ(Window()->TabBar()->count(), 7);  // after the form and the remarks
  // The form as the view paints it: its ground, its etched boxes and its fields.
  QApplication::processEvents();
  QWidget* form = WidgetFromHandle(Window()->FormWindow());
  ASSERT_NE(form, nullptr);
  const QImage shot = form->grab().toImage();
  const char* buildDir = std::getenv("FINOVAR_BUILD_DIR");
  const QString dir = QString(buildDir ? buildDir : ".") + "/test-artifacts";
  QDir().mkpath(dir);
  EXPECT_TRUE(shot.save(dir + "/concept-form.png"));
  Window()->grab().save(dir + "/concept-window.png");
  // The top line of box 0 in the view's grey, scaled from the 545 x 410 design grid.
  const CRect& r = view->GetFormRect();
  ASSERT_GT(r.Width(), 0);
  const int x = 400 * r.Width() / CConceptView::kDesignWidth;
  const int y = 8 * r.Height() / CConceptView::kDesignHeight;
  EXPECT_EQ(shot.pixelColor(x, y), QColor(128, 128, 128));
  EXPECT_EQ(shot.pixelColor(x, y + 1), QColor(128, 128, 128));
  // Help on a point of the form: the context id of the field under it, 0 elsewhere.
  static const DWORD helpIds[] = {1203, 5003, 1208, 5008, 0, 0};
  CConceptView::SetHelpIds(helpIds);
  RECT age{};
  GetWindowRect(Item(1203), &age);
  const auto at = [](LONG px, LONG py) { return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(px), static_cast<WORD>(py))); };
  EXPECT_EQ(view->OnHelpHitTest(at(age.left + 2, age.top + 2)), 5003);
  EXPECT_EQ(view->OnHelpHitTest(at(age.left - 2, age.top - 2)), 0);
  EXPECT_EQ(view->OnHelpHitTest(at(1, 1)), 0);
  CConceptView::SetHelpIds(nullptr);
}

// The tabs guard the form and the charts' results: leaving the form checks it whole (without
// the tables' emptiness toward a table), a chart is calculated only when its results are
// out of date, a recalculation makes the other charts stale, and a calculation that fails
// keeps the user where he was with the results still out of date. The remarks bring their
// menu and format bar; the tab commands follow the tabs there are.
TEST_F(ConceptWindowTest, TheTabsCheckTheFormAndBringTheChartsUpToDate) {
  viewHost.hidden = FALSE;
  manager->OnFileNew();
  CChildFrame* w = Window();
  ASSERT_NE(w, nullptr);
  auto* view = dynamic_cast<TEST_CONCEPT_View*>(w->FormView());
  ASSERT_NE(view, nullptr);
  CConceptDoc* d = Doc();
  ASSERT_EQ(w->TabBar()->count(), 7);  // form, remarks, one table, four charts
  EXPECT_EQ(w->TabBar()->tabText(0).toStdString(), "Form");
  EXPECT_EQ(w->TabBar()->tabText(1).toStdString(), "Remarks");
  EXPECT_EQ(w->TabBar()->tabText(2).toStdString(), "Beneficiaries");
  EXPECT_EQ(w->GetActiveTab(), CChildFrame::kFormTab);
  EXPECT_EQ(frame->MenuBarResource(), static_cast<UINT>(IDR_MAINFRAME));
  const int table = w->TableTab(0), chart0 = w->ChartTab(0), chart1 = w->ChartTab(1);
  ASSERT_EQ(table, 2);
  ASSERT_EQ(chart0, 3);
  ASSERT_EQ(chart1, 4);

  // An invalid form: a click on the remarks tab shows the form's message and stays.
  d->m_pRecord->m_nLastAge = 200;
  view->validations.clear();
  QTest::mouseClick(w->TabBar(), Qt::LeftButton, {}, w->TabBar()->tabRect(1).center());
  EXPECT_EQ(w->GetActiveTab(), CChildFrame::kFormTab);
  EXPECT_EQ(w->TabBar()->currentIndex(), CChildFrame::kFormTab);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "The last age must lie between 95 and 46.");
  EXPECT_FALSE(w->ActivateTab(table));
  EXPECT_EQ(view->validations, (std::vector<BOOL>{TRUE, FALSE})) << "toward a table the tables may be empty";
  frame->OnCommand(ID_CHART_TAB1);
  EXPECT_EQ(w->GetActiveTab(), CChildFrame::kFormTab);
  EXPECT_EQ(view->calculations, 0) << "a refused form is not calculated";
  d->m_pRecord->m_nLastAge = 90;
  boxes.boxes.clear();

  // The remarks: menu 153 and the format bar; back on the form, menu 150 without the bar.
  ASSERT_TRUE(w->ActivateTab(CChildFrame::kRemarksTab));
  EXPECT_EQ(frame->MenuBarResource(), static_cast<UINT>(IDR_REMARKS));
  EXPECT_TRUE(frame->FormatBar()->isVisible());
  EXPECT_TRUE(frame->FindCommandAction(ID_VIEW_REMARKS)->isChecked());
  EXPECT_FALSE(frame->FindCommandAction(ID_VIEW_BASIC_INFO)->isChecked());
  ASSERT_TRUE(frame->OnCommand(ID_VIEW_BASIC_INFO));
  EXPECT_EQ(w->GetActiveTab(), CChildFrame::kFormTab);
  EXPECT_EQ(frame->MenuBarResource(), static_cast<UINT>(IDR_MAINFRAME));
  EXPECT_FALSE(frame->FormatBar()->isVisible());

  // Chart 1 the first time: calculated. Again, with nothing changed: not.
  ASSERT_TRUE(frame->OnCommand(ID_CHART_TAB1));
  EXPECT_EQ(w->GetActiveTab(), chart0);
  EXPECT_EQ(view->calculations, 1);
  EXPECT_FALSE(d->m_bRecalc);
  ASSERT_TRUE(w->ActivateTab(CChildFrame::kFormTab));
  ASSERT_TRUE(w->ActivateTab(chart0));
  EXPECT_EQ(view->calculations, 1) << "the results are fresh";
  // Chart 2 was never drawn: calculated, but chart 1 stays fresh (nothing changed).
  ASSERT_TRUE(w->ActivateTab(chart1));
  EXPECT_EQ(view->calculations, 2);
  EXPECT_TRUE(w->Tabs()[1].fresh);
  // One field changed, then chart 2 again: calculated, and chart 1 is stale.
  ASSERT_TRUE(w->ActivateTab(CChildFrame::kFormTab));
  Type(Spin(1208), "80");
  ASSERT_TRUE(w->ActivateTab(chart1));
  EXPECT_EQ(view->calculations, 3);
  EXPECT_FALSE(w->Tabs()[1].fresh) << "the other chart was drawn from the old results";
  EXPECT_TRUE(w->Tabs()[2].fresh);
  ASSERT_TRUE(w->ActivateTab(chart0));
  EXPECT_EQ(view->calculations, 4);
  EXPECT_TRUE(d->IsModified()) << "the save prompt still knows of the change";

  // A calculation that fails: the user stays, the results stay out of date.
  ASSERT_TRUE(w->ActivateTab(CChildFrame::kFormTab));
  Type(Spin(1208), "85");
  view->refuseCalculation = true;
  EXPECT_FALSE(w->ActivateTab(chart1));
  EXPECT_EQ(w->GetActiveTab(), CChildFrame::kFormTab);
  EXPECT_TRUE(d->m_bRecalc);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "The calculation cannot run.");
  view->refuseCalculation = false;
  ASSERT_TRUE(w->ActivateTab(chart1));
  EXPECT_FALSE(d->m_bRecalc);

  // The tab commands: Ctrl+1 the one table, Ctrl+3 nothing; Alt+n the charts.
  ASSERT_TRUE(frame->OnCommand(ID_TABLE_TAB1));
  EXPECT_EQ(w->GetActiveTab(), table);
  EXPECT_FALSE(frame->OnCommand(ID_TABLE_TAB1 + 2));
  EXPECT_EQ(w->GetActiveTab(), table);
  // From a table the chart checks the whole form, tables included, and may refuse.
  view->validations.clear();
  d->m_pRecord->m_nLastAge = 200;
  boxes.boxes.clear();
  QTest::mouseClick(w->TabBar(), Qt::LeftButton, {}, w->TabBar()->tabRect(w->ChartTab(3)).center());
  EXPECT_EQ(w->GetActiveTab(), table);
  EXPECT_EQ(view->validations, (std::vector<BOOL>{TRUE}));
  EXPECT_EQ(boxes.boxes.size(), 1u);
  d->m_pRecord->m_nLastAge = 90;
  ASSERT_TRUE(frame->OnCommand(ID_CHART_TAB1 + 3));
  EXPECT_EQ(w->GetActiveTab(), w->ChartTab(3));
  // Between charts nothing is checked again.
  view->validations.clear();
  ASSERT_TRUE(frame->OnCommand(ID_CHART_TAB1));
  EXPECT_TRUE(view->validations.empty());
}

TEST_F(ConceptWindowTest, TheWnEditionNeitherShowsNorEditsTheRemarks) {
  ScopedInsurerEdition wn(InsurerEdition::WN);
  manager->OnFileNew();
  CChildFrame* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->IsTabEnabled(CChildFrame::kRemarksTab));
  EXPECT_FALSE(w->ActivateTab(CChildFrame::kRemarksTab));
  QTest::mouseClick(w->TabBar(), Qt::LeftButton, {}, w->TabBar()->tabRect(1).center());
  EXPECT_EQ(w->GetActiveTab(), CChildFrame::kFormTab);
  EXPECT_FALSE(frame->OnCommand(ID_VIEW_REMARKS));
  EXPECT_EQ(frame->MenuBarResource(), static_cast<UINT>(IDR_MAINFRAME));
}


std::vector<UINT> BarCommands(QToolBar* bar) {
  std::vector<UINT> ids;
  for (QAction* a : bar->actions()) ids.push_back(a->isSeparator() ? 0 : a->property(kCommandProperty).toUInt());
  return ids;
}
bool InAMenu(QAction* a) {
  for (QObject* o : a->associatedObjects())
    if (qobject_cast<QMenu*>(o) != nullptr) return true;
  return false;
}
void Shoot(QWidget* w, const char* name) {
  const QString shots = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts";
  QDir().mkpath(shots);
  w->resize(1024, 720);
  QApplication::processEvents();
  EXPECT_TRUE(w->grab().save(shots + "/" + name));
}

// The bars of the main window: toolbar 150 in its order, the format bar 153 hidden until the
// remarks are shown (with menu 153, whose Paragraph, Tabs and Font run on the remarks), and
// the large toolbar's eight buttons sharing its length, each greyed with its greyed picture
// by the same rules as the menus.
TEST_F(ConceptWindowTest, TheToolbarsFollowTheRulesAndTheTabs) {
  manager->OnFileNew();
  CChildFrame* child = Window();
  ASSERT_NE(child, nullptr);
  ASSERT_EQ(frame->ActiveConceptFrame(), child);
  CMainFrame* frame = this->frame.get();
  frame->SetCommand(ID_CONTEXT_HELP, {[] {}, CMainFrame::Always, nullptr});  // the program's handler

  ASSERT_NE(frame->MainToolBar(), nullptr);
  EXPECT_EQ(BarCommands(frame->MainToolBar()),
            (std::vector<UINT>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT, 0,
                               ID_CONTEXT_HELP, ID_CREATE_PRODUCT}));
  EXPECT_TRUE(frame->MainToolBar()->isVisible());
  ASSERT_NE(frame->FormatBar(), nullptr);
  EXPECT_EQ(BarCommands(frame->FormatBar()),
            (std::vector<UINT>{ID_CHAR_BOLD, ID_CHAR_ITALIC, ID_CHAR_UNDERLINE, ID_CHAR_COLOR, 0, ID_PARA_LEFT,
                               ID_PARA_CENTER, ID_PARA_RIGHT, 0, ID_CHAR_BULLET}));
  EXPECT_FALSE(frame->FormatBar()->isVisible());

  CalendarControlBar* large = frame->LargeToolBar();
  ASSERT_NE(large, nullptr);
  EXPECT_TRUE(large->isVisible());
  const char* captions[] = {"New", "Open", "Save", "View", "Print", "Chart", "Help", "Create"};
  for (int i = 0; i < CalendarControlBar::kButtons; ++i) {
    ASSERT_NE(large->Button(i), nullptr);
    EXPECT_EQ(large->Button(i)->text().toStdString(), captions[i]) << i;
    EXPECT_EQ(large->Button(i)->defaultAction()->property(kCommandProperty).toUInt(), CalendarControlBar::kCommands[i]);
  }
  // Along the longer side each takes the whole part of an eighth, the last the rest.
  for (const QSize size : {QSize(100, 550), QSize(90, 803), QSize(600, 70)}) {
    large->widget()->resize(size);
    QApplication::processEvents();
    const bool vertical = size.height() >= size.width();
    const int length = vertical ? size.height() : size.width(), share = length / 8;
    for (int i = 0; i < 8; ++i) {
      const QRect r = large->Button(i)->geometry();
      EXPECT_EQ(vertical ? r.top() : r.left(), i * share) << i;
      EXPECT_EQ(vertical ? r.height() : r.width(), i == 7 ? length - 7 * share : share) << i;
      EXPECT_EQ(vertical ? r.width() : r.height(), vertical ? size.width() : size.height()) << i;
    }
  }

  // The Chart button follows the concept's charts; the help button is greyed, with its
  // greyed picture, away from the form.
  frame->UpdateCommandStates();
  QToolButton* chart = large->Button(5);
  QToolButton* help = large->Button(6);
  EXPECT_TRUE(chart->isEnabled());
  EXPECT_TRUE(help->isEnabled()) << "context help on the form";
  Shoot(frame, "main-window-en.png");
  ASSERT_TRUE(frame->OnCommand(ID_CHART_TAB1));
  EXPECT_FALSE(help->isEnabled()) << "no context help on a chart";
  const QImage greyHelp = LoadResourcePixmap(IDB_HELP_GREY, RT_BITMAP, 40, 40).toImage();
  EXPECT_EQ(help->icon().pixmap(QSize(40, 40), QIcon::Disabled).toImage().convertToFormat(greyHelp.format()), greyHelp);
  EXPECT_NE(help->icon().pixmap(QSize(40, 40), QIcon::Normal).toImage().convertToFormat(greyHelp.format()), greyHelp);

  // The remarks: context help greyed, menu 153 with the format bar, and its format
  // commands enabled there.
  ASSERT_TRUE(child->ActivateTab(CChildFrame::kRemarksTab));
  EXPECT_FALSE(help->isEnabled());
  EXPECT_EQ(frame->MenuBarResource(), static_cast<UINT>(IDR_REMARKS));
  EXPECT_TRUE(frame->FormatBar()->isVisible());
  for (UINT id : {ID_FORMAT_PARAGRAPH, ID_FORMAT_TABS, ID_FORMAT_FONT, ID_CHAR_BULLET}) {
    bool inMenu = false;
    for (QAction* a : frame->FindCommandActions(id))
      if (InAMenu(a)) {
        inMenu = true;
        EXPECT_TRUE(a->isEnabled()) << id;
      }
    EXPECT_TRUE(inMenu) << id;
  }
  Shoot(frame, "main-window-remarks-en.png");
  ASSERT_TRUE(frame->OnCommand(ID_VIEW_BASIC_INFO));
  EXPECT_EQ(frame->MenuBarResource(), static_cast<UINT>(IDR_MAINFRAME));
  EXPECT_TRUE(help->isEnabled());
  EXPECT_FALSE(frame->FormatBar()->isVisible());

  // The View menu's bar commands hide and show the bars and carry their marks.
  ASSERT_TRUE(frame->OnCommand(ID_VIEW_LARGE_TOOLBAR));
  EXPECT_FALSE(large->isVisible());
  EXPECT_FALSE(frame->FindCommandAction(ID_VIEW_LARGE_TOOLBAR)->isChecked());
  ASSERT_TRUE(frame->OnCommand(ID_VIEW_TOOLBAR));
  EXPECT_FALSE(frame->MainToolBar()->isVisible());
  EXPECT_FALSE(frame->FindCommandAction(ID_VIEW_TOOLBAR)->isChecked());
  ASSERT_TRUE(frame->OnCommand(ID_VIEW_LARGE_TOOLBAR));
  EXPECT_TRUE(large->isVisible());
  EXPECT_TRUE(frame->FindCommandAction(ID_VIEW_LARGE_TOOLBAR)->isChecked());
}

}  // namespace

TEST_F(ConceptWindowTest, OpenAndSaveReachTheTableOfATableTabAndOnlyThere) {
  viewHost.hidden = FALSE;
  manager->OnFileNew();
  CChildFrame* w = Window();
  ASSERT_NE(w, nullptr);
  // On the form, Open and Save are the document's.
  EXPECT_FALSE(w->RouteToActivePage(ID_FILE_SAVE));
  EXPECT_TRUE(boxes.boxes.empty());
  ASSERT_TRUE(w->ActivateTab(w->TableTab(0)));
  boxes.boxes.clear();
  // On the table tab Save is the table's: an empty table is not written, and the user is told.
  EXPECT_TRUE(w->RouteToActivePage(ID_FILE_SAVE));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("nothing to save"), std::string::npos) << boxes.boxes[0].text;
  ASSERT_TRUE(w->ActivateTab(CChildFrame::kFormTab));
  EXPECT_FALSE(w->RouteToActivePage(ID_FILE_OPEN));
}
