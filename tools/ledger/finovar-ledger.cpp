// finovar-ledger: every concept the program has, computed without a window
// (tools/ledger/core/LedgerRunner.h).
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "concepts/RegisterConcepts.h"
#include "tools/ledger/LedgerPdf.h"
#include "tools/ledger/core/LedgerRunner.h"

int main(int argc, char** argv) {
  RegisterConcepts();
  const std::vector<std::string> args(argv + 1, argv + argc);
  LedgerEnvironment environment;
  // Only a PDF needs the toolkit.
  const std::unique_ptr<QApplication> toolkit = PrepareLedgerPdf(args, argc, argv, environment);
  return LedgerMain(args, std::cout, std::cerr, environment);
}
