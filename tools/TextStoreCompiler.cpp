/*
 * Builds the text store in two stages. ReadSection checks a YAML file and turns it into a Section
 * of Items holding both languages; Copy then writes that Section out once for English and once for
 * French. CompileTextStore sorts the sections by name and puts an index of names and offsets
 * before the copies. Sizes are taken over both languages, so the two copies of a section differ in
 * their language flag and text, not in their buffer sizes.
 */
#include "tools/TextStoreCompiler.h"

#include <algorithm>
#include <map>

#include "forms/stores/CSimpleStringItem.h"
#include "platform/Cp1252.h"
#include "platform/LittleEndian.h"
#include "tools/DataSource.h"

namespace {

using le::AppendDword;
using le::AppendWord;

// One string of a section. ReadItem gives both lists the same number of entries, and Copy depends
// on that when it indexes the two with one counter.
struct Item {
  bool multi = false;
  bool scrambled = false;
  // Component slots recorded for a multi-part string, never fewer than the texts given.
  int capacity = 0;
  std::vector<std::string> english, french;  // one text each for a simple string
};

// The map keeps its items in index order, so Copy can take the highest index from the last entry.
struct Section {
  std::string name;
  bool followsOutput = false;
  std::map<int, Item> items;
};

std::vector<std::string> Parts(const DataSource& src, const YAML::Node& node, const char* what, std::size_t max) {
  std::vector<std::string> parts;
  for (const YAML::Node& p : node) parts.push_back(src.Text(p, what, max));
  return parts;
}

// Reads one string in either form: "same" fills both languages from one node, otherwise "en" and
// "fr" are both required and must have the same shape. Each problem is reported against the YAML
// node that caused it.
Item ReadItem(const DataSource& src, const YAML::Node& node) {
  Item item;
  if (node.IsScalar()) src.Fail(node, "a string needs its texts: {en: ..., fr: ...} or {same: ...}");
  src.NeedMap(node, "a string");
  src.OnlyKeys(node, {"en", "fr", "same", "scrambled", "capacity"});
  if (node["same"]) {
    if (node["en"] || node["fr"]) src.Fail(node, "\"same\" stands for both \"en\" and \"fr\"");
    YAML::Node same = node["same"];
    if (same.IsSequence()) {
      item.multi = true;
      item.english = item.french = Parts(src, same, "a component", 65535);
    } else {
      item.english = item.french = {src.Text(same, "a text", 65535)};
    }
  } else {
    YAML::Node en = src.Need(node, "en");
    YAML::Node fr = src.Need(node, "fr");
    if (en.IsSequence() != fr.IsSequence()) src.Fail(node, "\"en\" and \"fr\" must both be texts or both be lists");
    item.multi = en.IsSequence();
    if (item.multi) {
      item.english = Parts(src, en, "a component", 65535);
      item.french = Parts(src, fr, "a component", 65535);
      if (item.english.size() != item.french.size())
        src.Fail(node, "the English and French lists must have the same number of components");
    } else {
      item.english = {src.Text(en, "the English text", 65535)};
      item.french = {src.Text(fr, "the French text", 65535)};
    }
  }
  // The component count is stored in a single byte.
  if (item.multi && item.english.size() > 255) src.Fail(node, "a multi-part string has at most 255 components");
  if (node["scrambled"]) {
    item.scrambled = src.Flag(node["scrambled"], "scrambled");
    if (item.scrambled && item.multi) src.Fail(node["scrambled"], "only simple strings can be scrambled");
    // The reader unscrambles up to the first NUL it finds in the stored bytes, and the key
    // character itself is stored as NUL: the text would come back cut short there.
    const char key = static_cast<char>(CSimpleStringItem::kScrambleKey);
    if (item.scrambled && (item.english[0].find(key) != std::string::npos || item.french[0].find(key) != std::string::npos))
      src.Fail(node["scrambled"], "a scrambled text cannot hold the character \"" + Cp1252ToUtf8(std::string(1, key)) +
                                      "\": it would be stored as the end of the text");
  }
  item.capacity = static_cast<int>(item.english.size());
  if (node["capacity"]) {
    if (!item.multi) src.Fail(node["capacity"], "only multi-part strings have a capacity");
    // The lower bound is the number of texts given: a string of two components accepts a capacity
    // from 2 to 255.
    item.capacity = static_cast<int>(src.Integer(node["capacity"], "capacity", item.capacity, 255));
  }
  return item;
}

Section ReadSection(const std::string& path) {
  DataSource src(path);
  const YAML::Node& root = src.Root();
  src.OnlyKeys(root, {"section", "follows_output_language", "strings"});
  Section s;
  // Thirty characters leave room for a closing NUL in the 31-byte name field of the index.
  s.name = src.Text(src.Need(root, "section"), "the section name", 30);
  if (s.name.empty()) src.Fail(root["section"], "the section name is empty");
  if (root["follows_output_language"]) s.followsOutput = src.Flag(root["follows_output_language"], "follows_output_language");
  YAML::Node strings = src.Need(root, "strings");
  src.NeedMap(strings, "strings");
  for (const auto& member : strings) {
    // Copy stores the highest index plus one in a single byte, so 254 is the last index that fits
    // (254 + 1 = 255).
    int index = static_cast<int>(src.Integer(member.first, "a string index", 0, 254));
    if (s.items.count(index)) src.Fail(member.first, "string " + std::to_string(index) + " is given twice");
    s.items[index] = ReadItem(src, member.second);
  }
  return s;
}

// Writes the text length, the buffer size and then the text itself. The size is just recorded,
// with no padding: "abc" with size 5 takes 2 + 2 + 3 = 7 bytes.
void PutSimple(std::string& out, const std::string& text, std::size_t size, bool scrambled) {
  AppendWord(out, static_cast<unsigned>(text.size()));
  AppendWord(out, static_cast<unsigned>(size));
  for (char c : text)
    out += scrambled ? static_cast<char>(CSimpleStringItem::Scramble(static_cast<BYTE>(c))) : c;
}

// Writes one language's copy of a section: flags, name with a length byte, string count, two zero
// words, then one entry per index from 0 up. Entries carry no index of their own, so gaps have to
// be written too.
std::string Copy(const Section& s, bool french) {
  std::string out;
  // The language flag is 16 for French and 8 for English, and 2 is added for a section that
  // follows the output language: a French one gives 18.
  AppendWord(out, (french ? 16u : 8u) | (s.followsOutput ? 2u : 0u));
  out += static_cast<char>(s.name.size());
  out += s.name;
  // With strings 1 and 4 given the count is 5, and indices 0, 2 and 3 are written as gaps.
  int count = s.items.empty() ? 0 : s.items.rbegin()->first + 1;
  out += static_cast<char>(count);
  AppendWord(out, 0);
  AppendWord(out, 0);
  for (int i = 0; i < count; ++i) {
    auto it = s.items.find(i);
    if (it == s.items.end()) {  // a gap: an empty simple text
      out += static_cast<char>(1);
      PutSimple(out, "", 0, false);
      continue;
    }
    const Item& item = it->second;
    const std::vector<std::string>& texts = french ? item.french : item.english;
    if (!item.multi) {
      // Texts of 5 and 8 bytes give a size of 8 in both copies.
      std::size_t size = std::max(item.english[0].size(), item.french[0].size());
      // The kind byte is 3 for a plain simple text and 7 for a scrambled one; a gap has 1.
      out += static_cast<char>(1 | 2 | (item.scrambled ? 4 : 0));
      PutSimple(out, texts[0], size, item.scrambled);
      continue;
    }
    // An empty list with a capacity above 0 does not stop here: it is written below as kind 2 with
    // 0 texts and its capacity.
    if (texts.empty() && item.capacity == 0) {
      out += static_cast<char>(0);  // an empty multi-part string: nothing follows
      continue;
    }
    std::size_t longest = 0;
    for (std::size_t k = 0; k < texts.size(); ++k)
      longest = std::max({longest, item.english[k].size(), item.french[k].size()});
    out += static_cast<char>(2);
    out += static_cast<char>(texts.size());
    out += static_cast<char>(item.capacity);
    AppendWord(out, static_cast<unsigned>(std::min<std::size_t>(longest, 0xFFFF)));
    for (std::size_t k = 0; k < texts.size(); ++k)
      PutSimple(out, texts[k], std::max(item.english[k].size(), item.french[k].size()), false);
  }
  return out;
}

}  // namespace

std::string CompileTextStore(const std::vector<std::string>& sourceFiles) {
  std::vector<Section> sections;
  std::map<std::string, std::string> seen;
  for (const std::string& path : sourceFiles) {
    Section s = ReadSection(path);
    // The index identifies a section by its name alone, so a second one of the same name is
    // refused, naming the file that had it first.
    if (seen.count(s.name)) throw SourceError(path, 1, "section " + s.name + " is also defined in " + seen[s.name]);
    seen[s.name] = path;
    sections.push_back(std::move(s));
  }
  if (sections.size() > 0xFFFF) throw SourceError(sourceFiles.back(), 0, "too many sections");
  // Sorting makes the store independent of the order in which the source files are given.
  std::sort(sections.begin(), sections.end(), [](const Section& a, const Section& b) { return a.name < b.name; });
  std::string index, body;
  AppendWord(index, static_cast<unsigned>(sections.size()));
  // The bodies start after the 2-byte count and 39 bytes per section: 31 for the name and 4 for
  // each of two offsets. With two sections the first body is at 2 + 78 = 80.
  std::size_t offset = 2 + 39 * sections.size();
  for (const Section& s : sections) {
    std::string english = Copy(s, false);
    std::string french = Copy(s, true);
    std::string name = s.name;
    // The name is filled with NULs to its fixed width, which the 39-byte entry size relies on.
    name.resize(31, '\0');
    index += name;
    // Both offsets count from the start of the store, English first, and the bodies must be
    // appended below in that same order.
    AppendDword(index, static_cast<unsigned>(offset));
    AppendDword(index, static_cast<unsigned>(offset + english.size()));
    offset += english.size() + french.size();
    body += english;
    body += french;
  }
  return index + body;
}
