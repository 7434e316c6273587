#include "platform/DosPath.h"

#include <dirent.h>
#include <unistd.h>
#include <sys/stat.h>
#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/Cp1252.h"

namespace {
std::map<char, std::string>& Drives() {
  static std::map<char, std::string> drives;
  return drives;
}
std::once_flag g_envOnce;

void EnsureLoaded() { std::call_once(g_envOnce, LoadDriveMappingsFromEnvironment); }

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// Host names are UTF-8; DOS names fold case in Windows-1252, accented letters included
// (RÉSUMÉ is résumé). A name outside the code page only matches itself.
bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool SameNameNoCase(const char* hostName, const std::string& name) {
  if (strcasecmp(hostName, name.c_str()) == 0) return true;
  // A directory scan compares every entry, and nearly all are plain ASCII: those fold as
  // ASCII, and no letter outside ASCII folds into it, so the code-page round trip is
  // needed only when both names have such a letter.
  const bool asciiHost = IsAscii(hostName), asciiName = IsAscii(name);
  if (asciiHost && asciiName) return Cp1252CompareNoCase(hostName, name) == 0;
  if (asciiHost || asciiName) return false;
  const std::string a = Utf8ToCp1252(hostName), b = Utf8ToCp1252(name);
  if (Cp1252ToUtf8(a) != hostName || Cp1252ToUtf8(b) != name) return false;
  return Cp1252CompareNoCase(a, b) == 0;
}

// The host spellings found by scanning a folder, by folder and DOS name. Every path the
// program opens repeats the same folders (the installation's, spelt in capitals), and each
// scan reads the whole folder; a remembered spelling is used while it still exists.
class ScanMemory {
 public:
  std::string Find(const std::string& folder, const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_found.find(Key(folder, name));
    return it != m_found.end() ? it->second : std::string();
  }
  void Remember(const std::string& folder, const std::string& name, const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_found.size() >= kLimit) m_found.clear();
    m_found[Key(folder, name)] = path;
  }

 private:
  static constexpr std::size_t kLimit = 256;
  static std::string Key(const std::string& folder, const std::string& name) { return folder + '\0' + name; }
  std::mutex m_mutex;
  std::map<std::string, std::string> m_found;
};

ScanMemory& Scans() {
  static ScanMemory memory;
  return memory;
}

// Finds name in folder without regard to case; the name as given when nothing matches.
std::string ResolveComponent(const std::string& folder, const std::string& name) {
  std::string exact = folder == "/" ? "/" + name : folder + "/" + name;
  if (name == "." || name == ".." || Exists(exact)) return exact;
  if (std::string known = Scans().Find(folder, name); !known.empty() && Exists(known)) return known;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return exact;
  std::string found;
  while (dirent* entry = ::readdir(dir)) {
    if (SameNameNoCase(entry->d_name, name)) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  if (found.empty()) return exact;
  std::string path = folder == "/" ? "/" + found : folder + "/" + found;
  Scans().Remember(folder, name, path);
  return path;
}

std::string WithoutTrailingSlash(std::string path) {
  if (path.empty()) path = "/";
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Walks parts from root. ".." never climbs above top: as on a DOS drive, "C:\.." is
// "C:\", so a path on a drive stays inside the folder that drive maps to.
std::string ResolveHost(const std::string& root, const std::vector<std::string>& parts,
                        const std::string& top = "/") {
  std::string current = WithoutTrailingSlash(root);
  const std::string bottom = WithoutTrailingSlash(top);
  for (const std::string& part : parts) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (current == bottom) continue;
      auto slash = current.rfind('/');
      current = slash == 0 || slash == std::string::npos ? "/" : current.substr(0, slash);
      continue;
    }
    current = ResolveComponent(current, part);
  }
  return current;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == separator) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}
}  // namespace

void SetDriveMapping(char drive, const std::string& hostFolder) {
  EnsureLoaded();
  Drives()[static_cast<char>(std::toupper(static_cast<unsigned char>(drive)))] = hostFolder;
}

void ClearDriveMappings() {
  EnsureLoaded();
  Drives().clear();
}

ScopedDriveMappings::ScopedDriveMappings() {
  EnsureLoaded();
  m_saved = Drives();
}
ScopedDriveMappings::ScopedDriveMappings(char drive, const std::string& hostFolder) : ScopedDriveMappings() {
  SetDriveMapping(drive, hostFolder);
}
ScopedDriveMappings::~ScopedDriveMappings() { Drives() = m_saved; }

void LoadDriveMappingsFromEnvironment() {
  for (char d = 'A'; d <= 'Z'; ++d) {
    std::string name = std::string("FINOVAR_DRIVE_") + d;
    if (const char* value = std::getenv(name.c_str()); value != nullptr && *value == '/')
      Drives()[d] = value;
  }
}

namespace {
// The drive whose folder holds an absolute host path (the longest such folder) and that
// folder; Z: and "" when no mapped folder holds it.
std::pair<char, std::string> DriveHolding(const std::string& hostPath) {
  std::string best;
  char bestDrive = 'Z';
  for (const auto& [drive, folder] : Drives()) {
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    if ((hostPath == f || hostPath.rfind(f + "/", 0) == 0) && f.size() > best.size()) {
      best = f;
      bestDrive = drive;
    }
  }
  return {bestDrive, best};
}
}  // namespace

std::string MapPathToHost(const std::string& path) {
  EnsureLoaded();
  if (path.empty()) return {};
  if (path[0] == '/') return ResolveHost("/", Split(path.substr(1), '/'));
  std::string utf8 = Cp1252ToUtf8(path);
  std::string root;
  std::string driveRoot = "/";
  std::string rest = utf8;
  if (utf8.size() >= 2 && utf8[1] == ':' && std::isalpha(static_cast<unsigned char>(utf8[0]))) {
    char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(utf8[0])));
    auto it = Drives().find(drive);
    if (it != Drives().end()) root = it->second;
    else if (drive == 'Z') root = "/";
    else return {};
    driveRoot = root;
    rest = utf8.substr(2);
  } else {
    // The current directory lies on the drive whose folder holds it (Z: when none does).
    // A relative DOS path starts from the current directory; a rooted one (\DATA\X) from
    // the root of that drive.
    char* cwd = ::getcwd(nullptr, 0);
    const std::string current = cwd ? cwd : "/";
    std::free(cwd);
    const std::string folder = DriveHolding(current).second;
    driveRoot = folder.empty() ? "/" : folder;
    root = !rest.empty() && rest[0] == '\\' ? driveRoot : current;
  }
  for (char& c : rest)
    if (c == '\\') c = '/';
  return ResolveHost(root, Split(rest, '/'), driveRoot);
}

std::string MapHostToDos(const std::string& hostPath) {
  EnsureLoaded();
  const auto [bestDrive, best] = DriveHolding(hostPath);
  std::string rest = best.empty() || best == "/" ? hostPath : hostPath.substr(best.size());
  if (rest.empty()) rest = "/";
  for (char& c : rest)
    if (c == '/') c = '\\';
  return std::string(1, bestDrive) + ":" + Utf8ToCp1252(rest);
}

std::string MapModuleToHost(const std::string& path) {
  std::string host = MapPathToHost(path);
  if (host.empty()) return host;
  auto slash = host.rfind('/');
  std::string folder = host.substr(0, slash);
  std::string file = host.substr(slash + 1);
  auto dot = file.rfind('.');
  std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : file.substr(dot + 1);
  if (strcasecmp(ext.c_str(), "dll") == 0) return ResolveComponent(folder.empty() ? "/" : folder, "lib" + stem + ".so");
  if (strcasecmp(ext.c_str(), "exe") == 0) return ResolveComponent(folder.empty() ? "/" : folder, stem);
  return host;
}
