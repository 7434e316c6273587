// A program directory with a small NCPI table, set up for the case-data tests: the case
// data opens the table in its constructor and ends the program when it is missing.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppDirectories.h"
#include "platform/CFile.h"
#include "platform/DosPath.h"
#include "platform/WinTypes.h"

class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "finovarXXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    m_path = name.data();
  }
  ~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  const std::string& Host() const { return m_path; }
  std::string Dos() const { return MapHostToDos(m_path); }
  std::string File(const std::string& name) const { return m_path + "/" + name; }
  void Write(const std::string& name, const std::vector<BYTE>& bytes) const {
    std::FILE* f = std::fopen(File(name).c_str(), "wb");
    if (f == nullptr) std::abort();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

 private:
  std::string m_path;
};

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
    m_dir.Write("NCPI.FIL", bytes);
    AppDirectories::SetProgram(m_dir.Dos().c_str());
  }
  ~NcpiProgramDirectory() { AppDirectories::SetProgram(""); }
  const TempDirectory& Dir() const { return m_dir; }

 private:
  TempDirectory m_dir;
};
