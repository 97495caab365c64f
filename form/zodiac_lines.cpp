#include "form/zodiac_lines.h"

#include <algorithm>

#include "chart/signs.h"
#include "moon/vimshottari.h"

namespace orvane {
namespace {

const ZodiacSign* SignOfCode(std::string_view code) {
  const auto sign =
      std::find_if(kZodiac.begin(), kZodiac.end(), [&](const ZodiacSign& row) { return row.code == code; });
  return sign == kZodiac.end() ? nullptr : &*sign;
}

}  // namespace

Zodiac ZodiacAt(int index) { return index == 1 ? Zodiac::kSidereal : Zodiac::kTropical; }

std::string ZodiacCaption(const FindResult& session) {
  if (session.zodiac == Zodiac::kSidereal) {
    return "Sidereal zodiac (Vedic, Lahiri " + AyanamsaText(session.sidereal.ayanamsa) + ")";
  }
  return "Tropical zodiac (Western)";
}

std::string OtherZodiacRashi(const FindResult& session) {
  if (session.zodiac != Zodiac::kSidereal) return session.sidereal.rashi;
  // The tropical sign has no rashi of its own: its Western name alone.
  if (const ZodiacSign* sign = SignOfCode(session.tropicalSignCode)) return std::string(sign->name);
  std::string rashi = session.moon.strMoonRashi;
  if (const auto bracket = rashi.find(" ("); bracket != std::string::npos) rashi.resize(bracket);
  return rashi;
}

std::string RashiName(std::string_view signCode) {
  const ZodiacSign* sign = SignOfCode(signCode);
  return sign == nullptr ? std::string() : std::string(sign->sanskrit);
}

bool OtherZodiacDiffers(const FindResult& session) {
  const std::string& other =
      session.zodiac == Zodiac::kSidereal ? session.tropicalSignCode : session.sidereal.signCode;
  return !other.empty() && other != session.strSignCode;
}

std::string OtherZodiacLine(const FindResult& session) {
  if (!OtherZodiacDiffers(session)) return {};
  if (session.zodiac == Zodiac::kSidereal)
    return "In the tropical zodiac the Moon was in " + OtherZodiacRashi(session) + ".";
  return "In the sidereal zodiac (Lahiri, " + AyanamsaText(session.sidereal.ayanamsa) + ") the Moon was in " +
         OtherZodiacRashi(session) + ".";
}

std::string OtherZodiacBrief(const FindResult& session, bool withRashi) {
  if (!OtherZodiacDiffers(session)) return {};
  std::string rashi = OtherZodiacRashi(session);
  if (const auto bracket = rashi.find(" ("); !withRashi && bracket != std::string::npos)
    rashi.resize(bracket);
  return (session.zodiac == Zodiac::kSidereal ? "Tropical: " : "Sidereal: ") + rashi;
}

std::string MansionText(const SiderealMoon& moon) {
  return std::string(NakshatraReadingName(moon.nakshatraNumber - 1)) + ", quarter " +
         std::to_string(moon.pada);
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

std::string ZodiacHeadline(const FindResult& session) {
  std::string line = ZodiacCaption(session);
  if (session.zodiac == Zodiac::kSidereal) line += " \u00B7 " + MansionText(session.sidereal);
  return line;
}

std::string PeriodAtBirthLine(const SiderealMoon& moon) {
  return "Period at birth: " + PeriodText(moon.periodsAtBirth);
}

}  // namespace orvane
