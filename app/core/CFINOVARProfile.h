// The program's settings: the four open product keys, typed reads with defaults, writes,
// and the rules choosing the interface and report languages and the long date.
#pragma once
#include <functional>

#include "forms/stores/CRegKey.h"
#include "platform/CString.h"
#include "platform/CTime.h"

// The four keys by number.
enum ProfileKey : int {
  kProfileMachine = 0,     // HKEY_LOCAL_MACHINE product key (installation)
  kProfileUser = 1,        // HKEY_CURRENT_USER product key
  kProfileFont = 2,        // its sub-key "Font"
  kProfileRecentFiles = 3, // its sub-key "Recent File List"
};

class CFINOVARProfile {
 public:
  CFINOVARProfile() = default;
  ~CFINOVARProfile() { Close(); }
  CFINOVARProfile(const CFINOVARProfile&) = delete;
  CFINOVARProfile& operator=(const CFINOVARProfile&) = delete;

  // Opens the user key (it must exist), creates or opens its "Font" and "Recent File
  // List" sub-keys, then opens the machine key (it must exist). FALSE when any fails:
  // the product is not installed for this user on this machine.
  BOOL Open(const char* productKeyPath);
  void Close();
  BOOL IsOpen() const { return m_bOpen; }

  CString GetProfileString(int key, const char* name, const char* defaultValue);
  int GetProfileInt(int key, const char* name, int defaultValue);
  BOOL IsProfileString(int key, const char* name, const char* text);
  void WriteProfileString(int key, const char* name, const char* value);
  void WriteProfileInt(int key, const char* name, int value);
  // Removes the value; one that is not there is no fault.
  void DeleteProfileValue(int key, const char* name);

  // The interface language given on the command line; without it the user's locale
  // decides. Fixed for the run once asked.
  void SetCommandLineLanguage(BOOL given, int language);
  BOOL IsFrenchUI() const;
  BOOL IsFrenchOutput();
  // The long date of printed pages: "March 1, 2027" or "1 mars 2027", the month name
  // being text 9 + month of the output section.
  void FormatLongDate(const CTime& time, CString& out);
  void SetOutputTexts(std::function<const char*(int index)> text) { m_outputText = std::move(text); }

  // French when the primary language of the user's locale (LC_ALL, else LC_MESSAGES,
  // else LANG) is French.
  static BOOL IsLocaleFrench();

  CRegKey& Key(int key) { return m_keys[key]; }

 private:
  CRegKey* Valid(int key);

  CRegKey m_keys[4];
  BOOL m_bOpen = FALSE;
  BOOL m_bLanguageOnCommandLine = FALSE;
  int m_nCommandLineLanguage = 0;
  mutable int m_nLocaleFrench = -1;  // -1 not yet asked
  std::function<const char*(int)> m_outputText;
};
