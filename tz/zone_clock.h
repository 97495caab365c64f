#pragma once
// The birthplace's own clock: which offset from Greenwich a region's clocks
// kept on a given local date and time, from the system's tz database.
//
// Offsets are in seconds east of Greenwich (the opposite sign of the chart
// state's zone shift). A local clock time can be unique, skipped (the clocks
// went forward over it) or repeated (the clocks went back over it); for the
// last two both offsets are reported, and `Fold` says which one is used.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "chart/universal_time.h"
#include "tz/local_time.h"

namespace orvane {

// Which offset of a skipped or repeated time: Earlier is the one in force
// before the change (the default), Later the one in force after it.
enum class Fold { Earlier, Later };

struct ZoneReading {
  int utcOffsetSeconds = 0;  // east of Greenwich
  std::string abbreviation;  // the database's, "LMT" for local mean time
  bool isDst = false;        // the database counts this offset as summer time
};

struct LocalTimeResolution {
  LocalTimeKind kind = LocalTimeKind::Unique;
  ZoneReading used;
  std::optional<ZoneReading> other;  // the offset not used, for a skipped or repeated time
  // For a skipped or repeated time: the clocks were set from `changedFrom`
  // to `changedTo` (both on the database's offsets).
  LocalClockTime changedFrom;
  LocalClockTime changedTo;
};

// The offset of `zoneId` (an IANA id such as "Europe/London") at the given
// local clock time, or nothing for a zone id that the database does not
// know. Where the database gives the zone's local mean time (abbreviation
// "LMT"), the birthplace's own mean time is used instead: 4 seconds per
// minute of arc east of Greenwich, rounded to the second. Months and days
// out of range are carried into the next month or year.
std::optional<LocalTimeResolution> ResolveLocalTime(std::string_view zoneId, int year, int month, int day,
                                                    int hour, int minute, int second,
                                                    double longitudeEastDegrees, Fold fold = Fold::Earlier);

// The reading of `zoneId`'s clocks at an instant (seconds since 1970-01-01
// 00:00 UTC), with the database's own offset for its local mean time; nothing
// for a zone id that the database does not know.
std::optional<ZoneReading> ZoneReadingAtInstant(std::string_view zoneId, std::int64_t utcSeconds);

// True for a zone id that names a zone of the system's tz database.
bool IsKnownZone(std::string_view zoneId);

// An id whose file exists in the tz database but is refused: the file and
// the reader's reason ("it is not a TZif file").
struct RefusedZoneFile {
  std::string path;
  std::string reason;
};
std::optional<RefusedZoneFile> RefusedZoneFileOf(std::string_view zoneId);

// For an id whose file exists in the tz database but is refused, why
// ("the zone file /usr/share/zoneinfo/X is refused: it is not a TZif
// file"); otherwise empty.
std::string ZoneFileProblem(std::string_view zoneId);

// The offset (seconds east) that the zone's clock keeps at a local clock
// minute, with the default Fold, for the Moon's day to read each minute on;
// nothing for an unknown zone.
std::function<std::optional<int>(const CivilMoment& localClock)> MakeZoneShiftRule(
    std::string zoneId, double longitudeEastDegrees);

// The atlas place nearest to a point, and the zone its clocks keep.
struct NearZone {
  std::string zoneId;
  std::string placeName;
};

// Finds the atlas place nearest to a latitude (North positive) and a
// longitude (East positive), both in degrees. An empty finder stands for a
// build without an atlas.
using NearestZoneFinder = std::function<std::optional<NearZone>(double latitude, double longitudeEast)>;

// "UTC+02:00, CEST, summer time"; seconds are shown only where the offset
// has them ("UTC+00:19:32, AMT").
std::string DescribeOffset(const ZoneReading& reading);

}  // namespace orvane
