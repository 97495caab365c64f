/*
 * Turns sign-boundary and other-method results into the sentences a reading shows about how sure
 * its sign is. ArcText and SpanText format an arc and a span of minutes. BoundaryLine and
 * BoundaryBrief join these into a long and a short form, and both add a warning when the boundary
 * lies within the series' uncertainty. OtherMethodsLine gives one sentence when all methods agree,
 * otherwise the program's own sign followed by each other method's sign.
 */
#include "form/certainty_lines.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "form/moon_day_line.h"
#include "moon/sidereal_moon.h"

namespace orvane {
namespace {

// Builds the method name with a possessive, followed by its ayanamsa in brackets.
std::string AyanamsaOfMethod(const OtherMethodMoon& moon) {
  return std::string(moon.method) + "'s (" + AyanamsaText(moon.ayanamsa) + ")";
}

std::string SignNameOrNone(std::string_view code) {
  return code.empty() ? std::string("no sign") : std::string(SignName(code));
}

}  // namespace

std::string ArcText(double degrees) {
  // An arc below one minute (1/60 degree) is given in words rather than passed to the angle
  // formatter.
  if (degrees < 1.0 / 60.0) return "less than 1\u2032";
  return AyanamsaText(degrees);
}

std::string SpanText(double minutes) {
  // The magnitude is rounded to whole minutes, and direction comes from the boundary's ahead flag;
  // e.g. 130.4 gives 130, which reads "2 h 10 min", while 0.4 rounds to 0 and reads "less than a
  // minute".
  const long long whole = std::llround(std::fabs(minutes));
  if (whole < 1) return "less than a minute";
  const long long hours = whole / 60;
  const long long rest = whole % 60;
  if (hours == 0) return std::to_string(rest) + " min";
  if (rest == 0) return std::to_string(hours) + " h";
  return std::to_string(hours) + " h " + std::to_string(rest) + " min";
}

std::string BoundaryLine(const SignBoundary& boundary) {
  if (boundary.signCode.empty()) return {};
  const std::string sign(SignName(boundary.signCode));
  std::string line = ArcText(boundary.degrees) + " from " + sign + ": the Moon ";
  // Ahead means the boundary still lay in front of the Moon; otherwise it had just been crossed.
  line += boundary.ahead ? "would reach it " + SpanText(boundary.minutes) + " later"
                         : "had left it " + SpanText(boundary.minutes) + " earlier";
  if (boundary.withinUncertainty) {
    std::array<char, 32> uncertainty{};
    // The uncertainty is formatted to two decimals with a degree sign in a fixed 32-byte buffer.
    std::snprintf(uncertainty.data(), uncertainty.size(), "%.2f\u00B0", kSeriesUncertaintyDegrees);
    line += ". That is closer than Orvane's lunar series can tell (about " + std::string(uncertainty.data()) +
            "), so the Moon may ";
    line += boundary.ahead ? "already have been in " + sign : "still have been in " + sign;
  }
  return line;
}

std::string BoundaryBrief(const SignBoundary& boundary) {
  if (boundary.signCode.empty()) return {};
  std::string line = ArcText(boundary.degrees) + " from " + std::string(SignName(boundary.signCode)) + ", " +
                     SpanText(boundary.minutes) + (boundary.ahead ? " ahead" : " past");
  if (boundary.withinUncertainty) line += " (too close to tell)";
  return line;
}

std::string OtherMethodsLine(const OtherMethods& methods, std::string_view signCode, Zodiac zodiac,
                             double lahiri) {
  const std::string shown = SignNameOrNone(signCode);
  const bool sidereal = zodiac == Zodiac::kSidereal;
  if (methods.allAgree) {
    // In the tropical zodiac there are no ayanamsas to list, so only topocentric and geocentric
    // agreement is stated.
    if (!sidereal)
      return "Seen from the birthplace as from the Earth's centre, the Moon is in " + shown + ".";
    std::string line = "Every common reckoning gives " + shown +
                       ": from the birthplace as from the Earth's centre, and with ";
    for (std::size_t i = 0; i < methods.ayanamsas.size(); ++i) {
      // Joins the names as a list: nothing before the first, " and " before the last, ", "
      // otherwise; three methods give "A, B and C".
      line += i == 0 ? "" : (i + 1 == methods.ayanamsas.size() ? " and " : ", ");
      line += AyanamsaOfMethod(methods.ayanamsas[i]);
    }
    return line + " ayanamsa as with Lahiri's (" + AyanamsaText(lahiri) + ").";
  }
  // When the methods disagree, the program's own sign comes first, then the topocentric sign, then
  // each ayanamsa's sign separated by semicolons.
  std::string line = "Orvane reads the Moon from the Earth's centre";
  if (sidereal) line += " with Lahiri's ayanamsa (" + AyanamsaText(lahiri) + ")";
  line += ": " + shown + ". Programs that reckon otherwise may say otherwise. From the birthplace: " +
          SignNameOrNone(methods.topocentric.signCode);
  for (const OtherMethodMoon& moon : methods.ayanamsas) {
    line += "; with " + AyanamsaOfMethod(moon) + " ayanamsa: " + SignNameOrNone(moon.signCode);
  }
  return line + ".";
}

}  // namespace orvane
