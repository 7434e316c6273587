/*
 * Keeps three directory paths for the whole program and hands each one back as text or as a
 * CFileSpec.
 */
#include "app/AppDirectories.h"

namespace AppDirectories {
namespace {
// Each string is built on its first use, so a setter may run even during static initialization.
CString& ProgramDir() { static CString dir; return dir; }
CString& DataDir() { static CString dir; return dir; }
CString& WorkDir() { static CString dir; return dir; }

CFileSpec SpecOf(const CString& dir) {
  CFileSpec spec;
  // An unset directory gives a default-constructed spec.
  if (!dir.IsEmpty()) spec.SetDirectory(dir);
  return spec;
}
}  // namespace

void SetProgram(const char* dosPath) { ProgramDir() = dosPath; }
void SetData(const char* dosPath) { DataDir() = dosPath; }
void SetWork(const char* dosPath) { WorkDir() = dosPath; }

const CString& Program() { return ProgramDir(); }
const CString& Data() { return DataDir(); }
const CString& Work() { return WorkDir(); }

CFileSpec ProgramSpec() { return SpecOf(ProgramDir()); }
CFileSpec DataSpec() { return SpecOf(DataDir()); }
CFileSpec WorkSpec() { return SpecOf(WorkDir()); }

}  // namespace AppDirectories
