#pragma once
// The twelve zodiac signs as the Moon sign reading shows them, keyed by the
// two-letter sign code, and the procedure that writes one sign's reading into
// a panel.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "reading/reading_panel.h"
#include "reading/reading_texts.h"

namespace orvane {

struct Sign {
  std::string_view code;          // two upper-case letters: "AR" ... "PI"
  std::string_view name;          // mixed case; shown in upper case
  std::string_view keyPhrase;     // "I" and a verb
  std::string_view bodyPart;
  std::string_view symbol;        // an animal of the twelve-year cycle, not the emblem
  std::string_view element;       // "Fire", "Earth", "Air" or "Water"
  std::string_view rulingPlanet;
  std::string_view quality;       // "Cardinal", "Fixed" or "Mutable"
  std::string_view moonText;      // one paragraph
  std::span<const std::string_view> interpretation;  // two to four paragraphs, in order
  std::string_view pictureKey;    // "<index>.jpg"
};

// Row i is the sign i places from Aries; its picture is image-list entry i + 1.
// clang-format off
inline constexpr std::array<Sign, 12> kSigns{{
  // code  name           key phrase    body part                        symbol     element  ruling planet          quality     moon text                      interpretation                            picture key
  {"AR", "Aries",       "I am",       "Head",                          "Rabbit",  "Fire",  "Mars",                "Cardinal", texts::kAriesMoon,       texts::kAriesInterpretation,       "0.jpg"},
  {"TA", "Taurus",      "I have",     "Throat",                        "Dragon",  "Earth", "Venus",               "Fixed",    texts::kTaurusMoon,      texts::kTaurusInterpretation,      "1.jpg"},
  {"GE", "Gemini",      "I think",    "Hands, Lungs, Nervous System",  "Snake",   "Air",   "Mercury",             "Mutable",  texts::kGeminiMoon,      texts::kGeminiInterpretation,      "2.jpg"},
  {"CA", "Cancer",      "I feel",     "Stomach, Breasts",              "Horse",   "Water", "The Moon",            "Cardinal", texts::kCancerMoon,      texts::kCancerInterpretation,      "3.jpg"},
  {"LE", "Leo",         "I will",     "Heart, Upper Spine",            "Goat",    "Fire",  "The Sun",             "Fixed",    texts::kLeoMoon,         texts::kLeoInterpretation,         "4.jpg"},
  {"VI", "Virgo",       "I analyze",  "Intestines",                    "Monkey",  "Earth", "Mercury",             "Mutable",  texts::kVirgoMoon,       texts::kVirgoInterpretation,       "5.jpg"},
  {"LI", "Libra",       "I weigh",    "Kidneys",                       "Rooster", "Air",   "Venus",               "Cardinal", texts::kLibraMoon,       texts::kLibraInterpretation,       "6.jpg"},
  {"SC", "Scorpio",     "I desire",   "Reproductive organs, Spine",    "Dog",     "Water", "Pluto and Mars",      "Fixed",    texts::kScorpioMoon,     texts::kScorpioInterpretation,     "7.jpg"},
  {"SA", "Sagittarius", "I see",      "Hips, Thighs",                  "Pig",     "Fire",  "Jupiter",             "Mutable",  texts::kSagittariusMoon, texts::kSagittariusInterpretation, "8.jpg"},
  {"CP", "Capricorn",   "I use",      "Teeth, Bones, Knees",           "Rat",     "Earth", "Saturn",              "Cardinal", texts::kCapricornMoon,   texts::kCapricornInterpretation,   "9.jpg"},
  {"AQ", "Aquarius",    "I know",     "Ankles, Nervous System",        "Ox",      "Air",   "Uranus and Saturn",   "Fixed",    texts::kAquariusMoon,    texts::kAquariusInterpretation,    "10.jpg"},
  {"PI", "Pisces",      "I perceive", "Feet",                          "Tiger",   "Water", "Neptune and Jupiter", "Mutable",  texts::kPiscesMoon,      texts::kPiscesInterpretation,      "11.jpg"},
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
