/*
 * Clears a yearly column, bounds the shared year count and finds the last non-zero year.
 */
#include "forms/values/CL_VALUES.h"

int CL_VALUES::s_nProjectionYears = 100;

void CL_VALUES::Clear() {
  for (CMoney& value : m_values) value.SetValue(0.0);
}

void CL_VALUES::SetProjectionYears(int years) {
  s_nProjectionYears = years < 1 ? 1 : (years > kYears ? kYears : years);
}

void CL_VALUES::TrimTrailingZeros() {
  // With 30 years the search runs from 29 down; an all-zero column gives 0.
  int last = s_nProjectionYears - 1;
  while (last != 0 && m_values[last].GetValue() == 0.0) --last;
  m_nLastIndex = static_cast<BYTE>(last);
}
