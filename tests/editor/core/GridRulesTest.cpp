/*
 * Checks how a grid moves its current cell and how a choice cell answers keys and spin steps, with
 * positions and styles passed in as plain values.
 */
#include "editor/core/GridRules.h"

#include <gtest/gtest.h>

namespace {

TEST(GridRulesTest, TabAndEnterWalkTheRowsAndStopAtTheEnds) {
  struct Case {
    CellPos at;
    bool backwards;
    CellPos to;
  };
  // The grid has three rows and five columns, so {0, 4} steps on to {1, 0}. The ends differ:
  // forwards stops, backwards wraps.
  const Case cases[] = {
      {{0, 0}, false, {0, 1}}, {{0, 4}, false, {1, 0}}, {{2, 4}, false, {2, 4}},  // last cell stays
      {{1, 2}, true, {1, 1}},  {{1, 0}, true, {0, 4}},  {{0, 0}, true, {2, 4}},   // first wraps to last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.at.row << "," << c.at.column << (c.backwards ? " back" : ""));
    EXPECT_EQ(NextCell(c.at, 3, 5, c.backwards), c.to);
  }
}

TEST(GridRulesTest, ChoiceCellsToggleSelectByLetterAndWrap) {
  CellStyle style;
  style.kind = CellKind::kChoiceSpin;
  style.choices = {"Female", "Male"};
  style.lower = 0;
  style.upper = 1;
  style.wrap = true;
  EXPECT_EQ(ChoiceKey('m', 0, style), 1);
  EXPECT_EQ(ChoiceKey('F', 1, style), 0);
  // A blank advances by one and wraps here, so 1 goes to 0.
  EXPECT_EQ(ChoiceKey(' ', 1, style), 0);
  EXPECT_EQ(ChoiceKey(' ', 0, style), 1);
  EXPECT_EQ(ChoiceKey('q', 0, style), std::nullopt);
  EXPECT_EQ(ChoiceKey('7', 0, style), std::nullopt);
  EXPECT_EQ(SpinStep(1, 1, style), 0);
  EXPECT_EQ(SpinStep(0, -1, style), 1);
  style.wrap = false;
  EXPECT_EQ(SpinStep(1, 1, style), 1);
}

}  // namespace
