// Builds a documentation file (the format CDocTextFile reads) from paragraphs, and turns the
// readable markup of the data sources into the file's coded lines:
//   @centre text      centred line             @body text       body font at the indent
//   @plain text       plain font               @heading text    centred heading (font 1)
//   @label text       inline label             @indent 0.5 text new indent, then the text
//   @emphasis text    font 6                   @note text       plain font (code 7)
//   @page             page break               @@text           a line that starts with '@'
// Any other line is plain text. Sources are UTF-8; the file holds Windows-1252.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/WinTypes.h"

class CDocTextBuilder {
 public:
  // Texts are the file's bytes (already encoded). FALSE, with a reason, for a key that is
  // empty, too long or repeated, or a text longer than the format allows.
  BOOL Add(const std::string& key, const std::string& english, const std::string& french, std::string* error);
  std::vector<BYTE> Build() const;
  std::size_t GetCount() const { return m_entries.size(); }

  // Markup (UTF-8) to coded lines (Windows-1252); every line ends with a line feed.
  static BOOL EncodeMarkup(std::string_view markup, std::string* encoded, std::string* error);

 private:
  struct Entry {
    std::string key, english, french;
  };
  std::vector<Entry> m_entries;
};
