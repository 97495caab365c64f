#pragma once
// What the reading says about its zodiac: the choice's names, the caption
// naming the zodiac of the sign shown, the line for the other zodiac's sign
// when it differs, and the sidereal Moon's mansion and period at birth. The
// lines about a Find are written in its language (FindResult::language); the
// others take the language they are written in.

#include <array>
#include <string>
#include <string_view>

#include "form/find_result.h"
#include "moon/sidereal_moon.h"

namespace orvane {

// The zodiac choice's items, in the order of Zodiac.
inline constexpr std::array<std::string_view, 2> kZodiacChoices{
    QT_TRANSLATE_NOOP("Zodiac", "Tropical (Western)"),
    QT_TRANSLATE_NOOP("Zodiac", "Sidereal (Vedic, Lahiri)")};

// The zodiac of choice position `index` (kZodiacChoices); tropical for any
// other.
Zodiac ZodiacAt(int index);

// "Tropical zodiac (Western)" or "Sidereal zodiac (Vedic, Lahiri 23° 51′)"
// for the session's last run.
std::string ZodiacCaption(const FindResult& session);

// True when the zodiac not chosen puts the Moon in another sign than the one
// shown.
bool OtherZodiacDiffers(const FindResult& session);

// The Moon's sign in the zodiac not chosen: a sidereal sign with its rashi,
// "Sagittarius (Dhanush)", a tropical one by its Western name alone,
// "Capricorn"; and the line that tells it when it is not the sign shown:
// "In the sidereal zodiac (Lahiri, 23° 51′) the Moon was in Sagittarius
// (Dhanush)." or "In the tropical zodiac the Moon was in Capricorn."; empty
// when both zodiacs give the same sign.
std::string OtherZodiacRashi(const FindResult& session);
std::string OtherZodiacLine(const FindResult& session);

// The same in brief, for a row beside the sign shown: "Sidereal: Sagittarius
// (Dhanush)", or without the rashi ("Sidereal: Sagittarius") when `withRashi`
// is false; "Tropical: Capricorn"; empty when both zodiacs give the same
// sign.
std::string OtherZodiacBrief(const FindResult& session, bool withRashi = true);

// The rashi's own name of the sign with this code ("Makara" for "CP"), which
// a sidereal sign is shown with; empty for any other text.
std::string RashiName(std::string_view signCode);

// "Mula, quarter 2", the mansion named as readers know it
// (kNakshatraReadingNames).
std::string MansionText(const SiderealMoon& moon, Language language = Language::kEnglish);

// "Ketu / Venus / Sun": a lord triple ("Ke/Ve/Su") with the lords' names.
std::string PeriodText(std::string_view lords, Language language = Language::kEnglish);

// The reading's first line: the caption, and with the sidereal zodiac the
// Moon's mansion: "Sidereal zodiac (Vedic, Lahiri 23° 51′) · Mula, quarter 2".
std::string ZodiacHeadline(const FindResult& session);

// "Period at birth: Ketu / Venus / Sun"
std::string PeriodAtBirthLine(const SiderealMoon& moon, Language language = Language::kEnglish);

}  // namespace orvane
