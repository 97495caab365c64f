#include "form/find_command.h"

#include "chart/chart_table.h"
#include "chart/time_scale.h"
#include "form/birth_clock.h"
#include "form/certainty_lines.h"
#include "form/moon_day_line.h"
#include "form/time_zones.h"
#include "form/zodiac_lines.h"
#include "moon/moon_sign.h"
#include "reading/sign_table.h"

namespace orvane {
namespace {

// How the Moon day's line names clock times that the birthplace's clock
// repeated. The day is scanned on the offset in force before a change
// (Fold::Earlier), so a change in a repeated stretch lies in its first pass.
MoonDayPasses PassesOfTheDay(const BirthData& computed, const FindResult& result) {
  MoonDayPasses passes;
  if (!result.birthClock) return passes;
  const ChartState& c = result.chart;
  const auto resolve = [zone = result.zoneId, year = int{c.intBirthYear}, month = int{c.intBirthMonth},
                        day = int{c.intBirthDay}, longitude = LongitudeEastOf(computed)](int minuteOfDay) {
    return ResolveLocalTime(zone, year, month, day, minuteOfDay / 60, minuteOfDay % 60, 0, longitude,
                            Fold::Earlier);
  };
  passes.changeTime = [resolve, language = result.language](int minuteOfDay) {
    const auto resolved = resolve(minuteOfDay);
    if (!resolved || resolved->kind != LocalTimeKind::Repeated) return ClockText(minuteOfDay);
    //: A clock time that happened twice: %1 with its zone ("01:59 BST"), %2 alone ("01:59").
    return FillIn(
        Translate(language, "MoonDay", QT_TRANSLATE_NOOP("MoonDay", "%1, the first %2 of two")),
        {ClockWithZone(minuteOfDay / 60, minuteOfDay % 60, resolved->used), ClockText(minuteOfDay)});
  };
  const int birthMinute = c.intBirthHour * 60 + c.intBirthMinute;
  const int birthOffset = result.birthClock->used.utcOffsetSeconds;
  passes.minutesFromBirth = [resolve, birthMinute, birthOffset](int minuteOfDay) {
    const auto resolved = resolve(minuteOfDay);
    const int offset = resolved ? resolved->used.utcOffsetSeconds : birthOffset;
    return ((minuteOfDay - birthMinute) * 60 - offset + birthOffset) / 60;
  };
  if (result.birthClock->kind == LocalTimeKind::Repeated) {
    passes.birthTime = ClockWithZone(c.intBirthHour, c.intBirthMinute, result.birthClock->used);
    passes.birthSign = result.strSignCode;
  }
  return passes;
}

// The birth as the chart computed it, with the place texts and the zone.
ReadingBirth ReadingBirthOf(const FindResult& result, int zonePosition, const ReadingContext& context) {
  const ChartState& chart = result.chart;
  ReadingBirth birth;
  birth.name = chart.strBirthName;
  birth.year = chart.intBirthYear;
  birth.month = chart.intBirthMonth;
  birth.day = chart.intBirthDay;
  birth.hour = chart.intBirthHour;
  birth.minute = chart.intBirthMinute;
  birth.city = context.place.city;
  birth.state = context.place.state;
  birth.country = context.place.country;
  birth.lonDeg = chart.intLongDeg;
  birth.lonMin = chart.intLongMin;
  birth.east = chart.bLongEast != kFalse;
  birth.latDeg = chart.intLatDeg;
  birth.latMin = chart.intLatMin;
  birth.south = chart.bLatSouth != kFalse;
  if (result.birthClock) {
    birth.zone.zoneName = result.zoneId;
    birth.zone.birthplaceClock = DescribeOffset(result.birthClock->used);
  } else if (zonePosition >= 0 && zonePosition < kTimeZoneCount) {
    birth.zone.zoneName = kTimeZones[static_cast<std::size_t>(zonePosition)].text;
  }
  birth.zone.daylightSaving = chart.bDaylightSaving != kFalse;
  birth.zone.shiftMinutes = 60 * chart.intZoneShiftHours + chart.intZoneShiftMinutes;
  birth.clockNote = context.clockNote;
  birth.timeUnknown = result.timeUnknown;
  birth.moonPhase = result.strMoonPhaseLine;
  birth.zodiac = ZodiacCaption(result);
  birth.language = result.language;
  return birth;
}

// The document for `code`, the result's sign or the day's other sign. The
// other sign's leaves out what was read for noon's Moon (its mansion, period
// and the other zodiac's sign).
std::optional<ReadingDocument> DocumentOfSign(const FindResult& result, ReadingBirth birth,
                                              std::string_view code) {
  const Sign* sign = FindSign(code);
  if (sign == nullptr) return std::nullopt;
  const bool otherSign = ShowsOtherSignOfDay(result, code);
  if (result.timeUnknown) {
    // A sign that holds all day needs no hours.
    const bool allDay = result.moonDay.changes.empty();
    birth.signHours = allDay ? std::string() : HoursOfSign(result.moonDay, code, {}, result.language);
    birth.readForNoon = !otherSign;
  }
  birth.moonDay = MoonDayLineOfSign(result, code);
  if (result.zodiac == Zodiac::kSidereal) birth.rashi = RashiName(code);
  if (!otherSign) {
    if (result.zodiac == Zodiac::kSidereal) {
      birth.lunarMansion = MansionText(result.sidereal, result.language);
      birth.periodAtBirth = PeriodText(result.sidereal.periodsAtBirth, result.language);
    }
    birth.otherZodiac = OtherZodiacLine(result);
  }
  return MakeReadingDocument(birth, *sign);
}

// The reading's rows on how sure its sign is: the range's signs (and
// mansions), the nearest sign boundary and what other reckonings say.
void AddCertaintyRows(const FindResult& result, ReadingDocument& document) {
  if (result.timeRange) {
    // Under the birth date and time, which are the range's middle minute.
    auto at = document.birth.begin() + (document.birth.empty() ? 0 : 1);
    at = document.birth.insert(
        at, {"Time range", RangeSignsLine(*result.timeRange) + "; " + RangeMiddleLine(*result.timeRange)});
    const std::string mansions = RangeMansionsLine(*result.timeRange);
    if (!mansions.empty()) document.birth.insert(at + 1, {"Range mansions", mansions});
  }
  const std::string boundary = BoundaryLine(result.signBoundary);
  if (!boundary.empty()) document.birth.push_back({"Sign boundary", boundary});
  document.birth.push_back({"Other methods", OtherMethodsLine(result.otherMethods, result.strSignCode,
                                                              result.zodiac, result.sidereal.ayanamsa)});
}

}  // namespace

bool ShowsOtherSignOfDay(const FindResult& result, std::string_view signCode) {
  return result.timeUnknown && !signCode.empty() && signCode != result.strSignCode;
}

std::string MoonDayLineOfSign(const FindResult& result, std::string_view signCode) {
  if (!ShowsOtherSignOfDay(result, signCode)) return result.strMoonDayLine;
  MoonDayPasses passes;
  passes.birthSign = std::string(signCode);
  return MoonDayLine(result.moonDay, std::nullopt, passes, result.language);
}

const std::optional<ReadingDocument>& ReadingOfSign(const FindResult& result, std::string_view signCode) {
  return ShowsOtherSignOfDay(result, signCode) ? result.otherSignReading : result.reading;
}

FindResult Find(const BirthData& birth, CivilDate today, const ReadingContext& context,
                const ZoneShiftRule& zoneRule) {
  FindResult result;
  result.language = context.language;
  // With the birth time unknown the chart is the one for noon, with a time
  // range the one for its middle minute.
  const BirthData computed = ComputedBirth(birth);
  result.birthClock = ResolveBirthClock(computed);
  result.timeUnknown = birth.timeUnknown;
  const bool birthplaceClock = UsesBirthplaceClock(computed);
  result.zoneId = birthplaceClock ? computed.zoneId : std::string();
  // The birth's time is made once; each step takes it and returns its
  // results, and the chart state is put together from them in one place.
  const BirthInputs inputs = BirthInputsOf(computed, result.birthClock);
  const BirthMoment moment = MakeBirthMoment(inputs);
  const ChartAngles angles = ComputeChartAngles(moment);
  result.moon = CalculateMoon(moment, today);
  result.chart = ComputeChart(birth.name, moment, angles, result.moon.position);
  result.moonPhase = ComputeMoonPhase(moment.moonCenturies, result.moon.geocentric);
  result.strMoonPhaseLine = MoonPhaseLine(result.moonPhase, result.language);

  const auto tropical = SignCodeOfMoonLongitude(result.moon.dblMoonLongitude);
  result.tropicalSignCode = tropical ? std::string(*tropical) : std::string();
  result.sidereal = ComputeSiderealMoon(result.moon.dblMoonLongitude, result.chart.dblAyanamsa,
                                        result.moon.dblJulianDay, today);
  result.zodiac = birth.zodiac;
  result.strSignCode = birth.zodiac == Zodiac::kSidereal ? result.sidereal.signCode : result.tropicalSignCode;
  // The birthplace's clock may change its offset during the day; a list
  // entry keeps the stored one unless the caller brings a rule.
  result.moonDay =
      ComputeMoonDay(inputs,
                     zoneRule || !birthplaceClock
                         ? zoneRule
                         : ZoneShiftRule(MakeZoneShiftRule(computed.zoneId, LongitudeEastOf(computed))),
                     birth.zodiac);
  const ChartState& c = result.chart;
  if (birth.timeUnknown) {
    result.strMoonDayLine = MoonDayLine(result.moonDay, std::nullopt, {}, result.language);
    result.strOtherSignCode = OtherSignOfDay(result.moonDay, result.strSignCode);
  } else {
    result.strMoonDayLine = MoonDayLine(
        result.moonDay, c.intBirthHour * 60 + c.intBirthMinute,
        zoneRule || !birthplaceClock ? MoonDayPasses{} : PassesOfTheDay(computed, result), result.language);
  }

  const bool sidereal = birth.zodiac == Zodiac::kSidereal;
  result.signBoundary = NearestSignBoundary(
      moment.moonCenturies, sidereal ? result.sidereal.longitude : result.moon.dblMoonLongitude,
      sidereal ? result.sidereal.ayanamsa : 0.0);
  result.otherMethods =
      CompareOtherMethods(result.strSignCode, birth.zodiac, result.moon.dblMoonLongitude,
                          result.moon.dblTopoMoonLongitude, result.sidereal.ayanamsa, moment.chartCenturies);
  if (birth.timeRange && !birth.timeUnknown) {
    result.timeRange = ComputeTimeRangeSigns(birth, *birth.timeRange);
  }

  if (!context.documents) return result;
  const ReadingBirth reading = ReadingBirthOf(result, birth.zonePosition, context);
  result.reading = DocumentOfSign(result, reading, result.strSignCode);
  if (result.reading) AddCertaintyRows(result, *result.reading);
  if (!result.strOtherSignCode.empty()) {
    result.otherSignReading = DocumentOfSign(result, reading, result.strOtherSignCode);
  }
  return result;
}

}  // namespace orvane
