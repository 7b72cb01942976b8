#include "foundation/system/Calendar.h"

#include <ctime>

#include "foundation/math/Arithmetic.h"

namespace kestrun {
namespace {

constexpr int32_t kFirstYear = 1980;
constexpr int32_t kMonthsInYear = 12;
constexpr int32_t kDaysInWeek = 7;
constexpr int64_t kDaysInCommonYear = 365;
constexpr int32_t kCLibraryFirstYear = 1900;
constexpr size_t kFormattedTimeSize = 128;

int64_t LeapYearsThrough(int64_t year) { return year / 4 - year / 100 + year / 400; }

int32_t MonthLength(int32_t month, int32_t year) {
  constexpr int32_t kLengths[kMonthsInYear] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap_year = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kLengths[month - 1] + (month == 2 && leap_year ? 1 : 0);
}

}  // namespace

int32_t DaysSince1980(int32_t month, int32_t day, int32_t year) {
  int64_t days = int64_t{day} - 1;
  if (year > kFirstYear) {
    days += kDaysInCommonYear * (year - kFirstYear) + LeapYearsThrough(year - 1) -
            LeapYearsThrough(kFirstYear - 1);
  }
  for (int32_t passed = 1; passed < month && passed <= kMonthsInYear; ++passed)
    days += MonthLength(passed, year);
  return SaturateToInt(days);
}

int32_t DaysInPreviousMonth(int32_t month, int32_t year) {
  return MonthLength(month > 1 && month <= kMonthsInYear ? month - 1 : kMonthsInYear, year);
}

OString FormatSystemTime(const SYSTEMTIME& time, const OString& format) {
  // The C library looks the names of these two up in tables.
  if (time.wMonth < 1 || time.wMonth > kMonthsInYear || time.wDayOfWeek >= kDaysInWeek) return {};
  std::tm fields{};
  fields.tm_sec = time.wSecond;
  fields.tm_min = time.wMinute;
  fields.tm_hour = time.wHour;
  fields.tm_mday = time.wDay;
  fields.tm_mon = time.wMonth - 1;
  fields.tm_year = time.wYear - kCLibraryFirstYear;
  fields.tm_wday = time.wDayOfWeek;
  fields.tm_isdst = -1;
  char text[kFormattedTimeSize];
  return std::string_view(text, std::strftime(text, sizeof text, format.GetNarrowText(), &fields));
}

}  // namespace kestrun
