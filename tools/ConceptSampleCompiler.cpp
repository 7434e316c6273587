// Compiles a concept's sample document (SAMPLE.<ext> in the data directory, which the
// chooser's Sample button opens) from readable sources: a compiled bridge file whose case
// the document carries, and a YAML file naming the record's fields as the record describes
// them (the common fields by member name, the concept's own by their field names).
//
//   finovar_concept_sample CASE.f98 RECORD.yaml OUT
//
// RECORD.yaml:
//   concept: 32                 # the concept index
//   fields:                     # every field not named keeps the case's value or 0
//     withdrawal amount: 20000
//     m_nOutputLanguage: 0
//   remarks: "{\rtf1 ...}"      # the agent's remarks (optional)
//   tables:                     # input tables by the record's names (optional)
//     m_Assets:                 # a list of rows, each its cells by column name
//       - {m_szName: Cottage, m_mCost: 100000, m_dProjectedRate: 0.05}
//
// A table's rows are typed as the grid takes them: the entry row shown, then each cell in the
// order written (a rate as a fraction, typed in percent), so the table computes its own
// cells; a calculated column cannot be given.
//
// The record starts from the case as File-New fills the common fields. A field the record
// does not have, or a value its type cannot hold, is refused with a message naming it. The
// document is written beside OUT and renamed over it, so a failure leaves no half file.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include <yaml-cpp/yaml.h>

#include "app/casedata/BridgeFileLoad.h"
#include "app/casedata/CInternalBridgeInfo.h"
#include "app/core/ConceptFile.h"
#include "app/core/ConceptRecords.h"
#include "concepts/RegisterConcepts.h"
#include "forms/records/CConceptRecord.h"
#include "forms/records/CGXStyle.h"
#include "forms/records/CL_TABLE.h"
#include "forms/stores/AppDirectories.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Cp1252.h"
#include "platform/DosPath.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "finovar_concept_sample: %s\n", message.c_str());
  return 1;
}

// Sets one described field from its YAML value; false when the value does not fit.
bool SetField(const RecordField& field, const YAML::Node& value) {
  try {
    auto whole = [&value](long long lo, long long hi, long long& out) {
      const double d = value.as<double>();
      if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi))
        return false;
      out = static_cast<long long>(d);
      return true;
    };
    long long n = 0;
    switch (field.type) {
      case RecordField::Type::String:
        *static_cast<CString*>(field.member) = Utf8ToCp1252(value.as<std::string>()).c_str();
        return true;
      case RecordField::Type::Money: {
        const double d = value.as<double>();
        if (!std::isfinite(d)) return false;
        static_cast<CMoney*>(field.member)->SetValue(d);
        return true;
      }
      case RecordField::Type::Double: {
        const double d = value.as<double>();
        if (!std::isfinite(d)) return false;
        *static_cast<double*>(field.member) = d;
        return true;
      }
      case RecordField::Type::Byte:
        if (!whole(0, 255, n)) return false;
        *static_cast<BYTE*>(field.member) = static_cast<BYTE>(n);
        return true;
      case RecordField::Type::Word:
        if (!whole(0, 65535, n)) return false;
        *static_cast<WORD*>(field.member) = static_cast<WORD>(n);
        return true;
      case RecordField::Type::Short:
        if (!whole(-32768, 32767, n)) return false;
        *static_cast<short*>(field.member) = static_cast<short>(n);
        return true;
      case RecordField::Type::Long:
        if (!whole(std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max(), n)) return false;
        *static_cast<LONG*>(field.member) = static_cast<LONG>(n);
        return true;
      case RecordField::Type::Table:
        return false;  // a table is no single value
    }
  } catch (const YAML::Exception&) {
  }
  return false;
}

// Fills input table `table` from its YAML rows; the reason in `error` when it cannot.
bool SetTableRows(const RecordTable& table, const YAML::Node& rows, std::string& error) {
  const std::string& name = table.name;
  if (!rows.IsSequence()) {
    error = "the table \"" + name + "\" takes a list of rows";
    return false;
  }
  CL_TABLE& t = *table.table;
  if (static_cast<int>(rows.size()) > t.GetMaxRows()) {
    error = "the table \"" + name + "\" takes at most " + std::to_string(t.GetMaxRows()) + " rows";
    return false;
  }
  t.RemoveRowsFrom(0);
  for (const YAML::Node& row : rows) {
    if (!row.IsMap()) {
      error = "a row of the table \"" + name + "\" is no map (one entry per column)";
      return false;
    }
    const int r = t.GetRowCount();
    for (int c = 0; c < static_cast<int>(table.columns.size()); ++c) {
      CGXStyle shown;
      t.GetCellValue(r, c, shown);
    }
    if (!t.CanAddRow() || !t.AddRow()) {
      error = "the table \"" + name + "\" takes no further row";
      return false;
    }
    for (const auto& cell : row) {
      const std::string column = cell.first.as<std::string>();
      int index = -1;
      for (int c = 0; c < static_cast<int>(table.columns.size()); ++c)
        if (table.columns[static_cast<std::size_t>(c)].name == column) index = c;
      if (index < 0) {
        error = "the table \"" + name + "\" has no column \"" + column + "\"";
        return false;
      }
      const RecordTableColumn& kind = table.columns[static_cast<std::size_t>(index)];
      if (kind.calculated) {
        error = "the column \"" + column + "\" of the table \"" + name + "\" is calculated";
        return false;
      }
      std::string text;
      bool fits = true;
      try {
        if (kind.kind == RecordTableColumn::Kind::Text) {
          text = Utf8ToCp1252(cell.second.as<std::string>());
        } else {
          const double d = cell.second.as<double>();
          fits = std::isfinite(d) && (kind.kind != RecordTableColumn::Kind::Whole || d == std::floor(d));
          char number[64];
          if (kind.kind == RecordTableColumn::Kind::Whole) std::snprintf(number, sizeof number, "%.0f", d);
          else std::snprintf(number, sizeof number, "%.17g", kind.kind == RecordTableColumn::Kind::Percent ? d * 100.0 : d);
          text = number;
        }
      } catch (const YAML::Exception&) {
        fits = false;
      }
      if (!fits) {
        error = "the value of the column \"" + column + "\" of the table \"" + name + "\" does not fit it";
        return false;
      }
      t.SetCellText(r, index, CString(text.c_str()), nullptr);
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: finovar_concept_sample CASE.f98 RECORD.yaml OUT");
  std::error_code ec;
  const std::filesystem::path casePath = std::filesystem::absolute(argv[1], ec);
  // The case reads its NCPI table from the folder it lies in.
  const std::string folder = MapHostToDos(casePath.parent_path().string());
  AppDirectories::SetData(folder.c_str());
  AppDirectories::SetProgram(folder.c_str());
  std::unique_ptr<CInternalBridgeInfo> caseData;
  CString error;
  if (!LoadBridgeFileFrom(MapHostToDos(casePath.string()).c_str(), caseData, error))
    return Fail(argv[1] + std::string(": ") + Cp1252ToUtf8(error.GetString()));

  YAML::Node source;
  try {
    source = YAML::LoadFile(argv[2]);
  } catch (const YAML::Exception& e) {
    return Fail(argv[2] + std::string(": ") + e.what());
  }
  RegisterConcepts();
  const int conceptIndex = source["concept"] ? source["concept"].as<int>(-1) : -1;
  const ConceptRecordClass* recordClass = FindConceptRecord(conceptIndex);
  if (recordClass == nullptr) return Fail(argv[2] + std::string(": no concept with a record has the index given"));
  std::unique_ptr<CConceptRecord> record = recordClass->create();
  // The common fields as a new illustration takes them from the case.
  const CInternalBridgeInfo& c = *caseData;
  record->m_strProductName = c.m_strProductName.GetString();
  record->m_strClientName = c.m_strClientName.GetString();
  record->m_strAgentName = c.m_strAgentName.GetString();
  record->m_nGender = c.m_nGender;
  record->m_nAge = c.m_nAge;
  record->m_nClass = c.m_nClass;
  record->m_mAmount.SetValue(c.m_dFaceAmount);
  record->m_dTaxRate = c.m_dTaxRate;
  record->m_nLastAge = static_cast<WORD>(std::min(100, c.m_nAge + c.m_nYears));

  RecordFieldList fields;
  record->DescribeFields(fields);
  for (const auto& entry : source["fields"]) {
    const std::string name = entry.first.as<std::string>();
    const RecordField* field = nullptr;
    for (const RecordField& f : fields)
      if (f.name == name) field = &f;
    if (field == nullptr) return Fail(argv[2] + std::string(": the record has no field \"") + name + "\"");
    if (!SetField(*field, entry.second))
      return Fail(argv[2] + std::string(": the value of \"") + name + "\" does not fit the field");
  }
  // The tables' own cells read the case (a registered plan's owner's age), as in the grid.
  g_pBridgeInfo = caseData.get();
  RecordTableList tables;
  record->DescribeTables(tables);
  for (const auto& entry : source["tables"]) {
    const std::string name = entry.first.as<std::string>();
    const RecordTable* table = nullptr;
    for (const RecordTable& t : tables)
      if (t.name == name) table = &t;
    if (table == nullptr) return Fail(argv[2] + std::string(": the record has no table \"") + name + "\"");
    std::string error;
    if (!SetTableRows(*table, entry.second, error)) return Fail(argv[2] + std::string(": ") + error);
  }
  const std::string remarks = source["remarks"] ? source["remarks"].as<std::string>() : std::string();

  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    WriteConceptFile(ar, *record, *caseData, remarks);
  }
  const std::string out = argv[3];
  const std::string partial = out + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(memory.Data().data()), static_cast<std::streamsize>(memory.Data().size()));
    if (!file.good()) {
      std::filesystem::remove(partial, ec);
      return Fail(out + ": cannot be written");
    }
  }
  std::filesystem::rename(partial, out, ec);
  if (ec) {
    std::filesystem::remove(partial, ec);
    return Fail(out + ": cannot be written");
  }
  g_pBridgeInfo = nullptr;
  return 0;
}
