/*
 * Pins down the small rules the field binders rest on, without a window or a store file. The mask
 * builders turn a field's flags, decimals and language into the exact text a control is given, so
 * the comparisons are character by character, down to the case of the colour names. The value
 * reference tests tie each field kind to the one member type it may be bound to, and the hold
 * counter decides who may unload a shared section.
 */
#include <gtest/gtest.h>

#include "forms/binders/FieldMasks.h"
#include "forms/binders/UI_VALUEREF.h"

namespace {

TEST(FieldMasks, CurrencyByFlagsAndLanguage) {
  struct Case { WORD flags; bool french; const char* mask; };
  const Case cases[] = {
      {256 | 512, false, "[White]$*,##0.00;[Red]-$*,##0.00"},
      {256 | 512, true, "[White]*,##0.00$;[Red]-*,##0.00$"},
      {512, false, "[White]$*,##0;[Red]-$*,##0"},
      {512, true, "[White]*,##0$;[Red]-*,##0$"},
      {256, false, "[White]*,##0.00;[Red]-*,##0.00"},
      {256, true, "[White]*,##0.00;[Red]-*,##0.00"},  // no sign: no language difference
      {0, false, "[White]*,##0;[Red]-*,##0"},
      {2 | 1 | 128, true, "[White]*,##0;[Red]-*,##0"},  // other flags play no part
  };
  for (const Case& c : cases) EXPECT_EQ(MakeCurrencyMask(c.flags, c.french), c.mask) << c.flags;
}

TEST(FieldMasks, NumberByDecimalsAndPercent) {
  struct Case { int decimals; WORD flags; const char* mask; };
  const Case cases[] = {
      {1, 0, "[white]*,##0.0;[red]-*,##0.0"},
      {2, 256, "[white]*,##0.00%;[red]-*,##0.00%"},
      {0, 0, "[white]*,##0;[red]-*,##0"},
      {0, 256, "[white]*,##0%;[red]-*,##0%"},
      {4, 2, "[white]*,##0.0000;[red]-*,##0.0000"},
  };
  for (const Case& c : cases) EXPECT_EQ(MakeNumberMask(c.decimals, c.flags), c.mask) << c.decimals;
}

TEST(FieldMasks, IntegerListAndChoice) {
  EXPECT_EQ(MakeIntegerMask(), "[black]*#0;[Red]-*#0");
  // The number after the first percent sign is the product of the two arguments: 4 * 21 = 84, and
  // 0 * 21 = 0 below.
  EXPECT_EQ(MakeListMask(4, 21), "%84%ss%nb[white]");  // the resource scripts' "%84%ss%nbHComb"
  EXPECT_EQ(MakeListMask(0, 21), "%0%ss%nb[white]");
  // The "no" text is passed first but comes out last, because a list section stores "No" at index
  // 0; the flag picks black instead of white.
  EXPECT_EQ(MakeChoiceMaskText("No", "Yes", false), "[White]Yes;[White]No");
  EXPECT_EQ(MakeChoiceMaskText("Non", "Oui", true), "[Black]Oui;[Black]Non");
}

TEST(ValueRef, KindsBindTheirMemberTypes) {
  struct Case { int kind; UI_VALUEREF::Type type; };
  const Case cases[] = {
      {1, UI_VALUEREF::kText}, {2, UI_VALUEREF::kInt16}, {3, UI_VALUEREF::kInt32},
      {4, UI_VALUEREF::kDouble}, {5, UI_VALUEREF::kDouble}, {6, UI_VALUEREF::kByte},
      {13, UI_VALUEREF::kByte}, {7, UI_VALUEREF::kNone}, {8, UI_VALUEREF::kNone},
      {12, UI_VALUEREF::kNone}, {0, UI_VALUEREF::kNone}, {15, UI_VALUEREF::kNone},
  };
  // Kinds that share a type, such as 4 and 5, can be bound to the same members; kNone marks a kind
  // that no member fits.
  for (const Case& c : cases) EXPECT_EQ(UI_VALUEREF::TypeOfKind(c.kind), c.type) << c.kind;

  CString s;
  short i16 = 0;
  WORD w = 0;
  LONG i32 = 0;
  CMoney m;
  double d = 0;
  BYTE b = 0;
  EXPECT_EQ(UI_VALUEREF(&s).GetType(), UI_VALUEREF::kText);
  EXPECT_EQ(UI_VALUEREF(&i16).GetType(), UI_VALUEREF::kInt16);
  EXPECT_EQ(UI_VALUEREF(&w).GetType(), UI_VALUEREF::kInt16);
  EXPECT_EQ(UI_VALUEREF(&i32).GetType(), UI_VALUEREF::kInt32);
  EXPECT_EQ(UI_VALUEREF(&m).GetType(), UI_VALUEREF::kDouble);
  // A money member is bound through its inner double, so the reference must carry that address for
  // a control to write the amount in place.
  EXPECT_EQ(UI_VALUEREF(&m).Get(), static_cast<void*>(m.GetAddress()));
  EXPECT_EQ(UI_VALUEREF(&d).GetType(), UI_VALUEREF::kDouble);
  EXPECT_EQ(UI_VALUEREF(&b).GetType(), UI_VALUEREF::kByte);
  EXPECT_EQ(UI_VALUEREF().GetType(), UI_VALUEREF::kNone);
}

}  // namespace

#include "forms/stores/CStoreHolds.h"

namespace {

TEST(StoreHolds, OnlyTheLastHolderUnloads) {
  CStoreHolds holds;
  EXPECT_FALSE(holds.Release("YESNO"));  // never held: not ours to unload
  holds.Hold("YESNO");
  holds.Hold("YESNO");
  holds.Hold("yesno");  // another name: names compare with case
  // The two spellings are counted apart, so "YESNO" stands at 2 and not 3; the first release
  // leaves 1 and the second reaches 0.
  EXPECT_EQ(holds.Count("YESNO"), 2);
  EXPECT_FALSE(holds.Release("YESNO"));
  EXPECT_TRUE(holds.Release("YESNO"));
  EXPECT_EQ(holds.Count("YESNO"), 0);
  EXPECT_FALSE(holds.Release("YESNO"));
  EXPECT_TRUE(holds.Release("yesno"));
  EXPECT_NE(&CStoreHolds::Layouts(), &CStoreHolds::Sections());
}

}  // namespace
