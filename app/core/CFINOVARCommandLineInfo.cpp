#include "app/core/CFINOVARCommandLineInfo.h"

#include <cstring>
#include <strings.h>

namespace {
// Only the keyword's length is compared, so "-FrenchCanada" or "-QUARVO2" still count.
bool StartsWithNoCase(const char* param, const char* word) {
  return strncasecmp(param, word, std::strlen(word)) == 0;
}
}  // namespace

void CFINOVARCommandLineInfo::ParseParam(const char* param, BOOL isFlag, BOOL isLast) {
  if (isFlag && param != nullptr) {
    if (StartsWithNoCase(param, "English")) { m_nLanguage = 0; return; }
    if (StartsWithNoCase(param, "French")) { m_nLanguage = 1; return; }
    if (StartsWithNoCase(param, "quarvo")) { m_bHiddenMode = TRUE; return; }
  }
  CCommandLineInfo::ParseParam(param, isFlag, isLast);
}
