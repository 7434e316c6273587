// The table files of the data-table tabs: one extra copy of one input table, saved and
// opened on demand in the data directory, as the table's Serialize writes it. A file is
// read against the table's state and taken only when it is whole and fits the table; a
// refused file leaves the table as it was. A file is written beside the old one and renamed
// over it only when complete.
#pragma once
#include <string>
#include <vector>

#include "platform/WinTypes.h"

class CL_TABLE;

// The file name of table `table` of a concept whose documents end in extension: the
// extension without its dot, the index, "TBL" (".gia", 0 gives "gia0.TBL").
std::string TableFileName(const char* extension, int table);

// Reads the bytes of a table file into table. Empty when the table took them; otherwise why
// they were refused (too many rows, the file ends inside a row, bytes after the last row),
// and the table is as it was.
std::string LoadTableBytes(CL_TABLE& table, const std::vector<BYTE>& bytes);
// What Serialize writes for the table.
std::vector<BYTE> StoreTableBytes(CL_TABLE& table);

enum class TableFileStatus {
  kDone,        // loaded, or saved
  kMissing,     // there is no such file
  kUnopenable,  // it exists and cannot be opened, or it cannot be written
  kRefused,     // it was read and does not fit the table; the reason says why
  kEmpty,       // a table without rows is not saved
};
struct TableFileResult {
  TableFileStatus status;
  std::string reason;
};

// A table file of more than this is not one of ours and is refused unread.
constexpr long long kMaxTableFileBytes = 1 << 20;

// path is a DOS or host path.
TableFileResult LoadTableFile(CL_TABLE& table, const char* path);
TableFileResult SaveTableFile(CL_TABLE& table, const char* path);
