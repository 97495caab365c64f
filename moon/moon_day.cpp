#include "moon/moon_day.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "chart/universal_time.h"
#include "moon/lunar_series.h"
#include "moon/moon_sign.h"

namespace orvane {
namespace {

// The birth inputs of one date, with the clock set to any of its minutes.
class DayClock {
 public:
  DayClock(ChartState birth, const ZoneShiftRule& rule, Zodiac zodiac)
      : state_(std::move(birth)), rule_(rule), zodiac_(zodiac) {}

  // The Moon's longitude in the day's zodiac and its sign at a minute.
  struct Sample {
    double longitude = 0.0;
    std::string_view sign;
  };
  Sample At(int minute) {
    SetClock(minute);
    const UniversalTime ut = DeriveUniversalTime(state_);
    double longitude = LunarLongitude(MoonCenturies(ut));
    if (zodiac_ == Zodiac::kSidereal) longitude = SiderealLongitude(longitude, SiderealCorrection(ut));
    return {longitude, SignCodeOfMoonLongitude(longitude).value_or(std::string_view{})};
  }

  // Hours from local clock time to Universal Time at this minute, up to the
  // rounding of the sum it is taken from (see SameOffset).
  double OffsetAt(int minute) {
    SetClock(minute);
    const UniversalTime ut = DeriveUniversalTime(state_);
    return ut.dblUT - ut.dblLocalHour;
  }

 private:
  void SetClock(int minute) {
    const int hour = minute / 60;
    const int minuteOfHour = minute % 60;
    state_.intBirthHour = static_cast<std::int16_t>(hour);
    state_.intBirthMinute = static_cast<std::int16_t>(minuteOfHour);
    if (rule_) rule_(hour, minuteOfHour, state_);
  }

  ChartState state_;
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

// Where the Moon at `longitude` turns into the next sign: positions are read
// to the minute of arc, so half a minute before the boundary itself.
double NextSignTurn(double longitude) {
  constexpr double kSignWidth = 30.0;
  constexpr double kHalfArcMinute = 0.5 / 60.0;
  return (std::floor(longitude / kSignWidth) + 1.0) * kSignWidth - kHalfArcMinute;
}

// The first minute in (lo, hi] whose sign is not `from`, given that the sign
// at lo is `from`, at hi is not, and changes once in between, with the Moon
// moving forward at a nearly steady pace. The minute is guessed from the
// longitudes where the Moon meets the next sign's boundary, and a guess
// counts only once the sign on either side of it proves it; each miss
// narrows the stretch, and a stretch that does not shrink by half is
// halved, so the answer is the one bisection gives, in a few samples.
int FirstMinuteInNextSign(DayClock& clock, int lo, double lonLo, int hi, double lonHi,
                          std::string_view from) {
  const double boundary = NextSignTurn(lonLo);
  const auto ahead = [lonLo](double longitude) {  // degrees past lonLo, across 360
    const double d = longitude - lonLo;
    return d < 0.0 ? d + 360.0 : d;
  };
  double aheadLo = 0.0;
  double aheadHi = ahead(lonHi);
  const double target = boundary - lonLo;
  while (hi - lo > 1) {
    const int width = hi - lo;
    int guess = lo + (width + 1) / 2;
    if (aheadHi > aheadLo) {
      const double share = (target - aheadLo) / (aheadHi - aheadLo);
      guess = lo + static_cast<int>(std::ceil(share * width));
    }
    guess = std::clamp(guess, lo + 1, hi);
    // Test the guess together with its neighbour on the side it may be off.
    const DayClock::Sample at = clock.At(guess);
    if (at.sign != from) {
      if (guess == lo + 1) return guess;
      const DayClock::Sample before = clock.At(guess - 1);
      if (before.sign == from) return guess;
      hi = guess - 1;
      aheadHi = ahead(before.longitude);
    } else {
      if (guess == hi) return hi;  // cannot happen: the sign at hi is not `from`
      const DayClock::Sample after = clock.At(guess + 1);
      if (after.sign != from) return guess + 1;
      lo = guess + 1;
      aheadLo = ahead(after.longitude);
    }
    if (hi - lo > width / 2) {
      // The pace was not steady enough to trust: halve instead.
      const int mid = lo + (hi - lo) / 2;
      const DayClock::Sample middle = clock.At(mid);
      if (middle.sign != from) {
        hi = mid;
        aheadHi = ahead(middle.longitude);
      } else {
        lo = mid;
        aheadLo = ahead(middle.longitude);
      }
    }
  }
  return hi;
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
  return longitude + kMostMoonMotionInADay < NextSignTurn(longitude);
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

MoonDay ComputeMoonDay(const ChartState& birth, const ZoneShiftRule& rule, Zodiac zodiac) {
  MoonDay day;
  day.year = birth.intBirthYear;
  day.month = birth.intBirthMonth;
  day.day = birth.intBirthDay;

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
