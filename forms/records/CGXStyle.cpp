#include "forms/records/CGXStyle.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

CGXStyle& CGXStyle::SetValue(double value) {
  char text[40];
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
    std::snprintf(text, sizeof text, "%.0f", value);
  } else {
    // The shortest of the usual widths that gives the same double back.
    for (int digits = 6; digits <= 17; ++digits) {
      std::snprintf(text, sizeof text, "%.*g", digits, value);
      if (std::strtod(text, nullptr) == value) break;
    }
  }
  m_value = CString(text);
  return *this;
}

CGXStyle& CGXStyle::SetValue(long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%ld", value);
  m_value = CString(text);
  return *this;
}

CString CGXStyle::GetUserAttribute(const char* name) const {
  auto it = m_user.find(name);
  return it != m_user.end() ? it->second : CString();
}

long CGXStyle::GetUserAttributeLong(const char* name, long fallback) const {
  auto it = m_user.find(name);
  if (it == m_user.end() || it->second.IsEmpty()) return fallback;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(it->second, &end, 10);
  return errno == 0 && end != nullptr && *end == '\0' ? value : fallback;
}

CGXStyle& CGXStyle::ChangeStyle(const CGXStyle& other) {
  if (other.m_value) m_value = other.m_value;
  if (other.m_control) m_control = other.m_control;
  if (other.m_valueType) m_valueType = other.m_valueType;
  if (other.m_maxLength) m_maxLength = other.m_maxLength;
  if (other.m_places) m_places = other.m_places;
  if (other.m_choiceList) m_choiceList = other.m_choiceList;
  if (other.m_readOnly) m_readOnly = other.m_readOnly;
  if (other.m_interior) m_interior = other.m_interior;
  if (other.m_toolTip) m_toolTip = other.m_toolTip;
  for (const auto& [name, value] : other.m_user) m_user[name] = value;
  return *this;
}

std::string FormatPercentage(const CString& value, int places) {
  const std::string text = value.ToStdString();
  if (text.empty()) return text;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(number)) return text;
  // The places come from a layout byte; more than the double holds would only print noise.
  const int d = places < 0 ? 0 : (places > 15 ? 15 : places);
  char shown[400];
  std::snprintf(shown, sizeof shown, "%.*f%%", d, number);
  return shown;
}
