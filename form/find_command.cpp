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

// How the Moon day's line names clock times that the birthplace's clock
// repeated. The day is scanned on the offset in force before a change
// (Fold::Earlier), so a change in a repeated stretch lies in its first pass.
MoonDayPasses PassesOfTheDay(const BirthData& computed, const FindSession& session) {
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

std::optional<FormMessage> RunFindCommand(const BirthForm& form, FindSession& session, const Clock& clock,
                                          ReadingPanel& panel, const ZoneShiftRule& zoneRule) {
  auto parsed = ParseBirth(form);
  if (auto* message = std::get_if<FormMessage>(&parsed)) return *message;
  RunFindCommand(std::get<BirthData>(parsed), session, clock, panel, zoneRule);
  return std::nullopt;
}

void RunFindCommand(const BirthData& birth, FindSession& session, const Clock& clock, ReadingPanel& panel,
                    const ZoneShiftRule& zoneRule) {
  // With the birth time unknown the chart is the one for noon.
  BirthData computed = birth;
  computed.time = ComputedTime(birth);
  session.birthClock = ResolveBirthClock(computed);
  StoreBirth(computed, session.birthClock, session.chart);
  session.timeUnknown = birth.timeUnknown;
  const bool birthplaceClock = UsesBirthplaceClock(computed);
  session.zoneId = birthplaceClock ? computed.zoneId : std::string();
  // Each step takes the birth and returns its results; the chart state is
  // put together from them in one place. Today's date is read once.
  const BirthInputs inputs = BirthInputsOf(session.chart);
  const CivilDate today = clock.Today();
  const ChartAngles angles = ComputeAngles(inputs);
  StoreMoonChart(ComputeMoonChart(inputs, today), session.moon);
  AssembleChart(angles, ComputePlanets(inputs), session.moon.position, session.chart);
  session.moonPhase = ComputeMoonPhase(session.moon.dblMoonCenturies, session.moon.geocentric);
  session.strMoonPhaseLine = MoonPhaseLine(session.moonPhase);

  // The same longitude MoonSignCode would compute again from the birth inputs.
  const auto tropical = SignCodeOfMoonLongitude(session.moon.dblMoonLongitude);
  session.tropicalSignCode = tropical ? std::string(*tropical) : std::string();
  session.sidereal = ComputeSiderealMoon(session.moon.dblMoonLongitude, session.chart.dblAyanamsa,
                                         session.moon.dblJulianDay, today);
  session.zodiac = birth.zodiac;
  const std::string& shown =
      birth.zodiac == Zodiac::kSidereal ? session.sidereal.signCode : session.tropicalSignCode;
  if (!shown.empty()) session.strSignCode = shown;
  // The birthplace's clock may change its offset during the day; a list
  // entry keeps the stored one unless the caller brings a rule.
  session.moonDay =
      ComputeMoonDay(session.chart,
                     zoneRule || !birthplaceClock
                         ? zoneRule
                         : ZoneShiftRule(MakeZoneShiftRule(computed.zoneId, LongitudeEastOf(computed))),
                     birth.zodiac);
  const ChartState& c = session.chart;
  if (birth.timeUnknown) {
    session.strMoonDayLine = MoonDayLine(session.moonDay, std::nullopt);
    session.strOtherSignCode = OtherSignOfDay(session.moonDay, session.strSignCode);
  } else {
    session.strMoonDayLine =
        MoonDayLine(session.moonDay, c.intBirthHour * 60 + c.intBirthMinute,
                    zoneRule || !birthplaceClock ? MoonDayPasses{} : PassesOfTheDay(computed, session));
    session.strOtherSignCode.clear();
  }
  ShowMoonSignReading(session.strSignCode, panel);
}

}  // namespace orvane
