/*
 * Turns a system error code into its fixed English message by a linear search of a constant table,
 * so a lookup allocates nothing and changes no state.
 */
#include "platform/WinError.h"

namespace {
struct ErrorText {
  DWORD code;
  const char* text;
};
// Row order does not affect the result while codes stay unique; with a duplicate, the first row
// would win. A code added to the enum in WinError.h needs a row here too, or its lookup yields
// null.
constexpr ErrorText kTexts[] = {
    {ERROR_SUCCESS, "The operation completed successfully."},
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
    {ERROR_ACCESS_DENIED, "Access is denied."},
    {ERROR_INVALID_HANDLE, "The handle is invalid."},
    {ERROR_NOT_ENOUGH_MEMORY, "Not enough storage is available to process this command."},
    {ERROR_INVALID_DATA, "The data is invalid."},
    {ERROR_WRITE_FAULT, "The system cannot write to the specified device."},
    {ERROR_READ_FAULT, "The system cannot read from the specified device."},
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
    {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small."},
    {ERROR_MOD_NOT_FOUND, "The specified module could not be found."},
    {ERROR_PROC_NOT_FOUND, "The specified procedure could not be found."},
    {ERROR_BAD_PATHNAME, "The specified path is invalid."},
    {ERROR_BAD_EXE_FORMAT, "The file is not a valid library for this system."},
    {ERROR_MORE_DATA, "More data is available."},
    {ERROR_NO_MORE_ITEMS, "No more data is available."},
    {ERROR_BADDB, "The configuration registry database is corrupt."},
    {ERROR_BADKEY, "The configuration registry key is invalid."},
    {ERROR_CANTOPEN, "The configuration registry key could not be opened."},
    {ERROR_CANTREAD, "The configuration registry key could not be read."},
    {ERROR_CANTWRITE, "The configuration registry key could not be written."},
    {ERROR_KEY_DELETED, "Illegal operation attempted on a registry key that has been marked for deletion."},
};
}  // namespace

const char* GetSystemErrorText(LONG code) {
  // The cast compares in the table's unsigned type: 5 finds the "Access is denied." row, while -1
  // becomes 4294967295, matches no row and falls through to the null return.
  for (const ErrorText& e : kTexts)
    if (e.code == static_cast<DWORD>(code)) return e.text;
  return nullptr;
}
