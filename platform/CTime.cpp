/*
 * Converts between local calendar fields, seconds since 1970 and FILETIME ticks. Only the seconds
 * are stored; each calendar field is worked out from them again through Local.
 */
#include "platform/CTime.h"

namespace {
// Seconds between 1601-01-01 and 1970-01-01.
constexpr long long kEpochDifference = 11644473600LL;
constexpr long long kTicksPerSecond = 10000000LL;
}  // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // A negative value leaves it to mktime to decide whether summer time applies on that date.
  t.tm_isdst = -1;
  std::time_t v = std::mktime(&t);
  m_time = v == static_cast<std::time_t>(-1) ? 0 : v;
}

CTime::CTime(const FILETIME& fileTime) {
  unsigned long long ticks =
      (static_cast<unsigned long long>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
  // The division drops fractions of a second, and times before 1970 become 0. For example,
  // 116444736010000000 ticks give 11644473601 - 11644473600 = 1.
  long long seconds = static_cast<long long>(ticks / kTicksPerSecond) - kEpochDifference;
  m_time = static_cast<std::time_t>(seconds < 0 ? 0 : seconds);
}

CTime CTime::GetCurrentTime() { return CTime(std::time(nullptr)); }

FILETIME CTime::ToFileTime(std::time_t time) {
  unsigned long long ticks =
      static_cast<unsigned long long>(static_cast<long long>(time) + kEpochDifference) *
      static_cast<unsigned long long>(kTicksPerSecond);
  return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

std::tm CTime::Local() const {
  std::tm t{};
  localtime_r(&m_time, &t);
  return t;
}

std::string CTime::Format(const char* format) const {
  std::tm t = Local();
  char buffer[256];
  // strftime returns 0 when the result does not fit the buffer, so the text is then empty.
  std::size_t n = std::strftime(buffer, sizeof buffer, format, &t);
  return std::string(buffer, n);
}
