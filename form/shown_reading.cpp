/*
 * Builds the reading document that the window copies, saves or prints, from the session the last
 * Find command left. ReadingBirthOf copies the chart state's birth fields and the chosen zone
 * entry into a ReadingBirth. ShownReadingDocument then puts the birthplace's clock in place of
 * that zone when the run used one, and adds the Moon-day line, the zodiac caption and, for noon's
 * sign only, the mansion, period and other-zodiac lines. It hands the result with the sign to
 * MakeReadingDocument. ShowsOtherSignOfDay decides which of these lines apply.
 */
#include "form/shown_reading.h"

#include "form/moon_day_line.h"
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
  // Any position outside 0..kTimeZoneCount-1, such as -1 or kBirthplaceClockPosition, leaves the
  // zone name empty. For the birthplace's clock, ShownReadingDocument fills the name in later.
  if (zonePosition >= 0 && zonePosition < kTimeZoneCount) {
    birth.zone.zoneName = kTimeZones[static_cast<std::size_t>(zonePosition)].text;
  }
  birth.zone.daylightSaving = chart.bDaylightSaving != kFalse;
  // The correction in minutes: hours and minutes of the same sign, as the zone table keeps them,
  // add up, so -5 h and -30 min give -330.
  birth.zone.shiftMinutes = 60 * chart.intZoneShiftHours + chart.intZoneShiftMinutes;
  return birth;
}

bool ShowsOtherSignOfDay(const FindSession& session, std::string_view signCode) {
  // With a known birth time there is only noon's sign. An empty code or the session's own code
  // never counts as the other sign.
  return session.timeUnknown && !signCode.empty() && signCode != session.strSignCode;
}

std::string MoonDayLineOfSign(const FindSession& session, std::string_view signCode) {
  // The stored line already fits noon's sign. Only the other sign needs a line built afresh with
  // that sign as the birth sign.
  if (!ShowsOtherSignOfDay(session, signCode)) return session.strMoonDayLine;
  MoonDayPasses passes;
  passes.birthSign = std::string(signCode);
  return MoonDayLine(session.moonDay, std::nullopt, passes);
}

std::optional<ReadingDocument> ShownReadingDocument(const FindSession& session, int zonePosition,
                                                    const BirthPlace& place, std::string_view signCode,
                                                    std::string_view clockNote) {
  // An empty code falls back to the session's sign; if FindSign knows neither, no document is
  // made.
  const std::string_view code = signCode.empty() ? std::string_view(session.strSignCode) : signCode;
  const Sign* sign = FindSign(code);
  if (sign == nullptr) return std::nullopt;
  const bool otherSign = ShowsOtherSignOfDay(session, code);
  ReadingBirth birth = ReadingBirthOf(session.chart, zonePosition, place);
  if (session.birthClock) {
    birth.zone.zoneName = session.zoneId;
    birth.zone.birthplaceClock = DescribeOffset(session.birthClock->used);
  }
  birth.clockNote = clockNote;
  birth.timeUnknown = session.timeUnknown;
  if (session.timeUnknown) {
    birth.signHours = HoursOfSign(session.moonDay, code);
    // HoursOfSign's "all day" is cleared, so the document names no hours for a sign that holds the
    // whole day.
    if (birth.signHours == "all day") birth.signHours.clear();
    birth.readForNoon = !otherSign;
  }
  birth.moonDay = MoonDayLineOfSign(session, code);
  birth.zodiac = ZodiacCaption(session);
  if (session.zodiac == Zodiac::kSidereal) birth.rashi = RashiName(code);
  // Noon's Moon names its own mansion and signs, which another sign of the
  // day would contradict.
  if (!otherSign) {
    if (session.zodiac == Zodiac::kSidereal) {
      birth.lunarMansion = MansionText(session.sidereal);
      birth.periodAtBirth = PeriodText(session.sidereal.periodsAtBirth);
    }
    birth.otherZodiac = OtherZodiacLine(session);
  }
  birth.moonPhase = session.strMoonPhaseLine;
  return MakeReadingDocument(birth, *sign);
}

}  // namespace orvane
