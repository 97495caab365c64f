#include "form/co_brand_number.h"

#include <chrono>
#include <cmath>

namespace orvane {

std::int16_t CoBrandNumber(double r) {
  // nearbyint rounds in the current mode, which is to-nearest-even unless
  // someone changed it; the start-up code never does.
  return static_cast<std::int16_t>(std::nearbyint(r * 6.0 + 1.0));
}

double UniformUnit(std::mt19937_64& random) { return static_cast<double>(random() >> 11) * 0x1.0p-53; }

std::mt19937_64 SeededFromClock() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return std::mt19937_64(static_cast<std::uint64_t>(ticks));
}

}  // namespace orvane
