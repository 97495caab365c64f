#pragma once
// The tz database's compiled zone files (TZif, versions 1 to 4) and the
// POSIX TZ rules they end with, read into a zone's history of offsets from
// Greenwich.
//
// A TZif file starts with a 44-byte header: "TZif", a version byte (0,
// '2', '3' or '4'), 15 unused bytes and six big-endian 32-bit counts (UT/local
// indicators, standard/wall indicators, leap-second records, transition
// times, local time types, abbreviation characters). Its data block holds
// the transition times, one type index per transition, the local time types
// (a 32-bit offset east of Greenwich, a summer-time byte and an index into
// the abbreviations), the NUL-terminated abbreviations, the leap-second
// records and the two indicator arrays. From version 2 on, a second header
// and data block follow with 64-bit transition times (the block to use),
// and then a footer: a POSIX TZ string between two newlines that gives the
// clocks' rule after the last transition (empty where there is none).
//
// Times are whole seconds: "instants" count from 1970-01-01 00:00 UT, "local
// seconds" count a clock's reading from 1970-01-01 00:00 on that clock.

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tz/local_time.h"

namespace orvane::tzif {

// A local time type: what the clocks show between two transitions.
struct TimeType {
  std::int32_t utcOffset = 0;  // seconds east of Greenwich
  bool isDst = false;
  std::string abbreviation;
  friend bool operator==(const TimeType&, const TimeType&) = default;
};

// The day of a POSIX TZ rule's change.
struct RuleDate {
  enum class Form {
    Julian,       // "Jn": day 1..365 of the year, 29 February never counted
    ZeroBased,    // "n": day 0..365 of the year, 29 February counted
    MonthWeekDay  // "Mm.w.d": weekday d (0 Sunday) of week w (5 the last) of month m
  };
  Form form = Form::MonthWeekDay;
  int day = 0;  // Julian and ZeroBased
  int month = 1;
  int week = 1;
  int weekday = 0;
};

// A change of a POSIX TZ rule: the day, and the local time of day on the
// clocks in force before the change (-167 to 167 hours, 02:00 unless given).
struct RuleChange {
  RuleDate date;
  std::int32_t timeOfDay = 2 * 3600;
};

// "std offset [dst [offset] ,start[/time],end[/time]]": the standard time,
// and the summer time with the days it starts and ends. POSIX offsets count
// west of Greenwich; here they are turned to count east. Summer time is an
// hour ahead of standard time unless its offset is given.
struct PosixRule {
  TimeType standard;
  std::optional<TimeType> summer;
  RuleChange start;  // into summer time, on standard time
  RuleChange end;    // back to standard time, on summer time
};

// The rule of a TZ string, or nothing for a malformed one.
std::optional<PosixRule> ParsePosixRule(std::string_view text);

// Local seconds of a clock reading; months, days, hours, minutes and
// seconds out of range are carried over (13/1 is 1/1 of the next year).
std::int64_t LocalSecondsOf(long long year, long long month, long long day, long long hour, long long minute,
                            long long second);
LocalClockTime ClockTimeOf(std::int64_t localSeconds);

// Where a local clock reading falls in a zone's history.
struct CivilLookup {
  LocalTimeKind kind = LocalTimeKind::Unique;
  // A unique reading: `before` is the type in force. A skipped or repeated
  // one: the types before and from the change.
  const TimeType* before = nullptr;
  const TimeType* after = nullptr;
  // A skipped or repeated reading: the clocks were set from `changedFrom`
  // (the old offset's reading at the change) to `changedTo`.
  std::int64_t changedFrom = 0;
  std::int64_t changedTo = 0;
};

// A change of the offset from Greenwich.
struct OffsetChange {
  std::int64_t at = 0;            // the instant
  std::int64_t localBefore = 0;   // the old offset's reading at the change
  std::int64_t localAfter = 0;    // the new offset's reading at the change
  std::int32_t offsetBefore = 0;  // seconds east of Greenwich
  std::int32_t offsetAfter = 0;
};

// A zone's offsets through time: its transitions, extended by the footer's
// rule (when it has summer time) for 401 years after the last one; later
// years are answered from the year a whole number of 400-year cycles (the
// Gregorian calendar's) earlier.
class Zone {
 public:
  // The zone of a TZif file's bytes, or nothing for a file that is not
  // well formed (every count and index is checked against the data).
  // `why`, when given, receives what is wrong with a refused file.
  static std::optional<Zone> Parse(std::span<const unsigned char> bytes, std::string* why = nullptr);

  // Readings beyond 2^61 seconds either side (any reading of int fields is
  // well inside) are taken as 2^61 seconds.
  CivilLookup Lookup(std::int64_t localSeconds) const;

  // The changes of offset at instants after `from` and before `until`.
  std::vector<OffsetChange> OffsetChanges(std::int64_t from, std::int64_t until) const;

 private:
  struct Transition {
    std::int64_t at = 0;
    std::size_t type = 0;
    std::int64_t localBefore = 0;  // the last second on the old offset
    std::int64_t localAfter = 0;   // the first second on the new offset
  };

  std::size_t TypeIndex(const TimeType& type);
  bool ApplyFooter(const PosixRule& rule);
  bool Finish();
  const TimeType& TypeBefore(std::size_t transition) const;
  CivilLookup LookupInRange(std::int64_t localSeconds) const;

  std::vector<TimeType> types_;
  std::vector<Transition> transitions_;
  std::size_t initialType_ = 0;  // in force before the first transition
  // Where the footer's rule added transitions: the local seconds of the
  // first second after its last year, and, in a file with no transitions of
  // its own, of its first year. A reading outside them is answered from
  // the reading whole 400-year cycles away inside them.
  std::int64_t ruleFrom_ = std::numeric_limits<std::int64_t>::min();
  std::int64_t ruleUntil_ = std::numeric_limits<std::int64_t>::max();
};

// The directory of the zone files: $TZDIR where set, else the system's.
std::string ZoneDirectory();

// The zone of a TZif file, or nothing for a file that cannot be read, is
// not a regular file, is larger than 1 MiB or is not well formed; `why`, when
// given, receives which.
std::optional<Zone> LoadZoneFile(const std::string& path, std::string* why = nullptr);

}  // namespace orvane::tzif
