#include "chart/text.h"

#include <cmath>

namespace orvane {

std::string WholeNumber(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 1e15) return "0";
  return std::to_string(static_cast<long long>(v));
}

}  // namespace orvane
