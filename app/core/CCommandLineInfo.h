// The framework's command-line parser: switches begin with "-" or "/"; the first plain
// parameter is the document to open.
#pragma once
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CCommandLineInfo {
 public:
  // Print, DDE and automation switches have no counterpart here: no shell sends them.
  enum { FileNew, FileOpen, FileNothing = -1 };

  virtual ~CCommandLineInfo() = default;
  // param without its leading "-" or "/" when isFlag.
  virtual void ParseParam(const char* param, BOOL isFlag, BOOL isLast);
  // Walks argv[1..argc-1] through ParseParam.
  void ParseCommandLine(int argc, const char* const* argv);
  // "-x" always; "/x" unless it is a host path (an existing file, or a second "/").
  static BOOL IsSwitch(const char* param);

  int m_nShellCommand = FileNew;
  CString m_strFileName;
};
