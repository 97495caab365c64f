#include "chart/position_text.h"

#include <cmath>

#include "chart/chart_state.h"
#include "chart/text.h"

namespace orvane {
namespace {

constexpr std::string_view kDegreeSign = "\u00B0";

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

std::string DmsText(const Dms& dms) {
  std::string text = WholeNumber(dms.degrees);
  text += kDegreeSign;
  text += ' ';
  text += WholeNumber(dms.minutes);
  text += "' ";
  text += WholeNumber(dms.seconds);
  text += '"';
  return text;
}

std::string PadTwo(std::string_view part) {
  std::string text;
  if (part.size() <= 1) text.push_back('0');
  text.append(part);
  return text;
}

}  // namespace

std::string FormatSignPosition(double longitude) {
  const double x = std::fabs(longitude);
  Dms dms = SplitDms(x);
  const double k = std::floor(dms.degrees / 30.0);
  // The degrees within the sign; one subtraction instead of a loop of 30s so
  // that a huge argument cannot spin.
  if (dms.degrees >= 30.0) dms.degrees -= 30.0 * k;
  const int sign = (std::isfinite(k) && k < kSignCount) ? static_cast<int>(k) : kSignCount;
  std::string text = DmsText(dms);
  text += ' ';
  text += SignAbbrev(sign);
  return text;
}

std::string FormatDMS(double angle) {
  std::string text = angle < 0 ? "-" : "";
  text += DmsText(SplitDms(std::fabs(angle)));
  return text;
}

std::string ShortPosition(std::string_view longText) {
  const std::string_view t = TrimSpaces(longText);
  const auto degree = t.find(kDegreeSign);
  if (degree == std::string_view::npos) return {};
  const std::string_view degreePart = TrimSpaces(t.substr(0, degree));
  const std::string_view afterDegree = t.substr(degree + kDegreeSign.size());
  const std::string_view minutePart = TrimSpaces(afterDegree.substr(0, afterDegree.find('\'')));
  const std::string_view abbrev =
      TrimSpaces(longText.size() >= 3 ? longText.substr(longText.size() - 3) : longText);

  std::string text = PadTwo(degreePart);
  text += ' ';
  text += abbrev;
  text += ' ';
  text += PadTwo(minutePart);
  return text;
}

double Normalize360(double& angle) {
  if (angle < 0) angle += 360.0;
  if (angle > 360.0) angle -= 360.0;
  return angle;
}

}  // namespace orvane
