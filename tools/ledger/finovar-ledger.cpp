// finovar-ledger: every concept the program has, computed without a window
// (tools/ledger/core/LedgerRunner.h).
#include <iostream>
#include <string>
#include <vector>

#include "concepts/RegisterConcepts.h"
#include "tools/ledger/core/LedgerRunner.h"

int main(int argc, char** argv) {
  RegisterConcepts();
  LedgerEnvironment environment;
  // --pdf prints through PrintIllustrationToPdf once illustration printing is part of the
  // program: environment.printToPdf is set here then, and until it is, --pdf is refused.
  const std::vector<std::string> args(argv + 1, argv + argc);
  return LedgerMain(args, std::cout, std::cerr, environment);
}
