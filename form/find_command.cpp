#include "form/find_command.h"

#include "chart/chart_table.h"
#include "chart/time_scale.h"
#include "form/birth_clock.h"
#include "form/moon_day_line.h"
#include "form/time_zones.h"
#include "moon/moon_sign.h"
#include "reading/sign_table.h"

namespace orvane {
namespace {

std::int16_t Magnitude(std::int16_t v) {
  return static_cast<std::int16_t>(v < 0 ? -v : v);  // the table's shifts lie within +-13 h
}

// How the Moon day's line names clock times that the birthplace's clock
// repeated. The day is scanned on the offset in force before a change
// (Fold::Earlier), so a change in a repeated stretch lies in its first pass.
MoonDayPasses PassesOfTheDay(const BirthForm& computed, const FindSession& session) {
  MoonDayPasses passes;
  if (!session.birthClock) return passes;
  const ChartState& c = session.chart;
  const auto resolve = [zone = session.zoneId, year = int{c.intBirthYear}, month = int{c.intBirthMonth},
                        day = int{c.intBirthDay}, longitude = LongitudeEastOf(computed)](int minuteOfDay) {
    return ResolveLocalTime(zone, year, month, day, minuteOfDay / 60, minuteOfDay % 60, 0, longitude,
                            Fold::Earlier);
  };
  passes.changeTime = [resolve](int minuteOfDay) {
    const auto resolved = resolve(minuteOfDay);
    if (!resolved || resolved->kind != LocalTimeKind::Repeated) return ClockText(minuteOfDay);
    return ClockWithZone(minuteOfDay / 60, minuteOfDay % 60, resolved->used) + ", the first " +
           ClockText(minuteOfDay) + " of two";
  };
  const int birthMinute = c.intBirthHour * 60 + c.intBirthMinute;
  const int birthOffset = session.birthClock->used.utcOffsetSeconds;
  passes.minutesFromBirth = [resolve, birthMinute, birthOffset](int minuteOfDay) {
    const auto resolved = resolve(minuteOfDay);
    const int offset = resolved ? resolved->used.utcOffsetSeconds : birthOffset;
    return ((minuteOfDay - birthMinute) * 60 - offset + birthOffset) / 60;
  };
  if (session.birthClock->kind == LocalTimeKind::Repeated) {
    passes.birthTime = ClockWithZone(c.intBirthHour, c.intBirthMinute, session.birthClock->used);
    passes.birthSign = session.strSignCode;
  }
  return passes;
}

}  // namespace

void StoreBirthForm(const BirthForm& form, ChartState& chart) {
  chart.strBirthName = form.name;
  // The birthplace's clock brings its whole offset, summer time included.
  const bool birthplaceClock = UsesBirthplaceClock(form);
  if (!birthplaceClock) {
    Zone_Calculation(form.zonePosition, chart);
  } else if (const auto resolved = ResolveBirthClock(form)) {
    StoreZoneOffset(resolved->used.utcOffsetSeconds, chart);
  }
  chart.intBirthMonth = static_cast<std::int16_t>(form.monthIndex + 1);
  chart.intBirthDay = LeadingInt16(form.day);
  chart.intBirthYear = LeadingInt16(form.year);
  chart.intBirthHour = LeadingInt16(form.hour);
  chart.intBirthMinute = LeadingInt16(form.minute);
  chart.intZoneHours = Magnitude(chart.intZoneShiftHours);
  chart.intZoneMinutes = Magnitude(chart.intZoneShiftMinutes);
  chart.intLongDeg = LeadingInt16(form.lonDeg);
  chart.intLongMin = LeadingInt16(form.lonMin);
  chart.intLatDeg = LeadingInt16(form.latDeg);
  chart.intLatMin = LeadingInt16(form.latMin);
  chart.bLongEast = form.east ? kTrue : kFalse;
  chart.bLatSouth = form.south ? kTrue : kFalse;
  chart.bDaylightSaving = form.daylightSaving && !birthplaceClock ? kTrue : kFalse;
}

std::optional<FormMessage> RunFindCommand(const BirthForm& form, FindSession& session, const Clock& clock,
                                          ReadingPanel& panel, const ZoneShiftRule& zoneRule) {
  if (auto failed = ValidateBirthData(form)) return failed;

  // With the birth time unknown the chart is the one for noon.
  BirthForm computed = form;
  if (form.timeUnknown) {
    computed.hour = "12";
    computed.minute = "0";
  }
  StoreBirthForm(computed, session.chart);
  session.timeUnknown = form.timeUnknown;
  const bool birthplaceClock = UsesBirthplaceClock(computed);
  session.zoneId = birthplaceClock ? computed.zoneId : std::string();
  session.birthClock = ResolveBirthClock(computed);
  ComputeChartAngles(session.chart);
  CalculateMoon(session.chart, session.moon, clock);
  ComputeChart(session.chart);
  session.moonPhase = ComputeMoonPhase(session.moon.dblMoonCenturies);
  session.strMoonPhaseLine = MoonPhaseLine(session.moonPhase);

  // The same longitude MoonSignCode would compute again from the birth inputs.
  const auto tropical = SignCodeOfMoonLongitude(session.moon.dblMoonLongitude);
  session.tropicalSignCode = tropical ? std::string(*tropical) : std::string();
  session.sidereal = ComputeSiderealMoon(session.moon.dblMoonLongitude, session.chart.dblAyanamsa,
                                         session.moon.dblJulianDay, clock.Today());
  session.zodiac = form.zodiac;
  const std::string& shown =
      form.zodiac == Zodiac::kSidereal ? session.sidereal.signCode : session.tropicalSignCode;
  if (!shown.empty()) session.strSignCode = shown;
  // The birthplace's clock may change its offset during the day; a list
  // entry keeps the stored one unless the caller brings a rule.
  session.moonDay =
      ComputeMoonDay(session.chart,
                     zoneRule || !birthplaceClock
                         ? zoneRule
                         : ZoneShiftRule(MakeZoneShiftRule(computed.zoneId, LongitudeEastOf(computed))),
                     form.zodiac);
  const ChartState& c = session.chart;
  if (form.timeUnknown) {
    session.strMoonDayLine = MoonDayLine(session.moonDay, std::nullopt);
    session.strOtherSignCode = OtherSignOfDay(session.moonDay, session.strSignCode);
  } else {
    session.strMoonDayLine =
        MoonDayLine(session.moonDay, c.intBirthHour * 60 + c.intBirthMinute,
                    zoneRule || !birthplaceClock ? MoonDayPasses{} : PassesOfTheDay(computed, session));
    session.strOtherSignCode.clear();
  }
  ShowMoonSignReading(session.strSignCode, panel);
  return std::nullopt;
}

}  // namespace orvane
