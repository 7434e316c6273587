/*
 * Builds the splash window's owner line and full text. The owner's name is read from the user
 * database, cut to its first field, converted to Windows-1252 and wrapped by
 * RegisteredOwnerLineFor, which supplies the newline that SplashText's format does not add.
 */
#include "app/core/SplashText.h"

#include <pwd.h>
#include <unistd.h>

#include <string>

#include "platform/Cp1252.h"

CString RegisteredOwnerLineFor(const char* fullName) {
  CString line("Registered to: ");
  line += (fullName != nullptr && *fullName != '\0') ? fullName : "Preferred Customer";
  line += "\n";
  return line;
}

CString RegisteredOwnerName() {
  const passwd* pw = getpwuid(getuid());
  std::string name;
  if (pw != nullptr && pw->pw_gecos != nullptr) {
    // The comment field is "Full Name,Room,Work phone,Home phone,Other".
    name = pw->pw_gecos;
    // Without a comma find gives npos, and substr then keeps the whole field.
    name = name.substr(0, name.find(','));
    while (!name.empty() && name.back() == ' ') name.pop_back();
  }
  // The user database speaks UTF-8; the program's texts are Windows-1252.
  return CString(Utf8ToCp1252(name).c_str());
}

CString RegisteredOwnerLine() { return RegisteredOwnerLineFor(RegisteredOwnerName()); }

CString SplashText(const char* ownerLine, const char* text1, const char* text5, const char* text4,
                   const char* text6) {
  CString s;
  // Null texts become empty strings, as %s must not get a null pointer.
  s.Format("%sVersion %s%s\n%s\n%s", ownerLine ? ownerLine : "", text1 ? text1 : "", text5 ? text5 : "",
           text4 ? text4 : "", text6 ? text6 : "");
  return s;
}
