#include "form/birth_form.h"

#include <array>
#include <climits>
#include <cstddef>

#include "chart/text.h"
#include "form/time_zones.h"

namespace orvane {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A degree box passes when it holds something whose leading number lies in
// 0..highest; text after the number is not looked at.
bool DegreesInRange(std::string_view text, int highest) {
  if (TrimSpaces(text).empty()) return false;
  const int value = LeadingNumber(text);
  return value >= 0 && value <= highest;
}

// A minute box must hold a whole number of 0..59 and nothing else.
bool MinutesInRange(std::string_view text) {
  const std::string_view t = TrimSpaces(text);
  if (t.empty()) return false;
  for (const char c : t) {
    if (!IsDigit(c)) return false;
  }
  return LeadingNumber(t) <= 59;
}

constexpr int kFebruary = 1;  // list positions of cboMonth

bool IsThirtyDayMonth(int monthIndex) {
  return monthIndex == 3 || monthIndex == 5 || monthIndex == 8 || monthIndex == 10;
}

}  // namespace

int LeadingNumber(std::string_view text) {
  std::string_view t = TrimSpaces(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  long long value = 0;
  for (const char c : t) {
    if (!IsDigit(c)) break;
    // Saturate rather than overflow; a run this long is out of any range.
    if (value <= INT_MAX) value = 10 * value + (c - '0');
  }
  if (negative) value = -value;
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

std::optional<FormMessage> ValidateBirthData(const BirthForm& form) {
  using enum MessageIcon;
  if (TrimSpaces(form.name).empty()) return FormMessage{kMsgEnterName, Error, FormField::Name};
  if (!DegreesInRange(form.lonDeg, 179)) {
    return FormMessage{kMsgLongitudeDegrees, Error, FormField::LonDeg};
  }
  if (!MinutesInRange(form.lonMin)) {
    return FormMessage{kMsgLongitudeMinutes, Error, FormField::LonMin};
  }
  if (!DegreesInRange(form.latDeg, 89)) {
    return FormMessage{kMsgLatitudeDegrees, Error, FormField::LatDeg};
  }
  if (!MinutesInRange(form.latMin)) {
    return FormMessage{kMsgLatitudeMinutes, Error, FormField::LatMin};
  }

  const int day = LeadingNumber(form.day);
  if (form.monthIndex == kFebruary) {
    // Every year of the list that divides by 4 is a leap year, 2000 included.
    const bool leap = LeadingNumber(form.year) % 4 == 0;
    if (day > (leap ? 29 : 28)) return FormMessage{kMsgFebruaryDay, Information, FormField::None};
  }
  if (IsThirtyDayMonth(form.monthIndex) && day == 31) {
    return FormMessage{kMsgThirtyDayMonth, Information, FormField::None};
  }
  if (UsesBirthplaceClock(form) && !IsKnownZone(form.zoneId)) {
    return FormMessage{kMsgBirthplaceClock, Information, FormField::None};
  }
  return std::nullopt;
}

bool UsesBirthplaceClock(const BirthForm& form) {
  return !form.zoneId.empty() || form.zonePosition == kBirthplaceClockPosition;
}

}  // namespace orvane
