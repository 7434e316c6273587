/*
 * Implements the Windows registry calls on two REGEDIT4 text files, one for HKEY_CURRENT_USER and
 * one for the other stored roots. A call on a key takes the registry lock, then Locate turns the
 * handle into a key after Refresh has read the hive again if its file changed. Changes are made in
 * the in-memory tree, and Save writes the whole hive before the call returns. Handles hold a path
 * of names rather than a key pointer, so they survive a re-read that rebuilds the tree. ParseHive
 * and Serialize are the two directions of the file format.
 */
#include "platform/Registry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include "platform/CFile.h"
#include "platform/DynamicLibrary.h"
#include "platform/LittleEndian.h"

namespace {

// ---- names -------------------------------------------------------------------------------

unsigned char FoldChar(unsigned char c) {
  // Folds to upper case without the C library's locale, so the order and equality of names do not
  // depend on the user's settings.
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  // Windows-1252 lower-case letters: à..þ (not ÷), š œ ž ÿ.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  // These three lie 0x10 above their capitals, not 0x20: 0x9A folds to 0x8A.
  if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 0x10);
  if (c == 0xFF) return 0x9F;
  return c;
}

// Compares folded bytes and gives -1, 0 or 1. When one name begins the other, the shorter comes
// first: Run sorts before RunOnce.
int CompareNames(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = FoldChar(static_cast<unsigned char>(a[i]));
    unsigned char y = FoldChar(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Orders the sub-key map. Spellings that differ only in case are the same map key, so a key cannot
// hold both Soft and SOFT.
struct NameLess {
  bool operator()(const std::string& a, const std::string& b) const { return CompareNames(a, b) < 0; }
};

// In bytes, for one component of a path and not for the whole path.
constexpr std::size_t kMaxKeyName = 255;

// ---- the tree ------------------------------------------------------------------------------

struct Value {
  // Empty for the key's default value, which the file writes as @.
  std::string name;
  DWORD type = REG_NONE;
  // The bytes as the caller passed them; a string's terminating zero is here only if it was
  // counted in the size.
  std::vector<BYTE> data;
};

struct Key {
  std::string name;
  std::map<std::string, std::unique_ptr<Key>, NameLess> subKeys;
  // In the order they were added, which is also the order in the file and the index order of
  // RegEnumValueA.
  std::vector<Value> values;
  // Not written to the file: a key read back below a root carries the file's modification time
  // instead.
  FILETIME lastWrite{};

  Key* Find(std::string_view n) const {
    // The map's comparison takes std::string only, hence the temporary copy.
    auto it = subKeys.find(std::string(n));
    return it == subKeys.end() ? nullptr : it->second.get();
  }
  // A linear search on folded names. The pointer is good only until a value is added or removed,
  // because the vector may move its elements.
  Value* FindValue(std::string_view n) {
    for (Value& v : values)
      if (CompareNames(v.name, n) == 0) return &v;
    return nullptr;
  }
  void Touch() { lastWrite = CTime::ToFileTime(std::time(nullptr)); }
};

// The order is that of the predefined handles, counted from 0x80000000, so PredefinedRoot can get
// the index by subtraction. kRootNames must keep the same order.
enum Root { kClassesRoot, kCurrentUser, kLocalMachine, kUsers, kPerformanceData, kCurrentConfig, kDynData, kRootCount };
const char* const kRootNames[kRootCount] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                            "HKEY_USERS", "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG",
                                            "HKEY_DYN_DATA"};
enum HiveId { kMachineHive, kUserHive };

HiveId HiveOf(int root) { return root == kCurrentUser ? kUserHive : kMachineHive; }

std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    // After the last part this is size + 1, which ends the loop.
    start = end + 1;
  }
  return parts;
}

// ---- the file format ----------------------------------------------------------------------

void AppendQuoted(std::string& out, std::string_view text) {
  // Only the backslash and the quote are escaped; ReadQuoted takes off the same escapes.
  out += '"';
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
}

// The quoted form leaves out the final zero and must stay on one line. So it serves only a REG_SZ
// whose single zero is its last byte and which has no line break: 41 00 is written as "A", while
// 41 00 00 goes out as hex(1):41,00,00 and keeps both zeros.
bool FitsQuotedString(const Value& v) {
  if (v.type != REG_SZ || v.data.empty() || v.data.back() != 0) return false;
  for (std::size_t i = 0; i + 1 < v.data.size(); ++i)
    if (v.data[i] == 0 || v.data[i] == '\r' || v.data[i] == '\n') return false;
  return true;
}

void AppendValue(std::string& out, const Value& v) {
  std::size_t lineStart = out.size();
  if (v.name.empty()) out += '@';
  else AppendQuoted(out, v.name);
  out += '=';
  char buffer[16];
  if (FitsQuotedString(v)) {
    AppendQuoted(out, std::string_view(reinterpret_cast<const char*>(v.data.data()), v.data.size() - 1));
  } else if (v.type == REG_DWORD && v.data.size() == 4) {
    // The bytes 01 00 00 00 are written as dword:00000001.
    DWORD d = le::Dword(v.data.data());
    std::snprintf(buffer, sizeof buffer, "dword:%08x", static_cast<unsigned>(d));
    out += buffer;
  } else {
    if (v.type == REG_BINARY) {
      out += "hex:";
    } else {
      // The type number is written in hex, so type 2 gives hex(2):. A REG_DWORD that is not four
      // bytes long also comes here, as hex(4):, and keeps its exact bytes.
      std::snprintf(buffer, sizeof buffer, "hex(%x):", static_cast<unsigned>(v.type));
      out += buffer;
    }
    for (std::size_t i = 0; i < v.data.size(); ++i) {
      std::snprintf(buffer, sizeof buffer, "%02x", static_cast<unsigned>(v.data[i]));
      out += buffer;
      if (i + 1 < v.data.size()) {
        out += ',';
        // A long value is broken after a comma, so the two digits of a byte stay together. The
        // backslash tells ParseHive to join the next line.
        if (out.size() - lineStart > 76) {
          out += "\\\r\n  ";
          // The two spaces of indent count towards the new line's length.
          lineStart = out.size() - 2;
        }
      }
    }
  }
  out += "\r\n";
}

// A key with sub-keys and no values needs no header of its own: its sub-keys make it.
void AppendKey(std::string& out, const Key& key, const std::string& path) {
  // A key with neither values nor sub-keys does get a header, or it would be gone after the next
  // read.
  if (!key.values.empty() || key.subKeys.empty()) {
    out += "\r\n[";
    out += path;
    out += "]\r\n";
  }
  // Values must follow their own header before any sub-key is written, since ParseHive gives a
  // value to the key line it saw last.
  for (const Value& v : key.values) AppendValue(out, v);
  for (const auto& [name, sub] : key.subKeys) AppendKey(out, *sub, path + "\\" + sub->name);
}

// Thrown by ParseHive. The line counts from 1, and for a value continued over several lines it is
// the first of them.
struct ParseError {
  int line;
  std::string problem;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Also strips a carriage return at the end, so files with CRLF and with LF line ends read alike.
std::string_view TrimSpace(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Reads a quoted string at the start of s; returns the characters after the closing quote.
bool ReadQuoted(std::string_view& s, std::string& out) {
  // On failure s is left where it was; it moves past the closing quote only when one is found.
  if (s.empty() || s.front() != '"') return false;
  std::size_t i = 1;
  out.clear();
  while (i < s.size()) {
    char c = s[i];
    if (c == '"') {
      s.remove_prefix(i + 1);
      return true;
    }
    if (c == '\\' && i + 1 < s.size()) {
      ++i;
      c = s[i];
    }
    out += c;
    ++i;
  }
  return false;
}

bool ParseHex(std::string_view s, std::vector<BYTE>& out) {
  out.clear();
  s = TrimSpace(s);
  // Nothing after the colon is a value of zero bytes, not an error. AppendValue writes empty
  // binary data that way.
  if (s.empty()) return true;
  std::size_t i = 0;
  while (true) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    int hi = i < s.size() ? HexDigit(s[i]) : -1;
    int lo = i + 1 < s.size() ? HexDigit(s[i + 1]) : -1;
    // Two digits are required at the start and after each comma, so "01," and "1,02" both fail.
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<BYTE>(hi * 16 + lo));
    i += 2;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i == s.size()) return true;
    if (s[i] != ',') return false;
    ++i;
  }
}

// Parses a whole hive file into roots (indexed by Root); throws ParseError.
void ParseHive(std::string_view text, HiveId hive, Key* roots, FILETIME stamp) {
  // Skips a UTF-8 byte order mark, which would otherwise keep the first line from matching the
  // header.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
    text.remove_prefix(3);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  bool sawHeader = false;
  Key* current = nullptr;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    int lineNumber = static_cast<int>(n) + 1;
    std::string logical(TrimSpace(lines[n]));
    // Only a line containing =hex is continued, because a quoted name or other text may end in a
    // backslash of its own. Advancing n here keeps the outer loop from reading the joined lines
    // again, while lineNumber stays at the first.
    while (!logical.empty() && logical.back() == '\\' && logical.find('=') != std::string::npos &&
           logical.find("=hex") != std::string::npos && n + 1 < lines.size()) {
      logical.pop_back();
      logical += TrimSpace(lines[++n]);
    }
    std::string_view line = logical;
    if (line.empty() || line.front() == ';') continue;
    // The first line that is neither blank nor a comment must be the header.
    if (!sawHeader) {
      if (line != "REGEDIT4" && line != "Windows Registry Editor Version 5.00")
        throw ParseError{lineNumber, "the file does not begin with REGEDIT4"};
      sawHeader = true;
      continue;
    }
    if (line.front() == '[') {
      // A lone '[' fails here as well, so the substr below has both brackets to take off.
      if (line.back() != ']') throw ParseError{lineNumber, "a key line must end with ']'"};
      std::string_view inner = line.substr(1, line.size() - 2);
      // A line such as [-HKEY_LOCAL_MACHINE\A\B] removes B with everything below it.
      bool remove = !inner.empty() && inner.front() == '-';
      if (remove) inner.remove_prefix(1);
      std::vector<std::string> parts = SplitPath(inner);
      if (parts.empty()) throw ParseError{lineNumber, "a key line names no key"};
      int root = -1;
      for (int r = 0; r < kRootCount; ++r)
        if (CompareNames(parts[0], kRootNames[r]) == 0) root = r;
      // HKEY_PERFORMANCE_DATA has a predefined number but no stored keys, so it is refused like an
      // unknown name.
      if (root < 0 || root == kPerformanceData)
        throw ParseError{lineNumber, "unknown root key \"" + parts[0] + "\""};
      // Serialize writes just the roots of its own hive; a key accepted here from the other one
      // would be lost at the next save.
      if (HiveOf(root) != hive)
        throw ParseError{lineNumber, "the key " + parts[0] + " belongs to the other hive"};
      Key* key = &roots[root];
      if (remove) {
        // No value may follow a removal line; with current null, one that does is reported as
        // coming before any key line.
        current = nullptr;
        // Walks to the parent, whose map holds the entry to erase. If a key on the way does not
        // exist, there is nothing to remove and that is no error.
        for (std::size_t i = 1; key && i + 1 < parts.size(); ++i) key = key->Find(parts[i]);
        // A root itself is never removed: a removal line that names only a root changes nothing.
        if (key && parts.size() > 1) key->subKeys.erase(parts.back());
        continue;
      }
      // Creates each missing key on the way down. AppendKey relies on this when it writes no
      // header for a key that has only sub-keys.
      for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() > kMaxKeyName) throw ParseError{lineNumber, "a key name is longer than 255 characters"};
        Key* sub = key->Find(parts[i]);
        if (!sub) {
          auto made = std::make_unique<Key>();
          made->name = parts[i];
          made->lastWrite = stamp;
          // The pointer is taken before ownership moves into the map; the key itself stays at the
          // same address.
          sub = made.get();
          key->subKeys.emplace(parts[i], std::move(made));
        }
        key = sub;
      }
      current = key;
      continue;
    }
    if (!current) throw ParseError{lineNumber, "a value comes before any key line"};
    Value v;
    // The default value: v.name stays empty.
    if (line.front() == '@') {
      line.remove_prefix(1);
    } else if (!ReadQuoted(line, v.name)) {
      throw ParseError{lineNumber, "a value line must begin with a quoted name or @"};
    }
    line = TrimSpace(line);
    if (line.empty() || line.front() != '=') throw ParseError{lineNumber, "'=' expected after the value name"};
    line = TrimSpace(line.substr(1));
    // Name=- removes a value set earlier in the file, and does nothing when there is none.
    if (line == "-") {
      auto it = std::find_if(current->values.begin(), current->values.end(),
                             [&](const Value& x) { return CompareNames(x.name, v.name) == 0; });
      if (it != current->values.end()) current->values.erase(it);
      continue;
    }
    if (!line.empty() && line.front() == '"') {
      std::string text;
      if (!ReadQuoted(line, text)) throw ParseError{lineNumber, "a string value has no closing quote"};
      if (!TrimSpace(line).empty()) throw ParseError{lineNumber, "text follows a string value"};
      v.type = REG_SZ;
      v.data.assign(text.begin(), text.end());
      // Puts back the terminating zero that the quoted form leaves out.
      v.data.push_back(0);
    } else if (line.substr(0, 6) == "dword:") {
      std::string_view digits = TrimSpace(line.substr(6));
      // Eight hex digits fill 32 bits exactly, so the sum below cannot overflow.
      if (digits.empty() || digits.size() > 8) throw ParseError{lineNumber, "a dword needs 1 to 8 hex digits"};
      DWORD d = 0;
      for (char c : digits) {
        int h = HexDigit(c);
        if (h < 0) throw ParseError{lineNumber, "a dword needs 1 to 8 hex digits"};
        d = d * 16 + static_cast<DWORD>(h);
      }
      v.type = REG_DWORD;
      // Stored low byte first, as le::Dword reads it: dword:00000102 becomes 02 01 00 00.
      v.data = {static_cast<BYTE>(d), static_cast<BYTE>(d >> 8), static_cast<BYTE>(d >> 16), static_cast<BYTE>(d >> 24)};
    } else if (line.substr(0, 4) == "hex:" || line.substr(0, 4) == "hex(") {
      // Keeps what follows the three letters, so rest begins with ':' or '('.
      std::string_view rest = line.substr(3);
      v.type = REG_BINARY;
      if (rest.front() == '(') {
        std::size_t close = rest.find(')');
        // The closing bracket at 2 to 9 means 1 to 8 digits: in (7): it is at 2. More digits would
        // not fit a DWORD.
        if (close == std::string_view::npos || close < 2 || close > 9)
          throw ParseError{lineNumber, "hex(type) expected"};
        DWORD t = 0;
        for (char c : rest.substr(1, close - 1)) {
          int h = HexDigit(c);
          if (h < 0) throw ParseError{lineNumber, "hex(type) expected"};
          t = t * 16 + static_cast<DWORD>(h);
        }
        v.type = t;
        rest.remove_prefix(close + 1);
      }
      if (rest.empty() || rest.front() != ':') throw ParseError{lineNumber, "':' expected after hex"};
      if (!ParseHex(rest.substr(1), v.data)) throw ParseError{lineNumber, "hex bytes must be two digits each, separated by commas"};
    } else {
      throw ParseError{lineNumber, "a value must be a quoted string, dword:, hex: or hex(type):"};
    }
    // A repeated name replaces type and data but keeps the first spelling and position, just as
    // RegSetValueExA does.
    if (Value* old = current->FindValue(v.name)) {
      old->type = v.type;
      old->data = std::move(v.data);
    } else {
      current->values.push_back(std::move(v));
    }
  }
  // An entirely empty file is a valid empty hive; one holding nothing but blank lines or comments
  // is not.
  if (!sawHeader && !text.empty()) throw ParseError{1, "the file does not begin with REGEDIT4"};
}

// ---- hives ---------------------------------------------------------------------------------

std::string HivePathFor(HiveId hive) {
  // FINOVAR_REGISTRY_DIR moves both hives into one folder. Without it the machine hive lies beside
  // the program and the user hive in the user's configuration folder.
  const char* dir = std::getenv("FINOVAR_REGISTRY_DIR");
  if (dir && *dir) return std::string(dir) + (hive == kMachineHive ? "/machine.reg" : "/user.reg");
  if (hive == kMachineHive) return GetProgramDirectory() + "/machine.reg";
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // The XDG rules say that a relative path in this variable is to be ignored.
  if (config && *config == '/') {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.config";
  }
  return base + "/finovar/user.reg";
}

void MakeDirectories(const std::string& filePath) {
  // Starts at 1 to pass over the root slash and stops at the last slash, so the file name is not
  // made a folder. Results are ignored: a folder that exists already fails here too, and a real
  // failure shows when the file is opened.
  for (std::size_t slash = filePath.find('/', 1); slash != std::string::npos; slash = filePath.find('/', slash + 1))
    ::mkdir(filePath.substr(0, slash).c_str(), 0755);
}

// One file and the tree read from it. The tree may be used only after Refresh has returned
// ERROR_SUCCESS, with the registry lock held throughout.
struct Hive {
  HiveId id = kMachineHive;
  std::string path;
  Key roots[kRootCount];
  bool loaded = false;
  // Remembered so that a damaged file is parsed and reported once; later calls answer ERROR_BADDB
  // until the file changes.
  bool corrupt = false;
  bool existed = false;
  // The file's state when it was last read or written, against which Refresh compares.
  struct stat identity {};

  void Clear() {
    for (Key& r : roots) {
      r.subKeys.clear();
      r.values.clear();
    }
  }

  // Device and inode show a file that was replaced by another; size and the nanosecond time show
  // one edited in place.
  static bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
  }

  // Brings the tree up to date with the file; the status of the hive.
  LONG Refresh() {
    // Worked out once and kept; a later change of the environment has no effect until
    // ResetRegistry clears it.
    if (path.empty()) path = HivePathFor(id);
    struct stat st {};
    bool exists = ::stat(path.c_str(), &st) == 0;
    // Nothing to do when the same file is still there, or when there was no file and still is
    // none.
    if (loaded && exists == existed && (!exists || SameFile(st, identity)))
      return corrupt ? ERROR_BADDB : ERROR_SUCCESS;
    Clear();
    loaded = true;
    corrupt = false;
    existed = exists;
    // This stat was taken before the read, so a change made during the read differs from it and is
    // picked up by the next call.
    identity = st;
    // A missing file is an empty hive; the first Save creates it.
    if (!exists) return ERROR_SUCCESS;
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
      char buffer[8192];
      std::size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
      bool failed = std::ferror(f) != 0;
      std::fclose(f);
      if (failed) {
        // Makes the next call try again, even if the file has not changed by then.
        loaded = false;
        return ERROR_CANTREAD;
      }
    } else {
      loaded = false;
      return errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_CANTREAD;
    }
    try {
      ParseHive(text, id, roots, CTime::ToFileTime(st.st_mtim.tv_sec));
    } catch (const ParseError& e) {
      // Drops the keys parsed before the error, so that half a hive is neither shown nor saved
      // over the file.
      Clear();
      corrupt = true;
      std::fprintf(stderr, "FINOVAR: the registry hive %s is damaged: line %d: %s\n", path.c_str(), e.line,
                   e.problem.c_str());
      return ERROR_BADDB;
    }
    return ERROR_SUCCESS;
  }

  std::string Serialize() const {
    std::string out = "REGEDIT4\r\n";
    for (int r = 0; r < kRootCount; ++r) {
      if (HiveOf(r) != id || r == kPerformanceData) continue;
      const Key& root = roots[r];
      // AppendKey writes a header for a key with nothing in it, so empty roots have to be left out
      // here.
      if (root.values.empty() && root.subKeys.empty()) continue;
      AppendKey(out, root, kRootNames[r]);
    }
    return out;
  }

  // Writes the whole hive; on failure the in-memory change is dropped (read again later).
  LONG Save() {
    std::string text = Serialize();
    MakeDirectories(path);
    try {
      CAtomicFile file;
      CFileException error(CFileException::none, 0, "");
      // A failed Open fills in error instead of throwing; throwing it here brings it to the same
      // handler as a failed write.
      if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite, &error)) throw error;
      file.Write(text.data(), static_cast<UINT>(text.size()));
      file.Commit();
    } catch (const CFileException& e) {
      loaded = false;
      return e.m_cause == CFileException::accessDenied ? ERROR_ACCESS_DENIED : ERROR_CANTWRITE;
    }
    struct stat st {};
    // Records the file just written. Otherwise the next Refresh would take this save for an
    // outside change and read everything again.
    existed = ::stat(path.c_str(), &st) == 0;
    identity = st;
    return ERROR_SUCCESS;
  }
};

// ---- handles -------------------------------------------------------------------------------

constexpr DWORD kHandleMagic = 0x4B455921;  // "KEY!"

}  // namespace

// An open key, held as the names from its root down and looked up again at each use. If the key
// has been deleted meanwhile, Locate answers ERROR_KEY_DELETED instead of following a stale
// pointer.
struct HKEY__ {
  DWORD magic;
  int root;
  std::vector<std::string> path;
  // The mask given at open or create; later calls test the bit they need in it.
  REGSAM access;
};

namespace {

// The lock guards both the hives and the handle table; functions that take a Registry& expect it
// to be held. It is not recursive, so an exported call must not be made while holding it.
struct Registry {
  std::mutex lock;
  Hive hives[2];
  std::map<HKEY, std::unique_ptr<HKEY__>> handles;  // the open keys, owned until closed
  Registry() {
    // The array is indexed by HiveId, and each hive needs its id to find its path and its roots.
    hives[kMachineHive].id = kMachineHive;
    hives[kUserHive].id = kUserHive;
  }
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // lives to the end: handles may outlive statics
  return *registry;
}

// The index of a predefined handle, which is a plain number and not an address: 0x80000002 gives
// 2, kLocalMachine. Other handles give -1.
int PredefinedRoot(HKEY key) {
  auto v = reinterpret_cast<std::uintptr_t>(key);
  if (v >= 0x80000000u && v < 0x80000000u + kRootCount) return static_cast<int>(v - 0x80000000u);
  return -1;
}

// Where a handle points: the root, the path below it and the access mask.
struct Location {
  int root = -1;
  std::vector<std::string> path;
  REGSAM access = 0;
  Hive* hive = nullptr;
  // Points into the hive's tree, so it is good only while the lock is held and the tree is not
  // read again.
  Key* key = nullptr;
};

// Resolves a handle and brings its hive up to date.
LONG Locate(Registry& reg, HKEY handle, Location& at) {
  // Sets at.key only on success. Refresh has to come before the walk, since it may discard the
  // keys of the old tree.
  int root = PredefinedRoot(handle);
  if (root >= 0) {
    if (root == kPerformanceData) return ERROR_INVALID_HANDLE;
    at.root = root;
    // A predefined root was never opened with a mask, so it gets the full one.
    at.access = KEY_ALL_ACCESS;
  } else {
    // The table is asked before the handle is dereferenced, so a closed or unknown pointer is
    // turned away without being read.
    if (handle == nullptr || reg.handles.count(handle) == 0 || handle->magic != kHandleMagic)
      return ERROR_INVALID_HANDLE;
    at.root = handle->root;
    at.path = handle->path;
    at.access = handle->access;
  }
  at.hive = &reg.hives[HiveOf(at.root)];
  LONG status = at.hive->Refresh();
  if (status != ERROR_SUCCESS) return status;
  Key* key = &at.hive->roots[at.root];
  for (const std::string& part : at.path) {
    key = key->Find(part);
    if (!key) return ERROR_KEY_DELETED;
  }
  at.key = key;
  return ERROR_SUCCESS;
}

HKEY NewHandle(Registry& reg, int root, std::vector<std::string> path, REGSAM access) {
  auto handle = std::make_unique<HKEY__>(HKEY__{kHandleMagic, root, std::move(path), access});
  // The address serves both as the caller's handle and as the table key; it must be taken before
  // ownership moves.
  HKEY h = handle.get();
  reg.handles.emplace(h, std::move(handle));
  return h;
}

bool ValidNames(const std::vector<std::string>& parts) {
  return std::all_of(parts.begin(), parts.end(), [](const std::string& p) { return p.size() <= kMaxKeyName; });
}

// Null and an empty string mean the same: the key's default value, or the key itself where a path
// is expected.
std::string_view NameOf(LPCSTR name) { return name ? std::string_view(name) : std::string_view(); }

// Copies a name into a caller's buffer of *length bytes; ERROR_MORE_DATA when it does not fit.
LONG CopyName(const std::string& name, LPSTR buffer, DWORD* length) {
  if (!buffer || !length) return ERROR_INVALID_PARAMETER;
  // The room must include the terminating zero, but the length returned does not: ABCD needs 5
  // bytes and reports 4. When the name does not fit, *length is left as it was.
  if (name.size() + 1 > *length) return ERROR_MORE_DATA;
  std::memcpy(buffer, name.data(), name.size());
  buffer[name.size()] = '\0';
  *length = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

LONG CopyData(const Value& v, DWORD* type, BYTE* data, DWORD* size) {
  // The type is given even when the data does not fit.
  if (type) *type = v.type;
  DWORD needed = static_cast<DWORD>(v.data.size());
  // With null data only the size is reported, so a caller can ask for it first and then allocate.
  // A buffer that is too small leaves the size needed in *size and copies nothing.
  if (data) {
    if (!size) return ERROR_INVALID_PARAMETER;
    if (*size < needed) {
      *size = needed;
      return ERROR_MORE_DATA;
    }
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (needed) std::memcpy(data, v.data.data(), needed);
  }
  if (size) *size = needed;
  return ERROR_SUCCESS;
}

}  // namespace

LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  Registry& reg = TheRegistry();
  std::lock_guard<std::mutex> guard(reg.lock);
  Location at;
  if (LONG s = Locate(reg, key, at)) return s;
  std::vector<std::string> parts = SplitPath(NameOf(subKey));
  if (!ValidNames(parts)) return ERROR_INVALID_PARAMETER;
  // A predefined root opened with no sub-key is returned as itself. It needs no entry in the
  // handle table, and RegCloseKey accepts it. With any other handle an empty path gives a second
  // handle, to be closed separately.
  if (parts.empty() && PredefinedRoot(key) >= 0) {
    *result = key;
    return ERROR_SUCCESS;
  }
  std::vector<std::string> path = at.path;
  Key* k = at.key;
  for (const std::string& part : parts) {
    k = k->Find(part);
    if (!k) return ERROR_FILE_NOT_FOUND;
    // Keeps the spelling stored in the tree, not the caller's.
    path.push_back(k->name);
  }
  *result = NewHandle(reg, at.root, std::move(path), access);
  return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access, const void*, PHKEY result,
                     DWORD* disposition) {
  if (!result || !subKey) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  Registry& reg = TheRegistry();
  std::lock_guard<std::mutex> guard(reg.lock);
  Location at;
  if (LONG s = Locate(reg, key, at)) return s;
  std::vector<std::string> parts = SplitPath(subKey);
  if (!ValidNames(parts)) return ERROR_INVALID_PARAMETER;
  std::vector<std::string> path = at.path;
  Key* k = at.key;
  bool created = false;
  for (const std::string& part : parts) {
    Key* sub = k->Find(part);
    if (!sub) {
      // The right is needed only when a key is missing; opening an existing path does not ask for
      // it. The check fails at the first missing key, before any is added, so a refusal leaves the
      // tree unchanged.
      if (!(at.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
      auto made = std::make_unique<Key>();
      made->name = part;
      made->Touch();
      sub = made.get();
      k->subKeys.emplace(part, std::move(made));
      k->Touch();
      created = true;
    }
    k = sub;
    path.push_back(k->name);
  }
  // One save covers all the levels created. The handle is made only after it succeeds, so a failed
  // save leaves nothing to close.
  if (created) {
    if (LONG s = at.hive->Save()) return s;
  }
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = NewHandle(reg, at.root, std::move(path), access);
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  // Predefined roots are not in the table; closing one does nothing and succeeds.
  if (PredefinedRoot(key) >= 0) return ERROR_SUCCESS;
  Registry& reg = TheRegistry();
  std::lock_guard<std::mutex> guard(reg.lock);
  auto it = reg.handles.find(key);
  if (it == reg.handles.end()) return ERROR_INVALID_HANDLE;
  reg.handles.erase(it);
  return ERROR_SUCCESS;
}

LONG RegQueryInfoKeyA(HKEY key, LPSTR className, DWORD* classLength, DWORD*, DWORD* subKeys, DWORD* maxSubKeyLength,
                      DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength, DWORD* maxValueLength,
                      DWORD* securityDescriptor, FILETIME* lastWriteTime) {
  Registry& reg = TheRegistry();
  std::lock_guard<std::mutex> guard(reg.lock);
  Location at;
  if (LONG s = Locate(reg, key, at)) return s;
  if (!(at.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
  // Key classes are not stored, so the class is reported as empty.
  if (className) {
    if (!classLength || *classLength == 0) return ERROR_INVALID_PARAMETER;
    className[0] = '\0';
  }
  if (classLength) *classLength = 0;
  // Name lengths leave out the terminating zero, so a caller adds 1 for its buffer. Data lengths
  // are the stored bytes, including a string's zero where one was stored.
  DWORD longestKey = 0, longestName = 0, longestData = 0;
  for (const auto& [name, sub] : at.key->subKeys) longestKey = std::max(longestKey, static_cast<DWORD>(sub->name.size()));
  for (const Value& v : at.key->values) {
    longestName = std::max(longestName, static_cast<DWORD>(v.name.size()));
    longestData = std::max(longestData, static_cast<DWORD>(v.data.size()));
  }
  if (subKeys) *subKeys = static_cast<DWORD>(at.key->subKeys.size());
  if (maxSubKeyLength) *maxSubKeyLength = longestKey;
  if (maxClassLength) *maxClassLength = 0;
  if (values) *values = static_cast<DWORD>(at.key->values.size());
  if (maxValueNameLength) *maxValueNameLength = longestName;
  if (maxValueLength) *maxValueLength = longestData;
  if (securityDescriptor) *securityDescriptor = 0;
  if (lastWriteTime) *lastWriteTime = at.key->lastWrite;
  return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, LPCSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  Registry& reg = TheRegistry();
  std::lock_guard<std::mutex> guard(reg.lock);
  Location at;
  if (LONG s = Locate(reg, key, at)) return s;
  if (!(at.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
  Value* v = at.key->FindValue(NameOf(name));
  if (!v) return ERROR_FILE_NOT_FOUND;
  return CopyData(*v, type, data, size);
}

LONG RegSetValueExA(HKEY key, LPCSTR name, DWORD, DWORD type, const BYTE* data, DWORD size) {
  // Null data with size 0 is allowed and stores an empty value.
  if (!data && size > 0) return ERROR_INVALID_PARAMETER;
  Registry& reg = TheRegistry();
  std::lock_guard<std::mutex> guard(reg.lock);
  Location at;
  if (LONG s = Locate(reg, key, at)) return s;
  if (!(at.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  std::vector<BYTE> bytes(data, data + size);
  if (Value* v = at.key->FindValue(NameOf(name))) {
    // Replaces type and data in place, so the value keeps its spelling and its enumeration index.
    v->type = type;
    v->data = std::move(bytes);
  } else {
    at.key->values.push_back(Value{std::string(NameOf(name)), type, std::move(bytes)});
  }
  at.key->Touch();
  return at.hive->Save();
}

LONG RegDeleteKeyA(HKEY key, LPCSTR subKey) {
  // An empty path is refused, so a key cannot be deleted through its own handle, only through one
  // above it.
  std::vector<std::string> parts = SplitPath(NameOf(subKey));
  if (parts.empty() || !ValidNames(parts)) return ERROR_INVALID_PARAMETER;
  Registry& reg = TheRegistry();
  std::lock_guard<std::mutex> guard(reg.lock);
  Location at;
  if (LONG s = Locate(reg, key, at)) return s;
  Key* parent = at.key;
  // Stops at the parent, because the entry is erased from the parent's map.
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    parent = parent->Find(parts[i]);
    if (!parent) return ERROR_FILE_NOT_FOUND;
  }
  Key* target = parent->Find(parts.back());
  if (!target) return ERROR_FILE_NOT_FOUND;
  if (!target->subKeys.empty()) return ERROR_ACCESS_DENIED;  // sub-keys go first
  // Handles still open on the deleted key stay in the table: they give ERROR_KEY_DELETED, or find
  // the key again if one of that name is created, and must still be closed.
  parent->subKeys.erase(parts.back());
  parent->Touch();
  return at.hive->Save();
}

LONG RegDeleteValueA(HKEY key, LPCSTR name) {
  Registry& reg = TheRegistry();
  std::lock_guard<std::mutex> guard(reg.lock);
  Location at;
  if (LONG s = Locate(reg, key, at)) return s;
  if (!(at.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  auto& values = at.key->values;
  auto it = std::find_if(values.begin(), values.end(),
                         [&](const Value& v) { return CompareNames(v.name, NameOf(name)) == 0; });
  if (it == values.end()) return ERROR_FILE_NOT_FOUND;
  // Later values move down by one index, so a caller deleting while it enumerates must not step
  // past the one that moved up.
  values.erase(it);
  at.key->Touch();
  return at.hive->Save();
}

// Writes nothing, but still reports a bad handle, a deleted key or a damaged hive.
LONG RegFlushKey(HKEY key) {
  Registry& reg = TheRegistry();
  std::lock_guard<std::mutex> guard(reg.lock);
  Location at;
  return Locate(reg, key, at);  // every change is on disk already
}

LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD*, LPSTR className,
                   DWORD* classLength, FILETIME* lastWriteTime) {
  Registry& reg = TheRegistry();
  std::lock_guard<std::mutex> guard(reg.lock);
  Location at;
  if (LONG s = Locate(reg, key, at)) return s;
  if (!(at.access & KEY_ENUMERATE_SUB_KEYS)) return ERROR_ACCESS_DENIED;
  // The index follows the folded name order of the map, so adding or deleting a sub-key between
  // calls can shift the ones after it.
  if (index >= at.key->subKeys.size()) return ERROR_NO_MORE_ITEMS;
  auto it = at.key->subKeys.begin();
  std::advance(it, index);
  const Key& sub = *it->second;
  if (LONG s = CopyName(sub.name, name, nameLength)) return s;
  if (className && classLength && *classLength > 0) className[0] = '\0';
  if (classLength) *classLength = 0;
  if (lastWriteTime) *lastWriteTime = sub.lastWrite;
  return ERROR_SUCCESS;
}

LONG RegEnumValueA(HKEY key, DWORD index, LPSTR name, DWORD* nameLength, DWORD*, DWORD* type, BYTE* data,
                   DWORD* dataLength) {
  Registry& reg = TheRegistry();
  std::lock_guard<std::mutex> guard(reg.lock);
  Location at;
  if (LONG s = Locate(reg, key, at)) return s;
  if (!(at.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
  if (index >= at.key->values.size()) return ERROR_NO_MORE_ITEMS;
  const Value& v = at.key->values[index];
  // The name is copied before the data. If the data then does not fit, *nameLength already holds
  // the name's length without its zero, so the caller must set it back to the buffer size before
  // trying again.
  if (LONG s = CopyName(v.name, name, nameLength)) return s;
  return CopyData(v, type, data, dataLength);
}

// Works from the environment as it is now, not from the path a hive has kept. Anything but a
// stored predefined root gives an empty string.
std::string GetHivePath(HKEY root) {
  int r = PredefinedRoot(root);
  if (r < 0 || r == kPerformanceData) return std::string();
  return HivePathFor(HiveOf(r));
}

void ResetRegistry() {
  // Forgets both trees and their paths, so the next call reads the environment and the files anew.
  // Open handles stay valid and look up their names in whatever hive is found then.
  Registry& reg = TheRegistry();
  std::lock_guard<std::mutex> guard(reg.lock);
  for (Hive& h : reg.hives) {
    h.Clear();
    h.path.clear();
    h.loaded = false;
    h.corrupt = false;
    h.existed = false;
  }
}

ScopedRegistryDirectory::ScopedRegistryDirectory(const std::string& folder) {
  const char* before = std::getenv("FINOVAR_REGISTRY_DIR");
  // Tells a variable that was unset from one set to an empty string, so the destructor can restore
  // either.
  m_bWasSet = before != nullptr;
  // Copied, because the setenv below may invalidate the pointer getenv returned.
  if (before != nullptr) m_previous = before;
  ::setenv("FINOVAR_REGISTRY_DIR", folder.c_str(), 1);
  // Comes after the change, so no path worked out from the old folder remains in use.
  ResetRegistry();
}

ScopedRegistryDirectory::~ScopedRegistryDirectory() {
  if (m_bWasSet) ::setenv("FINOVAR_REGISTRY_DIR", m_previous.c_str(), 1);
  else ::unsetenv("FINOVAR_REGISTRY_DIR");
  ResetRegistry();
}

// The hive parser alone, for the fuzz target: true when the text is a valid machine hive.
bool FinovarParseHiveText(const std::string& text) {
  // Uses roots of its own, so the live registry and its lock are not touched.
  Key roots[kRootCount];
  try {
    ParseHive(text, kMachineHive, roots, FILETIME{});
    return true;
  } catch (const ParseError&) {
    return false;
  }
}
