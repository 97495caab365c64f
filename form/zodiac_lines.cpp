/*
 * Turns a Find's zodiac fields into the reading's lines, each in the session's or the given
 * language. OtherZodiacDiffers decides whether OtherZodiacLine and OtherZodiacBrief say anything;
 * both take their sign from OtherZodiacRashi, and ZodiacHeadline joins ZodiacCaption with
 * MansionText. Sign codes are looked up in kZodiac by SignOfCode. Words go through Translate under
 * a context: "Zodiac" for the lines' own words via Tr, and "Sign", "Rashi", "Nakshatra" and "Lord"
 * for names.
 */
#include "form/zodiac_lines.h"

#include <algorithm>

#include "chart/signs.h"
#include "moon/vimshottari.h"

namespace orvane {
namespace {

// A linear search of kZodiac by code; an unknown code gives nullptr, and each caller then falls
// back.
const ZodiacSign* SignOfCode(std::string_view code) {
  const auto sign =
      std::find_if(kZodiac.begin(), kZodiac.end(), [&](const ZodiacSign& row) { return row.code == code; });
  return sign == kZodiac.end() ? nullptr : &*sign;
}

// The lines' own words in `language`, marked under "Zodiac".
std::string_view Tr(Language language, std::string_view source) {
  return Translate(language, "Zodiac", source);
}

}  // namespace

// Only position 1 is sidereal, so position 0, -1 (nothing selected) and any other number give
// tropical.
Zodiac ZodiacAt(int index) { return index == 1 ? Zodiac::kSidereal : Zodiac::kTropical; }

std::string ZodiacCaption(const FindResult& session) {
  if (session.zodiac == Zodiac::kSidereal) {
    //: %1 the ayanamsa, "23° 51′".
    return FillIn(Tr(session.language, QT_TRANSLATE_NOOP("Zodiac", "Sidereal zodiac (Vedic, Lahiri %1)")),
                  {AyanamsaText(session.sidereal.ayanamsa)});
  }
  return std::string(Tr(session.language, QT_TRANSLATE_NOOP("Zodiac", "Tropical zodiac (Western)")));
}

std::string OtherZodiacRashi(const FindResult& session) {
  const Language language = session.language;
  if (session.zodiac != Zodiac::kSidereal) {
    // "Sagittarius (Dhanush)"; a language that calls the sign by its rashi
    // names it once.
    const ZodiacSign* sign = SignOfCode(session.sidereal.signCode);
    // English and an unknown code keep the stored rashi text unchanged.
    if (sign == nullptr || language == Language::kEnglish) return session.sidereal.rashi;
    const std::string_view name = Translate(language, "Sign", sign->name);
    const std::string_view rashi = Translate(language, "Rashi", sign->sanskrit);
    // When a language gives the sign and its rashi the same word, the name appears once, with no
    // bracket.
    return name == rashi ? std::string(name) : std::string(name) + " (" + std::string(rashi) + ")";
  }
  // The tropical sign has no rashi of its own: its Western name alone.
  if (const ZodiacSign* sign = SignOfCode(session.tropicalSignCode))
    return std::string(Translate(language, "Sign", sign->name));
  // With no known tropical code, the Moon's rashi text is cut at its first " (": "X (Y)" becomes
  // "X".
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
  // An empty code for the other zodiac counts as no difference, so the line and the brief come out
  // empty.
  return !other.empty() && other != session.strSignCode;
}

std::string OtherZodiacLine(const FindResult& session) {
  if (!OtherZodiacDiffers(session)) return {};
  const Language language = session.language;
  //: %1 the sign.
  if (session.zodiac == Zodiac::kSidereal)
    return FillIn(Tr(language, QT_TRANSLATE_NOOP("Zodiac", "In the tropical zodiac the Moon was in %1.")),
                  {OtherZodiacRashi(session)});
  //: %1 the ayanamsa, %2 the sign.
  return FillIn(
      Tr(language, QT_TRANSLATE_NOOP("Zodiac", "In the sidereal zodiac (Lahiri, %1) the Moon was in %2.")),
      {AyanamsaText(session.sidereal.ayanamsa), OtherZodiacRashi(session)});
}

std::string OtherZodiacBrief(const FindResult& session, bool withRashi) {
  if (!OtherZodiacDiffers(session)) return {};
  std::string rashi = OtherZodiacRashi(session);
  // Without the rashi, only the first " (" and what follows are cut; a tropical name has no
  // bracket and stays whole.
  if (const auto bracket = rashi.find(" ("); !withRashi && bracket != std::string::npos)
    rashi.resize(bracket);
  //: %1 the sign in the other zodiac.
  return FillIn(session.zodiac == Zodiac::kSidereal
                    ? Tr(session.language, QT_TRANSLATE_NOOP("Zodiac", "Tropical: %1"))
                    : Tr(session.language, QT_TRANSLATE_NOOP("Zodiac", "Sidereal: %1")),
                {rashi});
}

std::string MansionText(const SiderealMoon& moon, Language language) {
  //: %1 the lunar mansion, %2 its quarter (1 to 4).
  return FillIn(Tr(language, QT_TRANSLATE_NOOP("Zodiac", "%1, quarter %2")),
                {Translate(language, "Nakshatra", NakshatraReadingName(moon.nakshatraNumber - 1)),
                 std::to_string(moon.pada)});
}

std::string PeriodText(std::string_view lords, Language language) {
  std::string text;
  // "Ke/Ve/Su" is split at each '/' and the names are joined with " / ". An empty text gives an
  // empty result, and "Ke/" names only Ketu, because the loop ends when nothing is left after the
  // slash.
  while (!lords.empty()) {
    const auto slash = lords.find('/');
    if (!text.empty()) text += " / ";
    text += Translate(language, "Lord", LordName(lords.substr(0, slash)));
    // The last piece has no slash, and substr(0, npos) has already taken all of it.
    if (slash == std::string_view::npos) break;
    lords.remove_prefix(slash + 1);
  }
  return text;
}

std::string ZodiacHeadline(const FindResult& session) {
  std::string line = ZodiacCaption(session);
  // The mansion is added only for the sidereal zodiac, after a middle dot.
  if (session.zodiac == Zodiac::kSidereal)
    line += " \u00B7 " + MansionText(session.sidereal, session.language);
  return line;
}

std::string PeriodAtBirthLine(const SiderealMoon& moon, Language language) {
  //: %1 the three lords, "Ketu / Venus / Sun".
  return FillIn(Tr(language, QT_TRANSLATE_NOOP("Zodiac", "Period at birth: %1")),
                {PeriodText(moon.periodsAtBirth, language)});
}

}  // namespace orvane
