#include "form/time_zones.h"

#include "chart/text.h"

namespace orvane {
namespace {

// The second comma-separated field of an entry's text.
constexpr std::string_view AbbreviationOf(std::string_view text) {
  const auto first = text.find(',');
  const auto last = text.rfind(',');
  return TrimSpaces(text.substr(first + 1, last - first - 1));
}

// The correction that the offset at the end of an entry's text calls for:
// the offset's sign turned round, whole hours, and 30 minutes for any
// non-zero digit after the point.
constexpr bool ShiftMatchesText(const TimeZoneEntry& e) {
  std::string_view offset = TrimSpaces(e.text.substr(e.text.rfind(',') + 1));
  int sign = 0;
  if (offset.front() == '+') sign = -1;
  if (offset.front() == '-') sign = 1;
  if (sign != 0) offset.remove_prefix(1);
  int hours = 0;
  while (offset.front() != '.') {
    hours = 10 * hours + (offset.front() - '0');
    offset.remove_prefix(1);
  }
  const int minutes = offset.size() == 2 && offset[1] != '0' ? 30 : 0;
  if (sign == 0) return hours == 0 && minutes == 0 && e.shiftHours == 0 && e.shiftMinutes == 0;
  return e.shiftHours == sign * hours && e.shiftMinutes == sign * minutes;
}

constexpr bool TableMatchesTexts() {
  for (const TimeZoneEntry& e : kTimeZones) {
    if (AbbreviationOf(e.text) != e.abbreviation || !ShiftMatchesText(e)) return false;
  }
  return true;
}

static_assert(TableMatchesTexts(), "a zone's abbreviation or correction disagrees with its text");
static_assert(kTimeZones[kDefaultTimeZone].abbreviation == "GMT");

}  // namespace

std::optional<ZoneShift> Zone_Calculation(int position) {
  if (position < 0 || position >= kTimeZoneCount) return std::nullopt;
  const TimeZoneEntry& zone = kTimeZones[static_cast<std::size_t>(position)];
  return ZoneShift{zone.shiftHours, zone.shiftMinutes, 0};
}

}  // namespace orvane
