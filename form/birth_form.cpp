/*
 * Reads the input form's texts into a BirthData of numbers and runs the window's checks on it, in
 * a fixed order. ReadBirth takes each box by its leading number without checking; ParseBirth adds
 * which boxes are usable and hands both to CheckBirth, whose first failure wins. The time helpers
 * turn ranges of clock minutes into the single birth the chart is computed for.
 */
#include "form/birth_form.h"

#include <array>
#include <climits>
#include <cstddef>

#include "chart/text.h"
#include "form/time_zones.h"

namespace orvane {
namespace {

// A minute box must hold a whole number and nothing else.
bool HoldsDigitsOnly(std::string_view text) {
  // Empty or all-space text fails, and so does any sign: "+5" and "5a" are refused.
  const std::string_view t = TrimSpaces(text);
  if (t.empty()) return false;
  for (const char c : t) {
    if (!IsAsciiDigit(c)) return false;
  }
  return true;
}

bool IsThirtyDayMonth(int month) { return month == 4 || month == 6 || month == 9 || month == 11; }

}  // namespace

int LeadingNumber(std::string_view text) {
  std::string_view t = TrimSpaces(text);
  bool negative = false;
  // At most one leading sign; "-" alone reads as 0.
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  long long value = 0;
  for (const char c : t) {
    // Reading stops at the first non-digit: "12abc" gives 12, "abc" gives 0.
    if (!IsAsciiDigit(c)) break;
    // Saturate rather than overflow; a run this long is out of any range.
    if (value <= INT_MAX) value = 10 * value + (c - '0');
  }
  if (negative) value = -value;
  // E.g. "-99999999999" gives INT_MIN, while "-2147483648" comes out exactly as INT_MIN.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::int16_t LeadingInt16(std::string_view text) {
  const int value = LeadingNumber(text);
  if (value > INT16_MAX) return INT16_MAX;
  if (value < INT16_MIN) return INT16_MIN;
  return static_cast<std::int16_t>(value);
}

ClockTime ComputedTime(const BirthData& birth) { return birth.timeUnknown ? ClockTime{12, 0} : birth.time; }

BirthTimeRange RangeAround(ClockTime time, int margin) {
  // 14:00 with a margin of 15 gives first minute 825 and 31 minutes; 00:10 with 30 starts at -20,
  // the day before.
  return {time.hour * 60 + time.minute - margin, 2 * margin + 1};
}

BirthTimeRange RangeFromTo(ClockTime from, ClockTime to) {
  constexpr int kDay = 24 * 60;
  const int first = from.hour * 60 + from.minute;
  const int last = to.hour * 60 + to.minute;
  // Wraps into the next day: 23:00 to 01:00 gives (60 - 1380) % 1440 = -1320, + 1440 = 120, then +
  // 1 = 121; a `to` equal to `from` gives one minute.
  return {first, ((last - first) % kDay + kDay) % kDay + 1};
}

// 121 minutes gives first + 60; 120 gives first + 59, the earlier of the two middle minutes.
int MiddleMinuteOf(const BirthTimeRange& range) { return range.firstMinute + (range.minutes - 1) / 2; }

BirthData BirthAtMinute(const BirthData& birth, int minute) {
  constexpr int kDay = 24 * 60;
  BirthData at = birth;
  at.timeUnknown = false;
  at.timeRange.reset();
  // Floor division carries negative minutes to the day before: -20 gives days -1 and 23:40; 1500
  // gives the next day at 01:00.
  const long long days = FloorDiv(minute, kDay);
  const int minuteOfDay = static_cast<int>(minute - days * kDay);
  at.time = {minuteOfDay / 60, minuteOfDay % 60};
  // The date is recomputed only when the minute leaves the day.
  if (days != 0) {
    at.date = CivilFromDays(DaysFromCivil(birth.date.year, birth.date.month, birth.date.day) + days);
  }
  return at;
}

BirthData ComputedBirth(const BirthData& birth) {
  // An unknown time keeps its flag and only gets noon as its time.
  if (birth.timeUnknown) {
    BirthData computed = birth;
    computed.time = ComputedTime(birth);
    return computed;
  }
  if (birth.timeRange) return BirthAtMinute(birth, MiddleMinuteOf(*birth.timeRange));
  return birth;
}

double LongitudeEastOf(const BirthData& birth) {
  const double degrees = birth.longitude.degrees + birth.longitude.minutes / 60.0;
  // E.g. 3 degrees 42 minutes West gives -3.7.
  return birth.east ? degrees : -degrees;
}

BirthData ReadBirth(const BirthForm& form) {
  BirthData birth;
  birth.name = form.name;
  // The month comes from its list position, January being 0.
  birth.date = {LeadingNumber(form.year), form.monthIndex + 1, LeadingNumber(form.day)};
  birth.time = {LeadingNumber(form.hour), LeadingNumber(form.minute)};
  birth.timeUnknown = form.timeUnknown;
  // An unknown time gets no range; a from-to stretch is taken before a margin.
  if (!form.timeUnknown && form.timeFromTo) {
    birth.timeRange = RangeFromTo(birth.time, {LeadingNumber(form.toHour), LeadingNumber(form.toMinute)});
  } else if (!form.timeUnknown && form.timeMarginMinutes > 0) {
    birth.timeRange = RangeAround(birth.time, form.timeMarginMinutes);
  }
  birth.longitude = {LeadingNumber(form.lonDeg), LeadingNumber(form.lonMin)};
  birth.east = form.east;
  birth.latitude = {LeadingNumber(form.latDeg), LeadingNumber(form.latMin)};
  birth.south = form.south;
  birth.zonePosition = form.zonePosition;
  birth.zoneId = form.zoneId;
  birth.fold = form.fold;
  birth.daylightSaving = form.daylightSaving;
  birth.zodiac = form.zodiac;
  return birth;
}

std::variant<BirthData, FormMessage> ParseBirth(const BirthForm& form) {
  BirthData birth = ReadBirth(form);
  // A degree box is read by its leading number, whatever follows it.
  const FilledBoxes filled{!TrimSpaces(form.lonDeg).empty(), HoldsDigitsOnly(form.lonMin),
                           !TrimSpaces(form.latDeg).empty(), HoldsDigitsOnly(form.latMin)};
  if (auto message = CheckBirth(birth, filled)) return *message;
  return birth;
}

std::optional<FormMessage> CheckBirth(const BirthData& birth, FilledBoxes filled) {
  using enum MessageIcon;
  // A box that is not usable fails whatever its value, and negative values fail too.
  const auto inRange = [](bool given, int value, int highest) {
    return given && value >= 0 && value <= highest;
  };
  // Checks run as the messages are listed; the date and clock messages are informational and move
  // the focus nowhere.
  if (TrimSpaces(birth.name).empty()) return FormMessage{kMsgEnterName, Error, FormField::Name};
  if (!inRange(filled.lonDegrees, birth.longitude.degrees, 179)) {
    return FormMessage{kMsgLongitudeDegrees, Error, FormField::LonDeg};
  }
  if (!inRange(filled.lonMinutes, birth.longitude.minutes, 59)) {
    return FormMessage{kMsgLongitudeMinutes, Error, FormField::LonMin};
  }
  if (!inRange(filled.latDegrees, birth.latitude.degrees, 89)) {
    return FormMessage{kMsgLatitudeDegrees, Error, FormField::LatDeg};
  }
  if (!inRange(filled.latMinutes, birth.latitude.minutes, 59)) {
    return FormMessage{kMsgLatitudeMinutes, Error, FormField::LatMin};
  }

  const int day = birth.date.day;
  if (birth.date.month == 2) {
    // Every year of the list that divides by 4 is a leap year, 2000 included.
    const bool leap = birth.date.year % 4 == 0;
    if (day > (leap ? 29 : 28)) return FormMessage{kMsgFebruaryDay, Information, FormField::None};
  }
  if (IsThirtyDayMonth(birth.date.month) && day == 31) {
    return FormMessage{kMsgThirtyDayMonth, Information, FormField::None};
  }
  // A birthplace clock must name a zone the zone table knows.
  if (UsesBirthplaceClock(birth) && !IsKnownZone(birth.zoneId)) {
    return FormMessage{kMsgBirthplaceClock, Information, FormField::None};
  }
  return std::nullopt;
}

std::optional<FormMessage> ValidateBirthData(const BirthForm& form) {
  auto parsed = ParseBirth(form);
  // Only the message is kept; a good birth is dropped.
  if (auto* message = std::get_if<FormMessage>(&parsed)) return *message;
  return std::nullopt;
}

bool UsesBirthplaceClock(const BirthForm& form) {
  // Either an IANA id or the birthplace-clock list position selects the birthplace's clock.
  return !form.zoneId.empty() || form.zonePosition == kBirthplaceClockPosition;
}

bool UsesBirthplaceClock(const BirthData& birth) {
  return !birth.zoneId.empty() || birth.zonePosition == kBirthplaceClockPosition;
}

}  // namespace orvane
