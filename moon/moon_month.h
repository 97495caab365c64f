#pragma once
// The Moon over a stretch of Universal Time, minute by minute: the first
// whole minute of each new sign and lunar mansion, and the instants of the
// four quarters. Minutes are counted from 1970-01-01 00:00 UTC.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "moon/sidereal_moon.h"

namespace orvane {

using UtcMinute = std::int64_t;

inline constexpr UtcMinute kMinutesPerUtcDay = UtcMinute{24} * 60;

// The Moon's sign, 0 (Aries) to 11 (Pisces), at a whole UTC minute, read as
// the Moon's day reads it for a clock kept on Universal Time (the same lunar
// series, the position rounded to the minute of arc); -1 when the longitude
// names no sign.
int MoonSignAtMinute(UtcMinute minute, Zodiac zodiac);

// The sidereal Moon's lunar mansion, 1 to 27, at a whole UTC minute; 0 when
// none.
int NakshatraAtMinute(UtcMinute minute);

// The Moon's sign (or mansion) changed from `from` to `to` at `minute`, the
// first whole minute that shows the new one.
struct MoonChange {
  UtcMinute minute = 0;
  int from = 0;
  int to = 0;
  friend bool operator==(const MoonChange&, const MoonChange&) = default;
};

// Every minute in [from, until) whose sign differs from the minute before
// it, in time order. The Moon moves under a degree an hour, so a sign or a
// mansion changes at most once an hour: the signs are read hourly and each
// change found by bisection to the minute.
std::vector<MoonChange> SignChanges(UtcMinute from, UtcMinute until, Zodiac zodiac);
std::vector<MoonChange> NakshatraChanges(UtcMinute from, UtcMinute until);

enum class MoonQuarter { kNew, kFirstQuarter, kFull, kLastQuarter };

// "new", "firstQuarter", "full", "lastQuarter"; and "New Moon", "First
// Quarter", "Full Moon", "Last Quarter".
std::string_view QuarterWord(MoonQuarter quarter);
std::string_view QuarterName(MoonQuarter quarter);

struct QuarterInstant {
  MoonQuarter kind = MoonQuarter::kNew;
  UtcMinute minute = 0;  // the whole minute nearest the instant
  friend bool operator==(const QuarterInstant&, const QuarterInstant&) = default;
};

// The quarters whose minute lies in [from, until), in time order: the
// instants at which the elongation the phase uses (the series' Moon less
// the Sun) is 0, 90, 180 and 270 degrees.
std::vector<QuarterInstant> Quarters(UtcMinute from, UtcMinute until);

// A stretch [from, until) of minutes.
struct MinuteSpan {
  UtcMinute from = 0;
  UtcMinute until = 0;
  friend bool operator==(const MinuteSpan&, const MinuteSpan&) = default;
};

// The stretches of [from, until) during which the value that was `atStart`
// at `from` and then changed as `changes` say is `wanted`.
std::vector<MinuteSpan> SpansWhere(int atStart, const std::vector<MoonChange>& changes, int wanted,
                                   UtcMinute from, UtcMinute until);

}  // namespace orvane
