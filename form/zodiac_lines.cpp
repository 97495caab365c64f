#include "form/zodiac_lines.h"

#include "moon/vimshottari.h"

namespace orvane {

std::string_view ZodiacChoiceText(Zodiac zodiac) {
  return kZodiacChoices[zodiac == Zodiac::kSidereal ? 1 : 0];
}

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

std::string OtherZodiacLine(const FindSession& session, bool withCorrection) {
  const bool sidereal = session.zodiac == Zodiac::kSidereal;
  const std::string& other = sidereal ? session.tropicalSignCode : session.sidereal.signCode;
  if (other.empty() || other == session.strSignCode) return {};
  std::string zodiac = sidereal ? "the tropical zodiac" : "the sidereal zodiac";
  if (!sidereal && withCorrection) zodiac += " (Lahiri, " + AyanamsaText(session.sidereal.ayanamsa) + ")";
  return "In " + zodiac + " the Moon was in " + OtherZodiacRashi(session) + ".";
}

std::string OtherZodiacBrief(const FindSession& session, bool withRashi) {
  if (OtherZodiacLine(session).empty()) return {};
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
