#include <gtest/gtest.h>

#include "form/find_command.h"
#include "form/moon_day_line.h"
#include "reading/sign_table.h"
#include "tests/support/find.h"

namespace orvane {
namespace {

using testing::FindOfForm;

constexpr CivilDate kToday{2024, 6, 1};

// 17:30 Indian Time on 1 January 2000 is noon UT, when the Moon stood at
// 223.3 degrees of longitude, in Scorpio (Meeus, Astronomical Algorithms,
// the Moon at J2000.0). The document names the data the run used.
TEST(FindReading, DescribesTheBirthTheRunComputed) {
  BirthForm form;
  form.name = "Ada";
  form.year = "2000";
  form.hour = "17";
  form.minute = "30";
  form.zonePosition = 34;  // "Indian Time, IST, +5.3"
  form.lonDeg = "73";
  form.lonMin = "51";
  form.latDeg = "18";
  form.latMin = "31";
  FindResult session = FindOfForm(form, kToday, {{"Pune", "Maharashtra", "India"}, {}});
  const auto& document = session.reading;
  ASSERT_TRUE(document.has_value());
  EXPECT_EQ(document->title, "Moon Sign Reading for Ada");
  // The tropical Moon in Scorpio stood in Libra in the sidereal zodiac.
  ASSERT_EQ(document->birth.size(), 9U);
  EXPECT_EQ(document->birth[0].value, "1 January 2000, 17:30 clock time");
  EXPECT_EQ(document->birth[3].heading, "Zodiac");
  EXPECT_EQ(document->birth[3].value, "Tropical zodiac (Western)");
  EXPECT_EQ(document->birth[4].heading, "Other zodiac");
  EXPECT_EQ(document->birth[4].value,
            "In the sidereal zodiac (Lahiri, 23\u00B0 51\u2032) the Moon was in Libra (Thula).");
  EXPECT_EQ(document->birth[5].heading, "Moon's day");
  EXPECT_EQ(document->birth[5].value, session.strMoonDayLine);
  EXPECT_EQ(document->birth[6].heading, "Moon's phase");
  EXPECT_EQ(document->birth[6].value, session.strMoonPhaseLine);
  EXPECT_EQ(document->birth[7].heading, "Sign boundary");
  EXPECT_EQ(document->birth[8].heading, "Other methods");
  EXPECT_EQ(document->birth[8].value,
            "Seen from the birthplace as from the Earth's centre, the Moon is in Scorpio.");
  EXPECT_EQ(document->birth[1].value, "Pune, Maharashtra, India (18\u00B0 31' N, 73\u00B0 51' E)");
  EXPECT_EQ(document->birth[2].value, "Indian Time, IST, +5.3, standard time (UTC+05:30)");
  EXPECT_EQ(document->attributes[0].value, "SCORPIO");

  // Read in the sidereal zodiac, the sign is Libra, said with its rashi as
  // the window shows it.
  form.zodiac = Zodiac::kSidereal;
  const auto sidereal = FindOfForm(form, kToday).reading;
  ASSERT_TRUE(sidereal.has_value());
  EXPECT_EQ(sidereal->attributes[0].value, "LIBRA (Thula)");
  form.zodiac = Zodiac::kTropical;

  // Daylight saving and the western and southern hemispheres as stored.
  form.daylightSaving = true;
  form.east = false;
  form.south = true;
  form.zonePosition = 21;  // "Central Standard Time,CST,-6.0"
  session = FindOfForm(form, kToday);
  ASSERT_TRUE(session.reading.has_value());
  EXPECT_EQ(session.reading->birth[1].value, "18\u00B0 31' S, 73\u00B0 51' W");
  EXPECT_EQ(session.reading->birth[2].value,
            "Central Standard Time,CST,-6.0, daylight saving time (UTC-05:00)");
}

// London on its own clock in July 1990 kept BST (UTC+01:00); with the birth
// time unknown the reading is for noon and says so.
TEST(FindReading, NamesTheBirthplaceClockAndAnUnknownTime) {
  BirthForm form;
  form.name = "Anna";
  form.monthIndex = 6;  // July
  form.day = "14";
  form.year = "1990";
  form.zonePosition = kBirthplaceClockPosition;
  form.zoneId = "Europe/London";
  form.timeUnknown = true;
  form.lonDeg = "0";
  form.lonMin = "7";
  form.east = false;
  form.latDeg = "51";
  form.latMin = "30";
  const FindResult session = FindOfForm(form, kToday, {{"London", "England", "United Kingdom"}, {}});
  const auto& document = session.reading;
  ASSERT_TRUE(document.has_value());
  EXPECT_EQ(document->birth[0].value, "14 July 1990, time unknown (read for 12:00 clock time)");
  EXPECT_EQ(document->birth[2].value, "Europe/London, UTC+01:00, BST, summer time");
  // The Moon stayed in one sign all that day: there is no other to offer.
  EXPECT_TRUE(session.strOtherSignCode.empty());
  EXPECT_FALSE(session.otherSignReading.has_value());
}

// The day's other sign, with the birth time unknown: the Born line and the
// Moon's day give the hours for which it holds, not noon; what was read for
// noon's Moon (mansion, period, the other zodiac's sign) is left out.
TEST(FindReading, TheOtherSignOfAnUnknownTimeSaysItsHours) {
  BirthForm form;
  form.name = "Ada";
  form.monthIndex = 0;  // 2 January 2000 at Greenwich: Sagittarius from 21:33
  form.day = "2";
  form.year = "2000";
  form.zonePosition = 29;
  form.timeUnknown = true;
  form.zodiac = Zodiac::kSidereal;
  for (std::string* box : {&form.lonDeg, &form.lonMin, &form.latDeg, &form.latMin}) *box = "0";
  const FindResult session = FindOfForm(form, kToday);
  ASSERT_FALSE(session.strOtherSignCode.empty());
  const auto field = [](const ReadingDocument& document, std::string_view heading) {
    for (const ReadingField& row : document.birth) {
      if (row.heading == heading) return row.value;
    }
    return std::string("(none)");
  };

  const auto& noon = session.reading;
  EXPECT_EQ(&ReadingOfSign(session, session.strSignCode), &session.reading);
  ASSERT_TRUE(noon.has_value());
  const std::string noonSign(SignName(session.strSignCode));
  const std::string otherSign(SignName(session.strOtherSignCode));
  EXPECT_EQ(field(*noon, "Born"),
            "2 January 2000, time unknown (read for 12:00 clock time; this sign for births " +
                HoursOfSign(session.moonDay, session.strSignCode) + ")");
  EXPECT_NE(field(*noon, "Lunar mansion"), "(none)");
  EXPECT_NE(field(*noon, "Moon's day").find("Shown here: " + noonSign + ","), std::string::npos);

  const auto& other = ReadingOfSign(session, session.strOtherSignCode);
  EXPECT_EQ(&other, &session.otherSignReading);
  ASSERT_TRUE(other.has_value());
  const std::string hours = HoursOfSign(session.moonDay, session.strOtherSignCode);
  EXPECT_EQ(field(*other, "Born"), "2 January 2000, time unknown (this sign for births " + hours + ")");
  EXPECT_EQ(field(*other, "Moon's day").find("noon"), std::string::npos);
  EXPECT_NE(field(*other, "Moon's day").find("Shown here: " + otherSign + ", the sign for births " + hours),
            std::string::npos);
  for (const std::string_view noonOnly : {"Lunar mansion", "Period at birth", "Other zodiac"}) {
    EXPECT_EQ(field(*other, noonOnly), "(none)") << noonOnly;
  }
}

// The clock's note for a skipped or repeated time travels with the reading.
TEST(FindReading, KeepsTheClockNote) {
  BirthForm form;
  form.name = "Ada";
  form.monthIndex = 0;
  form.day = "2";
  form.year = "2000";
  form.zonePosition = 29;
  for (std::string* box : {&form.lonDeg, &form.lonMin, &form.latDeg, &form.latMin}) *box = "0";
  const std::string note = "02:30 never happened that day in Berlin; read as 02:30 CEST (UTC+02:00).";
  const auto document = FindOfForm(form, kToday, {{}, note}).reading;
  ASSERT_TRUE(document.has_value());
  ASSERT_GE(document->birth.size(), 4u);
  EXPECT_EQ(document->birth[3].heading, "Clock");
  EXPECT_EQ(document->birth[3].value, note);
  EXPECT_NE(ReadingText(*document).find("Clock           " + note + "\n"), std::string::npos);
  const auto without = FindOfForm(form, kToday).reading;
  EXPECT_EQ(ReadingText(*without).find("Clock "), std::string::npos);
}

// The same birth read in each language: the document's own words, the sign
// and its texts, the lines about the day and the zodiac. Numbers, place
// names and the time-zone entry stay as they are.
TEST(FindReading, SpeaksTheLanguageItIsAskedFor) {
  struct Row {
    Language language;
    std::string_view title;
    std::string_view born;
    std::string_view bornHeading;
    std::string_view sign;          // tropical, upper case by Unicode rules
    std::string_view siderealSign;  // with its rashi unless the language calls it so
    std::string_view moonHeading;
    std::string_view zodiacLine;
  };
  const Row rows[] = {
      {Language::kEnglish, "Moon Sign Reading for Ada", "1 January 2000, 17:30 clock time", "Born", "SCORPIO",
       "LIBRA (Thula)", "Moon In This Sign", "Tropical zodiac (Western)"},
      {Language::kGerman, "Mondzeichen-Deutung f\u00FCr Ada", "1. Januar 2000, 17:30 Uhr Ortszeit", "Geboren",
       "SKORPION", "WAAGE (Thula)", "Mond in diesem Zeichen", "Tropischer Tierkreis (westlich)"},
      {Language::kSpanish, "Lectura del signo lunar de Ada", "1 de enero de 2000, 17:30 hora local",
       "Nacimiento", "ESCORPIO", "LIBRA (Thula)", "La Luna en este signo", "Zodiaco tropical (occidental)"},
      // तुला once: the rashi is the sign's Hindi name.
      {Language::kHindi,
       "Ada \u0915\u0947 \u0932\u093F\u090F \u091A\u0902\u0926\u094D\u0930 \u0930\u093E\u0936\u093F "
       "\u092B\u0932\u093E\u0926\u0947\u0936",
       "1 \u091C\u0928\u0935\u0930\u0940 2000, \u0918\u0921\u093C\u0940 \u0915\u093E \u0938\u092E\u092F "
       "17:30",
       "\u091C\u0928\u094D\u092E", "\u0935\u0943\u0936\u094D\u091A\u093F\u0915", "\u0924\u0941\u0932\u093E",
       "\u0907\u0938 \u0930\u093E\u0936\u093F \u092E\u0947\u0902 \u091A\u0902\u0926\u094D\u0930\u092E\u093E",
       "\u0938\u093E\u092F\u0928 \u0930\u093E\u0936\u093F\u091A\u0915\u094D\u0930 "
       "(\u092A\u093E\u0936\u094D\u091A\u093E"
       "\u0924\u094D\u092F)"},
  };
  BirthForm form;
  form.name = "Ada";
  form.year = "2000";
  form.hour = "17";
  form.minute = "30";
  form.zonePosition = 34;  // "Indian Time, IST, +5.3"
  form.lonDeg = "73";
  form.lonMin = "51";
  form.latDeg = "18";
  form.latMin = "31";
  const std::string english(FindOfForm(form, kToday).reading->interpretation.front());
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(LanguageCode(row.language)));
    ReadingContext context;
    context.language = row.language;
    form.zodiac = Zodiac::kTropical;
    const FindResult session = FindOfForm(form, kToday, context);
    ASSERT_TRUE(session.reading.has_value());
    const ReadingDocument& document = *session.reading;
    EXPECT_EQ(document.title, row.title);
    EXPECT_EQ(document.birth[0].heading, row.bornHeading);
    EXPECT_EQ(document.birth[0].value, row.born);
    EXPECT_EQ(document.birth[2].value.rfind("Indian Time, IST, +5.3, ", 0), 0u) << document.birth[2].value;
    EXPECT_EQ(document.birth[3].value, row.zodiacLine);
    EXPECT_EQ(document.attributes[0].value, row.sign);
    EXPECT_EQ(document.moonHeading, row.moonHeading);
    // The lines of the day and the phase name the sign in the same words.
    const std::string_view scorpio = Translate(row.language, "Sign", "Scorpio");
    EXPECT_NE(session.strMoonDayLine.find(scorpio), std::string::npos) << session.strMoonDayLine;
    EXPECT_EQ(document.birth[5].value, session.strMoonDayLine);
    EXPECT_EQ(document.birth[6].value, session.strMoonPhaseLine);
    // The texts are the sign's, translated paragraph by paragraph.
    EXPECT_EQ(document.interpretation.size(), FindSign("SC")->interpretation.size());
    EXPECT_EQ(document.interpretation.front() == english, row.language == Language::kEnglish);

    form.zodiac = Zodiac::kSidereal;
    const auto sidereal = FindOfForm(form, kToday, context).reading;
    ASSERT_TRUE(sidereal.has_value());
    EXPECT_EQ(sidereal->attributes[0].value, row.siderealSign);
  }
}

}  // namespace
}  // namespace orvane
