// What result columns and table headings read of the case data: its twelve yearly columns
// (shared by columns with flag 64) and its number of insureds. The default reads the main
// program's case data; tests install their own.
#pragma once
#include "forms/values/CL_VALUES.h"

class ICaseColumns {
 public:
  virtual ~ICaseColumns() = default;
  // Yearly column 0..11 of the case data; null when there is none.
  virtual CL_VALUES* GetColumn(int column) const = 0;
  virtual int GetInsuredCount() const = 0;
};

// Null restores the default. Returns the source installed before (null for the default).
const ICaseColumns* SetCaseColumns(const ICaseColumns* source);
const ICaseColumns& GetCaseColumns();

// Installs a source for a scope; the one before comes back when it ends.
class ScopedCaseColumns {
 public:
  explicit ScopedCaseColumns(const ICaseColumns* source) : m_pPrevious(SetCaseColumns(source)) {}
  ~ScopedCaseColumns() { SetCaseColumns(m_pPrevious); }
  ScopedCaseColumns(const ScopedCaseColumns&) = delete;
  ScopedCaseColumns& operator=(const ScopedCaseColumns&) = delete;

 private:
  const ICaseColumns* m_pPrevious;
};
