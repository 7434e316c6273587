// Whether a host file is mapped into this process: the proof that a freed library is gone.
#pragma once
#include <fstream>
#include <string>

inline bool IsMappedInProcess(const std::string& fileName) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.size() >= fileName.size() && line.compare(line.size() - fileName.size(), fileName.size(), fileName) == 0 &&
        (line.size() == fileName.size() || line[line.size() - fileName.size() - 1] == '/'))
      return true;
  return false;
}
