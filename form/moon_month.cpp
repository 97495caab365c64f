/*
 * Builds one calendar month of the Moon as one IANA zone's clock keeps it. Each local midnight is
 * found as a UTC minute by bisection. The span from the 1st's midnight to the next month's 1st
 * bounds the search for sign ingresses and quarters, and each event is stamped with the zone's
 * offset at its own minute. With a natal Moon, spans in the natal sign, in the eighth sign from it
 * and in the birth nakshatra are added. Each day then collects the indices of its ingresses and
 * phases, the signs it passes through and the personal kinds it touches.
 */
#include "form/moon_month.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "chart/calendar.h"
#include "chart/chart_state.h"
#include "chart/signs.h"
#include "form/birth_clock.h"
#include "form/birth_text.h"
#include "form/find_command.h"
#include "moon/moon_sign.h"
#include "tz/tzif.h"
#include "tz/zone_clock.h"

namespace orvane {
namespace {

constexpr std::int64_t kSecondsPerMinute = 60;

// Offset east of Greenwich in seconds at the UTC minute. A zone the reader gives no reading for
// counts as offset zero, the same as UTC.
int OffsetAt(std::string_view zoneId, UtcMinute minute) {
  const auto reading = ZoneReadingAtInstant(zoneId, minute * kSecondsPerMinute);
  return reading ? reading->utcOffsetSeconds : 0;
}

// The clock's reading at a minute, in seconds of local time.
std::int64_t LocalSecondsAt(std::string_view zoneId, UtcMinute minute) {
  return minute * kSecondsPerMinute + OffsetAt(zoneId, minute);
}

// The first whole UTC minute whose clock reading is on or after 00:00 of the
// day (the day may be out of its month's range and is carried over).
UtcMinute FirstMinuteOfLocalDay(std::string_view zoneId, int year, int month, int day) {
  // The day's 00:00 counted as if it were UTC seconds, so comparing it with LocalSecondsAt asks
  // whether the clock has reached that day yet.
  const std::int64_t midnight = tzif::LocalSecondsOf(year, month, day, 0, 0, 0);
  const UtcMinute guess = midnight / kSecondsPerMinute;
  // Offsets lie within a day of Greenwich.
  UtcMinute lo = guess - 2 * kMinutesPerUtcDay;  // before the day on every clock
  UtcMinute hi = guess + 2 * kMinutesPerUtcDay;  // within or after it
  // The bisection keeps the clock reading at lo before midnight and at hi on or after it, so hi
  // ends as the first minute that reaches the day. For example, in a zone at +05:30, hi ends 330
  // minutes before guess, at 18:30 UTC of the previous day.
  while (hi - lo > 1) {
    const UtcMinute mid = lo + (hi - lo) / 2;
    if (LocalSecondsAt(zoneId, mid) >= midnight) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return hi;
}

// Pads to at least two digits: 5 gives "05", 12 gives "12".
std::string TwoDigits(int value) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "%02d", value);
  return text.data();
}

// Clock fields of the UTC minute shifted by the offset in seconds; an offset of 0 gives UTC's own
// fields.
LocalClockTime ClockAt(UtcMinute minute, int offsetSeconds) {
  return tzif::ClockTimeOf(minute * kSecondsPerMinute + offsetSeconds);
}

std::string DateTimeText(const LocalClockTime& t) {
  std::array<char, 40> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute);
  return text.data();
}

}  // namespace

// Runs the whole Find reading with the requested zodiac and keeps only the Moon. The sign index is
// the kZodiac row whose code equals the reading's sign code, and stays -1 when no row matches. The
// nakshatra comes from the sidereal part of the reading.
NatalMoon NatalMoonOf(const BirthData& birth, Zodiac zodiac) {
  BirthData asked = birth;
  asked.zodiac = zodiac;
  // Today's date only dates the periods running now, which the natal Moon
  // does not read.
  constexpr CivilDate kAnyDay{kFirstBirthYear, 1, 1};
  const FindResult found = Find(asked, kAnyDay);
  NatalMoon natal;
  for (int k = 0; k < kSignCount; ++k) {
    if (kZodiac[static_cast<std::size_t>(k)].code == found.strSignCode) natal.sign = k;
  }
  natal.nakshatra = found.sidereal.nakshatraNumber;
  natal.timeUnknown = birth.timeUnknown;
  return natal;
}

// Adding 7 and wrapping counts the sign itself as the first: Leo (4) gives (4 + 7) % 12 = 11,
// Pisces. An index outside the signs gives -1, the same value NatalMoon uses for no sign.
int ChandrashtamaSign(int sign) {
  if (sign < 0 || sign >= kSignCount) return -1;
  constexpr int kEighthFromFirst = 7;
  return (sign + kEighthFromFirst) % kSignCount;
}

// Indexed by the enumerator's value, so the words must stay in PersonalKind's declaration order.
std::string_view PersonalKindWord(PersonalKind kind) {
  constexpr std::array<std::string_view, 3> kWords{"natalSign", "chandrashtama", "janmaNakshatra"};
  return kWords[static_cast<std::size_t>(kind)];
}

std::optional<MoonMonth> ComputeMoonMonth(int year, int month, std::string_view zoneId, Zodiac zodiac,
                                          const std::optional<NatalMoon>& natal) {
  // A month outside 1..12, or a zone the tz database does not know, gives nothing; the year is not
  // checked here.
  if (month < 1 || month > 12 || !IsKnownZone(zoneId)) return std::nullopt;
  MoonMonth result;
  result.year = year;
  result.month = month;
  result.zoneId = zoneId;
  result.zodiac = zodiac;
  result.natal = natal;

  // There are dayCount + 1 starts: the last is the next month's 1st, reached by carrying day
  // dayCount + 1 over, so day d spans starts[d-1] to starts[d]. March, for example, gives 32
  // starts.
  const int dayCount = DaysInMonth(year, month);
  std::vector<UtcMinute> starts;
  starts.reserve(static_cast<std::size_t>(dayCount) + 1);
  for (int day = 1; day <= dayCount + 1; ++day)
    starts.push_back(FirstMinuteOfLocalDay(zoneId, year, month, day));
  result.span = {starts.front(), starts.back()};
  const UtcMinute from = result.span.from;
  const UtcMinute until = result.span.until;

  // Kept once because both the ingresses and the natal-sign and chandrashtama spans are built from
  // the same list.
  const std::vector<MoonChange> signChanges = SignChanges(from, until, zodiac);
  for (const MoonChange& change : signChanges) {
    // Each event carries the offset at its own minute, so an event after a clock change within the
    // month shows the new offset.
    result.ingresses.push_back({change.minute, OffsetAt(zoneId, change.minute), change.from, change.to});
  }
  for (const QuarterInstant& quarter : Quarters(from, until)) {
    result.phases.push_back({quarter.kind, quarter.minute, OffsetAt(zoneId, quarter.minute)});
  }

  // The sign at the month's first minute, which the first ingress changes from.
  const int signAtStart = MoonSignAtMinute(from, zodiac);
  if (natal) {
    const auto add = [&](PersonalKind kind, const std::vector<MinuteSpan>& spans) {
      for (const MinuteSpan& span : spans) result.periods.push_back({kind, span});
    };
    // A sign of -1 or a nakshatra of 0 means that part of the natal Moon is unknown, so that kind
    // gets no periods.
    if (natal->sign >= 0) {
      add(PersonalKind::kNatalSign, SpansWhere(signAtStart, signChanges, natal->sign, from, until));
      add(PersonalKind::kChandrashtama,
          SpansWhere(signAtStart, signChanges, ChandrashtamaSign(natal->sign), from, until));
    }
    if (natal->nakshatra > 0) {
      add(PersonalKind::kJanmaNakshatra,
          SpansWhere(NakshatraAtMinute(from), NakshatraChanges(from, until), natal->nakshatra, from, until));
    }
  }

  // One pass over the days. Ingresses and phases are in time order, so the two cursors only
  // advance, and each event lands in the first day whose end lies after it, which is its own day.
  int sign = signAtStart;
  std::size_t nextIngress = 0;
  std::size_t nextPhase = 0;
  for (int day = 1; day <= dayCount; ++day) {
    MoonMonthDay entry;
    entry.day = day;
    entry.span = {starts[static_cast<std::size_t>(day - 1)], starts[static_cast<std::size_t>(day)]};
    // The day opens with the sign carried over from the previous day, and each ingress appends the
    // sign entered: a day with one ingress lists two signs.
    entry.signs.push_back(sign);
    while (nextIngress < result.ingresses.size() && result.ingresses[nextIngress].minute < entry.span.until) {
      entry.ingresses.push_back(nextIngress);
      sign = result.ingresses[nextIngress].to;
      entry.signs.push_back(sign);
      ++nextIngress;
    }
    while (nextPhase < result.phases.size() && result.phases[nextPhase].minute < entry.span.until) {
      entry.phases.push_back(nextPhase++);
    }
    // Kinds are tried in enum order, which gives MoonMonthDay::personal its order. The overlap
    // test is half-open, so a period that ends exactly at the day's start does not touch the day.
    for (const PersonalKind kind :
         {PersonalKind::kNatalSign, PersonalKind::kChandrashtama, PersonalKind::kJanmaNakshatra}) {
      const bool touches =
          std::any_of(result.periods.begin(), result.periods.end(), [&](const PersonalPeriod& p) {
            return p.kind == kind && p.span.from < entry.span.until && p.span.until > entry.span.from;
          });
      if (touches) entry.personal.push_back(kind);
    }
    result.days.push_back(std::move(entry));
  }
  return result;
}

// The minute read with no offset, then a trailing "Z".
std::string UtcMinuteText(UtcMinute minute) { return DateTimeText(ClockAt(minute, 0)) + 'Z'; }

std::string LocalMinuteText(UtcMinute minute, int offsetSeconds) {
  // The sign comes from the offset, and the hours and minutes from its magnitude: -12600 s gives
  // "-03:30". Seconds are added only when the offset has them: 4075 s gives "+01:07:55".
  const int magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
  std::string text = DateTimeText(ClockAt(minute, offsetSeconds));
  text += offsetSeconds < 0 ? '-' : '+';
  text += TwoDigits(magnitude / 3600) + ':' + TwoDigits(magnitude % 3600 / 60);
  if (magnitude % 60 != 0) text += ':' + TwoDigits(magnitude % 60);
  return text;
}

std::string LocalClockText(UtcMinute minute, int offsetSeconds) {
  const LocalClockTime t = ClockAt(minute, offsetSeconds);
  return TwoDigits(t.hour) + ':' + TwoDigits(t.minute);
}

// ZodiacSignAt gives no row for an index it does not hold, and that becomes an empty view.
std::string_view SignCodeOf(int sign) {
  const ZodiacSign* row = ZodiacSignAt(sign);
  return row ? row->code : std::string_view{};
}

std::string_view SignNameOf(int sign) {
  const ZodiacSign* row = ZodiacSignAt(sign);
  return row ? row->name : std::string_view{};
}

// Three sources tried in order, each accepted only when IsKnownZone knows the id: TZ with an
// optional leading colon dropped, then the part of the /etc/localtime link target after its last
// "zoneinfo/", then the first line of /etc/timezone.
std::string ComputerZoneId() {
  if (const char* tz = std::getenv("TZ"); tz != nullptr) {
    std::string_view id = tz;
    if (id.starts_with(':')) id.remove_prefix(1);
    if (IsKnownZone(id)) return std::string(id);
  }
  std::error_code error;
  // The error_code overload reports a path that is not a link through `error` instead of throwing.
  const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
  if (!error) {
    const std::string text = target.string();
    const std::string_view marker = "zoneinfo/";
    if (const auto at = text.rfind(marker); at != std::string::npos) {
      std::string id = text.substr(at + marker.size());
      if (IsKnownZone(id)) return id;
    }
  }
  std::ifstream file("/etc/timezone");
  std::string id;
  if (file && std::getline(file, id) && IsKnownZone(id)) return id;
  return "UTC";
}

std::optional<CalendarMonth> ReadCalendarMonth(std::string_view text) {
  // YYYY-MM: the date reader with the first day put to it.
  if (text.size() < 6 || text.size() > 7 || text.find('-') != 4) return std::nullopt;
  const auto date = ReadTextDate(std::string(text) + "-01");
  if (!date || date->year < kFirstCalendarYear || date->year > kLastCalendarYear) return std::nullopt;
  return CalendarMonth{date->year, date->month};
}

}  // namespace orvane
