// The editor's command line: the framework's (a file to open), and the interface language
// as a switch whose first letters spell "English" or "French", in any letter case.
#pragma once
#include "app/core/CCommandLineInfo.h"

class CSpanwrightCommandLineInfo : public CCommandLineInfo {
 public:
  void ParseParam(const char* param, BOOL isFlag, BOOL isLast) override;

  int m_nLanguage = -1;  // -1 not given, 0 English, 1 French
};
