// A program directory with a small NCPI table, set up for the case-data tests: the case
// data opens the table in its constructor and ends the program when it is missing.
#pragma once
#include <string>
#include <vector>

#include "forms/stores/AppDirectories.h"
#include "platform/DosPath.h"
#include "platform/WinTypes.h"
#include "tests/support/TempDir.h"

inline std::string DosOf(const TempDir& dir) { return MapHostToDos(dir.Path()); }
inline std::string AsText(const std::vector<BYTE>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Two rows of 32 cells, cell (r, c) = 1000 r + c (stored / 1000 = r + c / 1000).
class NcpiProgramDirectory {
 public:
  NcpiProgramDirectory() {
    std::vector<BYTE> bytes;
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 32; ++c) {
        int cell = 1000 * r + c;
        bytes.push_back(static_cast<BYTE>(cell & 0xFF));
        bytes.push_back(static_cast<BYTE>(cell >> 8));
      }
    m_dir.Write("NCPI.FIL", AsText(bytes));
    AppDirectories::SetProgram(DosOf(m_dir).c_str());
  }

 private:
  ScopedAppDirectories m_directories;
  TempDir m_dir;
};
