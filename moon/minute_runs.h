#pragma once
// A stretch of clock minutes split into runs over which some property of the
// Moon (its sign, its mansion and quarter) holds, asking for the property at
// as few minutes as it can.

#include <functional>
#include <vector>

namespace orvane {

// What a minute gives: the property as a number, and the clock's offset
// from Universal Time at that minute (in any unit, only compared).
struct MinuteSample {
  int key = 0;
  long long offset = 0;
};

// Minutes `first` to `last` (counted from the stretch's start) over which
// the key stays the same.
struct MinuteRun {
  int first = 0;
  int last = 0;
  int key = 0;
  friend bool operator==(const MinuteRun&, const MinuteRun&) = default;
};

// The runs of minutes 0 to `minutes` - 1, in order, each run's key
// different from the one before. The stretch is sampled hourly. It assumes
// what holds for the Moon read on a clock: where the offset is the same at
// both ends of an hour it stayed so in between, and the key then moves on
// in one direction without coming back to a key it left (the Moon never
// turns back, and moves under a degree in an hour); an hour across an
// offset change is asked minute by minute.
std::vector<MinuteRun> SplitIntoRuns(int minutes, const std::function<MinuteSample(int minute)>& sampleAt);

}  // namespace orvane
