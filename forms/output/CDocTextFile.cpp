#include "forms/output/CDocTextFile.h"

#include <cmath>
#include <cstring>
#include <strings.h>

#include "forms/stores/AppDirectories.h"
#include "forms/values/CFileSpec.h"
#include "forms/output/DocumentationLocations.h"
#include "forms/output/IReportPage.h"
#include "platform/LanguageQuestions.h"
#include "forms/stores/StoreInput.h"
#include "platform/DosPath.h"
#include "platform/MessageBox.h"

CDocTextFile* g_pDocTextFile = nullptr;

namespace {

using store::Dword;
using store::Word;

}  // namespace

CDocTextFile::CDocTextFile(const char* name, int languageSelector) : m_nLanguageSelector(languageSelector) {
  bool generic = strcasecmp(GetGenericDocumentationFlag().c_str(), "TRUE") == 0;
  CFileSpec spec;
  spec.SetDirectory(generic ? AppDirectories::Program() : AppDirectories::Data());
  spec.SetParts(0, nullptr, name, "CTW", TRUE);
  const char* path = spec.GetFullPath();
  std::string host = MapPathToHost(path != nullptr ? path : "");
  if (!host.empty()) m_pFile.reset(std::fopen(host.c_str(), "rb"));
  BYTE count[2];
  if (m_pFile != nullptr && std::fread(count, 1, 2, m_pFile) == 2) {
    m_nKeyCount = Word(count);
  } else {
    m_pFile.reset();
    char message[512];
    std::snprintf(message, sizeof message,
                  "The documentation file %.300s cannot be read. Illustrations will be printed without "
                  "their explanations and notices.",
                  path != nullptr ? path : name);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
  }
}

CDocTextFile::~CDocTextFile() = default;

BOOL CDocTextFile::FindKey(const char* key) {
  if (m_pFile == nullptr || key == nullptr) return FALSE;  // reported once, when opened
  if (std::fseek(m_pFile, 2, SEEK_SET) == 0) {
    for (int i = 0; i < m_nKeyCount; ++i) {
      if (std::fread(m_record, 1, kRecordBytes, m_pFile) != kRecordBytes) break;
      char stored[kKeyBytes + 1] = {};
      std::memcpy(stored, m_record, kKeyBytes);
      if (strcasecmp(stored, key) == 0) return TRUE;
    }
  }
  char message[300];
  std::snprintf(message, sizeof message, "Error!! Invalid Key: %.200s\a\a\a\n", key);
  AfxMessageBox(message, MB_OK);
  return FALSE;
}

const char* CDocTextFile::GetText(const char* key) {
  const ILanguageQuestions& language = GetLanguageQuestions();
  bool french = m_nLanguageSelector == kReportLanguage ? language.IsFrenchOutput() : language.IsFrenchUI();
  if (!FindKey(key)) return nullptr;
  DWORD offset = Dword(m_record + (french ? 36 : 32));
  WORD length = Word(m_record + (french ? 42 : 40));
  // The end mark, then a NUL, so the text is safe to read as a C string too.
  auto text = std::make_unique<BYTE[]>(static_cast<std::size_t>(length) + 2);
  std::size_t read = 0;
  if (std::fseek(m_pFile, static_cast<long>(offset), SEEK_SET) == 0) read = std::fread(text.get(), 1, length, m_pFile);
  // What the file holds is what is printed: a short file gives a short text.
  text[read] = kEndMark;
  text[read + 1] = 0;
  m_pText = std::move(text);
  m_nTextLength = static_cast<int>(read);
  return reinterpret_cast<const char*>(m_pText.get());
}

void CDocTextFile::PushBuffer() {
  if (m_bParked) return;
  m_pParkedText = std::move(m_pText);
  m_nParkedLength = m_nTextLength;
  m_nTextLength = 0;
  m_fParkedIndent = m_fIndent;
  m_bParked = true;
}

void CDocTextFile::PopBuffer() {
  if (!m_bParked) return;
  m_pText = std::move(m_pParkedText);
  m_nTextLength = m_nParkedLength;
  m_fIndent = m_fParkedIndent;
  m_bParked = false;
}

void CDocTextFile::ApplyCode(IParagraphTarget& target, int code) const {
  switch (code) {
    case 0: case 2: case 7: target.SelectFont(target.GetPlainFont()); break;
    case 1: target.SelectFont(target.GetBodyFont()); break;
    case 3: target.SelectFont(1); break;
    case 4: if (target.GetCurrentFont() != 6) target.SelectFont(target.GetEmphasisFont()); break;
    case 5: if (target.GetCurrentFont() != 6) target.SelectFont(target.GetTextFont()); break;
    case 6: target.SelectFont(6); break;
    default: break;
  }
}

std::vector<CDocTextFile::Line> CDocTextFile::BreakLines(IParagraphTarget& target, const std::vector<BYTE>& t) {
  std::vector<Line> lines;
  const int len = static_cast<int>(t.size());
  int widths[256];
  int pos = 0;
  while (pos < len) {
    Line line;
    line.start = pos;
    if (t[pos] == kEscape) {
      if (pos + 1 >= len) break;
      line.code = t[pos + 1];
      line.start = pos + 2;
      if (line.code == 5) {
        float indent = 0.0f;
        if (line.start + 4 <= len) indent = store::Float(&t[static_cast<std::size_t>(line.start)]);
        // An indent beyond the page (or not a number) would leave no room at all.
        if (!std::isfinite(indent) || indent < 0.0f) indent = 0.0f;
        indent = std::min(indent, 8.5f);
        m_fIndent = indent;
        line.start = std::min(line.start + 4, len);
      }
      // A heading changes its font only when it is printed: it is broken in the font in force.
      if (line.code != 3) ApplyCode(target, line.code);
    }
    line.indent = m_fIndent;
    target.GetCharWidths(widths);
    for (int c = 0; c < 32; ++c) widths[c] = 0;
    const int limit = target.GetLineWidthUnits() - 45 - target.InchesToUnits(m_fIndent);
    int i = line.start, sum = 0, blank = -1;
    while (i < len && t[static_cast<std::size_t>(i)] != '\n') {
      int w = widths[t[static_cast<std::size_t>(i)]];
      // A line always takes its first character, however narrow the width.
      if (sum + w >= limit && i > line.start) break;
      if (t[static_cast<std::size_t>(i)] == ' ') blank = i;
      sum += w;
      ++i;
    }
    if (i >= len) break;  // text after the last line feed is not printed
    if (t[static_cast<std::size_t>(i)] == '\n') {
      line.end = i;
      pos = i + 1;
    } else if (t[static_cast<std::size_t>(i)] == ' ') {
      line.end = i;  // the blank that did not fit ends the line
      pos = i + 1;
    } else if (blank > line.start) {
      line.end = blank;
      pos = blank + 1;
    } else {
      line.end = i;
      pos = i;
    }
    if (line.code == -1 && line.end == line.start) m_fIndent = 0.0f;
    // Printing a heading selects the plain font again; the lines after it are measured so.
    if (line.code == 3) target.SelectFont(target.GetPlainFont());
    lines.push_back(line);
  }
  return lines;
}

int CDocTextFile::PrintParagraph(const char* key, BOOL keepLast) {
  IReportPage* page = GetReportPage();
  if (page == nullptr) return 0;
  return PrintParagraph(*page, key, keepLast);
}

int CDocTextFile::PrintParagraph(IParagraphTarget& target, const char* key, BOOL keepLast) {
  if (GetText(key) == nullptr) return 0;
  // The paragraph works on its own copy: a footer printed at a page break inside it may
  // fetch a paragraph of its own.
  std::vector<BYTE> text(m_pText.get(), m_pText.get() + m_nTextLength);
  target.ClearLine();
  m_fIndent = 0.0f;
  const int startFont = target.GetCurrentFont();
  std::vector<Line> lines = BreakLines(target, text);
  int count = 0, lastContent = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    if (l.code != 4) ++count;
    bool empty = l.end == l.start;
    bool content = l.code == -1 ? !empty : !((l.code == 2 || l.code == 7) && empty);
    if (content) lastContent = static_cast<int>(i);
  }
  // Measuring changed fonts: the lines are printed from the font they were measured from.
  target.SelectFont(startFont);
  m_fIndent = 0.0f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    bool last = keepLast && (static_cast<int>(i) == lastContent || i + 1 == lines.size());
    if (last) target.SuppressPageBreak();
    std::string_view body(reinterpret_cast<const char*>(text.data()) + l.start, static_cast<std::size_t>(l.end - l.start));
    ApplyCode(target, l.code);
    switch (l.code) {
      case -1:
        if (body.empty()) m_fIndent = 0.0f;
        else target.PrintLeft(l.indent, body);
        target.NewLine();
        break;
      case 0:
        target.PrintCentred(body);
        target.NewLine();
        break;
      case 3:
        target.PrintCentred(body);
        target.NewLine();
        target.SelectFont(target.GetPlainFont());
        break;
      case 4: target.PrintLeft(0.0, body); break;
      case 5:
        m_fIndent = l.indent;
        target.PrintLeft(l.indent, body);
        target.NewLine();
        break;
      case 1: case 2: case 6: case 7:
        target.PrintLeft(l.indent, body);
        target.NewLine();
        break;
      case 8: target.NewPage(); break;
      default: break;  // unknown codes print nothing
    }
    if (last) break;
  }
  if (keepLast) target.AllowPageBreak();
  return count;
}
