/*
 * Checks three rules that rewrite a CBridgeCaseData in place: the age limits the years, the
 * product type settles the death benefit type, and the main insured's data reaches the insured
 * table. Each test fills a case, calls the rule and reads the fields back, with the flags of the
 * rules that report a change.
 */
#include "editor/core/BasicInfoRules.h"

#include <gtest/gtest.h>

namespace {

TEST(BasicInfoRulesTest, TheAgeCutsTheYearsToAge100) {
  struct Case {
    int age, years, premiumYears;
    int yearsAfter, premiumYearsAfter;
    bool yearsCut, premiumYearsCut;
  };
  // Age plus years may reach 100 but not pass it: 50 with 60 is cut to 50, while 45 with 55 stays.
  // Premium years are then held to the remaining years, so 40 survives that cut and 60 does not.
  const Case cases[] = {
      {50, 60, 60, 50, 50, true, true},
      {50, 60, 40, 50, 40, true, false},
      {45, 55, 50, 55, 50, false, false},
      {70, 30, 20, 30, 20, false, false},
      {99, 100, 1, 1, 1, true, false},
      {0, 100, 100, 100, 100, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "age " << c.age << ", years " << c.years);
    CBridgeCaseData data;
    data.m_nAge = static_cast<BYTE>(c.age);
    data.m_nYears = static_cast<BYTE>(c.years);
    data.m_nPremiumYears = static_cast<BYTE>(c.premiumYears);
    AgeCascade cut = ApplyAgeCascade(data);
    EXPECT_EQ(+data.m_nYears, c.yearsAfter);
    EXPECT_EQ(+data.m_nPremiumYears, c.premiumYearsAfter);
    EXPECT_EQ(cut.yearsCut, c.yearsCut);
    EXPECT_EQ(cut.premiumYearsCut, c.premiumYearsCut);
  }
}

TEST(BasicInfoRulesTest, TermProductsTakeALevelDeathBenefit) {
  CBridgeCaseData data;
  data.m_nProductType = 4;
  data.m_nDBType = 2;
  EXPECT_TRUE(ApplyProductTypeRule(data));
  EXPECT_EQ(+data.m_nDBType, 0);
  EXPECT_FALSE(DeathBenefitTypeEditable(1));
  // The field is already 0 from the call above, so this covers only a false return with nothing to
  // change.
  data.m_nProductType = 0;
  EXPECT_FALSE(ApplyProductTypeRule(data));
  EXPECT_EQ(+data.m_nDBType, 0);
  EXPECT_TRUE(DeathBenefitTypeEditable(0));
}

TEST(BasicInfoRulesTest, TheMainInsuredIsCarriedIntoTheTable) {
  struct Case {
    LONG policyType;
    int count;
    bool firstIsMain;
    bool facesFollow;
  };
  const Case cases[] = {{0, 1, true, true}, {2, 3, false, true}, {3, 3, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.policyType);
    CBridgeCaseData data;
    data.m_nPolicyType = c.policyType;
    data.m_nInsuredCount = static_cast<BYTE>(c.count);
    data.m_nAge = 55;
    data.m_strClientName = "Ms. Client";
    data.m_dFaceAmount = 250000;
    // These seeds differ from the main insured's 55 and 250000, so an entry the rule leaves alone
    // can be told from one it wrote.
    for (BRIDGE_INSURED& insured : data.m_Insureds) {
      insured.m_nAge = 30;
      insured.m_dFace = 1;
    }
    SyncWithMainInsured(data);
    EXPECT_EQ(+data.m_Insureds[0].m_nAge, c.firstIsMain ? 55 : 30);
    EXPECT_EQ(std::string(data.m_Insureds[0].m_strName) == "Ms. Client", c.firstIsMain);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(+data.m_Insureds[k].m_dFace, c.facesFollow && k < c.count ? 250000 : 1);
  }
  // A count beyond the table touches no more than five insureds.
  CBridgeCaseData data;
  data.m_nPolicyType = 1;
  data.m_nInsuredCount = 200;
  SyncWithMainInsured(data);
  EXPECT_EQ(InsuredsInUse(data), 5);
}

}  // namespace
