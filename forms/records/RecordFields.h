// Names for a record's input fields and a view's scalar results, so that a program without
// a window (the command-line ledger runner, the regression tests) can set a record's inputs
// and read its results by name rather than through controls.
#pragma once
#include <string>
#include <vector>

#include "forms/values/CMoney.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CL_TABLE;

struct RecordField {
  // A Table is an input table of the record: rows of cells, each set as its text.
  enum class Type { String, Money, Double, Byte, Word, Short, Long, Table };

  std::string name;  // the member name where there is one (m_nAge), else the field's own name
  Type type = Type::Double;
  void* member = nullptr;  // LONG is this port's 32-bit int

  static RecordField Of(std::string name, CString* p) { return {std::move(name), Type::String, p}; }
  static RecordField Of(std::string name, CMoney* p) { return {std::move(name), Type::Money, p}; }
  static RecordField Of(std::string name, double* p) { return {std::move(name), Type::Double, p}; }
  static RecordField Of(std::string name, BYTE* p) { return {std::move(name), Type::Byte, p}; }
  static RecordField Of(std::string name, WORD* p) { return {std::move(name), Type::Word, p}; }
  static RecordField Of(std::string name, short* p) { return {std::move(name), Type::Short, p}; }
  static RecordField Of(std::string name, LONG* p) { return {std::move(name), Type::Long, p}; }
  static RecordField Of(std::string name, CL_TABLE* p) { return {std::move(name), Type::Table, p}; }
};

using RecordFieldList = std::vector<RecordField>;

// A record's input table by name: its rows are set cell by cell as the grid sets them.
// One scalar result of a calculation, as a number: years and ids are whole.
struct ConceptResult {
  std::string name;
  double value = 0.0;
  bool whole = false;
};

using ConceptResultList = std::vector<ConceptResult>;

class CL_TABLE;

// One column of an input table by name, in grid column order: how its cell is typed (a
// rate in percent, stored as a fraction) and whether the table calculates it.
struct RecordTableColumn {
  enum class Kind { Text, Whole, Number, Percent };
  std::string name;
  Kind kind = Kind::Number;
  bool calculated = false;
};

// One input table of a record by name, with its columns.
struct RecordTable {
  std::string name;
  CL_TABLE* table = nullptr;
  std::vector<RecordTableColumn> columns;
};

using RecordTableList = std::vector<RecordTable>;
