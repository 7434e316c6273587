/*
 * Collects keyed English and French texts and lays them out as the bytes of a documentation file.
 * EncodeMarkup turns source markup into coded lines, Add checks each paragraph against the limits
 * of the format, and Build writes the count, the key records and then the texts. Add does not
 * encode, so markup has to pass through EncodeMarkup first.
 */
#include "forms/output/CDocTextBuilder.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "forms/output/CDocTextFile.h"
#include "platform/Cp1252.h"

namespace {
void PutWord(std::vector<BYTE>& out, std::size_t at, WORD v) {
  out[at] = static_cast<BYTE>(v & 0xFF);
  out[at + 1] = static_cast<BYTE>(v >> 8);
}
// Low word first, low byte first within it: 0x12345678 is stored as 78 56 34 12.
void PutDword(std::vector<BYTE>& out, std::size_t at, DWORD v) {
  PutWord(out, at, static_cast<WORD>(v & 0xFFFF));
  PutWord(out, at + 2, static_cast<WORD>(v >> 16));
}

struct Marker {
  const char* word;
  int code;
};
constexpr Marker kMarkers[] = {{"centre", 0}, {"body", 1},     {"plain", 2},    {"heading", 3}, {"label", 4},
                               {"indent", 5}, {"emphasis", 6}, {"note", 7},     {"page", 8}};
}  // namespace

BOOL CDocTextBuilder::Add(const std::string& key, const std::string& english, const std::string& french,
                          std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return FALSE;
  };
  // At most 31 characters, so the 32-byte key field keeps at least one zero after the key.
  if (key.empty() || key.size() >= CDocTextFile::kKeyBytes) return fail("key \"" + key + "\" must have 1 to 31 characters");
  // FindKey ignores case and stops at the first match, so a second spelling of a key could never
  // be reached.
  for (const Entry& e : m_entries)
    if (strcasecmp(e.key.c_str(), key.c_str()) == 0) return fail("key \"" + key + "\" is given twice");
  if (english.size() > 0xFFFF || french.size() > 0xFFFF) return fail("a text of \"" + key + "\" is longer than 65535 bytes");
  if (m_entries.size() >= 0xFFFF) return fail("too many paragraphs");
  m_entries.push_back({key, english, french});
  return TRUE;
}

std::vector<BYTE> CDocTextBuilder::Build() const {
  // Texts start right after the records: with two entries the first English text lies at 2 + 44 *
  // 2 = 90.
  const std::size_t index = 2 + CDocTextFile::kRecordBytes * m_entries.size();
  std::vector<BYTE> out(index, 0);
  PutWord(out, 0, static_cast<WORD>(m_entries.size()));
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    const Entry& e = m_entries[i];
    const std::size_t at = 2 + CDocTextFile::kRecordBytes * i;
    std::memcpy(&out[at], e.key.data(), e.key.size());
    // The size before each append is the offset of the text about to be added; taking it
    // afterwards would point past that text.
    PutDword(out, at + 32, static_cast<DWORD>(out.size()));
    out.insert(out.end(), e.english.begin(), e.english.end());
    PutDword(out, at + 36, static_cast<DWORD>(out.size()));
    out.insert(out.end(), e.french.begin(), e.french.end());
    PutWord(out, at + 40, static_cast<WORD>(e.english.size()));
    PutWord(out, at + 42, static_cast<WORD>(e.french.size()));
  }
  return out;
}

// On failure *encoded is left as it was; error may be null, but encoded may not.
BOOL CDocTextBuilder::EncodeMarkup(std::string_view markup, std::string* encoded, std::string* error) {
  std::string out;
  std::size_t pos = 0;
  int number = 0;
  while (pos < markup.size()) {
    std::size_t nl = markup.find('\n', pos);
    std::string_view line = markup.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? markup.size() : nl + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Dropping one '@' keeps the other as text: "@@home" becomes "@home".
    if (line.size() >= 2 && line[0] == '@' && line[1] == '@') {
      out += Utf8ToCp1252(line.substr(1));
    } else if (!line.empty() && line[0] == '@') {
      // For "@indent 0.5 text" the space is at 7, so word is "indent" and rest is "0.5 text".
      std::size_t space = line.find(' ');
      std::string word(line.substr(1, space == std::string_view::npos ? std::string_view::npos : space - 1));
      std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
      const Marker* marker = nullptr;
      for (const Marker& m : kMarkers)
        if (word == m.word) marker = &m;
      if (marker == nullptr) {
        if (error) *error = "line " + std::to_string(number) + ": unknown marker @" + word;
        return FALSE;
      }
      out += static_cast<char>(CDocTextFile::kEscape);
      out += static_cast<char>(marker->code);
      if (marker->code == 5) {
        std::string value(rest.substr(0, rest.find(' ')));
        char* end = nullptr;
        float inches = std::strtof(value.c_str(), &end);
        // The range test is negated so that a NaN, which fails both comparisons, is refused too.
        if (value.empty() || end == nullptr || *end != '\0' || !(inches >= 0.0f && inches < 8.0f)) {
          if (error) *error = "line " + std::to_string(number) + ": @indent needs inches from 0 to 8";
          return FALSE;
        }
        DWORD bits;
        std::memcpy(&bits, &inches, sizeof bits);
        // The float goes out as raw bytes, low byte first: 0.5 gives 00 00 00 3F. BreakLines steps
        // over these four before it looks for the line feed.
        for (int b = 0; b < 4; ++b) out += static_cast<char>((bits >> (8 * b)) & 0xFF);
        std::size_t after = rest.find(' ');
        rest = after == std::string_view::npos ? std::string_view() : rest.substr(after + 1);
      }
      out += Utf8ToCp1252(rest);
    } else {
      out += Utf8ToCp1252(line);
    }
    // Added even when the source's last line has none, because BreakLines drops text after the
    // last line feed.
    out += '\n';
  }
  *encoded = std::move(out);
  return TRUE;
}
