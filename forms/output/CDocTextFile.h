// The documentation file: keyed paragraphs in English and French with simple layout codes,
// broken into lines that fit the printable width and printed through the page composer.
//
// File: key count (16-bit), then 44-byte key records (32-byte key compared without regard
// to case, English and French offsets, English and French lengths), then the texts. A text
// is lines ending in a line feed; a coded line starts with ESC and a code byte (code 5 adds
// a 4-byte float: the new indent in inches).
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "forms/output/IParagraphTarget.h"
#include "platform/WinTypes.h"
#include "platform/StdioStream.h"

class CDocTextFile {
 public:
  enum { kKeyBytes = 32, kRecordBytes = 44, kEscape = 0x1B, kEndMark = 0xFF };
  enum LanguageSelector { kInterfaceLanguage = 0, kReportLanguage = 1 };

  // Opens name.CTW in the program directory when "GenericDocumentationFlag" is "TRUE", else
  // in the data directory. A file that cannot be opened is reported here, once; the
  // instance then prints nothing.
  CDocTextFile(const char* name, int languageSelector);
  ~CDocTextFile();
  CDocTextFile(const CDocTextFile&) = delete;
  CDocTextFile& operator=(const CDocTextFile&) = delete;

  BOOL IsOpen() const { return m_pFile != nullptr; }
  WORD GetKeyCount() const { return m_nKeyCount; }
  BOOL FindKey(const char* key);
  // The text of the key in the selected language, followed by the end mark; null when the
  // key is not found (the current text is then kept).
  const char* GetText(const char* key);
  int GetTextLength() const { return m_nTextLength; }
  // Prints the paragraph on the page composer; returns its line count.
  int PrintParagraph(const char* key, BOOL keepLast);
  int PrintParagraph(IParagraphTarget& target, const char* key, BOOL keepLast);
  void PushBuffer();
  void PopBuffer();
  float GetIndent() const { return m_fIndent; }

 private:
  struct Line {
    int code = -1;  // -1: a plain line
    int start = 0;  // text after the code
    int end = 0;    // exclusive
    float indent = 0.0f;
  };
  void ApplyCode(IParagraphTarget& target, int code) const;
  std::vector<Line> BreakLines(IParagraphTarget& target, const std::vector<BYTE>& text);

  int m_nLanguageSelector;
  WORD m_nKeyCount = 0;
  StdioStream m_pFile;
  BYTE m_record[kRecordBytes] = {};
  std::unique_ptr<BYTE[]> m_pText;
  int m_nTextLength = 0;
  std::unique_ptr<BYTE[]> m_pParkedText;
  int m_nParkedLength = 0;
  bool m_bParked = false;
  float m_fIndent = 0.0f;
  float m_fParkedIndent = 0.0f;
};

// The application's documentation file (report language), made at start-up; the
// application object owns it.
extern CDocTextFile* g_pDocTextFile;
