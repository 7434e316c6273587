#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include "app/core/SplashText.h"

namespace {

TEST(SplashText, OwnerLineAndVersionLines) {
  EXPECT_STREQ(RegisteredOwnerLineFor("Claire Advisor"), "Registered to: Claire Advisor\n");
  // Without a name in the user database, the line an unregistered copy always showed.
  EXPECT_STREQ(RegisteredOwnerLineFor(""), "Registered to: Preferred Customer\n");
  EXPECT_STREQ(RegisteredOwnerLineFor(nullptr), "Registered to: Preferred Customer\n");
  // "%sVersion %s%s\n%s\n%s" with the owner line and texts 1, 5, 4 and 6.
  EXPECT_STREQ(SplashText("Registered to: X\n", "4.0", " (sample)", "Copyright", "Notice"),
               "Registered to: X\nVersion 4.0 (sample)\nCopyright\nNotice");
  EXPECT_STREQ(SplashText(nullptr, nullptr, nullptr, nullptr, nullptr), "Version \n\n");
}

TEST(SplashText, TheFullNameIsTheFirstFieldOfTheUsersEntry) {
  const passwd* pw = getpwuid(getuid());
  ASSERT_NE(pw, nullptr);
  std::string gecos = pw->pw_gecos != nullptr ? pw->pw_gecos : "";
  std::string name = gecos.substr(0, gecos.find(','));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  const std::string expected = "Registered to: " + (name.empty() ? std::string("Preferred Customer") : name) + "\n";
  EXPECT_EQ(RegisteredOwnerLine().ToStdString(), expected);
}

}  // namespace
