#pragma once
// A local clock reading and how it falls in a zone's history: the words
// that both the zone files' reader and the birthplace's clock speak.

namespace orvane {

// A local clock time is unique, skipped (the clocks went forward over it)
// or repeated (the clocks went back over it).
enum class LocalTimeKind { Unique, Skipped, Repeated };

// A local date and clock time to the second.
struct LocalClockTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend bool operator==(const LocalClockTime&, const LocalClockTime&) = default;
};

}  // namespace orvane
