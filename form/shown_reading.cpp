#include "form/shown_reading.h"

#include "form/time_zones.h"
#include "form/zodiac_lines.h"
#include "reading/sign_table.h"

namespace orvane {

ReadingBirth ReadingBirthOf(const ChartState& chart, int zonePosition, const BirthPlace& place) {
  ReadingBirth birth;
  birth.name = chart.strBirthName;
  birth.year = chart.intBirthYear;
  birth.month = chart.intBirthMonth;
  birth.day = chart.intBirthDay;
  birth.hour = chart.intBirthHour;
  birth.minute = chart.intBirthMinute;
  birth.city = place.city;
  birth.state = place.state;
  birth.country = place.country;
  birth.lonDeg = chart.intLongDeg;
  birth.lonMin = chart.intLongMin;
  birth.east = chart.bLongEast != kFalse;
  birth.latDeg = chart.intLatDeg;
  birth.latMin = chart.intLatMin;
  birth.south = chart.bLatSouth != kFalse;
  if (zonePosition >= 0 && zonePosition < kTimeZoneCount) {
    birth.zone.zoneName = kTimeZones[static_cast<std::size_t>(zonePosition)].text;
  }
  birth.zone.daylightSaving = chart.bDaylightSaving != kFalse;
  birth.zone.shiftMinutes = 60 * chart.intZoneShiftHours + chart.intZoneShiftMinutes;
  return birth;
}

std::optional<ReadingDocument> ShownReadingDocument(const FindSession& session, int zonePosition,
                                                    const BirthPlace& place, std::string_view signCode) {
  const Sign* sign = FindSign(signCode.empty() ? std::string_view(session.strSignCode) : signCode);
  if (sign == nullptr) return std::nullopt;
  ReadingBirth birth = ReadingBirthOf(session.chart, zonePosition, place);
  if (session.birthClock) {
    birth.zone.zoneName = session.zoneId;
    birth.zone.birthplaceClock = DescribeOffset(session.birthClock->used);
  }
  birth.timeUnknown = session.timeUnknown;
  birth.moonDay = session.strMoonDayLine;
  birth.zodiac = ZodiacCaption(session);
  if (session.zodiac == Zodiac::kSidereal) {
    birth.lunarMansion = MansionText(session.sidereal);
    birth.periodAtBirth = PeriodText(session.sidereal.periodsAtBirth);
  }
  birth.otherZodiac = OtherZodiacLine(session);
  birth.moonPhase = session.strMoonPhaseLine;
  return MakeReadingDocument(birth, *sign);
}

}  // namespace orvane
