/*
 * Checks that writing a list's selection into a mask replaces just the bits the list covers.
 */
#include "editor/core/ConceptMaskRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ConceptMaskRulesTest, TheListSetsItsOwnBitsAndKeepsTheOthers) {
  struct Case {
    DWORD mask;
    std::vector<int> selected;
    int entries;
    DWORD after;
  };
  // With six entries, 0xFF first loses its low six bits, leaving 0xC0; entries 0 and 1 then make
  // it 0xC3.
  const Case cases[] = {
      {0, {0, 26}, 28, 67108865u},
      {0x40000001u, {}, 28, 0x40000000u},          // a bit beyond the list stays
      {0xF0000000u, {1, 27}, 28, 0xF8000002u},
      {0xFFu, {0, 1}, 6, 0xC3u},
      {0, {6, -1, 40}, 6, 0},                        // entries outside the list set nothing
  };
  for (const Case& c : cases) EXPECT_EQ(MaskFromSelection(c.mask, c.selected, c.entries), c.after) << c.mask;
  EXPECT_TRUE(EntrySelected(0x4u, 2));
  EXPECT_FALSE(EntrySelected(0x4u, 40));
}

}  // namespace
