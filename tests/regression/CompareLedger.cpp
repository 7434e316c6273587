// Compares a ledger run with its stored output (tools/ledger/core/LedgerCompare.h):
//   finovar_ledger_compare STORED.json NOW.json
// Exit 0 when they agree, 1 with one line per difference, 2 when a file is no JSON.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/ledger/core/LedgerCompare.h"

namespace {
bool Read(const char* path, JsonValue& into) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  if (!in || !ParseJson(text.str(), into, error)) {
    std::fprintf(stderr, "%s: %s\n", path, in ? error.c_str() : "cannot be read");
    return false;
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: finovar_ledger_compare STORED.json NOW.json\n");
    return 2;
  }
  JsonValue stored, now;
  if (!Read(argv[1], stored) || !Read(argv[2], now)) return 2;
  std::vector<std::string> differences;
  if (CompareLedgerOutputs(stored, now, kLedgerTolerance, differences)) return 0;
  for (const std::string& d : differences) std::fprintf(stderr, "%s\n", d.c_str());
  std::fprintf(stderr, "%zu difference(s) from the stored output %s\n", differences.size(), argv[1]);
  return 1;
}
