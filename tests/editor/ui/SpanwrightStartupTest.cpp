// The editor program offscreen: its start-up with every kind of command line, the starts
// that fail (exit status 1), the frame's tabs and commands, and the case saved from the
// frame and read back by the main program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QTabWidget>
#include <QTimer>

#include "app/casedata/BridgeFileLoad.h"
#include "editor/core/EditorBridgeFile.h"
#include "editor/core/SpanwrightIds.h"
#include "editor/core/SpanwrightSettings.h"
#include "editor/core/ViewTexts.h"
#include "editor/ui/BoundControls.h"
#include "editor/ui/CBridgeGrid.h"
#include "editor/ui/CColumnsView.h"
#include "editor/ui/CEditorFormView.h"
#include "editor/ui/CHelpWindow.h"
#include "editor/ui/CMainFrame.h"
#include "editor/ui/CSpanwrightApp.h"
#include "editor/ui/CSpanwrightSplashWnd.h"
#include "forms/stores/CRegKey.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/qt/QtWindows.h"
#include "platform/qt/ResourceLoader.h"
#include "platform/win/Resources.h"
#include "tests/app/core/ScratchInstallation.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Runs the editor's application object against a scratch installation and a scratch registry. The
// object is global, so a started program lives on until ExitInstance; a test that starts it again
// in a loop has to end it first.
class SpanwrightStartTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A process can hold only one QApplication, so one that exists already is used.
    if (QApplication::instance() == nullptr) {
      // Qt keeps referring to argc and argv for as long as the application lives, so they are
      // static.
      static int argc = 1;
      static char name[] = "spanwright_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }

  void SetUp() override {
    // The variable has to be set, since its value goes straight into a path.
    const fs::path build = std::getenv("FINOVAR_BUILD_DIR");
    program = ScratchInstallation::LayOut(dir.Path(), build);
    // The language libraries and help directories are linked from the build into the program
    // directory, where the registry path written below tells the editor to look.
    for (const char* f : {"libSNWEnglish.so", "libSNWFrench.so", "SNW98English", "SNW98French"})
      fs::create_symlink(build / "bin" / f, program / f);
    ASSERT_TRUE(ScratchInstallation::WriteKeys(dir.Path()));
    WriteEditorKey(MapHostToDos(program.string()));
    // The old directory is remembered so that TearDown can leave the scratch directory before it
    // is removed.
    original = fs::current_path();
    // The main program starts the editor in its data directory.
    fs::current_path(program);
  }
  void TearDown() override {
    // Several tests have already ended the program by now, so ExitInstance has to stand a second
    // call.
    theSpanwrightApp.ExitInstance();
    fs::current_path(original);
  }

  // Sets the path under which the editor looks for its libraries, creating the key if it is gone.
  // The failing starts call it again to put back or replace the path, which is in DOS form.
  void WriteEditorKey(const std::string& path) {
    CRegKey root(HKEY_LOCAL_MACHINE, nullptr, 0), key;
    DWORD d = 0;
    ASSERT_TRUE(root.CreateKey(kSpanwrightMachineKey, nullptr, 0, KEY_ALL_ACCESS, key, &d));
    ASSERT_TRUE(key.SetValue("Path", path.c_str()));
  }

  void SetArguments(std::vector<std::string> args) {
    // The first argument is the program name, as in a real command line.
    arguments = {"spanwright"};
    arguments.insert(arguments.end(), args.begin(), args.end());
    argv.clear();
    // argv points into the strings of arguments, so the pointers are taken only after the last
    // string is added. Both are members because the pointers have to stay good after this call.
    for (std::string& a : arguments) argv.push_back(a.data());
    // The closing null is not counted in the argument count, as for main.
    argv.push_back(nullptr);
    theSpanwrightApp.SetCommandLine(static_cast<int>(arguments.size()), argv.data());
  }
  BOOL Start(std::vector<std::string> args = {}) {
    SetArguments(std::move(args));
    // Only the start-up runs, without an event loop; tests pump events themselves where layout or
    // focus depends on them.
    return theSpanwrightApp.InitInstance();
  }
  // A start that fails as the program runs it, to its exit status.
  int RunFailingStart(std::vector<std::string> args = {}) {
    SetArguments(std::move(args));
    return theSpanwrightApp.RunProgram();
  }
  std::vector<std::string> TabLabels() const {
    std::vector<std::string> labels;
    QTabWidget* tabs = theSpanwrightApp.GetMainFrame()->TabWindow();
    for (int i = 0; i < tabs->count(); ++i) labels.push_back(tabs->tabText(i).toStdString());
    return labels;
  }
  // Saves a case with the editor's own record writer and returns its DOS path, the form the
  // command line takes. The writer lets out-of-range values through, which is how tests make files
  // for the reader to refuse.
  std::string WriteCase(const std::string& name, CInternalBridgeInfo& info) {
    const std::vector<BYTE> bytes = WriteEditorBridgeRecord(info);
    std::ofstream(program / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
    return MapHostToDos((program / name).string());
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes.boxes) texts.push_back(b.text);
    return texts;
  }

  // Members are destroyed in reverse order, so the directory outlives the registry that is kept in
  // it.
  TempDir dir;
  ScopedRegistryDirectory registry{dir.Path()};
  MessageBoxRecorder boxes;
  fs::path program, original;
  std::vector<std::string> arguments;
  std::vector<char*> argv;
};

TEST_F(SpanwrightStartTest, PlainStartShowsTheDefaultCaseInFourTabs) {
  ASSERT_TRUE(Start());
  // The message is evaluated only when the check fails, and then there is a box for front() to
  // return.
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  spanwright::CMainFrame* frame = theSpanwrightApp.GetMainFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(TabLabels(), (std::vector<std::string>{"Basic Information", "Rates", "Insureds", "Columns"}));
  EXPECT_EQ(frame->TabWindow()->tabPosition(), QTabWidget::South);
  EXPECT_EQ(frame->TabWindow()->currentIndex(), 0);
  // TabView gives the form itself; the tab widget's own page is the scroll area around it.
  EXPECT_EQ(frame->TabView(3)->objectName().toStdString(), "CColumnsView");
  CBridgeFileDoc* doc = theSpanwrightApp.GetDocument();
  EXPECT_STREQ(doc->GetCaseData()->m_strProductName, "Generic Product");
  EXPECT_STREQ(doc->GetCaseData()->m_strClientName, "Mr. Prospect");
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(frame->windowTitle().toStdString(), "Untitled - Spanwright");
  ASSERT_NE(frame->FindCommandAction(ID_SNW_FILE_SAVE_AS), nullptr);
  EXPECT_FALSE(frame->FindCommandAction(ID_SNW_FILE_SAVE_AS)->isEnabled());
  EXPECT_TRUE(frame->FindCommandAction(ID_SNW_FILE_SAVE)->isEnabled());
  ASSERT_NE(theSpanwrightApp.GetSplash(), nullptr);
  // Position 0 means that the splash text begins with these words.
  EXPECT_EQ(theSpanwrightApp.GetSplash()->Text().toStdString().find("This product is licensed to"), 0u);
  EXPECT_NE(theSpanwrightApp.m_hLogo, nullptr);
  // Closing without saving ends the program normally.
  frame->close();
  // The program is ended here and not left to TearDown, because the pictures below start it again.
  EXPECT_EQ(theSpanwrightApp.ExitInstance(), 0);

  // Pictures are taken only when the variable names a directory. Their saving is not checked, so
  // they add no expectations beyond the starts.
  if (const char* shots = std::getenv("SPANWRIGHT_SCREENSHOTS")) {
    for (const char* language : {"-English", "-French"}) {
      ASSERT_TRUE(Start({language}));
      spanwright::CMainFrame* shown = theSpanwrightApp.GetMainFrame();
      shown->grab().save(QString("%1/spanwright%2.png").arg(shots, language));
      for (int tab = 0; tab < shown->TabWindow()->count(); ++tab) {
        shown->TabWindow()->setCurrentIndex(tab);
        // The newly chosen tab has to be laid out and painted before its picture is taken.
        QApplication::processEvents();
        shown->grab().save(QString("%1/tab%2%3.png").arg(shots).arg(tab).arg(language));
      }
      theSpanwrightApp.GetSplash()->grab().save(QString("%1/splash%2.png").arg(shots, language));
      theSpanwrightApp.ShowHelp(0);
      if (CHelpWindow* help = theSpanwrightApp.GetHelpWindow())
        help->grab().save(QString("%1/help%2.png").arg(shots, language));
      // The loop counts on the dialog ids running without a gap from the about box to the columns
      // form.
      for (UINT id = IDD_SNW_ABOUTBOX; id <= IDD_SNW_COLUMNS; ++id) {
        HWND dialog = CreateDialogFromResource(AfxGetResourceHandle(), id, nullptr);
        WidgetFromHandle(dialog)->grab().save(QString("%1/dialog%2%3.png").arg(shots).arg(id).arg(language));
        DestroyWindow(dialog);
      }
      theSpanwrightApp.ExitInstance();
    }
  }
}

TEST_F(SpanwrightStartTest, EveryFormShowsWholeAndASmallerWindowScrollsIt) {
  for (const char* language : {"-English", "-French"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(Start({language}));
    spanwright::CMainFrame* frame = theSpanwrightApp.GetMainFrame();
    QTabWidget* tabs = frame->TabWindow();
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      QApplication::processEvents();
      auto* page = qobject_cast<QScrollArea*>(tabs->widget(tab));
      ASSERT_NE(page, nullptr);
      QWidget* form = frame->TabView(tab);
      // The form's own size holds every control and caption of it.
      for (QWidget* child : form->findChildren<QWidget*>()) {
        // Only controls placed directly on a form are measured; the inner parts of a grid or combo
        // belong to that control. isVisibleTo leaves out controls hidden on purpose.
        if (dynamic_cast<CEditorFormView*>(child->parentWidget()) == nullptr || !child->isVisibleTo(form)) continue;
        // The control's parent may be a form nested in the tab's form, so its place is worked out
        // in the coordinates of the outer one.
        const QRect at(child->mapTo(form, QPoint(0, 0)), child->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), form->minimumSize()).contains(at))
            << tab << " " << child->metaObject()->className() << " " << child->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(child)) {
          // The text is measured on one line in the label's own font.
          EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
              << tab << " " << label->text().toStdString();
        }
      }
      // The rates and insureds grids show their columns whole, with no strip beside them.
      if (tab == 1 || tab == 2) {
        auto* grid = form->findChild<CBridgeGrid*>();
        ASSERT_NE(grid, nullptr);
        int columns = 0;
        // The viewport has to equal the sum of the column widths: a narrower one would need
        // scrolling, a wider one would leave an empty strip.
        for (int c = 0; c < grid->ColumnCount(); ++c) columns += grid->columnWidth(c);
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << tab;
        EXPECT_EQ(grid->viewport()->width(), columns) << tab;
      }
      EXPECT_GE(page->viewport()->width(), form->minimumWidth()) << tab;
      EXPECT_GE(page->viewport()->height(), form->minimumHeight()) << tab;
      // A scroll bar whose maximum is 0 has nothing to scroll, so the whole form is in view.
      EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << tab;
      EXPECT_EQ(page->verticalScrollBar()->maximum(), 0) << tab;
    }
    // Made smaller than its forms, the window scrolls them instead of cutting them off.
    tabs->setCurrentIndex(3);
    // The page may have had a little room to spare, so the checks ask for 150 of the 200 pixels
    // taken from the width and 100 of the 150 taken from the height.
    frame->resize(frame->width() - 200, frame->height() - 150);
    QApplication::processEvents();
    auto* page = qobject_cast<QScrollArea*>(tabs->widget(3));
    EXPECT_GE(page->horizontalScrollBar()->maximum(), 150);
    EXPECT_GE(page->verticalScrollBar()->maximum(), 100);
    // The next language needs a fresh start, since the library is chosen during start-up.
    theSpanwrightApp.ExitInstance();
  }
}

// The frame's edit commands go to the columns form in its tab, and only while its grid has
// the focus.
TEST_F(SpanwrightStartTest, TheEditCommandsReachTheColumnsGrid) {
  ASSERT_TRUE(Start());
  spanwright::CMainFrame* frame = theSpanwrightApp.GetMainFrame();
  frame->activateWindow();
  QApplication::setActiveWindow(frame);
  auto enabled = [frame](UINT id) {
    // An action keeps the state of its last update, so the states are refreshed before each look.
    frame->UpdateCommandStates();
    return frame->FindCommandAction(id)->isEnabled();
  };
  EXPECT_FALSE(enabled(ID_SNW_EDIT_COPY));  // the basic information form takes none
  frame->TabWindow()->setCurrentIndex(3);
  auto* columns = frame->TabView(3)->findChild<CColumnsView*>();
  ASSERT_NE(columns, nullptr);
  CColumnsGrid* grid = columns->Grid();
  grid->setFocus();
  QApplication::processEvents();
  // The rest of the test depends on the grid having the focus, so it stops here if the grid did
  // not get it.
  ASSERT_TRUE(grid->hasFocus());
  grid->setCurrentIndex(grid->model()->index(0, 0));
  // The selection is set to exactly one cell, so Cut acts on the first premium alone.
  grid->selectionModel()->select(grid->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
  EXPECT_TRUE(enabled(ID_SNW_EDIT_COPY));
  // Nothing has been changed yet, so there is nothing to undo.
  EXPECT_FALSE(enabled(ID_SNW_EDIT_UNDO));
  CInternalBridgeInfo& data = *theSpanwrightApp.GetDocument()->GetCaseData();
  EXPECT_TRUE(frame->OnCommand(ID_SNW_EDIT_CUT));
  // The cell held 1000, the value Undo brings back below; Cut leaves 0 and also has the premium
  // years worked out again.
  EXPECT_EQ(data.GetScheduleValue(0, 0), 0.0);
  EXPECT_EQ(+data.m_nPremiumYears, 1);  // no premium left
  EXPECT_TRUE(theSpanwrightApp.GetDocument()->IsModified());
  EXPECT_TRUE(frame->OnCommand(ID_SNW_EDIT_UNDO));
  EXPECT_EQ(data.GetScheduleValue(0, 0), 1000.0);
  // While the years edit has the focus the commands are off.
  columns->Years()->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(enabled(ID_SNW_EDIT_PASTE));
  // The command is refused when called directly too, not merely greyed in the menu.
  EXPECT_FALSE(frame->OnCommand(ID_SNW_EDIT_COPY));
}

// A form shown again in its tab gives the focus back to the control that had it, a grid's
// cell editor as the grid.
TEST_F(SpanwrightStartTest, EachTabGivesTheFocusBackWhereItWas) {
  ASSERT_TRUE(Start());
  spanwright::CMainFrame* frame = theSpanwrightApp.GetMainFrame();
  frame->activateWindow();
  QApplication::setActiveWindow(frame);
  QTabWidget* tabs = frame->TabWindow();
  // Controls carry their dialog id, written as a number, as their object name.
  QWidget* client = frame->TabView(0)->findChild<QWidget*>(QString::number(IDC_CLIENT_NAME));
  ASSERT_NE(client, nullptr);
  client->setFocus();
  QApplication::processEvents();
  tabs->setCurrentIndex(2);
  auto* count = frame->TabView(2)->findChild<CSpinByteEdit*>();
  ASSERT_NE(count, nullptr);
  // The count edit is locked for a single life; the policy-type combo takes the focus.
  QWidget* policy = frame->TabView(2)->findChild<CBoundComboBox*>();
  policy->setFocus();
  QApplication::processEvents();
  tabs->setCurrentIndex(3);
  CBridgeGrid* grid = frame->TabView(3)->findChild<CBridgeGrid*>();
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(4, 1));
  // An open cell editor is a child of the grid and takes the focus from it, which the two
  // assertions below confirm before the tab is left.
  grid->edit(grid->currentIndex());  // the focus is in the cell's editor
  QApplication::processEvents();
  ASSERT_NE(QApplication::focusWidget(), grid);
  ASSERT_TRUE(grid->isAncestorOf(QApplication::focusWidget()));
  tabs->setCurrentIndex(0);
  QApplication::processEvents();
  // The tabs are visited again in another order than before, so each one has to remember its own
  // control and not just the last one used.
  EXPECT_EQ(QApplication::focusWidget(), client);
  tabs->setCurrentIndex(3);
  QApplication::processEvents();
  // The focus comes back to the grid itself, not to the cell editor that was open when the tab was
  // left.
  EXPECT_EQ(QApplication::focusWidget(), grid);
  tabs->setCurrentIndex(2);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), policy);
}

TEST_F(SpanwrightStartTest, LanguageSwitchChoosesTheLibraryAndTheHelp) {
  struct Case {
    const char* arg;
    const char* firstTab;
    const char* help;
  };
  // The switch may begin with - or /, ignores case and needs only to start with the language's
  // name: -Frenchman counts as French, while -Fr is too short and leaves English.
  const std::vector<Case> cases = {
      {"-french", "Renseignements de base", "SNW98French.hlp"},
      {"/FRENCH", "Renseignements de base", "SNW98French.hlp"},
      {"-Frenchman", "Renseignements de base", "SNW98French.hlp"},
      {"-Fr", "Basic Information", "SNW98English.hlp"},
      {"-english", "Basic Information", "SNW98English.hlp"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Start({c.arg})) << c.arg;
    EXPECT_EQ(TabLabels().front(), c.firstTab) << c.arg;
    const std::string help = theSpanwrightApp.m_strHelpFilePath.ToStdString();
    // Only the end of the path is compared, because the part before it is the scratch directory.
    EXPECT_EQ(help.substr(help.size() - std::string(c.help).size()), c.help) << c.arg;
    theSpanwrightApp.ShowHelp(0);
    ASSERT_NE(theSpanwrightApp.GetHelpWindow(), nullptr);
    // The help pages lie in a directory named after the help file without its extension, so
    // SNW98French.hlp is read from SNW98French, one of the directories linked in SetUp.
    EXPECT_EQ(fs::path(theSpanwrightApp.GetHelpWindow()->CurrentSource().toStdString()).parent_path().filename(),
              fs::path(c.help).stem())
        << c.arg;
    theSpanwrightApp.ExitInstance();
  }
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SpanwrightStartTest, FailedStartsEndWithStatusOne) {
  struct Case {
    // Each case changes the installation with arrange, starts with args and has to show exactly
    // texts, in that order.
    const char* name;
    std::function<void()> arrange;
    std::vector<std::string> args;
    std::vector<std::string> texts;
  };
  // No file of this name is created, so opening it has to fail.
  const std::string missing = MapHostToDos((program / "absent.f98").string());
  const std::vector<Case> cases = {
      {"no editor key",
       [] {
         CRegKey root(HKEY_LOCAL_MACHINE, nullptr, 0);
         root.DeleteKey(kSpanwrightMachineKey);
       },
       {},
       {"Failed to read path from registry"}},
      {"no language library", [&] { WriteEditorKey(MapHostToDos(dir.Path())); }, {},
       {"", "Failed to load resources!"}},
      {"file that cannot be opened", [] {}, {missing}, {"Failed to open document."}},
  };
  for (const Case& c : cases) {
    // The case before may have deleted the key or pointed it elsewhere, so every case begins with
    // a good one.
    WriteEditorKey(MapHostToDos(program.string()));
    c.arrange();
    // The recorder keeps boxes from all cases, so it is emptied to compare only those of this
    // start.
    boxes.boxes.clear();
    EXPECT_EQ(RunFailingStart(c.args), 1) << c.name;
    std::vector<std::string> texts = Texts();
    // The system's own text for the error is not ours to compare.
    if (c.texts.size() == 2 && texts.size() == 2) {
      // When the library is missing the system's error comes first and the editor's own message
      // second. Only the caption of the first is checked, and its text is blanked before the lists
      // are compared.
      EXPECT_EQ(boxes.boxes[0].caption, "GetLastError") << c.name;
      texts[0] = "";
    }
    EXPECT_EQ(texts, c.texts) << c.name;
    // A failed start may not leave a frame behind, or the next case would begin with one.
    EXPECT_EQ(theSpanwrightApp.m_pMainWnd, nullptr) << c.name;
  }
}

TEST_F(SpanwrightStartTest, RefusedFileOnTheCommandLineStartsWithTheDefaultCase) {
  CInternalBridgeInfo info;
  // The rates form takes 1 to 5 bands, so 9 makes a file that can be opened but whose contents are
  // refused.
  info.m_nBandCount = 9;
  const std::string path = WriteCase("bands.f98", info);
  // The start succeeds even so, unlike the start with a file that cannot be opened, which ends
  // with status 1.
  ASSERT_TRUE(Start({"-French", path}));
  EXPECT_EQ(Texts(), std::vector<std::string>{FormatEditorMessage(kEdMsgBadBandCount).ToStdString()});
  // The comparison above takes both texts from the loaded library and would hold in either
  // language; the French word shows that the French one is in use.
  EXPECT_NE(Texts().front().find("tranches"), std::string::npos);
  EXPECT_STREQ(theSpanwrightApp.GetDocument()->GetCaseData()->m_strClientName, "Mr. Prospect");
  EXPECT_EQ(+theSpanwrightApp.GetDocument()->GetCaseData()->m_nBandCount, 1);
  // Not opened: no name, and not in the recent files.
  EXPECT_STREQ(theSpanwrightApp.GetDocument()->GetPathName(), "");
  EXPECT_TRUE(theSpanwrightApp.RecentFiles().Entries().empty());
  // With no recent files the menu has no entry for the first one, so the action is null and not
  // just disabled.
  EXPECT_EQ(theSpanwrightApp.GetMainFrame()->FindCommandAction(ID_SNW_FILE_MRU_FILE1), nullptr);
}

TEST_F(SpanwrightStartTest, FileOnTheCommandLineOpensAndEntersTheRecentFiles) {
  CInternalBridgeInfo info;
  info.m_strClientName = "Ann Client";
  info.m_Insureds[0].m_strName = "Ann Client";
  const std::string path = WriteCase("ann.f98", info);
  ASSERT_TRUE(Start({path}));
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_STREQ(theSpanwrightApp.GetDocument()->GetCaseData()->m_strClientName, "Ann Client");
  ASSERT_EQ(theSpanwrightApp.RecentFiles().Entries().size(), 1u);
  // The list keeps the DOS path as given on the command line, while the title below shows only the
  // file name.
  EXPECT_STREQ(theSpanwrightApp.RecentFiles().Entries()[0], path.c_str());
  EXPECT_EQ(theSpanwrightApp.GetMainFrame()->windowTitle().toStdString(), "ann.f98 - Spanwright");
  QAction* recent = theSpanwrightApp.GetMainFrame()->FindCommandAction(ID_SNW_FILE_MRU_FILE1);
  ASSERT_NE(recent, nullptr);
  EXPECT_TRUE(recent->isEnabled());
}

TEST_F(SpanwrightStartTest, SaveFromTheFrameWritesAFileTheMainProgramReads) {
  ASSERT_TRUE(Start());
  CBridgeFileDoc* doc = theSpanwrightApp.GetDocument();
  doc->GetCaseData()->m_strClientName = "Edited Client";
  doc->GetCaseData()->m_Insureds[0].m_strName = "Edited Client";
  // The case was changed directly and not through a form, so the document has to be told.
  doc->SetModifiedFlag();
  // The case has no name yet; Save writes it to Bridge.f98 in the program directory without asking
  // for one.
  ASSERT_TRUE(theSpanwrightApp.GetMainFrame()->OnCommand(ID_SNW_FILE_SAVE));
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_FALSE(doc->IsModified());
  std::unique_ptr<CInternalBridgeInfo> reread;
  CString error;
  // The file is read by the main program's loader, so the check covers what that program accepts
  // and not only what the editor can read back.
  ASSERT_TRUE(LoadBridgeFileFrom(MapHostToDos((program / "Bridge.f98").string()).c_str(), reread, error))
      << error.GetString();
  EXPECT_STREQ(reread->m_strClientName, "Edited Client");
  // The saved record carries the editor's mark, 255.
  EXPECT_EQ(+reread->m_nEditorMark, 255u);
  EXPECT_EQ(theSpanwrightApp.RecentFiles().Entries().size(), 1u);
}

TEST_F(SpanwrightStartTest, CloseKeepsTheWindowWhenTheCaseCouldNotBeSaved) {
  ASSERT_TRUE(Start());
  {
    // Without this value the editor finds no data directory and the save has to fail. The block
    // closes the key before the program goes on.
    CRegKey machine(HKEY_LOCAL_MACHINE, kProductKeyPath, KEY_ALL_ACCESS);
    ASSERT_TRUE(machine.DeleteValue("Path"));
  }
  theSpanwrightApp.GetDocument()->SetModifiedFlag();
  // The reply has to be queued before close(), which asks its question and waits for the answer.
  boxes.QueueReply(IDYES);
  EXPECT_FALSE(theSpanwrightApp.GetMainFrame()->close());
  EXPECT_TRUE(theSpanwrightApp.GetMainFrame()->isVisible());
  // Two boxes are expected, the question and then the reason the save failed; the window stays
  // open so that the changes are not lost.
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].text, "Save changes to Untitled?");
  EXPECT_EQ(boxes.boxes[1].text, FormatEditorMessage(kEdMsgNoDataDirectory).ToStdString());
  // No: the case is left unsaved and the window closes.
  boxes.QueueReply(IDNO);
  EXPECT_TRUE(theSpanwrightApp.GetMainFrame()->close());
}

// A file dropped on the window opens like a recent file; a refused one changes nothing.
TEST_F(SpanwrightStartTest, DroppedFileOpensOnlyWhenTheReaderTakesIt) {
  ASSERT_TRUE(Start());
  auto drop = [](const fs::path& file) {
    QMimeData data;
    // The dropped file travels as a local file URL, in host form and not as a DOS path.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    spanwright::CMainFrame* frame = theSpanwrightApp.GetMainFrame();
    // The enter event comes before the drop, as in a real drag; both carry the same data, which
    // has to live until the second has been handled.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &event);
  };
  CInternalBridgeInfo refused;
  // 120 years is more than the reader takes, while the 100 used further down is accepted.
  refused.m_nYears = 120;
  WriteCase("years.f98", refused);
  drop(program / "years.f98");
  EXPECT_EQ(Texts(), std::vector<std::string>{FormatEditorMessage(kEdMsgBadYears).ToStdString()});
  // 60 is the default case's number of years, so the refused file has left the open case as it
  // was.
  EXPECT_EQ(+theSpanwrightApp.GetDocument()->GetCaseData()->m_nYears, 60);
  EXPECT_TRUE(theSpanwrightApp.RecentFiles().Entries().empty());
  EXPECT_EQ(theSpanwrightApp.GetMainFrame()->windowTitle().toStdString(), "Untitled - Spanwright");

  CInternalBridgeInfo taken;
  taken.m_nYears = 100;
  const std::string path = WriteCase("taken.f98", taken);
  drop(program / "taken.f98");
  EXPECT_EQ(+theSpanwrightApp.GetDocument()->GetCaseData()->m_nYears, 100);
  ASSERT_EQ(theSpanwrightApp.RecentFiles().Entries().size(), 1u);
  // The recent list holds a DOS path, so it is turned back into a host path before the comparison.
  EXPECT_EQ(fs::path(MapPathToHost(theSpanwrightApp.RecentFiles().Entries()[0].ToStdString())),
            program / "taken.f98");
}

// The views' dialogs of both libraries hold the controls the views bind, by id.
TEST_F(SpanwrightStartTest, ViewDialogsHoldTheBoundControls) {
  struct Dialog {
    UINT id;
    std::vector<int> controls;
  };
  // The numbers are the control ids looked up in each dialog. Both libraries have to use the same
  // ones, since the views do not depend on the language.
  const std::vector<Dialog> dialogs = {
      {IDD_SNW_BASICINFO, {1001, 1002, 1003, 1004, 1008, 1010, 1012, 1013, 1014, 1015, 1016, 1019, 1020, 1021, 1024}},
      {IDD_SNW_INSUREDS, {1031, 1028, 1030}},
      {IDD_SNW_RATES, {1026, 1000}},
      {IDD_SNW_DISALLOWED, {1000, 1032}},
      {IDD_SNW_COLUMNS, {1005, 1017, 1018, 1007}},
  };
  for (const char* language : {"-English", "-French"}) {
    // The start loads the language's library, which the resource handle below then refers to.
    ASSERT_TRUE(Start({language}));
    HWND frame = HandleFromWidget(theSpanwrightApp.GetMainFrame());
    for (const Dialog& d : dialogs) {
      HWND dialog = CreateDialogFromResource(AfxGetResourceHandle(), d.id, frame);
      ASSERT_NE(dialog, nullptr) << language << " " << d.id;
      // Every id is checked without stopping at the first one absent, and a failure names the
      // dialog and the control.
      for (int control : d.controls) EXPECT_NE(GetDlgItem(dialog, control), nullptr) << d.id << " " << control;
      // Each dialog is made only for the check and has to be destroyed here, before the frame it
      // belongs to goes away.
      DestroyWindow(dialog);
    }
    theSpanwrightApp.ExitInstance();
  }
}

// Every text of the editor's dialogs shows whole in its control, in both languages.
TEST_F(SpanwrightStartTest, DialogTextsFitTheirControls) {
  for (const char* language : {"-English", "-French"}) {
    ASSERT_TRUE(Start({language}));
    // This relies on the dialog ids being consecutive; an id without a dialog stops the test at
    // the assertion below.
    for (UINT id = IDD_SNW_ABOUTBOX; id <= IDD_SNW_COLUMNS; ++id) {
      HWND dialog = CreateDialogFromResource(AfxGetResourceHandle(), id, nullptr);
      ASSERT_NE(dialog, nullptr) << language << " " << id;
      for (QLabel* label : WidgetFromHandle(dialog)->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        // A label that wraps keeps its width and grows downwards, so its height at that width is
        // compared. Any other label has to fit its text on one line and is compared by width.
        const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                             : label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(needed, label->wordWrap() ? label->height() : label->width())
            << language << " " << id << " " << label->text().toStdString();
      }
      DestroyWindow(dialog);
    }
    theSpanwrightApp.ExitInstance();
  }
}

TEST_F(SpanwrightStartTest, AboutBoxOpensAndCloses) {
  ASSERT_TRUE(Start());
  QString caption;
  // The about box is modal, so OnCommand returns only after it closes. The timer is therefore set
  // beforehand; it fires in the box's own event loop, notes the title and accepts the box.
  QTimer::singleShot(0, [&caption] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = dynamic_cast<QDialog*>(w); d != nullptr && d->objectName() == "SpanwrightAbout") {
        caption = d->windowTitle();
        d->accept();
      }
  });
  EXPECT_TRUE(theSpanwrightApp.GetMainFrame()->OnCommand(ID_SNW_APP_ABOUT));
  // The caption stays empty unless the timer found the dialog, so this also shows that the box was
  // opened.
  EXPECT_EQ(caption.toStdString(), "About Spanwright");
}

}  // namespace
