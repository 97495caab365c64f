#pragma once
// The twelve zodiac signs as the Moon sign reading shows them, keyed by the
// two-letter sign code, and the procedure that writes one sign's reading into
// a panel.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "chart/signs.h"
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
  {kZodiac[0].code,  kZodiac[0].name,   "I am",       "Head",                          "Rabbit",  "Fire",  "Mars",                "Cardinal", texts::kAriesMoon,       texts::kAriesInterpretation,       "0.jpg"},
  {kZodiac[1].code,  kZodiac[1].name,   "I have",     "Throat",                        "Dragon",  "Earth", "Venus",               "Fixed",    texts::kTaurusMoon,      texts::kTaurusInterpretation,      "1.jpg"},
  {kZodiac[2].code,  kZodiac[2].name,   "I think",    "Hands, Lungs, Nervous System",  "Snake",   "Air",   "Mercury",             "Mutable",  texts::kGeminiMoon,      texts::kGeminiInterpretation,      "2.jpg"},
  {kZodiac[3].code,  kZodiac[3].name,   "I feel",     "Stomach, Breasts",              "Horse",   "Water", "The Moon",            "Cardinal", texts::kCancerMoon,      texts::kCancerInterpretation,      "3.jpg"},
  {kZodiac[4].code,  kZodiac[4].name,   "I will",     "Heart, Upper Spine",            "Goat",    "Fire",  "The Sun",             "Fixed",    texts::kLeoMoon,         texts::kLeoInterpretation,         "4.jpg"},
  {kZodiac[5].code,  kZodiac[5].name,   "I analyze",  "Intestines",                    "Monkey",  "Earth", "Mercury",             "Mutable",  texts::kVirgoMoon,       texts::kVirgoInterpretation,       "5.jpg"},
  {kZodiac[6].code,  kZodiac[6].name,   "I weigh",    "Kidneys",                       "Rooster", "Air",   "Venus",               "Cardinal", texts::kLibraMoon,       texts::kLibraInterpretation,       "6.jpg"},
  {kZodiac[7].code,  kZodiac[7].name,   "I desire",   "Reproductive organs, Spine",    "Dog",     "Water", "Pluto and Mars",      "Fixed",    texts::kScorpioMoon,     texts::kScorpioInterpretation,     "7.jpg"},
  {kZodiac[8].code,  kZodiac[8].name,   "I see",      "Hips, Thighs",                  "Pig",     "Fire",  "Jupiter",             "Mutable",  texts::kSagittariusMoon, texts::kSagittariusInterpretation, "8.jpg"},
  {kZodiac[9].code,  kZodiac[9].name,   "I use",      "Teeth, Bones, Knees",           "Rat",     "Earth", "Saturn",              "Cardinal", texts::kCapricornMoon,   texts::kCapricornInterpretation,   "9.jpg"},
  {kZodiac[10].code, kZodiac[10].name,  "I know",     "Ankles, Nervous System",        "Ox",      "Air",   "Uranus and Saturn",   "Fixed",    texts::kAquariusMoon,    texts::kAquariusInterpretation,    "10.jpg"},
  {kZodiac[11].code, kZodiac[11].name,  "I perceive", "Feet",                          "Tiger",   "Water", "Neptune and Jupiter", "Mutable",  texts::kPiscesMoon,      texts::kPiscesInterpretation,      "11.jpg"},
}};
// clang-format on

// The row whose code equals `code` exactly (case-sensitive, whole text, no
// trimming); nullptr for any other text.
const Sign* FindSign(std::string_view code);

// The sign's interpretation paragraphs joined by "\r\n\r\n"; nothing before
// the first or after the last.
std::string Interpretation(const Sign& sign);

// Writes the reading of the sign with this code into the panel: result texts
// 0 (the name in upper case) to 7, the interpretation, then the picture entry.
// A code that names no sign leaves the panel untouched. A write that fails,
// by returning false or by throwing, is skipped and the later writes still run.
void ShowMoonSignReading(std::string_view code, ReadingPanel& panel);

}  // namespace orvane
