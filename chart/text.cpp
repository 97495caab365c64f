/*
 * Writes a double's whole part as digits; WholeNumber and AppendWholeNumber both end in
 * PutWholeNumber, which writes into a stack buffer.
 */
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
  std::array<char, kMaxWholeNumberChars> digits;  // written before read
  text.append(digits.data(), PutWholeNumber(v, digits.data()));
}

char* PutWholeNumber(double v, char* out) {
  // Clamping first keeps the cast to long long defined.
  if (!std::isfinite(v) || std::fabs(v) > 1e15) v = 0;
  return std::to_chars(out, out + kMaxWholeNumberChars, static_cast<long long>(v)).ptr;
}

}  // namespace orvane
