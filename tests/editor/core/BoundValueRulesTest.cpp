/*
 * Checks how text typed into an editor field becomes a value: each commit function parses the
 * text, compares it with the field's present value and its limits, and answers taken, unchanged or
 * refused, with a message for a refusal. Tables of cases drive most tests, and the messages are
 * compared word for word or through ViewMessage. Further tests cover the toggle keys and the guard
 * that is up while a refusal is shown. The later tests load a language library first, because
 * number formats, parsing and message wording depend on it.
 */
#include "editor/core/BoundValueRules.h"

#include <gtest/gtest.h>

#include <optional>

#include "editor/core/ViewTexts.h"
#include "tests/editor/core/EditorLanguageLibrary.h"
#include "platform/MessageBox.h"

namespace {

struct AmountCase {
  const char* text;
  double field, minimum, maximum;
  CommitKind kind;
  double value;
  UINT message;  // 0 when taken or unchanged
};

// Id 0 stands for a commit without a refusal, whose message has to be empty; any other id is
// resolved through the same texts the commit functions use, so these checks do not depend on the
// wording.
std::string Expected(UINT id, const std::vector<ViewArgument>& arguments = {}) {
  return id == 0 ? std::string() : ViewMessage(id, arguments);
}

TEST(BoundValueRulesTest, CurrencyCommitsByItsBounds) {
  const AmountCase cases[] = {
      {"-1", 5, 0, 99999999.99, CommitKind::kRefused, 0, IDS_AMOUNT_RANGE},
      {"100000000", 5, 0, 99999999.99, CommitKind::kRefused, 0, IDS_AMOUNT_RANGE},
      {"0", 5, 0, 99999999.99, CommitKind::kTaken, 0, 0},
      {"$99,999,999.99", 5, 0, 99999999.99, CommitKind::kTaken, 99999999.99, 0},
      {"($12.50)", 5, 0, 0, CommitKind::kTaken, -12.5, 0},  // no bounds: every amount
      {"-250000000", 5, 0, 0, CommitKind::kTaken, -250000000, 0},
      {"$100,000.00", 100000, 0, 99999999.99, CommitKind::kUnchanged, 100000, 0},
      {"", 5, 0, 0, CommitKind::kRefused, 0, IDS_EDIT_NOT_A_NUMBER},  // never read as 0
      {"12abc", 5, 0, 0, CommitKind::kRefused, 0, IDS_EDIT_NOT_A_NUMBER},
      {"1.2.3", 5, 0, 0, CommitKind::kRefused, 0, IDS_EDIT_NOT_A_NUMBER},
      {"$", 5, 0, 0, CommitKind::kRefused, 0, IDS_EDIT_NOT_A_NUMBER},
  };
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(c.text);
    CommitResult<double> r = CommitCurrency(c.text, c.field, c.minimum, c.maximum);
    EXPECT_EQ(r.kind, c.kind);
    // Only a taken amount is compared, so the value column of the refused and unchanged rows is
    // not checked here.
    if (c.kind == CommitKind::kTaken) {
      EXPECT_DOUBLE_EQ(r.value, c.value);
    }
    // The range text carries both bounds formatted as currency, so it is spelled out to check the
    // formatting too; the other messages take no arguments.
    if (c.message == IDS_AMOUNT_RANGE)
      EXPECT_EQ(r.message, "Please enter an amount from $0.00 to $99,999,999.99.");
    else
      EXPECT_EQ(r.message, Expected(c.message));
  }
}

TEST(BoundValueRulesTest, PercentCommitsAFractionAndNamesItsBoundsTimes100) {
  // Field and bounds are fractions while the text is in percent, with or without the sign: "1%"
  // becomes 0.01 and is taken because the bounds are inclusive, but "0.5%" becomes 0.005 and falls
  // below 0.01. It is also not mistaken for the field's own 0.5, which is typed as "50.000%".
  const AmountCase cases[] = {
      {"0.5%", 0.5, 0.01, 0.99, CommitKind::kRefused, 0, IDS_PERCENT_RANGE},
      {"1%", 0.5, 0.01, 0.99, CommitKind::kTaken, 0.01, 0},
      {"99", 0.5, 0.01, 0.99, CommitKind::kTaken, 0.99, 0},
      {"99.5%", 0.5, 0.01, 0.99, CommitKind::kRefused, 0, IDS_PERCENT_RANGE},
      {"50.000%", 0.5, 0.01, 0.99, CommitKind::kUnchanged, 0.5, 0},
      {"%", 0.5, 0.01, 0.99, CommitKind::kRefused, 0, IDS_EDIT_NOT_A_NUMBER},
  };
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(c.text);
    CommitResult<double> r = CommitPercent(c.text, c.field, c.minimum, c.maximum);
    EXPECT_EQ(r.kind, c.kind);
    if (c.kind == CommitKind::kTaken) {
      EXPECT_DOUBLE_EQ(r.value, c.value);
    }
    EXPECT_EQ(r.message, c.message == IDS_PERCENT_RANGE ? std::string("Please enter a rate from 1.000% to 99.000%.")
                                                   : Expected(c.message));
  }
  // 31 is read as 0.31, just over the 0.30 limit; the text names that limit as 30.000%.
  EXPECT_EQ(CommitPercent("31", 0.06, 0, 0.30).message, "Please enter a rate from 0.000% to 30.000%.");
}

TEST(BoundValueRulesTest, SpinByteComparesTheNumberAsTyped) {
  struct Case {
    const char* text;
    BYTE field;
    CommitKind kind;
    BYTE value;
    UINT message;
  };
  // The range check has to come before the narrowing to BYTE: 300 would otherwise wrap to 44 and
  // pass as a number from 0 to 99. Text with too many digits for an integer is still a number, so
  // it gets the range message and not the one for unreadable input.
  const Case cases[] = {
      {"300", 40, CommitKind::kRefused, 0, IDS_SPIN_RANGE},
      {"256", 40, CommitKind::kRefused, 0, IDS_SPIN_RANGE},  // would be 0 as a byte
      {"-1", 40, CommitKind::kRefused, 0, IDS_SPIN_RANGE},
      {"99", 40, CommitKind::kTaken, 99, 0},
      {" 0 ", 40, CommitKind::kTaken, 0, 0},
      {"40", 40, CommitKind::kUnchanged, 40, 0},
      {"", 40, CommitKind::kRefused, 0, IDS_EDIT_NOT_A_NUMBER},
      {"4x", 40, CommitKind::kRefused, 0, IDS_EDIT_NOT_A_NUMBER},
      {"99999999999999999999999", 40, CommitKind::kRefused, 0, IDS_SPIN_RANGE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CommitResult<BYTE> r = CommitSpinByte(c.text, c.field, 0, 99);
    EXPECT_EQ(r.kind, c.kind);
    // A refusal carries 0 rather than the field's 40, so a caller must look at the kind before it
    // uses the value.
    EXPECT_EQ(r.value, c.kind == CommitKind::kRefused ? 0 : c.value);
    EXPECT_EQ(r.message, c.message == IDS_SPIN_RANGE ? "Please enter a whole number from 0 to 99." : Expected(c.message));
  }
  // The binding's own message replaces the id and takes the same values; one whose
  // conversions do not fit them is shown as it is.
  EXPECT_EQ(CommitSpinByte("1", 3, 2, 5, "From %d to %d lives.").message, "From 2 to 5 lives.");
  EXPECT_EQ(CommitSpinByte("1", 3, 2, 5, "From %s to %d lives.").message, "From %s to %d lives.");
}

TEST(BoundValueRulesTest, TextDropsTrailingBlanksAndKeepsARequiredFieldFilled) {
  struct Case {
    const char* text;
    const char* field;
    bool required;
    CommitKind kind;
    const char* value;
  };
  // Trimming comes before both the comparison and the check for a required text. Two trailing
  // blanks therefore leave "Mr. Prospect" unchanged, and a text of blanks alone counts as empty,
  // which is refused only where the field is required.
  const Case cases[] = {
      {"Mr. Prospect", "Mr. Prospect", true, CommitKind::kUnchanged, "Mr. Prospect"},
      {"Mr. Prospect  ", "Mr. Prospect", true, CommitKind::kUnchanged, "Mr. Prospect"},
      {"mr. prospect", "Mr. Prospect", true, CommitKind::kTaken, "mr. prospect"},  // case counts
      {"Ms. Client ", "Mr. Prospect", true, CommitKind::kTaken, "Ms. Client"},
      {"  ", "Mr. Prospect", true, CommitKind::kRefused, ""},
      {"", "Mr. Prospect", false, CommitKind::kTaken, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CommitResult<std::string> r = CommitText(c.text, c.field, c.required);
    EXPECT_EQ(r.kind, c.kind);
    // The unchanged rows are compared as well, which shows that the value returned is the trimmed
    // text and not the text as typed.
    if (c.kind != CommitKind::kRefused) {
      EXPECT_EQ(r.value, c.value);
    }
    EXPECT_EQ(r.message, c.kind == CommitKind::kRefused ? Expected(IDS_TEXT_REQUIRED) : "");
  }
}

TEST(BoundValueRulesTest, MaskTakesItsRangeOrItsRequiredBits) {
  struct Case {
    const char* text;
    DWORD a, b;
    MaskMode mode;
    CommitKind kind;
    std::string message;
  };
  // The mode decides what a means: the lowest value for kRange, the bits that must be set for
  // kRequiredBits, with b as the highest value in both. 126 is 127 without its lowest bit, hence
  // the refusal. 4294967295 is the largest DWORD, and one more is refused as unreadable instead of
  // wrapping to 0.
  const Case cases[] = {
      {"126", 127, 4095, MaskMode::kRequiredBits, CommitKind::kRefused, "The mask must contain the required bits 127."},
      {"4096", 127, 4095, MaskMode::kRequiredBits, CommitKind::kRefused, "The mask cannot be greater than 4095."},
      {"127", 127, 4095, MaskMode::kRequiredBits, CommitKind::kTaken, ""},
      {"4095", 127, 4095, MaskMode::kRequiredBits, CommitKind::kTaken, ""},
      {"64", 0, 63, MaskMode::kRange, CommitKind::kRefused, Expected(IDS_MASK_RANGE, {0LL, 63LL})},
      {"3", 0, 63, MaskMode::kRange, CommitKind::kTaken, ""},
      {"4294967295", 0, 0, MaskMode::kRange, CommitKind::kTaken, ""},  // no limits
      {"4294967296", 0, 0, MaskMode::kRange, CommitKind::kRefused, Expected(IDS_EDIT_NOT_A_NUMBER)},
      {"0x7F", 0, 0, MaskMode::kRange, CommitKind::kRefused, Expected(IDS_EDIT_NOT_A_NUMBER)},
      {"255", 0, 63, MaskMode::kRange, CommitKind::kUnchanged, ""},  // the field's own value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The field holds 255 in every row, so the "255" row with limits 0 to 63 shows that an
    // unchanged value is accepted before the limits are applied.
    CommitResult<DWORD> r = CommitMask(c.text, 255, c.a, c.b, c.mode);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.message, c.message);
  }
}

TEST(BoundValueRulesTest, ToggleKeysPickAStringByItsFirstLetter) {
  struct Case {
    unsigned char key;
    int repeat;
    bool showsFirst;
    std::optional<bool> shows;
  };
  // The result tells whether the first string is to show, and an empty one means the key changes
  // nothing. A letter selects its string in either case of the letter. A blank flips the choice
  // once per repeat, so 3 flips end on the other string and 2 cancel out.
  const Case cases[] = {
      {'f', 1, false, true}, {'F', 1, false, true}, {'m', 1, true, false}, {'x', 1, true, std::nullopt},
      {' ', 1, true, false}, {' ', 3, false, true}, {' ', 2, true, std::nullopt}, {0xE9, 1, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ToggleKey(c.key, c.repeat, "Female", "Male", c.showsFirst), c.shows);
  }
  // Strings that begin alike: the first wins.
  EXPECT_EQ(ToggleKey('n', 1, "No", "None", false), true);
}

// A sink that reports whether the guard was up while its box was shown.
class GuardProbe : public MessageBoxRecorder {
 public:
  int Show(const std::string& text, const std::string& caption, UINT type) override {
    // The guard is read before the base class records the box, while Refuse is still waiting for
    // Show to return.
    showingSeen = CommitGuard::MessageShowing();
    return MessageBoxRecorder::Show(text, caption, type);
  }
  bool showingSeen = false;
};

TEST(BoundValueRulesTest, TheGuardIsUpOnlyWhileAMessageShowsAndItsControlRefocuses) {
  GuardProbe probe;
  EXPECT_FALSE(CommitGuard::MessageShowing());
  bool upWhileRefocusing = false;
  // The probe is not passed in; the test relies on its construction to make it receive the box.
  // The callback runs before Refuse returns, with the guard still up, so the local it captures by
  // reference is set by the time it is checked.
  CommitGuard::Refuse("Refused", [&] { upWhileRefocusing = CommitGuard::MessageShowing(); });
  EXPECT_TRUE(probe.showingSeen);
  EXPECT_TRUE(upWhileRefocusing);
  EXPECT_FALSE(CommitGuard::MessageShowing());
  // ASSERT stops the test here if no box was recorded, since the next line indexes the first one.
  ASSERT_EQ(probe.boxes.size(), 1u);
  EXPECT_EQ(probe.boxes[0].text, "Refused");
}

}  // namespace

namespace {
// The French library's fields and messages group the thousands of an amount by a space
// and put the dollar sign after it, as the system's other French forms do.
TEST(BoundValueRulesTest, FrenchAmountsAreGroupedByASpaceWithTheDollarSignAfter) {
  // The library is loaded before any call and has to stay in scope for the whole test, as
  // formatting, parsing and messages all follow it.
  EditorLanguageLibrary french("SNWFrench");
  EXPECT_EQ(FormatCurrencyField(1234567.5), "1 234 567.50$");
  // \xE0 is the single byte for an accented a in the Western Windows code page, so these messages
  // are compared in that encoding and not as UTF-8.
  EXPECT_EQ(CommitCurrency("100000000", 5, 0, 99999999.99).message,
            "Entrez un montant de 0.00$ \xE0 99 999 999.99$.");
  EXPECT_EQ(CommitPercent("0.5", 0.5, 0.01, 0.99).message, "Entrez un taux de 1.000 % \xE0 99.000 %.");
  EXPECT_EQ(CommitMask("64", 5, 0, 63, MaskMode::kRange).message, "Entrez un nombre de 0 \xE0 63.");
  CommitResult<double> typed = CommitCurrency("1 234.50$", 5, 0, 0);
  EXPECT_EQ(typed.kind, CommitKind::kTaken);
  EXPECT_DOUBLE_EQ(typed.value, 1234.5);
}

// A French writer types a decimal comma and groups by blanks; the point the fields show
// is read too. In English a comma only groups, and a separator stands before three digits.
TEST(BoundValueRulesTest, AmountsAreReadWithTheDecimalMarkOfTheLanguage) {
  struct Case {
    const char* text;
    bool french;
    std::optional<double> value;
  };
  // The same text can give two amounts: "1,234" is 1.234 in French and 1234 in English. In the row
  // with no-break spaces the literal is split because a hex escape takes in every hex digit after
  // it, so "\xA0234" would be read as one oversized escape.
  const Case cases[] = {
      {"1 234,50", true, 1234.5},
      {"1 234,50 $", true, 1234.5},
      {"1\xA0" "234\xA0" "567,25\xA0$", true, 1234567.25},  // no-break spaces
      {"(12,5$)", true, -12.5},
      {"1 234.50$", true, 1234.5},  // as the field shows it
      {"0,5", true, 0.5},
      {",75", true, 0.75},
      {"1,234", true, 1.234},
      {"1 234,5,0", true, std::nullopt},
      {"1,2.3", true, std::nullopt},
      {"12 ,5", true, std::nullopt},  // a blank groups only between digits
      {"1 234,50", false, std::nullopt},
      {"1,234.50", false, 1234.5},
      {"1,234", false, 1234},
      {"1 234.50", false, 1234.5},
      {"0,5", false, std::nullopt},  // a comma groups three digits in English
      {"1,2345", false, std::nullopt},
      {"12 34,5", true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<double> read = ParseAmountText(c.text, c.french);
    // Both sides must agree on having a value before the expected one is dereferenced below; a
    // mismatch ends the test, and the remaining rows are not run.
    ASSERT_EQ(read.has_value(), c.value.has_value());
    if (read) {
      EXPECT_DOUBLE_EQ(*read, *c.value);
    }
  }
}

TEST(BoundValueRulesTest, FrenchFieldsTakeADecimalComma) {
  EditorLanguageLibrary french("SNWFrench");
  // The amount equals the upper bound, which is still accepted after the blanks, the comma and the
  // detached dollar sign have been read.
  CommitResult<double> amount = CommitCurrency("99 999 999,99 $", 5, 0, 99999999.99);
  EXPECT_EQ(amount.kind, CommitKind::kTaken);
  EXPECT_DOUBLE_EQ(amount.value, 99999999.99);
  CommitResult<double> rate = CommitPercent("12,5 %", 0.5, 0.01, 0.99);
  EXPECT_EQ(rate.kind, CommitKind::kTaken);
  EXPECT_DOUBLE_EQ(rate.value, 0.125);
  // With the comma as decimal mark this is half a percent, 0.005, and lies under the lower bound
  // of 0.01.
  EXPECT_EQ(CommitPercent("0,5", 0.5, 0.01, 0.99).kind, CommitKind::kRefused);
}

TEST(BoundValueRulesTest, TheEnglishLibraryGroupsTheThousandsOfItsAmounts) {
  // The library's texts begin with "Enter", where the tests without a library expect "Please
  // enter", so these checks show that the wording comes from the loaded library.
  EditorLanguageLibrary english("SNWEnglish");
  EXPECT_EQ(CommitCurrency("100000000", 5, 0, 99999999.99).message, "Enter an amount from $0.00 to $99,999,999.99.");
  EXPECT_EQ(CommitPercent("0.5", 0.5, 0.01, 0.99).message, "Enter a rate from 1.000% to 99.000%.");
  EXPECT_EQ(FormatCurrencyField(1234567.5), "$1,234,567.50");
}
}  // namespace
