// The reading in either zodiac: the sign shown, the Moon's day, the lines
// that name the zodiac and the other zodiac's sign, and the kept document.

#include <string>

#include <gtest/gtest.h>

#include "form/find_command.h"
#include "form/zodiac_lines.h"
#include "moon/vimshottari.h"
#include "reading/sign_table.h"
#include "tests/support/find.h"
#include "tests/support/recording_panel.h"

namespace orvane {
namespace {

using testing::RecordingPanel;

constexpr CivilDate kToday{2026, 12, 13};

// 4 January 2000 at Greenwich on the equator. The tropical Moon stayed in
// Sagittarius all day; the sidereal Moon (Lahiri) left Scorpio for
// Sagittarius at 21:56 UT (Swiss Ephemeris, see the Moon day's tests).
BirthForm FourthOfJanuary2000(const char* hour, const char* minute, Zodiac zodiac) {
  BirthForm form;
  form.name = "ANITA";
  form.year = "2000";
  form.day = "4";
  form.hour = hour;
  form.minute = minute;
  form.lonDeg = "0";
  form.lonMin = "0";
  form.latDeg = "0";
  form.latMin = "0";
  form.zodiac = zodiac;
  return form;
}

struct FindRun {
  FindResult session;
  RecordingPanel panel;
};

// The Find, and the panel filled for its sign as the window fills it.
FindRun RunFind(const BirthForm& form) {
  FindRun run;
  run.session = testing::FindOfForm(form, kToday);
  ShowMoonSignReading(run.session.strSignCode, run.panel);
  return run;
}

TEST(ZodiacChoice, TheReadingFollowsTheChosenZodiac) {
  const FindRun tropical = RunFind(FourthOfJanuary2000("12", "0", Zodiac::kTropical));
  EXPECT_EQ(tropical.session.strSignCode, "SA");
  EXPECT_EQ(tropical.panel.results[0], "SAGITTARIUS");
  EXPECT_EQ(tropical.session.tropicalSignCode, "SA");
  EXPECT_EQ(tropical.session.sidereal.signCode, "SC");

  const FindRun sidereal = RunFind(FourthOfJanuary2000("12", "0", Zodiac::kSidereal));
  EXPECT_EQ(sidereal.session.strSignCode, "SC");
  EXPECT_EQ(sidereal.panel.results[0], "SCORPIO");
  EXPECT_EQ(sidereal.panel.picture, 8);
  // The chart behind the reading is the same in both.
  EXPECT_EQ(sidereal.session.moon, tropical.session.moon);
  EXPECT_EQ(sidereal.session.chart.astrChartPositions, tropical.session.chart.astrChartPositions);
  EXPECT_EQ(sidereal.session.sidereal, tropical.session.sidereal);
  EXPECT_EQ(sidereal.session.tropicalSignCode, "SA");
}

// The Moon's day and the reading agree minute by minute in the sidereal
// zodiac: Scorpio at 21:55, Sagittarius from the first minute of the change.
TEST(ZodiacChoice, TheMoonsDayFollowsTheChosenZodiac) {
  const FindRun before = RunFind(FourthOfJanuary2000("21", "55", Zodiac::kSidereal));
  ASSERT_EQ(before.session.moonDay.changes.size(), 1U);
  const MoonDayChange change = before.session.moonDay.changes[0];
  EXPECT_EQ(change.from, "SC");
  EXPECT_EQ(change.to, "SA");
  EXPECT_NEAR(change.minuteOfDay, 21 * 60 + 56, 3);  // the Swiss Ephemeris' minute
  EXPECT_EQ(before.session.strSignCode, change.minuteOfDay > 21 * 60 + 55 ? "SC" : "SA");
  EXPECT_NE(before.session.strMoonDayLine.find("minutes from your birth"), std::string::npos);

  const int hour = change.minuteOfDay / 60;
  const int minute = change.minuteOfDay % 60;
  const FindRun after = RunFind(
      FourthOfJanuary2000(std::to_string(hour).c_str(), std::to_string(minute).c_str(), Zodiac::kSidereal));
  EXPECT_EQ(after.session.strSignCode, "SA");
  const FindRun minuteBefore =
      RunFind(FourthOfJanuary2000(std::to_string((change.minuteOfDay - 1) / 60).c_str(),
                                  std::to_string((change.minuteOfDay - 1) % 60).c_str(), Zodiac::kSidereal));
  EXPECT_EQ(minuteBefore.session.strSignCode, "SC");

  // In the tropical zodiac the same day holds no change.
  const FindRun tropical = RunFind(FourthOfJanuary2000("21", "55", Zodiac::kTropical));
  EXPECT_TRUE(tropical.session.moonDay.changes.empty());
  EXPECT_EQ(tropical.session.strMoonDayLine,
            "The Moon stayed in Sagittarius all day on 4 January 2000, so your Moon sign is Sagittarius "
            "whatever the hour of your birth.");
}

TEST(ZodiacLines, NameTheZodiacAndTheOtherSignOnlyWhenItDiffers) {
  const FindRun tropical = RunFind(FourthOfJanuary2000("12", "0", Zodiac::kTropical));
  const double ayanamsa = tropical.session.sidereal.ayanamsa;
  ASSERT_GT(ayanamsa, 23.85);  // 23° 51′ on that day
  ASSERT_LT(ayanamsa, 23.8666);
  EXPECT_EQ(ZodiacCaption(tropical.session), "Tropical zodiac (Western)");
  EXPECT_EQ(ZodiacHeadline(tropical.session), "Tropical zodiac (Western)");
  EXPECT_EQ(OtherZodiacLine(tropical.session),
            "In the sidereal zodiac (Lahiri, 23\u00B0 51\u2032) the Moon was in Scorpio (Vrishcika).");

  const FindRun sidereal = RunFind(FourthOfJanuary2000("12", "0", Zodiac::kSidereal));
  EXPECT_EQ(ZodiacCaption(sidereal.session), "Sidereal zodiac (Vedic, Lahiri 23\u00B0 51\u2032)");
  const SiderealMoon& moon = sidereal.session.sidereal;
  EXPECT_EQ(ZodiacHeadline(sidereal.session),
            "Sidereal zodiac (Vedic, Lahiri 23\u00B0 51\u2032) \u00B7 " +
                std::string(NakshatraReadingName(moon.nakshatraNumber - 1)) + ", quarter " +
                std::to_string(moon.pada));
  // The rashi goes with the sidereal sign; the tropical one is named by its
  // Western name alone.
  EXPECT_EQ(OtherZodiacLine(sidereal.session), "In the tropical zodiac the Moon was in Sagittarius.");
  EXPECT_EQ(OtherZodiacBrief(sidereal.session), "Tropical: Sagittarius");
  EXPECT_EQ(OtherZodiacBrief(tropical.session), "Sidereal: Scorpio (Vrishcika)");
  EXPECT_EQ(OtherZodiacBrief(tropical.session, false), "Sidereal: Scorpio");
  EXPECT_EQ(RashiName(sidereal.session.strSignCode), "Vrishcika");

  // At 23:00 both zodiacs put the Moon in Sagittarius: no line.
  const FindRun late = RunFind(FourthOfJanuary2000("23", "0", Zodiac::kSidereal));
  EXPECT_EQ(late.session.strSignCode, "SA");
  EXPECT_EQ(OtherZodiacLine(late.session), "");
  EXPECT_FALSE(OtherZodiacDiffers(late.session));
  const FindRun lateTropical = RunFind(FourthOfJanuary2000("23", "0", Zodiac::kTropical));
  EXPECT_EQ(OtherZodiacLine(lateTropical.session), "");
  EXPECT_FALSE(OtherZodiacDiffers(lateTropical.session));
  EXPECT_TRUE(OtherZodiacDiffers(tropical.session));
  EXPECT_TRUE(OtherZodiacDiffers(sidereal.session));
}

TEST(ZodiacLines, PeriodsWithTheLordsNames) {
  EXPECT_EQ(PeriodText("Ke/Ve/Su"), "Ketu / Venus / Sun");
  EXPECT_EQ(PeriodText("Me/Ra/Ju"), "Mercury / Rahu / Jupiter");
  EXPECT_EQ(PeriodText(""), "");
  SiderealMoon moon;
  moon.periodsAtBirth = "Sa/Mo/Ma";
  EXPECT_EQ(PeriodAtBirthLine(moon), "Period at birth: Saturn / Moon / Mars");
  moon.nakshatra = "Purbha Phalguni";
  moon.nakshatraNumber = 11;
  moon.pada = 4;
  EXPECT_EQ(MansionText(moon), "Purva Phalguni, quarter 4");
}

// The window, the copy and the print name each mansion as readers know it;
// the chart's own field keeps its spelling.
TEST(ZodiacLines, MansionsAreNamedAsReadersKnowThem) {
  struct Case {
    int number;  // 1..27
    const char* chartField;
    const char* shown;
  };
  for (const Case& c : {Case{1, "Aswini", "Ashwini"},
                        {5, "Mrigsira", "Mrigashira"},
                        {9, "Aslesha", "Ashlesha"},
                        {11, "Purbha Phalguni", "Purva Phalguni"},
                        {12, "Uttara Phalguni", "Uttara Phalguni"},
                        {20, "P.Shadya", "Purva Ashadha"},
                        {21, "U.Shadya", "Uttara Ashadha"},
                        {23, "Dhanishtha", "Dhanishta"},
                        {24, "Shatbisha", "Shatabhisha"},
                        {25, "Purbha Phadra", "Purva Bhadrapada"},
                        {26, "Uttara Phadra", "Uttara Bhadrapada"},
                        {27, "Revati", "Revati"}}) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(NakshatraName(c.number - 1), c.chartField);
    EXPECT_EQ(NakshatraReadingName(c.number - 1), c.shown);
    SiderealMoon moon;
    moon.nakshatra = NakshatraName(c.number - 1);
    moon.nakshatraNumber = c.number;
    moon.pada = 2;
    EXPECT_EQ(MansionText(moon), std::string(c.shown) + ", quarter 2");
  }
  EXPECT_EQ(NakshatraReadingName(27), "");
  EXPECT_EQ(NakshatraReadingName(-1), "");
  // Every mansion has a name, and no two share one.
  for (std::size_t i = 0; i < kNakshatraReadingNames.size(); ++i) {
    EXPECT_FALSE(kNakshatraReadingNames[i].empty());
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(kNakshatraReadingNames[i], kNakshatraReadingNames[j]);
  }
}

// The copied, saved and printed reading names its zodiac; the sidereal one
// adds the mansion and the period at birth.
TEST(ZodiacLines, TheKeptReadingNamesTheZodiac) {
  const auto headings = [](const ReadingDocument& document) {
    std::string joined;
    for (const ReadingField& field : document.birth) joined += std::string(field.heading) + ";";
    return joined;
  };
  const FindRun tropical = RunFind(FourthOfJanuary2000("12", "0", Zodiac::kTropical));
  const auto kept = tropical.session.reading;
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(headings(*kept),
            "Born;Place;Time zone;Zodiac;Other zodiac;Moon's day;Moon's phase;Sign boundary;Other methods;");
  EXPECT_EQ(kept->birth[3].value, "Tropical zodiac (Western)");
  EXPECT_EQ(kept->attributes[0].value, "SAGITTARIUS");

  const FindRun sidereal = RunFind(FourthOfJanuary2000("12", "0", Zodiac::kSidereal));
  const auto vedic = sidereal.session.reading;
  ASSERT_TRUE(vedic.has_value());
  EXPECT_EQ(headings(*vedic),
            "Born;Place;Time zone;Zodiac;Lunar mansion;Period at birth;Other zodiac;Moon's day;Moon's phase;"
            "Sign boundary;Other methods;");
  EXPECT_EQ(vedic->attributes[0].value, "SCORPIO (Vrishcika)");  // with its rashi, as the window shows it
  const std::string text = ReadingText(*vedic);
  EXPECT_NE(text.find("Zodiac          Sidereal zodiac (Vedic, Lahiri 23\u00B0 51\u2032)\n"),
            std::string::npos);
  EXPECT_NE(text.find("Period at birth " + PeriodText(sidereal.session.sidereal.periodsAtBirth) + "\n"),
            std::string::npos);
}

}  // namespace
}  // namespace orvane
