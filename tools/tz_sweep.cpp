// The resolver's side of the time-zone sweep (tools/tz-sweep drives it and
// compares with Python's zoneinfo on the same database).
//
//   tz_sweep resolve        reads "zone year month day hour minute second
//                           longitudeEast" lines and prints, for each,
//                           "kind usedOffset usedAbbreviation otherOffset"
//                           (otherOffset "-" for a unique time); a zone
//                           that is not known prints "unknown".
//   tz_sweep changes ZONE   prints the local clock time in the middle of
//                           every skipped and repeated stretch from 1901 to
//                           2050, one "year month day hour minute second"
//                           a line.

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "tz/tzif.h"
#include "tz/zone_clock.h"

namespace {

const char* KindName(orvane::LocalTimeKind kind) {
  switch (kind) {
    case orvane::LocalTimeKind::Skipped:
      return "skipped";
    case orvane::LocalTimeKind::Repeated:
      return "repeated";
    case orvane::LocalTimeKind::Unique:
      break;
  }
  return "unique";
}

int Resolve() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string zone;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    double lon = 0;
    if (!(in >> zone >> y >> mo >> d >> h >> mi >> s >> lon)) {
      std::cout << "bad\n";
      continue;
    }
    const auto r = orvane::ResolveLocalTime(zone, y, mo, d, h, mi, s, lon);
    if (!r) {
      std::cout << "unknown\n";
      continue;
    }
    std::cout << KindName(r->kind) << ' ' << r->used.utcOffsetSeconds << ' ' << r->used.abbreviation << ' ';
    if (r->other) {
      std::cout << r->other->utcOffsetSeconds << '\n';
    } else {
      std::cout << "-\n";
    }
  }
  return 0;
}

int Changes(const std::string& name) {
  const auto zone = orvane::tzif::LoadZoneFile(orvane::tzif::ZoneDirectory() + '/' + name);
  if (!zone) {
    std::cerr << "tz_sweep: unknown zone " << name << '\n';
    return 2;
  }
  const std::int64_t from = orvane::tzif::LocalSecondsOf(1900, 12, 30, 0, 0, 0);
  const std::int64_t until = orvane::tzif::LocalSecondsOf(2051, 1, 2, 0, 0, 0);
  for (const orvane::tzif::OffsetChange& change : zone->OffsetChanges(from, until)) {
    // The stretch runs between the two clock readings of the change.
    const orvane::LocalClockTime middle =
        orvane::tzif::ClockTimeOf(change.localBefore + (change.offsetAfter - change.offsetBefore) / 2);
    if (middle.year >= 1901 && middle.year <= 2050) {
      std::printf("%d %d %d %d %d %d\n", middle.year, middle.month, middle.day, middle.hour, middle.minute,
                  middle.second);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "resolve" && argc == 2) return Resolve();
  if (mode == "changes" && argc == 3) return Changes(argv[2]);
  std::cerr << "usage: tz_sweep resolve < cases | tz_sweep changes ZONE\n";
  return 2;
}
