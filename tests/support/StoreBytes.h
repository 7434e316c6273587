// Hand-made installed stores for tests that need a form layout and its texts: the layout
// store's index and entries, the text store's index and section copies (English and French).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Bytes.h"

namespace store_bytes {

// A layout store of named entries (each entry's bytes begin with its type byte).
inline std::string LayoutStore(const std::vector<std::pair<std::string, Bytes>>& entries) {
  Bytes head;
  head.u16(static_cast<unsigned>(entries.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(2 + 35 * entries.size());
  Bytes body;
  for (const auto& [name, entry] : entries) {
    head.name(name).u32(offset);
    offset += static_cast<std::uint32_t>(entry.size());
    body.bytes(entry);
  }
  return head.str() + body.str();
}

// A section copy of simple strings (flags 8 English, 16 French).
inline Bytes SectionCopy(unsigned flags, const std::string& name, const std::vector<std::string>& texts) {
  Bytes b;
  b.u16(flags).text(name).u8(static_cast<unsigned>(texts.size())).u16(0).u16(0);
  for (const std::string& t : texts)
    b.u8(1 | 2).u16(static_cast<unsigned>(t.size())).u16(static_cast<unsigned>(t.size())).raw(t);
  return b;
}

struct Section {
  std::string name;
  std::vector<std::string> english, french;
};

// A section as the bytes of its two copies (English, then French).
struct SectionCopies {
  std::string name;
  Bytes english, french;
};

// A text store of sections given as their copies' bytes.
inline std::string TextStoreOfCopies(const std::vector<SectionCopies>& sections) {
  Bytes head;
  head.u16(static_cast<unsigned>(sections.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(2 + 39 * sections.size());
  Bytes body;
  for (const SectionCopies& s : sections) {
    head.name(s.name).u32(offset).u32(offset + static_cast<std::uint32_t>(s.english.size()));
    offset += static_cast<std::uint32_t>(s.english.size() + s.french.size());
    body.bytes(s.english).bytes(s.french);
  }
  return head.str() + body.str();
}

inline std::string TextStore(const std::vector<Section>& sections) {
  std::vector<SectionCopies> copies;
  for (const Section& s : sections)
    copies.push_back({s.name, SectionCopy(8, s.name, s.english), SectionCopy(16, s.name, s.french)});
  return TextStoreOfCopies(copies);
}

// A field's common part: kind, head bytes (width, style, label, help), flags.
inline Bytes FieldHead(unsigned kind, unsigned flags, unsigned label, unsigned help, unsigned style = 0,
                       unsigned width = 20) {
  Bytes b;
  b.u16(kind).u8(0).u8(0).u8(0).u8(width).u8(style).u8(label).u8(help).u16(flags);
  return b;
}

// A form layout entry of that many fields.
inline Bytes FormLayout(const std::string& name, int fieldCount, const Bytes& fields) {
  Bytes f;
  f.u8(1).u16(0).text(name).u8(0).u8(0).u8(0).u8(0).u8(static_cast<unsigned>(fieldCount)).u8(0);
  return f.bytes(fields);
}

}  // namespace store_bytes
