// libFuzzer target: the TZif reader on any bytes, then every way the program
// asks a zone for its offsets. Nothing may read out of bounds, overflow or
// fail to end.

#include <cstddef>
#include <cstdint>
#include <span>

#include "tz/tzif.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto zone = orvane::tzif::Zone::Parse(std::span<const unsigned char>(data, size));
  if (!zone) return 0;
  for (const long long year : {1901LL, 1970LL, 1990LL, 2050LL, 2400LL, -5000LL, 300000LL}) {
    for (const long long month : {1LL, 3LL, 7LL, 10LL}) {
      zone->Lookup(orvane::tzif::LocalSecondsOf(year, month, 1, 12, 0, 0));
      zone->Lookup(orvane::tzif::LocalSecondsOf(year, month, 31, 1, 30, 0));
    }
  }
  zone->Lookup(INT64_MAX);
  zone->Lookup(INT64_MIN);
  const std::int64_t from = orvane::tzif::LocalSecondsOf(1901, 1, 1, 0, 0, 0);
  const std::int64_t until = orvane::tzif::LocalSecondsOf(2051, 1, 1, 0, 0, 0);
  zone->OffsetChanges(from, until);
  return 0;
}
