#include "chart/position_text.h"

#include <algorithm>
#include <array>
#include <cmath>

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

Dms SplitDms(double x) {
  const double D = std::floor(x);
  const double f = 60.0 * (x - D);
  const double M = std::floor(f);
  const double S = std::floor(60.0 * (f - M));
  return {D, M, S};
}

// The room PutDms and an abbreviation after it can need: three numbers and a
// dozen more bytes.
constexpr std::size_t kMaxPositionText = 3 * kMaxWholeNumberChars + 16;

// Writes D° M' S" at `out`, which has room for kMaxPositionText bytes;
// returns the end.
char* PutDms(const Dms& dms, char* out) {
  out = PutWholeNumber(dms.degrees, out);
  out = std::copy(kDegreeSign.begin(), kDegreeSign.end(), out);
  *out++ = ' ';
  out = PutWholeNumber(dms.minutes, out);
  *out++ = '\'';
  *out++ = ' ';
  out = PutWholeNumber(dms.seconds, out);
  *out++ = '"';
  return out;
}

// `part` with a leading 0 when it has fewer than two characters.
void AppendPaddedTwo(std::string_view part, std::string& out) {
  if (part.size() <= 1) out += '0';
  out += part;
}

// The long form written into `out`, in the storage it already has: a chart
// computed again into the same state allocates nothing for it.
void FormatSignPositionInto(double longitude, std::string& out) {
  const double x = std::fabs(longitude);
  Dms dms = SplitDms(x);
  const double k = std::floor(dms.degrees / 30.0);
  // The degrees within the sign; one subtraction instead of a loop of 30s so
  // that a huge argument cannot spin.
  if (dms.degrees >= 30.0) dms.degrees -= 30.0 * k;
  const int sign = (std::isfinite(k) && k < kSignCount) ? static_cast<int>(k) : kSignCount;
  std::array<char, kMaxPositionText> text;  // written before read
  char* end = PutDms(dms, text.data());
  *end++ = ' ';
  const std::string_view abbrev = SignAbbrev(sign);
  end = std::copy(abbrev.begin(), abbrev.end(), end);
  // Into the storage the text already has: a state computed again mostly
  // holds one as long.
  out.assign(text.data(), end);
}

}  // namespace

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
  const std::size_t degree = t.find(kDegreeSign);
  if (degree == std::string_view::npos) {
    out.clear();
    return;
  }
  const std::string_view degreePart = TrimSpaces(t.substr(0, degree));
  const std::string_view afterDegree = t.substr(degree + kDegreeSign.size());
  const std::string_view minutePart = TrimSpaces(afterDegree.substr(0, afterDegree.find('\'')));
  const std::string_view abbrev =
      TrimSpaces(longText.size() >= 3 ? longText.substr(longText.size() - 3) : longText);

  out.clear();
  AppendPaddedTwo(degreePart, out);
  out += ' ';
  out += abbrev;
  out += ' ';
  AppendPaddedTwo(minutePart, out);
}

std::string ShortPosition(std::string_view longText) {
  std::string text;
  ShortPositionInto(longText, text);
  return text;
}

}  // namespace orvane
