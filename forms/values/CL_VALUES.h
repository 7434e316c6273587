// One yearly result column: 100 amounts of projection years 0..99 and the trimmed last index.
// The 100 values lie first and contiguous: the withdrawal engine writes them in place.
#pragma once
#include "forms/values/CMoney.h"
#include "platform/WinTypes.h"

class CL_VALUES {
 public:
  static constexpr int kYears = 100;

  CL_VALUES() = default;

  double GetAt(int year) const { return m_values[Clamp(year)].GetValue(); }
  CMoney* GetPtr(int year) { return &m_values[Clamp(year)]; }
  CMoney& SetAt(int year, double value) {
    m_values[Clamp(year)].SetValue(value);
    return m_values[Clamp(year)];
  }
  void Clear();
  void TrimTrailingZeros();
  BYTE GetLastIndex() const { return m_nLastIndex; }
  double* Data() { return m_values[0].GetAddress(); }
  const double* Data() const { return m_values[0].GetAddress(); }

  // The class-wide projection year count, set from the case data on every load;
  // kept within 1..100 so trimming never reads outside the column.
  static void SetProjectionYears(int years);
  static int GetProjectionYears() { return s_nProjectionYears; }

 private:
  static int Clamp(int year) { return year < 0 ? 0 : (year >= kYears ? kYears - 1 : year); }
  CMoney m_values[kYears] = {};
  BYTE m_nLastIndex = 100;
  static int s_nProjectionYears;
};

static_assert(sizeof(CMoney) * CL_VALUES::kYears <= sizeof(CL_VALUES));

// Sets the projection year count for a scope; the count before comes back when it ends.
class ScopedProjectionYears {
 public:
  explicit ScopedProjectionYears(int years) : m_nPrevious(CL_VALUES::GetProjectionYears()) {
    CL_VALUES::SetProjectionYears(years);
  }
  ~ScopedProjectionYears() { CL_VALUES::SetProjectionYears(m_nPrevious); }
  ScopedProjectionYears(const ScopedProjectionYears&) = delete;
  ScopedProjectionYears& operator=(const ScopedProjectionYears&) = delete;

 private:
  int m_nPrevious;
};
