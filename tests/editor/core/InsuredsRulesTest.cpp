/*
 * Checks the rules of the insureds table on plain case data. The policy type picks the style of
 * each column and the range of the insured count; a cell is stored as text and read back as text;
 * and a change of type or count fills in the entries it adds. The caller changes the type or count
 * in the case first and then calls the matching Apply function.
 */
#include "editor/core/InsuredsRules.h"

#include <gtest/gtest.h>

#include "editor/core/ViewTexts.h"

namespace {

CBridgeCaseData& Prepare(CBridgeCaseData& data, LONG policyType, int count) {
  data.m_nPolicyType = policyType;
  data.m_nInsuredCount = static_cast<BYTE>(count);
  data.m_dFaceAmount = 200000;
  return data;
}

TEST(InsuredsRulesTest, ThePolicyTypeDecidesTheStyleOfEachColumn) {
  struct Case {
    LONG policyType;
    int styles[kInsuredColumns];
  };
  const Case cases[] = {
      {kSingleLife, {6, 6, 6, 6, 5}},
      {kJointFirstToDie, {0, 1, 2, 3, 5}},
      {kJointSecondToDie, {0, 1, 2, 3, 5}},
      {kMultipleLives, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases)
    for (int column = 0; column < kInsuredColumns; ++column)
      EXPECT_EQ(InsuredStyleIndex(column, c.policyType), c.styles[column]) << c.policyType << " " << column;
  // Styles 5 and 6 are the read-only ones, so a single life has no cell to edit and a joint policy
  // has just its face amount locked.
  EXPECT_TRUE(InsuredStyle(5).readOnly);
  EXPECT_TRUE(InsuredStyle(6).readOnly);
  // The locked column still has the kind of a choice cell, although its style index is 6;
  // InsuredColumnStyle combines the two.
  EXPECT_EQ(InsuredColumnStyle(2, kSingleLife).kind, CellKind::kChoiceSpin);
  EXPECT_TRUE(InsuredColumnStyle(2, kSingleLife).readOnly);
  EXPECT_FALSE(InsuredColumnStyle(2, kMultipleLives).readOnly);
  EXPECT_FALSE(InsuredStyle(4).readOnly);
  EXPECT_EQ(InsuredStyle(0).maxLength, 35);
  EXPECT_EQ(InsuredStyle(2).choices, (std::vector<std::string>{"Female", "Male"}));
  EXPECT_EQ(InsuredStyle(2).startValue, 1);
  EXPECT_EQ(InsuredStyle(3).choices, (std::vector<std::string>{"Non-smoker", "Smoker"}));
}

TEST(InsuredsRulesTest, ACellIsRefusedWhereTheReaderWouldRefuseIt) {
  struct Case {
    int column;
    const char* text;
    bool taken;
    std::string loaded;  // the cell afterwards
    std::string message;
  };
  const std::string notANumber = ViewText(IDS_EDIT_NOT_A_NUMBER);
  const Case cases[] = {
      {0, "Ann Insured  ", true, "Ann Insured", ""},
      {1, "99", true, "99", ""},
      {1, "100", false, "40", ViewMessage(IDS_SPIN_RANGE, {0LL, 99LL})},
      {1, "", false, "40", notANumber},
      {2, "0", true, "0", ""},
      {2, "2", false, "1", ViewMessage(IDS_SPIN_RANGE, {0LL, 1LL})},
      {3, "7", false, "0", ViewMessage(IDS_SPIN_RANGE, {0LL, 1LL})},
      {4, "$1,234.5", true, "1234.5", ""},
      {4, "lots", false, "200000", notANumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CBridgeCaseData data;
    Prepare(data, kMultipleLives, 2);
    // The initializer runs age, class, gender, name, face, while the table's columns run name,
    // age, gender, class, face. So column 2 loads "1" and column 3 loads "0" before a store.
    data.m_Insureds[1] = {40, 0, 1, "", 200000};
    std::string message;
    EXPECT_EQ(StoreInsuredCell(data, 1, c.column, c.text, &message), c.taken);
    EXPECT_EQ(LoadInsuredCell(data, 1, c.column), c.loaded);
    EXPECT_EQ(message, c.message);
  }
  CBridgeCaseData data;
  std::string message;
  // The table has five entries, so row 5 is the first outside it: a store is refused and a load
  // gives an empty text.
  EXPECT_FALSE(StoreInsuredCell(data, 5, 0, "beyond", &message));
  EXPECT_EQ(LoadInsuredCell(data, 5, 0), "");
}

TEST(InsuredsRulesTest, ANewCountAndANewPolicyTypeSetTheEntriesTheyAdd) {
  // From single life to joint: a second insured with the defaults and the face amount.
  CBridgeCaseData joint;
  Prepare(joint, kJointSecondToDie, 1);
  // Stale values in the unused second entry; the change to a joint policy must overwrite them.
  joint.m_Insureds[1] = {70, 1, 0, "Old", 5};
  ApplyPolicyTypeChange(joint);
  EXPECT_EQ(+joint.m_nInsuredCount, 2);
  EXPECT_EQ(+joint.m_Insureds[1].m_nAge, 40);
  EXPECT_EQ(+joint.m_Insureds[1].m_nClass, 0);
  EXPECT_EQ(+joint.m_Insureds[1].m_nGender, 1);
  EXPECT_TRUE(joint.m_Insureds[1].m_strName.IsEmpty());
  EXPECT_EQ(+joint.m_Insureds[1].m_dFace, 200000.0);
  EXPECT_EQ(InsuredCountRangeFor(kJointSecondToDie).lower, 2);

  // Multiple lives: a new insured's face is 0; faces already typed stay.
  CBridgeCaseData multiple;
  Prepare(multiple, kMultipleLives, 3);
  multiple.m_Insureds[2].m_dFace = 7000;
  ApplyPolicyTypeChange(multiple);
  multiple.m_nInsuredCount = 4;
  // The second argument is the count before the change. Entries from that index up to the new
  // count are new, so index 3 is reset and index 2 keeps its 7000.
  ApplyInsuredCountChange(multiple, 3);
  EXPECT_EQ(+multiple.m_Insureds[2].m_dFace, 7000.0);
  EXPECT_EQ(+multiple.m_Insureds[3].m_dFace, 0.0);

  // Back to single life: one insured, the main insured.
  multiple.m_nPolicyType = kSingleLife;
  multiple.m_nAge = 52;
  multiple.m_strClientName = "Main Client";
  ApplyPolicyTypeChange(multiple);
  EXPECT_EQ(+multiple.m_nInsuredCount, 1);
  EXPECT_EQ(+multiple.m_Insureds[0].m_nAge, 52);
  EXPECT_STREQ(multiple.m_Insureds[0].m_strName.GetString(), "Main Client");
  EXPECT_EQ(+multiple.m_Insureds[0].m_dFace, 200000.0);
  InsuredCountRange single = InsuredCountRangeFor(kSingleLife);
  EXPECT_EQ(single.lower, 1);
  EXPECT_EQ(single.upper, 1);
  EXPECT_FALSE(single.enabled);

  // A count read beyond the table adds no entry past the fifth.
  CBridgeCaseData beyond;
  // 250 still fits the count's byte but lies far beyond the five entries.
  Prepare(beyond, kJointFirstToDie, 250);
  ApplyInsuredCountChange(beyond, 1);
  EXPECT_EQ(+beyond.m_Insureds[4].m_nAge, 40);
}

}  // namespace
