// The main frame's command table: every command is enabled by its rule, and what a handler
// throws is shown while the program goes on. The concept views add their entries to the
// View menu and take them away again. Create New Product hands the case to the bridge
// data editor (a stand-in program here) and takes back what it wrote.
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "app/casedata/BridgeMessages.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "app/ui/CChildFrame.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/ui/ConceptForms.h"
#include "concepts/RegisterConcepts.h"
#include "concepts/framework/CIllustrationWriter.h"
#include "concepts/framework/ConceptViews.h"
#include "forms/output/CDocTextFile.h"
#include "platform/DynamicLibrary.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CalendarControlBar.h"
#include "forms/stores/CRegKey.h"
#include "app/core/ProductKey.h"
#include "platform/qt/ResourceLoader.h"
#include "app/ui/CWaitForEditorDlg.h"
#include "editor/core/SpanwrightSettings.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/win/Resources.h"
#include "resources/resource.h"
#include "tests/app/ui/StartupFixture.h"
#include "tests/forms/binders/BinderInstallation.h"
#include "tests/support/TestConceptView.h"

namespace {

class MainFrameTest : public StartupTest {
 protected:
  CMainFrame* StartToTheFrame() {
    Install();
    OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
    EXPECT_TRUE(Start());
    return theApp.GetMainFrame();
  }
};

TEST_F(MainFrameTest, ACommandIsEnabledOnlyWhileItsRuleSaysSo) {
  CMainFrame* frame = StartToTheFrame();
  ASSERT_NE(frame, nullptr);
  QAction* preview = frame->FindCommandAction(ID_FILE_PRINT_PREVIEW);
  ASSERT_NE(preview, nullptr);
  bool allowed = false, ran = false, checked = true;
  frame->SetCommand(ID_FILE_PRINT_PREVIEW, {[&] { ran = true; }, [&] { return allowed; }, [&] { return checked; }});
  EXPECT_FALSE(preview->isEnabled()) << "a handler alone does not enable a command";
  EXPECT_FALSE(frame->FindKeyAction(ID_FILE_PRINT_PREVIEW)->isEnabled());
  EXPECT_FALSE(frame->OnCommand(ID_FILE_PRINT_PREVIEW));
  EXPECT_FALSE(ran);
  EXPECT_TRUE(preview->isChecked());

  allowed = true;
  checked = false;
  frame->UpdateCommandStates();
  EXPECT_TRUE(preview->isEnabled());
  EXPECT_TRUE(frame->FindKeyAction(ID_FILE_PRINT_PREVIEW)->isEnabled());
  EXPECT_FALSE(preview->isChecked());
  EXPECT_TRUE(frame->OnCommand(ID_FILE_PRINT_PREVIEW));
  EXPECT_TRUE(ran);

  // A rule that throws greys its command and shows nothing.
  frame->SetCommand(ID_FILE_PRINT_PREVIEW, {[] {}, []() -> bool { throw std::runtime_error("rule"); }, nullptr});
  EXPECT_FALSE(preview->isEnabled());
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainFrameTest, WhatAHandlerThrowsIsShownAndTheProgramGoesOn) {
  CMainFrame* frame = StartToTheFrame();
  ASSERT_NE(frame, nullptr);
  struct Case {
    const char* what;
    std::function<void()> fault;
    std::string expected;  // a part of the box's text
  };
  const Case cases[] = {
      {"archive", [] { throw CArchiveException(CArchiveException::endOfFile, "C:\\WORK\\A.RPE"); }, "A.RPE"},
      {"file", [] { throw CFileException(CFileException::accessDenied, 13, "C:\\WORK\\B.RPE"); }, "B.RPE"},
      {"memory", [] { throw std::bad_alloc(); }, "memory"},
      {"program", [] { throw CFINOVARException(61204); }, ""},
      {"other", [] { throw std::runtime_error("no disk"); }, "no disk"},
  };
  for (const Case& c : cases) {
    boxes.boxes.clear();
    frame->SetCommand(ID_FILE_PRINT_PREVIEW, {c.fault, CMainFrame::Always, nullptr});
    EXPECT_TRUE(frame->OnCommand(ID_FILE_PRINT_PREVIEW)) << c.what;
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.what;
    EXPECT_FALSE(boxes.boxes[0].text.empty()) << c.what;
    EXPECT_NE(boxes.boxes[0].text.find(c.expected), std::string::npos) << c.what << ": " << boxes.boxes[0].text;
  }
  // The program's message comes from the resource library, not as a number.
  frame->SetCommand(ID_FILE_PRINT_PREVIEW, {[] { throw CFINOVARException(61204); }, CMainFrame::Always, nullptr});
  boxes.boxes.clear();
  frame->OnCommand(ID_FILE_PRINT_PREVIEW);
  CString expected;
  ASSERT_TRUE(LoadString(expected, 61204));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, std::string(expected));
  // The frame still runs its other commands.
  EXPECT_TRUE(frame->FindCommandAction(ID_FILE_NEW)->isEnabled());
}

TEST_F(MainFrameTest, AConceptViewsEntriesJoinTheViewMenuAndLeaveIt) {
  CMainFrame* frame = StartToTheFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(theApp.HasCurrentMenu());
  theApp.AppendMenuEntry(IDR_MAINFRAME, 1, "Chart: Growth\tAlt+1", ID_CHART_TAB1);
  theApp.AppendMenuEntry(IDR_REMARKS, 2, "Chart: Growth\tAlt+2", ID_CHART_TAB1 + 1);  // not the menu shown
  QAction* entry = frame->FindCommandAction(ID_CHART_TAB1);
  ASSERT_NE(entry, nullptr);
  QAction* remarksEntry = frame->FindCommandAction(ID_CHART_TAB1 + 1);
  ASSERT_NE(remarksEntry, nullptr);
  QMenu* view = frame->menuBar()->actions().at(1)->menu();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->actions().contains(entry));
  EXPECT_FALSE(view->actions().contains(remarksEntry));
  EXPECT_EQ(entry->text().toStdString(), "Chart: Growth\tAlt+1");
  EXPECT_FALSE(entry->isEnabled()) << "no concept window, no chart";
  // Menu 153 shows its own View menu (after File and Edit) with its entry.
  frame->SetMenuBarResource(IDR_REMARKS);
  ASSERT_GE(frame->menuBar()->actions().size(), 3);
  EXPECT_TRUE(frame->menuBar()->actions().at(2)->menu()->actions().contains(remarksEntry));
  frame->SetMenuBarResource(IDR_MAINFRAME);
  EXPECT_EQ(frame->menuBar()->actions().at(1)->menu(), view);
  bool ran = false;
  frame->SetCommand(ID_CHART_TAB1, {[&] { ran = true; }, CMainFrame::Always, nullptr});
  EXPECT_TRUE(entry->isEnabled());
  entry->trigger();
  EXPECT_TRUE(ran);
  const auto before = frame->FindCommandActions(ID_CHART_TAB1).size();
  theApp.RemoveMenuEntry(IDR_MAINFRAME, 1, ID_CHART_TAB1);
  // Only the large toolbar's Chart button carries the command now.
  EXPECT_EQ(frame->FindCommandActions(ID_CHART_TAB1).size(), before - 1);
  EXPECT_FALSE(view->actions().contains(entry));
  EXPECT_FALSE(frame->FindCommandActions(ID_CHART_TAB1).contains(entry));
}

// The main window's bars in French, and their layout kept under "BarStates" for the next
// start.
class MainFrameBarsTest : public StartupTest {
 protected:
  void Shoot(CMainFrame* frame, const char* name) {
    const QString shots = QString(std::getenv("FINOVAR_BUILD_DIR")) + "/test-artifacts";
    QDir().mkpath(shots);
    frame->resize(1024, 720);
    QApplication::processEvents();
    EXPECT_TRUE(frame->grab().save(shots + "/" + name));
  }
};

TEST_F(MainFrameBarsTest, TheBarsSpeakFrench) {
  Install();
  OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
  ASSERT_TRUE(Start({"-French"}));
  CMainFrame* frame = theApp.GetMainFrame();
  ASSERT_NE(frame, nullptr);
  const char* captions[] = {"Nouveau", "Ouvrir", "Enregistrer", "Aperçu", "Imprimer", "Graphique", "Aide", "Créer"};
  for (int i = 0; i < CalendarControlBar::kButtons; ++i)
    EXPECT_EQ(frame->LargeToolBar()->Button(i)->text().toStdString(), captions[i]) << i;
  EXPECT_EQ(frame->menuBar()->actions().at(0)->text().toStdString(), "&Fichier");
  Shoot(frame, "main-window-fr.png");
}

std::string KeptBarStates() {
  CRegKey k(HKEY_CURRENT_USER, kProductKeyPath, KEY_READ);
  CString value;
  const bool found = k.QueryValue(CMainFrame::kBarStatesValue, value) != FALSE;
  k.Close();
  return found ? value.ToStdString() : std::string();
}

TEST_F(MainFrameBarsTest, TheBarsComeBackAsTheyWereLeft) {
  Install();
  CMainFrame* frame = StartToTheFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->OnCommand(ID_VIEW_LARGE_TOOLBAR));  // hidden
  ASSERT_TRUE(frame->OnCommand(ID_VIEW_TOOLBAR));
  EXPECT_TRUE(frame->close());
  const std::string kept = KeptBarStates();
  EXPECT_FALSE(kept.empty());
  theApp.ExitInstance();

  frame = StartToTheFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->LargeToolBar()->isVisible());
  EXPECT_FALSE(frame->MainToolBar()->isVisible());
  EXPECT_FALSE(frame->FormatBar()->isVisible()) << "the format bar only ever comes with the remarks";
  theApp.ExitInstance();

  // A value that is no layout leaves the bars where they start.
  for (const char* damaged : {"not a layout", "abc", "00ff00ff"}) {
    SetUser(CMainFrame::kBarStatesValue, damaged);
    frame = StartToTheFrame();
    ASSERT_NE(frame, nullptr) << damaged;
    EXPECT_TRUE(frame->LargeToolBar()->isVisible()) << damaged;
    EXPECT_TRUE(frame->MainToolBar()->isVisible()) << damaged;
    theApp.ExitInstance();
  }
}

// Print and Print Preview on a concept window of the running program: the test concept
// (its form library and the printed test concept's stores) stands at RP_ER's index, and its
// view notes the status dialog each composition pass shows (template 160) while it draws
// its ledger.
constexpr int kPrintConcept = 32;

struct StatusSeen {
  std::string title, text;
};
std::vector<StatusSeen> g_statusSeen;

class StatusWatchingView : public TEST_CONCEPT_View {
 public:
  int PrintLedgerCells(int table) override {
    if (m_nYear == 0)
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || qobject_cast<QMainWindow*>(w) != nullptr) continue;
        StatusSeen seen{w->windowTitle().toStdString(), {}};
        for (QLabel* label : w->findChildren<QLabel*>()) seen.text += label->text().toStdString();
        g_statusSeen.push_back(seen);
      }
    return TEST_CONCEPT_View::PrintLedgerCells(table);
  }
};

class PrintCommandTest : public MainFrameTest {
 protected:
  // To the frame through a concept the chooser offers (and New refuses): a cancelled first
  // chooser would end the program as soon as events run.
  CMainFrame* StartToTheFrame() {
    Install();
    // The chosen concept loses its record once the program has registered it, so New
    // refuses it and the frame stands without a concept window.
    return StartupTest::StartToTheFrame([](CNewConceptDlg&) { UnregisterConceptRecord(21); });
  }
  void TearDown() override {
    // Nothing typed is worth the save prompt.
    for (CConceptDoc* doc : CConceptDoc::LiveDocuments()) doc->SetModifiedFlag(FALSE);
    if (paragraphs != nullptr) g_pDocTextFile = programParagraphs;
    paragraphs.reset();
    theApp.ExitInstance();
    UnregisterConceptView(kPrintConcept);
    RegisterConcepts();  // the program's own record at RP_ER's index, and CG_CA's
    UnregisterConceptRecord(kPrintConcept);
    RegisterConceptForm("IDD_TEST_CONCEPT", nullptr, 0);
    stores.reset();
    if (forms != nullptr) FreeLibrary(forms);
    MainFrameTest::TearDown();
  }
  // A window of the test concept in the program's frame.
  CConceptDoc* OpenTestConceptWindow() {
    forms = LoadLibraryA("TestConceptForms");
    EXPECT_NE(forms, nullptr);
    RegisterConceptForm("IDD_TEST_CONCEPT", forms, TEST_CONCEPT_View::kDialog);
    RegisterTestConceptRecord(kPrintConcept, &TEST_CONCEPT_View::Validation);
    RegisterConceptView(kPrintConcept, [] { return std::make_unique<StatusWatchingView>(); });
    stores = std::make_unique<BinderInstallation>(std::string(std::getenv("FINOVAR_BUILD_DIR")) +
                                                  "/tests/concepts/framework/print-concept");
    // Its documentation paragraphs (the introduction's among them) for the program's.
    paragraphs = std::make_unique<CDocTextFile>("FREEFORM", CDocTextFile::kReportLanguage);
    EXPECT_TRUE(paragraphs->IsOpen());
    programParagraphs = g_pDocTextFile;
    g_pDocTextFile = paragraphs.get();
    auto made = std::make_unique<CConceptDocTemplate>(IDR_MAINFRAME, "CConceptDoc", "CChildFrame", "TEST_CONCEPT_View",
                                                      kPrintConcept, &row, [](int) { return "Test concept"; });
    CConceptDocTemplate* tmpl = made.get();
    theApp.AddDocTemplate(std::move(made));
    EXPECT_TRUE(tmpl->OpenDocumentFile(nullptr));
    QApplication::processEvents();
    return theApp.GetActiveConceptDoc();
  }
  // Runs act on the first visible top-level widget of type T once it shows (inside the
  // modal loop that shows it); false when none came within five seconds.
  template <typename T>
  void WhenShown(std::function<void(T&)> act, bool& seen) {
    auto deadline = std::make_shared<int>(500);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [this, act, &seen, deadline, poll] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (T* found = qobject_cast<T*>(w); found != nullptr && found->isVisible()) {
          seen = true;
          act(*found);
          return;
        }
      if (--*deadline > 0) QTimer::singleShot(10, &guard, *poll);
    };
    QTimer::singleShot(10, &guard, *poll);
  }

  CONCEPT_ENTRY row{kPrintConcept, "TEST_CONCEPT_View", 0, "IDI_TEST_CONCEPT", "IDD_TEST_CONCEPT", nullptr};
  HINSTANCE forms = nullptr;
  std::unique_ptr<BinderInstallation> stores;
  std::unique_ptr<CDocTextFile> paragraphs;
  CDocTextFile* programParagraphs = nullptr;
  QObject guard;
};

TEST_F(PrintCommandTest, PrintAndPreviewNeedAConceptWindowAndShowTheStatusThePreviewAndThePrintDialog) {
  CMainFrame* frame = StartToTheFrame();
  ASSERT_NE(frame, nullptr);
  QAction* print = frame->FindCommandAction(ID_FILE_PRINT);
  QAction* preview = frame->FindCommandAction(ID_FILE_PRINT_PREVIEW);
  ASSERT_NE(print, nullptr);
  ASSERT_NE(preview, nullptr);
  frame->UpdateCommandStates();
  EXPECT_FALSE(print->isEnabled()) << "no concept window";
  EXPECT_FALSE(preview->isEnabled());

  CConceptDoc* doc = OpenTestConceptWindow();
  ASSERT_NE(doc, nullptr);
  frame->UpdateCommandStates();
  EXPECT_TRUE(print->isEnabled());
  EXPECT_TRUE(preview->isEnabled());

  // Preview: the pages are composed under the status dialog, then the preview shows them all.
  g_statusSeen.clear();
  bool previewSeen = false;
  int previewPages = 0;
  WhenShown<QPrintPreviewDialog>(
      [&](QPrintPreviewDialog& dialog) {
        QApplication::processEvents();
        if (auto* pages = dialog.findChild<QPrintPreviewWidget*>()) previewPages = pages->pageCount();
        dialog.resize(800, 900);
        const std::filesystem::path shots = std::filesystem::path(std::getenv("FINOVAR_BUILD_DIR")) / "test-artifacts" / "print";
        std::filesystem::create_directories(shots);
        dialog.grab().save(QString::fromStdString((shots / "program-preview.png").string()));
        dialog.close();
      },
      previewSeen);
  boxes.boxes.clear();
  EXPECT_TRUE(frame->OnCommand(ID_FILE_PRINT_PREVIEW));
  ASSERT_TRUE(previewSeen) << "the preview did not open";
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  auto* window = dynamic_cast<CChildFrame*>(doc->GetFrame());
  ASSERT_NE(window, nullptr);
  CConceptView* view = window->FormView();
  ASSERT_NE(view, nullptr);
  const int pages = view->m_nPageCount;
  EXPECT_GE(pages, 3);
  EXPECT_EQ(previewPages, pages);

  // Counting the pages, then drawing page n of all of them (texts 111 to 114).
  const std::string counting = theApp.GetText("IDST_WINDOWS_VERSION_TEXT", 111).GetString();
  const std::string drawing = theApp.GetText("IDST_WINDOWS_VERSION_TEXT", 112).GetString();
  ASSERT_FALSE(counting.empty());
  ASSERT_FALSE(drawing.empty());
  auto shown = [](const std::string& title) {
    std::vector<std::string> texts;
    for (const StatusSeen& seen : g_statusSeen)
      if (seen.title == title) texts.push_back(seen.text);
    return texts;
  };
  const std::vector<std::string> whileCounting = shown(counting), whileDrawing = shown(drawing);
  ASSERT_EQ(whileCounting.size(), 1u) << "the status dialog is up while the pages are counted";
  ASSERT_EQ(whileDrawing.size(), 1u) << "and while they are drawn";
  const std::string of = std::to_string(pages);
  EXPECT_EQ(whileCounting[0].rfind("Counting page ", 0), 0u) << whileCounting[0];
  EXPECT_EQ(whileDrawing[0].rfind("Page ", 0), 0u) << whileDrawing[0];
  EXPECT_NE(whileDrawing[0].find(" of " + of), std::string::npos) << "the pages counted: " << whileDrawing[0];
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w->windowTitle().toStdString() == drawing) << "the status dialog stays after the pages";

  // Print: the print dialog offers the pages, cancelled here; the pages are not composed again.
  g_statusSeen.clear();
  bool dialogSeen = false;
  int minPage = 0, maxPage = 0;
  WhenShown<QPrintDialog>(
      [&](QPrintDialog& dialog) {
        minPage = dialog.minPage();
        maxPage = dialog.maxPage();
        dialog.reject();
      },
      dialogSeen);
  EXPECT_TRUE(frame->OnCommand(ID_FILE_PRINT));
  ASSERT_TRUE(dialogSeen) << "the print dialog did not open";
  EXPECT_EQ(minPage, 1);
  EXPECT_EQ(maxPage, pages);
  EXPECT_TRUE(g_statusSeen.empty()) << "an unchanged illustration keeps its pages";
  EXPECT_TRUE(boxes.boxes.empty());
}

// The hand-off runs the stand-in editor as "spanwright" of the installation's program
// folder; what it is to do comes through its environment.
class EditorHandOffTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    std::filesystem::create_symlink(std::filesystem::path(std::getenv("FINOVAR_BUILD_DIR")) / "bin" / "standin_editor",
                                    program / "spanwright");
    ::setenv("STANDIN_RECORD", dir.File("editor-record").c_str(), 1);
    Install();
  }
  void TearDown() override {
    for (const char* v : {"STANDIN_RECORD", "STANDIN_BRIDGE", "STANDIN_EXIT", "STANDIN_SLEEP_MS"}) ::unsetenv(v);
    StartupTest::TearDown();
  }

  // A bridge file as the editor writes it: the case as loaded under another client's
  // name, with the editor's mark.
  std::string EditedBridgeFile(const char* client) {
    CInternalBridgeInfo edited;
    edited.CopyCaseFrom(*g_pBridgeInfo);
    edited.m_strClientName = client;
    edited.m_Insureds[0].m_strName = client;  // the client is the main insured
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    edited.Serialize(ar);
    ar.Close();
    std::string bytes(file.Data().begin(), file.Data().end());
    bytes[701] = static_cast<char>(255);
    bytes[702] = 0;
    return bytes;
  }
  void EditorWrites(const std::string& bytes) {
    dir.Write("written.f98", bytes);
    ::setenv("STANDIN_BRIDGE", dir.File("written.f98").c_str(), 1);
  }

  // Runs the command; whether the chooser opened after it (and was cancelled).
  bool RunCreateNewProduct() {
    chooserSeen = false;
    OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
    boxes.boxes.clear();
    EXPECT_TRUE(theApp.GetMainFrame()->OnCommand(ID_CREATE_PRODUCT));
    return chooserSeen;
  }

  // The editor's working directory, then its arguments.
  std::vector<std::string> EditorRecord() {
    std::ifstream in(dir.File("editor-record"), std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> parts;
    std::string part;
    for (char c : all) {
      if (c != '\0') part += c;
      else parts.push_back(std::exchange(part, {}));
    }
    std::filesystem::remove(dir.File("editor-record"));
    return parts;
  }
  std::string DataDir() const { return std::filesystem::canonical(program).string(); }
  std::string Client() const { return g_pBridgeInfo->m_strClientName.GetString(); }
};

TEST_F(EditorHandOffTest, TheEditorRunsInTheDataDirectoryAndItsFileIsLoadedAfterIt) {
  ASSERT_NE(StartToTheFrame(), nullptr);
  const std::string before = Client();
  ASSERT_EQ(g_pBridgeInfo->m_nEditorMark, 0u);
  ASSERT_TRUE(theApp.GetMainFrame()->FindCommandAction(ID_CREATE_PRODUCT)->isEnabled());

  // The installed case is the main program's own: the editor starts without a file. The
  // box stays up while it runs, whatever keys the user presses.
  EditorWrites(EditedBridgeFile("EDITED CLIENT"));
  ::setenv("STANDIN_SLEEP_MS", "400", 1);
  bool boxStayed = false, boxSeen = false;
  QTimer poke;
  QObject::connect(&poke, &QTimer::timeout, [&] {
    auto* wait = dynamic_cast<CWaitForEditorDlg*>(CSettingsDialog::Active());
    if (wait == nullptr || boxSeen || !wait->Dialog()->isVisible()) return;
    boxSeen = true;
    QTest::keyClick(wait->Dialog(), Qt::Key_Escape);
    wait->Dialog()->close();
    boxStayed = wait->Dialog()->isVisible();
  });
  poke.start(20);
  EXPECT_TRUE(RunCreateNewProduct());
  poke.stop();
  EXPECT_TRUE(boxSeen);
  EXPECT_TRUE(boxStayed);
  EXPECT_EQ(EditorRecord(), std::vector<std::string>{DataDir()});
  EXPECT_EQ(Client(), "EDITED CLIENT");
  EXPECT_EQ(g_pBridgeInfo->m_nEditorMark, 255u);
  EXPECT_NE(Client(), before);
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;

  // Now the case is the editor's: it gets the file's name.
  ::unsetenv("STANDIN_SLEEP_MS");
  EditorWrites(EditedBridgeFile("SECOND CLIENT"));
  EXPECT_TRUE(RunCreateNewProduct());
  EXPECT_EQ(EditorRecord(), (std::vector<std::string>{DataDir(), "Bridge.f98"}));
  EXPECT_EQ(Client(), "SECOND CLIENT");
}

TEST_F(EditorHandOffTest, AFrenchInterfaceComesBeforeTheFileName) {
  OnChooser([](CNewConceptDlg& dlg) {
    for (int i = 0; i < dlg.List()->count() && dlg.m_nConceptIndex != 21; ++i) dlg.List()->setCurrentRow(i);
    dlg.OkButton()->click();
  });
  ASSERT_TRUE(Start({"-French"}));
  EditorWrites(EditedBridgeFile("EDITED CLIENT"));
  EXPECT_TRUE(RunCreateNewProduct());
  EXPECT_EQ(EditorRecord(), (std::vector<std::string>{DataDir(), "-French"}));
  EXPECT_TRUE(RunCreateNewProduct());
  EXPECT_EQ(EditorRecord(), (std::vector<std::string>{DataDir(), "-French", "Bridge.f98"}));
}

TEST_F(EditorHandOffTest, AnUnusualEndOrARefusedFileKeepsTheCase) {
  ASSERT_NE(StartToTheFrame(), nullptr);
  const std::string before = Client();
  const std::size_t documents = CConceptDoc::LiveDocuments().size();
  struct Case {
    const char* what;
    const char* exitCode;
    bool goodFile;
    bool chooser;  // the reload ran and File-New followed
  };
  // 259 is Windows' "still running": the end of the process ends the wait all the same.
  const Case cases[] = {
      {"exit code 1", "1", true, false},
      {"exit code 259", "259", true, false},
      {"a refused file", "0", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::setenv("STANDIN_EXIT", c.exitCode, 1);
    EditorWrites(c.goodFile ? EditedBridgeFile("EDITED CLIENT") : std::string(100, '\x01'));
    EXPECT_EQ(RunCreateNewProduct(), c.chooser);
    EXPECT_EQ(EditorRecord().size(), 1u) << "the editor ran";
    EXPECT_EQ(Client(), before);
    EXPECT_EQ(g_pBridgeInfo->m_nEditorMark, 0u);
    if (!c.chooser) {
      EXPECT_EQ(CConceptDoc::LiveDocuments().size(), documents);
    }
    if (c.goodFile) {
      EXPECT_TRUE(boxes.boxes.empty());
    } else {
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].text, std::string(FormatBridgeMessage(kMsgBadFileSize, "")));
    }
  }
}

TEST_F(EditorHandOffTest, AnEditorThatCannotStartIsReported) {
  ASSERT_NE(StartToTheFrame(), nullptr);
  const std::string before = Client();
  std::filesystem::remove(program / "spanwright");
  EXPECT_FALSE(RunCreateNewProduct());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("could not be started"), std::string::npos) << boxes.boxes[0].text;
  EXPECT_NE(boxes.boxes[0].text.find("SPANWRIGHT"), std::string::npos) << boxes.boxes[0].text;
  EXPECT_FALSE(std::filesystem::exists(dir.File("editor-record")));
  EXPECT_EQ(Client(), before);
}

TEST_F(EditorHandOffTest, TheRealEditorEditsAndSavesAndItsCaseIsLoadedAndOpenedAgain) {
  namespace fs = std::filesystem;
  const fs::path bin = fs::path(std::getenv("FINOVAR_BUILD_DIR")) / "bin";
  if (!fs::exists(bin / "spanwright") || !fs::exists(bin / "libeditor_autosave.so"))
    GTEST_SKIP() << "the editor is not built";
  // The editor and its language libraries stand beside the program, its key names them.
  fs::remove(program / "spanwright");
  for (const char* name : {"spanwright", "libSNWEnglish.so", "libSNWFrench.so", "SNW98English", "SNW98French"})
    if (fs::exists(bin / name)) fs::create_symlink(bin / name, program / name);
  {
    CRegKey root(HKEY_LOCAL_MACHINE, nullptr, 0), key;
    DWORD disposition = 0;
    ASSERT_TRUE(root.CreateKey(kSpanwrightMachineKey, nullptr, 0, KEY_ALL_ACCESS, key, &disposition));
    key.SetValue("Path", MapHostToDos(program.string()).c_str());
    key.Close();
  }
  ASSERT_NE(StartToTheFrame(), nullptr);
  ASSERT_NE(Client(), "Mr. Prospect");
  const std::string report = dir.File("editor-report");
  // One run of the editor as a user: the fields typed (control ids of the basic
  // information form), then Save and close; what those fields showed first.
  auto runEditor = [&](const char* typed) {
    fs::remove(report);
    ::setenv("LD_PRELOAD", (bin / "libeditor_autosave.so").c_str(), 1);
    ::setenv("EDITOR_AUTOSAVE_TYPE", typed, 1);
    ::setenv("EDITOR_AUTOSAVE_REPORT", report.c_str(), 1);
    const bool chooser = RunCreateNewProduct();
    ::unsetenv("LD_PRELOAD");
    ::unsetenv("EDITOR_AUTOSAVE_TYPE");
    ::unsetenv("EDITOR_AUTOSAVE_REPORT");
    std::ifstream in(report);
    return std::make_pair(chooser, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  };

  // The installed case is the main program's own: the editor starts on its default case.
  // The client's name (typed with accents), the face amount and the age are changed.
  auto [chooser, shown] = runEditor("1003=Mme Hélène Côté;1012=250000;1016=45");
  EXPECT_TRUE(chooser);
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  EXPECT_EQ(shown, "1003=Mr. Prospect\n1012=$100,000.00\n1016=40\n");
  EXPECT_EQ(Client(), "Mme H\xE9l\xE8ne C\xF4t\xE9");  // as the file holds text
  EXPECT_STREQ(g_pBridgeInfo->m_strProductName.GetString(), "Generic Product");
  EXPECT_EQ(g_pBridgeInfo->m_dFaceAmount, 250000.0);
  EXPECT_EQ(+g_pBridgeInfo->m_nAge, 45);
  // The single life's insured followed the main one, or the main program's reader
  // would have refused the file.
  EXPECT_EQ(std::string(g_pBridgeInfo->m_Insureds[0].m_strName.GetString()), Client());
  EXPECT_EQ(g_pBridgeInfo->m_Insureds[0].m_dFace, 250000.0);
  EXPECT_EQ(+g_pBridgeInfo->m_Insureds[0].m_nAge, 45);
  // The default case's 60 years were cut to fit the new age (the editor said so).
  EXPECT_EQ(+g_pBridgeInfo->m_nYears, 55);
  EXPECT_EQ(+g_pBridgeInfo->m_nPremiumYears, 55);
  EXPECT_EQ(g_pBridgeInfo->m_nEditorMark, 255u);
  // Written beside the installed file and renamed over it.
  EXPECT_FALSE(fs::is_symlink(program / "Bridge.f98"));

  // The case came from the editor: the next run opens it, and its new edit is loaded.
  std::tie(chooser, shown) = runEditor("1003=Mr. Second");
  EXPECT_TRUE(chooser);
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  EXPECT_EQ(shown, "1003=Mme Hélène Côté\n");
  EXPECT_EQ(Client(), "Mr. Second");
  EXPECT_EQ(g_pBridgeInfo->m_dFaceAmount, 250000.0);
  EXPECT_EQ(+g_pBridgeInfo->m_nAge, 45);
}

}  // namespace
