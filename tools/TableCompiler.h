// Compiles a table source into a FIL table (unsigned 16-bit cells of thousandths).
//   table: OR10YR       # the file name without its extension
//   columns: 3
//   rows:
//     - [1.234, 0.5, 0]
// A value must lie between 0 and 65.535; it is rounded to the nearest thousandth.
#pragma once
#include <string>
#include <vector>

struct CompiledTable {
  std::string name;   // upper-case, without ".FIL"
  std::string bytes;
};

// Throws SourceError.
CompiledTable CompileTable(const std::string& sourceFile);
// Cells row after row, each the stored value in thousandths (0 to 65535).
std::string EncodeTable(const std::vector<std::vector<unsigned>>& rows);
