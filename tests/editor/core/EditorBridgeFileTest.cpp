// The editor's bridge file: its defaults, every refusal of its reader with the editor's id,
// files it writes that the main program's reader takes, and its document's load and save.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/casedata/BridgeFileLoad.h"
#include "app/core/ProductKey.h"
#include "editor/core/CBridgeFileDoc.h"
#include "editor/core/CSpanwrightCommandLineInfo.h"
#include "editor/core/EditorBridgeFile.h"
#include "editor/core/SpanwrightSettings.h"
#include "forms/stores/CRegKey.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/DynamicLibrary.h"
#include "platform/win/Resources.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "tests/app/casedata/CaseDataFixture.h"

namespace {

using Bytes = std::vector<BYTE>;

// The baseline record: the crafted cases edit copies of it, and the save test expects exactly
// these bytes on disk.
Bytes EditorDefaultRecord() {
  CInternalBridgeInfo info;
  ApplyEditorDefaults(info);
  return WriteEditorBridgeRecord(info);
}

// Turns the reader's exception into a number the tests can compare. 0 stands for an accepted file,
// so no message may have the id 0.
int EditorRead(const Bytes& bytes, CInternalBridgeInfo& into) {
  try {
    ReadEditorBridgeFile(bytes, into);
  } catch (const CFINOVARException& e) {
    return e.GetMessageId();
  }
  return 0;
}
int EditorRead(const Bytes& bytes) {
  CInternalBridgeInfo info;
  return EditorRead(bytes, info);
}
// The main program's reader on the same bytes: 0 when it takes them.
int MainRead(const Bytes& bytes) {
  // This reader takes a file rather than a byte vector, so the bytes are wrapped in a memory file.
  CInternalBridgeInfo info;
  CMemFile file(bytes);
  try {
    ReadBridgeFile(file, info);
  } catch (const CFINOVARException& e) {
    return e.GetMessageId();
  }
  return 0;
}

// Uses memcpy because the record is packed: offsets such as 461 and 725 are not multiples of four.
// at() checks the first offset, so the caller must leave room for four bytes.
void PutI32(Bytes& b, std::size_t at, std::int32_t v) { std::memcpy(&b.at(at), &v, 4); }
// Clears the whole 36-byte field first, so nothing of a longer old text stays behind. A text of 36
// characters fills the field and leaves no terminating zero, which the case "name without
// terminator" relies on.
void PutText(Bytes& b, std::size_t at, const std::string& text) {
  std::memset(&b.at(at), 0, 36);
  std::memcpy(&b.at(at), text.data(), std::min<std::size_t>(text.size(), 36));
}
// Takes a fixed width and keeps zero bytes, so a comparison covers the terminator too.
std::string TextAt(const Bytes& b, std::size_t at, std::size_t width = 36) {
  return std::string(reinterpret_cast<const char*>(&b.at(at)), width);
}

class EditorFileTest : public ::testing::Test {
 protected:
  NcpiProgramDirectory m_program;
};

TEST_F(EditorFileTest, NewCaseHoldsTheEditorsDefaults) {
  CInternalBridgeInfo info;
  ApplyEditorDefaults(info);
  EXPECT_STREQ(info.m_strProductName, "Generic Product");
  EXPECT_STREQ(info.m_strClientName, "Mr. Prospect");
  EXPECT_EQ(+info.m_dwConceptMask1, 0u);
  EXPECT_EQ(+info.m_dwColumnMask, 127u);
  EXPECT_STREQ(info.m_Insureds[0].m_strName, "Mr. Prospect");
  for (int k = 1; k < 5; ++k) EXPECT_STREQ(info.m_Insureds[k].m_strName, "") << k;
  EXPECT_EQ(info.GetScheduleValue(0, 0), 1000.0);
  EXPECT_EQ(info.GetScheduleValue(0, 1), 0.0);
  EXPECT_EQ(+info.m_nYears, 60);
  EXPECT_EQ(+info.m_nPremiumYears, 60);
}

// One edit of the default record's bytes and the answer expected from the editor's reader.
struct Crafted {
  const char* name;
  std::function<void(Bytes&)> change;
  int id;  // 0: accepted
};

// The offsets are those of the packed record: years at 144, premium years at 145, the insured
// count at 465, then entries of 47 bytes from 466 with the age first, the name at +3 and the face
// amount at +39. The second insured's age is thus byte 466 + 47 = 513.
TEST_F(EditorFileTest, ReaderRefusesEachBadFieldWithTheEditorsId) {
  // A case has to reach the check it names without tripping another. So some move the policy type
  // at 461 away from single life before they change the insureds, and "years 0" clears the premium
  // years too, which would otherwise exceed the years.
  const std::vector<Crafted> cases = {
      {"one byte short", [](Bytes& b) { b.pop_back(); }, kEdMsgBadFileSize},
      {"one byte long", [](Bytes& b) { b.push_back(0); }, kEdMsgBadFileSize},
      {"empty", [](Bytes& b) { b.clear(); }, kEdMsgBadFileSize},
      {"age 100", [](Bytes& b) { b[110] = 100; }, kEdMsgBadAge},
      {"gender 2", [](Bytes& b) { b[109] = 2; }, kEdMsgBadGender},
      {"class 2", [](Bytes& b) { b[111] = 2; }, kEdMsgBadClass},
      {"product type 5", [](Bytes& b) { PutI32(b, 146, 5); }, kEdMsgBadProductType},
      {"product type -1", [](Bytes& b) { PutI32(b, 146, -1); }, kEdMsgBadProductType},
      {"death benefit 4", [](Bytes& b) { PutI32(b, 150, 4); }, kEdMsgBadDBType},
      {"term with death benefit 2", [](Bytes& b) { PutI32(b, 146, 4); PutI32(b, 150, 2); }, kEdMsgTermNotLevel},
      {"term with level death benefit", [](Bytes& b) { PutI32(b, 146, 4); PutI32(b, 150, 0); }, 0},
      {"exempt 2", [](Bytes& b) { b[154] = 2; }, kEdMsgBadExempt},
      {"policy type 7", [](Bytes& b) { PutI32(b, 461, 7); }, kEdMsgBadPolicyType},
      {"single life with two insureds", [](Bytes& b) { b[465] = 2; }, kEdMsgSingleLifeInsureds},
      {"insured age 100", [](Bytes& b) { PutI32(b, 461, 3); b[466 + 47] = 100; b[465] = 2; }, kEdMsgBadInsuredAge},
      {"joint face differs", [](Bytes& b) { PutI32(b, 461, 1); b[465] = 2; }, kEdMsgInsuredFace},
      // Found by fuzzing: the refusal's detail once turned the amount into a whole number.
      {"insured face not a number",
       [](Bytes& b) {
         // NaN compares unequal to every number, so it cannot match the case's face amount.
         const double nan = std::nan("");
         std::memcpy(&b.at(466 + 39), &nan, sizeof nan);
       },
       kEdMsgInsuredFace},
      {"single life other age", [](Bytes& b) { b[466] = 41; }, kEdMsgSingleLifeMismatch},
      {"single life name in other case", [](Bytes& b) { PutText(b, 469, "MR. PROSPECT"); }, 0},
      {"entry beyond the count ignored", [](Bytes& b) { PutI32(b, 461, 3); b[465] = 2; b[466 + 4 * 47] = 200; }, 0},
      {"column mask 4096", [](Bytes& b) { PutI32(b, 725, 4096); }, kEdMsgBadColumnMask},
      {"column mask 4095", [](Bytes& b) { PutI32(b, 725, 4095); }, 0},
      {"column bit 3 missing", [](Bytes& b) { PutI32(b, 725, 127 - 8); }, kEdMsgMissingColumns},
      {"name without terminator", [](Bytes& b) { PutText(b, 1, std::string(36, 'P')); }, 0},
      {"name with trailing blank", [](Bytes& b) { PutText(b, 73, "Ms. Broker "); }, 0},
      {"years 0", [](Bytes& b) { b[144] = 0; b[145] = 0; }, kEdMsgBadYears},
      {"years 101", [](Bytes& b) { b[144] = 101; }, kEdMsgBadYears},
      {"years 100", [](Bytes& b) { b[144] = 100; }, 0},
      {"premium years above years", [](Bytes& b) { b[145] = 61; }, kEdMsgBadPremiumYears},
      {"bands 0", [](Bytes& b) { b[415] = 0; }, kEdMsgBadBandCount},
      {"bands 6", [](Bytes& b) { b[415] = 6; }, kEdMsgBadBandCount},
      {"bands 5", [](Bytes& b) { b[415] = 5; }, 0},
      {"insureds 0", [](Bytes& b) { b[465] = 0; }, kEdMsgBadInsuredCount},
      {"insureds 6", [](Bytes& b) { PutI32(b, 461, 3); b[465] = 6; }, kEdMsgBadInsuredCount},
      {"insureds 5", [](Bytes& b) { PutI32(b, 461, 3); b[465] = 5; }, 0},
  };
  const Bytes base = EditorDefaultRecord();
  for (const Crafted& c : cases) {
    // A fresh copy for each case keeps the edits from adding up, including those that change the
    // length.
    Bytes bytes = base;
    c.change(bytes);
    EXPECT_EQ(EditorRead(bytes), c.id) << c.name;
    if (c.id != 0) {
      EXPECT_NE(GetEditorMessageText(c.id), nullptr) << c.name;
    }
  }
}

TEST_F(EditorFileTest, ColumnMaskMessageNamesTheTestedLimit) {
  // 4095 is twelve set bits, one for each year column; 4096 is the first value above it.
  EXPECT_NE(std::strstr(GetEditorMessageText(kEdMsgBadColumnMask), "4095"), nullptr);
}

TEST_F(EditorFileTest, WriterMarksTheFileAndTheMainProgramTakesIt) {
  CInternalBridgeInfo info;
  ApplyEditorDefaults(info);
  // Forty letters exceed the 36-byte field, so the writer keeps 35 and a zero. The first insured
  // gets the same name so that it still agrees with the client.
  info.m_strClientName = std::string(40, 'C').c_str();
  info.m_Insureds[0].m_strName = std::string(40, 'C').c_str();
  info.m_strAgentName = "Ms. Broker  ";
  info.m_Insureds[3].m_strName = "Third ";
  info.m_strWithdrawalLibPath = "";
  const Bytes bytes = WriteEditorBridgeRecord(info);
  // A header of 729 bytes, then 12 columns of 100 years with 8 bytes a value: 729 + 9600 = 10329.
  ASSERT_EQ(bytes.size(), 10329u);
  // Byte 701 is the editor's mark; the main program writes 0 there.
  EXPECT_EQ(bytes[701], 255);
  EXPECT_EQ(bytes[702], 0);
  for (int i = 707; i < 725; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(TextAt(bytes, 37), std::string(35, 'C') + '\0');
  EXPECT_EQ(TextAt(bytes, 73, 11), std::string("Ms. Broker") + '\0');
  EXPECT_EQ(TextAt(bytes, 159, 1), std::string(1, '\0'));
  std::uint32_t mask = 0;
  std::memcpy(&mask, &bytes[725], 4);
  EXPECT_EQ(mask, 127u);
  double first = 0, second = 0;
  std::memcpy(&first, &bytes[729], 8);
  std::memcpy(&second, &bytes[737], 8);
  EXPECT_EQ(first, 1000.0);
  EXPECT_EQ(second, 0.0);

  // The main program takes what the editor wrote, with every one of its checks.
  EXPECT_EQ(MainRead(bytes), 0);
  // And the editor reads it back as written.
  CInternalBridgeInfo again;
  ASSERT_EQ(EditorRead(bytes, again), 0);
  // Compares a second writing instead of the fields, because the first has already shortened and
  // trimmed some of the texts in info.
  EXPECT_EQ(WriteEditorBridgeRecord(again), bytes);
}

TEST_F(EditorFileTest, FileOfTheMainProgramLoadsAndIsMarkedWhenSaved) {
  CInternalBridgeInfo main;
  CMemFile file;
  {
    // The archive's scope ends before the bytes are taken, since an MFC archive flushes its buffer
    // when it closes.
    CArchive ar(&file, CArchive::store);
    main.Serialize(ar);
  }
  Bytes bytes = file.Data();
  ASSERT_EQ(bytes[701], 0);
  std::memset(&bytes[707], 0x5A, 18);  // reserved bytes another writer left
  CInternalBridgeInfo info;
  ASSERT_EQ(EditorRead(bytes, info), 0);
  const Bytes written = WriteEditorBridgeRecord(info);
  // Saving sets the mark and clears the reserved bytes instead of carrying them over.
  EXPECT_EQ(written[701], 255);
  for (int i = 707; i < 725; ++i) EXPECT_EQ(written[i], 0) << i;
}

// A registry with the main program's machine key naming a data directory, and the document.
class EditorDocumentTest : public EditorFileTest {
 protected:
  // The save looks up the data directory in this key, so Path has to be there first. The view is
  // attached ahead of OnNewDocument, so a test that counts updates must start from a value taken
  // later.
  void SetUp() override {
    CRegKey root(HKEY_LOCAL_MACHINE, nullptr, 0), key;
    DWORD d = 0;
    ASSERT_TRUE(root.CreateKey(kProductKeyPath, nullptr, 0, KEY_ALL_ACCESS, key, &d));
    ASSERT_TRUE(key.SetValue("Path", MapHostToDos(m_data.Path()).c_str()));
    m_doc.m_onPathUsed = [this](const CString& path) { m_used.push_back(path.ToStdString()); };
    m_doc.AddView([this] { ++m_updates; });
    ASSERT_TRUE(m_doc.OnNewDocument());
  }
  std::string Target() const { return m_data.File("Bridge.f98"); }

  // The order matters: m_registry takes the path of the directory declared before it, and as
  // members are destroyed in reverse, the directory outlives it.
  TempDir m_registryDir;
  ScopedRegistryDirectory m_registry{m_registryDir.Path()};
  TempDir m_data;
  MessageBoxRecorder m_boxes;
  CBridgeFileDoc m_doc;
  std::vector<std::string> m_used;
  int m_updates = 0;
};

TEST_F(EditorDocumentTest, RefusedFileKeepsTheCaseAndIsNotOpened) {
  m_doc.GetCaseData()->m_strClientName = "Kept";
  m_doc.SetModifiedFlag();
  CInternalBridgeInfo* before = m_doc.GetCaseData();
  // One byte short, one byte long, and empty, against the right size of 10329.
  for (std::size_t size : {10328u, 10330u, 0u}) {
    m_data.Write("short.f98", std::string(size, '\0'));
    EXPECT_EQ(m_doc.OnOpenDocument(MapHostToDos(m_data.File("short.f98")).c_str()), CBridgeFileDoc::kRefused);
    // The same pointer shows that the document held on to its case object through the refusal.
    EXPECT_EQ(m_doc.GetCaseData(), before);
    EXPECT_STREQ(m_doc.GetCaseData()->m_strClientName, "Kept");
  }
  ASSERT_EQ(m_boxes.boxes.size(), 3u);
  EXPECT_EQ(m_boxes.boxes[0].text, GetEditorMessageText(kEdMsgBadFileSize));
  EXPECT_TRUE(m_used.empty());
  EXPECT_STREQ(m_doc.GetPathName(), "");
  // A file that cannot be read has a result of its own, apart from a refused one.
  EXPECT_EQ(m_doc.OnOpenDocument(MapHostToDos(m_data.File("absent.f98")).c_str()), CBridgeFileDoc::kNotRead);
}

TEST_F(EditorDocumentTest, AcceptedFileReplacesTheCaseAndEntersTheRecentFiles) {
  CInternalBridgeInfo info;
  info.m_strClientName = "Ann";
  // The names differ in letter case alone, which must not keep the file from opening.
  info.m_Insureds[0].m_strName = "ann";
  const Bytes bytes = WriteEditorBridgeRecord(info);
  m_data.Write("case.f98", std::string(bytes.begin(), bytes.end()));
  m_doc.SetModifiedFlag();
  const int updates = m_updates;
  const std::string path = MapHostToDos(m_data.File("case.f98"));
  ASSERT_EQ(m_doc.OnOpenDocument(path.c_str()), CBridgeFileDoc::kOpened);
  EXPECT_STREQ(m_doc.GetCaseData()->m_strClientName, "Ann");
  EXPECT_FALSE(m_doc.IsModified());
  EXPECT_EQ(m_updates, updates + 1);
  EXPECT_EQ(m_used, std::vector<std::string>{path});
}

TEST_F(EditorDocumentTest, SaveWritesTheDataDirectorysBridgeFile) {
  m_doc.SetModifiedFlag();
  ASSERT_TRUE(m_doc.OnFileSave());
  EXPECT_FALSE(m_doc.IsModified());
  const std::string written = m_data.Read("Bridge.f98");
  EXPECT_EQ(Bytes(written.begin(), written.end()), EditorDefaultRecord());
  ASSERT_EQ(m_used.size(), 1u);
  EXPECT_STREQ(m_doc.GetTitle(), "Bridge.f98");
}

TEST_F(EditorDocumentTest, SaveWithoutTheDataDirectorySavesNothing) {
  CRegKey machine(HKEY_LOCAL_MACHINE, kProductKeyPath, KEY_ALL_ACCESS);
  ASSERT_TRUE(machine.DeleteValue("Path"));
  m_doc.SetModifiedFlag();
  EXPECT_FALSE(m_doc.DoFileSave());
  // After a failed save the flag stays set, so the changes still count as unsaved.
  EXPECT_TRUE(m_doc.IsModified());
  ASSERT_EQ(m_boxes.boxes.size(), 1u);
  EXPECT_EQ(m_boxes.boxes[0].text, GetEditorMessageText(kEdMsgNoDataDirectory));
}

TEST_F(EditorDocumentTest, FailedSaveLeavesTheOldFileWhole) {
  // The old content has the full record length and one repeated byte, so a cut or partly
  // overwritten file would differ from it.
  const std::string old(10329, '\x42');
  m_data.Write("Bridge.f98", old);
  // Writes beyond 4096 bytes fail here, as on a full disk.
  struct rlimit before {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // Crossing the size limit raises SIGXFSZ, whose default action ends the process. With the signal
  // ignored, the write returns an error instead, and that is what the save has to handle.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  // Lowers the soft limit alone; the hard limit stays, so the old value can be set again. 4096 is
  // below a record's 10329 bytes, so the save cannot complete.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  m_doc.SetModifiedFlag();
  const BOOL saved = m_doc.OnFileSave();
  // Restored before the checks, because the limit holds for the whole process and would also hit
  // files the test framework writes.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(m_doc.IsModified());
  EXPECT_EQ(m_data.Read("Bridge.f98"), old);
  ASSERT_EQ(m_boxes.boxes.size(), 1u);
  EXPECT_EQ(m_boxes.boxes[0].text, "Failed to save document.");
  // Nothing but the old file is left in the data directory.
  int files = 0;
  // A temporary file left behind by the save would make the count 2.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_data.Path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(EditorDocumentTest, RecentFilesKeepFourNewestFirst) {
  CRecentFileList list;
  // A to E leave E, D, C, B, as A drops out. The sixth path then goes to the front as typed, which
  // gives b, E, D, C.
  for (const char* p : {"C:\\A.F98", "C:\\B.F98", "C:\\C.F98", "C:\\D.F98", "C:\\E.F98", "c:\\b.f98"}) list.Add(p);
  CRecentFileList again;
  // A second list reads the entries back, which shows that Add stores them without a separate
  // call.
  again.ReadList();
  ASSERT_EQ(again.Entries().size(), 4u);
  EXPECT_STREQ(again.Entries()[0], "c:\\b.f98");
  EXPECT_STREQ(again.Entries()[1], "C:\\E.F98");
  EXPECT_STREQ(again.Entries()[3], "C:\\C.F98");
}

}  // namespace

namespace {

// A switch counts when it begins with the language's name, whatever the letter case and after
// either - or /. So -Frenchman matches and -Fr is too short; without a match the language stays
// -1.
TEST(SpanwrightCommandLine, LanguageSwitchesMatchByPrefix) {
  struct Case {
    std::vector<const char*> args;
    int language;
    const char* file;
  };
  const std::vector<Case> cases = {
      {{}, -1, ""},
      {{"-french"}, 1, ""},
      {{"/FRENCH"}, 1, ""},
      {{"-Frenchman"}, 1, ""},
      {{"-Fr"}, -1, ""},
      {{"-ENGLISH", "Bridge.f98"}, 0, "Bridge.f98"},
      {{"-French", "Bridge.f98", "Other.f98"}, 1, "Bridge.f98"},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"spanwright"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    CSpanwrightCommandLineInfo info;
    info.ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    const std::string shown = c.args.empty() ? "(none)" : c.args.front();
    EXPECT_EQ(info.m_nLanguage, c.language) << shown;
    EXPECT_STREQ(info.m_strFileName, c.file) << shown;
    EXPECT_EQ(info.m_nShellCommand, *c.file ? CCommandLineInfo::FileOpen : CCommandLineInfo::FileNew) << shown;
  }
}

}  // namespace

namespace {

// Every message the editor's reader and save can give has its text in both language
// libraries, and the English library's reads as the editor's own English text.
TEST(SpanwrightLibraries, CarryEveryMessageOfTheReaderAndTheSave) {
  // FINOVAR_BUILD_DIR must be set, since the path is built straight from it.
  const std::string bin = std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/bin/";
  const int ids[] = {kEdMsgBadAge, kEdMsgMissingColumns, kEdMsgTermNotLevel, kEdMsgBadGender, kEdMsgBadClass,
                     kEdMsgBadProductType, kEdMsgBadDBType, kEdMsgBadPolicyType, kEdMsgSingleLifeInsureds,
                     kEdMsgBadInsuredAge, kEdMsgInsuredFace, kEdMsgSingleLifeMismatch, kEdMsgBadExempt,
                     kEdMsgBadColumnMask, kEdMsgBadFileSize, kEdMsgBadBandCount, kEdMsgBadInsuredCount,
                     kEdMsgBadYears, kEdMsgBadPremiumYears, kEdMsgNoDataDirectory};
  for (const char* name : {"SNWEnglish", "SNWFrench"}) {
    HMODULE lib = LoadLibraryA(MapHostToDos(bin + "lib" + name + ".so").c_str());
    ASSERT_NE(lib, nullptr) << name;
    for (int id : ids) {
      CString text;
      ASSERT_TRUE(LoadResourceString(lib, static_cast<UINT>(id), text)) << name << " " << id;
      // GetEditorMessageText gives English, so for the French library the test asks just that the
      // text is there.
      if (std::string(name) == "SNWEnglish") {
        EXPECT_STREQ(text, GetEditorMessageText(id)) << id;
      }
    }
    FreeLibrary(lib);
  }
}

}  // namespace
