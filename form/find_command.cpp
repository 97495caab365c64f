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
  if (const auto code = SignCodeOfMoonLongitude(session.moon.dblMoonLongitude)) {
    session.strSignCode = *code;
  }
  // The birthplace's clock may change its offset during the day; a list
  // entry keeps the stored one unless the caller brings a rule.
  session.moonDay = ComputeMoonDay(
      session.chart, zoneRule || !birthplaceClock
                         ? zoneRule
                         : ZoneShiftRule(MakeZoneShiftRule(computed.zoneId, LongitudeEastOf(computed))));
  const ChartState& c = session.chart;
  if (form.timeUnknown) {
    session.strMoonDayLine = MoonDayLine(session.moonDay, std::nullopt);
    session.strOtherSignCode = OtherSignOfDay(session.moonDay, session.strSignCode);
  } else {
    session.strMoonDayLine = MoonDayLine(session.moonDay, c.intBirthHour * 60 + c.intBirthMinute);
    session.strOtherSignCode.clear();
  }
  ShowMoonSignReading(session.strSignCode, panel);
  return std::nullopt;
}

}  // namespace orvane
