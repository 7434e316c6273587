// Writes the seeds of the concept-file fuzzer into the folder given.
#include <cstdio>
#include <string>

#include "tests/fuzz/ConceptFileSeeds.h"
#include "tests/fuzz/ScratchProgramFolder.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  UseScratchProgramFolder();
  int n = 0;
  for (const auto& seed : ConceptFileSeeds::Seeds()) {
    std::FILE* f = std::fopen((std::string(argv[1]) + "/seed-" + std::to_string(++n)).c_str(), "wb");
    if (f == nullptr) return 1;
    std::fwrite(seed.data(), 1, seed.size(), f);
    std::fclose(f);
  }
  return 0;
}
