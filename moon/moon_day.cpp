#include "moon/moon_day.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "chart/universal_time.h"
#include "moon/moon_sign.h"

namespace orvane {
namespace {

// The birth inputs of one date, with the clock set to any of its minutes.
class DayClock {
 public:
  DayClock(ChartState birth, const ZoneShiftRule& rule) : state_(std::move(birth)), rule_(rule) {}

  std::string_view SignAt(int minute) {
    SetClock(minute);
    return MoonSignCode(state_).value_or(std::string_view{});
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

MoonDay ComputeMoonDay(const ChartState& birth, const ZoneShiftRule& rule) {
  MoonDay day;
  day.year = birth.intBirthYear;
  day.month = birth.intBirthMonth;
  day.day = birth.intBirthDay;

  DayClock clock(birth, rule);
  const std::vector<int> starts = ConstantOffsetStretches(clock, static_cast<bool>(rule));

  std::string current(clock.SignAt(0));
  day.signAtStart = current;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const int first = starts[i];
    const int last = i + 1 < starts.size() ? starts[i + 1] - 1 : kMinutesPerDay - 1;
    if (i > 0) {
      // The clock crossed an offset change: the sign may differ from the
      // minute before it.
      std::string entering(clock.SignAt(first));
      if (entering != current) {
        day.changes.push_back({first, current, entering});
        current = std::move(entering);
      }
    }
    std::string atEnd(clock.SignAt(last));
    if (atEnd != current) {
      const int change =
          FirstMinuteWhere(first, last, [&](int m) { return clock.SignAt(m) != std::string_view(current); });
      day.changes.push_back({change, current, atEnd});
      current = std::move(atEnd);
    }
  }
  day.signAtEnd = current;
  return day;
}

}  // namespace orvane
