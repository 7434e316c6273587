// The texts of the splash window, kept apart from its window so they can be checked.
#pragma once
#include "platform/CString.h"

// The user's full name from the system's user database (it stands for the registered
// owner of the installation), Windows-1252; empty when the database has none.
CString RegisteredOwnerName();
// "Registered to: " + the user's full name + "\n". The full name is the first field of
// the user's entry in the system's user database; without one the line names the
// "Preferred Customer", as an unregistered copy always did.
CString RegisteredOwnerLine();
// The same for a given full name (null or empty: the Preferred Customer).
CString RegisteredOwnerLineFor(const char* fullName);

// "%sVersion %s%s\n%s\n%s" filled with the owner line and texts 1, 5, 4 and 6 of the
// application section (product name, version, build, copyright lines).
CString SplashText(const char* ownerLine, const char* text1, const char* text5, const char* text4,
                   const char* text6);
