#pragma once
// The twelve zodiac signs as the Moon sign reading shows them, keyed by the
// two-letter sign code, and the procedure that writes one sign's reading into
// a panel.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/signs.h"
#include "chart/translation.h"
#include "reading/reading_panel.h"
#include "reading/reading_texts.h"

namespace orvane {

struct Sign {
  std::string_view code;       // two upper-case letters: "AR" ... "PI" (chart/signs.h)
  std::string_view name;       // mixed case; shown in upper case (chart/signs.h)
  std::string_view keyPhrase;  // "I" and a verb
  std::string_view bodyPart;
  std::string_view symbol;   // an animal of the twelve-year cycle, not the emblem
  std::string_view element;  // "Fire", "Earth", "Air" or "Water"
  std::string_view rulingPlanet;
  std::string_view quality;                          // "Cardinal", "Fixed" or "Mutable"
  std::string_view moonText;                         // one paragraph
  std::span<const std::string_view> interpretation;  // two to four paragraphs, in order
  std::string_view pictureKey;                       // "<index>.jpg"
};

// Row i is the sign i places from Aries, named from row i of the sign table;
// its picture is image-list entry i + 1.
// clang-format off
inline constexpr std::array<Sign, kSignCount> kSigns{{
  // code            name              key phrase    body part                        symbol     element  ruling planet          quality     moon text                      interpretation                            picture key
  {kZodiac[0].code,  kZodiac[0].name,   QT_TRANSLATE_NOOP("Sign", "I am"),       QT_TRANSLATE_NOOP("Sign", "Head"),                          QT_TRANSLATE_NOOP("Sign", "Rabbit"),  QT_TRANSLATE_NOOP("Sign", "Fire"),  QT_TRANSLATE_NOOP("Sign", "Mars"),                QT_TRANSLATE_NOOP("Sign", "Cardinal"), texts::kAriesMoon,       texts::kAriesInterpretation,       "0.jpg"},
  {kZodiac[1].code,  kZodiac[1].name,   QT_TRANSLATE_NOOP("Sign", "I have"),     QT_TRANSLATE_NOOP("Sign", "Throat"),                        QT_TRANSLATE_NOOP("Sign", "Dragon"),  QT_TRANSLATE_NOOP("Sign", "Earth"), QT_TRANSLATE_NOOP("Sign", "Venus"),               QT_TRANSLATE_NOOP("Sign", "Fixed"),    texts::kTaurusMoon,      texts::kTaurusInterpretation,      "1.jpg"},
  {kZodiac[2].code,  kZodiac[2].name,   QT_TRANSLATE_NOOP("Sign", "I think"),    QT_TRANSLATE_NOOP("Sign", "Hands, Lungs, Nervous System"),  QT_TRANSLATE_NOOP("Sign", "Snake"),   QT_TRANSLATE_NOOP("Sign", "Air"),   QT_TRANSLATE_NOOP("Sign", "Mercury"),             QT_TRANSLATE_NOOP("Sign", "Mutable"),  texts::kGeminiMoon,      texts::kGeminiInterpretation,      "2.jpg"},
  {kZodiac[3].code,  kZodiac[3].name,   QT_TRANSLATE_NOOP("Sign", "I feel"),     QT_TRANSLATE_NOOP("Sign", "Stomach, Breasts"),              QT_TRANSLATE_NOOP("Sign", "Horse"),   QT_TRANSLATE_NOOP("Sign", "Water"), QT_TRANSLATE_NOOP("Sign", "The Moon"),            QT_TRANSLATE_NOOP("Sign", "Cardinal"), texts::kCancerMoon,      texts::kCancerInterpretation,      "3.jpg"},
  {kZodiac[4].code,  kZodiac[4].name,   QT_TRANSLATE_NOOP("Sign", "I will"),     QT_TRANSLATE_NOOP("Sign", "Heart, Upper Spine"),            QT_TRANSLATE_NOOP("Sign", "Goat"),    QT_TRANSLATE_NOOP("Sign", "Fire"),  QT_TRANSLATE_NOOP("Sign", "The Sun"),             QT_TRANSLATE_NOOP("Sign", "Fixed"),    texts::kLeoMoon,         texts::kLeoInterpretation,         "4.jpg"},
  {kZodiac[5].code,  kZodiac[5].name,   QT_TRANSLATE_NOOP("Sign", "I analyze"),  QT_TRANSLATE_NOOP("Sign", "Intestines"),                    QT_TRANSLATE_NOOP("Sign", "Monkey"),  QT_TRANSLATE_NOOP("Sign", "Earth"), QT_TRANSLATE_NOOP("Sign", "Mercury"),             QT_TRANSLATE_NOOP("Sign", "Mutable"),  texts::kVirgoMoon,       texts::kVirgoInterpretation,       "5.jpg"},
  {kZodiac[6].code,  kZodiac[6].name,   QT_TRANSLATE_NOOP("Sign", "I weigh"),    QT_TRANSLATE_NOOP("Sign", "Kidneys"),                       QT_TRANSLATE_NOOP("Sign", "Rooster"), QT_TRANSLATE_NOOP("Sign", "Air"),   QT_TRANSLATE_NOOP("Sign", "Venus"),               QT_TRANSLATE_NOOP("Sign", "Cardinal"), texts::kLibraMoon,       texts::kLibraInterpretation,       "6.jpg"},
  {kZodiac[7].code,  kZodiac[7].name,   QT_TRANSLATE_NOOP("Sign", "I desire"),   QT_TRANSLATE_NOOP("Sign", "Reproductive organs, Spine"),    QT_TRANSLATE_NOOP("Sign", "Dog"),     QT_TRANSLATE_NOOP("Sign", "Water"), QT_TRANSLATE_NOOP("Sign", "Pluto and Mars"),      QT_TRANSLATE_NOOP("Sign", "Fixed"),    texts::kScorpioMoon,     texts::kScorpioInterpretation,     "7.jpg"},
  {kZodiac[8].code,  kZodiac[8].name,   QT_TRANSLATE_NOOP("Sign", "I see"),      QT_TRANSLATE_NOOP("Sign", "Hips, Thighs"),                  QT_TRANSLATE_NOOP("Sign", "Pig"),     QT_TRANSLATE_NOOP("Sign", "Fire"),  QT_TRANSLATE_NOOP("Sign", "Jupiter"),             QT_TRANSLATE_NOOP("Sign", "Mutable"),  texts::kSagittariusMoon, texts::kSagittariusInterpretation, "8.jpg"},
  {kZodiac[9].code,  kZodiac[9].name,   QT_TRANSLATE_NOOP("Sign", "I use"),      QT_TRANSLATE_NOOP("Sign", "Teeth, Bones, Knees"),           QT_TRANSLATE_NOOP("Sign", "Rat"),     QT_TRANSLATE_NOOP("Sign", "Earth"), QT_TRANSLATE_NOOP("Sign", "Saturn"),              QT_TRANSLATE_NOOP("Sign", "Cardinal"), texts::kCapricornMoon,   texts::kCapricornInterpretation,   "9.jpg"},
  {kZodiac[10].code, kZodiac[10].name,  QT_TRANSLATE_NOOP("Sign", "I know"),     QT_TRANSLATE_NOOP("Sign", "Ankles, Nervous System"),        QT_TRANSLATE_NOOP("Sign", "Ox"),      QT_TRANSLATE_NOOP("Sign", "Air"),   QT_TRANSLATE_NOOP("Sign", "Uranus and Saturn"),   QT_TRANSLATE_NOOP("Sign", "Fixed"),    texts::kAquariusMoon,    texts::kAquariusInterpretation,    "10.jpg"},
  {kZodiac[11].code, kZodiac[11].name,  QT_TRANSLATE_NOOP("Sign", "I perceive"), QT_TRANSLATE_NOOP("Sign", "Feet"),                          QT_TRANSLATE_NOOP("Sign", "Tiger"),   QT_TRANSLATE_NOOP("Sign", "Water"), QT_TRANSLATE_NOOP("Sign", "Neptune and Jupiter"), QT_TRANSLATE_NOOP("Sign", "Mutable"),  texts::kPiscesMoon,      texts::kPiscesInterpretation,      "11.jpg"},
}};
// clang-format on

// The row whose code equals `code` exactly (case-sensitive, whole text, no
// trimming); nullptr for any other text.
const Sign* FindSign(std::string_view code);

// One sign's words in a language: the result texts 0 (the name in upper
// case) to 6, the Moon text and the interpretation's paragraphs in order.
struct SignTexts {
  std::array<std::string, 7> results;
  std::string_view moonText;
  std::vector<std::string_view> interpretation;
};
SignTexts SignTextsIn(const Sign& sign, Language language);

// The sign's interpretation paragraphs joined by "\r\n\r\n"; nothing before
// the first or after the last.
std::string Interpretation(const Sign& sign, Language language = Language::kEnglish);

// Writes the reading of the sign with this code into the panel: result texts
// 0 (the name in upper case) to 7, the interpretation, then the picture entry.
// A code that names no sign leaves the panel untouched. A write that fails,
// by returning false or by throwing, is skipped and the later writes still run.
// The texts are in `language`.
void ShowMoonSignReading(std::string_view code, ReadingPanel& panel, Language language = Language::kEnglish);

}  // namespace orvane
