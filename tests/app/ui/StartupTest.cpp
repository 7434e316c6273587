#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/casedata/BridgeMessages.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "concepts/RegisterConcepts.h"
#include "app/ui/CFINOVARSplashWnd.h"
#include "app/ui/CMainFrame.h"
#include "app/core/CConceptDoc.h"
#include "app/core/ConceptCompatibility.h"
#include "app/core/ConceptTable.h"
#include "app/core/StartingUp.h"
#include "forms/stores/CStringTable.h"
#include "platform/Cp1252.h"
#include "platform/win/Resources.h"
#include "tests/app/ui/StartupFixture.h"
#include "tests/support/TestConceptRecord.h"

// Rectangles in failure messages as a reader writes them.
void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ListTexts(const CNewConceptDlg& dlg) {
  std::vector<std::string> names;
  for (int i = 0; i < dlg.List()->count(); ++i) names.push_back(dlg.List()->item(i)->text().toStdString());
  return names;
}

TEST_F(StartupTest, PlainStartReachesTheChooserWithTheConceptsByTitle) {
  Install();
  std::vector<std::string> names;
  std::string description;
  OnChooser([&](CNewConceptDlg& dlg) {
    names = ListTexts(dlg);
    description = dlg.Description()->text().toStdString();
    EXPECT_EQ(dlg.Dialog()->windowTitle().toStdString(), "New");
    EXPECT_TRUE(dlg.OkButton()->isEnabled());
    dlg.CancelButton()->click();
  });
  ASSERT_TRUE(Start());
  EXPECT_TRUE(chooserSeen);
  EXPECT_TRUE(BoxTexts().empty()) << BoxTexts().front();
  // 34 concepts, ordered by title without regard to case, each a template's concept.
  ASSERT_EQ(names.size(), 34u);
  std::vector<std::string> expected;
  for (int i = 0; i < kConceptCount; ++i)
    if (i < 28 || i > 31) expected.push_back(theApp.WindowsText(i));
  std::stable_sort(expected.begin(), expected.end(),
                   [](const std::string& a, const std::string& b) { return CompareConceptNames(a.c_str(), b.c_str()) < 0; });
  for (std::string& e : expected) e = Cp1252ToUtf8(e);
  EXPECT_EQ(names, expected);
  EXPECT_FALSE(description.empty());
  // The splash window: the owner line, then "Version " and the application texts.
  ASSERT_NE(theApp.GetSplash(), nullptr);
  const std::string splash = theApp.GetSplash()->Text().toStdString();
  EXPECT_EQ(splash.rfind("Registered to: ", 0), 0u) << splash;
  EXPECT_NE(splash.find("\nVersion "), std::string::npos) << splash;
  // Its picture, as the build drew it: 420 x 300, navy at the top of the sky (0, 0, 128),
  // the light band (240, 240, 232) below line 235, the white product name across the sky.
  const QImage picture = CFINOVARSplashWnd::ProgramPicture().toImage();
  ASSERT_EQ(picture.size(), QSize(420, 300));
  EXPECT_EQ(theApp.GetSplash()->Picture().toImage(), picture);  // the English one
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(0, 0, 128));
  EXPECT_EQ(picture.pixelColor(10, 290), QColor(240, 240, 232));
  int white = 0;
  for (int x = 0; x < 420; ++x) white += picture.pixelColor(x, 105) == QColor(Qt::white) ? 1 : 0;
  EXPECT_GT(white, 20);
  // Cancelling the first chooser ends the program: Exit is posted to the frame.
  EXPECT_TRUE(theApp.IsExitPosted());
  EXPECT_FALSE(g_bStartingUp);
  ASSERT_NE(theApp.GetMainFrame(), nullptr);
  // The event loop runs the posted Exit and the program ends normally.
  EXPECT_EQ(theApp.Run(), 0);
  EXPECT_EQ(theApp.GetMainFrame(), nullptr);
}

TEST_F(StartupTest, ChoosingAConceptReportsItsTemplate) {
  Install();
  int chosen = -1;
  OnChooser([&](CNewConceptDlg& dlg) {
    // The sample case has no withdrawals: CG_CA accepts every product and premium.
    for (int i = 0; i < dlg.List()->count(); ++i) {
      dlg.List()->setCurrentRow(i);
      if (dlg.m_nConceptIndex == 21) break;
    }
    chosen = dlg.m_nConceptIndex;
    // As a concept whose record is not part of the program.
    UnregisterConceptRecord(21);
    dlg.OkButton()->click();
  });
  ASSERT_TRUE(Start());
  RegisterConcepts();
  EXPECT_EQ(chosen, 21);
  EXPECT_FALSE(theApp.IsExitPosted());
  // The concept's record is not part of the program yet: the new document is refused by
  // name and the program goes on with its empty frame.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("(CG_CA)"), std::string::npos) << boxes.boxes[0].text;
  EXPECT_NE(boxes.boxes[0].text.find("CG_CA_Record"), std::string::npos);
  EXPECT_TRUE(CConceptDoc::LiveDocuments().empty());
  CMainFrame* frame = theApp.GetMainFrame();
  EXPECT_TRUE(frame->isVisible());
  // Shown, the frame has its menus and its status pane (made when it first showed).
  EXPECT_FALSE(frame->menuBar()->actions().isEmpty());
  EXPECT_EQ(frame->statusBar()->findChildren<QLabel*>().size(), 1);
}

// Selects the list entry of a concept index; false when the list has none.
bool Select(CNewConceptDlg& dlg, int conceptIndex) {
  for (int i = 0; i < dlg.List()->count(); ++i) {
    dlg.List()->setCurrentRow(i);
    if (dlg.m_nConceptIndex == conceptIndex) return true;
  }
  return false;
}

TEST_F(StartupTest, TheChooserTestsTheConceptAgainstTheCase) {
  Install();
  // The sample case: universal life, death benefit increasing with the fund value, level
  // premiums over the whole projection, no withdrawals.
  bool stayedOpen = false;
  std::size_t boxesAfterRefusal = 0;
  int chosen = -1;
  OnChooser([&](CNewConceptDlg& dlg) {
    // RP_IR wants a limited or single premium (period mask 6): refused, the chooser stays.
    ASSERT_TRUE(Select(dlg, 5));
    dlg.OkButton()->click();
    stayedOpen = dlg.Dialog()->isVisible();
    boxesAfterRefusal = boxes.boxes.size();
    // CG_IA is meant for T100 only but merely warns: it opens after message 40.
    ASSERT_TRUE(Select(dlg, 23));
    dlg.OkButton()->click();
    chosen = dlg.m_pSelectedTemplate ? dlg.m_pSelectedTemplate->m_nConceptIndex : -1;
  });
  ASSERT_TRUE(Start());
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(boxesAfterRefusal, 1u);
  ASSERT_EQ(boxes.boxes.size(), 2u);  // CG_IA then opens without another box
  EXPECT_EQ(boxes.boxes[0].text, FillMessage(theApp.ErrorText(38), theApp.AppText(52)));
  EXPECT_EQ(boxes.boxes[0].caption, theApp.AppText(11));
  EXPECT_EQ(boxes.boxes[0].type, UINT{MB_OK | MB_ICONSTOP});
  EXPECT_EQ(boxes.boxes[1].text, FillMessage(theApp.ErrorText(40), "Flexible Universal Life"));
  EXPECT_EQ(boxes.beeps.size(), 2u);
  EXPECT_EQ(chosen, 23);
}

TEST_F(StartupTest, TheSampleButtonOpensTheConceptsSampleFile) {
  Install();
  RegisterTestConceptRecord(21);
  std::ofstream(program / "SAMPLE.GCA", std::ios::binary) << std::string("\xD4\x03", 2);
  // CG_IA without its installed sample.
  for (const auto& entry : std::filesystem::directory_iterator(program))
    if (strcasecmp(entry.path().filename().string().c_str(), "Sample.gia") == 0) std::filesystem::remove(entry.path());
  bool enabledForCgCa = false, enabledForRpSd = true, enabledForRpEr = false;
  OnChooser([&](CNewConceptDlg& dlg) {
    RegisterTestConceptRecord(21);  // after the program's own
    ASSERT_TRUE(Select(dlg, 23));  // CG_IA has no sample here
    enabledForRpSd = dlg.SampleButton()->isEnabled();
    ASSERT_TRUE(Select(dlg, 32));  // RP_ER: the installed SAMPLE.RER
    enabledForRpEr = dlg.SampleButton()->isEnabled();
    ASSERT_TRUE(Select(dlg, 21));  // CG_CA: SAMPLE.GCA in the data directory
    enabledForCgCa = dlg.SampleButton()->isEnabled();
    dlg.SampleButton()->click();
  });
  ASSERT_TRUE(Start());
  EXPECT_FALSE(enabledForRpSd);
  EXPECT_TRUE(enabledForRpEr);
  EXPECT_TRUE(enabledForCgCa);
  // The sample holds only its version word: its open reads it and names it as cut short.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("SAMPLE.GCA ends before"), std::string::npos) << boxes.boxes[0].text;
  EXPECT_TRUE(CConceptDoc::LiveDocuments().empty());
  UnregisterConceptRecord(21);
}

TEST_F(StartupTest, TheInstalledRetirementFundingSampleOpensFromTheChooser) {
  Install();
  OnChooser([&](CNewConceptDlg& dlg) {
    ASSERT_TRUE(Select(dlg, 32));
    dlg.SampleButton()->click();
  });
  ASSERT_TRUE(Start());
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
  ASSERT_EQ(CConceptDoc::LiveDocuments().size(), 1u);
  CConceptDoc* doc = CConceptDoc::LiveDocuments().front();
  EXPECT_EQ(doc->GetConceptIndex(), 32);
  EXPECT_NE(doc->GetPathName().ToStdString().find("SAMPLE.RER"), std::string::npos);
  EXPECT_STREQ(doc->m_pRecord->GetRuntimeClass()->m_lpszClassName, "RP_ER_Record");
  EXPECT_EQ(g_pBridgeInfo->m_nPremiumYears, 20) << "the sample's own case";
}

TEST_F(StartupTest, WithoutTheProductKeysTheProgramSaysItIsNotInstalled) {
  struct Case { bool user, machine; };
  for (Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
    TempDir fresh;
    ScopedRegistryDirectory freshRegistry(fresh.Path());
    Install(c.user, c.machine);
    boxes.boxes.clear();
    EXPECT_FALSE(Start()) << c.user << c.machine;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{CFINOVARApp::kNotInstalledMessage});
    EXPECT_FALSE(chooserSeen);
    theApp.ExitInstance();
  }
}

TEST_F(StartupTest, MissingPathIsSaidAndTheStoresCannotBeFound) {
  Install(true, true, /*path=*/false);
  EXPECT_FALSE(Start());
  ASSERT_GE(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].text, "ERROR: Could not access registry pathname");
  // Without a data directory the layout store is looked for in the current folder and
  // not found: its message ends the start.
  EXPECT_NE(boxes.boxes[1].text.find("FINOVAR.WCR"), std::string::npos) << boxes.boxes[1].text;
  EXPECT_FALSE(chooserSeen);
}

TEST_F(StartupTest, MissingShortPathIsSaidAndTheStartGoesOn) {
  Install(true, true, true, /*shortPath=*/false);
  OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
  EXPECT_TRUE(Start());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"ERROR: Could not access registry entry ShortPath"});
  EXPECT_TRUE(chooserSeen);
}

TEST_F(StartupTest, ABadBridgeFileEndsTheStartWithItsMessage) {
  Install();
  // One byte short of a record.
  fs::remove(program / "Bridge.f98");
  std::ifstream in(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data/Bridge.f98", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(program / "Bridge.f98", std::ios::binary) << bytes.substr(0, bytes.size() - 1);
  EXPECT_FALSE(Start());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, FormatBridgeMessage(kMsgBadFileSize, "").ToStdString());
  EXPECT_FALSE(chooserSeen);
}

TEST_F(StartupTest, AMissingBridgeFileNamesTheFile) {
  Install();
  fs::remove(program / "Bridge.f98");
  EXPECT_FALSE(Start());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("BRIDGE.F98"), std::string::npos) << boxes.boxes[0].text;
}

// An installation whose insurer writes the text file of FINOVAR 4.1 asks for it with the
// machine value "BridgeFormat" 0.
void AskForTheOldTextFile() {
  CRegKey k(HKEY_LOCAL_MACHINE, kProductKeyPath, KEY_ALL_ACCESS);
  k.SetDWordValue(CFINOVARApp::kBridgeFormatValue, 0);
  k.Close();
}

TEST_F(StartupTest, AnInstallationThatAsksForTheOldTextFileStartsOnIt) {
  Install();
  AskForTheOldTextFile();
  fs::remove(program / "Bridge.f98");
  fs::copy_file(std::string(std::getenv("FINOVAR_TEST_DATA")) + "/bridge/FINOVAR4.TRN", program / "FINOVAR4.TRN");
  OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
  EXPECT_TRUE(Start());
  EXPECT_TRUE(boxes.boxes.empty()) << BoxTexts().front();
  EXPECT_TRUE(chooserSeen);
  ASSERT_NE(g_pBridgeInfo, nullptr);
  EXPECT_STREQ(g_pBridgeInfo->m_strClientName, "DANIEL SAMPLE");
  EXPECT_EQ(g_pBridgeInfo->m_nYears, 55);
}

TEST_F(StartupTest, WithoutTheOldTextFileItAsksForTheStartNamesIt) {
  Install();
  AskForTheOldTextFile();
  EXPECT_FALSE(Start());
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("FINOVAR4.TRN could not be found"), std::string::npos) << boxes.boxes[0].text;
}

// The installed text store with one index record changed: its name renamed, or its English
// copy's offset sent past the end of the file.
void DamageTextStore(const fs::path& program, const std::string& section, bool rename) {
  std::ifstream in(std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data/FINOVAR.WCT", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 2u);
  const std::size_t count = static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
  bool found = false;
  for (std::size_t i = 0; i < count && 2 + 39 * (i + 1) <= bytes.size(); ++i) {
    const std::size_t record = 2 + 39 * i;
    if (bytes.compare(record, section.size() + 1, section.c_str(), section.size() + 1) != 0) continue;
    if (rename) bytes[record] = 'X';
    else bytes.replace(record + 31, 4, "\xFF\xFF\xFF\x7F", 4);
    found = true;
  }
  ASSERT_TRUE(found) << section;
  // The installed file is a link into the build: replace the link, not what it names.
  fs::remove(program / "FINOVAR.WCT");
  std::ofstream(program / "FINOVAR.WCT", std::ios::binary) << bytes;
}

TEST_F(StartupTest, ASectionTheStartNeedsThatCannotBeLoadedEndsTheStartWithStatusOne) {
  Install();
  struct Case { const char* section; bool rename; };
  const Case cases[] = {{"IDST_APP", true}, {"IDST_ERROR", true}, {"IDST_OUTPUT", true},
                        {"IDST_WINDOWS_VERSION_TEXT", true}, {"IDST_WINDOWS_VERSION_TEXT", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + (c.rename ? " renamed" : " unreadable"));
    ASSERT_NO_FATAL_FAILURE(DamageTextStore(program, c.section, c.rename));
    boxes.boxes.clear();
    chooserSeen = false;
    OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
    EXPECT_EQ(RunProgram(), 1);
    // One message, naming the store and the section; the chooser never comes up.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const std::string& text = boxes.boxes[0].text;
    EXPECT_NE(text.find("FINOVAR.WCT"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("\"") + c.section + "\""), std::string::npos) << text;
    EXPECT_EQ(boxes.boxes[0].type, UINT{MB_OK | MB_ICONSTOP});
    EXPECT_FALSE(chooserSeen);
    EXPECT_EQ(theApp.GetMainFrame(), nullptr);
  }
}

TEST_F(StartupTest, FrenchLoadsTheFrenchLibraryAndTexts) {
  Install();
  SetUser("OutputLanguage", "English");
  std::vector<std::string> names;
  std::string caption;
  OnChooser([&](CNewConceptDlg& dlg) {
    names = ListTexts(dlg);
    caption = dlg.Dialog()->windowTitle().toStdString();
    dlg.CancelButton()->click();
  });
  ASSERT_TRUE(Start({"-French"}));
  EXPECT_TRUE(theApp.IsFrenchUI());
  // Every section in French, the report texts too, since the command line named the language.
  for (CStringTable* t : {theApp.m_pIdstApp, theApp.m_pIdstError, theApp.m_pIdstOutput, theApp.m_pIdstWindowsText}) {
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->HasFlag(CStringTable::kFrench));
  }
  // The French resource library is the resource handle.
  std::optional<VersionInfo> version = LoadVersionInfo(AfxGetResourceHandle());
  ASSERT_TRUE(version.has_value());
  EXPECT_NE(std::string(theApp.m_strHelpFilePath).find("FRENCHFINOVAR98FORWIN32.HLP"), std::string::npos)
      << theApp.m_strHelpFilePath.GetString();
  EXPECT_EQ(names.size(), 34u);
  EXPECT_EQ(caption, "Nouveau");  // dialog 142 of the French library
  // The French titles in dictionary order: the accents do not put "Propriété" first.
  auto at = [&names](const char* title) { return std::find(names.begin(), names.end(), title) - names.begin(); };
  EXPECT_LT(at("Préservation du patrimoine - comparaison avec un placement"), at("Projection de l'impôt sur les gains en capital"));
  EXPECT_LT(at("Projection de l'impôt sur les gains en capital"), at("Propriété partagée"));
  EXPECT_LT(at("Propriété partagée"), at("Rente assurée de bienfaisance"));
  EXPECT_LT(at("Rente assurée de bienfaisance"), static_cast<long>(names.size()));
  // The splash picture carries the French tag line: the English picture but for its band.
  ASSERT_NE(theApp.GetSplash(), nullptr);
  const QImage shown = theApp.GetSplash()->Picture().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage english = CFINOVARSplashWnd::ProgramPicture().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), english.size());
  int inTheBand = 0, elsewhere = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != english.pixel(x, y))
        ++(y >= SplashPicture::kTagTop && y < SplashPicture::kTagTop + SplashPicture::kTagHeight ? inTheBand : elsewhere);
  EXPECT_GT(inTheBand, 100);
  EXPECT_EQ(elsewhere, 0);
  // Left in the build tree for a person to read.
  const char* build = std::getenv("FINOVAR_BUILD_DIR");
  fs::create_directories(fs::path(build ? build : ".") / "test-artifacts");
  theApp.GetSplash()->grab().save(QString::fromStdString((fs::path(build ? build : ".") / "test-artifacts" / "splash-fr.png").string()));
}

TEST_F(StartupTest, WithoutASwitchTheLocaleAndTheOutputSettingDecide) {
  Install();
  SetUser("OutputLanguage", "French");
  ::setenv("LANG", "en_CA.UTF-8", 1);
  OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
  ASSERT_TRUE(Start());
  EXPECT_FALSE(theApp.IsFrenchUI());
  EXPECT_TRUE(theApp.m_pIdstApp->HasFlag(CStringTable::kEnglish));
  EXPECT_TRUE(theApp.m_pIdstOutput->HasFlag(CStringTable::kFrench));
  EXPECT_NE(std::string(theApp.m_strHelpFilePath).find("\\FINOVAR98FORWIN32.HLP"), std::string::npos);
}

TEST_F(StartupTest, TheHiddenModeKeyword) {
  Install();
  struct Case { const char* arg; BOOL hidden; };
  for (Case c : {Case{"-quarvo", TRUE}, Case{"/QuArVo", TRUE}, Case{"-QUARVO2000", TRUE}, Case{"-quarv", FALSE}}) {
    OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
    ASSERT_TRUE(Start({c.arg}));
    EXPECT_EQ(theApp.m_bHiddenMode, c.hidden) << c.arg;
    // No row is reserved for the hidden mode: the same 34 concepts and the chart template.
    EXPECT_EQ(theApp.m_pDocManager->GetTemplateCount(), 35);
    theApp.ExitInstance();
  }
}

TEST_F(StartupTest, IsMaximizedOpensTheFrameMaximised) {
  Install();
  SetUserInt("IsMaximized", 1);
  OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
  ASSERT_TRUE(Start());
  EXPECT_TRUE(theApp.GetMainFrame()->windowState() & Qt::WindowMaximized);
}

TEST_F(StartupTest, TheCapitalGainsRateAndItsDefault) {
  Install();
  OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
  ASSERT_TRUE(Start());
  EXPECT_DOUBLE_EQ(theApp.m_dCapGainsIncRate, 0.5);
  EXPECT_FALSE(theApp.GetMainFrame()->windowState() & Qt::WindowMaximized);
  theApp.ExitInstance();
  SetUser("CapGainsIncRate", "not a number");
  OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
  ASSERT_TRUE(Start());
  EXPECT_DOUBLE_EQ(theApp.m_dCapGainsIncRate, 0.0);
}

TEST_F(StartupTest, ADocumentOnTheCommandLineOpensInsteadOfTheChooser) {
  Install();
  const std::string doc = (program / "SMITH.RER").string();
  std::ofstream(doc, std::ios::binary) << std::string("\xD4\x03", 2);
  // .rer is RP_ER; this file holds only its version word: the open fails, naming the file,
  // and the start ends after saying so.
  EXPECT_FALSE(Start({doc}));
  EXPECT_FALSE(chooserSeen);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_NE(boxes.boxes[0].text.find("SMITH.RER ends before"), std::string::npos) << boxes.boxes[0].text;
  EXPECT_EQ(boxes.boxes[1].text, "ProcessShellCommand failed");
  theApp.ExitInstance();
  // A name no concept owns cannot be opened, and the start ends after saying so.
  boxes.boxes.clear();
  EXPECT_FALSE(Start({"notes.txt"}));
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text, "ProcessShellCommand failed");
}

TEST_F(StartupTest, TheMainFrameComesFromResource150) {
  Install();
  OnChooser([](CNewConceptDlg& dlg) { dlg.CancelButton()->click(); });
  ASSERT_TRUE(Start());
  CMainFrame* frame = theApp.GetMainFrame();
  // Menu entries by command id, with the accelerator table's keys; commands without a
  // handler yet are greyed.
  QAction* fileNew = frame->FindCommandAction(57600);
  ASSERT_NE(fileNew, nullptr);
  EXPECT_TRUE(fileNew->isEnabled());
  EXPECT_FALSE(fileNew->statusTip().isEmpty());
  ASSERT_NE(frame->FindKeyAction(57600), nullptr);
  EXPECT_EQ(frame->FindKeyAction(57600)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_TRUE(frame->FindKeyAction(57600)->isEnabled());
  ASSERT_NE(frame->FindCommandAction(57609), nullptr);
  EXPECT_FALSE(frame->FindCommandAction(57609)->isEnabled());
  ASSERT_NE(frame->FindKeyAction(57609), nullptr);
  EXPECT_EQ(frame->FindKeyAction(57609)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
  EXPECT_FALSE(frame->FindKeyAction(57609)->isEnabled());
  ASSERT_NE(frame->FindKeyAction(33200), nullptr);  // Ctrl+1, a key without a menu entry
  EXPECT_EQ(frame->FindKeyAction(33200)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
  EXPECT_EQ(frame->FindCommandAction(33200), nullptr);
  // The greyed recent-file entry stays greyed.
  ASSERT_NE(frame->FindCommandAction(57616), nullptr);
  EXPECT_FALSE(frame->FindCommandAction(57616)->isEnabled());
  // Ctrl+N runs File-New: the chooser comes up again.
  bool again = false;
  OnChooser([&](CNewConceptDlg& dlg) {
    again = true;
    dlg.CancelButton()->click();
  });
  frame->FindKeyAction(57600)->trigger();
  EXPECT_TRUE(again);
}

// The user value that keeps the frame's placement; empty when there is none.
std::string KeptPlacement() {
  CRegKey k(HKEY_CURRENT_USER, kProductKeyPath, KEY_READ);
  CString value;
  const bool found = k.QueryValue(CMainFrame::kPlacementValue, value) != FALSE;
  k.Close();
  return found ? value.ToStdString() : std::string();
}

TEST_F(StartupTest, TheFrameOpensWholeOnTheScreenAtItsKeptPlacement) {
  Install();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_GE(area.width(), 640);
  ASSERT_GE(area.height(), 480);
  const QRect mostOfIt = area.adjusted(area.width() / 16, area.height() / 16, -area.width() / 16, -area.height() / 16);
  // The frame's client area, given what the window frame adds around it.
  struct Case { const char* kept; std::function<QRect(QMargins)> expected; };
  const Case cases[] = {
      {nullptr, [&](QMargins) { return mostOfIt; }},  // the first start
      {"100,80,500,400", [](QMargins) { return QRect(100, 80, 500, 400); }},
      // Off the screen (a screen since gone): brought back whole, its size kept.
      {"5000,5000,640,480",
       [&](QMargins m) { return QRect(area.right() - m.right() - 639, area.bottom() - m.bottom() - 479, 640, 480); }},
      {"-300,-200,500,400", [&](QMargins m) { return QRect(area.left() + m.left(), area.top() + m.top(), 500, 400); }},
      // Larger than the screen: the whole work area.
      {"-300,-200,30000,20000", [&](QMargins m) { return area.marginsRemoved(m); }},
      // Not a placement: as the first start.
      {"garbage", [&](QMargins) { return mostOfIt; }},
      {"10,20,0,300", [&](QMargins) { return mostOfIt; }},
      {"1,2,3", [&](QMargins) { return mostOfIt; }},
      {"1,2,3,4,5", [&](QMargins) { return mostOfIt; }},
      {"", [&](QMargins) { return mostOfIt; }},
  };
  for (const Case& c : cases) {
    const char* what = c.kept != nullptr ? c.kept : "(none)";
    if (c.kept != nullptr) SetUser(CMainFrame::kPlacementValue, c.kept);
    CMainFrame* frame = StartToTheFrame();
    ASSERT_NE(frame, nullptr) << what;
    QApplication::processEvents();  // the window system's word on the geometry
    const QRect client = frame->geometry(), outer = frame->frameGeometry();
    const QMargins margins(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                           outer.bottom() - client.bottom());
    EXPECT_EQ(client, c.expected(margins)) << what;
    EXPECT_TRUE(area.contains(outer)) << what;
    theApp.ExitInstance();
  }
}

TEST_F(StartupTest, TheFrameKeepsItsPlacementForTheNextStart) {
  Install();
  EXPECT_EQ(KeptPlacement(), "");
  // Moved and sized by the user, then closed: kept.
  CMainFrame* frame = StartToTheFrame();
  ASSERT_NE(frame, nullptr);
  frame->setGeometry(40, 30, 600, 450);
  QApplication::processEvents();
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(KeptPlacement(), "40,30,600,450");
  theApp.ExitInstance();
  // Closed maximised: the placement it goes back to is kept, not the whole screen.
  frame = StartToTheFrame();
  ASSERT_NE(frame, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(frame->geometry(), QRect(40, 30, 600, 450));
  frame->showMaximized();
  QApplication::processEvents();
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(KeptPlacement(), "40,30,600,450");
}

TEST_F(StartupTest, TheChooserOpensOverTheFrameAndWholeOnTheScreen) {
  Install();
  struct Case { const char* kept; bool centred; };
  // The frame as most of the screen, and a small frame in the screen's bottom-right corner.
  for (Case c : {Case{nullptr, true}, Case{"5000,5000,320,200", false}}) {
    if (c.kept != nullptr) SetUser(CMainFrame::kPlacementValue, c.kept);
    QRect atStart;
    CMainFrame* frame = StartToTheFrame([&](CNewConceptDlg& dlg) { atStart = dlg.Dialog()->frameGeometry(); });
    ASSERT_NE(frame, nullptr);
    const QRect area = frame->screen()->availableGeometry();
    // At start-up, before the frame shows: in the middle of the screen (less the few
    // pixels of a window frame it could not know of before it was shown).
    EXPECT_LE((atStart.center() - area.center()).manhattanLength(), 8) << atStart.x() << "," << atStart.y();
    // Ctrl+N later: over the frame, as far as the screen allows.
    QRect later;
    OnChooser([&](CNewConceptDlg& dlg) {
      later = dlg.Dialog()->frameGeometry();
      dlg.CancelButton()->click();
    });
    frame->FindKeyAction(57600)->trigger();
    ASSERT_TRUE(later.isValid());
    EXPECT_TRUE(area.contains(later)) << later.x() << "," << later.y() << " " << later.width() << "x" << later.height();
    if (c.centred) {
      EXPECT_LE((later.center() - frame->frameGeometry().center()).manhattanLength(), 1);
    }
    theApp.ExitInstance();
  }
}

// A font as the eye tells fonts apart.
std::string Looks(const QFont& font) {
  return QFontInfo(font).family().toStdString() + " " + std::to_string(QFontInfo(font).pointSizeF());
}

TEST_F(StartupTest, MenusBoxesTipsAndTheFileDialogSpeakInTheDialogsFont) {
  Install();
  std::string dialogFont;
  OnChooser([&](CNewConceptDlg& dlg) {
    dialogFont = Looks(dlg.Dialog()->font());
    ASSERT_TRUE(Select(dlg, 9));
    dlg.OkButton()->click();
  });
  ASSERT_TRUE(Start());
  ASSERT_FALSE(dialogFont.empty());
  CMainFrame* frame = theApp.GetMainFrame();
  EXPECT_EQ(Looks(QApplication::font()), dialogFont);
  EXPECT_EQ(Looks(frame->menuBar()->font()), dialogFont);
  QAction* fileNew = frame->FindCommandAction(57600);
  ASSERT_NE(fileNew, nullptr);
  auto* fileMenu = qobject_cast<QMenu*>(fileNew->parent());
  ASSERT_NE(fileMenu, nullptr);
  EXPECT_EQ(Looks(fileMenu->font()), dialogFont);
  EXPECT_EQ(Looks(QToolTip::font()), dialogFont);
  QMessageBox box(QMessageBox::Warning, "FINOVAR", "text", QMessageBox::Ok, frame);
  EXPECT_EQ(Looks(box.font()), dialogFont);
  // File-Open's dialog: Qt's own, in the same font.
  std::string fileDialogFont;
  bool nativeDialog = true;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      fileDialogFont = Looks(dialog->font());
      nativeDialog = !dialog->testOption(QFileDialog::DontUseNativeDialog);
      dialog->reject();
    }
  });
  watch.start(10);
  EXPECT_TRUE(frame->OnCommand(57601));
  watch.stop();
  EXPECT_EQ(fileDialogFont, dialogFont);
  EXPECT_FALSE(nativeDialog);
}

}  // namespace
