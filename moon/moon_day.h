#pragma once
// The Moon's day: the Moon's sign at every whole local clock minute of a
// birth date, 00:00 to 23:59, told as the sign at the first and the last
// minute and each change between them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/birth_inputs.h"
#include "chart/universal_time.h"
#include "moon/sidereal_moon.h"

namespace orvane {

// The birthplace clock's offset from Universal Time (seconds east) at a local
// clock minute; nothing where the clock has no reading for it. Empty: the
// birth's own zone shift (a list entry with its daylight-saving box) holds
// all day.
using ZoneShiftRule = std::function<std::optional<int>(const CivilMoment& localClock)>;

// minuteOfDay: the first minute (0..1439 after local midnight) in the new sign; sign codes "AR".."PI".
struct MoonDayChange {
  int minuteOfDay = 0;
  std::string from, to;
  friend bool operator==(const MoonDayChange&, const MoonDayChange&) = default;
};

struct MoonDay {
  int year = 0, month = 0, day = 0;
  std::string signAtStart, signAtEnd;  // at 00:00 and at 23:59
  std::vector<MoonDayChange> changes;  // in order of the local clock
  friend bool operator==(const MoonDay&, const MoonDay&) = default;
};

inline constexpr int kMinutesPerDay = 24 * 60;

// The Moon's day for the birth date of `birth`, each minute turned into
// Universal Time by the birth's own rule (DeriveUniversalTime) with the
// offset `rule` gives for it (WithUtcOffset). The sign at a minute is the reading's own
// in `zodiac`: MoonSignCode's, or that of the sidereal longitude with the
// correction of that minute; a minute whose longitude names no sign counts
// as sign "".
//
// The search asks for a few dozen minutes, not all 1,440. It assumes:
//  - the rule's offset from local clock to Universal Time changes at most
//    once between two whole hours of the clock (zone changes lie hours
//    apart), so sampling the offset hourly and bisecting finds every change;
//  - within a stretch of constant offset the Universal Time grows with the
//    clock, and the Moon, never retrograde and at most 16 degrees a day,
//    crosses at most one sign boundary, so the signs at the stretch's two
//    ends decide whether, and bisection where, it changes sign.
// Across an offset change the clock may jump back in Universal Time (an
// hour read twice) or forward (an hour skipped); the sign on either side is
// compared, so a day can then list more than one change, or a change back.
MoonDay ComputeMoonDay(const BirthInputs& birth, const ZoneShiftRule& rule = {},
                       Zodiac zodiac = Zodiac::kTropical);

}  // namespace orvane
