/*
 * Tests how a birth and a sign become a reading: ZoneOffsetText turns a zone record into the
 * time-zone line, MakeReadingDocument gathers the birth rows, the sign's attribute rows, texts and
 * picture key, and ReadingText lays that document out as plain text. Pune supplies one fixed birth
 * that the tests copy and change field by field.
 */
#include "reading/reading_export.h"

#include <string>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Offsets of the clock from UT as the zone list's own texts state them, with
// an hour more where daylight saving applies.
TEST(ZoneOffsetText, ShowsTheZoneTheDaylightSavingAndTheClockOffset) {
  // Each zone record is its list text, a daylight-saving flag, an offset in minutes counted
  // positive west of Greenwich, and a clock text left empty here: 360 for CST gives UTC-06:00, and
  // with daylight saving UTC-05:00.
  struct Case {
    ZoneUsed zone;
    const char* expected;
  };
  // The shown offset is minus the minutes plus an hour under daylight saving: 630 gives -10:30 and
  // then -09:30, and 90 gives -01:30 and then -00:30, which keeps its minus sign though the hour
  // is zero.
  const Case cases[] = {
      {{"Greenwich Mean Time,GMT,0.0", false, 0, {}},
       "Greenwich Mean Time,GMT,0.0, standard time (UTC+00:00)"},
      {{"Greenwich Mean Time,GMT,0.0", true, 0, {}},
       "Greenwich Mean Time,GMT,0.0, daylight saving time (UTC+01:00)"},
      {{"Central Standard Time,CST,-6.0", true, 360, {}},
       "Central Standard Time,CST,-6.0, daylight saving time (UTC-05:00)"},
      {{"Indian Time, IST, +5.3", false, -330, {}}, "Indian Time, IST, +5.3, standard time (UTC+05:30)"},
      {{"Newfoundland Standard Time,NST,-3.5", false, 210, {}},
       "Newfoundland Standard Time,NST,-3.5, standard time (UTC-03:30)"},
      // Half an hour west of Greenwich with the extra hour: the sign flips.
      {{"Hawaiian Standard Time,HST,-10.5", true, 630, {}},
       "Hawaiian Standard Time,HST,-10.5, daylight saving time (UTC-09:30)"},
      {{"X,X,-0.5", true, 90, {}}, "X,X,-0.5, daylight saving time (UTC-00:30)"},
      {{"New Zealand Std Summer Time,NZST,+13.0", false, -780, {}},
       "New Zealand Std Summer Time,NZST,+13.0, standard time (UTC+13:00)"},
  };
  // Streaming the expected text names the failing case, since all cases share one line.
  for (const Case& c : cases) EXPECT_EQ(ZoneOffsetText(c.zone), c.expected) << c.expected;
  // The birthplace's own clock names its zone and what the clock read.
  EXPECT_EQ(ZoneOffsetText({"Europe/London", false, 0, "UTC+01:00, BST, summer time"}),
            "Europe/London, UTC+01:00, BST, summer time");
}

// A fixed birth east of Greenwich and north of the equator in the Indian zone, which each test
// copies and alters.
ReadingBirth Pune() {
  ReadingBirth birth;
  birth.name = "Ada";
  birth.year = 2000;
  birth.month = 1;
  birth.day = 1;
  birth.hour = 17;
  birth.minute = 5;
  birth.city = "Pune";
  birth.state = "Maharashtra";
  birth.country = "India";
  birth.lonDeg = 73;
  birth.lonMin = 51;
  birth.east = true;
  birth.latDeg = 18;
  birth.latMin = 31;
  birth.south = false;
  birth.zone = {"Indian Time, IST, +5.3", false, -330, {}};
  return birth;
}

// Every heading is padded to 16 characters ("Born" plus 12 spaces) so that the values line up in
// one column.
TEST(ReadingText, LaysOutTheWholeReading) {
  const Sign& aries = kSigns[0];
  const std::string text = ReadingText(MakeReadingDocument(Pune(), aries));

  std::string expected =
      "Moon Sign Reading for Ada\n"
      "\n"
      "Born            1 January 2000, 17:05 clock time\n"
      "Place           Pune, Maharashtra, India (18\u00B0 31' N, 73\u00B0 51' E)\n"
      "Time zone       Indian Time, IST, +5.3, standard time (UTC+05:30)\n"
      "\n"
      "Moon Sign       ARIES\n"
      "Key Phrase      I am\n"
      "Body Part       Head\n"
      "Symbol          Rabbit\n"
      "Element         Fire\n"
      "Ruling Planet   Mars\n"
      "Quality         Cardinal\n"
      "\n"
      "Moon In This Sign\n";
  // The moon text is followed by a blank line and the Interpretation heading, and each paragraph
  // ends in a newline.
  expected += std::string(texts::kAriesMoon) + "\n\nInterpretation\n";
  for (std::size_t i = 0; i < texts::kAriesInterpretation.size(); ++i) {
    // The blank line goes only between paragraphs, so none comes before the first.
    if (i > 0) expected += "\n";
    expected += std::string(texts::kAriesInterpretation[i]) + "\n";
  }
  EXPECT_EQ(text, expected);
}

// West and south flip the hemisphere letters, and midnight is written as 00:00.
TEST(ReadingText, PlaceFallsBackToCoordinatesAndSkipsEmptyParts) {
  ReadingBirth birth = Pune();
  birth.city.clear();
  birth.state.clear();
  birth.country.clear();
  birth.east = false;
  birth.south = true;
  birth.lonDeg = 0;
  birth.lonMin = 0;
  birth.hour = 0;
  birth.minute = 0;
  birth.month = 12;
  birth.day = 31;
  const ReadingDocument document = MakeReadingDocument(birth, kSigns[11]);
  // The three rows are the birth time, the place and the time zone, in that order.
  ASSERT_EQ(document.birth.size(), 3U);
  EXPECT_EQ(document.birth[0].value, "31 December 2000, 00:00 clock time");
  EXPECT_EQ(document.birth[1].value, "18\u00B0 31' S, 0\u00B0 0' W");

  // With the state still empty it is left out rather than leaving an empty slot between commas,
  // and the coordinates move into parentheses.
  birth.city = "Lima";
  birth.country = "Peru";
  EXPECT_EQ(MakeReadingDocument(birth, kSigns[11]).birth[1].value,
            "Lima, Peru (18\u00B0 31' S, 0\u00B0 0' W)");
}

TEST(MakeReadingDocument, CarriesTheSignsRowsTextsAndPicture) {
  const Sign& scorpio = kSigns[7];
  const ReadingDocument document = MakeReadingDocument(Pune(), scorpio);
  // The seven attribute rows follow the layout order, so index 5 is the ruling planet.
  ASSERT_EQ(document.attributes.size(), 7U);
  EXPECT_EQ(document.attributes[0].value, "SCORPIO");
  EXPECT_EQ(document.attributes[5].heading, "Ruling Planet");
  EXPECT_EQ(document.attributes[5].value, "Pluto and Mars");
  EXPECT_EQ(document.moonText, scorpio.moonText);
  EXPECT_EQ(document.interpretation.size(), scorpio.interpretation.size());
  // The picture key is the sign's index in kSigns, 7 for Scorpio, followed by .jpg.
  EXPECT_EQ(document.pictureKey, "7.jpg");
  EXPECT_EQ(document.title, "Moon Sign Reading for Ada");
}

}  // namespace
}  // namespace orvane
