#include "app/core/CCommandLineInfo.h"

#include <sys/stat.h>

#include <cstring>

void CCommandLineInfo::ParseParam(const char* param, BOOL isFlag, BOOL) {
  if (isFlag || param == nullptr) return;
  if (m_strFileName.IsEmpty()) {
    m_strFileName = param;
    if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
  }
}

BOOL CCommandLineInfo::IsSwitch(const char* param) {
  if (param[0] == '-') return TRUE;
  // "/" starts a switch as on Windows, but here it also starts every absolute path: a
  // parameter that names an existing file, or holds a second "/", is a path.
  if (param[0] != '/') return FALSE;
  struct stat st;
  return std::strchr(param + 1, '/') == nullptr && stat(param, &st) != 0 ? TRUE : FALSE;
}

void CCommandLineInfo::ParseCommandLine(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const char* p = argv[i];
    const BOOL isFlag = IsSwitch(p);
    if (isFlag) ++p;
    ParseParam(p, isFlag, i == argc - 1 ? TRUE : FALSE);
  }
}
