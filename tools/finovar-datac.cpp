// The compiler of the installed data, run by the build:
//   finovar-datac texts OUT.WCT SOURCE.yaml...     text sections -> the text store
//   finovar-datac layouts OUT.WCR SOURCE.yaml...   layouts -> the layout store
//   finovar-datac table OUTDIR SOURCE.yaml...      table sources -> OUTDIR/NAME.FIL
//   finovar-datac mortality OUTDIR MODEL.yaml      -> OUTDIR/LIFEEXP.FIL, OUTDIR/NCPI.FIL
// A source error is printed as file:line: problem, and the tool ends with status 1 without
// touching its outputs.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/CException.h"
#include "tools/DataSource.h"
#include "tools/LayoutStoreCompiler.h"
#include "tools/MortalityTables.h"
#include "tools/TableCompiler.h"
#include "tools/TextStoreCompiler.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s texts|layouts OUTPUT SOURCE... | table|mortality OUTDIR SOURCE...\n", argv[0]);
    return 2;
  }
  std::string command = argv[1];
  std::string output = argv[2];
  std::vector<std::string> sources(argv + 3, argv + argc);
  try {
    if (command == "texts") {
      WriteOutput(output, CompileTextStore(sources));
    } else if (command == "layouts") {
      WriteOutput(output, CompileLayoutStore(sources));
    } else if (command == "table") {
      // Every source compiles before any table is written, so an error touches no output.
      std::vector<CompiledTable> tables;
      for (const std::string& s : sources) tables.push_back(CompileTable(s));
      for (const CompiledTable& table : tables) WriteOutput(output + "/" + table.name + ".FIL", table.bytes);
    } else if (command == "mortality") {
      if (sources.size() != 1) throw SourceError(output, 0, "mortality takes exactly one model file");
      MortalityModel model = ReadMortalityModel(sources[0]);
      WriteOutput(output + "/LIFEEXP.FIL", MakeLifeExpectancyTable(model));
      WriteOutput(output + "/NCPI.FIL", MakeNcpiTable(model));
    } else {
      std::fprintf(stderr, "%s: unknown command %s\n", argv[0], command.c_str());
      return 2;
    }
  } catch (const SourceError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  } catch (const CException& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.Describe().c_str());
    return 1;
  }
  return 0;
}
