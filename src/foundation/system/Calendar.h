// Day numbers and formatted dates of the Gregorian calendar.
#pragma once

#include "foundation/text/OString.h"
#include "platform/Kernel.h"

namespace kestrun {

// 0 for 1 January 1980. Months beyond December add no days.
int32_t DaysSince1980(int32_t month, int32_t day, int32_t year);
// The length of the month before `month`; 31 when that is no month.
int32_t DaysInPreviousMonth(int32_t month, int32_t year);
// Formats as strftime does. Empty for an impossible month or weekday, or more than 127 characters.
OString FormatSystemTime(const SYSTEMTIME& time, const OString& format);

}  // namespace kestrun
