// Writes the commutation-factor file COMMUTE.DBL of the installation from the sample
// mortality model (data/mortality/model.yaml; tools/MortalityTables.h states the model):
// 106 records of two little-endian doubles, the one-year death rates q of ages 6 to 111,
// male then female, non-smoker. Sample data, not an insurer's.
//
//   finovar_commute_writer OUTDIR MODEL.yaml
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/MortalityTables.h"

namespace {
void AppendDouble(std::string& out, double value) {
  unsigned long long bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTDIR MODEL.yaml\n", argv[0]);
    return 2;
  }
  try {
    const MortalityModel model = ReadMortalityModel(argv[2]);
    std::string bytes;
    for (int age = 6; age <= 111; ++age) {
      AppendDouble(bytes, model.DeathRate(1, 0, age));
      AppendDouble(bytes, model.DeathRate(0, 0, age));
    }
    // Written beside the old file and renamed over it only when whole.
    const std::string path = std::string(argv[1]) + "/COMMUTE.DBL";
    const std::string temporary = path + ".tmp";
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot rename " + temporary);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
