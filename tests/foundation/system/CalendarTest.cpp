/*
 * Compares the calendar functions with std::chrono for valid dates, then fixes what they return
 * for impossible ones and how a system time is formatted.
 */
#include "foundation/system/Calendar.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/foundation/support/Printers.h"

namespace kestrun {
namespace {

TEST(Calendar, DayNumbersAgreeWithTheStandardLibrary) {
  using std::chrono::sys_days;
  const sys_days start = std::chrono::year(1980) / 1 / 1;
  // 2000 is a leap year and 2100 is not; 2101 shows whether the days of 2100 were counted right.
  for (const int year : {1980, 1981, 2000, 2001, 2024, 2100, 2101}) {
    for (int month = 1; month <= 12; ++month) {
      const auto date = std::chrono::year(year) / month / 5;
      const sys_days month_before = date - std::chrono::months(1);
      EXPECT_EQ(DaysSince1980(month, 5, year), (sys_days(date) - start).count());
      EXPECT_EQ(DaysInPreviousMonth(month, year), (sys_days(date) - month_before).count());
    }
  }
}

TEST(Calendar, ImpossibleDatesAreHarmless) {
  EXPECT_EQ(DaysSince1980(0, 1, 1970), 0);
  // A month past December counts as the end of the year, 366 days on in the leap year 1980.
  EXPECT_EQ(DaysSince1980(65535, 1, 1980), 366);
  EXPECT_EQ(DaysInPreviousMonth(0, 2024), 31);
  EXPECT_EQ(DaysInPreviousMonth(14, 2024), 31);
  EXPECT_EQ(FormatSystemTime({2024, 13, 2, 5, 14, 7, 9, 0}, "%b"), "");
}

TEST(Calendar, FormatsEveryField) {
  // The third field is the day of the week, 2 for Tuesday, and the day of the month follows it.
  EXPECT_EQ(FormatSystemTime({2024, 3, 2, 5, 14, 7, 9, 0}, "%a %m/%d/%Y %H:%M:%S"),
            "Tue 03/05/2024 14:07:09");
}

}  // namespace
}  // namespace kestrun
