// The command-line ledger runner: a concept's ledger computed without a window, from a
// bridge file and the record's inputs by name (or a saved concept file), printed as JSON.
//
//   finovar-ledger --case FILE.f98 --concept CODE [--record FILE.json | --document FILE]
//                  [--edition NAME] [--data-dir DIR] [--output-language English|French]
//                  [--setting NAME=VALUE]... [--save FILE] [--pdf FILE]
//
// The run is the program's File-New (or Open) with nobody at the form: the case is read
// with every check of the bridge file, the record made with its defaults, filled from the
// case and its controls' rules applied, then the inputs of --record set, the whole record
// checked (ValidateAll) and, when every check passes, calculated. An input table is a
// member under the table's name holding its rows, each a list of its cells in column order
// (texts or numbers), which replace the table's rows as the data-table tab would set them. Its settings live in a
// registry of the run's own, so neither the user's settings nor an installation's are read
// or changed. Exit status: 0 it ran (whatever the checks said), 1 the case, the document,
// the installed data or a save was refused (the message on standard error), 2 a usage
// error (unknown option, concept, field or setting; a value of the wrong JSON type).
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "app/core/ConceptTable.h"

class CConceptView;

enum LedgerExit { kLedgerRan = 0, kLedgerRefused = 1, kLedgerUsage = 2 };

struct LedgerArguments {
  std::string casePath;
  std::string conceptCode;
  std::string recordPath;
  std::string documentPath;
  std::string edition;         // empty: the generic edition
  std::string dataDir;         // empty: the installation beside the program
  std::string outputLanguage;  // empty: English unless the record or document says French
  std::vector<std::pair<std::string, std::string>> settings;
  std::string savePath;
  std::string pdfPath;
};

// A concept the runner can be asked for by code; the program's own come from the concept
// table, and a caller may add others (the tests' concept).
struct LedgerConcept {
  std::string code;
  const CONCEPT_ENTRY* row = nullptr;
};

struct LedgerEnvironment {
  std::vector<LedgerConcept> extraConcepts;
  // Prints the calculated illustration to a PDF file as the Print command does; null while
  // the build has no printing, and then --pdf is refused as a usage error.
  std::function<bool(CConceptView& view, const std::string& pdfPath, std::string& error)> printToPdf;
};

// The usage text, for an error and for --help.
const char* LedgerUsage();

// kLedgerRan with the arguments read, else kLedgerUsage with the reason in error.
int ParseLedgerArguments(const std::vector<std::string>& args, LedgerArguments& into, std::string& error,
                         const LedgerEnvironment& environment);

// One run; the JSON on out, messages on err. The program's state (case data, stores,
// directories, edition, settings, message sink) is as it was afterwards.
int RunLedger(const LedgerArguments& args, std::ostream& out, std::ostream& err, const LedgerEnvironment& environment);

// The whole program from its command line (args without the program name).
int LedgerMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const LedgerEnvironment& environment);
