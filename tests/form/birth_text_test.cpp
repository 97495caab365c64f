/*
 * Tests how the text fields of a birth, as given in a batch row or a people file, are read. It
 * covers the small readers for dates, clock times, coordinates and keywords, then ReadBirthText,
 * which yields either a BirthData or a BirthRefusal naming the field at fault. RefusalMessage and
 * FieldName turn a refusal into the line the user sees, and ReadBirthFields can keep an unknown
 * zone id for a later check.
 */
#include "form/birth_text.h"

#include <variant>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(BirthText, DatesTakeFourDigitsOfYearAndAMonthAndDayInRange) {
  // The year must be four digits, and the month and day one or two; a three-digit month, a zero
  // day, other separators, surrounding text or a sign are refused.
  const auto date = ReadTextDate("1992-4-02");
  ASSERT_TRUE(date);
  EXPECT_EQ(date->year, 1992);
  EXPECT_EQ(date->month, 4);
  EXPECT_EQ(date->day, 2);
  EXPECT_TRUE(ReadTextDate("2000-02-31"));  // whether February has it is the form's check
  for (const char* refused :
       {"92-04-12", "1992-13-01", "1992-00-10", "1992-04-32", "1992-04-0", "1992-004-12", "1992/04/12",
        "1992-04", "1992-04-12-", " 1992-04-12", "+992-04-12", ""}) {
    EXPECT_FALSE(ReadTextDate(refused)) << refused;
  }
}

TEST(BirthText, ClockTimesRunFromMidnightToAMinuteBefore) {
  // The hour may have one or two digits but the minutes need exactly two; seconds, 24:00 and a
  // minute of 60 are refused.
  const auto time = ReadTextClockTime("5:07");
  ASSERT_TRUE(time);
  EXPECT_EQ(time->hour, 5);
  EXPECT_EQ(time->minute, 7);
  EXPECT_TRUE(ReadTextClockTime("23:59"));
  EXPECT_TRUE(ReadTextClockTime("00:00"));
  for (const char* refused : {"24:00", "12:60", "12:5", "123:00", "12", "12:00:00", "-1:00", ""}) {
    EXPECT_FALSE(ReadTextClockTime(refused)) << refused;
  }
}

TEST(BirthText, CoordinatesKeepTheirDigitsAsWrittenAndTakeEitherCase) {
  // Degrees and minutes come back as the digits written, leading zero kept; the hemisphere letter
  // must be one of the two given, in either case, and every part must be present.
  const auto east = ReadTextCoordinate("077:13E", 'E', 'W');
  ASSERT_TRUE(east);
  EXPECT_EQ(east->degrees, "077");
  EXPECT_EQ(east->minutes, "13");
  EXPECT_FALSE(east->negative);
  const auto south = ReadTextCoordinate("28:6s", 'N', 'S');
  ASSERT_TRUE(south);
  EXPECT_TRUE(south->negative);
  for (const char* refused : {"77:13", "77:13N", "77E", ":13E", "77:E", "77:1:3E", "7a:13E", "E", ""}) {
    EXPECT_FALSE(ReadTextCoordinate(refused, 'E', 'W')) << refused;
  }
}

TEST(BirthText, KeywordsInSmallLettersOrInAnyCase) {
  // kExact wants the word in small letters and kAny takes any mix of cases; neither takes a
  // prefix, and an empty fold word means the earlier reading.
  EXPECT_TRUE(IsWord("unknown", "unknown", WordCase::kExact));
  EXPECT_FALSE(IsWord("Unknown", "unknown", WordCase::kExact));
  EXPECT_TRUE(IsWord("UnKnOwN", "unknown", WordCase::kAny));
  EXPECT_FALSE(IsWord("unknow", "unknown", WordCase::kAny));
  EXPECT_EQ(ReadFoldWord("", WordCase::kExact), Fold::Earlier);
  EXPECT_EQ(ReadFoldWord("later", WordCase::kExact), Fold::Later);
  EXPECT_FALSE(ReadFoldWord("Later", WordCase::kExact));
  EXPECT_EQ(ReadFoldWord("LATER", WordCase::kAny), Fold::Later);
  EXPECT_FALSE(ReadFoldWord("late", WordCase::kAny));
}

BirthText Ravi() {
  BirthText text;
  text.name = "Ravi Kumar";
  text.date = "1992-04-12";
  text.time = "05:30";
  text.lon = "77:13E";
  text.lat = "28:36N";
  return text;
}

TEST(BirthText, EveryFieldIsReadIntoTheBirth) {
  BirthText text = Ravi();
  // The name is upper-cased beyond ASCII, é becoming É, while a character with no case stays as it
  // is.
  text.name = "Jos\u00e9 \u674e";
  // The time, zone and summer-time words are accepted in these mixed cases, and the zone
  // abbreviation maps to its list position.
  text.time = "Unknown";
  text.zone = "ist";
  text.dst = "YES";
  text.lat = "28:36s";
  text.zodiac = "sidereal";
  const auto read = ReadBirthText(text);
  ASSERT_TRUE(std::holds_alternative<BirthData>(read));
  const BirthData& birth = std::get<BirthData>(read);
  EXPECT_EQ(birth.name, "JOS\u00c9 \u674e");
  EXPECT_EQ(birth.date, (CivilDate{1992, 4, 12}));
  EXPECT_TRUE(birth.timeUnknown);
  EXPECT_EQ(birth.zonePosition, 34);
  EXPECT_TRUE(birth.daylightSaving);
  EXPECT_EQ(birth.longitude.degrees, 77);
  EXPECT_EQ(birth.longitude.minutes, 13);
  EXPECT_TRUE(birth.east);
  EXPECT_TRUE(birth.south);
  EXPECT_EQ(birth.zodiac, Zodiac::kSidereal);

  // Nothing given but the name and the place: the window as it opens.
  BirthText bare;
  bare.name = "Ravi";
  bare.lon = "0:00W";
  bare.lat = "0:00N";
  // Only the name and the place must be given; the date falls to 1 January of the first allowed
  // year and the zone to the default list entry.
  const BirthData defaults = std::get<BirthData>(ReadBirthText(bare));
  EXPECT_EQ(defaults.date, (CivilDate{kFirstBirthYear, 1, 1}));
  EXPECT_EQ(defaults.zonePosition, kDefaultTimeZone);
  EXPECT_FALSE(defaults.east);
}

struct RefusalCase {
  const char* label;
  void (*change)(BirthText&);
  BirthField field;
  const char* message;  // as a --batch row or the people file says it
};

TEST(BirthText, ARefusalNamesTheFieldAndSaysWhy) {
  // A refusal quotes the given value after the field name, or gives the field name alone when the
  // value is absent; clashes between fields carry their own sentence with nothing quoted.
  const RefusalCase cases[] = {
      {"no name", [](BirthText& t) { t.name.reset(); }, BirthField::Name, "name: Please Enter Name"},
      {"spaces for a name", [](BirthText& t) { t.name = "  "; }, BirthField::Name,
       "name '  ': Please Enter Name"},
      {"no longitude", [](BirthText& t) { t.lon.reset(); }, BirthField::Lon,
       "lon: Please Enter Value Between 0 And 179 in the Degree of Longitude"},
      {"leap day of 1901", [](BirthText& t) { t.date = "1901-02-29"; }, BirthField::Date,
       "date '1901-02-29': Please Enter Correct Date Or Month!"},
      {"fold without tz", [](BirthText& t) { t.fold = "later"; }, BirthField::Fold, "fold requires tz"},
      {"tz and zone",
       [](BirthText& t) {
         t.tz = "Europe/London";
         t.zone = "GMT";
       },
       BirthField::Tz, "tz and zone cannot both be given"},
      {"tz and summer time",
       [](BirthText& t) {
         t.tz = "Europe/London";
         t.dst = "yes";
       },
       BirthField::Tz, "tz and dst=yes cannot both be given; tz's clock knows its own summer time"},
      {"nearest without an atlas", [](BirthText& t) { t.tz = "nearest"; }, BirthField::Tz,
       "tz 'nearest': The birthplace's clock is not known. Please pick the birthplace in the atlas or choose "
       "a "
       "zone from the list."},
      {"a line end, shown as a space", [](BirthText& t) { t.time = "05:30\n"; }, BirthField::Time,
       "time '05:30 ': expected a clock time as HH:MM, 00:00 to 23:59, or unknown"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.label);
    BirthText text = Ravi();
    c.change(text);
    const auto read = ReadBirthText(text);
    ASSERT_TRUE(std::holds_alternative<BirthRefusal>(read));
    const BirthRefusal& refusal = std::get<BirthRefusal>(read);
    EXPECT_EQ(refusal.field, c.field);
    // FieldName supplies the label that begins the message, so each expected text checks both the
    // field and the wording.
    EXPECT_EQ(RefusalMessage(refusal, FieldName(refusal.field)), c.message);
  }
}

// A file of births stays readable without the zone in the tz database; the
// window's check names it when the birth is found.
TEST(BirthText, AZoneIdMayBeKeptAsGiven) {
  BirthText text = Ravi();
  text.tz = "Mars/Olympus";
  // kAsGiven lets through an id the tz database lacks, and kChecked refuses it with a reason
  // saying what to give instead.
  EXPECT_FALSE(ReadBirthFields(text, ZoneIds::kAsGiven).refusal);
  const auto checked = ReadBirthFields(text, ZoneIds::kChecked).refusal;
  ASSERT_TRUE(checked);
  EXPECT_EQ(checked->reason, "unknown time zone; give an IANA id such as Europe/London, or nearest");
}

}  // namespace
}  // namespace orvane
