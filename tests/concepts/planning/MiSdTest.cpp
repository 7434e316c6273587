// MI_SD without a window: the split-dollar code of CI_SD under MI_SD's own names. The two
// concepts must give the same columns on the same inputs, while MI_SD keeps its own class,
// help topics, paragraphs and layout.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "concepts/capital/CI_SD_View.h"
#include "concepts/planning/MI_SD_View.h"
#include "concepts/planning/RegisterPlanningConcepts.h"
#include "forms/output/CDocTextFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "tests/concepts/capital/CapitalTestFixture.h"

namespace {

// Calculates the same split-dollar case through CI_SD_View and MI_SD_View and compares what they
// produce. One test runs both views over several basis and reverse bytes, keeping CI_SD's figures
// as the expected values for MI_SD, and also looks up the paragraphs MI_SD names. The other stores
// an MI_SD_Record, reads its closing bytes and field names, and walks the form's help list. Both
// work on the case data that SetUp shapes, so the fund and surrender values must be set before a
// view calculates.
class MiSdTest : public capital_test::CapitalTest {
 protected:
  void SetUp() override {
    CapitalTest::SetUp();
    RegisterPlanningConcepts();
    // The fund value grows by 4,000, 7,000, then falls, then grows by 1,500; the surrender
    // value by 1,000, 200, 5,000, then falls.
    const double fund[] = {4000.0, 11000.0, 9000.0, 10500.0};
    const double surrender[] = {1000.0, 1200.0, 6200.0, 6000.0};
    for (int y = 0; y < 4; ++y) {
      caseData->SetScheduleValue(2, y, fund[y]);
      caseData->SetScheduleValue(1, y, surrender[y]);
    }
  }
  void TearDown() override {
    UnregisterConceptView(MI_SD_View::kConceptIndex);
    UnregisterConceptRecord(MI_SD_View::kConceptIndex);
    CapitalTest::TearDown();
  }
  // The View type picks the concept's index and resources. The conditional is an ordinary one, so
  // both calls are compiled for either type and just the matching one runs. Basis and reverse go
  // in as raw bytes, which lets a test pass 7 or 255.
  template <typename View>
  View& OpenSd(int basis, int reverse) {
    View& v = std::is_same_v<View, MI_SD_View> ? Open<View>(25, "MI_SD_View", "IDI_MI_SD", "IDD_MI_SD")
                                                : Open<View>(11, "CI_SD_View", "IDI_CI_SD", "IDD_CI_SD");
    v.GetRecord()->m_nSplitBasis = static_cast<BYTE>(basis);
    v.GetRecord()->m_bReverse = static_cast<BYTE>(reverse);
    return v;
  }
  // Copies twelve years of the first six columns by value, so CI_SD's figures are still there to
  // compare after the MI_SD view has been opened.
  std::vector<std::array<double, 6>> Rows() const {
    std::vector<std::array<double, 6>> rows(12);
    for (int y = 0; y < 12; ++y)
      for (int k = 0; k < 6; ++k) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(k)] = Result(0, k, y);
    return rows;
  }
};

TEST_F(MiSdTest, GivesCiSdsColumnsAndNotesButPrintsItsOwnParagraphs) {
  struct Case {
    int basis, reverse;
    const char* key;
  };
  // The last two rows are bytes outside their lists: a reverse byte other than 0 or 1 reads
  // as 1 (else it would write the case's columns 0 and 5), a basis above 2 as 2.
  const Case cases[] = {{0, 0, "FF_MI_SD_NFSPLIT_TEXT"}, {1, 0, "FF_MI_SD_NSSPLIT_TEXT"}, {2, 0, "FF_MI_SD_NNSPLIT_TEXT"},
                        {0, 1, "FF_MI_SD_RFSPLIT_TEXT"}, {1, 1, "FF_MI_SD_RSSPLIT_TEXT"}, {2, 1, "FF_MI_SD_RNSPLIT_TEXT"},
                        {7, 2, "FF_MI_SD_RNSPLIT_TEXT"}, {3, 255, "FF_MI_SD_RNSPLIT_TEXT"}};
  CDocTextFile paragraphs("FREEFORM", CDocTextFile::kReportLanguage);
  ASSERT_TRUE(paragraphs.IsOpen());
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.basis) + "/" + std::to_string(c.reverse);
    CI_SD_View& ci = OpenSd<CI_SD_View>(c.basis, c.reverse);
    ASSERT_TRUE(ci.Calculate()) << what;
    const auto expected = Rows();
    CString ciNote;
    ci.GetChartNote(0, ciNote);

    MI_SD_View& mi = OpenSd<MI_SD_View>(c.basis, c.reverse);
    ASSERT_TRUE(mi.Calculate()) << what;
    EXPECT_EQ(Rows(), expected) << what;
    CString miNote;
    mi.GetChartNote(0, miNote);
    EXPECT_STREQ(miNote.GetString(), ciNote.GetString()) << what;
    EXPECT_FALSE(miNote.IsEmpty()) << what;
    // The keys are compared as a list, so their order counts: the general paragraph, the one for
    // this basis and direction, then the disclaimer.
    EXPECT_EQ(mi.ConceptTextKeys(), (std::vector<std::string>{"FF_MI_SD", c.key, "FF_GEN_DISCLAIMER"})) << what;
    EXPECT_TRUE(paragraphs.FindKey(c.key)) << c.key;
  }
  EXPECT_TRUE(paragraphs.FindKey("FF_MI_SD"));
  // After all the calculations the case's own columns 0 and 3 must still hold their first-year
  // figures, which shows that the views did not write over these inputs.
  EXPECT_DOUBLE_EQ(caseData->GetScheduleValue(0, 0), 5000.0);
  EXPECT_DOUBLE_EQ(caseData->GetScheduleValue(3, 0), 250000.0);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MiSdTest, TheRecordIsItsOwnClassAndTheFormHasItsOwnHelpTopics) {
  MI_SD_Record stored;
  stored.m_nSplitBasis = 1;
  stored.m_bReverse = 1;
  CMemFile file;
  {
    // The block ends the archive before the bytes are read, as an archive can hold data back until
    // it closes.
    CArchive ar(&file, CArchive::store);
    stored.Serialize(ar);
  }
  const std::vector<BYTE> bytes = file.Data();
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[bytes.size() - 2], 1);
  EXPECT_EQ(bytes[bytes.size() - 1], 1);
  EXPECT_STREQ(stored.GetRuntimeClass()->m_lpszClassName, "MI_SD_Record");
  EXPECT_EQ(stored.GetRuntimeClass()->m_wSchema, 4u);
  RecordFieldList fields;
  stored.DescribeFields(fields);
  ASSERT_GE(fields.size(), 2u);
  EXPECT_EQ(fields[fields.size() - 2].name, "split basis");
  EXPECT_EQ(fields[fields.size() - 1].name, "reverse split");

  // GetHelpIds is called without an object, so MI_SD's form is opened first.
  OpenSd<MI_SD_View>(0, 0);
  std::vector<std::pair<DWORD, DWORD>> help;
  // The list is pairs of control and topic, ended by a zero control. A null list leaves the vector
  // empty and stops at the count check, before help[0] is read.
  for (const DWORD* pair = CConceptView::GetHelpIds(); pair != nullptr && pair[0] != 0; pair += 2)
    help.emplace_back(pair[0], pair[1]);
  ASSERT_EQ(help.size(), 14u);
  // The ends of a run in step: control 1211 is 11 above 1200, as topic 152155 is 11 above 152144.
  // The last two entries leave that run.
  EXPECT_EQ(help[0], std::make_pair(DWORD{1200}, DWORD{152144}));
  EXPECT_EQ(help[11], std::make_pair(DWORD{1211}, DWORD{152155}));
  EXPECT_EQ(help[12], std::make_pair(DWORD{1212}, DWORD{152001}));
  EXPECT_EQ(help[13], std::make_pair(DWORD{1213}, DWORD{152002}));
  // The form has no checks of its own.
  EXPECT_TRUE(view->ValidateAll(TRUE));
  EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
