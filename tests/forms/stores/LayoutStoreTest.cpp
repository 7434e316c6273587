/*
 * Tests the reading of form and report layouts from store files that are put together byte by
 * byte, and at the end the layouts installed with the program. The builders give the bytes of one
 * entry, Store puts the index in front, and Open writes the result as FINOVAR.WCR and opens it.
 * Find then reads an entry by name and returns its index or -1, and GetFormLayout or
 * GetReportLayout turns that index into the layout. Captions live in a separate string table that
 * a report must be given before it can answer with them. Message boxes are recorded, so a failed
 * read can be checked by its text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/stores/CLayoutCurrencyField.h"
#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CLayoutKind10Field.h"
#include "forms/stores/CLayoutKind12Field.h"
#include "forms/stores/CLayoutListField.h"
#include "forms/stores/CLayoutLongField.h"
#include "forms/stores/CLayoutNumberField.h"
#include "forms/stores/CLayoutShortField.h"
#include "forms/stores/CLayoutStaticField.h"
#include "forms/stores/CLayoutTableField.h"
#include "forms/stores/CLayoutTextField.h"
#include "forms/stores/CLayoutYesNoField.h"
#include "forms/stores/CReportLayout.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/stores/InstalledData.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"
#include "tests/support/Bytes.h"
#include "tests/support/StoreBytes.h"
#include "tests/support/StoreTest.h"

namespace {

// Kind, head bytes (width 10, label 3, help 4), flags, optional name.
Bytes Field(unsigned kind, unsigned flags, const std::string& name = "") {
  // Eleven bytes without a name: two for the kind, seven head bytes, two for the flags. Flag 64
  // announces the name, so the name is written just when that flag is set; otherwise the reader
  // would take it for the data of the field's kind.
  Bytes b;
  b.u16(kind).u8(0).u8(0).u8(0).u8(10).u8(0).u8(3).u8(4).u16(flags);
  if (flags & 64) b.text(name);
  return b;
}

std::string Store(const std::vector<std::pair<std::string, Bytes>>& entries) {
  return store_bytes::LayoutStore(entries);
}

// A form of every kind, in kind order; field 8 is a table with a short and a yes/no column.
Bytes EveryKindForm() {
  Bytes f;
  // The 14 is the number of fields that follow. The two columns of the table belong to field 8 and
  // are not counted, so the number must change only when a field of the form is added or removed.
  f.u8(1).u16(0).text("IDD_TEST").u8(0).u8(0).u8(0).u8(0).u8(14).u8(0);
  // Flag 4 announces a picture text, here "AA9" and in the third field "999". Kinds 2 and 4 follow
  // without one because their flags lack the 4.
  f.bytes(Field(1, 4 | 64, "CaseName")).u8(0).text("AA9");
  // Stored as 16 bits: -5 becomes 0xFFFB, which the reader has to take as signed to get -5 back.
  f.bytes(Field(2, 1)).u16(static_cast<unsigned>(-5 & 0xFFFF));
  f.bytes(Field(3, 1 | 4)).u32(123456).text("999");
  f.bytes(Field(4, 1 | 512)).f64(2500.5);
  f.bytes(Field(5, 1 | 256)).u8(2).f64(0.05);
  f.bytes(Field(6, 2)).u16(77).u8(5).u8(2).text("LIST_PROVINCE");
  f.bytes(Field(7, 1)).text("A label");
  // The fourth byte, 2, is the column count. The columns follow as ordinary fields with the same
  // head.
  f.bytes(Field(8, 2)).u8(0).u8(0).u8(0).u8(2).u8(0);
  f.bytes(Field(2, 0)).u16(7);
  f.bytes(Field(13, 0)).u8(1).text("LIST_YESNO");
  f.bytes(Field(9, 0));
  f.bytes(Field(10, 0)).u8(9);
  f.bytes(Field(11, 0));
  f.bytes(Field(12, 0)).u16(0xBEEF);
  f.bytes(Field(13, 1)).u8(1).text("LIST_YESNO");
  f.bytes(Field(14, 128));
  return f;
}

// One table (title, two headings, three columns) and one chart; flags 32 and 64.
Bytes Report(unsigned flags) {
  Bytes r;
  // The last three numbers are counts: three caption map bytes, one table, one chart. Each must
  // agree with what is written below, since the reader finds every later part by counting.
  r.u8(4).u16(flags).text("IDI_TEST").u8(7).u8(3).u8(1).u8(1);
  // A caption code is a position in this map, and the byte there is the string's number: code 0
  // gives string 10, code 1 gives string 11, and code 3 lies past the end.
  r.u8(10).u8(11).u8(12);                           // caption map
  r.u16(2).u8(1).u8(2).u8(3).u8(3).u8(4).u8(1).u8(2);  // flags 2, title, H 2, K 3, lines
  r.u16(0).u8(0);                                   // title: caption code 0
  r.u16(0).u8(1).u8(2).u8(0).f32(3.5f).f32(2.0f).zeros(7);
  r.u16(0).u8(2).u8(0).u8(2).f32(7.25f).f32(3.75f).zeros(7);
  r.u16(1).u8(0).f32(1.5f).f32(1.0f).u8(0).zeros(9);
  r.u16(1 | 16).u8(1).f32(3.5f).f32(2.0f).u8(0).zeros(9);
  r.u16(64).u8(2).f32(7.25f).f32(0.75f).u8(11).zeros(9);
  r.u8(1 | 2).u8(2).u8(3).u8(0).text("Chart").u8(1).u8(2).u8(3).u8(40).u8(41);
  r.u8(5).u8(6).u8(2).u16(1).u16(0);
  r.u8(7).u8(8).u8(1).u16(3).u16(2);
  // Each text is present only if its flag is set, and they follow in ascending order of the flags.
  // Nothing in the file marks which text is which, so another order would put texts under the
  // wrong flags.
  if (flags & 16) r.text("sixteen");
  if (flags & 32) r.text("FF_TEST_BODY");
  if (flags & 64) r.text("FF_TEST_INTRO");
  if (flags & 128) r.text("one-two-eight");
  return r;
}

class LayoutStore : public StoreTest {
 protected:
  std::unique_ptr<CLayoutFile> Open(const std::string& bytes) { return OpenStore<CLayoutFile>("FINOVAR.WCR", bytes); }
};

TEST_F(LayoutStore, FormLayoutOfEveryKind) {
  auto store = Open(Store({{"IDD_TEST", EveryKindForm()}}));
  int i = store->Find("IDD_TEST");
  ASSERT_EQ(i, 0) << store->GetErrorText().GetString();
  const CFormLayout* form = store->GetFormLayout(i);
  ASSERT_NE(form, nullptr);
  EXPECT_STREQ(form->GetName(), "IDD_TEST");
  ASSERT_EQ(form->GetFieldCount(), 14);
  // The form was written in kind order, so the field at position k must report kind k + 1. A field
  // read with the wrong length would shift all those after it.
  for (int k = 0; k < 14; ++k) EXPECT_EQ(form->GetField(k)->GetKind(), (k < 8 ? k + 1 : k + 1)) << k;

  auto* text = dynamic_cast<const CLayoutTextField*>(form->GetField(0));
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->GetName(), "CaseName");
  EXPECT_EQ(text->GetWidth(), 10);
  EXPECT_EQ(text->GetLabelIndex(), 3);
  EXPECT_EQ(text->GetHelpIndex(), 4);
  EXPECT_TRUE(text->HasLabel());
  EXPECT_EQ(dynamic_cast<const CLayoutShortField*>(form->GetField(1))->GetDefault(), -5);
  EXPECT_EQ(dynamic_cast<const CLayoutLongField*>(form->GetField(2))->GetDefault(), 123456);
  EXPECT_EQ(dynamic_cast<const CLayoutCurrencyField*>(form->GetField(3))->GetDefault(), 2500.5);
  EXPECT_TRUE(form->GetField(3)->HasFlag(512));
  auto* number = dynamic_cast<const CLayoutNumberField*>(form->GetField(4));
  EXPECT_EQ(number->GetDecimals(), 2);
  EXPECT_EQ(number->GetDefault(), 0.05);
  auto* list = dynamic_cast<const CLayoutListField*>(form->GetField(5));
  EXPECT_EQ(list->GetHeightFactor(), 5);
  EXPECT_EQ(list->GetDefault(), 2);
  EXPECT_STREQ(list->GetSectionName(), "LIST_PROVINCE");
  EXPECT_STREQ(dynamic_cast<const CLayoutStaticField*>(form->GetField(6))->GetText(), "A label");
  auto* table = dynamic_cast<const CLayoutTableField*>(form->GetField(7));
  ASSERT_EQ(table->GetColumnCount(), 2);
  EXPECT_EQ(dynamic_cast<const CLayoutShortField*>(table->GetColumn(0))->GetDefault(), 7);
  EXPECT_STREQ(dynamic_cast<const CLayoutYesNoField*>(table->GetColumn(1))->GetSectionName(), "LIST_YESNO");
  EXPECT_EQ(dynamic_cast<const CLayoutKind10Field*>(form->GetField(9))->GetValue(), 9);
  EXPECT_EQ(dynamic_cast<const CLayoutKind12Field*>(form->GetField(11))->GetValue(), 0xBEEF);
  EXPECT_EQ(dynamic_cast<const CLayoutYesNoField*>(form->GetField(12))->GetDefault(), 1);
  EXPECT_TRUE(form->GetField(13)->HasFlag(128));
}

TEST_F(LayoutStore, PictureCharacters) {
  auto store = Open(Store({{"IDD_TEST", EveryKindForm()}}));
  const CFormLayout* form = store->GetFormLayout(store->Find("IDD_TEST"));
  ASSERT_NE(form, nullptr);
  struct Case {
    int field;
    const char* expected;  // positions 0..3
  } cases[] = {
      {0, "AA9X"},      // picture text, then the kind's own
      {1, "9999"},      // kind 2 without flag 4
      {2, "9999"},      // kind 3 with picture "999"
      {3, "9999"},
      {4, "9999"},
      {5, "XXXX"},
      {6, "XXXX"},
      {7, "XXXX"},
      {9, "[A]"},       // kind 10, always
      {12, "XXXX"},
  };
  for (const Case& c : cases) {
    std::string got;
    // A zero character adds nothing to the result, which is how kind 10 gives three characters for
    // four positions. For field 0 the picture "AA9" supplies positions 0 to 2, and position 3
    // falls back to the kind's own X.
    for (int p = 0; p < 4; ++p)
      if (char ch = form->GetField(c.field)->GetPictureChar(p)) got += ch;
    EXPECT_EQ(got, c.expected) << "field " << c.field;
  }
}

TEST_F(LayoutStore, ReportLayoutTablesChartsAndTexts) {
  // The caption section: string i is "T<i>"; 11 has two components.
  Bytes strings;
  Bytes wct;
  std::vector<Bytes> items;
  for (int i = 0; i < 13; ++i) {
    if (i == 11) {
      // Two components, "top" and "bot", each with its length written twice in front of the text.
      // The other strings have one component and the length of their own text, 2 for "T0" and 3
      // for "T10".
      items.push_back(Bytes().u8(2).u8(2).u8(2).u16(9).u16(3).u16(3).raw("top").u16(3).u16(3).raw("bot"));
    } else {
      std::string t = "T" + std::to_string(i);
      items.push_back(Bytes().u8(3).u16(static_cast<unsigned>(t.size())).u16(static_cast<unsigned>(t.size())).raw(t));
    }
  }
  Bytes copy;
  copy.u16(8).text("ST_IDI_TEST").u8(13).u16(0).u16(0);
  for (const Bytes& b : items) copy.bytes(b);
  // The index holds one record. The data starts at 41: two bytes for the count, 31 for the name
  // and four for each of the two offsets, which both point to the same copy.
  wct.u16(1).name("ST_IDI_TEST").u32(41).u32(41).bytes(copy);
  dir.Write("FINOVAR.WCT", wct.str());
  CStringTableFile texts("FINOVAR.WCT");
  const CStringTable* captions = texts.GetTable(texts.Load("ST_IDI_TEST", 0));
  ASSERT_NE(captions, nullptr);

  auto store = Open(Store({{"IDI_TEST", Report(32 | 64)}, {"IDI_PLAIN", Report(0)}}));
  CReportLayout* report = store->GetReportLayout(store->Find("IDI_TEST"));
  ASSERT_NE(report, nullptr) << store->GetErrorText().GetString();
  // Before SetOwner the report has no string table, so it answers with the fixed error text
  // instead of failing.
  EXPECT_STREQ(report->GetText(3, 0), "INVALID STRING INDEX");  // no owner yet
  report->SetOwner(nullptr, captions);
  EXPECT_EQ(report->GetTitleIndex(), 7);
  EXPECT_STREQ(report->GetSectionText(7), "T7");
  // Two steps: code 0 is looked up in the caption map, which gives 10, and string 10 is "T10".
  // GetSectionText above takes the string's number directly and skips the map.
  EXPECT_STREQ(report->GetCaptionText(0), "T10");  // code 0 maps to string 10
  EXPECT_STREQ(report->GetCaptionComponent(1, 1), "bot");
  EXPECT_EQ(report->GetCaptionComponentCount(1), 2);
  EXPECT_STREQ(report->GetCaptionText(3), "INVALID STRING INDEX");  // beyond the map
  EXPECT_STREQ(report->GetBodyParagraphKey(), "FF_TEST_BODY");
  EXPECT_STREQ(report->GetIntroductionKey(), "FF_TEST_INTRO");
  // Flag 16 is not set in this report, so its text is empty, although the texts of flags 32 and 64
  // are there.
  EXPECT_STREQ(report->GetFlagText(16), "");

  ASSERT_EQ(report->GetTableCount(), 1);
  CLayoutTable* table = report->GetTable(0);
  EXPECT_TRUE(table->TestFlag(CLayoutTable::kNoResults));
  table->ClearFlag(CLayoutTable::kNoResults);
  // The plain number 2 is the same bit as kNoResults, so clearing it by name must show here too.
  // The flags can be changed after loading, and the change stays in the loaded table.
  EXPECT_FALSE(table->TestFlag(2));
  table->SetFlag(2);
  EXPECT_TRUE(table->TestFlag(2));
  ASSERT_NE(table->GetTitle(), nullptr);
  EXPECT_EQ(table->GetHeadingLines(FALSE), 3);
  EXPECT_EQ(table->GetHeadingLines(TRUE), 4);
  EXPECT_EQ(table->GetCaptionLines(FALSE), 1);
  EXPECT_EQ(table->GetCaptionLines(TRUE), 2);
  ASSERT_EQ(table->GetHeadingCount(), 2);
  EXPECT_EQ(table->GetHeading(0)->GetColumnReference(), 2);
  EXPECT_EQ(table->GetHeading(1)->GetLastMark(), 2);  // K - 1
  EXPECT_EQ(table->GetHeading(1)->GetPosition(), 7.25f);
  EXPECT_EQ(table->GetHeading(1)->GetSecondPosition(), 3.75f);
  ASSERT_EQ(table->GetColumnCount(), 3);
  EXPECT_EQ(table->GetColumn(0)->GetPosition(), 1.5f);
  EXPECT_EQ(table->GetColumn(0)->GetSecondPosition(), 1.0f);
  EXPECT_TRUE(table->GetColumn(1)->HasFlag(16));
  EXPECT_EQ(table->GetColumn(2)->GetCaseDataColumn(), 11);
  EXPECT_TRUE(table->GetColumn(2)->HasFlag(64));
  // Row texts go by the string's number, like section texts: 11 is the string with two components,
  // while as a caption code it would lie past the map's three bytes.
  EXPECT_STREQ(table->GetRowText(11, 0), "top");
  EXPECT_EQ(table->GetRowComponentCount(11), 2);

  ASSERT_EQ(report->GetColumnListCount(), 1);
  const CLayoutColumnList* chart = report->GetColumnList(0);
  EXPECT_TRUE(chart->HasFlag(CLayoutColumnList::kOwnAxisTitles));
  EXPECT_TRUE(chart->HasFlag(CLayoutColumnList::kPrintsNote));
  EXPECT_EQ(chart->GetChartNumber(), 3);
  EXPECT_STREQ(chart->GetName(), "Chart");
  EXPECT_EQ(chart->GetAxisTitleIndex(0), 40);
  EXPECT_EQ(chart->GetAxisTitleIndex(1), 41);
  ASSERT_EQ(chart->GetSeriesCount(), 2);
  EXPECT_EQ(chart->GetSeries(1)->captionCode, 1);
  EXPECT_EQ(chart->GetSeries(1)->column, 3);
  EXPECT_EQ(chart->GetSeries(1)->group, 2);
  // The chart also takes the string's number and reaches the strings through the report's owner,
  // so this too needs the SetOwner call above.
  EXPECT_STREQ(chart->GetCaption(12), "T12");

  CReportLayout* plain = store->GetReportLayout(store->Find("IDI_PLAIN"));
  ASSERT_NE(plain, nullptr);
  EXPECT_STREQ(plain->GetBodyParagraphKey(), "");
  // The chart is the last part of the entry here. With no flags set the reader must stop after it
  // and not look for texts.
  EXPECT_EQ(plain->GetColumnListCount(), 1);  // nothing after the lists was misread
}

TEST_F(LayoutStore, EveryOptionalTextInFlagOrder) {
  auto store = Open(Store({{"IDI_TEST", Report(16 | 32 | 64 | 128)}}));
  CReportLayout* report = store->GetReportLayout(store->Find("IDI_TEST"));
  ASSERT_NE(report, nullptr);
  EXPECT_STREQ(report->GetFlagText(16), "sixteen");
  EXPECT_STREQ(report->GetFlagText(32), "FF_TEST_BODY");
  EXPECT_STREQ(report->GetFlagText(64), "FF_TEST_INTRO");
  EXPECT_STREQ(report->GetFlagText(128), "one-two-eight");
}

TEST_F(LayoutStore, FindTwiceReadsOnce) {
  auto store = Open(Store({{"IDD_TEST", EveryKindForm()}, {"EMPTY", Bytes().u8(2)}}));
  int first = store->Find("IDD_TEST");
  const CStoreEntry* entry = store->GetEntry(first);
  // Whatever the file holds now, the cached entry answers.
  std::filesystem::resize_file(dir.File("FINOVAR.WCR"), 2 + 70);
  EXPECT_EQ(store->Find("IDD_TEST"), first);
  EXPECT_EQ(store->GetEntry(first), entry);
  EXPECT_EQ(store->Find("EMPTY"), -1);  // not read before: now beyond the end
  // The single box comes from EMPTY, whose read failed. Neither lookup of IDD_TEST showed one.
  EXPECT_EQ(boxes.boxes.size(), 1u);
  // Unload returns the index of the entry it let go, and -1 once the entry is no longer loaded.
  EXPECT_EQ(store->Unload("IDD_TEST"), first);
  EXPECT_EQ(store->Unload("IDD_TEST"), -1);
}

// An entry of type 2 is a single byte with no name of its own, so the name comes from the index.
// It is found like others but is neither a form nor a report, and both getters return null. Names
// are compared with case.
TEST_F(LayoutStore, EmptyEntryCarriesItsIndexName) {
  auto store = Open(Store({{"EMPTY", Bytes().u8(2)}}));
  int i = store->Find("EMPTY");
  ASSERT_EQ(i, 0);
  EXPECT_STREQ(store->GetEntry(i)->GetName(), "EMPTY");
  EXPECT_EQ(store->GetFormLayout(i), nullptr);
  EXPECT_EQ(store->GetReportLayout(i), nullptr);
  EXPECT_EQ(store->Find("Empty"), -1);
}

TEST_F(LayoutStore, InvalidLayoutsAreReportedNotRead) {
  Bytes badKind;
  // The kind stands at 48: the entry starts at 37 and has 11 bytes before its first field, namely
  // type 1, flags 2, name "F" 2, four zeros, the field count and one more byte.
  badKind.u8(1).u16(0).text("F").zeros(4).u8(1).u8(0).bytes(Field(15, 0));
  Bytes badColumn;
  // The table at 48 takes 11 bytes for its head and five of its own, so its first column starts at
  // 64. A list, kind 6, is valid as a field of the form but not as a column.
  badColumn.u8(1).u16(0).text("F").zeros(4).u8(1).u8(0).bytes(Field(8, 0)).u8(0).u8(0).u8(0).u8(1).u8(0).bytes(Field(6, 0));
  Bytes twoTitles;
  twoTitles.u8(4).u16(0).text("R").u8(0).u8(0).u8(1).u8(0).u16(0).u8(2).zeros(6);
  std::string cut = EveryKindForm().str();
  // The last field has no data after its flags, so the cut takes its two flag bytes and the last
  // of its seven head bytes. Its kind, at 321, is still whole, and the seven bytes due at 323 are
  // six.
  cut.resize(cut.size() - 3);
  // The entry starts at 37, after the count and one index record.
  struct Case {
    const char* what;
    Bytes entry;
    const char* problem;
    const char* detail;
  } cases[] = {
      {"type 3", Bytes().u8(3), "type 3", "an entry's type at offset 37: 3"},
      {"kind 15", badKind, "kind 15", "a field's kind at offset 48: 15"},
      {"a list as a column", badColumn, "column of kind 6", "a column's kind at offset 64: 6"},
      {"two title items", twoTitles, "2 title items", "a table's title count at offset 48: 2"},
      {"cut short", Bytes().raw(cut), "the file ends inside", "a field's head bytes at offset 323: 6 of 7 bytes"},
  };
  for (const Case& c : cases) {
    // The recorder lives as long as the test, so it is emptied for each case; otherwise the count
    // of one box would hold only for the first.
    boxes.boxes.clear();
    auto store = Open(Store({{"L", c.entry}}));
    EXPECT_EQ(store->Find("L"), -1) << c.what;
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.what;
    EXPECT_NE(boxes.boxes[0].text.find(c.problem), std::string::npos) << boxes.boxes[0].text;
    EXPECT_NE(boxes.boxes[0].text.find("layout store"), std::string::npos) << boxes.boxes[0].text;
    EXPECT_NE(boxes.boxes[0].text.find("FINOVAR.WCR"), std::string::npos) << boxes.boxes[0].text;
    EXPECT_EQ(store->GetErrorDetail(), c.detail) << c.what;
  }
}

TEST_F(LayoutStore, StoreWithoutEntriesOrFile) {
  // A count of zero is a complete store: it opens, and every name is simply not found. A file
  // without even the count does not open, and the reason is kept in the error text.
  auto none = Open(Bytes().u16(0).str());
  EXPECT_TRUE(none->IsOpen());
  EXPECT_EQ(none->GetEntryCount(), 0);
  EXPECT_EQ(none->Find("X"), -1);
  auto empty = Open("");
  EXPECT_FALSE(empty->IsOpen());
  EXPECT_NE(std::string(empty->GetErrorText()).find("shorter than its index"), std::string::npos);
}

// The installed report layouts as the composer prints them: a ledger table is printed in
// the page layout of the body (1.25 in from the left edge of the page, 0.5 in from its
// right), 6.75 in wide, and the page's rules end there. A column or band that ends past
// it runs into the margin or off the paper; a band that repeats the table's title prints
// the same caption twice, one line under the other.
TEST(InstalledLayouts, EveryLedgerFitsThePrintedPageAndNamesItsBandsOnce) {
  // On a page 8.5 in wide, 1.25 on the left and 0.5 on the right leave 6.75 for the body.
  constexpr double kBodyWidth = 6.75;
  // FINOVAR_BUILD_DIR must be set, as the layouts are read from the data directory below it. The
  // drive and g_dataDir are put in place before the two stores, which are opened by bare file
  // name.
  ScopedDriveMappings drives('D', std::string(std::getenv("FINOVAR_BUILD_DIR")) + "/data");
  ScopedAppDirectories directories;
  g_dataDir = CFileSpec();
  g_dataDir.SetDirectory("D:\\");
  // Declared before the stores so that it also records boxes shown while they open.
  MessageBoxRecorder boxes;
  CStringTableFile texts("FINOVAR.WCT");
  CLayoutFile layouts("FINOVAR.WCR");
  ASSERT_TRUE(layouts.IsOpen()) << layouts.GetErrorText().GetString();
  ScopedInstalledStores stores(&texts, &layouts);
  int reports = 0;
  for (int i = 0; i < layouts.GetEntryCount(); ++i) {
    const std::string name = layouts.GetIndexName(i);
    // Only entries whose names begin with IDI_ are looked at, because form layouts share the store
    // and GetReportLayout would return null for them.
    if (name.rfind("IDI_", 0) != 0) continue;
    const CReportLayout* report = layouts.GetReportLayout(layouts.Find(name.c_str()));
    ASSERT_NE(report, nullptr) << name;
    ++reports;
    for (int t = 0; t < report->GetTableCount(); ++t) {
      const CLayoutTable* table = report->GetTable(t);
      const std::string where = name + " table " + std::to_string(t + 1);
      // Positions are measured in inches to the right end and stored as 32-bit floats, so the
      // small allowance absorbs rounding: 6.75 passes, 6.76 does not.
      for (int c = 0; c < table->GetColumnCount(); ++c)
        EXPECT_LE(table->GetColumn(c)->GetPosition(), kBodyWidth + 1e-6) << where << " column " << c;
      for (int h = 0; h < table->GetHeadingCount(); ++h) {
        const CLayoutHeading* heading = table->GetHeading(h);
        EXPECT_LE(heading->GetPosition(), kBodyWidth + 1e-6) << where << " band " << h;
        // A table may have no title, and then there is no caption a band could repeat. Caption
        // codes are compared, not texts.
        if (table->GetTitle() != nullptr) {
          EXPECT_NE(heading->GetCaptionCode(), table->GetTitle()->GetCaptionCode()) << where << " band " << h;
        }
      }
    }
  }
  // Guards the loop: if no name matched, every check inside would be skipped and the test would
  // pass without reading a layout.
  EXPECT_GT(reports, 10);
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
}

}  // namespace
