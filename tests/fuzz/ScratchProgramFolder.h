// The program directory of a fuzz run: a folder of its own under /tmp holding a small NCPI
// table, which the case data's constructor reads; removed when the run ends.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "forms/stores/AppDirectories.h"
#include "platform/DosPath.h"
#include "platform/WinTypes.h"

namespace scratch_program_folder {
inline std::string& Folder() {
  static std::string folder;
  return folder;
}
inline void Remove() {
  std::remove((Folder() + "/NCPI.FIL").c_str());
  ::rmdir(Folder().c_str());
}
}  // namespace scratch_program_folder

// Makes the folder once, puts the table in it and makes it the program directory.
inline const std::string& UseScratchProgramFolder() {
  std::string& folder = scratch_program_folder::Folder();
  if (!folder.empty()) return folder;
  char made[] = "/tmp/finovar-fuzzXXXXXX";
  if (::mkdtemp(made) == nullptr) std::abort();
  folder = made;
  std::atexit(scratch_program_folder::Remove);
  std::FILE* f = std::fopen((folder + "/NCPI.FIL").c_str(), "wb");
  if (f == nullptr) std::abort();
  const std::vector<BYTE> cells(2 * 32 * 4, 0x11);  // four rows of 32 cells
  std::fwrite(cells.data(), 1, cells.size(), f);
  std::fclose(f);
  AppDirectories::SetProgram(MapHostToDos(folder).c_str());
  return folder;
}
