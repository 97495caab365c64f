#include "moon/moon_day.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "chart/universal_time.h"
#include "moon/lunar_series.h"
#include "moon/moon_sign.h"
#include "moon/root_search.h"

namespace orvane {
namespace {

// The birth inputs of one date, with the clock set to any of its minutes.
class DayClock {
 public:
  DayClock(const BirthInputs& birth, const ZoneShiftRule& rule, Zodiac zodiac)
      : birth_(birth), rule_(rule), zodiac_(zodiac) {}

  // The Moon's longitude in the day's zodiac and its sign at a minute.
  struct Sample {
    double longitude = 0.0;
    std::string_view sign;
  };
  Sample At(int minute) {
    const double longitude = MoonLongitudeAt(DeriveUniversalTime(BirthAt(minute)), zodiac_);
    return {longitude, SignCodeOfMoonLongitude(longitude).value_or(std::string_view{})};
  }

  // The longitude `minutes` (any fraction) after the whole minute `from`,
  // on the offset in force at `from`.
  double LongitudeAfter(int from, double minutes) {
    UniversalTime ut = DeriveUniversalTime(BirthAt(from));
    ut.dblUT += minutes / 60.0;
    return MoonLongitudeAt(ut, zodiac_);
  }

  // Hours from local clock time to Universal Time at this minute, up to the
  // rounding of the sum it is taken from (see SameOffset).
  double OffsetAt(int minute) {
    const UniversalTime ut = DeriveUniversalTime(BirthAt(minute));
    return ut.dblUT - ut.dblLocalHour;
  }

 private:
  // The birth with its clock at `minute`; the rule's offset, where it
  // gives one, replaces the zone shift (the one last given stays for a
  // minute it gives none).
  BirthInputs BirthAt(int minute) {
    birth_.hour = minute / 60;
    birth_.minute = minute % 60;
    if (rule_) {
      const auto offset = rule_({birth_.year, birth_.month, birth_.day, birth_.hour, birth_.minute});
      if (offset) birth_ = WithUtcOffset(birth_, *offset);
    }
    return birth_;
  }

  BirthInputs birth_;
  const ZoneShiftRule& rule_;
  Zodiac zodiac_;
};

// The first minute in (lo, hi] for which `differs` holds, given that it does
// not hold at lo and does at hi, and flips once in between.
template <typename Predicate>
int FirstMinuteWhere(int lo, int hi, Predicate differs) {
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    if (differs(mid)) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return hi;
}

// The longitude where the Moon at `longitude` enters the next sign.
double NextSignBoundary(double longitude) {
  constexpr double kSignWidth = 30.0;
  return (std::floor(longitude / kSignWidth) + 1.0) * kSignWidth;
}

// The crossing of the boundary is searched to this: about a tenth of a
// minute of the Moon's motion, or a tenth of a minute of time.
constexpr double kBoundaryCloseEnough = 1e-3;  // degrees
constexpr double kCrossingWidth = 0.1;         // minutes

// The first minute in (lo, hi] whose sign is not `from`, given that the sign
// at lo is `from`, at hi is not, and changes once in between. The instant
// the Moon crosses the next sign's boundary is found by the root search;
// the minute after it counts once the signs on either side prove it, and
// otherwise the stretch is halved until they do.
int FirstMinuteInNextSign(DayClock& clock, int lo, double lonLo, int hi, double lonHi,
                          std::string_view from) {
  const auto differs = [&clock, from](int minute) { return clock.At(minute).sign != from; };
  const double boundary = NextSignBoundary(lonLo);
  const auto past = [boundary](double longitude) {  // degrees past the boundary, across 360
    double d = longitude - boundary;
    if (d < -180.0) d += 360.0;
    if (d >= 180.0) d -= 360.0;
    return d;
  };
  const double crossing =
      IllinoisRoot([&clock, lo, &past](double minute) { return past(clock.LongitudeAfter(lo, minute - lo)); },
                   {static_cast<double>(lo), past(lonLo), static_cast<double>(hi), past(lonHi)},
                   kCrossingWidth, kBoundaryCloseEnough);
  const int guess = std::clamp(static_cast<int>(std::ceil(crossing)), lo + 1, hi);
  if (!differs(guess)) {
    if (guess < hi && differs(guess + 1)) return guess + 1;
  } else if (guess == lo + 1 || !differs(guess - 1)) {
    return guess;
  } else if (guess - 1 == lo + 1 || !differs(guess - 2)) {
    return guess - 1;
  }
  return FirstMinuteWhere(lo, hi, differs);
}

// The most the Moon moves in a day of 1,439 minutes: its mean motion is
// 13.18 degrees a day and the series' periodic terms add at most 2.4 (the
// sum of each term's amplitude times its rate); no day from 1901 to 2050
// covers 15.5 degrees.
constexpr double kMostMoonMotionInADay = 16.5;

// True when the Moon at `longitude` cannot reach the next sign's turn
// within a day.
bool MoonStaysInSign(double longitude) {
  if (!(longitude >= 0.0 && longitude < 360.0)) return false;
  return longitude + kMostMoonMotionInADay < NextSignBoundary(longitude);
}

// Offsets are whole seconds at the finest; the difference of two sums of
// hours carries rounding far below that.
bool SameOffset(double a, double b) { return std::fabs(a - b) < 1e-6; }

// First minutes of the stretches of the day over which the rule's offset
// stays the same; always starts with 0.
std::vector<int> ConstantOffsetStretches(DayClock& clock, bool hasRule) {
  std::vector<int> starts{0};
  if (!hasRule) return starts;
  int previous = 0;
  double previousOffset = clock.OffsetAt(0);
  for (int hour = 1; hour <= 24; ++hour) {
    const int minute = hour < 24 ? hour * 60 : kMinutesPerDay - 1;
    const double offset = clock.OffsetAt(minute);
    if (!SameOffset(offset, previousOffset)) {
      starts.push_back(FirstMinuteWhere(
          previous, minute, [&](int m) { return !SameOffset(clock.OffsetAt(m), previousOffset); }));
    }
    previous = minute;
    previousOffset = offset;
  }
  return starts;
}

}  // namespace

MoonDay ComputeMoonDay(const BirthInputs& birth, const ZoneShiftRule& rule, Zodiac zodiac) {
  MoonDay day;
  day.year = birth.year;
  day.month = birth.month;
  day.day = birth.day;

  DayClock clock(birth, rule, zodiac);
  const std::vector<int> starts = ConstantOffsetStretches(clock, static_cast<bool>(rule));

  DayClock::Sample start = clock.At(0);
  std::string current(start.sign);
  day.signAtStart = current;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const int first = starts[i];
    const int last = i + 1 < starts.size() ? starts[i + 1] - 1 : kMinutesPerDay - 1;
    if (i > 0) {
      // The clock crossed an offset change: the sign may differ from the
      // minute before it.
      start = clock.At(first);
      std::string entering(start.sign);
      if (entering != current) {
        day.changes.push_back({first, current, entering});
        current = std::move(entering);
      }
    }
    // Without a rule the stretch is the whole day, 1,439 minutes of
    // Universal Time; a Moon that far from the next sign stays in its sign.
    if (!rule && MoonStaysInSign(start.longitude)) continue;
    const DayClock::Sample end = clock.At(last);
    if (end.sign != current) {
      const int change = FirstMinuteInNextSign(clock, first, start.longitude, last, end.longitude, current);
      day.changes.push_back({change, current, std::string(end.sign)});
      current = end.sign;
    }
    start = end;
  }
  day.signAtEnd = current;
  return day;
}

}  // namespace orvane
