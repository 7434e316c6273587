/*
 * Drives CConceptDocManager through File New, File Open and its file dialogs without a real window
 * or document. The fixture hands it a shell that gives prepared answers and templates that only
 * record, while message boxes are collected for inspection. A test sets the answers, calls the
 * manager and then reads the records. The two ways of opening leave different traces: File New
 * ends in a template and shows in g_requests, File Open ends in the shell and shows in
 * shell.opened. The last tests call the helpers for sample files and compatibility messages
 * directly.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/core/CConceptDocManager.h"
#include "app/core/ConceptChooser.h"
#include "app/core/StartingUp.h"
#include "platform/MessageBox.h"

namespace {

namespace fs = std::filesystem;

// Records what the manager asks of the user interface and answers as told.
class FakeShell : public IConceptShell {
 public:
  // Fills both output arguments whatever the result is, so on a cancel the manager still sees a
  // chosen template and has to go by the return value. A negative chooseIndex gives no template;
  // any other value must be below the number of templates offered.
  int RunChooser(const std::vector<CConceptDocTemplate*>& templates, CConceptDocTemplate*& chosen,
                 CString& samplePath) override {
    ++choosers;
    offered = templates;
    chosen = chooseIndex >= 0 ? templates[static_cast<std::size_t>(chooseIndex)] : nullptr;
    samplePath = sample.c_str();
    return chooserResult;
  }
  // The answer is written even when promptOk is FALSE, which lets a test notice a manager that
  // uses the name of a cancelled dialog.
  BOOL PromptFileName(const FilePrompt& p, CString& name) override {
    prompts.push_back(p);
    name = promptAnswer.c_str();
    return promptOk;
  }
  void PostExit() override { ++exits; }
  // An id that is not in the map gives an empty string.
  CString LoadString(UINT id) override {
    auto it = strings.find(id);
    return it != strings.end() ? CString(it->second.c_str()) : CString();
  }
  int ActiveConceptIndex() override { return active; }
  BOOL OpenDocumentFile(const char* path) override {
    opened.push_back(path);
    return TRUE;
  }

  int chooserResult = IDOK;
  int chooseIndex = 0;
  std::string sample;
  int choosers = 0, exits = 0, active = -1;
  std::vector<CConceptDocTemplate*> offered;
  std::vector<FilePrompt> prompts;
  std::string promptAnswer;
  BOOL promptOk = TRUE;
  std::vector<std::string> opened;
  std::map<UINT, std::string> strings = {
      {61700, "Failed to create empty document."}, {61442, "*.*"}, {62062, "Open"}};
};

// The map is static, so the returned pointers stay valid after the call. An index without a name
// gives "", which is never null.
const char* Name(int i) {
  static const std::map<int, std::string> names = {{32, "Early Retirement"}, {21, "Capital Accumulation"},
                                                   {0, "Insured Investment"}};
  auto it = names.find(i);
  return it != names.end() ? it->second.c_str() : "";
}

// What the templates were asked to open: (concept index, path; empty for a new document).
std::vector<std::pair<int, std::string>> g_requests;

// A template that only records what it is asked to open.
class RecordingTemplate : public CConceptDocTemplate {
 public:
  using CConceptDocTemplate::CConceptDocTemplate;
  BOOL OpenDocumentFile(const char* path) override {
    // A null path means a new document. It is turned into "" because a std::string must not be
    // built from a null pointer.
    g_requests.emplace_back(m_nConceptIndex, path ? path : "");
    return TRUE;
  }
};

// Finds the table row of the concept and builds a recording template from it. Except for the chart
// index, the index has to be in g_ConceptTable, since the view class is read from its row.
std::unique_ptr<CConceptDocTemplate> Template(int index) {
  const CONCEPT_ENTRY* row = nullptr;
  for (const CONCEPT_ENTRY& e : g_ConceptTable)
    if (e.m_nConceptIndex == index) row = &e;
  // The chart template is built without a table row, so this case comes before the row is used.
  if (index == kChartConceptIndex)
    return std::make_unique<RecordingTemplate>(150, "CConceptDoc", "CChartFrame", "CChartView", index, nullptr, Name);
  return std::make_unique<RecordingTemplate>(150, "CConceptDoc", "CChildFrame", row->m_lpszViewClass, index, row, Name);
}

class DocManagerTest : public ::testing::Test {
 protected:
  // g_requests is global and outlives the fixture, so what an earlier test recorded is cleared
  // here.
  void SetUp() override {
    g_requests.clear();
    // The process id keeps test programs that run at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("finovar-docmgr-" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Replaces a file of the same name, and the unnamed stream is closed before the path is
  // returned, so the caller can open the file at once.
  std::string Write(const char* name, std::vector<unsigned char> bytes) {
    std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // The tests run as if the start-up were over; the one about cancelling puts a TRUE scope on top.
  ScopedStartingUp running{FALSE};
  fs::path dir;
  FakeShell shell;
  MessageBoxRecorder boxes;
};

using Requests = std::vector<std::pair<int, std::string>>;
Requests Opened() {
  return g_requests;
}

TEST_F(DocManagerTest, NewWithoutTemplatesSaysSo) {
  CConceptDocManager m(&shell);
  m.OnFileNew();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Failed to create empty document.");
  EXPECT_EQ(shell.choosers, 0);
}

TEST_F(DocManagerTest, NewWithOneTemplateSkipsTheChooser) {
  CConceptDocManager m(&shell);
  m.AddDocTemplate(Template(32));
  m.OnFileNew();
  EXPECT_EQ(shell.choosers, 0);
  EXPECT_EQ(Opened(), (Requests{{32, ""}}));
}

TEST_F(DocManagerTest, NewRunsTheChooserOverTheTemplatesInOrder) {
  CConceptDocManager m(&shell);
  m.AddDocTemplate(Template(32));
  m.AddDocTemplate(Template(21));
  m.AddDocTemplate(Template(kChartConceptIndex));
  // Counts from zero over all the templates offered, so 1 picks concept 21.
  shell.chooseIndex = 1;
  m.OnFileNew();
  ASSERT_EQ(shell.offered.size(), 3u);
  EXPECT_EQ(shell.offered[0]->m_nConceptIndex, 32);
  EXPECT_EQ(Opened(), (Requests{{21, ""}}));
  // The chooser's list leaves out the chart template.
  std::vector<ChooserEntry> entries = ChooserEntries(shell.offered);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_STREQ(entries[0].name, "Early Retirement");
  EXPECT_STREQ(entries[1].name, "Capital Accumulation");
}

TEST_F(DocManagerTest, CancelEndsTheProgramOnlyAtStartUp) {
  CConceptDocManager m(&shell);
  m.AddDocTemplate(Template(32));
  m.AddDocTemplate(Template(kChartConceptIndex));
  shell.chooserResult = IDCANCEL;
  m.OnFileNew();
  EXPECT_EQ(shell.exits, 0);
  // The same cancel now counts as one during the start-up. The counter goes on from 0 above to 1
  // and then 2.
  ScopedStartingUp atStartUp(TRUE);
  m.OnFileNew();
  EXPECT_EQ(shell.exits, 1);
  shell.chooserResult = -1;  // a chooser that could not be filled ends the start the same way
  m.OnFileNew();
  EXPECT_EQ(shell.exits, 2);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(DocManagerTest, SampleFilesAreTestedForTheirVersionWord) {
  CConceptDocManager m(&shell);
  m.AddDocTemplate(Template(21));
  m.AddDocTemplate(Template(kChartConceptIndex));
  shell.chooserResult = IDC_SAMPLE;
  // The version word is stored low byte first: D4 03 is 3 * 256 + 212 = 980, and D3 03 is 979.
  struct Case { const char* why; std::vector<unsigned char> bytes; bool message; bool opensSample; };
  const Case cases[] = {
      {"980 = D4 03 opens the sample", {0xD4, 0x03, 1, 2}, false, true},
      {"979 is an older version: an empty document instead", {0xD3, 0x03, 1, 2}, true, false},
      {"one byte cannot hold the word", {0xD4}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The manager and the recorders serve all the cases, so the records of the previous one are
    // dropped first.
    g_requests.clear();
    boxes.boxes.clear();
    shell.sample = Write("SAMPLE.GCA", c.bytes);
    m.OnFileNew();
    EXPECT_EQ(boxes.boxes.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(boxes.boxes[0].text, CConceptDocManager::kOldVersionMessage);
    }
    // The template is asked to open in each case. A refused sample changes only the path, which
    // becomes empty and so means a new document.
    EXPECT_EQ(Opened(), (Requests{{21, c.opensSample ? shell.sample : ""}}));
  }
  // A sample that cannot be opened goes to the open, which reports its own failure.
  g_requests.clear();
  boxes.boxes.clear();
  shell.sample = (dir / "MISSING.GCA").string();
  m.OnFileNew();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(Opened(), (Requests{{21, shell.sample}}));
}

TEST_F(DocManagerTest, OpenInsistsOnTheVersionWord) {
  CConceptDocManager m(&shell);
  m.AddDocTemplate(Template(32));
  shell.promptAnswer = Write("OLD.RER", {0xD3, 0x03});
  m.OnFileOpen();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, CConceptDocManager::kOldVersionMessage);
  EXPECT_TRUE(shell.opened.empty());

  shell.promptAnswer = Write("NEW.RER", {0xD4, 0x03});
  m.OnFileOpen();
  EXPECT_EQ(shell.opened, std::vector<std::string>{shell.promptAnswer});

  // promptAnswer still names the usable file, so only the dialog's return value can keep the count
  // of opened files at 1.
  shell.promptOk = FALSE;
  m.OnFileOpen();
  EXPECT_EQ(shell.opened.size(), 1u);
  // One prompt for each of the three OnFileOpen calls, the refused and the cancelled one included.
  ASSERT_EQ(shell.prompts.size(), 3u);
  EXPECT_STREQ(shell.prompts[0].title, "Open");
  EXPECT_EQ(shell.prompts[0].flags, DWORD{OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST});
  EXPECT_TRUE(shell.prompts[0].open);
}

TEST_F(DocManagerTest, FileDialogFilters) {
  CConceptDocManager m(&shell);
  m.AddDocTemplate(Template(32));
  m.AddDocTemplate(Template(21));
  m.AddDocTemplate(Template(kChartConceptIndex));  // no name, no extension: not listed
  CString name;
  m.DoPromptFileName(name, 62062, OFN_FILEMUSTEXIST, TRUE, nullptr);
  const std::vector<std::pair<std::string, std::string>> all = {
      {"Early Retirement (.rer)", "*.rer"}, {"Capital Accumulation (.gca)", "*.gca"}, {"*.*", "*.*"}};
  EXPECT_EQ(shell.prompts.back().filters, all);
  EXPECT_EQ(shell.prompts.back().defaultExt, "rer");
  // Filter indexes count from 1, and with no active concept the first filter is selected.
  EXPECT_EQ(shell.prompts.back().filterIndex, 1);

  // Concept 21 is the second template added, hence filter 2.
  shell.active = 21;  // an open dialog preselects the active concept's filter
  m.DoPromptFileName(name, 62062, 0, TRUE, nullptr);
  EXPECT_EQ(shell.prompts.back().filterIndex, 2);

  // A save dialog for one template lists that template only.
  m.DoPromptFileName(name, 62064, OFN_PATHMUSTEXIST, FALSE, m.GetTemplate(1));
  const std::vector<std::pair<std::string, std::string>> one = {
      {"Capital Accumulation (.gca)", "*.gca"}, {"*.*", "*.*"}};
  EXPECT_EQ(shell.prompts.back().filters, one);
  EXPECT_EQ(shell.prompts.back().defaultExt, "gca");
  EXPECT_EQ(shell.prompts.back().filterIndex, 1);
  // The caller's flags are added to the two that the manager sets itself.
  EXPECT_EQ(shell.prompts.back().flags, DWORD{OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST});

  // The template of a file is found by its extension, whatever its case.
  EXPECT_EQ(m.FindTemplateFor("C:\\CASES\\SMITH.RER"), m.GetTemplate(0));
  EXPECT_EQ(m.FindTemplateFor("smith.gca"), m.GetTemplate(1));
  EXPECT_EQ(m.FindTemplateFor("smith.txt"), nullptr);
  // A name that is nothing but an extension belongs to no template.
  EXPECT_EQ(m.FindTemplateFor(".rer"), nullptr);
}

TEST_F(DocManagerTest, SampleFilesLieInTheDataDirectory) {
  CFileSpec data;
  ASSERT_EQ(data.SetDirectory("C:\\FINOVAR\\DATA"), CFileSpec::kOk);
  EXPECT_STREQ(SampleFileFor(data, 21), "C:\\FINOVAR\\DATA\\SAMPLE.GCA");
  std::string rw = Write("SAMPLE.RER", {0xD4, 0x03});
  EXPECT_TRUE(IsSampleUsable(rw.c_str()));
  EXPECT_FALSE(IsSampleUsable((dir / "SAMPLE.GCA").string().c_str()));
  if (geteuid() != 0) {  // root may write anything
    // Read-only is enough to make the sample unusable although its version word is right. TearDown
    // can still delete it, since deleting needs write permission on the folder and not on the
    // file.
    chmod(rw.c_str(), 0444);
    EXPECT_FALSE(IsSampleUsable(rw.c_str()));
  }
}

TEST_F(DocManagerTest, CompatibilityMessagesBeepAndUseTheStopIcon) {
  // Both lookups answer "?" for any number but the expected one, so a wrong number shows up in the
  // text or caption compared below.
  auto err = [](int i) -> const char* { return i == 40 ? "Product %s is not intended for this concept." : "?"; };
  auto app = [](int i) -> const char* { return i == 11 ? "FINOVAR Error" : "?"; };
  ConceptCompatVerdict v{true, {{40, -1, true}}};
  EXPECT_TRUE(ShowCompatibilityVerdict(v, err, app, "UL 2000"));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Product UL 2000 is not intended for this concept.");
  EXPECT_EQ(boxes.boxes[0].caption, "FINOVAR Error");
  EXPECT_EQ(boxes.boxes[0].type, UINT{MB_OK | MB_ICONSTOP});
  EXPECT_EQ(boxes.beeps, std::vector<UINT>{MB_ICONEXCLAMATION});
  // The result follows the verdict's accepted flag, also when there is no message to show.
  EXPECT_FALSE(ShowCompatibilityVerdict({false, {}}, err, app, ""));
}

}  // namespace
