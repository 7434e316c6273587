/*
 * Checks the program's settings as CFINOVARProfile reads and writes them in registry hives that
 * live in a temporary folder. Most tests first create the product keys with Install, then open the
 * profile, and then read or write values through a section index such as kProfileUser or
 * kProfileFont. Opening fails unless the key exists in both hives, so Install has to come first.
 * The interface language is the exception: it comes from the command line or the locale variables
 * and needs no open profile. The output language is a stored value and also decides how long dates
 * are written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "app/core/CFINOVARProfile.h"
#include "app/core/ProductKey.h"
#include "app/core/ProfileDefaults.h"
#include "tests/support/TempDir.h"

namespace {

// Each test has its own hives through FINOVAR_REGISTRY_DIR and a clean locale.
class ProfileTest : public ::testing::Test {
 protected:
  // The variables of the machine running the tests would otherwise decide the interface language.
  void SetUp() override {
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(v);
  }
  // Creates only the product keys themselves, without values or subkeys, so whatever else a test
  // finds was put there by the profile or by the test. A failed assertion in here returns from
  // this helper only; the calling test goes on.
  void Install(bool user = true, bool machine = true) {
    CRegKey root(HKEY_LOCAL_MACHINE, nullptr, 0), userRoot(HKEY_CURRENT_USER, nullptr, 0), k;
    DWORD d = 0;
    if (machine) {
      ASSERT_TRUE(root.CreateKey(kProductKeyPath, nullptr, 0, KEY_ALL_ACCESS, k, &d));
      // The same key object is used for the second hive, so it is closed before it is opened
      // again.
      k.Close();
    }
    if (user) {
      ASSERT_TRUE(userRoot.CreateKey(kProductKeyPath, nullptr, 0, KEY_ALL_ACCESS, k, &d));
      k.Close();
    }
  }
  // The order matters: the registry directory is built from this folder's path, and because
  // members are destroyed in reverse, the redirection ends before the folder object goes.
  TempDir dir;
  ScopedRegistryDirectory registry{dir.Path()};
};

TEST_F(ProfileTest, BothProductKeysMustExist) {
  struct Case { bool user, machine, opens; };
  for (Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                 Case{true, true, true}}) {
    // Keys made for one row would still be there for the next, so each row gets its own folder and
    // hives inside those of the fixture.
    TempDir fresh;
    ScopedRegistryDirectory freshRegistry(fresh.Path());
    Install(c.user, c.machine);
    CFINOVARProfile p;
    EXPECT_EQ(p.Open(kProductKeyPath), c.opens ? TRUE : FALSE) << c.user << c.machine;
    EXPECT_EQ(p.IsOpen(), c.opens ? TRUE : FALSE);
    // A missing user key is not made: the product is installed by the setup, not the start.
    CRegKey check(HKEY_CURRENT_USER, kProductKeyPath, KEY_READ);
    // The row with only the machine key is the telling one: the open fails and the user key must
    // still be absent afterwards.
    EXPECT_EQ(check.GetStatus() == ERROR_SUCCESS, c.user);
    check.Close();
  }
}

// Install makes neither subkey, so finding them through a separate key object shows that Open
// created them.
TEST_F(ProfileTest, OpeningCreatesTheUserSubKeys) {
  Install();
  CFINOVARProfile p;
  ASSERT_TRUE(p.Open(kProductKeyPath));
  for (const char* sub : {"Font", "Recent File List"}) {
    CRegKey k(HKEY_CURRENT_USER, (std::string(kProductKeyPath) + "\\" + sub).c_str(), KEY_READ);
    EXPECT_EQ(k.GetStatus(), ERROR_SUCCESS) << sub;
    k.Close();
  }
}

TEST_F(ProfileTest, MissingValuesGiveTheirDefaults) {
  Install();
  CFINOVARProfile p;
  ASSERT_TRUE(p.Open(kProductKeyPath));
  using namespace ProfileDefaults;
  // The expected values are written out instead of repeating the constants, so a changed default
  // fails here.
  EXPECT_STREQ(p.GetProfileString(kProfileUser, "CompanyName", kCompanyName), "YOUR COMPANY NAME APPEARS HERE");
  EXPECT_STREQ(p.GetProfileString(kProfileUser, "DefaultAgentName", kDefaultAgentName), "MR. AGENT");
  EXPECT_STREQ(p.GetProfileString(kProfileFont, "FaceName", kFontFaceName), "Arial");
  EXPECT_STREQ(p.GetProfileString(kProfileRecentFiles, "File1", ""), "");
  EXPECT_STREQ(p.GetProfileString(kProfileMachine, "ORLISADEPath", ""), "");
  EXPECT_EQ(p.GetProfileInt(kProfileFont, "Size", kFontSize), 120);
  EXPECT_EQ(p.GetProfileInt(kProfileFont, "Weight", kFontWeight), 400);
  EXPECT_EQ(p.GetProfileInt(kProfileFont, "Italic", kFontItalic), 0);
  EXPECT_EQ(p.GetProfileInt(kProfileFont, "PitchAndFamily", kFontPitchAndFamily), 34);
  EXPECT_EQ(p.GetProfileInt(kProfileUser, "Highlight", kHighlight), 1);
  EXPECT_EQ(p.GetProfileInt(kProfileUser, "IsMaximized", kIsMaximized), 0);
  EXPECT_EQ(p.GetProfileInt(kProfileUser, "BlueShade3", kBlueShade), 206);
  // The rate is kept as text, so its default goes through the same parser as a stored value.
  EXPECT_DOUBLE_EQ(ParseCapGainsIncRate(p.GetProfileString(kProfileUser, "CapGainsIncRate", kCapGainsIncRate)), 0.5);
  // "TRUE" flags: missing means FALSE.
  EXPECT_FALSE(p.IsProfileString(kProfileUser, "ShowLogo", "TRUE"));
  EXPECT_FALSE(p.IsProfileString(kProfileMachine, "FINOVARChartInstalled", "TRUE"));
  EXPECT_FALSE(p.IsFrenchOutput());
}

TEST_F(ProfileTest, WrittenValuesReadBack) {
  Install();
  CFINOVARProfile p;
  ASSERT_TRUE(p.Open(kProductKeyPath));
  p.WriteProfileString(kProfileUser, "CompanyName", "Short");
  // The fallback "x" differs from the stored text, so a failed read cannot pass for a good one.
  EXPECT_STREQ(p.GetProfileString(kProfileUser, "CompanyName", "x"), "Short");
  // A value longer than any the key held when it was opened still reads whole.
  const std::string longer(200, 'L');
  p.WriteProfileString(kProfileUser, "CompanyName", longer.c_str());
  EXPECT_EQ(p.GetProfileString(kProfileUser, "CompanyName", "x").ToStdString(), longer);
  p.WriteProfileInt(kProfileFont, "Size", 140);
  EXPECT_EQ(p.GetProfileInt(kProfileFont, "Size", 120), 140);
  p.WriteProfileString(kProfileRecentFiles, "File1", "C:\\CASES\\A.RER");
  // A string where a number is expected is not a number: the default stands.
  p.WriteProfileString(kProfileUser, "IsMaximized", "1");
  // Had the text "1" been converted, the answer would be 1 and not the default 0.
  EXPECT_EQ(p.GetProfileInt(kProfileUser, "IsMaximized", 0), 0);
  // Out-of-range keys answer with the default and write nothing.
  EXPECT_STREQ(p.GetProfileString(7, "File1", "dflt"), "dflt");
  p.WriteProfileInt(-1, "Size", 1);
  p.Close();
  // Another start sees what this one wrote.
  CFINOVARProfile again;
  ASSERT_TRUE(again.Open(kProductKeyPath));
  // Reading 140 from a second object proves two things: the value reached the hive, and the write
  // of 1 to the invalid section -1 did not land on Size.
  EXPECT_EQ(again.GetProfileInt(kProfileFont, "Size", 120), 140);
  EXPECT_STREQ(again.GetProfileString(kProfileRecentFiles, "File1", ""), "C:\\CASES\\A.RER");
}

TEST_F(ProfileTest, FlagsAndTheOutputLanguage) {
  Install();
  CFINOVARProfile p;
  ASSERT_TRUE(p.Open(kProductKeyPath));
  struct Case { const char* stored; BOOL french; };
  // The comparison ignores case but covers the whole text, so a trailing space or another spelling
  // means English. The same open profile is asked after each write, so the answer has to follow
  // the stored value and cannot be fixed at opening.
  for (Case c : {Case{"French", TRUE}, Case{"french", TRUE}, Case{"FRENCH", TRUE}, Case{"English", FALSE},
                 Case{"Francais", FALSE}, Case{"", FALSE}, Case{"French ", FALSE}}) {
    p.WriteProfileString(kProfileUser, "OutputLanguage", c.stored);
    EXPECT_EQ(p.IsFrenchOutput(), c.french) << '"' << c.stored << '"';
  }
  // An empty value never equals, not even an empty text.
  p.WriteProfileString(kProfileUser, "ShowLogo", "");
  EXPECT_FALSE(p.IsProfileString(kProfileUser, "ShowLogo", ""));
  p.WriteProfileString(kProfileUser, "ShowLogo", "true");
  EXPECT_TRUE(p.IsProfileString(kProfileUser, "ShowLogo", "TRUE"));
}

// The leading number counts and the rest is ignored, so "0.25abc" gives 0.25. Text without a
// number, an empty text and a null pointer all give 0.
TEST_F(ProfileTest, CapitalGainsRateText) {
  struct Case { const char* text; double rate; };
  for (Case c : {Case{".5", 0.5}, Case{"0.66670", 0.6667}, Case{"0.25abc", 0.25}, Case{"abc", 0.0},
                 Case{"", 0.0}, Case{nullptr, 0.0}})
    EXPECT_DOUBLE_EQ(ParseCapGainsIncRate(c.text), c.rate) << (c.text ? c.text : "(null)");
}

TEST_F(ProfileTest, InterfaceLanguageFromTheCommandLineElseTheLocale) {
  // language is 0 for English and 1 for French, and it counts only when given is TRUE. The first
  // row has neither a switch nor a locale and falls back to English.
  struct Case { const char* lcAll; const char* lcMessages; const char* lang; BOOL given; int language; BOOL french; };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, FALSE, 0, FALSE},
      {nullptr, nullptr, "fr_CA.UTF-8", FALSE, 0, TRUE},
      {nullptr, nullptr, "fr", FALSE, 0, TRUE},
      {nullptr, nullptr, "en_CA.UTF-8", FALSE, 0, FALSE},
      {nullptr, "fr_FR.UTF-8", "en_CA.UTF-8", FALSE, 0, TRUE},   // LC_MESSAGES before LANG
      {"en_US.UTF-8", "fr_FR.UTF-8", "fr_CA", FALSE, 0, FALSE},   // LC_ALL before both
      {nullptr, nullptr, "fy_NL.UTF-8", FALSE, 0, FALSE},         // Frisian is not French
      {nullptr, nullptr, "fr_CA.UTF-8", TRUE, 0, FALSE},          // "-English" wins
      {nullptr, nullptr, "en_CA.UTF-8", TRUE, 1, TRUE},           // "-French" wins
  };
  for (const Case& c : cases) {
    // A null entry removes the variable, which also clears what the row before had set.
    auto set = [](const char* var, const char* v) { v ? ::setenv(var, v, 1) : ::unsetenv(var); };
    set("LC_ALL", c.lcAll);
    set("LC_MESSAGES", c.lcMessages);
    set("LANG", c.lang);
    CFINOVARProfile p;
    p.SetCommandLineLanguage(c.given, c.language);
    EXPECT_EQ(p.IsFrenchUI(), c.french) << (c.lang ? c.lang : "-") << " given " << c.given;
  }
}

TEST_F(ProfileTest, LongDateInBothLanguages) {
  Install();
  CFINOVARProfile p;
  ASSERT_TRUE(p.Open(kProductKeyPath));
  // Texts 10..21 of the output section are the month names; text 12 is March.
  std::map<int, const char*> english = {{12, "March"}, {21, "December"}, {10, "January"}};
  // The literal is split after \xE9 because a hex escape takes every hex digit that follows, and
  // the c and e of "cembre" are hex digits.
  std::map<int, const char*> french = {{12, "mars"}, {21, "d\xE9" "cembre"}, {10, "janvier"}};
  std::map<int, const char*>* table = &english;
  // The callback holds a reference to the table pointer, so pointing it at the other map changes
  // the language without registering again. An index other than the three mapped ones yields a
  // text that would spoil the expected date. The index is the month plus 9: March is 3 + 9 = 12.
  p.SetOutputTexts([&table](int i) -> const char* {
    auto it = table->find(i);
    return it != table->end() ? it->second : "INVALID STRING INDEX";
  });
  struct Case { int y, m, d; bool french; const char* expected; };
  const Case cases[] = {
      {2027, 3, 1, false, "March 1, 2027"},
      {2027, 3, 1, true, "1 mars 2027"},
      {1999, 12, 31, false, "December 31, 1999"},
      {1999, 12, 31, true, "31 d\xE9" "cembre 1999"},
      {2000, 1, 9, true, "9 janvier 2000"},
  };
  for (const Case& c : cases) {
    // The stored language decides the order of the parts, and the table supplies the month's name.
    // Both have to change together, or a French date would carry an English month.
    p.WriteProfileString(kProfileUser, "OutputLanguage", c.french ? "French" : "English");
    table = c.french ? &french : &english;
    CString out;
    p.FormatLongDate(CTime(c.y, c.m, c.d, 12, 0, 0), out);
    EXPECT_STREQ(out, c.expected);
  }
}

}  // namespace
