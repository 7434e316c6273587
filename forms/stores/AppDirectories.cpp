/*
 * Keeps the program and work directories as strings and the data directory in g_dataDir, and hands
 * each out as text or as a path composer. The guard class copies all three and restores them in
 * its destructor, writing g_dataDir directly so that no conversion through text is involved.
 */
#include "forms/stores/AppDirectories.h"

#include "forms/stores/InstalledData.h"

namespace AppDirectories {
namespace {
// Made on first use, so it does not depend on the order of static initialisation.
CString& ProgramDir() { static CString dir; return dir; }
CString& WorkDir() { static CString dir; return dir; }

CFileSpec SpecOf(const CString& dir) {
  CFileSpec spec;
  // An empty path leaves the composer as constructed.
  if (!dir.IsEmpty()) spec.SetDirectory(dir);
  return spec;
}
}  // namespace

void SetProgram(const char* dosPath) { ProgramDir() = dosPath; }
void SetData(const char* dosPath) { g_dataDir = SpecOf(dosPath); }
void SetWork(const char* dosPath) { WorkDir() = dosPath; }

const CString& Program() { return ProgramDir(); }
CString Data() {
  // The composer gives back the directory as it keeps it: drive and directory, upper case.
  CFileSpec spec = g_dataDir;
  const char* path = spec.GetFullPath();
  return CString(path != nullptr ? path : "");
}
const CString& Work() { return WorkDir(); }

CFileSpec ProgramSpec() { return SpecOf(ProgramDir()); }
CFileSpec DataSpec() { return g_dataDir; }
CFileSpec WorkSpec() { return SpecOf(WorkDir()); }

}  // namespace AppDirectories

ScopedAppDirectories::ScopedAppDirectories()
    : m_program(AppDirectories::Program()), m_data(g_dataDir), m_work(AppDirectories::Work()) {}

ScopedAppDirectories::~ScopedAppDirectories() {
  AppDirectories::SetProgram(m_program);
  g_dataDir = m_data;
  AppDirectories::SetWork(m_work);
}
