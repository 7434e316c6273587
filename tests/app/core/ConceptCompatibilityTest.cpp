#include <gtest/gtest.h>

#include <set>

#include "app/core/ConceptCompatibility.h"
#include "app/core/ConceptTable.h"

namespace {

using M = ConceptCompatMessage;

ConceptCaseFacts Case(int product, int db, int pattern, int period, int premiumYears = 60) {
  ConceptCaseFacts f;
  f.productType = product;
  f.dbType = db;
  f.premiumPattern = pattern;
  f.premiumPeriod = period;
  f.premiumYears = premiumYears;
  f.productName = "Generic Product";
  return f;
}

// Product types: 0 UL, 1 T100, 2 T100 + side fund, 3 participating, 4 term.
// Death benefit: 0 level .. 3 increasing with no fund value. Pattern 1 level, 2 varying.
// Period 1 whole, 2 limited, 4 single.
struct CompatCase {
  const char* why;
  int conceptIndex;
  ConceptCaseFacts facts;
  bool wn;
  bool accepted;
  std::vector<M> messages;
};

TEST(ConceptCompatibility, RulesInTheirOrder) {
  const std::vector<CompatCase> cases = {
      // CG_IA allows only T100 (mask 2) but only warns outside the WN edition.
      {"CG_IA with UL warns and opens", 23, Case(0, 0, 1, 1), false, true, {{40, -1, true}}},
      {"CG_IA with UL in the WN edition refuses with 35", 23, Case(0, 0, 1, 1), true, false,
       {{35, -1, true}}},
      // CI_LC mask 7: UL, T100, T100 + side fund; participating (bit 3) is out.
      {"CI_LC with a participating product refuses", 16, Case(3, 0, 1, 1), false, false,
       {{35, -1, true}}},
      // EP_II: UL allowed (13 = bits 0, 2, 3), level only, any period; 20 of 60 years is
      // a limited period (2), accepted with the ten-year note 52.
      {"EP_II with 20 premium years notes 52 and opens", 0, Case(0, 1, 1, 2, 20), false, true, {{52}}},
      {"EP_II with 10 premium years opens quietly", 0, Case(0, 1, 1, 2, 10), false, true, {}},
      {"EP_II with varying premiums refuses before the note", 0, Case(0, 1, 2, 2, 20), false, false,
       {{37, 51}}},
      // TP_CG death-benefit mask 6: types 1 and 2 only; text 46 + type names it.
      {"TP_CG with a level death benefit refuses", 3, Case(0, 0, 1, 1), false, false, {{36, 46}}},
      {"TP_CG with no-fund-value death benefit refuses", 3, Case(0, 3, 1, 1), false, false, {{36, 49}}},
      // PM_AM: level pattern and whole period only; the pattern is tested first.
      {"PM_AM with varying premiums and a limited period shows only the pattern", 18,
       Case(0, 1, 2, 2), false, false, {{37, 51}}},
      {"PM_AM with a limited period refuses with text 53", 18, Case(0, 1, 1, 2), false, false, {{38, 53}}},
      // RP_IR period mask 6: limited or single.
      {"RP_IR with premiums over the whole projection refuses", 5, Case(0, 1, 1, 1), false, false,
       {{38, 52}}},
      {"RP_ER without withdrawals and a single premium refuses", 32, Case(0, 1, 1, 4), false, false,
       {{38, 54}}},
      {"RP_SR without withdrawals and a limited period opens", 33, Case(2, 0, 2, 2), false, true, {}},
      // Product first: CI_SD refuses T100 (bit 1 of 13) even though the level death
      // benefit would fail too; the later tests are not made.
      {"CI_SD with T100 and a level death benefit names only the product", 11, Case(1, 0, 1, 1),
       false, false, {{35, -1, true}}},
      // Warning-only rows warn at every step, not only the product step.
      {"EP_IA with an increasing death benefit warns and opens", 2, Case(1, 1, 1, 1), false, true,
       {{36, 47}}},
      {"EP_IA with an increasing death benefit in the WN edition refuses", 2, Case(1, 1, 1, 1), true,
       false, {{36, 47}}},
      {"CI_IA with varying premiums warns and opens", 17, Case(1, 0, 2, 1), false, true, {{37, 51}}},
      {"CI_IA with a limited period in the WN edition refuses", 17, Case(1, 0, 1, 2), true, false,
       {{38, 53}}},
      {"CI_IA with T100 level whole-life opens", 17, Case(1, 0, 1, 1), false, true, {}},
      // The WN edition changes nothing for concepts that never warn.
      {"CI_LC in the WN edition with UL opens", 16, Case(0, 1, 1, 1), true, true, {}},
      // A product type no mask can hold is refused, not shifted out of range.
      {"CI_CD with an impossible product type refuses", 9, Case(40, 1, 1, 1), false, false,
       {{35, -1, true}}},
  };
  for (const CompatCase& c : cases) {
    SCOPED_TRACE(c.why);
    ConceptCompatVerdict v = TestConceptCompatibility(c.conceptIndex, c.facts, c.wn);
    EXPECT_EQ(v.accepted, c.accepted);
    EXPECT_EQ(v.messages, c.messages);
  }
}

TEST(ConceptCompatibility, WithdrawalsOfferOnlyTheWithdrawalConcepts) {
  // A case with withdrawals: RP_IG, RP_IS, RP_RC, RP_SD, RP_ER and RP_SR open without any
  // product or premium test (participating, varying, whole period would refuse them
  // otherwise); every other conceptIndex refuses with 39 alone.
  ConceptCaseFacts f = Case(3, 3, 2, 1);
  f.hasWithdrawals = true;
  const std::set<int> withdrawalConcepts = {4, 6, 7, 27, 32, 33};
  for (bool wn : {false, true}) {
    for (int i = 0; i < kConceptCount; ++i) {
      if (i >= 28 && i <= 31) continue;  // reserved rows
      SCOPED_TRACE(g_ConceptCodes[i]);
      ConceptCompatVerdict v = TestConceptCompatibility(i, f, wn);
      if (withdrawalConcepts.count(i)) {
        EXPECT_TRUE(v.accepted);
        EXPECT_TRUE(v.messages.empty());
      } else {
        EXPECT_FALSE(v.accepted);
        EXPECT_EQ(v.messages, (std::vector<M>{{39}}));
      }
    }
  }
}

TEST(ConceptCompatibility, FillMessageFillsOneTextField) {
  EXPECT_EQ(FillMessage("The %s product cannot be used.", "UL 2000"), "The UL 2000 product cannot be used.");
  EXPECT_EQ(FillMessage("100%% of %s", "x"), "100% of x");
  // A second field or a numeric one stays as written: nothing is read that was not given.
  EXPECT_EQ(FillMessage("%s and %s %d", "a"), "a and %s %d");
  EXPECT_EQ(FillMessage("no field", "a"), "no field");
  EXPECT_EQ(FillMessage("%s", nullptr), "");
}

}  // namespace
