/*
 * Takes the first argument that is not a flag as the file name and turns FileNew into FileOpen;
 * flags and later names have no effect.
 */
#include "app/CCommandLineInfo.h"

void CCommandLineInfo::ParseParam(const char* param, BOOL isFlag, BOOL) {
  if (isFlag || param == nullptr) return;
  if (m_strFileName.IsEmpty()) {
    m_strFileName = param;
    if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
  }
}

void CCommandLineInfo::ParseCommandLine(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const char* p = argv[i];
    BOOL isFlag = (p[0] == '-' || p[0] == '/') ? TRUE : FALSE;
    if (isFlag) ++p;
    ParseParam(p, isFlag, i == argc - 1 ? TRUE : FALSE);
  }
}
