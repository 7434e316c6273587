// The serialisable root of the form layer's data records, with the range checks every
// validation routine uses.
#pragma once
#include "forms/values/CMoney.h"
#include "platform/CObject.h"
#include "platform/WinTypes.h"

class UI_DATARECORD : public CObject {
  DECLARE_SERIAL(UI_DATARECORD)

 public:
  UI_DATARECORD() = default;
  ~UI_DATARECORD() override = default;
  void Serialize(CArchive& ar) override;

  // TRUE when lo <= value and (hi <= 0 or value <= hi): a bound of 0 or less means "no upper
  // bound". With clamp, a value out of range becomes the bound it crossed; a value that is
  // not a number fails and becomes lo. The caller reports a failure with the bounds.
  static BOOL CheckShortRange(short* value, short lo, short hi, BOOL clamp);
  static BOOL CheckIntRange(LONG* value, LONG lo, LONG hi, BOOL clamp);
  static BOOL CheckDoubleRange(double* value, double lo, double hi, BOOL clamp);
  static BOOL CheckMoneyRange(CMoney* value, double lo, double hi, BOOL clamp);

  // The document creates a record either for a new illustration or for loading a file; the
  // view binds and fills it from the case data only in the first case.
  void SetCreatedForLoading(BOOL forLoading) { m_bCreatedForLoading = forLoading ? 1 : 0; }
  BOOL IsCreatedForLoading() const { return m_bCreatedForLoading; }

 private:
  int m_bCreatedForLoading = 0;
};
