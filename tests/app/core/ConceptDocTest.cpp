// The concept document without a window: its file (version word, record, case data,
// remarks), the refusals that change nothing, the output-language switch, the one-window
// rule through the other document's save prompt, the withdrawal-library rule, and saves
// that replace a file only when they are complete.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/casedata/BridgeMessages.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/CConceptDoc.h"
#include "app/core/CConceptDocManager.h"
#include "app/core/CConceptDocTemplate.h"
#include "app/core/CFINOVARProfile.h"
#include "app/core/ConceptRecords.h"
#include "app/core/IConceptDocHost.h"
#include "app/core/ProductKey.h"
#include "forms/stores/CStringTable.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/AppDirectories.h"
#include "forms/stores/InstalledData.h"
#include "platform/CArchive.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "tests/app/casedata/CaseDataFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestConceptRecord.h"

namespace {

namespace fs = std::filesystem;

// Answers the document code without a window. Each file prompt is logged and then either cancelled
// or given the name in answer, so a test can check both what was asked and what the reply led to.
class Shell : public IConceptShell {
 public:
  // The chooser cancels every time; the tests pick a concept through Template() instead.
  int RunChooser(const std::vector<CConceptDocTemplate*>&, CConceptDocTemplate*&, CString&) override { return IDCANCEL; }
  BOOL PromptFileName(const FilePrompt& p, CString& name) override {
    // Logged before the cancel check, so a cancelled prompt still counts. The Save As test reads
    // its proposals this way.
    prompts.push_back(p);
    proposed.push_back(name.ToStdString());
    if (answer.empty()) return FALSE;
    name = answer.c_str();
    return TRUE;
  }
  void PostExit() override {}
  // An id outside the table gives an empty string. The texts listed are the two prompt titles and
  // the catch-all filter that the Save As test expects.
  CString LoadString(UINT id) override {
    static const std::map<UINT, std::string> texts = {{62063, "Save"}, {62064, "Save As"}, {61442, "*.*"}};
    auto it = texts.find(id);
    return it != texts.end() ? CString(it->second.c_str()) : CString();
  }
  int ActiveConceptIndex() override { return -1; }
  BOOL OpenDocumentFile(const char*) override { return FALSE; }

  std::string answer;  // empty: the prompt is cancelled
  std::vector<FilePrompt> prompts;
  std::vector<std::string> proposed;
};

// Supplies the profile and window state that documents ask for, and keeps what they report back,
// so tests can look at the title and the recent files.
class Host : public IConceptDocHost {
 public:
  CFINOVARProfile* GetProfile() override { return &profile; }
  void SetMainWindowTitle(const char* t) override { title = t; }
  bool IsMainWindowMaximized() const override { return maximized; }
  void AddToRecentFileList(const char* path) override { recent.push_back(path); }
  CFINOVARProfile profile;
  std::vector<std::string> recent;  // the paths the documents took, in order
  std::string title;
  bool maximized = false;
};

// Names for the templates. Only 32 and 27 have a name of their own, because tests compare titles,
// filters or messages with them; the other concepts share one text.
const char* Name(int i) { return i == 32 ? "Early Retirement" : i == 27 ? "Segregated Fund Deposit" : "A concept"; }

// The case exactly as Serialize stores it. Comparing these bytes covers every stored field at
// once, including those no test names.
std::vector<BYTE> CaseBytes(CInternalBridgeInfo& info) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  info.Serialize(ar);
  return file.Data();
}

// Besides the bytes, tests use the size of this result to find where the case data starts in a
// file: at 2 + size.
std::vector<BYTE> RecordBytes(CConceptRecord& record) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  record.Serialize(ar);
  return file.Data();
}

// Sets up a profile, the text store, a live case and one template per test concept. Tests open
// documents through Template(), steer prompts through shell.answer and boxes.QueueReply(), and
// find the open document with Only().
class ConceptDocTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // In place before any key is created, so that the keys below go into the test's own directory.
    registry.emplace(hives.Path());
    CRegKey m(HKEY_LOCAL_MACHINE, nullptr, 0), u(HKEY_CURRENT_USER, nullptr, 0), k;
    DWORD d = 0;
    ASSERT_TRUE(m.CreateKey(kProductKeyPath, nullptr, 0, KEY_ALL_ACCESS, k, &d));
    k.Close();
    ASSERT_TRUE(u.CreateKey(kProductKeyPath, nullptr, 0, KEY_ALL_ACCESS, k, &d));
    k.Close();
    ASSERT_TRUE(host.profile.Open(kProductKeyPath));
    SetConceptDocHost(&host);

    // The installed text store, for the texts that follow the output language.
    drives.emplace('D', std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
    // The store below is opened by its bare file name, so the data directory has to be set first.
    g_dataDir = CFileSpec();
    g_dataDir.SetDirectory("D:\\");
    texts = std::make_unique<CStringTableFile>("FINOVAR.WCT");
    ASSERT_TRUE(texts->IsOpen());
    stores.emplace(texts.get(), nullptr);
    // Kept for the whole test. The language test reads this same pointer before and after a
    // switch, which shows that the table changes in place.
    output = texts->GetTable(texts->Load("IDST_OUTPUT", CStringTableFile::kEnglish));
    ASSERT_NE(output, nullptr);

    caseData = std::make_unique<CInternalBridgeInfo>();
    // Comes before the next lines, which write the case through g_pBridgeInfo.
    bridge.emplace(caseData.get());
    // No library by default, so saving is unrestricted unless a test sets a path.
    g_pBridgeInfo->m_strWithdrawalLibPath = "";
    // A known amount. Tests overwrite it with 2000 or 3000 and expect 1000 back once a saved file
    // is opened.
    g_pBridgeInfo->m_dCaseAmount = 1000.0;
    manager = std::make_unique<CConceptDocManager>(&shell);
    // The concepts that the tests open. Each gets the same test record class, which is what lets
    // Record() cast without a check.
    for (int index : {32, 27, 4, 6, 7, 8, 33, 21}) {
      RegisterTestConceptRecord(index);
      rows.push_back({index, "TEST_CONCEPT_View", 0, "IDI_TEST_CONCEPT", "IDD_TEST_CONCEPT", nullptr});
    }
    // A second loop on purpose: each template is given the address of its row, and a push_back
    // after that could move the rows and leave the pointers dangling.
    for (const CONCEPT_ENTRY& row : rows)
      manager->AddDocTemplate(std::make_unique<CConceptDocTemplate>(150, "CConceptDoc", "CChildFrame",
                                                                    row.m_lpszViewClass, row.m_nConceptIndex, &row, Name));
    // The flag is static and outlives a test, so one that stopped early could otherwise make the
    // saves of the next one fail.
    TEST_CONCEPT_Record::s_failStoring = false;
  }
  // Runs in reverse of the setup: documents close while their record classes, the case and the
  // host still exist, and the profile closes only after the host is detached.
  void TearDown() override {
    manager.reset();  // closes what is still open
    for (const CONCEPT_ENTRY& row : rows) UnregisterConceptRecord(row.m_nConceptIndex);
    bridge.reset();
    stores.reset();
    SetConceptDocHost(nullptr);
    host.profile.Close();
  }

  // Returns null for a concept that SetUp did not add. The tests use the result unchecked, so a
  // new index must go into the list there first.
  CConceptDocTemplate* Template(int index) {
    for (int i = 0; i < manager->GetTemplateCount(); ++i) {
      auto* t = static_cast<CConceptDocTemplate*>(manager->GetTemplate(i));
      if (t->m_nConceptIndex == index) return t;
    }
    return nullptr;
  }
  // Null both when nothing is open and when several documents are, so a non-null result proves
  // that exactly one is.
  static CConceptDoc* Only() {
    const auto& live = CConceptDoc::LiveDocuments();
    return live.size() == 1 ? live.front() : nullptr;
  }
  static TEST_CONCEPT_Record& Record(CConceptDoc* doc) { return *static_cast<TEST_CONCEPT_Record*>(doc->m_pRecord); }

  // A new RP_ER illustration of the test concept with values of its own, saved.
  std::string SaveOne(const char* name, BYTE language = 0) {
    // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. The
    // document stays open afterwards; callers that need it gone call CloseAll().
    EXPECT_TRUE(Template(32)->OpenDocumentFile(nullptr));
    CConceptDoc* doc = CConceptDoc::LiveDocuments().back();
    TEST_CONCEPT_Record& r = Record(doc);
    r.m_strClientName = "Mr. Smith";
    r.m_nAge = 52;
    r.m_mAmount.SetValue(250000.0);
    // 0 is English and 1 is French, as the language test shows.
    r.m_nOutputLanguage = language;
    r.m_nFrequency = 1;
    r.m_nDeposits = 12;
    r.m_dGrowth = 3.5;
    r.m_nDeferral = 7;
    doc->GetRemarks()->SetRemarksRtf(kRemarks);
    const std::string path = dir.File(name);
    EXPECT_TRUE(doc->DoSave(path.c_str()));
    return path;
  }
  void CloseAll() { manager->CloseAllDocuments(); }
  // An entry that is not there reads as an empty string, which matches neither language name.
  std::string OutputLanguage() { return host.profile.GetProfileString(kProfileUser, "OutputLanguage", "").ToStdString(); }

  static constexpr const char* kRemarks = "{\\rtf1\\ansi Pay yourself first.\\par}";
  TempDir dir;
  // Separate from dir, because the failed-save test counts the entries in dir and expects only its
  // document.
  TempDir hives;
  NcpiProgramDirectory ncpi;
  Host host;
  Shell shell;
  // Logs each message box and answers with the queued replies. Tests clear the log before a step
  // whose boxes they count.
  MessageBoxRecorder boxes;
  // Optional, as are the other scoped members below, so that SetUp decides when each takes effect
  // and in which order.
  std::optional<ScopedRegistryDirectory> registry;
  std::optional<ScopedDriveMappings> drives;
  ScopedAppDirectories directories;  // g_dataDir among them
  std::unique_ptr<CStringTableFile> texts;
  std::optional<ScopedInstalledStores> stores;
  std::unique_ptr<CInternalBridgeInfo> caseData;
  std::optional<ScopedBridgeInfo> bridge;
  CStringTable* output = nullptr;
  // The templates point into this vector, so it must not grow once they exist. Declared before
  // manager, it is also destroyed after it.
  std::vector<CONCEPT_ENTRY> rows;
  std::unique_ptr<CConceptDocManager> manager;
};

// Checks the file piece by piece, then loads it over a different case and saves it again. Equal
// bytes at the end show that loading loses nothing.
TEST_F(ConceptDocTest, ASavedIllustrationIsItsRecordTheCaseAndTheRemarksAndReopensTheSame) {
  const std::string path = SaveOne("SMITH.RER");
  CConceptDoc* doc = Only();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetPathName().ToStdString(), path);
  EXPECT_STREQ(doc->GetTitle(), "SMITH.RER");
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(host.recent, std::vector<std::string>{path}) << "a saved file heads the recent files";

  // 2 + record + 10329 + RTF, nothing else.
  const std::vector<BYTE> record = RecordBytes(*doc->m_pRecord);
  // Taken while the case still has the amount from SetUp, to compare with both the file and the
  // case after reopening.
  const std::vector<BYTE> caseData = CaseBytes(*g_pBridgeInfo);
  ASSERT_EQ(caseData.size(), 10329u);
  const std::string file = dir.Read("SMITH.RER");
  ASSERT_EQ(file.size(), 2 + record.size() + 10329 + std::string(kRemarks).size());
  // The version word is stored low byte first: D4 03 is 0x03D4, or 980.
  EXPECT_EQ(file.substr(0, 2), std::string("\xD4\x03", 2));
  EXPECT_EQ(file.substr(2, record.size()), std::string(record.begin(), record.end()));
  EXPECT_EQ(file.substr(2 + record.size(), 10329), std::string(caseData.begin(), caseData.end()));
  EXPECT_EQ(file.substr(2 + record.size() + 10329), kRemarks);
  CloseAll();

  // Another case is loaded meanwhile; opening the file brings its own case back.
  g_pBridgeInfo->m_dCaseAmount = 2000.0;
  // A second field is changed too, so the comparison below passes only if the whole case was
  // replaced.
  g_pBridgeInfo->m_nYears = 30;
  ASSERT_TRUE(Template(32)->OpenDocumentFile(path.c_str()));
  doc = Only();
  ASSERT_NE(doc, nullptr);
  TEST_CONCEPT_Record& r = Record(doc);
  EXPECT_TRUE(r.IsCreatedForLoading());
  EXPECT_STREQ(r.m_strClientName, "Mr. Smith");
  EXPECT_EQ(r.m_nAge, 52);
  EXPECT_EQ(r.m_mAmount.GetValue(), 250000.0);
  EXPECT_EQ(r.m_nFrequency, 1);
  EXPECT_EQ(r.m_nDeposits, 12);
  EXPECT_EQ(r.m_dGrowth, 3.5);
  EXPECT_EQ(r.m_nDeferral, 7);
  EXPECT_EQ(CaseBytes(*g_pBridgeInfo), caseData);
  EXPECT_EQ(doc->GetRemarks()->GetRemarksRtf(), kRemarks);
  EXPECT_TRUE(doc->m_bRecalc && doc->m_bRepaginate);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(host.title, "FINOVAR Early Retirement");
  // Saved again, it is the same file.
  ASSERT_TRUE(doc->DoSave(dir.File("AGAIN.RER").c_str()));
  EXPECT_EQ(dir.Read("AGAIN.RER"), file);

  // A change through the form asks to be saved; once saved, closing asks nothing.
  doc->m_bDocModified = TRUE;
  // Setting the form's flag alone is enough for IsModified() to report a change.
  EXPECT_TRUE(doc->IsModified());
  // The document already has a path, so no name is asked for. A prompt would be cancelled, since
  // shell.answer is empty, and the document would stay modified.
  doc->OnFileSave();
  EXPECT_FALSE(doc->IsModified());
  boxes.boxes.clear();
  EXPECT_TRUE(doc->CloseWindow());
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ConceptDocTest, AnEmptyRemarksBoxStillWritesAWholeRtfDocument) {
  ASSERT_TRUE(Template(32)->OpenDocumentFile(nullptr));
  CConceptDoc* doc = Only();
  ASSERT_TRUE(doc->DoSave(dir.File("EMPTY.RER").c_str()));
  const std::string file = dir.Read("EMPTY.RER");
  // The tail is found by counting back from the end of the file; the size check that follows then
  // rules out stray bytes in between.
  EXPECT_EQ(file.substr(file.size() - std::string(kEmptyRemarksRtf).size()), kEmptyRemarksRtf);
  EXPECT_EQ(file.size(), 2 + RecordBytes(*doc->m_pRecord).size() + 10329 + std::string(kEmptyRemarksRtf).size());
}

// Each damaged file must be refused before anything live is touched: the case, the projection
// years, the output language, the open window and the recent files.
TEST_F(ConceptDocTest, ARefusedFileChangesNothingAndSaysWhy) {
  const std::string good = SaveOne("GOOD.RER", 1);  // a French illustration
  const std::string bytes = dir.Read("GOOD.RER");
  // Measured before CloseAll(), since Only() needs the document open.
  const std::size_t recordSize = RecordBytes(*Only()->m_pRecord).size();
  CloseAll();
  // The file is French and the profile English, so a refused file that had already applied its
  // language would be noticed.
  host.profile.WriteProfileString(kProfileUser, "OutputLanguage", "English");
  // The illustration open now, whose window must stay.
  ASSERT_TRUE(Template(27)->OpenDocumentFile(nullptr));
  // Differs from the 1000 in the file, so that a partly loaded case would show.
  g_pBridgeInfo->m_dCaseAmount = 3000.0;
  const std::vector<BYTE> live = CaseBytes(*g_pBridgeInfo);
  // Read through a static of CL_VALUES and not from the case, so comparing the case bytes might
  // miss a change to it.
  const int years = CL_VALUES::GetProjectionYears();

  std::string badAge = bytes;
  // The case begins after the 2 version bytes and the record, and the age is byte 110 of it. 120
  // is outside the accepted range.
  badAge[2 + recordSize + 110] = static_cast<char>(120);  // the case's age
  std::string badFlag = bytes;
  // The concept's own 16 bytes end the record, so the byte before them is 17 from its end. 2 is
  // neither English nor French.
  badFlag[2 + recordSize - 17] = 2;  // the output language, the last common field before the concept's 16 bytes
  struct Case {
    const char* why;
    std::string file;
    std::string message;  // a part of the message shown
  };
  // Each entry damages one part of the good file. A bare version word passes the version check and
  // is then reported as cut short, while an empty file has no version to read and gets the
  // old-version message.
  const Case cases[] = {
      {"only the version word", bytes.substr(0, 2), "ends before the illustration"},
      {"cut inside the record", bytes.substr(0, 10), "ends before the illustration"},
      {"cut inside the case data", bytes.substr(0, 2 + recordSize + 5000), "ends before the illustration"},
      {"an older version", std::string("\xD3\x03", 2) + bytes.substr(2), CConceptDocManager::kOldVersionMessage},
      {"an empty file", "", CConceptDocManager::kOldVersionMessage},
      {"a case data check", badAge, GetBridgeMessageText(kMsgBadAge)},
      {"a record check", badFlag, "output language"},
      {"remarks that are no RTF", bytes.substr(0, 2 + recordSize + 10329) + "plain words", "not rich text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    dir.Write("BAD.RER", c.file);
    // Cleared for each file, so that the count of one below means one message per refusal.
    boxes.boxes.clear();
    EXPECT_FALSE(Template(32)->OpenDocumentFile(dir.File("BAD.RER").c_str()));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_NE(boxes.boxes[0].text.find(c.message), std::string::npos) << boxes.boxes[0].text;
    EXPECT_EQ(CaseBytes(*g_pBridgeInfo), live);
    EXPECT_EQ(CL_VALUES::GetProjectionYears(), years);
    EXPECT_EQ(OutputLanguage(), "English");
    ASSERT_NE(Only(), nullptr);  // the other window was not asked to close
    EXPECT_EQ(Only()->GetConceptIndex(), 27);
    EXPECT_EQ(host.recent, std::vector<std::string>{good}) << "a refused file is no recent file";
  }
  // The good file opens, and its case takes the place of the live one.
  boxes.QueueReply(IDNO);  // the other illustration's prompt
  ASSERT_TRUE(Template(32)->OpenDocumentFile(good.c_str()));
  // One entry from saving the file and one from opening it; the host keeps duplicates.
  EXPECT_EQ(host.recent, (std::vector<std::string>{good, good}));
  EXPECT_EQ(g_pBridgeInfo->m_dCaseAmount, 1000.0);
}

TEST_F(ConceptDocTest, AFrenchIllustrationSwitchesTheOutputLanguageOnce) {
  const std::string french = SaveOne("FRENCH.RER", 1);
  CloseAll();
  host.profile.WriteProfileString(kProfileUser, "OutputLanguage", "English");
  // Proves the starting state, so that the French text below can only come from opening the file.
  ASSERT_STREQ(output->GetString(12), "March");
  ASSERT_TRUE(Template(32)->OpenDocumentFile(french.c_str()));
  EXPECT_EQ(OutputLanguage(), "French");
  EXPECT_STREQ(output->GetString(12), "mars");
  EXPECT_TRUE(output->HasFlag(CStringTable::kFrench));
  CloseAll();
  // Opening a second French file with French already set must leave the language alone and not
  // toggle it back.
  ASSERT_TRUE(Template(32)->OpenDocumentFile(french.c_str()));
  EXPECT_EQ(OutputLanguage(), "French");
  EXPECT_STREQ(output->GetString(12), "mars");
  CloseAll();
  // An English one switches back.
  const std::string english = SaveOne("ENGLISH.RER", 0);
  CloseAll();
  ASSERT_TRUE(Template(32)->OpenDocumentFile(english.c_str()));
  EXPECT_EQ(OutputLanguage(), "English");
  EXPECT_STREQ(output->GetString(12), "March");
}

// Opening a second concept first has to close the open one, so the answer given at its save prompt
// decides which of the two survives.
TEST_F(ConceptDocTest, OneConceptWindowAtATimeThroughTheOtherWindowsPrompt) {
  ASSERT_TRUE(Template(21)->OpenDocumentFile(nullptr));
  CConceptDoc* first = Only();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->IsModified());  // a new illustration asks to be saved

  // Cancel at the other window's prompt: the new document is abandoned.
  boxes.QueueReply(IDCANCEL);
  EXPECT_FALSE(Template(32)->OpenDocumentFile(nullptr));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Save changes to " + first->GetTitle().ToStdString() + "?");
  EXPECT_EQ(boxes.boxes[0].type, UINT{MB_YESNOCANCEL | MB_ICONEXCLAMATION});
  EXPECT_EQ(Only(), first);

  // Yes, and the save prompt cancelled: the other stays, the new one goes.
  boxes.QueueReply(IDYES);
  // shell.answer is still empty, so the file prompt is cancelled. A cancelled save counts as a
  // refusal to close, not as permission to discard.
  EXPECT_FALSE(Template(32)->OpenDocumentFile(nullptr));
  EXPECT_EQ(Only(), first);

  // Yes with a name: the other is saved, with the case it was made for, and closed.
  const std::vector<BYTE> caseBefore = CaseBytes(*g_pBridgeInfo);
  shell.answer = dir.File("FIRST.GCA");
  boxes.QueueReply(IDYES);
  ASSERT_TRUE(Template(32)->OpenDocumentFile(nullptr));
  ASSERT_NE(Only(), nullptr);
  EXPECT_EQ(Only()->GetConceptIndex(), 32);
  const std::string saved = dir.Read("FIRST.GCA");
  // Guards the offset below: it is unsigned, and with a file shorter than the case it would wrap
  // around to a huge number.
  ASSERT_GT(saved.size(), 10329u);
  // Counted back from the end, because the record that would give the offset from the front went
  // with its document.
  EXPECT_EQ(saved.substr(saved.size() - std::string(kEmptyRemarksRtf).size() - 10329, 10329),
            std::string(caseBefore.begin(), caseBefore.end()));

  // No: the other goes unsaved.
  boxes.QueueReply(IDNO);
  ASSERT_TRUE(Template(21)->OpenDocumentFile(nullptr));
  EXPECT_EQ(Only()->GetConceptIndex(), 21);
}

TEST_F(ConceptDocTest, TheWithdrawalLibraryRuleForTheSevenConcepts) {
  // saves and asks describe what is still allowed while a withdrawal library is set. Without a
  // library every concept saves and asks.
  struct Case { int index; bool saves; bool asks; };
  const Case cases[] = {{4, false, false},  {6, false, false},  {7, false, false}, {8, false, false},
                        {32, false, false}, {33, false, false}, {27, true, false}, {21, true, true}};
  for (const bool library : {true, false}) {
    g_pBridgeInfo->m_strWithdrawalLibPath = library ? "C:\\PROGRAM FILES\\INSURER\\TAPWELL.DLL" : "";
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "concept " << c.index << (library ? " with" : " without") << " a library");
      CloseAll();
      boxes.boxes.clear();
      shell.prompts.clear();
      ASSERT_TRUE(Template(c.index)->OpenDocumentFile(nullptr));
      CConceptDoc* doc = Only();
      const std::string name = "RULE" + std::to_string(c.index);
      shell.answer = dir.File(name);
      doc->OnFileSaveAs();
      // With a library, concept 27 gives true here: the file is written after one prompt, yet
      // closing it modified asks nothing. Concept 4 gives false: no file and no prompt.
      EXPECT_EQ(fs::exists(dir.File(name)), !library || c.saves);
      // A blocked save stops before the file prompt, so the user is never asked for a name that
      // cannot be used.
      EXPECT_EQ(shell.prompts.size(), !library || c.saves ? 1u : 0u);
      EXPECT_EQ(doc->IsSaveBlocked() != FALSE, library && !c.saves);
      // Modified again, the document asks on closing only where the rule lets it.
      doc->m_bDocModified = TRUE;
      EXPECT_EQ(doc->IsModified() != FALSE, !library || c.asks);
      // Queued even where no prompt will come. Every reply in this test is IDNO, so one left over
      // would answer a later prompt the same way.
      boxes.QueueReply(IDNO);
      EXPECT_TRUE(doc->CloseWindow());
      // The count runs from the clear at the start of the pass, so a zero also shows that the
      // blocked Save As put up no message.
      EXPECT_EQ(boxes.boxes.size(), !library || c.asks ? 1u : 0u);
      // The names are used again in the pass without a library, where a file left from the first
      // pass would satisfy the existence check by itself. Removing a file that is not there does
      // no harm.
      fs::remove(dir.File(name));
    }
  }
}

TEST_F(ConceptDocTest, SaveAsProposesTheTitleUpToItsFirstSeparatorWithTheExtension) {
  ASSERT_TRUE(Template(32)->OpenDocumentFile(nullptr));
  CConceptDoc* doc = Only();
  EXPECT_STREQ(doc->GetTitle(), "Concept1");
  struct Case { const char* title; const char* proposed; };
  for (const Case& c : {Case{"Concept1", "Concept1.rer"}, Case{"Smith plan", "Smith.rer"}, Case{"A#1", "A.rer"},
                        Case{"50%", "50.rer"}, Case{"x;y", "x.rer"}, Case{"a/b", "a.rer"}, Case{"a\\b", "a.rer"}}) {
    doc->SetTitle(c.title);
    doc->OnFileSaveAs();  // cancelled
    EXPECT_EQ(shell.proposed.back(), c.proposed);
  }
  // A reference into the prompts vector, valid only until the next prompt is added, so its checks
  // come before the copy is saved.
  const FilePrompt& p = shell.prompts.back();
  EXPECT_STREQ(p.title, "Save");
  EXPECT_FALSE(p.open);
  EXPECT_EQ(p.flags, DWORD{OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST});
  const std::vector<std::pair<std::string, std::string>> filters = {{"Early Retirement (.rer)", "*.rer"}, {"*.*", "*.*"}};
  EXPECT_EQ(p.filters, filters);
  // A copy is saved under the "Save As" title and leaves the document's own name alone.
  shell.answer = dir.File("COPY.RER");
  // The null path makes it ask for a name; FALSE keeps the document from taking that name as its
  // own.
  EXPECT_TRUE(doc->DoSave(nullptr, FALSE));
  EXPECT_STREQ(shell.prompts.back().title, "Save As");
  EXPECT_TRUE(doc->GetPathName().IsEmpty());
  EXPECT_TRUE(fs::exists(dir.File("COPY.RER")));
  // Once saved under a name, that name is proposed.
  ASSERT_TRUE(doc->DoSave(dir.File("NAMED.RER").c_str()));
  shell.answer.clear();
  doc->OnFileSaveAs();
  // The whole path is proposed now, no longer a name made from the title.
  EXPECT_EQ(shell.proposed.back(), dir.File("NAMED.RER"));
}

TEST_F(ConceptDocTest, AFailedSaveLeavesTheOldFileAsItWasAndSaysSo) {
  const std::string path = SaveOne("KEEP.RER");
  const std::string before = dir.Read("KEEP.RER");
  CConceptDoc* doc = Only();
  // Changes the record so that a save which did get through would alter the file and fail the
  // comparison below.
  Record(doc).m_nAge = 60;
  doc->SetModifiedFlag();
  TEST_CONCEPT_Record::s_failStoring = true;
  boxes.boxes.clear();
  // Save, Save As onto the same file, and the save prompt all fail the same way.
  shell.answer = path;
  // This save uses the document's own path; the next one asks for a name and is given the same
  // path.
  EXPECT_FALSE(doc->DoFileSave());
  EXPECT_FALSE(doc->DoSave(nullptr));
  boxes.QueueReply(IDYES);
  // FALSE stops the caller from closing, so the unsaved change is not lost.
  EXPECT_FALSE(doc->SaveModified());
  EXPECT_EQ(dir.Read("KEEP.RER"), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator{}), 1);  // no stray file
  ASSERT_EQ(boxes.boxes.size(), 4u);  // two failures, the prompt, its failure
  EXPECT_NE(boxes.boxes[0].text.find("Failed to save document."), std::string::npos);
  EXPECT_NE(boxes.boxes[0].text.find("is as it was"), std::string::npos);
  // A failed save must not clear the modified state, or the next close would drop the change
  // without asking.
  EXPECT_TRUE(doc->IsModified());
  // A folder that is not there.
  TEST_CONCEPT_Record::s_failStoring = false;
  boxes.boxes.clear();
  // The missing folders are not created; the save fails with one message.
  EXPECT_FALSE(doc->DoSave(dir.File("NO/SUCH/FOLDER.RER").c_str()));
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(ConceptDocTest, AConceptWithoutItsRecordClassIsRefusedByName) {
  // TearDown unregisters this concept once more, so removing it twice has to be harmless.
  UnregisterConceptRecord(32);
  EXPECT_FALSE(Template(32)->OpenDocumentFile(nullptr));
  // Only the version word is written. The message must still name the record class and not a file
  // cut short, so the class is looked up before the record is read.
  dir.Write("ANY.RER", std::string("\xD4\x03", 2));
  EXPECT_FALSE(Template(32)->OpenDocumentFile(dir.File("ANY.RER").c_str()));
  ASSERT_EQ(boxes.boxes.size(), 2u);
  for (const auto& box : boxes.boxes) {
    EXPECT_NE(box.text.find("\"Early Retirement\" (RP_ER)"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("RP_ER_Record"), std::string::npos);
  }
  // Neither refusal may leave a half-made document in the list.
  EXPECT_TRUE(CConceptDoc::LiveDocuments().empty());
  EXPECT_STREQ(ConceptRecordClassName(13), "CI_CAB_Record");
  EXPECT_EQ(ConceptRecordClassName(29), nullptr);
}

TEST_F(ConceptDocTest, ADocumentRecordsWhetherTheMainWindowWasMaximisedWhenItGoes) {
  for (const bool maximized : {true, false}) {
    ASSERT_TRUE(Template(32)->OpenDocumentFile(nullptr));
    // Set after the document is open, so the value recorded has to be the one at closing.
    host.maximized = maximized;
    // A new illustration counts as modified; clearing that lets the window close without a prompt.
    Only()->SetModifiedFlag(FALSE);
    EXPECT_TRUE(Only()->CloseWindow());
    // The default of -1 tells an entry that was never written from a recorded 0.
    EXPECT_EQ(host.profile.GetProfileInt(kProfileUser, "IsMaximized", -1), maximized ? 1 : 0);
  }
}

}  // namespace
