// The program's command line: the interface-language switches "English" and "French",
// the hidden-mode keyword, and a concept document to open.
#pragma once
#include "app/core/CCommandLineInfo.h"

class CFINOVARCommandLineInfo : public CCommandLineInfo {
 public:
  void ParseParam(const char* param, BOOL isFlag, BOOL isLast) override;

  int m_nLanguage = -1;      // -1 not given, 0 English, 1 French
  BOOL m_bHiddenMode = FALSE;
  int m_nBridgeFormat = 1;   // the binary bridge file: the only format a start selects
};
