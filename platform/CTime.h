// The class library's point in time: seconds since 1970 (UTC), broken down in local time.
#pragma once
#include <ctime>
#include <string>

#include "platform/WinTypes.h"

// 100-nanosecond intervals since 1 January 1601 (UTC), as the registry stamps keys.
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

class CTime {
 public:
  CTime() = default;
  explicit CTime(std::time_t time) : m_time(time) {}
  // Local time; month 1..12. An impossible date gives time 0.
  CTime(int year, int month, int day, int hour, int minute, int second);
  explicit CTime(const FILETIME& fileTime);

  static CTime GetCurrentTime();
  static FILETIME ToFileTime(std::time_t time);

  std::time_t GetTime() const { return m_time; }
  int GetYear() const { return Local().tm_year + 1900; }
  int GetMonth() const { return Local().tm_mon + 1; }
  int GetDay() const { return Local().tm_mday; }
  int GetHour() const { return Local().tm_hour; }
  int GetMinute() const { return Local().tm_min; }
  int GetSecond() const { return Local().tm_sec; }
  int GetDayOfWeek() const { return Local().tm_wday + 1; }  // 1 = Sunday
  // strftime of the local time.
  std::string Format(const char* format) const;

  friend bool operator==(const CTime& a, const CTime& b) { return a.m_time == b.m_time; }

 private:
  std::tm Local() const;
  std::time_t m_time = 0;
};
