// Writes the sample installation's T10 rate tables from one stated model (data/tables/README.md):
//   finovar_t10_tables OUTDIR   -> OUTDIR/OR10YR.FIL, OUTDIR/QUIL106B.DBL
// Sample data, not an insurer's. Each file is written beside its name and renamed into place,
// so a failed run leaves no half-written table.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The yearly death rate of the model at attained age x.
double DeathRate(double x) { return 0.00045 * std::exp(0.09 * (x - 30.0)); }

// The level yearly rate per 1000 of face of a ten-year term starting at age x.
double TermRate(int x, int sex, int smoker, int renewal, int band) {
  static constexpr double kBand[6] = {1.00, 0.92, 0.85, 0.80, 0.77, 0.75};
  double sum = 0.0;
  for (int k = 0; k < 10; ++k) sum += DeathRate(x + k);
  const double factor = (sex == 1 ? 1.0 : 0.7) * (smoker == 1 ? 1.8 : 1.0) * (renewal == 1 ? 1.35 : 1.0) * kBand[band];
  return 1000.0 * sum / 10.0 * factor;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      std::fprintf(stderr, "finovar_t10_tables: cannot write %s\n", part.c_str());
      std::filesystem::remove(part);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(part, path, error);
  if (error) {
    std::fprintf(stderr, "finovar_t10_tables: cannot write %s: %s\n", path.c_str(), error.message().c_str());
    std::filesystem::remove(part);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  // OR10YR: rows sex x 118 + class x 59 + (age - 16), ages 16 to 74; column t + 2b, bands 0
  // to 3; a rate per 100 of face, stored as thousandths in 16-bit cells.
  std::string ornwell;
  for (int sex = 0; sex < 2; ++sex)
    for (int smoker = 0; smoker < 2; ++smoker)
      for (int age = 16; age <= 74; ++age)
        for (int column = 0; column < 8; ++column) {
          const double per100 = TermRate(age, sex, smoker, column % 2, column / 2) / 10.0;
          const auto cell = static_cast<std::uint16_t>(std::lround(per100 * 1000.0));
          ornwell += static_cast<char>(cell & 0xFF);
          ornwell += static_cast<char>(cell >> 8);
        }
  // QUIL106B: 60 rows for ages 15 to 74 of 48 doubles, sex x 24 + class x 12 + t + 2b,
  // bands 0 to 5; a rate per 1000 of face, little-endian.
  std::string quillon;
  for (int age = 15; age <= 74; ++age)
    for (int sex = 0; sex < 2; ++sex)
      for (int smoker = 0; smoker < 2; ++smoker)
        for (int column = 0; column < 12; ++column) {
          const double rate = std::round(TermRate(age, sex, smoker, column % 2, column / 2) * 100.0) / 100.0;
          std::uint64_t bits = 0;
          std::memcpy(&bits, &rate, sizeof bits);
          for (int b = 0; b < 8; ++b) quillon += static_cast<char>((bits >> (8 * b)) & 0xFF);
        }
  return WriteFile(dir + "/OR10YR.FIL", ornwell) && WriteFile(dir + "/QUIL106B.DBL", quillon) ? 0 : 1;
}
