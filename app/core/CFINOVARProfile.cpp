/*
 * Reads and writes the settings held in four registry keys and picks the interface and report
 * languages from them and their surroundings. Reads and writes by key number pass through Valid,
 * so a number out of range or a key that is not open yields the default on a read and drops a
 * write silently. The interface language comes from the command line or the locale, while the
 * report language is looked up in the user key at each call, so the two can differ.
 */
#include "app/core/CFINOVARProfile.h"

#include "app/core/ProfileDefaults.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

namespace {
constexpr REGSAM kReadWrite = KEY_READ | KEY_WRITE;
}  // namespace

// The user key comes first because the two sub-keys are made under it. The chain stops at the
// first failure, and the keys opened by then are closed again, so a failed Open leaves none half
// usable.
BOOL CFINOVARProfile::Open(const char* productKeyPath) {
  Close();
  CRegKey userRoot(HKEY_CURRENT_USER, nullptr, 0);
  CRegKey machineRoot(HKEY_LOCAL_MACHINE, nullptr, 0);
  DWORD disposition = 0;
  BOOL ok = m_keys[kProfileUser].Open(userRoot, productKeyPath, kReadWrite) &&
            m_keys[kProfileUser].CreateKey("Font", nullptr, REG_OPTION_NON_VOLATILE, kReadWrite,
                                           m_keys[kProfileFont], &disposition) &&
            m_keys[kProfileUser].CreateKey("Recent File List", nullptr, REG_OPTION_NON_VOLATILE,
                                           kReadWrite, m_keys[kProfileRecentFiles], &disposition) &&
            m_keys[kProfileMachine].Open(machineRoot, productKeyPath, kReadWrite);
  if (!ok) Close();
  m_bOpen = ok;
  return ok;
}

void CFINOVARProfile::Close() {
  for (CRegKey& k : m_keys)
    if (k.GetStatus() != CRegKey::kNoKey) k.Close();
  m_bOpen = FALSE;
}

CRegKey* CFINOVARProfile::Valid(int key) {
  // The bounds are those of m_keys; a new key needs the array, the enum and this test changed
  // together.
  if (key < 0 || key > 3 || m_keys[key].GetKey() == nullptr) return nullptr;
  return &m_keys[key];
}

CString CFINOVARProfile::GetProfileString(int key, const char* name, const char* defaultValue) {
  CString value;
  CRegKey* k = Valid(key);
  if (k != nullptr && k->QueryValue(name, value)) return value;
  return CString(defaultValue);
}

int CFINOVARProfile::GetProfileInt(int key, const char* name, int defaultValue) {
  DWORD value = 0;
  CRegKey* k = Valid(key);
  // A negative number survives the round trip: -1 is stored as 0xFFFFFFFF and comes back as -1.
  if (k != nullptr && k->QueryDWordValue(name, &value)) return static_cast<int>(value);
  return defaultValue;
}

BOOL CFINOVARProfile::IsProfileString(int key, const char* name, const char* text) {
  CString value;
  CRegKey* k = Valid(key);
  // An empty stored value matches nothing, not even an empty text.
  if (k == nullptr || !k->QueryValue(name, value) || value.IsEmpty()) return FALSE;
  return value.CompareNoCase(text) == 0 ? TRUE : FALSE;
}

void CFINOVARProfile::WriteProfileString(int key, const char* name, const char* value) {
  if (CRegKey* k = Valid(key)) {
    k->SetValue(name, value);
    k->Flush();
  }
}

void CFINOVARProfile::WriteProfileInt(int key, const char* name, int value) {
  if (CRegKey* k = Valid(key)) k->SetDWordValue(name, static_cast<DWORD>(value));
}

void CFINOVARProfile::DeleteProfileValue(int key, const char* name) {
  if (CRegKey* k = Valid(key)) {
    k->DeleteValue(name);
    k->Flush();
  }
}

void CFINOVARProfile::SetCommandLineLanguage(BOOL given, int language) {
  m_bLanguageOnCommandLine = given;
  m_nCommandLineLanguage = language;
}

BOOL CFINOVARProfile::IsLocaleFrench() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first variable that is not empty decides alone: LC_ALL=C hides LANG=fr_CA. The character
    // after "fr" is checked so that "fr_CA.UTF-8" counts as French and "fry_NL" does not.
    if (v != nullptr && *v != '\0') return strncasecmp(v, "fr", 2) == 0 && (v[2] == '\0' || v[2] == '_' || v[2] == '.' || v[2] == '@') ? TRUE : FALSE;
  }
  return FALSE;
}

BOOL CFINOVARProfile::IsFrenchUI() const {
  if (m_bLanguageOnCommandLine) return m_nCommandLineLanguage == 1 ? TRUE : FALSE;
  // Asked once and kept; the command line is tested before this, so it wins even when set later.
  if (m_nLocaleFrench < 0) m_nLocaleFrench = IsLocaleFrench();
  return m_nLocaleFrench ? TRUE : FALSE;
}

BOOL CFINOVARProfile::IsFrenchOutput() { return IsProfileString(kProfileUser, "OutputLanguage", "French"); }

void CFINOVARProfile::FormatLongDate(const CTime& time, CString& out) {
  // The date is built from numbers and the store's month names alone, so the host's
  // time locale has nothing to add (the program never formats dates through it).
  const int month = time.GetMonth();
  // March, month 3, takes text 12.
  const char* name = m_outputText ? m_outputText(9 + month) : "";
  if (IsFrenchOutput())
    out.Format("%d %s %d", time.GetDay(), name ? name : "", time.GetYear());
  else
    out.Format("%s %d, %d", name ? name : "", time.GetDay(), time.GetYear());
}

double ParseCapGainsIncRate(const char* text) {
  // atof's rule: the longest leading decimal number, 0 when there is none. The C locale
  // is the program's, so the decimal point is always '.'.
  return text != nullptr ? std::atof(text) : 0.0;
}
