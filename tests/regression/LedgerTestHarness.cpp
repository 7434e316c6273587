// finovar-ledger on the tests' concept (tests/data/concept) as well as the program's own:
// the test concept stands at RP_ER's concept index and is asked for as TEST_CONCEPT, with
// the form and report layouts of its own stores (--data-dir). With the user interface built
// it prints --pdf as finovar-ledger does.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ConceptTable.h"
#include "tests/support/TestConceptView.h"
#include "tools/ledger/core/LedgerRunner.h"
#ifdef FINOVAR_LEDGER_PDF
#include <QApplication>

#include "tools/ledger/LedgerPdf.h"
#endif

int main(int argc, char** argv) {
  constexpr int kConcept = 32;
  static const CONCEPT_ENTRY row{kConcept, "TEST_CONCEPT_View", 0, "IDI_TEST_CONCEPT", "IDD_TEST_CONCEPT", nullptr};
  RegisterTestConceptView(kConcept);
  LedgerEnvironment environment;
  environment.extraConcepts.push_back({"TEST_CONCEPT", &row});
  const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef FINOVAR_LEDGER_PDF
  const std::unique_ptr<QApplication> toolkit = PrepareLedgerPdf(args, argc, argv, environment);
#endif
  return LedgerMain(args, std::cout, std::cerr, environment);
}
