#include "tz/zone_clock.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <shared_mutex>

#include <sys/stat.h>

#include "tz/tzif.h"

namespace orvane {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr double kMeanTimeSecondsPerDegree = 240.0;  // 4 s per minute of arc
constexpr std::string_view kLocalMeanTime = "LMT";
constexpr std::size_t kLongestZoneId = 64;

bool IsIdCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '+' || c == '.';
}

// A zone id names a file below the zone directory. Only names shaped like
// the database's own are read: components of letters, digits and "_-+.",
// none of them "." or "..", no leading "/", not "localtime" (the computer's
// own zone) and not the leap-second ("right/") or "posix/" copies.
bool LooksLikeZoneId(std::string_view id) {
  if (id.empty() || id.size() > kLongestZoneId || id == "localtime") return false;
  if (id.starts_with("right/") || id.starts_with("posix/")) return false;
  std::size_t start = 0;
  while (start <= id.size()) {
    const std::size_t end = std::min(id.find('/', start), id.size());
    const std::string_view part = id.substr(start, end - start);
    if (part.empty() || part == "." || part == ".." || part.front() == '-') return false;
    for (const char c : part) {
      if (!IsIdCharacter(c)) return false;
    }
    start = end + 1;
  }
  return true;
}

// The zones loaded so far, each read from the database once per process.
// One instance lives in a function-local static (initialised once, thread
// safe); readers share the lock, a first load takes it alone. Entries are
// never removed, so a zone's address stays valid for the process. Ids that
// the database does not know are not kept, so typed nonsense cannot grow
// the map.
class ZoneCache {
 public:
  const tzif::Zone* Find(std::string_view id) {
    {
      std::shared_lock lock(mutex_);
      if (const auto found = zones_.find(id); found != zones_.end()) return &found->second;
    }
    if (!LooksLikeZoneId(id)) return nullptr;
    std::optional<tzif::Zone> zone = tzif::LoadZoneFile(tzif::ZoneDirectory() + '/' + std::string(id));
    if (!zone) return nullptr;
    std::unique_lock lock(mutex_);
    return &zones_.try_emplace(std::string(id), std::move(*zone)).first->second;
  }

 private:
  std::shared_mutex mutex_;
  std::map<std::string, tzif::Zone, std::less<>> zones_;
};

ZoneCache& Zones() {
  static ZoneCache cache;
  return cache;
}

ZoneReading ReadingOf(const tzif::TimeType& type, double longitudeEastDegrees) {
  ZoneReading reading{type.utcOffset, type.abbreviation, type.isDst};
  if (reading.abbreviation == kLocalMeanTime) {
    reading.utcOffsetSeconds =
        static_cast<int>(std::lround(longitudeEastDegrees * kMeanTimeSecondsPerDegree));
  }
  return reading;
}

}  // namespace

std::optional<LocalTimeResolution> ResolveLocalTime(std::string_view zoneId, int year, int month, int day,
                                                    int hour, int minute, int second,
                                                    double longitudeEastDegrees, Fold fold) {
  const tzif::Zone* zone = Zones().Find(zoneId);
  if (zone == nullptr) return std::nullopt;
  const tzif::CivilLookup found = zone->Lookup(tzif::LocalSecondsOf(year, month, day, hour, minute, second));

  LocalTimeResolution resolution;
  resolution.kind = found.kind;
  if (found.kind == LocalTimeKind::Unique) {
    resolution.used = ReadingOf(*found.before, longitudeEastDegrees);
    return resolution;
  }
  resolution.changedFrom = tzif::ClockTimeOf(found.changedFrom);
  resolution.changedTo = tzif::ClockTimeOf(found.changedTo);
  ZoneReading before = ReadingOf(*found.before, longitudeEastDegrees);
  ZoneReading after = ReadingOf(*found.after, longitudeEastDegrees);
  if (fold == Fold::Later) std::swap(before, after);
  resolution.used = std::move(before);
  resolution.other = std::move(after);
  return resolution;
}

std::optional<ZoneReading> ZoneReadingAtInstant(std::string_view zoneId, std::int64_t utcSeconds) {
  const tzif::Zone* zone = Zones().Find(zoneId);
  if (zone == nullptr) return std::nullopt;
  // Offsets lie within a day of Greenwich: with no change within two days
  // either side, the reading of the instant's own UTC time falls in the
  // same offset, and else the nearest change tells it.
  constexpr std::int64_t kReach = std::int64_t{2} * 24 * kSecondsPerHour;
  const std::vector<tzif::OffsetChange> changes =
      zone->OffsetChanges(utcSeconds - kReach, utcSeconds + kReach);
  std::optional<int> offset;
  for (const tzif::OffsetChange& change : changes) {
    if (change.at <= utcSeconds) {
      offset = change.offsetAfter;
    } else if (!offset) {
      offset = change.offsetBefore;
    }
  }
  const tzif::CivilLookup found = zone->Lookup(utcSeconds + offset.value_or(0));
  const tzif::TimeType* type = found.before;
  if (offset && found.after != nullptr && found.after->utcOffset == *offset) type = found.after;
  if (type == nullptr) return std::nullopt;
  return ZoneReading{type->utcOffset, type->abbreviation, type->isDst};
}

bool IsKnownZone(std::string_view zoneId) { return Zones().Find(zoneId) != nullptr; }

std::optional<RefusedZoneFile> RefusedZoneFileOf(std::string_view zoneId) {
  if (!LooksLikeZoneId(zoneId) || Zones().Find(zoneId) != nullptr) return std::nullopt;
  RefusedZoneFile refused{tzif::ZoneDirectory() + '/' + std::string(zoneId), {}};
  struct stat status {};
  // A loop of symbolic links has no target to look at, but is there.
  if (::stat(refused.path.c_str(), &status) != 0 && errno != ELOOP) return std::nullopt;
  if (tzif::LoadZoneFile(refused.path, &refused.reason)) return std::nullopt;
  return refused;
}

std::string ZoneFileProblem(std::string_view zoneId) {
  const auto refused = RefusedZoneFileOf(zoneId);
  return refused ? "the zone file " + refused->path + " is refused: " + refused->reason : std::string();
}

std::function<std::optional<int>(const CivilMoment& localClock)> MakeZoneShiftRule(
    std::string zoneId, double longitudeEastDegrees) {
  return [zoneId = std::move(zoneId), longitudeEastDegrees](const CivilMoment& clock) -> std::optional<int> {
    const auto resolved = ResolveLocalTime(zoneId, clock.year, clock.month, clock.day, clock.hour,
                                           clock.minute, 0, longitudeEastDegrees);
    if (!resolved) return std::nullopt;
    return resolved->used.utcOffsetSeconds;
  };
}

std::string DescribeOffset(const ZoneReading& reading) {
  const int magnitude = std::abs(reading.utcOffsetSeconds);
  const int hours = magnitude / kSecondsPerHour;
  const int minutes = magnitude % kSecondsPerHour / kSecondsPerMinute;
  const int seconds = magnitude % kSecondsPerMinute;
  const auto twoDigits = [](int value) {
    return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
  };
  std::string text = "UTC";
  text += reading.utcOffsetSeconds < 0 ? '-' : '+';
  text += twoDigits(hours) + ':' + twoDigits(minutes);
  if (seconds != 0) text += ':' + twoDigits(seconds);
  // Numeric abbreviations ("+0530") only repeat the offset.
  const bool named = !reading.abbreviation.empty() && reading.abbreviation.front() != '+' &&
                     reading.abbreviation.front() != '-';
  if (named) text += ", " + reading.abbreviation;
  if (reading.abbreviation == kLocalMeanTime) {
    text += ", local mean time";
  } else if (reading.isDst) {
    text += ", summer time";
  }
  return text;
}

}  // namespace orvane
