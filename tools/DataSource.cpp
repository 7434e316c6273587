/*
 * Parses a YAML source once, keeps its tree, and hands out values checked for kind, range and
 * encoding. A caller can start at Root(), take members through Need and pass each node to the
 * reader for its type. A failed check goes through Fail, which throws, so the code after a check
 * relies on it having held. The what argument only names the value in the message. WriteOutput
 * stands apart and uses none of this state.
 */
#include "tools/DataSource.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/CFile.h"
#include "platform/Cp1252.h"

DataSource::DataSource(std::string path) : m_path(std::move(path)) {
  std::ifstream in(m_path, std::ios::binary);
  if (!in) throw SourceError(m_path, 0, "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    m_root = YAML::Load(text.str());
  } catch (const YAML::Exception& e) {
    throw SourceError(m_path, e.mark.line + 1, e.msg);
  }
  // An empty file parses to a null node and is refused here too.
  if (!m_root.IsMap()) throw SourceError(m_path, 1, "the file must hold a map of keys");
}

void DataSource::Fail(const YAML::Node& at, const std::string& problem) const {
  throw SourceError(m_path, at.IsDefined() ? Line(at) : 0, problem);
}

YAML::Node DataSource::Need(const YAML::Node& map, const char* key) const {
  // Indexing a const node adds nothing to the map. An absent key gives an undefined node and a
  // bare "key:" gives null; both count as missing, and the error points at the map, since an
  // absent value has no line.
  YAML::Node value = map[key];
  if (!value.IsDefined() || value.IsNull()) Fail(map, std::string("\"") + key + "\" is missing");
  return value;
}

void DataSource::NeedMap(const YAML::Node& node, const char* what) const {
  if (!node.IsMap()) Fail(node, std::string(what) + " must be a map of keys");
}

void DataSource::NeedSequence(const YAML::Node& node, const char* what) const {
  if (!node.IsSequence()) Fail(node, std::string(what) + " must be a list");
}

void DataSource::OnlyKeys(const YAML::Node& map, const std::vector<std::string>& keys) const {
  for (const auto& member : map) {
    std::string key = member.first.as<std::string>();
    bool known = false;
    for (const std::string& k : keys) known = known || k == key;
    if (!known) {
      std::string list;
      for (const std::string& k : keys) list += (list.empty() ? "" : ", ") + k;
      Fail(member.first, "unknown key \"" + key + "\" (expected one of: " + list + ")");
    }
  }
}

std::string DataSource::Text(const YAML::Node& node, const char* what, std::size_t maxBytes) const {
  if (!node.IsScalar()) Fail(node, std::string(what) + " must be a text");
  std::string utf8 = node.Scalar();
  std::string bytes = Utf8ToCp1252(utf8);
  // Converting back and comparing finds a character the code page lost, whatever the conversion
  // put in its place.
  if (Cp1252ToUtf8(bytes) != utf8) Fail(node, std::string(what) + " holds a character that Windows-1252 does not have");
  // The stores hand texts out NUL-terminated: a NUL inside would end the text there.
  if (bytes.find('\0') != std::string::npos) Fail(node, std::string(what) + " holds a NUL character");
  // The limit counts converted bytes: an accented e takes two bytes in UTF-8 but one here.
  if (bytes.size() > maxBytes)
    Fail(node, std::string(what) + " is " + std::to_string(bytes.size()) + " bytes long (at most " +
                   std::to_string(maxBytes) + ")");
  return bytes;
}

long long DataSource::Integer(const YAML::Node& node, const char* what, long long min, long long max) const {
  long long v = 0;
  if (!node.IsScalar() || !YAML::convert<long long>::decode(node, v))
    Fail(node, std::string(what) + " must be a whole number");
  if (v < min || v > max)
    Fail(node, std::string(what) + " is " + std::to_string(v) + ", outside " + std::to_string(min) + " to " +
                   std::to_string(max));
  return v;
}

double DataSource::Number(const YAML::Node& node, const char* what) const {
  double v = 0;
  // YAML reads .inf and .nan as doubles, hence the finite test.
  if (!node.IsScalar() || !YAML::convert<double>::decode(node, v) || !std::isfinite(v))
    Fail(node, std::string(what) + " must be a number");
  return v;
}

bool DataSource::Flag(const YAML::Node& node, const char* what) const {
  bool v = false;
  if (!node.IsScalar() || !YAML::convert<bool>::decode(node, v)) Fail(node, std::string(what) + " must be true or false");
  return v;
}

unsigned DataSource::Flags(const YAML::Node& node, const char* what,
                           const std::vector<std::pair<std::string, unsigned>>& names, unsigned max) const {
  if (node.IsScalar()) return static_cast<unsigned>(Integer(node, what, 0, max));
  NeedSequence(node, what);
  unsigned bits = 0;
  for (const YAML::Node& item : node) {
    if (item.IsScalar()) {
      long long n = 0;
      // Numbers and names may be mixed and are combined by OR, so [1, 4] gives 5 and a repeated
      // item changes nothing. A number out of range falls through to the name search.
      if (YAML::convert<long long>::decode(item, n) && n >= 0 && n <= max) {
        bits |= static_cast<unsigned>(n);
        continue;
      }
      bool found = false;
      for (const auto& [name, bit] : names)
        if (name == item.Scalar()) {
          bits |= bit;
          found = true;
        }
      if (found) continue;
    }
    std::string list;
    for (const auto& [name, bit] : names) list += (list.empty() ? "" : ", ") + name;
    Fail(item, std::string("unknown name in ") + what + " (expected a number or one of: " + list + ")");
  }
  return bits;
}

void WriteOutput(const std::string& path, const std::string& bytes) {
  CAtomicFile file;
  CFileException error(CFileException::none, 0, path.c_str());
  // A failed open is thrown as a CFileException, not as a SourceError.
  if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite, &error)) throw error;
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.Commit();
}
