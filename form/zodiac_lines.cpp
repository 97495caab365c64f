#include "form/zodiac_lines.h"

#include "moon/vimshottari.h"

namespace orvane {

Zodiac ZodiacAt(int index) { return index == 1 ? Zodiac::kSidereal : Zodiac::kTropical; }

std::string ZodiacCaption(const FindSession& session) {
  if (session.zodiac == Zodiac::kSidereal) {
    return "Sidereal zodiac (Vedic, Lahiri " + AyanamsaText(session.sidereal.ayanamsa) + ")";
  }
  return "Tropical zodiac (Western)";
}

std::string OtherZodiacRashi(const FindSession& session) {
  return session.zodiac == Zodiac::kSidereal ? session.moon.strMoonRashi : session.sidereal.rashi;
}

bool OtherZodiacDiffers(const FindSession& session) {
  const std::string& other =
      session.zodiac == Zodiac::kSidereal ? session.tropicalSignCode : session.sidereal.signCode;
  return !other.empty() && other != session.strSignCode;
}

std::string OtherZodiacLine(const FindSession& session) {
  if (!OtherZodiacDiffers(session)) return {};
  if (session.zodiac == Zodiac::kSidereal)
    return "In the tropical zodiac the Moon was in " + OtherZodiacRashi(session) + ".";
  return "In the sidereal zodiac (Lahiri, " + AyanamsaText(session.sidereal.ayanamsa) + ") the Moon was in " +
         OtherZodiacRashi(session) + ".";
}

std::string OtherZodiacBrief(const FindSession& session, bool withRashi) {
  if (!OtherZodiacDiffers(session)) return {};
  std::string rashi = OtherZodiacRashi(session);
  if (const auto bracket = rashi.find(" ("); !withRashi && bracket != std::string::npos)
    rashi.resize(bracket);
  return (session.zodiac == Zodiac::kSidereal ? "Tropical: " : "Sidereal: ") + rashi;
}

std::string MansionText(const SiderealMoon& moon) {
  return std::string(moon.nakshatra) + ", quarter " + std::to_string(moon.pada);
}

std::string PeriodText(std::string_view lords) {
  std::string text;
  while (!lords.empty()) {
    const auto slash = lords.find('/');
    if (!text.empty()) text += " / ";
    text += LordName(lords.substr(0, slash));
    if (slash == std::string_view::npos) break;
    lords.remove_prefix(slash + 1);
  }
  return text;
}

std::string ZodiacHeadline(const FindSession& session) {
  std::string line = ZodiacCaption(session);
  if (session.zodiac == Zodiac::kSidereal) line += " \u00B7 " + MansionText(session.sidereal);
  return line;
}

std::string PeriodAtBirthLine(const SiderealMoon& moon) {
  return "Period at birth: " + PeriodText(moon.periodsAtBirth);
}

}  // namespace orvane
