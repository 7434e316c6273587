// The program speaks DOS paths (C:\DATA\BRIDGE.F98); the host speaks POSIX paths.
// Drive letters map to configured host folders, Z: to the host root. Every existing
// component is found without regard to case; a component that does not exist is
// taken as given, so new files are created with the name the program chose.
#pragma once
#include <map>
#include <string>

// Maps a drive letter to a host folder (an absolute path). Z: is the root unless set.
void SetDriveMapping(char drive, const std::string& hostFolder);
void ClearDriveMappings();
// Reads FINOVAR_DRIVE_<letter> variables (FINOVAR_DRIVE_C=/srv/c). Called on first use.
void LoadDriveMappingsFromEnvironment();

// Keeps the drive mappings as they are when it is made (optionally mapping one drive
// more) and puts exactly those back when the scope ends.
class ScopedDriveMappings {
 public:
  ScopedDriveMappings();
  ScopedDriveMappings(char drive, const std::string& hostFolder);
  ~ScopedDriveMappings();
  ScopedDriveMappings(const ScopedDriveMappings&) = delete;
  ScopedDriveMappings& operator=(const ScopedDriveMappings&) = delete;

 private:
  std::map<char, std::string> m_saved;
};

// A host path for a DOS path. Host paths (starting with '/') pass through, resolved the
// same way. A drive with no mapping, or an empty path, gives an empty string. As on a
// DOS drive, ".." at a drive's root stays there: Q:\..\X is Q:\X.
std::string MapPathToHost(const std::string& path);

// A DOS path for an absolute host path: the drive whose folder holds it, else Z:.
std::string MapHostToDos(const std::string& hostPath);

// The host file name of a shared library or program named in DOS terms:
// "X.DLL" becomes "libX.so", "X.EXE" becomes "X" (same folder, resolved like any path).
std::string MapModuleToHost(const std::string& path);
