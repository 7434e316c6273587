/*
 * Checks a store of named text sections, each held in an English and a French copy. Helpers build
 * the bytes of strings, copies and whole stores by hand; the fixture opens them, and the tests
 * load sections by name and read texts by index and component. A loaded section keeps its index
 * and its object when the language changes, so the copies must match in shape. Opening checks the
 * index, while damage inside a section shows only on loading, as a message box and -1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "forms/stores/CSimpleStringItem.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "tests/support/Bytes.h"
#include "tests/support/StoreBytes.h"
#include "tests/support/StoreTest.h"

namespace {

// ---- hand-made copies ---------------------------------------------------------------------

Bytes Simple(const std::string& text, unsigned size, bool scrambled = false) {
  // Layout: a kind byte, the length, the buffer size, then the characters without a terminator.
  // Bit 4 of the kind marks scrambled characters. Length and size are separate, and a length above
  // the size is refused on loading.
  Bytes b;
  b.u8(scrambled ? 1 | 2 | 4 : 1 | 2).u16(static_cast<unsigned>(text.size())).u16(size);
  for (char c : text) b.u8(scrambled ? CSimpleStringItem::Scramble(static_cast<BYTE>(c)) : static_cast<BYTE>(c));
  return b;
}

// Layout: kind 2, the number of components, the room for components, a 16-bit word, then each part
// with its length written twice before its characters. The word 40 is what GetStringSize later
// returns for this string. A count above the room is refused.
Bytes Multi(const std::vector<std::string>& parts, unsigned capacity) {
  Bytes b;
  b.u8(2).u8(static_cast<unsigned>(parts.size())).u8(capacity).u16(40);
  for (const std::string& p : parts) b.u16(static_cast<unsigned>(p.size())).u16(static_cast<unsigned>(p.size())).raw(p);
  return b;
}

// Flag 8 marks the English copy and 16 the French one; 2 is carried by both. The string count is a
// single byte, and the two words after it are the header words, counted from 0: GetHeaderWord(1)
// gives 0x2222.
Bytes Copy(unsigned flags, const std::string& name, const std::vector<Bytes>& strings) {
  Bytes b;
  b.u16(flags).text(name).u8(static_cast<unsigned>(strings.size())).u16(0x1111).u16(0x2222);
  for (const Bytes& s : strings) b.bytes(s);
  return b;
}

using Section = store_bytes::SectionCopies;

std::string Store(const std::vector<Section>& sections) { return store_bytes::TextStoreOfCopies(sections); }

// "S1" follows the output language (flag 2): a simple text whose French copy needs a larger
// buffer, a multi-part string of three components, an empty multi-part string (kind 0) and
// a scrambled text. "IDST_ERROR" follows the interface language.
std::vector<Section> Sample() {
  // Both copies of a section hold the same number of strings and components, which reading the
  // other language in place depends on. In S1 only string 0 has different buffer sizes, 5 and 7.
  return {
      {"S1",
       Copy(8 | 2, "S1", {Simple("Hello", 5), Multi({"a", "b", "c"}, 3), Bytes().u8(0), Simple("Secret", 6, true)}),
       Copy(16 | 2, "S1", {Simple("Bonjour", 7), Multi({"x", "y", "z"}, 3), Bytes().u8(0), Simple("Secret", 6, true)})},
      {"IDST_ERROR", Copy(8, "IDST_ERROR", {Simple("Error", 5)}), Copy(16, "IDST_ERROR", {Simple("Erreur", 6)})},
  };
}

class TextStore : public StoreTest {
 protected:
  // Each test store gets the same file name, which the message checks look for.
  std::unique_ptr<CStringTableFile> Open(const std::string& bytes) { return OpenStore<CStringTableFile>("FINOVAR.WCT", bytes); }
};

TEST_F(TextStore, OpensInTheDataDirectoryWhateverFolderTheNameGives) {
  dir.Write("FINOVAR.WCT", Store(Sample()));
  CStringTableFile store("C:\\ELSEWHERE\\finovar.wct");
  ASSERT_TRUE(store.IsOpen()) << store.GetErrorText().GetString();
  EXPECT_EQ(store.GetEntryCount(), 2);
  // Load answers the section's position in the index, so the second section gives 1.
  EXPECT_EQ(store.Load("IDST_ERROR", 0), 1);
}

TEST_F(TextStore, GetStringAnswersTextsAndTheTwoFixedTexts) {
  auto store = Open(Store(Sample()));
  int i = store->Load("S1", CStringTableFile::kEnglish);
  ASSERT_EQ(i, 0);
  const CStringTable* t = store->GetTable(i);
  struct Case {
    int index, component;
    const char* text;
  } cases[] = {
      {0, 0, "Hello"},
      {0, 5, "Hello"},  // a simple string ignores the component
      {1, 0, "a"},
      {1, 2, "c"},
      {1, 3, "INVALID STRING COMPONENT"},
      {1, -1, "INVALID STRING COMPONENT"},
      {2, 0, "INVALID STRING COMPONENT"},  // kind 0: no data, no components
      {3, 0, "Secret"},                    // unscrambled on reading
      {4, 0, "INVALID STRING INDEX"},      // the count
      {-1, 0, "INVALID STRING INDEX"},
  };
  for (const Case& c : cases) EXPECT_STREQ(t->GetString(c.index, c.component), c.text) << c.index << "," << c.component;
  EXPECT_EQ(t->GetCount(), 4);
  EXPECT_EQ(t->GetComponentCount(0), 1);
  EXPECT_EQ(t->GetComponentCount(1), 3);
  EXPECT_EQ(t->GetComponentCount(2), 0);
  EXPECT_EQ(t->GetStringLength(1), 1);
  // For a multi-part string the size is the word from its header, while the length above is that
  // of a component.
  EXPECT_EQ(t->GetStringSize(1), 40);
  EXPECT_EQ(t->GetStringSize(0), 5);
  // An index past the end counts as no components; it is not an error.
  EXPECT_EQ(t->GetComponentCount(9), 0);
  EXPECT_EQ(t->GetHeaderWord(1), 0x2222);
  EXPECT_TRUE(t->HasFlag(8));
  EXPECT_FALSE(t->HasFlag(16));
}

TEST_F(TextStore, ScrambledBytesAreTheConstantMinusTheCharacter) {
  // 'A' (0x41) is stored as 0xC5 - 0x41 = 0x84.
  EXPECT_EQ(CSimpleStringItem::Scramble('A'), 0x84);
  // The same function scrambles and unscrambles, because C - (C - x) = x: 0xC5 - 0x84 = 0x41.
  EXPECT_EQ(CSimpleStringItem::Scramble(0x84), 'A');
}

TEST_F(TextStore, OtherLanguageIsReadInPlaceWithOneSizingMessage) {
  auto store = Open(Store(Sample()));
  int i = store->Load("S1", CStringTableFile::kEnglish);
  // Taken before the language changes: callers may keep this pointer across a reload, and the
  // checks below read through it.
  CStringTable* before = store->GetTable(i);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(store->Load("S1", CStringTableFile::kFrench), i);
  // Fetching the text also ends the capture. Only one capture may be active at a time, so this
  // must come before the next CaptureStdout.
  std::string console = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(store->GetTable(i), before);  // the same object now speaks French
  EXPECT_STREQ(before->GetString(0, 0), "Bonjour");
  EXPECT_STREQ(before->GetString(1, 2), "z");
  EXPECT_STREQ(before->GetString(3, 0), "Secret");
  EXPECT_TRUE(before->HasFlag(16));
  EXPECT_EQ(console, "Error\a\a: String Table sizing failure\n");  // once: only "Bonjour" differs
  EXPECT_EQ(before->GetStringSize(0), 7);
  // Asked again in French: cached, nothing read, nothing printed.
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(store->Load("S1", CStringTableFile::kFrench), i);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  // Back to English: "Hello" fits the larger buffer, which stays; the sizes differ, so one line.
  ::testing::internal::CaptureStdout();
  store->Load("S1", CStringTableFile::kEnglish);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Error\a\a: String Table sizing failure\n");
  EXPECT_STREQ(before->GetString(0, 0), "Hello");
  EXPECT_EQ(before->GetStringSize(0), 7);
}

TEST_F(TextStore, ReloadLanguageFollowsTheMask) {
  auto store = Open(Store(Sample()));
  int s1 = store->Load("S1", 0);
  int error = store->Load("IDST_ERROR", 0);
  ::testing::internal::CaptureStdout();
  // A section is read again when its flags share a bit with the mask. S1 has 8 | 2 = 10, and 10 &
  // 2 is not zero; IDST_ERROR has 8, and 8 & 2 is 0.
  store->ReloadLanguage(CStringTableFile::kFrench, 2);
  ::testing::internal::GetCapturedStdout();
  EXPECT_STREQ(store->GetTable(s1)->GetString(0), "Bonjour");
  EXPECT_STREQ(store->GetTable(error)->GetString(0), "Error");  // no flag 2: stays English
  // One common bit is enough: IDST_ERROR has only 8 of the three bits in this mask and now
  // changes.
  store->ReloadLanguage(CStringTableFile::kFrench, 8 | 16 | 2);  // already French ones untouched
  EXPECT_STREQ(store->GetTable(error)->GetString(0), "Erreur");
}

TEST_F(TextStore, UnloadAndMissingNames) {
  auto store = Open(Store(Sample()));
  EXPECT_EQ(store->Load("s1", 0), -1);  // names compare with case
  EXPECT_EQ(store->Load("NOPE", 0), -1);
  // The name exists in the store but is not loaded yet, which gives the same -1 as an unknown
  // name.
  EXPECT_EQ(store->Unload("S1"), -1);
  EXPECT_EQ(store->Load("S1", 0), 0);
  EXPECT_EQ(store->Unload("S1"), 0);
  // Unloading empties the slot, so a pointer or index kept from before must not be used without
  // loading again.
  EXPECT_EQ(store->GetTable(0), nullptr);
  EXPECT_EQ(store->Unload("S1"), -1);
  // An unknown name is an ordinary answer and shows no box, unlike a damaged section.
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(TextStore, MissingOrShortStoresSayWhichFile) {
  CStringTableFile missing("FINOVAR.WCT");
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_NE(std::string(missing.GetErrorText()).find("FINOVAR.WCT"), std::string::npos);
  EXPECT_NE(std::string(missing.GetErrorText()).find("cannot be opened"), std::string::npos);
  EXPECT_EQ(missing.Load("S1", 0), -1);
  // The index claims three sections; the file holds two records.
  std::string bytes = Store(Sample());
  // The low byte of the section count. Three records of 39 bytes after the two-byte count need 119
  // bytes, but the cut below leaves 80.
  bytes[0] = 3;
  auto shortIndex = Open(bytes.substr(0, 2 + 39 * 2));
  EXPECT_FALSE(shortIndex->IsOpen());
  EXPECT_NE(std::string(shortIndex->GetErrorText()).find("shorter than its index says"), std::string::npos);
  // The two complete records are not kept either: a short index leaves the store with no entries.
  EXPECT_EQ(shortIndex->GetEntryCount(), 0);
  EXPECT_EQ(shortIndex->Load("S1", 0), -1);
}

TEST_F(TextStore, DamagedSectionsGiveAMessageAndNoSection) {
  std::string whole = Store(Sample());
  // In each case the index itself is whole, so the store opens and the fault appears only in Load.
  // The first cut keeps the 80 bytes of count and index plus 20 bytes of the first section.
  struct Case {
    const char* what;
    std::string bytes;
    const char* section;
  } cases[] = {
      {"cut inside the first section", whole.substr(0, 2 + 78 + 20), "S1"},
      {"offset beyond the end", [] {
         Bytes b;
         b.u16(1).name("X").u32(5000).u32(5000);
         return b.str();
       }(), "X"},
      {"length beyond the buffer size", Store({{"X", Copy(8, "X", {Bytes().u8(3).u16(9).u16(4).raw("123456789")}), Copy(16, "X", {})}}), "X"},
      {"more components than room", Store({{"X", Copy(8, "X", {Bytes().u8(2).u8(3).u8(2).u16(0)}), Copy(16, "X", {})}}), "X"},
  };
  for (const Case& c : cases) {
    // Each case expects exactly one box, so those of the case before must go first.
    boxes.boxes.clear();
    auto store = Open(c.bytes);
    ASSERT_TRUE(store->IsOpen()) << c.what;
    EXPECT_EQ(store->Load(c.section, 0), -1) << c.what;
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.what;
    EXPECT_NE(boxes.boxes[0].text.find("FINOVAR.WCT"), std::string::npos) << boxes.boxes[0].text;
    EXPECT_NE(boxes.boxes[0].text.find(std::string("\"") + c.section + "\""), std::string::npos) << boxes.boxes[0].text;
  }
}

TEST_F(TextStore, MismatchedFrenchCopyLeavesTheEnglishTexts) {
  auto store = Open(Store({{"S", Copy(8 | 2, "S", {Simple("One", 3), Simple("Two", 3)}), Copy(16 | 2, "S", {Simple("Un", 2)})}}));
  int i = store->Load("S", 0);
  ASSERT_EQ(i, 0);
  // The refused reload still answers the index, not -1, since the section stays loaded. A caller
  // can tell from flag 8 that the texts are still English.
  EXPECT_EQ(store->Load("S", 1), 0);
  EXPECT_STREQ(store->GetTable(i)->GetString(1), "Two");
  EXPECT_TRUE(store->GetTable(i)->HasFlag(8));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.find("English and French copies"), std::string::npos);
}

}  // namespace
