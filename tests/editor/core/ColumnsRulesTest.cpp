#include "editor/core/ColumnsRules.h"

#include <gtest/gtest.h>

#include "editor/core/ViewTexts.h"

namespace {

// Case data with twelve columns of its own, 60 years at age 40, premiums of 1000 in
// years 1 to 10 and the required columns only.
class ColumnsRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int c = 0; c < kYearColumns; ++c) data.m_pColumns[c] = &columns[c];
    data.m_nAge = 40;
    data.m_nYears = 60;
    data.m_dwColumnMask = 127;
    for (int year = 0; year < 10; ++year) columns[0].SetAt(year, 1000);
    data.m_nPremiumYears = 10;
  }
  void TearDown() override {
    for (int c = 0; c < kYearColumns; ++c) data.m_pColumns[c] = nullptr;
  }
  CL_VALUES columns[kYearColumns];
  CBridgeCaseData data;
  ColumnsEditor editor{data};
  std::string message;
};

TEST_F(ColumnsRulesTest, ThePremiumYearsFollowThePremiumsTyped) {
  struct Case {
    int year;  // 0-based
    const char* text;
    int premiumYears;
  };
  const Case cases[] = {
      {9, "0", 9},     // the last premium cleared
      {4, "0", 10},    // a premium cleared in the middle: the later ones still count
      {14, "500", 15}, // a premium after the last raises them
      {2, "750", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "year " << c.year + 1 << " = " << c.text);
    SetUp();
    ColumnsEditor fresh(data);
    ASSERT_TRUE(fresh.StoreCell(c.year, 0, c.text, &message));
    EXPECT_EQ(+data.m_nPremiumYears, c.premiumYears);
  }
}

TEST_F(ColumnsRulesTest, CellsTakeNumbersOnlyAndAbsentColumnsStayAsTheyAre) {
  columns[7].SetAt(3, 55);
  EXPECT_EQ(editor.LoadCell(3, 7), "N/A");
  EXPECT_TRUE(editor.StoreCell(3, 7, "0", &message));
  EXPECT_EQ(columns[7].GetAt(3), 55.0);  // an absent column keeps its values
  EXPECT_FALSE(editor.StoreCell(3, 1, "twelve", &message));
  EXPECT_EQ(message, ViewText(IDS_EDIT_NOT_A_NUMBER));
  EXPECT_TRUE(editor.StoreCell(3, 1, "$12,000.50", &message));
  EXPECT_EQ(editor.LoadCell(3, 1), "12000.5");
  EXPECT_TRUE(editor.StoreCell(70, 1, "9", &message));  // past the years: nothing
  EXPECT_EQ(columns[1].GetAt(70), 0.0);
  EXPECT_FALSE(editor.StoreCell(0, 1, "", &message));
}

TEST_F(ColumnsRulesTest, CutPasteAndUndoRecomputeThePremiumYearsOverTheTable) {
  std::string text;
  ASSERT_TRUE(editor.Cut(5, 0, 9, 0, &text, &message));
  EXPECT_EQ(text, "1000\n1000\n1000\n1000\n1000\n");
  EXPECT_EQ(+data.m_nPremiumYears, 5);
  ASSERT_TRUE(editor.Paste(19, 0, text, &message));
  EXPECT_EQ(+data.m_nPremiumYears, 24);
  ASSERT_TRUE(editor.Undo(&message));
  EXPECT_EQ(+data.m_nPremiumYears, 5);
  ASSERT_TRUE(editor.Undo(&message));
  EXPECT_EQ(+data.m_nPremiumYears, 10);
  EXPECT_EQ(columns[0].GetAt(9), 1000.0);
  EXPECT_FALSE(editor.CanUndo());
  // A block with a text that is no number changes nothing.
  EXPECT_FALSE(editor.Paste(0, 1, "1\t2\n3\tabc\n", &message));
  EXPECT_EQ(message, ViewText(IDS_EDIT_NOT_A_NUMBER));
  EXPECT_EQ(columns[1].GetAt(0), 0.0);
  // Past the last column and the years, and into absent columns, a paste stores nothing.
  EXPECT_TRUE(editor.Paste(59, 5, "1\t2\t3\n4\t5\t6\n", &message));
  EXPECT_EQ(columns[5].GetAt(59), 1.0);
  EXPECT_EQ(columns[6].GetAt(59), 2.0);
  EXPECT_EQ(columns[7].GetAt(59), 0.0);
  EXPECT_EQ(editor.Copy(59, 6, 59, 7), "2\tN/A\n");
}

TEST_F(ColumnsRulesTest, AWithdrawalBeforeTheLastPremiumYearIsRefused) {
  ASSERT_TRUE(ToggleColumn(data, 7));
  EXPECT_EQ(+data.m_dwColumnMask, 255u);
  EXPECT_FALSE(editor.StoreCell(4, 7, "2000", &message));
  EXPECT_EQ(message, ViewMessage(IDS_WITHDRAWAL_IN_DEPOSIT, {5LL}));
  EXPECT_EQ(columns[7].GetAt(4), 0.0);
  EXPECT_TRUE(editor.StoreCell(9, 7, "2000", &message));  // in the last premium year
  // Now a premium after it would put the withdrawal inside the premium years.
  EXPECT_FALSE(editor.StoreCell(11, 0, "1000", &message));
  EXPECT_EQ(+data.m_nPremiumYears, 10);
  EXPECT_EQ(columns[0].GetAt(11), 0.0);
  EXPECT_EQ(WithdrawalInDepositYears(data), 0);
  EXPECT_FALSE(ToggleColumn(data, 3));
}

TEST_F(ColumnsRulesTest, TheYearsStartNewYearsAtZeroAndHoldThePremiumsWithin) {
  columns[2].SetAt(55, 99);
  data.m_nYears = 50;
  ApplyYearsChange(data, 60);
  EXPECT_EQ(columns[2].GetAt(55), 99.0);  // kept in the record
  data.m_nYears = 60;
  ApplyYearsChange(data, 50);
  EXPECT_EQ(columns[2].GetAt(55), 0.0);
  data.m_nPremiumYears = 30;
  data.m_nYears = 20;
  ApplyYearsChange(data, 60);
  EXPECT_EQ(+data.m_nPremiumYears, 20);
  EXPECT_EQ(MaximumPremiumYears(data), 20);
  EXPECT_EQ(MaximumColumnYears(data), 60);
  data.m_nYears = 250;
  EXPECT_EQ(YearsInUse(data), 100);
}

}  // namespace
