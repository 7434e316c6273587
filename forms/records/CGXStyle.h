// The style of one grid cell, as the tables and the data-table view exchange it: the value
// a table puts in, and what the column says about showing and editing it (the control, the
// value type, the places, the bounds of a spin, the colour of a calculated column and its
// hint). Each attribute is either set or left to the style it is applied over. It holds
// no window state, so the tables that fill it stay core code.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/CString.h"
#include "platform/WinTypes.h"
#include "platform/gdi/WinGdi.h"

class CGXStyle {
 public:
  // The cell controls a column may use.
  enum Control : WORD {
    kControlEdit = 1,
    kControlCurrency = 2,
    kControlSpinList = 129,     // CSpinListControl: steps through a choice list, stores the index
    kControlSpinInteger = 131,  // CGXSpinInteger: digits only
  };
  // Value types; a percentage is shown with its places and a percent sign.
  enum ValueType : int { kValueText = 0, kValueNumber = 1, kValuePercentage = 14 };

  // The user attributes the spin and currency controls read.
  static constexpr const char* kSpinMin = "SpinBound: Min. Value";
  static constexpr const char* kSpinMax = "SpinBound: Max. Value";
  static constexpr const char* kSpinWrap = "SpinBound: Wrap Value";
  static constexpr const char* kSpinStart = "SpinBound: Start Value";
  static constexpr const char* kCurrencyDigits = "Currency: Number of decimals";
  static constexpr const char* kCurrencyFraction = "Currency: Number of fractional digits ";
  static constexpr const char* kCurrencySymbol = "Currency: Monetary Symbol. ";

  CGXStyle& SetValue(const CString& value) {
    m_value = value;
    return *this;
  }
  CGXStyle& SetValue(const char* value) { return SetValue(CString(value)); }
  // Whole numbers without places; other numbers in the shortest text that reads back the same.
  CGXStyle& SetValue(double value);
  CGXStyle& SetValue(long value);
  CGXStyle& SetValue(int value) { return SetValue(static_cast<long>(value)); }
  BOOL GetIncludeValue() const { return m_value.has_value() ? TRUE : FALSE; }
  CString GetValue() const { return m_value.value_or(CString()); }

  CGXStyle& SetControl(WORD control) { return Set(m_control, control); }
  WORD GetControl() const { return m_control.value_or(kControlEdit); }
  CGXStyle& SetValueType(int type) { return Set(m_valueType, type); }
  int GetValueType() const { return m_valueType.value_or(kValueText); }
  CGXStyle& SetMaxLength(int length) { return Set(m_maxLength, length); }
  int GetMaxLength() const { return m_maxLength.value_or(0); }  // 0: no limit
  CGXStyle& SetPlaces(int places) { return Set(m_places, places); }
  int GetPlaces() const { return m_places.value_or(2); }
  CGXStyle& SetChoiceList(const CString& list) { return Set(m_choiceList, list); }
  CString GetChoiceList() const { return m_choiceList.value_or(CString()); }
  CGXStyle& SetReadOnly(BOOL readOnly) { return Set(m_readOnly, readOnly); }
  BOOL GetReadOnly() const { return m_readOnly.value_or(FALSE); }
  CGXStyle& SetInterior(COLORREF colour) { return Set(m_interior, colour); }
  BOOL GetIncludeInterior() const { return m_interior.has_value() ? TRUE : FALSE; }
  COLORREF GetInterior() const { return m_interior.value_or(0xFFFFFF); }
  CGXStyle& SetToolTip(const CString& tip) { return Set(m_toolTip, tip); }
  CString GetToolTip() const { return m_toolTip.value_or(CString()); }

  CGXStyle& SetUserAttribute(const char* name, const CString& value) {
    m_user[name] = value;
    return *this;
  }
  CString GetUserAttribute(const char* name) const;
  // A user attribute read as a whole number; fallback when it is absent or not a number.
  long GetUserAttributeLong(const char* name, long fallback) const;

  // Every attribute that other sets replaces this one's; the others stay.
  CGXStyle& ChangeStyle(const CGXStyle& other);

 private:
  template <typename T, typename V>
  CGXStyle& Set(std::optional<T>& field, V value) {
    field = static_cast<T>(value);
    return *this;
  }

  std::optional<CString> m_value;
  std::optional<WORD> m_control;
  std::optional<int> m_valueType;
  std::optional<int> m_maxLength;
  std::optional<int> m_places;
  std::optional<CString> m_choiceList;
  std::optional<BOOL> m_readOnly;
  std::optional<COLORREF> m_interior;
  std::optional<CString> m_toolTip;
  std::map<std::string, CString> m_user;
};

// What a percentage cell shows: the value with places decimals and a percent sign (12.5 with
// 2 places is "12.50%"). A value that is not a number is shown as it is; an empty one stays empty.
std::string FormatPercentage(const CString& value, int places);
