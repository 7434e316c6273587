/*
 * Turns one YAML table source into the bytes of a FIL table. CompileTable checks the shape of the
 * source and scales each value to thousandths, then EncodeTable packs the cells row after row as
 * 16-bit words, with no header.
 */
#include "tools/TableCompiler.h"

#include <cctype>
#include <cmath>

#include "platform/LittleEndian.h"
#include "tools/DataSource.h"

std::string EncodeTable(const std::vector<std::vector<unsigned>>& rows) {
  std::string out;
  for (const auto& row : rows)
    for (unsigned cell : row) le::AppendWord(out, cell);
  return out;
}

CompiledTable CompileTable(const std::string& sourceFile) {
  DataSource src(sourceFile);
  const YAML::Node& root = src.Root();
  src.OnlyKeys(root, {"table", "columns", "rows", "note"});
  CompiledTable table;
  table.name = src.Text(src.Need(root, "table"), "the table name", 8);
  for (char& c : table.name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') src.Fail(root["table"], "a table name is letters, digits and _");
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  long long columns = src.Integer(src.Need(root, "columns"), "columns", 1, 1000);
  YAML::Node rows = src.Need(root, "rows");
  src.NeedSequence(rows, "rows");
  std::vector<std::vector<unsigned>> cells;
  for (const YAML::Node& row : rows) {
    src.NeedSequence(row, "a row");
    // The bytes carry no row marks, so a row of another length would shift all the cells after it.
    if (static_cast<long long>(row.size()) != columns)
      src.Fail(row, "a row has " + std::to_string(row.size()) + " values, the table " + std::to_string(columns));
    std::vector<unsigned> r;
    for (const YAML::Node& v : row) {
      double value = src.Number(v, "a value");
      long long stored = std::llround(value * 1000.0);
      // The range is tested after rounding: -0.0004 becomes 0 and passes, while 65.536 becomes
      // 65536, which no longer fits a 16-bit cell.
      if (stored < 0 || stored > 65535) src.Fail(v, "a value must lie between 0 and 65.535");
      r.push_back(static_cast<unsigned>(stored));
    }
    cells.push_back(std::move(r));
  }
  table.bytes = EncodeTable(cells);
  return table;
}
