// finovar-ledger on the tests' concept (tests/data/concept) as well as the program's own:
// the test concept stands at RP_ER's concept index and is asked for as TEST_CONCEPT, with
// the form and report layouts of its own stores (--data-dir).
#include <iostream>
#include <string>
#include <vector>

#include "app/core/ConceptTable.h"
#include "tests/support/TestConceptView.h"
#include "tools/ledger/core/LedgerRunner.h"

int main(int argc, char** argv) {
  constexpr int kConcept = 32;
  static const CONCEPT_ENTRY row{kConcept, "TEST_CONCEPT_View", 0, "IDI_TEST_CONCEPT", "IDD_TEST_CONCEPT", nullptr};
  RegisterTestConceptView(kConcept);
  LedgerEnvironment environment;
  environment.extraConcepts.push_back({"TEST_CONCEPT", &row});
  const std::vector<std::string> args(argv + 1, argv + argc);
  return LedgerMain(args, std::cout, std::cerr, environment);
}
