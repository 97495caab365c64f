#pragma once
// The reading's line about the Moon's day: whether the Moon kept its sign all
// through the birth date, or when it entered the next one and what that
// means for the person's Moon sign.

#include <optional>
#include <string>
#include <string_view>

#include "moon/moon_day.h"

namespace orvane {

// A birth this many minutes or fewer from the first minute of a new sign is
// told that the sign depends on the exact minute.
inline constexpr int kMoonDayCloseMinutes = 10;

// "14:32" for minute 872 of the day.
std::string ClockText(int minuteOfDay);

// "14 March 1987".
std::string DateText(int year, int month, int day);

// The line for the day. birthMinute: the birth's clock time as minutes after
// midnight, or nothing when the birth time is unknown.
std::string MoonDayLine(const MoonDay& day, std::optional<int> birthMinute);

// The first sign of the day, in clock order, that is not `shownSign`; empty
// when the Moon kept one sign all day.
std::string OtherSignOfDay(const MoonDay& day, std::string_view shownSign);

// The sign's name for a sign code ("LE" gives "Leo"); the code itself when it
// names no sign.
std::string_view SignName(std::string_view code);

}  // namespace orvane
