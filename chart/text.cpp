#include "chart/text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace orvane {

std::string WholeNumber(double v) {
  std::string text;
  AppendWholeNumber(v, text);
  return text;
}

void AppendWholeNumber(double v, std::string& text) {
  if (!std::isfinite(v) || std::fabs(v) > 1e15) v = 0;
  std::array<char, 24> digits{};  // 1e15 has 16 digits, and a minus sign
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<long long>(v)).ptr;
  text.append(digits.data(), end);
}

}  // namespace orvane
