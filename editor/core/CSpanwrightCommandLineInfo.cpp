#include "editor/core/CSpanwrightCommandLineInfo.h"

#include <strings.h>

void CSpanwrightCommandLineInfo::ParseParam(const char* param, BOOL isFlag, BOOL isLast) {
  // Only the word's length is compared: "-Frenchman" is French, "-Fr" is not.
  if (isFlag && param != nullptr) {
    if (strncasecmp(param, "English", 7) == 0) { m_nLanguage = 0; return; }
    if (strncasecmp(param, "French", 6) == 0) { m_nLanguage = 1; return; }
  }
  CCommandLineInfo::ParseParam(param, isFlag, isLast);
}
