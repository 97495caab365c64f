#include "chart/position_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "chart/chart_state.h"
#include "chart/text.h"

namespace orvane {
namespace {

constexpr std::string_view kDegreeSign = "\u00B0";
static_assert(kDegreeSign.size() == 2);

// Whole degrees, minutes and seconds of a non-negative angle, each truncated.
struct Dms {
  double degrees;
  double minutes;
  double seconds;
};

// floor() of a value that is not negative: below 2^52 the conversion to a
// whole number cuts off exactly what floor() does, without a call.
double FloorOfNonNegative(double x) {
  constexpr double kWholeAbove = 4503599627370496.0;  // 2^52: every double from here on is whole
  return x < kWholeAbove ? static_cast<double>(static_cast<long long>(x)) : std::floor(x);
}

Dms SplitDms(double x) {
  const double D = FloorOfNonNegative(x);
  const double f = 60.0 * (x - D);
  const double M = FloorOfNonNegative(f);
  const double S = FloorOfNonNegative(60.0 * (f - M));
  return {D, M, S};
}

bool IsBelow100(double v) { return v >= 0.0 && v < 100.0; }

// "00" to "99", two characters each: the digits of a number below 100 read
// from one place instead of divided out.
constexpr std::array<char, 200> TwoDigits() {
  std::array<char, 200> digits{};
  for (std::size_t n = 0; n < 100; ++n) {
    digits[2 * n] = static_cast<char>('0' + n / 10);
    digits[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return digits;
}
constexpr std::array<char, 200> kTwoDigits = TwoDigits();

// Writes a whole number from 0 to 99 without a leading zero; returns the end.
char* PutBelow100(double v, char* out) {
  const auto whole = static_cast<std::size_t>(v);
  const char* digits = &kTwoDigits[2 * whole];
  if (whole >= 10) *out++ = digits[0];
  *out++ = digits[1];
  return out;
}

// Writes the few characters of `part` at `out`; returns the end. The parts
// are the one or two digits of a number or a three-letter abbreviation:
// those sizes are copied as fixed sizes, which take a move or two instead
// of a loop or a call. Marked inline so that the compiler copies it into its
// callers rather than calling it.
inline char* PutShort(std::string_view part, char* out) {
  switch (part.size()) {
    case 1:
      *out = part[0];
      return out + 1;
    case 2:
      std::memcpy(out, part.data(), 2);
      return out + 2;
    case 3:
      std::memcpy(out, part.data(), 3);
      return out + 3;
    default:
      return std::copy(part.begin(), part.end(), out);
  }
}

// PutWholeNumber, with the numbers below 100 that degrees, minutes and
// seconds mostly are written from the table.
char* PutWhole(double v, char* out) { return IsBelow100(v) ? PutBelow100(v, out) : PutWholeNumber(v, out); }

// The room PutDms and an abbreviation after it can need: three numbers and a
// dozen more bytes.
constexpr std::size_t kMaxPositionText = 3 * kMaxWholeNumberChars + 16;

// Writes D° M' S" at `out`, which has room for kMaxPositionText bytes;
// returns the end.
char* PutDms(const Dms& dms, char* out) {
  out = PutWhole(dms.degrees, out);
  out = std::copy(kDegreeSign.begin(), kDegreeSign.end(), out);
  *out++ = ' ';
  out = PutWhole(dms.minutes, out);
  *out++ = '\'';
  *out++ = ' ';
  out = PutWhole(dms.seconds, out);
  *out++ = '"';
  return out;
}

// Writes `part` at `out`, with a leading 0 when it has fewer than two
// characters; returns the end.
char* PutPaddedTwo(std::string_view part, char* out) {
  if (part.size() <= 1) *out++ = '0';
  return PutShort(part, out);
}

// The first degree sign of `text`, or npos. Position texts are a dozen
// bytes: a plain scan is cheaper than a library search.
std::size_t FindDegreeSign(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == kDegreeSign[0] && text[i + 1] == kDegreeSign[1]) return i;
  }
  return std::string_view::npos;
}

// The first `c` in `text`, or npos.
std::size_t FindChar(std::string_view text, char c) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == c) return i;
  }
  return std::string_view::npos;
}

}  // namespace

void FormatSignPositionInto(double longitude, std::string& out) {
  const double x = std::fabs(longitude);
  Dms dms = SplitDms(x);
  const double k = FloorOfNonNegative(dms.degrees / 30.0);
  // The degrees within the sign; one subtraction instead of a loop of 30s so
  // that a huge argument cannot spin.
  if (dms.degrees >= 30.0) dms.degrees -= 30.0 * k;
  const int sign = (std::isfinite(k) && k < kSignCount) ? static_cast<int>(k) : kSignCount;
  std::array<char, kMaxPositionText> text;  // written before read
  char* end = PutDms(dms, text.data());
  *end++ = ' ';
  end = PutShort(SignAbbrev(sign), end);
  // Into the storage the text already has: a state computed again mostly
  // holds one as long.
  out.assign(text.data(), end);
}

std::string FormatSignPosition(double longitude) {
  std::string text;
  FormatSignPositionInto(longitude, text);
  return text;
}

std::string FormatDMS(double angle) {
  std::array<char, kMaxPositionText> text;  // written before read
  char* end = text.data();
  if (angle < 0) *end++ = '-';
  end = PutDms(SplitDms(std::fabs(angle)), end);
  return {text.data(), end};
}

void ShortPositionInto(std::string_view longText, std::string& out) {
  const std::string_view t = TrimSpaces(longText);
  const std::size_t degree = FindDegreeSign(t);
  if (degree == std::string_view::npos) {
    out.clear();
    return;
  }
  const std::string_view degreePart = TrimSpaces(t.substr(0, degree));
  const std::string_view afterDegree = t.substr(degree + kDegreeSign.size());
  const std::string_view minutePart = TrimSpaces(afterDegree.substr(0, FindChar(afterDegree, '\'')));
  const std::string_view abbrev =
      TrimSpaces(longText.size() >= 3 ? longText.substr(longText.size() - 3) : longText);

  const auto padded = [](std::string_view part) { return part.size() + (part.size() <= 1 ? 1 : 0); };
  out.resize(padded(degreePart) + 1 + abbrev.size() + 1 + padded(minutePart));
  char* end = PutPaddedTwo(degreePart, out.data());
  *end++ = ' ';
  end = PutShort(abbrev, end);
  *end++ = ' ';
  PutPaddedTwo(minutePart, end);
}

std::string ShortPosition(std::string_view longText) {
  std::string text;
  ShortPositionInto(longText, text);
  return text;
}

double Normalize360(double angle) {
  if (angle < 0) angle += 360.0;
  if (angle > 360.0) angle -= 360.0;
  return angle;
}

}  // namespace orvane
