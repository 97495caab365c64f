#pragma once
// The reading's line about the Moon's day: whether the Moon kept its sign all
// through the birth date, or when it entered the next one and what that
// means for the person's Moon sign.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "chart/translation.h"
#include "moon/moon_day.h"

namespace orvane {

// A birth this many minutes or fewer from the first minute of a new sign is
// told that the sign depends on the exact minute.
inline constexpr int kMoonDayCloseMinutes = 10;

// "14:32" for minute 872 of the day.
std::string ClockText(int minuteOfDay);

// "14 March 1987", in `language`.
std::string DateText(int year, int month, int day, Language language = Language::kEnglish);

// On a day whose clocks went back, a clock time in the repeated stretch
// happened twice: how the line names such times and the birth's.
struct MoonDayPasses {
  // A change's clock time with the pass it belongs to ("01:59 BST, the first
  // 01:59 of two"); empty: the plain clock time.
  std::function<std::string(int minuteOfDay)> changeTime;
  // Real minutes from the birth to the change at a clock minute; empty: the
  // difference of the clock times.
  std::function<int(int minuteOfDay)> minutesFromBirth;
  // The birth's clock time with its pass ("01:30 GMT") where it happened
  // twice; empty otherwise.
  std::string birthTime;
  // The sign code shown for the birth, which the line's "before" or
  // "after" agrees with; with the birth time unknown, the sign whose hours
  // the line gives (empty: noon's).
  std::string birthSign;
};

// The line for the day. birthMinute: the birth's clock time as minutes after
// midnight, or nothing when the birth time is unknown; the line then says
// for which hours the sign shown holds.
// The line is written in `language`.
std::string MoonDayLine(const MoonDay& day, std::optional<int> birthMinute, const MoonDayPasses& passes = {},
                        Language language = Language::kEnglish);

// The sign of the day at clock minute `minuteOfDay`, the changes taken in
// their order.
std::string SignAtMinute(const MoonDay& day, int minuteOfDay);

// The clock times of the day for which the Moon was in `sign`: "all day",
// "before 21:33", "from 21:33 on", "from 01:30 to 02:00 and from 02:30 on";
// empty when it never was.
std::string HoursOfSign(const MoonDay& day, std::string_view sign, const MoonDayPasses& passes = {},
                        Language language = Language::kEnglish);

// The first sign of the day, in clock order, that is not `shownSign`; empty
// when the Moon kept one sign all day.
std::string OtherSignOfDay(const MoonDay& day, std::string_view shownSign);

// The sign's name for a sign code ("LE" gives "Leo"), in `language`; the
// code itself when it names no sign.
std::string_view SignName(std::string_view code, Language language = Language::kEnglish);

}  // namespace orvane
