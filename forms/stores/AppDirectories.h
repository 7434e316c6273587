// The program's three directories as DOS paths (C:\FINOVAR). Start-up sets them from the
// installation ("Path" gives the program and data directories, "ShortPath" the work
// directory); until then they are empty. The program directory holds the resource
// libraries, the engine and the NCPI table; the data directory the bridge file, the
// stores and the tables; the work directory the printed pages. The data directory is
// g_dataDir itself (forms/stores/InstalledData.h): setting one sets the other.
// (platform's GetProgramDirectory is the host folder of the running executable; these
// are the installation's directories as the program speaks them.)
#pragma once
#include "forms/values/CFileSpec.h"
#include "platform/CString.h"

namespace AppDirectories {

void SetProgram(const char* dosPath);
void SetData(const char* dosPath);
void SetWork(const char* dosPath);

const CString& Program();
CString Data();
const CString& Work();

// The directory as a path composer holding only drive and directory, ready for
// SetParts(0, nullptr, name, ext, TRUE).
CFileSpec ProgramSpec();
CFileSpec DataSpec();
CFileSpec WorkSpec();

}  // namespace AppDirectories

// Keeps the three directories as they are when it is made and puts them back when the
// scope ends, so a test's fake installation never outlives it.
class ScopedAppDirectories {
 public:
  ScopedAppDirectories();
  ~ScopedAppDirectories();
  ScopedAppDirectories(const ScopedAppDirectories&) = delete;
  ScopedAppDirectories& operator=(const ScopedAppDirectories&) = delete;

 private:
  CString m_program;
  CFileSpec m_data;
  CString m_work;
};
