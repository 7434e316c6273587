// Result columns: CL_VALUES trimming, output groups with owned and shared columns, the
// output definition over a report layout, and a table's heading block on the composer.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "forms/stores/AppDirectories.h"
#include "forms/stores/CLayoutFile.h"
#include "forms/stores/CStoreHolds.h"
#include "forms/stores/CStringTable.h"
#include "forms/stores/CStringTableFile.h"
#include "forms/output/CaseColumns.h"
#include "forms/stores/InstalledData.h"
#include "platform/LanguageQuestions.h"
#include "forms/output/UI_OUTPUTDEF.h"
#include "platform/MessageBox.h"
#include "tests/concepts/framework/ComposerTestSupport.h"
#include "tests/support/Bytes.h"
#include "tests/support/StoreBytes.h"

namespace {

Bytes Simple(const std::string& t) { return Bytes().u8(3).u16(static_cast<unsigned>(t.size())).u16(static_cast<unsigned>(t.size())).raw(t); }
Bytes Multi(const std::vector<std::string>& parts) {
  Bytes b;
  b.u8(2).u8(static_cast<unsigned>(parts.size())).u8(static_cast<unsigned>(parts.size())).u16(40);
  for (const std::string& p : parts) b.u16(static_cast<unsigned>(p.size())).u16(static_cast<unsigned>(p.size())).raw(p);
  return b;
}
Bytes Copy(unsigned flags, const std::string& name, const std::vector<Bytes>& strings) {
  Bytes b;
  b.u16(flags).text(name).u8(static_cast<unsigned>(strings.size())).u16(0).u16(0);
  for (const Bytes& s : strings) b.bytes(s);
  return b;
}

// Caption codes 0..4 map to strings 0..4: the title, a three-line and a two-line heading,
// "Age", and a two-line column caption.
std::vector<Bytes> Captions(const std::string& tag) {
  return {Simple("Ledger" + tag), Multi({"Policy", "Year", "End"}), Multi({"Cash", "Value"}), Simple("Age"),
          Multi({"Net", "Premium"})};
}

std::string TextStore() {
  std::vector<Bytes> output;
  for (int i = 0; i < 25; ++i) output.push_back(Simple(i == 22 ? "Yr" : i == 23 ? "End" : i == 24 ? "Age" : "-"));
  return store_bytes::TextStoreOfCopies({
      {"ST_IDI_TEST", Copy(8 | 2, "ST_IDI_TEST", Captions("")), Copy(16 | 2, "ST_IDI_TEST", Captions(" FR"))},
      {"IDST_OUTPUT", Copy(8 | 2, "IDST_OUTPUT", output), Copy(16 | 2, "IDST_OUTPUT", output)},
  });
}

Bytes Heading(unsigned code, unsigned column, unsigned last, float right, float width) {
  return Bytes().u16(0).u8(code).u8(column).u8(last).f32(right).f32(width).zeros(7);
}
Bytes Column(unsigned flags, unsigned code, float right, float width, unsigned caseColumn = 0) {
  return Bytes().u16(flags).u8(code).f32(right).f32(width).u8(caseColumn).zeros(9);
}

// Table 0: a title, two headings (the second ends at the edge), three columns: one with a
// right line, one showing case-data column 5, one with two decimals. Table 1 has flag 2.
std::string LayoutStore() {
  Bytes r;
  r.u8(4).u16(0).text("IDI_TEST").u8(0).u8(5).u8(2).u8(0);
  r.u8(0).u8(1).u8(2).u8(3).u8(4);
  r.u16(0).u8(1).u8(2).u8(3).u8(3).u8(3).u8(2).u8(2);
  r.u16(0).u8(0);
  r.bytes(Heading(1, 1, 0, 3.0f, 2.0f)).bytes(Heading(2, 0, 2, 6.0f, 3.0f));
  r.bytes(Column(1, 3, 1.5f, 1.0f)).bytes(Column(64, 4, 3.0f, 1.5f, 5)).bytes(Column(16, 2, 6.0f, 3.0f));
  r.u16(2).u8(0).u8(0).u8(1).u8(0).u8(0).u8(0).u8(0);
  r.bytes(Column(0, 3, 1.0f, 1.0f));
  Bytes head;
  head.u16(1).name("IDI_TEST").u32(2 + 35);
  return head.str() + r.str();
}

struct Languages : ILanguageQuestions {
  bool french = false;
  bool IsFrenchOutput() const override { return french; }
  bool IsFrenchUI() const override { return false; }
};

struct CaseData : ICaseColumns {
  CL_VALUES columns[12];
  int insureds = 1;
  CL_VALUES* GetColumn(int c) const override { return c >= 0 && c < 12 ? const_cast<CL_VALUES*>(&columns[c]) : nullptr; }
  int GetInsuredCount() const override { return insureds; }
};

class ResultColumnsTest : public composer_test::ComposerFixture {
 protected:
  Languages languages;
  CaseData caseData;
  MessageBoxRecorder boxes;
  ScopedAppDirectories directories;
  ScopedLanguageQuestions language{&languages};
  ScopedCaseColumns columns{&caseData};
  ScopedProjectionYears projection{100};
  std::unique_ptr<CStringTableFile> texts;
  std::unique_ptr<CLayoutFile> layouts;
  std::optional<ScopedInstalledStores> stores;

  void SetUp() override {
    ComposerFixture::SetUp();
    g_dataDir = CFileSpec();
    g_dataDir.SetDirectory("W:\\");
    std::ofstream(dir / "FINOVAR.WCT", std::ios::binary) << TextStore();
    std::ofstream(dir / "FINOVAR.WCR", std::ios::binary) << LayoutStore();
    texts = std::make_unique<CStringTableFile>("FINOVAR.WCT");
    layouts = std::make_unique<CLayoutFile>("FINOVAR.WCR");
    stores.emplace(texts.get(), layouts.get());
  }
  void TearDown() override {
    // The stores are closed before their folder goes.
    stores.reset();
    layouts.reset();
    texts.reset();
    ComposerFixture::TearDown();
  }
};

}  // namespace

TEST(ResultColumn, TrimmingStopsAtTheLastNonZeroYearWithinTheProjection) {
  struct Case { int years; std::vector<int> nonZero; int last; };
  const Case cases[] = {
      {40, {0, 10, 24}, 24}, {40, {39}, 39}, {40, {}, 0}, {40, {45}, 0},  // beyond the projection: not seen
      {100, {99}, 99},       {0, {5}, 0},    // clamped to 1 year
      {150, {99}, 99},       // clamped to 100 years
      {-7, {}, 0},
  };
  for (const Case& c : cases) {
    CL_VALUES column;
    EXPECT_EQ(column.GetLastIndex(), 100);
    for (int y : c.nonZero) column.SetAt(y, 1.5);
    ScopedProjectionYears projection(c.years);
    column.TrimTrailingZeros();
    EXPECT_EQ(column.GetLastIndex(), c.last) << c.years;
  }
  CL_VALUES column;
  column.SetAt(0, 7.0);
  EXPECT_EQ(column.GetAt(-3), 7.0);
  EXPECT_EQ(column.GetPtr(-1), column.GetPtr(0));
  EXPECT_EQ(column.GetAt(50), 0.0);
  column.Clear();
  EXPECT_EQ(column.GetAt(0), 0.0);
}

TEST_F(ResultColumnsTest, GroupsOwnTheirColumnsAndShareTheCaseDataColumns) {
  caseData.columns[5].SetAt(3, 55.0);
  {
    UI_OUTPUTDEF def("IDI_TEST");
    ASSERT_NE(def.GetLayout(), nullptr);
    EXPECT_EQ(def.GetLayout()->GetOwner(), &def);
    ASSERT_NE(def.GetCaptions(), nullptr);
    EXPECT_STREQ(def.GetLayout()->GetCaptionText(0), "Ledger");
    ASSERT_EQ(def.GetGroupCount(), 2);
    UI_OUTPUTGROUP* g0 = def.GetGroup(0);
    ASSERT_EQ(g0->GetColumnCount(), 3);
    EXPECT_EQ(g0->GetColumn(1), &caseData.columns[5]);
    EXPECT_EQ(g0->GetColumn(1)->GetAt(3), 55.0);
    EXPECT_TRUE(g0->OwnsColumn(0));
    EXPECT_FALSE(g0->OwnsColumn(1));
    EXPECT_NE(g0->GetColumn(0), g0->GetColumn(2));
    EXPECT_EQ(g0->GetColumn(3), nullptr);
    UI_OUTPUTGROUP* g1 = def.GetGroup(1);
    EXPECT_FALSE(g1->HasColumns());
    EXPECT_EQ(g1->GetTable(), def.GetLayout()->GetTable(1));
    EXPECT_EQ(g1->GetColumn(0), nullptr);
    EXPECT_EQ(def.GetGroup(2), nullptr);

    // Trimming reaches the owned columns only.
    CL_VALUES::SetProjectionYears(40);
    g0->GetColumn(0)->SetAt(12, 1.0);
    def.TrimColumns();
    EXPECT_EQ(g0->GetColumn(0)->GetLastIndex(), 12);
    EXPECT_EQ(g0->GetColumn(2)->GetLastIndex(), 0);
    EXPECT_EQ(caseData.columns[5].GetLastIndex(), 100);
  }
  // The definition is gone; the case data's column is as it was.
  EXPECT_EQ(caseData.columns[5].GetAt(3), 55.0);
  EXPECT_EQ(layouts->GetReportLayout(layouts->Find("IDI_TEST"))->GetOwner(), nullptr);
}

TEST_F(ResultColumnsTest, FrenchOutputReadsTheFrenchCaptions) {
  languages.french = true;
  UI_OUTPUTDEF def("IDI_TEST");
  EXPECT_STREQ(def.GetLayout()->GetCaptionText(0), "Ledger FR");
}

TEST_F(ResultColumnsTest, ASharedLayoutKeepsItsCaptionsWhileAnyDefinitionUsesIt) {
  // One cached layout serves every definition of the concept: a second document takes it
  // over, and closing it gives it back to the first with its captions.
  auto first = std::make_unique<UI_OUTPUTDEF>("IDI_TEST");
  CReportLayout* layout = first->GetLayout();
  ASSERT_NE(layout, nullptr);
  auto second = std::make_unique<UI_OUTPUTDEF>("IDI_TEST");
  EXPECT_EQ(second->GetLayout(), layout);
  EXPECT_EQ(layout->GetOwner(), second.get());
  second.reset();
  EXPECT_EQ(layout->GetOwner(), first.get());
  EXPECT_STREQ(layout->GetCaptionText(0), "Ledger");
  EXPECT_STREQ(layout->GetTable(0)->GetRowText(1, 2), "End");
  // The other order (a document made anew): the older goes first, the younger keeps it.
  second = std::make_unique<UI_OUTPUTDEF>("IDI_TEST");
  first.reset();
  EXPECT_EQ(layout->GetOwner(), second.get());
  EXPECT_STREQ(layout->GetCaptionText(0), "Ledger");
  EXPECT_EQ(CStoreHolds::Layouts().Count("IDI_TEST"), 1);
  // With the last one gone the layout has no captions and no owner left to point at.
  second.reset();
  EXPECT_EQ(layout->GetOwner(), nullptr);
  EXPECT_STREQ(layout->GetCaptionText(0), CStringTable::kInvalidIndex);
  EXPECT_EQ(CStoreHolds::Layouts().Count("IDI_TEST"), 0);
}

TEST_F(ResultColumnsTest, AGroupFreesExactlyWhatItAllocatedWhenTheFlagChanges) {
  UI_OUTPUTDEF def("IDI_TEST");
  UI_OUTPUTGROUP* g0 = def.GetGroup(0);
  CLayoutTable* table = g0->GetTable();
  // Concept code marks the table as having no results and frees its columns ...
  table->SetFlag(CLayoutTable::kNoResults);
  g0->FreeColumns();
  EXPECT_FALSE(g0->HasColumns());
  def.TrimColumns();  // skips it
  // ... and later gives them back; allocating twice leaves nothing behind.
  table->ClearFlag(CLayoutTable::kNoResults);
  g0->AllocateColumns(table);
  g0->AllocateColumns(table);
  EXPECT_EQ(g0->GetColumnCount(), 3);
  EXPECT_EQ(g0->GetColumn(1), &caseData.columns[5]);
  // A group whose table gained flag 2 after allocating still frees its columns (the
  // sanitizer build's leak check holds this).
  table->SetFlag(CLayoutTable::kNoResults);
}

TEST_F(ResultColumnsTest, PrintTextBlockPrintsThroughTheApplicationsFile) {
  UI_OUTPUTDEF def("IDI_TEST");
  EXPECT_EQ(def.PrintTextBlock("FF_GEN_DISCLAIMER", FALSE), 0);  // no documentation file yet
}

namespace {
struct Row {
  int row;
  int x;
  std::string text;
  bool operator==(const Row&) const = default;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.row << ":" << r.x << ":" << r.text; }

std::vector<Row> Rows(const composer_test::PageLog& log) {
  std::vector<Row> rows;
  std::map<int, int> index;
  for (const auto& t : log.texts) index.emplace(t.y, 0);
  int n = 0;
  for (auto& [y, i] : index) i = n++;
  for (const auto& t : log.texts) rows.push_back({index[t.y], t.x, t.text});
  return rows;
}
}  // namespace

TEST_F(ResultColumnsTest, TheHeadingBlockStacksCaptionsBottomAligned) {
  struct Case { int insureds; bool rule; };
  for (const Case& c : {Case{1, true}, Case{2, false}}) {
    RemovePages();
    caseData.insureds = c.insureds;
    UI_OUTPUTDEF def("IDI_TEST");
    CIllustrationWriter w;
    ScopedIllustrationWriter current(&w);
    w.BeginDocument();
    w.SetPageLayout(0);
    w.NewPage(CIllustrationWriter::NP_SAMEMETAFILE);
    def.GetLayout()->GetTable(0)->Print(c.rule);
    EXPECT_EQ(w.GetPageLayout(), 0) << "the page layout is restored";
    w.NewPage(CIllustrationWriter::NP_NOHEADER);
    w.EndDocument();

    // Layout 1: left 100. Centred between a and b at 100 + units(a + (b - a) / 2).
    std::vector<Row> expected = {
        {0, 437, "Ledger"},                                   // title, font 1, centred
        {1, 300, "Policy"},                                   // band line 3
        {2, 300, "Year"},   {2, 550, "Cash"},                 // line 2
        {3, 300, "End"},    {3, 550, "Value"},                // line 1
        {4, 130, "Yr"},     {4, 330, "Net"}, {4, 555, "Cash"},  // caption line 2
        {5, 130, "End"},
    };
    if (c.insureds < 2) expected.push_back({5, 175, "Age"});
    for (const Row& r : std::vector<Row>{{5, 205, "Age"}, {5, 330, "Premium"}, {5, 555, "Value"}}) expected.push_back(r);
    composer_test::PageLog log = PlayPage(1);
    EXPECT_EQ(Rows(log), expected);

    // The band's boxes: 1.0 to 2.95 in (not the last heading), 3.0 to 6.0 in (the last).
    ASSERT_EQ(log.fills.size(), 2u);
    EXPECT_EQ(log.fills[0].left, 200);
    EXPECT_EQ(log.fills[0].right, 395);
    EXPECT_EQ(log.fills[1].left, 400);
    EXPECT_EQ(log.fills[1].right, 700);
    // Column 0's right line (1.5 in: x 249) through three band lines and two caption lines.
    int vertical = 0, rules = 0;
    for (const auto& l : log.lines) {
      if (l.x1 == 249 && l.x2 == 249) ++vertical;
      if (l.y1 == l.y2 && l.x1 == 100 && l.x2 == 775) ++rules;
    }
    EXPECT_EQ(vertical, 5);
    EXPECT_EQ(rules, c.rule ? 1 : 0);
  }
}

TEST_F(ResultColumnsTest, ATableWithoutColumnsStillPrintsItsCaptionBand) {
  // One table: a title, no headings, no columns, a caption band of two lines. The band's
  // labels come all the same: "Yr" on line 2, "End" and (one insured) "Age" on line 1, at
  // 100 + 30 = 130 and 100 + 75 = 175 in layout 1 (left margin 1.25 in: 100 units).
  Bytes r;
  r.u8(4).u16(0).text("IDI_TEST").u8(0).u8(5).u8(1).u8(0);
  r.u8(0).u8(1).u8(2).u8(3).u8(4);
  r.u16(0).u8(1).u8(0).u8(0).u8(0).u8(0).u8(2).u8(2);
  r.u16(0).u8(0);
  Bytes head;
  head.u16(1).name("IDI_TEST").u32(2 + 35);
  std::ofstream(dir / "FINOVAR.WCR", std::ios::binary | std::ios::trunc) << head.str() + r.str();
  stores.reset();
  layouts = std::make_unique<CLayoutFile>("FINOVAR.WCR");
  stores.emplace(texts.get(), layouts.get());

  RemovePages();
  UI_OUTPUTDEF def("IDI_TEST");
  ASSERT_EQ(def.GetGroupCount(), 1);
  CIllustrationWriter w;
  ScopedIllustrationWriter current(&w);
  w.BeginDocument();
  w.SetPageLayout(0);
  w.NewPage(CIllustrationWriter::NP_SAMEMETAFILE);
  w.SelectFont(4);
  const int small = w.GetLineHeight();
  w.SelectFont(1);
  const int title = w.GetLineHeight();
  const int top = w.GetCurrentY();
  def.GetLayout()->GetTable(0)->Print(FALSE);
  // Title line in font 1, then two caption lines and the closing blank line in font 4.
  EXPECT_EQ(w.GetCurrentY() - top, title + 3 * small);
  w.NewPage(CIllustrationWriter::NP_NOHEADER);
  w.EndDocument();
  const std::vector<Row> expected = {{0, 437, "Ledger"}, {1, 130, "Yr"}, {2, 130, "End"}, {2, 175, "Age"}};
  EXPECT_EQ(Rows(PlayPage(1)), expected);
}
