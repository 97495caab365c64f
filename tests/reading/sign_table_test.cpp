/*
 * Tests the sign table and ShowMoonSignReading, which looks a sign up by its two-letter code
 * through FindSign and writes its values to a panel. RecordingPanel, as used here, keeps the name
 * of each write in log, stores what was written, and can fail chosen writes by returning false or
 * by throwing. The tests pin the exact write sequence, exact and case-sensitive matching of codes,
 * a text that is not a code leaving the panel untouched, a second call replacing each value, and
 * failed writes being skipped while the rest still run.
 */
#include "reading/sign_table.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/recording_panel.h"

namespace orvane {
namespace {

using testing::RecordingPanel;

// The expected row for each sign: upperName through quality are results 0 to 6 on the panel, and
// pictureEntry is the number written as the picture.
struct ExpectedRow {
  const char* code;
  const char* name;
  const char* upperName;
  const char* keyPhrase;
  const char* bodyPart;
  const char* symbol;
  const char* element;
  const char* rulingPlanet;
  const char* quality;
  const char* pictureKey;
  int pictureEntry;
};

// clang-format off
const ExpectedRow kExpectedRows[] = {
  {"AR", "Aries",       "ARIES",       "I am",       "Head",                         "Rabbit",  "Fire",  "Mars",                "Cardinal", "0.jpg",  1},
  {"TA", "Taurus",      "TAURUS",      "I have",     "Throat",                       "Dragon",  "Earth", "Venus",               "Fixed",    "1.jpg",  2},
  {"GE", "Gemini",      "GEMINI",      "I think",    "Hands, Lungs, Nervous System", "Snake",   "Air",   "Mercury",             "Mutable",  "2.jpg",  3},
  {"CA", "Cancer",      "CANCER",      "I feel",     "Stomach, Breasts",             "Horse",   "Water", "The Moon",            "Cardinal", "3.jpg",  4},
  {"LE", "Leo",         "LEO",         "I will",     "Heart, Upper Spine",           "Goat",    "Fire",  "The Sun",             "Fixed",    "4.jpg",  5},
  {"VI", "Virgo",       "VIRGO",       "I analyze",  "Intestines",                   "Monkey",  "Earth", "Mercury",             "Mutable",  "5.jpg",  6},
  {"LI", "Libra",       "LIBRA",       "I weigh",    "Kidneys",                      "Rooster", "Air",   "Venus",               "Cardinal", "6.jpg",  7},
  {"SC", "Scorpio",     "SCORPIO",     "I desire",   "Reproductive organs, Spine",   "Dog",     "Water", "Pluto and Mars",      "Fixed",    "7.jpg",  8},
  {"SA", "Sagittarius", "SAGITTARIUS", "I see",      "Hips, Thighs",                 "Pig",     "Fire",  "Jupiter",             "Mutable",  "8.jpg",  9},
  {"CP", "Capricorn",   "CAPRICORN",   "I use",      "Teeth, Bones, Knees",          "Rat",     "Earth", "Saturn",              "Cardinal", "9.jpg",  10},
  {"AQ", "Aquarius",    "AQUARIUS",    "I know",     "Ankles, Nervous System",       "Ox",      "Air",   "Uranus and Saturn",   "Fixed",    "10.jpg", 11},
  {"PI", "Pisces",      "PISCES",      "I perceive", "Feet",                         "Tiger",   "Water", "Neptune and Jupiter", "Mutable",  "11.jpg", 12},
};
// clang-format on

RecordingPanel ReadingFor(std::string_view code) {
  // A fresh panel per call, so no value can carry over from a previous reading.
  RecordingPanel panel;
  ShowMoonSignReading(code, panel);
  return panel;
}

// The ten writes in the order each reading makes them: eight results, then the interpretation,
// then the picture.
const std::vector<std::string> kAllWrites = {"result0", "result1", "result2", "result3",        "result4",
                                             "result5", "result6", "result7", "interpretation", "picture"};

TEST(SignTable, EveryRowIsShownFieldByField) {
  // Rows are matched to kSigns by position, so both must keep the same order.
  ASSERT_EQ(std::size(kExpectedRows), kSigns.size());
  for (std::size_t i = 0; i < kSigns.size(); ++i) {
    const ExpectedRow& want = kExpectedRows[i];
    SCOPED_TRACE(want.code);
    const Sign& sign = kSigns[i];
    EXPECT_EQ(sign.code, want.code);
    EXPECT_EQ(sign.name, want.name);
    EXPECT_EQ(sign.pictureKey, want.pictureKey);
    // FindSign must return the address of the row in kSigns itself, not a copy of it.
    EXPECT_EQ(FindSign(want.code), &sign);

    const RecordingPanel panel = ReadingFor(want.code);
    EXPECT_EQ(panel.log, kAllWrites);
    EXPECT_EQ(panel.results[0], want.upperName);
    EXPECT_EQ(panel.results[1], want.keyPhrase);
    EXPECT_EQ(panel.results[2], want.bodyPart);
    EXPECT_EQ(panel.results[3], want.symbol);
    EXPECT_EQ(panel.results[4], want.element);
    EXPECT_EQ(panel.results[5], want.rulingPlanet);
    EXPECT_EQ(panel.results[6], want.quality);
    // The eighth result carries the moon text.
    EXPECT_EQ(panel.results[7], std::string(sign.moonText));
    EXPECT_EQ(panel.interpretation, Interpretation(sign));
    // Picture entries count from 1 (Aries 1, Pisces 12), one more than the number in the picture
    // key.
    EXPECT_EQ(panel.picture, want.pictureEntry);
  }
}

TEST(SignTable, ElementsAndQualitiesFollowTheirCycles) {
  constexpr std::string_view kElements[] = {"Fire", "Earth", "Air", "Water"};
  constexpr std::string_view kQualities[] = {"Cardinal", "Fixed", "Mutable"};
  for (std::size_t i = 0; i < kSigns.size(); ++i) {
    SCOPED_TRACE(kSigns[i].name);
    // Elements repeat every four signs and qualities every three: Scorpio at index 7 gives 7 % 4 =
    // 3 (Water) and 7 % 3 = 1 (Fixed).
    EXPECT_EQ(kSigns[i].element, kElements[i % 4]);
    EXPECT_EQ(kSigns[i].quality, kQualities[i % 3]);
  }
}

TEST(SignTable, CodesAreUniqueAndCapricornIsNotCancer) {
  std::set<std::string_view> codes;
  for (const Sign& sign : kSigns) codes.insert(sign.code);
  EXPECT_EQ(codes.size(), kSigns.size());

  // Cancer and Capricorn both start with C, so each code must reach its own sign and picture.
  EXPECT_EQ(ReadingFor("CA").results[0], "CANCER");
  EXPECT_EQ(ReadingFor("CA").picture, 4);
  EXPECT_EQ(ReadingFor("CP").results[0], "CAPRICORN");
  EXPECT_EQ(ReadingFor("CP").picture, 10);
}

TEST(SignTable, TextsThatAreNotCodesChangeNothing) {
  const RecordingPanel leo = ReadingFor("LE");
  const std::string notCodes[] = {
      "le", "Le", "lE", "cp", " LE", "LE ", "L E", "", "Cap", "Leo", "LEO", "L", std::string("LE\0", 3)};
  for (const std::string& text : notCodes) {
    SCOPED_TRACE("code \"" + text + "\"");
    EXPECT_EQ(FindSign(text), nullptr);
    // A copy of Leo's panel with an empty log, so any write shows in the log and any change shows
    // in the content.
    RecordingPanel panel = leo;
    panel.log.clear();
    ShowMoonSignReading(text, panel);
    EXPECT_TRUE(panel.log.empty());
    EXPECT_TRUE(panel.SameContentAs(leo));
  }
}

TEST(SignTable, ASecondCallReplacesEveryValue) {
  // Leo's values are written first so that Virgo's have something to replace.
  RecordingPanel panel = ReadingFor("LE");
  ShowMoonSignReading("VI", panel);
  EXPECT_TRUE(panel.SameContentAs(ReadingFor("VI")));
  // Leo and Virgo share no field, so nothing of Leo may remain.
  const RecordingPanel leo = ReadingFor("LE");
  for (std::size_t i = 0; i < panel.results.size(); ++i) {
    EXPECT_NE(panel.results[i], leo.results[i]) << "result " << i;
  }
  EXPECT_NE(panel.interpretation, leo.interpretation);
  EXPECT_NE(panel.picture, leo.picture);

  // Writing the same sign again gives the same content, with the picture still 12.
  RecordingPanel twice = ReadingFor("PI");
  ShowMoonSignReading("PI", twice);
  EXPECT_TRUE(twice.SameContentAs(ReadingFor("PI")));
  EXPECT_EQ(twice.picture, 12);
}

TEST(SignTable, FailedWritesAreSkippedAndTheRestStillRun) {
  const RecordingPanel sagittarius = ReadingFor("SA");
  for (const auto failure : {RecordingPanel::Failure::kReturnFalse, RecordingPanel::Failure::kThrow}) {
    SCOPED_TRACE(failure == RecordingPanel::Failure::kThrow ? "throwing" : "returning false");
    RecordingPanel panel;
    panel.failure = failure;
    panel.failing = {"result0", "result3", "interpretation"};
    // With either kind of failure, no exception reaches the caller and all ten writes are still
    // attempted.
    EXPECT_NO_THROW(ShowMoonSignReading("SA", panel));
    EXPECT_EQ(panel.log, kAllWrites);
    // On a fresh panel the failed writes leave their values unset, while the others hold
    // Sagittarius's values.
    EXPECT_FALSE(panel.results[0].has_value());
    EXPECT_FALSE(panel.results[3].has_value());
    EXPECT_FALSE(panel.interpretation.has_value());
    for (const std::size_t i : {1u, 2u, 4u, 5u, 6u, 7u}) {
      EXPECT_EQ(panel.results[i], sagittarius.results[i]) << "result " << i;
    }
    EXPECT_EQ(panel.picture, 9);

    // A panel on which every write fails still sees every write attempted.
    RecordingPanel dead;
    dead.failure = failure;
    // Every write name is made to fail.
    dead.failing = {kAllWrites.begin(), kAllWrites.end()};
    EXPECT_NO_THROW(ShowMoonSignReading("SA", dead));
    EXPECT_EQ(dead.log, kAllWrites);
  }
}

}  // namespace
}  // namespace orvane
