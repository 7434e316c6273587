/*
 * Checks that CMoney formats by the installed language object: French output groups with spaces
 * and puts the sign last, but only when Format's first argument is TRUE.
 */
#include <gtest/gtest.h>

#include "forms/CMoney.h"
#include "forms/LanguageQuestions.h"

namespace {

struct French : ILanguageQuestions {
  bool IsFrenchOutput() const override { return true; }
  bool IsFrenchUI() const override { return false; }
};

TEST(MoneyFormat, EnglishAndFrenchGrouping) {
  char out[40];
  EXPECT_STREQ(CMoney(1234567.891).Format(TRUE, out, 0, TRUE, TRUE), "$1,234,567.89");
  French french;
  SetLanguageQuestions(&french);
  EXPECT_STREQ(CMoney(1234567.891).Format(TRUE, out, 0, TRUE, TRUE), "1 234 567.89$");
  EXPECT_STREQ(CMoney(1234567.891).Format(FALSE, out, 0, TRUE, TRUE), "$1,234,567.89");
  // Unhooks french before this local object goes out of scope.
  SetLanguageQuestions(nullptr);
}

}  // namespace
