#include "forms/records/UI_DATARECORD.h"

#include <cmath>

IMPLEMENT_SERIAL(UI_DATARECORD, CObject, 4)

void UI_DATARECORD::Serialize(CArchive&) {}

namespace {

// One rule for the four checks. NaN compares false both ways, so it fails the lower test
// and, with clamp, takes the lower bound.
template <typename T>
BOOL CheckRange(T& value, T lo, T hi, BOOL clamp) {
  bool aboveLo = value >= lo;
  bool belowHi = hi <= T(0) || value <= hi;
  if (aboveLo && belowHi) return TRUE;
  if (clamp) value = aboveLo ? hi : lo;
  return FALSE;
}

}  // namespace

BOOL UI_DATARECORD::CheckShortRange(short* value, short lo, short hi, BOOL clamp) {
  return CheckRange<short>(*value, lo, hi, clamp);
}

BOOL UI_DATARECORD::CheckIntRange(LONG* value, LONG lo, LONG hi, BOOL clamp) {
  return CheckRange<LONG>(*value, lo, hi, clamp);
}

BOOL UI_DATARECORD::CheckDoubleRange(double* value, double lo, double hi, BOOL clamp) {
  return CheckRange<double>(*value, lo, hi, clamp);
}

BOOL UI_DATARECORD::CheckMoneyRange(CMoney* value, double lo, double hi, BOOL clamp) {
  double v = value->GetValue();
  BOOL ok = CheckRange<double>(v, lo, hi, clamp);
  value->SetValue(v);
  return ok;
}
