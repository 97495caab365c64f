#include "moon/moon_month.h"

#include <algorithm>
#include <cmath>

#include "chart/birth_inputs.h"
#include "chart/calendar.h"
#include "chart/signs.h"
#include "chart/universal_time.h"
#include "moon/lunar_series.h"
#include "moon/moon_phase.h"
#include "moon/moon_sign.h"

namespace orvane {
namespace {

constexpr UtcMinute kMinutesPerHour = 60;

// A minute as the Moon's day takes it: the civil date and clock time on a
// clock with no zone shift, through the one Universal Time rule.
UniversalTime UniversalTimeOfMinute(UtcMinute minute) {
  const long long days = FloorDiv(minute, kMinutesPerUtcDay);
  const long long ofDay = minute - days * kMinutesPerUtcDay;
  const CivilDate date = CivilFromDays(days);
  BirthInputs inputs;
  inputs.year = date.year;
  inputs.month = date.month;
  inputs.day = date.day;
  inputs.hour = static_cast<int>(ofDay / kMinutesPerHour);
  inputs.minute = static_cast<int>(ofDay % kMinutesPerHour);
  return DeriveUniversalTime(inputs);
}

template <typename Label>
std::vector<MoonChange> Changes(UtcMinute from, UtcMinute until, Label label) {
  std::vector<MoonChange> changes;
  if (until <= from) return changes;
  UtcMinute lo = from - 1;
  int atLo = label(lo);
  while (lo + 1 < until) {
    const UtcMinute hi = std::min(lo + kMinutesPerHour, until - 1);
    const int atHi = label(hi);
    if (atHi != atLo) {
      // The first minute in (lo, hi] that differs: at most one change lies
      // within an hour.
      UtcMinute a = lo;
      UtcMinute b = hi;
      while (b - a > 1) {
        const UtcMinute mid = a + (b - a) / 2;
        if (label(mid) != atLo) {
          b = mid;
        } else {
          a = mid;
        }
      }
      changes.push_back({b, atLo, atHi});
    }
    lo = hi;
    atLo = atHi;
  }
  return changes;
}

constexpr double kDaysPerCentury = 36525.0;
constexpr double kQuarterWidth = 90.0;  // degrees of elongation

double CenturiesOfMinute(double minute) {
  constexpr double kUnixEpochJulianDate = 2440587.5;
  return (kUnixEpochJulianDate + minute / kMinutesPerUtcDay - 2451545.0) / kDaysPerCentury;
}

// The elongation at a (fractional) minute less `target`, into -180 to under
// 180 degrees.
double ElongationFrom(double minute, double target) {
  double d = std::fmod(Elongation(CenturiesOfMinute(minute)) - target, 360.0);
  if (d < -180.0) d += 360.0;
  if (d >= 180.0) d -= 360.0;
  return d;
}

}  // namespace

int MoonSignAtMinute(UtcMinute minute, Zodiac zodiac) {
  const auto code = SignCodeOfMoonLongitude(MoonLongitudeAt(UniversalTimeOfMinute(minute), zodiac));
  return code ? SignIndexOfCode(*code) : -1;
}

int NakshatraAtMinute(UtcMinute minute) {
  return NakshatraNumberOf(MoonLongitudeAt(UniversalTimeOfMinute(minute), Zodiac::kSidereal));
}

std::vector<MoonChange> SignChanges(UtcMinute from, UtcMinute until, Zodiac zodiac) {
  return Changes(from, until, [zodiac](UtcMinute m) { return MoonSignAtMinute(m, zodiac); });
}

std::vector<MoonChange> NakshatraChanges(UtcMinute from, UtcMinute until) {
  return Changes(from, until, [](UtcMinute m) { return NakshatraAtMinute(m); });
}

std::string_view QuarterWord(MoonQuarter quarter) {
  constexpr std::array<std::string_view, 4> kWords{"new", "firstQuarter", "full", "lastQuarter"};
  return kWords[static_cast<std::size_t>(quarter)];
}

std::string_view QuarterName(MoonQuarter quarter) {
  constexpr std::array<std::string_view, 4> kNames{"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
  return kNames[static_cast<std::size_t>(quarter)];
}

std::vector<QuarterInstant> Quarters(UtcMinute from, UtcMinute until) {
  std::vector<QuarterInstant> found;
  if (until <= from) return found;
  // The elongation gains 10 to 15 degrees a day, so a step of six hours
  // never passes two quarters; a quarter rounded into the stretch may lie
  // up to half a minute outside it.
  constexpr double kStep = 6.0 * kMinutesPerHour;
  const double start = static_cast<double>(from) - 0.5;
  const double end = static_cast<double>(until) - 0.5;
  double lo = start;
  double eLo = Elongation(CenturiesOfMinute(lo));
  while (lo < end) {
    const double hi = std::min(lo + kStep, end);
    const double eHi = Elongation(CenturiesOfMinute(hi));
    // The quarter whose boundary lies ahead of lo's elongation.
    const int next = static_cast<int>(std::floor(eLo / kQuarterWidth) + 1) % 4;
    const double target = next * kQuarterWidth;
    if (ElongationFrom(hi, target) >= 0.0 && ElongationFrom(lo, target) < 0.0) {
      double a = lo;
      double b = hi;
      constexpr double kTolerance = 1.0 / 60.0;  // a second
      while (b - a > kTolerance) {
        const double mid = (a + b) / 2;
        if (ElongationFrom(mid, target) < 0.0) {
          a = mid;
        } else {
          b = mid;
        }
      }
      const auto minute = static_cast<UtcMinute>(std::floor((a + b) / 2 + 0.5));
      if (minute >= from && minute < until) found.push_back({static_cast<MoonQuarter>(next), minute});
    }
    lo = hi;
    eLo = eHi;
  }
  return found;
}

std::vector<MinuteSpan> SpansWhere(int atStart, const std::vector<MoonChange>& changes, int wanted,
                                   UtcMinute from, UtcMinute until) {
  std::vector<MinuteSpan> spans;
  int value = atStart;
  UtcMinute since = from;
  for (const MoonChange& change : changes) {
    if (change.minute < from || change.minute >= until) continue;
    if (value == wanted && change.minute > since) spans.push_back({since, change.minute});
    value = change.to;
    since = change.minute;
  }
  if (value == wanted && until > since) spans.push_back({since, until});
  return spans;
}

}  // namespace orvane
