// orvane-chart run as a user runs it: a separate process, its output read back.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include "run_process.h"

namespace orvane {
namespace {

using testing::ProcessResult;
using Args = std::vector<std::string>;

// One helper for every test, so each case runs the program as a separate process and checks its
// exit code and both output streams.
ProcessResult Chart(const Args& args) { return testing::RunProcess(ORVANE_CHART_PATH, args); }

// Noon of 1 January 2000 on the equator at Greenwich; zone and current date
// are added by each test.
const Args kNewYear2000 = {"--name", "Anita Rao", "--date", "2000-01-01", "--time",
                           "12:00",  "--lon",     "0:00E",  "--lat",      "0:00N"};

// Takes the list by value, so the shared constants stay untouched; the copy comes back with the
// extra arguments appended.
Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Checks the plain text report. The zone is given by position 34, which the report's own time-zone
// line shows as Indian time at UTC+05:30. The test checks the report's exact opening lines, then
// the sign block as one contiguous piece of text.
TEST(OrvaneChart, PrintsTheReadingAsTheWindowCopiesIt) {
  // 12 April 1992 at 0h UT the Moon stood at 13° Leo.
  const ProcessResult r = Chart({"--name", "Ravi", "--date", "1992-04-12", "--time", "05:30", "--zone", "34",
                                 "--lon", "77:13E", "--lat", "28:36N", "--today", "2024-06-01"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The sidereal Moon (Lahiri) stood in the last degrees of Cancer.
  const std::string expectedStart =
      "Moon Sign Reading for RAVI\n"
      "\n"
      "Born            12 April 1992, 05:30 clock time\n"
      "Place           28\u00B0 36' N, 77\u00B0 13' E\n"
      "Time zone       Indian Time, IST, +5.3, standard time (UTC+05:30)\n"
      "Zodiac          Tropical zodiac (Western)\n"
      "Other zodiac    In the sidereal zodiac (Lahiri, 23\u00B0 45\u2032) the Moon was in Cancer (Kataka).\n";
  // Comparing a prefix of the expected length fixes the exact opening lines without pinning the
  // long reading that follows. If the output is shorter, substr returns all of it and the
  // comparison fails.
  EXPECT_EQ(r.out.substr(0, expectedStart.size()), expectedStart);
  EXPECT_NE(r.out.find("\n\nMoon Sign       LEO\n"
                       "Key Phrase      I will\n"
                       "Body Part       Heart, Upper Spine\n"
                       "Symbol          Goat\n"
                       "Element         Fire\n"
                       "Ruling Planet   The Sun\n"
                       "Quality         Fixed\n"
                       "\n"
                       "Moon In This Sign\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\n\nInterpretation\n"), std::string::npos);
  // No carriage return anywhere and a final newline: every line ends in a bare line feed, whatever
  // the platform.
  EXPECT_EQ(r.out.find('\r'), std::string::npos);
  EXPECT_EQ(r.out.back(), '\n');
}

// With --json the whole chart comes out as one object. Its keys must appear in exactly the listed
// order, with the reading object last.
TEST(OrvaneChart, JsonHoldsTheWholeChartUnderItsFieldNames) {
  const ProcessResult r = Chart(With(kNewYear2000, {"--zone", "GMT", "--today", "2024-06-01", "--json"}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto j = nlohmann::ordered_json::parse(r.out);

  const std::vector<std::string> keys = {"strBirthName",
                                         "signCode",
                                         "zodiac",
                                         "intZoneShiftHours",
                                         "intZoneShiftMinutes",
                                         "zoneId",
                                         "utcOffsetSeconds",
                                         "zoneAbbreviation",
                                         "localTimeKind",
                                         "alternative",
                                         "dblUT",
                                         "dblJulianDay",
                                         "dblCenturies",
                                         "dblMidheaven",
                                         "dblAscendant",
                                         "strAscendant",
                                         "strMidheaven",
                                         "strAyanamsa",
                                         "strMoonPosition",
                                         "dblMoonLongitude",
                                         "dblTopoMoonLongitude",
                                         "strTopoMoonPosition",
                                         "strMoonNakshatra",
                                         "strTopoNakshatra",
                                         "strDashaAtBirth",
                                         "strTopoDashaAtBirth",
                                         "strNextDasha",
                                         "strTopoNextDasha",
                                         "strDashaShift",
                                         "strDashaNow",
                                         "strTopoDashaNow",
                                         "strMoonRashi",
                                         "sidereal",
                                         "astrChartNames",
                                         "astrChartPositions",
                                         "place",
                                         "moonDay",
                                         "moonPhase",
                                         "signBoundary",
                                         "otherMethods",
                                         "reading"};
  std::vector<std::string> printed;
  // ordered_json keeps keys in the order the text gave them, so this list records the program's
  // own key order, not a sorted one.
  for (const auto& item : j.items()) printed.push_back(item.key());
  EXPECT_EQ(printed, keys);

  EXPECT_TRUE(j["place"].is_null());
  EXPECT_EQ(j["strBirthName"], "ANITA RAO");
  EXPECT_EQ(j["signCode"], "SC");
  EXPECT_EQ(j["intZoneShiftHours"], 0);
  EXPECT_TRUE(j["zoneId"].is_null());
  EXPECT_EQ(j["utcOffsetSeconds"], 0);
  EXPECT_EQ(j["zoneAbbreviation"], "GMT");
  EXPECT_EQ(j["localTimeKind"], "unique");
  EXPECT_TRUE(j["alternative"].is_null());
  // With zone GMT the 12:00 clock time is 12.0 UT, and the Julian day 2451545.0 is the well-known
  // J2000.0 epoch, noon of 1 January 2000.
  EXPECT_DOUBLE_EQ(j["dblUT"].get<double>(), 12.0);
  EXPECT_DOUBLE_EQ(j["dblJulianDay"].get<double>(), 2451545.0);
  EXPECT_NEAR(j["dblMidheaven"].get<double>(), 279.6144767, 1e-7);
  EXPECT_NEAR(j["dblAscendant"].get<double>(), 11.3781488, 1e-7);
  EXPECT_EQ(j["strMidheaven"], "9\u00B0 36' 52\" Cap");
  EXPECT_EQ(j["strAscendant"], "11\u00B0 22' 41\" Ari");
  EXPECT_EQ(j["strMoonPosition"], "13\u00B0 18' 57\" Sco");
  EXPECT_NEAR(j["dblMoonLongitude"].get<double>(), 223.3161, 1e-4);
  EXPECT_EQ(j["strMoonRashi"], "Scorpio (Vrishcika)");

  // Both lists run to 14 entries, Sun first and Ketu last. Entry 1 is the Moon's short form of
  // "13° 18' 57\" Sco", shown as "13 Sco 18". Entry 11 is the Midheaven's "9° 36' 52\" Cap", shown
  // as "09 Cap 36": degrees padded to two digits, then sign, then minutes.
  ASSERT_EQ(j["astrChartNames"].size(), 14u);
  ASSERT_EQ(j["astrChartPositions"].size(), 14u);
  EXPECT_EQ(j["astrChartNames"][0], "Sun");
  EXPECT_EQ(j["astrChartNames"][13], "Ketu");
  EXPECT_EQ(j["astrChartPositions"][1], "13 Sco 18");
  EXPECT_EQ(j["astrChartPositions"][11], "09 Cap 36");

  const auto& reading = j["reading"];
  EXPECT_EQ(reading["name"], "Scorpio");
  EXPECT_EQ(reading["keyPhrase"], "I desire");
  EXPECT_EQ(reading["bodyPart"], "Reproductive organs, Spine");
  EXPECT_EQ(reading["symbol"], "Dog");
  EXPECT_EQ(reading["element"], "Water");
  EXPECT_EQ(reading["rulingPlanet"], "Pluto and Mars");
  EXPECT_EQ(reading["quality"], "Fixed");
  EXPECT_FALSE(reading["moonText"].get<std::string>().empty());
  EXPECT_FALSE(reading["interpretation"].get<std::string>().empty());
  EXPECT_EQ(reading["pictureKey"], "7.jpg");
}

// Without date, time and zone the window's start-up values apply:
// 1 January 1901 at 00:00, Greenwich Mean Time.
TEST(OrvaneChart, DefaultsAreThoseOfTheWindow) {
  // No --date, --time or --zone is given. A UT of 0 and both zone shifts at 0 confirm midnight on
  // the Greenwich clock.
  const ProcessResult r = Chart({"--name", "Ravi", "--lon", "0:00E", "--lat", "0:00N", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_DOUBLE_EQ(j["dblJulianDay"].get<double>(), 2415386.0);
  EXPECT_DOUBLE_EQ(j["dblUT"].get<double>(), 0.0);
  EXPECT_EQ(j["intZoneShiftHours"], 0);
  EXPECT_EQ(j["intZoneShiftMinutes"], 0);
}

// For each double, its dump must parse back to the identical value, and that same text must appear
// in the program's output. Together these show the program prints doubles with enough digits to
// survive a round trip.
TEST(OrvaneChart, DoublesReadBackToTheSameValue) {
  const ProcessResult r = Chart(With(kNewYear2000, {"--zone", "GMT", "--today", "2024-06-01", "--json"}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  for (const char* key :
       {"dblCenturies", "dblMidheaven", "dblAscendant", "dblMoonLongitude", "dblTopoMoonLongitude"}) {
    const double value = j[key].get<double>();
    EXPECT_EQ(nlohmann::json::parse(nlohmann::json(value).dump()).get<double>(), value) << key;
    EXPECT_NE(r.out.find(nlohmann::json(value).dump()), std::string::npos) << key;
  }
}

// The shift fields hold the negative of the zone's offset: IST is +5:30, so the hours read -5 and
// the minutes -30, while utcOffsetSeconds is +19800. UT is 12 - 5.5 = 6.5.
TEST(OrvaneChart, ZoneDaylightSavingAndCurrentDateReachTheChart) {
  const ProcessResult ist = Chart(With(kNewYear2000, {"--zone", "ist", "--today", "2024-06-01", "--json"}));
  ASSERT_EQ(ist.exitCode, 0) << ist.err;
  const auto j = nlohmann::json::parse(ist.out);
  EXPECT_EQ(j["intZoneShiftHours"], -5);
  EXPECT_EQ(j["intZoneShiftMinutes"], -30);
  EXPECT_DOUBLE_EQ(j["dblUT"].get<double>(), 6.5);

  EXPECT_EQ(j["utcOffsetSeconds"], 5 * 3600 + 30 * 60);

  // Position 29 is Greenwich Mean Time, as the zone list shows. --dst adds an hour, so the offset
  // is 3600 and 12:00 on the clock is 11.0 UT.
  const ProcessResult dst =
      Chart(With(kNewYear2000, {"--zone", "29", "--dst", "--today", "2024-06-01", "--json"}));
  ASSERT_EQ(dst.exitCode, 0) << dst.err;
  EXPECT_DOUBLE_EQ(nlohmann::json::parse(dst.out)["dblUT"].get<double>(), 11.0);
  EXPECT_EQ(nlohmann::json::parse(dst.out)["utcOffsetSeconds"], 3600);

  // Another current date changes only the periods running now.
  const ProcessResult later = Chart(With(kNewYear2000, {"--zone", "34", "--today", "2060-01-01", "--json"}));
  ASSERT_EQ(later.exitCode, 0) << later.err;
  // Here j comes from the run with --zone ist. The birth fields can only match because position 34
  // names the same zone; the test then shows that only the period running at the current date
  // moves.
  const auto k = nlohmann::json::parse(later.out);
  EXPECT_EQ(k["strDashaAtBirth"], j["strDashaAtBirth"]);
  EXPECT_EQ(k["strMoonPosition"], j["strMoonPosition"]);
  EXPECT_NE(k["strDashaNow"], j["strDashaNow"]);
}

// --list-zones prints 71 lines, positions 0 to 70, each as a two-wide right-aligned position, two
// blanks, then name, abbreviation and offset separated by commas. The first line is exactly 42
// bytes with its newline, hence substr(0, 42).
TEST(OrvaneChart, ListsTheZonesAndHelps) {
  const ProcessResult list = Chart({"--list-zones"});
  ASSERT_EQ(list.exitCode, 0);
  EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 71);
  EXPECT_NE(list.out.find("\n29  Greenwich Mean Time,GMT,0.0\n"), std::string::npos);
  EXPECT_EQ(list.out.substr(0, 42), " 0  Alaska/Hawaii Daylight Time,AHDT,-9.0\n");

  const ProcessResult help = Chart({"--help"});
  ASSERT_EQ(help.exitCode, 0);
  // --help only has to mention each option somewhere in its text; no wording is fixed.
  for (const char* option : {"--name", "--date", "--time", "--zone", "--lon", "--lat", "--dst", "--today",
                             "--json", "--list-zones", "--tz", "--fold"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
}

// London, on the birthplace's clock.
Args LondonBirth(const char* date, const char* time, const Args& more) {
  // Every London case asks for JSON on the Europe/London clock, with the current date fixed. Extra
  // options go last, so a case can add --fold.
  return With({"--name", "Anna", "--date", date, "--time", time, "--lon", "0:07W", "--lat", "51:30N",
               "--today", "2024-06-01", "--json", "--tz", "Europe/London"},
              more);
}

TEST(OrvaneChart, TheBirthplacesClockGivesTheRecordedOffset) {
  // Double summer time, 1 June 1941: GMT+2.
  const ProcessResult war = Chart(LondonBirth("1941-06-01", "12:00", {}));
  ASSERT_EQ(war.exitCode, 0) << war.err;
  const auto j = nlohmann::ordered_json::parse(war.out);
  EXPECT_EQ(j["zoneId"], "Europe/London");
  EXPECT_EQ(j["utcOffsetSeconds"], 7200);
  EXPECT_EQ(j["zoneAbbreviation"], "BDST");
  EXPECT_EQ(j["localTimeKind"], "unique");
  EXPECT_TRUE(j["alternative"].is_null());
  EXPECT_EQ(j["intZoneShiftHours"], -2);
  EXPECT_DOUBLE_EQ(j["dblUT"].get<double>(), 10.0);

  // Amsterdam Mean Time, GMT+0:19:32: 12:00 was 11:40:28 UT.
  const ProcessResult amsterdam = Chart({"--name", "Anna", "--date", "1935-01-15", "--time", "12:00", "--lon",
                                         "4:54E", "--lat", "52:22N", "--tz", "Europe/Amsterdam", "--json"});
  ASSERT_EQ(amsterdam.exitCode, 0) << amsterdam.err;
  const auto a = nlohmann::json::parse(amsterdam.out);
  // 19 min 32 s is 1172 s. Then 12:00 minus 1172/3600 h gives 11.6744... h, which is 11:40:28 UT;
  // the tolerance is 1e-12 because both sides are the same sum of fractions.
  EXPECT_EQ(a["utcOffsetSeconds"], 19 * 60 + 32);
  EXPECT_EQ(a["zoneAbbreviation"], "AMT");
  EXPECT_NEAR(a["dblUT"].get<double>(), 11.0 + 40.0 / 60.0 + 28.0 / 3600.0, 1e-12);
}

// Each case gives the offsets before and after the change, in seconds. With no --fold the earlier
// one applies: on the skipped date 01:30 gives 1.5 UT, and --fold later gives 0.5. On the repeated
// date the default gives 0.5 and the fold gives 1.5.
TEST(OrvaneChart, SkippedAndRepeatedTimesTakeTheEarlierOffsetUnlessFoldedLater) {
  struct Case {
    const char* date;
    const char* kind;
    int earlier;  // offset in force before the change, s
    int later;
  };
  // 28 March 2021 the clocks went from 01:00 GMT to 02:00 BST; 31 October
  // 2021 from 02:00 BST back to 01:00 GMT.
  for (const Case& c : {Case{"2021-03-28", "skipped", 0, 3600}, Case{"2021-10-31", "repeated", 3600, 0}}) {
    SCOPED_TRACE(c.date);
    const ProcessResult byDefault = Chart(LondonBirth(c.date, "01:30", {}));
    const ProcessResult folded = Chart(LondonBirth(c.date, "01:30", {"--fold", "later"}));
    ASSERT_EQ(byDefault.exitCode, 0) << byDefault.err;
    ASSERT_EQ(folded.exitCode, 0) << folded.err;
    const auto d = nlohmann::json::parse(byDefault.out);
    const auto f = nlohmann::json::parse(folded.out);
    EXPECT_EQ(d["localTimeKind"], c.kind);
    EXPECT_EQ(d["utcOffsetSeconds"], c.earlier);
    EXPECT_DOUBLE_EQ(d["dblUT"].get<double>(), 1.5 - c.earlier / 3600.0);
    EXPECT_EQ(f["localTimeKind"], c.kind);
    EXPECT_EQ(f["utcOffsetSeconds"], c.later);
    EXPECT_DOUBLE_EQ(f["dblUT"].get<double>(), 1.5 - c.later / 3600.0);
    // Each names the other as the alternative, with the sign it gives.
    EXPECT_EQ(d["alternative"]["utcOffsetSeconds"], c.later);
    EXPECT_EQ(d["alternative"]["signCode"], f["signCode"]);
    EXPECT_EQ(f["alternative"]["utcOffsetSeconds"], c.earlier);
    EXPECT_EQ(f["alternative"]["signCode"], d["signCode"]);
  }
  // 28 October 2007, 01:00 happened twice, and the Moon entered Gemini
  // within that hour: 00:00 UT gives Taurus, 01:00 UT Gemini.
  const auto d = nlohmann::json::parse(Chart(LondonBirth("2007-10-28", "01:00", {})).out);
  EXPECT_EQ(d["signCode"], "TA");
  EXPECT_EQ(d["alternative"]["signCode"], "GE");
}

// One refused command line. Only the message has to appear somewhere in standard error; the loop
// checks status, line count and the absence of escape bytes for every case.
struct BadInput {
  Args args;
  std::string message;  // expected in the one line on standard error
};

// The keys of a JSON value and of every object inside it, with their paths.
void CollectKeys(const nlohmann::ordered_json& value, const std::string& path,
                 std::vector<std::string>& keys) {
  // An object records each key's path and then descends into it. An array descends into each
  // element under its index but records no path of its own, so arrays of plain values add nothing
  // and only keys inside objects count.
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      keys.push_back(path + "/" + key);
      CollectKeys(member, path + "/" + key, keys);
    }
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i)
      CollectKeys(value[i], path + "/" + std::to_string(i), keys);
  }
}

// --lang writes the reading and its labels in that language; the JSON's
// keys and sign codes are those of every language.
TEST(OrvaneChart, SpeaksTheLanguageAskedForWithTheSameKeys) {
  const Args ravi = {"--name", "Ravi",  "--date", "1992-04-12", "--time", "05:30",   "--zone",
                     "34",     "--lon", "77:13E", "--lat",      "28:36N", "--today", "2024-06-01"};
  const ProcessResult hindi = Chart(With(ravi, {"--lang", "hi"}));
  // rfind with a start position of 0 can match only at position 0, so this is a starts-with test
  // on the translated title.
  ASSERT_EQ(hindi.exitCode, 0) << hindi.err;
  // "RAVI के लिए चंद्र राशि फलादेश", then the Moon's sign, Leo: सिंह.
  EXPECT_EQ(hindi.out.rfind("RAVI \u0915\u0947 \u0932\u093F\u090F \u091A\u0902\u0926\u094D\u0930 "
                            "\u0930\u093E\u0936\u093F \u092B\u0932\u093E\u0926\u0947\u0936\n\n",
                            0),
            0u)
      << hindi.out;
  // Headings line up by characters: "चंद्र राशि" is ten, and six blanks follow.
  EXPECT_NE(hindi.out.find(
                "\n\u091A\u0902\u0926\u094D\u0930 \u0930\u093E\u0936\u093F      \u0938\u093F\u0902\u0939\n"),
            std::string::npos)
      << hindi.out;
  // No English heading is left behind in the Hindi report.
  EXPECT_EQ(hindi.out.find("Interpretation"), std::string::npos);

  const ProcessResult german = Chart(With(ravi, {"--lang", "de"}));
  ASSERT_EQ(german.exitCode, 0) << german.err;
  EXPECT_NE(german.out.find("\nMondzeichen     L\u00D6WE\nLeitsatz        Ich will\n"), std::string::npos)
      << german.out;
  EXPECT_NE(german.out.find("\nGeboren         12. April 1992, 05:30 Uhr Ortszeit\n"), std::string::npos);
  const ProcessResult english = Chart(With(ravi, {"--lang", "en"}));
  // --lang en gives output identical byte for byte to giving no --lang, so English is the default
  // language.
  EXPECT_EQ(english.out, Chart(ravi).out);

  std::vector<std::string> englishKeys;
  std::vector<std::string> spanishKeys;
  const auto englishJson = nlohmann::ordered_json::parse(Chart(With(ravi, {"--json"})).out);
  const auto spanishJson = nlohmann::ordered_json::parse(Chart(With(ravi, {"--json", "--lang", "es"})).out);
  CollectKeys(englishJson, "", englishKeys);
  CollectKeys(spanishJson, "", spanishKeys);
  // The key paths must match in both content and order, down to the nested reading. The values may
  // differ: the Spanish reading text differs from the English one, while the sign code stays the
  // same.
  EXPECT_EQ(spanishKeys, englishKeys);
  EXPECT_EQ(spanishJson["signCode"], englishJson["signCode"]);
  EXPECT_EQ(spanishJson["signCode"], "LE");
  EXPECT_EQ(spanishJson["reading"]["name"], "Leo");
  EXPECT_EQ(spanishJson["reading"]["keyPhrase"], "Yo quiero");
  EXPECT_NE(spanishJson["reading"]["moonText"], englishJson["reading"]["moonText"]);
}

TEST(OrvaneChart, BadInputGetsOneLineAndStatusTwo) {
  const Args place = {"--lon", "77:13E", "--lat", "28:36N"};
  // The cases run in three groups: the window's own field checks, options used wrongly, and
  // malformed values. A value that starts with a dash, such as "--json", "--" or "-h", counts as a
  // missing value, not as the value itself.
  const BadInput cases[] = {
      // The window's own checks, in their order.
      {{"--lon", "77:13E", "--lat", "28:36N"}, "Please Enter Name"},
      {With({"--name", "   "}, place), "Please Enter Name"},
      {With({"--name", "R2D2"}, place), "Please Enter only Letters"},
      {With({"--name", "Ravi", "--lang", "fr"}, place), "--lang: expected one of en, hi, es, de"},
      {With({"--name", "Ravi", "--lang", "de_DE"}, place), "--lang: expected one of en, hi, es, de"},
      {With({"--name", "Zo\xC3\xAB@example"}, place), "Please Enter only Letters"},
      {With({"--name", "Ravi\xEF\xBC\x92"}, place), "Please Enter only Letters"},  // a full-width digit
      {{"--name", "Ravi", "--lat", "28:36N"},
       "Please Enter Value Between 0 And 179 in the Degree of Longitude"},
      {{"--name", "Ravi", "--lon", "180:00W", "--lat", "28:36N"},
       "Please Enter Value Between 0 And 179 in the Degree of Longitude"},
      {{"--name", "Ravi", "--lon", "99999999999999999999999:00W", "--lat", "1:00N"},
       "--lon '99999999999999999999999:00W': at most 3 digits of degrees and 2 of minutes"},
      {{"--name", "Ravi", "--lon", "0077:13E", "--lat", "28:36N"},
       "--lon '0077:13E': at most 3 digits of degrees"},
      {{"--name", "Ravi", "--lon", "77:013E", "--lat", "28:36N"}, "--lon '77:013E': at most 3 digits"},
      {{"--name", "Ravi", "--lon", "77:13E", "--lat", "028:36N"},
       "--lat '028:36N': at most 2 digits of degrees and 2 of minutes"},
      {{"--name", "Ravi", "--lon", "77:13E", "--lat", "28:360N"}, "--lat '28:360N': at most 2 digits"},
      // Options used wrongly.
      {With({"--name", "--dst"}, place), "--name needs a value"},
      {With({"--name", "Ravi", "--zone", "--json"}, place), "--zone needs a value"},
      {With({"--name", "Ravi", "--date", "--"}, place), "--date needs a value"},
      {With({"--name", "Ravi", "--zone", "-h"}, place), "--zone needs a value"},
      {With(place, {"--name"}), "--name needs a value"},
      {With({"--name", "Ravi", "--dst=false"}, place), "--dst takes no value"},
      {With({"--name", "Ravi", "--dst=1"}, place), "--dst takes no value"},
      {With({"--name", "Ravi", "--json=true"}, place), "--json takes no value"},
      {With({"--name", "Ravi", "--name", "Anita"}, place), "--name may be given only once"},
      {{"--name", "Ravi", "--lon", "77:60E", "--lat", "28:36N"},
       "Please Enter Value Between 0 And 59 in the  Minute of Longitude"},
      {{"--name", "Ravi", "--lon", "77:13E", "--lat", "90:00N"},
       "Please Enter Value Between 0 And 89 in the Degree of Latitude"},
      {{"--name", "Ravi", "--lon", "77:13E"},
       "Please Enter Value Between 0 And 89 in the Degree of Latitude"},
      {{"--name", "Ravi", "--lon", "77:13E", "--lat", "28:60S"},
       "Please Enter Value Between 0 And 59 in the  Minute of Latitude"},
      {With({"--name", "Ravi", "--date", "1901-02-29"}, place), "Please Enter Correct Date Or Month!"},
      {With({"--name", "Ravi", "--date", "2000-02-30"}, place), "Please Enter Correct Date Or Month!"},
      {With({"--name", "Ravi", "--date", "1999-04-31"}, place), "Please Enter Correct Date Or Month !"},
      // Malformed values.
      {With({"--name", "Ravi", "--date", "2000/01/01"}, place),
       "--date '2000/01/01': expected a date as YYYY-MM-DD"},
      {With({"--name", "Ravi", "--date", "2000-13-01"}, place),
       "--date '2000-13-01': expected a date as YYYY-MM-DD"},
      {With({"--name", "Ravi", "--date", "1900-12-31"}, place),
       "--date '1900-12-31': the year must lie between 1901 and 2050"},
      {With({"--name", "Ravi", "--date", "2051-01-01"}, place), "the year must lie between 1901 and 2050"},
      {With({"--name", "Ravi", "--time", "24:00"}, place), "--time '24:00': expected a clock time as HH:MM"},
      {With({"--name", "Ravi", "--time", "7"}, place), "--time '7'"},
      {{"--name", "Ravi", "--lon", "77.13E", "--lat", "28:36N"},
       "--lon '77.13E': expected D:MM followed by E or W"},
      {{"--name", "Ravi", "--lon", "77:13N", "--lat", "28:36N"}, "--lon '77:13N'"},
      {{"--name", "Ravi", "--lon", "77:13E", "--lat", "28:36"},
       "--lat '28:36': expected D:MM followed by N or S"},
      {{"--name", "Ravi", "--lon", "77:13E", "--lat", "-28:36N"}, "--lat '-28:36N'"},
      {With({"--name", "Ravi", "--zone", "XYZ"}, place),
       "--zone 'XYZ': no zone has this position or abbreviation"},
      {With({"--name", "Ravi", "--zone", "71"}, place), "--zone '71': zone positions run from 0 to 70"},
      {With({"--name", "Ravi", "--zone", "NST"}, place),
       "--zone 'NST': the abbreviation names several zones; give one of the positions 50, 52"},
      {With({"--name", "Ravi", "--today", "2023-02-29"}, place), "--today '2023-02-29'"},
      {With({"--name", "Ravi", "--colour", "red"}, place), "--colour"},
      {With({"--name", "Ravi", "stray"}, place), "stray"},
      {With({"--name", "Ravi", "--bad\x1b[2J"}, place), "--bad?[2J"},
      {With({"--name", "Ravi", "--zone", "\x1b[2J"}, place), "--zone '?[2J'"},
      // The birthplace's clock.
      {With({"--name", "Ravi", "--tz", "Mars/Olympus_Mons"}, place),
       "--tz 'Mars/Olympus_Mons': unknown time zone"},
      {With({"--name", "Ravi", "--tz", "../../etc/passwd"}, place),
       "--tz '../../etc/passwd': unknown time zone"},
      {With({"--name", "Ravi", "--tz", "/etc/localtime"}, place), "unknown time zone"},
      {With({"--name", "Ravi", "--tz", "Asia/Kolkata", "--zone", "IST"}, place), "excludes"},
      {With({"--name", "Ravi", "--tz", "Asia/Kolkata", "--dst"}, place), "excludes"},
      {With({"--name", "Ravi", "--fold", "later"}, place), "requires"},
      {With({"--name", "Ravi", "--tz", "Asia/Kolkata", "--fold", "sideways"}, place),
       "--fold 'sideways': expected earlier or later"},
      {With({"--name", "Ravi", "--zodiac", "vedic"}, place),
       "--zodiac 'vedic': expected tropical or sidereal"},
      {With({"--name", "Ravi", "--zodiac", "Sidereal"}, place),
       "--zodiac 'Sidereal': expected tropical or sidereal"},
      {With({"--name", "Ravi", "--zodiac", ""}, place), "--zodiac '': expected tropical or sidereal"},
  };
  // The arguments are joined with blanks into the trace, so a failure names the command line that
  // caused it.
  for (const BadInput& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += a + ' ';
    SCOPED_TRACE(shown);
    const ProcessResult r = Chart(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Exactly one newline means a single message line, with no second line of usage or detail.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The cases with an escape byte expect a '?' in its place, and this check makes sure no raw
    // escape byte reaches the terminal in any case.
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
  }

  // Without an atlas (the build tree's is found beside the program, so one
  // that is missing is named) --tz nearest says so.
  setenv("ORVANE_ATLAS", "/nonexistent/atlas.sqlite", 1);
  // The atlas path is overridden for this one run only and cleared straight after, so later tests
  // in the same process see no override. The message must name the path that was given.
  const ProcessResult nearest = Chart(With({"--name", "Ravi", "--tz", "nearest"}, place));
  unsetenv("ORVANE_ATLAS");
  EXPECT_EQ(nearest.exitCode, 2);
  EXPECT_EQ(nearest.out, "");
  EXPECT_NE(nearest.err.find("--tz nearest: The place atlas /nonexistent/atlas.sqlite"), std::string::npos)
      << nearest.err;
}

// Checks one message line independently of the code that writes it: valid
// UTF-8, no control character but the final newline, no C1 control, no
// bidirectional control, no line or paragraph separator, at most 300 bytes.
::testing::AssertionResult IsOneCleanShortLine(const std::string& line) {
  // A line that is too long fails first, before any decoding; the 300-byte cap is what forces long
  // quoted input to be cut.
  if (line.size() > 300) return ::testing::AssertionFailure() << line.size() << " bytes";
  if (line.rfind("orvane-chart: ", 0) != 0) return ::testing::AssertionFailure() << "no program name";
  if (line.empty() || line.back() != '\n') return ::testing::AssertionFailure() << "no final newline";
  // The final newline is removed before scanning, so the control-character check below rejects any
  // other newline in the line.
  const std::string text = line.substr(0, line.size() - 1);
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The sequence length comes from the lead byte's high bits, as UTF-8 defines them: 0xxxxxxx is
    // one byte, 110xxxxx two, 1110xxxx three and 11110xxx four. A continuation byte, or any byte
    // from 0xF8 up, in lead position gives 0 and fails.
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > text.size()) return ::testing::AssertionFailure() << "bad UTF-8 at " << i;
    // 0x7F >> n keeps just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three
    // and 0x07 for four. Each continuation byte must be 10xxxxxx and adds six more bits.
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return ::testing::AssertionFailure() << "bad UTF-8 at " << i;
      c = (c << 6) | (next & 0x3F);
    }
    // The least code point each length may carry rejects overlong forms, such as a two-byte
    // sequence for a value below 0x80. Entries 0 and 1 can never fail, because n is at least 1
    // here and any value is at least 0.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Values above U+10FFFF and the surrogate range D800 to DFFF are not valid scalar values in
    // UTF-8, so they fail as bad encoding.
    if (c < smallest[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      return ::testing::AssertionFailure() << "bad UTF-8 at " << i;
    }
    // Covers the C0 controls below 0x20, which include tab and any inner newline, and also DEL and
    // the C1 range 0x7F to 0x9F, where the terminal's CSI lies.
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    // These are the Arabic letter mark, the left-to-right and right-to-left marks, the embedding
    // and override controls 202A to 202E, and the isolates 2066 to 2069. Any of them could reorder
    // how the message shows.
    const bool bidi = c == 0x61C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                      (c >= 0x2066 && c <= 0x2069);
    if (control || bidi || c == 0x2028 || c == 0x2029) {
      return ::testing::AssertionFailure()
             << "U+" << std::hex << static_cast<unsigned>(c) << " at " << std::dec << i;
    }
    // Moving on by the full sequence length keeps the scan on character starts.
    i += n;
  }
  return ::testing::AssertionSuccess();
}

TEST(OrvaneChart, HostileArgumentsGetOneCleanShortLine) {
  const std::string c1 = "\xC2\x9B";            // U+009B, the terminal's CSI
  const std::string override = "\xE2\x80\xAE";  // U+202E
  const std::string big(100 * 1024, 'x');
  // The six-byte pattern is appended only whole, so the 100 KiB string stays valid UTF-8. Any
  // broken character in the message must then come from the program cutting it.
  const std::string bigAccents = [] {
    std::string s;
    while (s.size() < 100 * 1024) s += "\xC3\xA9\xF0\x9F\x8C\x95";  // é and a four-byte moon
    return s;
  }();
  // Twenty thousand unknown options must still give one short line, whatever the program chooses
  // to name.
  Args unknown = {"--name", "Ravi"};
  for (int i = 0; i < 20000; ++i) unknown.push_back("--unknown-" + std::to_string(i));

  const Args hostile[] = {
      {"--name", "Ravi", "--zone", "\xFF\xFE\xC3"},
      {"--name", "Ravi", "--zone", "ab\xC3"},
      {"--name", "Ravi", "--zone", "\xED\xA0\x80\xC0\xAF"},  // a surrogate and an overlong '/'
      {"--name", "Ravi", "--zone", c1 + "2J"},
      {"--name", "Ravi", "--zone", override + "TSG"},
      {"--name", "Ravi", "--zone",
       "a\xE2\x80\xA8"
       "b\xE2\x81\xA6"
       "c"},
      {"--name", "Ravi", "--" + c1 + "2J"},
      {"--name", "Ravi", "--" + override + "evil"},
      {"--name", "Ravi", "\xFF" + override},
      {"--name", "Ravi", "--zone", big},
      {"--name", "Ravi", "--zone", bigAccents},
      {"--name", "Ravi", "--lon", bigAccents},
      {"--name", "Ravi", "--today", big},
      {"--name", "Ravi", "--" + big},
      {"--name", "Ravi", "--" + bigAccents},
      {"--name", "Ravi", big},
      {"--name", "Ravi", "--" + bigAccents + "=1"},
      unknown,
  };
  for (const Args& args : hostile) {
    // Only the unknown-options list has more than four arguments, so it gets a fixed label. The
    // others show the first 40 bytes of their last argument, which keeps the 100 KiB cases
    // readable.
    SCOPED_TRACE(args.size() > 4 ? "20,000 options" : args.back().substr(0, 40));
    const ProcessResult r = Chart(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err.substr(0, 400);
    EXPECT_TRUE(IsOneCleanShortLine(r.err)) << r.err.substr(0, 400);
  }
}

// Quoted input is cut at a character boundary.
TEST(OrvaneChart, LongQuotedValuesAreCutBetweenCharacters) {
  // 40 two-byte characters make 80 bytes. Prefixes of 0 to 3 ASCII bytes shift where a byte cap
  // would land relative to the character pairs, so at least one prefix puts the cap inside a
  // character.
  std::string accents;
  for (int i = 0; i < 40; ++i) accents += "\xC3\xA9";
  for (const std::string& start : {std::string(), std::string("x"), std::string("xy"), std::string("xyz")}) {
    const ProcessResult r = Chart({"--name", "Ravi", "--zone", start + accents});
    ASSERT_EQ(r.exitCode, 2);
    EXPECT_TRUE(IsOneCleanShortLine(r.err)) << r.err;
    // Whatever the prefix, the quote must end with a whole "é" followed by the ellipsis and the
    // closing quote, never with a lone first byte of a pair.
    EXPECT_NE(r.err.find("\xC3\xA9...'"), std::string::npos) << r.err;
  }
}

// Whatever is typed, the command ends with a report or a message; it never
// dies of a signal or prints a partial result.
TEST(OrvaneChart, NoInputMakesItCrash) {
  // Fifty thousand nines overflow any integer field, in degrees, minutes or zone.
  const std::string huge(50000, '9');
  const Args nasty[] = {
      {},
      {"--name"},
      {"--name", "", "--lon", "", "--lat", ""},
      {"--name", "A", "--lon", ":E", "--lat", ":N"},
      {"--name", "A", "--lon", "E", "--lat", "N"},
      {"--name", "A", "--lon", huge + ":" + huge + "E", "--lat", "1:1N"},
      {"--name", "A", "--lon", "1:1E", "--lat", "1:" + huge + "N"},
      {"--name", "A", "--lon", "1:1E", "--lat", "1:1N", "--zone", huge},
      {"--name", "A", "--lon", "1:1E", "--lat", "1:1N", "--date", "9999-99-99"},
      {"--name", "A", "--lon", "1:1E", "--lat", "1:1N", "--today", "0001-01-01"},
      {"--name", "A", "--lon", "1:1E", "--lat", "1:1N", "--today", "9999-12-31"},
      {"--name", "A\n\x1b[31m", "--lon", "1:1E", "--lat", "1:1N"},
      {"--name", "A", "--lon", "1:1E", "--lat", "1:1N", "--zone", "\xff\xfe"},
      {"--name", "A", "--name", "B", "--lon", "1:1E", "--lat", "1:1N"},
      {"--name", "A", "--lon", "179:59W", "--lat", "89:59S", "--date", "2050-12-31", "--time", "23:59",
       "--zone", "NZST", "--dst"},
      {"--name", "A", "--lon", "179:59E", "--lat", "89:59N", "--date", "1901-01-01", "--time", "00:00",
       "--zone", "IDLW", "--dst"},
  };
  // The last two cases push every field to its allowed extreme: the far corners of longitude,
  // latitude, date and time, with the zones furthest east and west plus daylight saving.
  for (const Args& args : nasty) {
    const ProcessResult r = Chart(args);
    // A signal number of 0 means the process ended by returning a status, not by a crash.
    EXPECT_EQ(r.signal, 0);
    EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 2) << r.exitCode << ' ' << r.err;
    // Success and refusal never mix: a success leaves standard error empty and prints the full
    // report, while a refusal prints nothing on standard output and exactly one line on standard
    // error.
    if (r.exitCode == 0) {
      EXPECT_EQ(r.err, "");
      EXPECT_NE(r.out.find("Interpretation"), std::string::npos);
    } else {
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
  }
}

// The Moon's day of the birth date, in the birth's own clock: on 2 January
// 2000 at Greenwich the Moon left Scorpio for Sagittarius at 21:33.
// Noon of 1 January 2000 at Greenwich in the sidereal zodiac. The Swiss
// Ephemeris (swetest -b1.1.2000 -ut12:00 -p1 -sid1 -emos) puts the Moon at
// 199.4706° with Lahiri's ayanamsa at 23.8532°: 19° 28′ of Libra, in Swati
// (186° 40′ to 200°, Rahu's mansion), its fourth quarter.
TEST(OrvaneChart, SiderealZodiacGivesTheSiderealSignsReading) {
  // The same noon birth on the Greenwich clock, read in the sidereal zodiac. The text report and
  // the JSON report are both checked for it.
  const Args sidereal =
      With(kNewYear2000, {"--zone", "GMT", "--today", "2024-06-01", "--zodiac", "sidereal"});
  const ProcessResult text = Chart(sidereal);
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("\nZodiac          Sidereal zodiac (Vedic, Lahiri 23\u00B0 51\u2032)\n"
                          "Lunar mansion   Swati, quarter 4\n"
                          "Period at birth Rahu / "),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("\nOther zodiac    In the tropical zodiac the Moon was in Scorpio.\n"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("\nMoon Sign       LIBRA (Thula)\n"), std::string::npos) << text.out;

  const ProcessResult r = Chart(With(sidereal, {"--json"}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto j = nlohmann::ordered_json::parse(r.out);
  EXPECT_EQ(j["zodiac"], "sidereal");
  // signCode stays the tropical sign in both zodiacs; the chosen zodiac shows in "zodiac", the
  // reading and the Moon's day.
  EXPECT_EQ(j["signCode"], "SC");  // the tropical sign, as scripts expect
  EXPECT_EQ(j["strMoonRashi"], "Scorpio (Vrishcika)");
  EXPECT_EQ(j["reading"]["name"], "Libra");
  // The Moon's day reports its signs in the chosen zodiac, Libra at both ends, while the tropical
  // reading of the same moment is Scorpio.
  EXPECT_EQ(j["moonDay"]["signAtStart"], "LI");
  EXPECT_EQ(j["moonDay"]["signAtEnd"], "LI");

  const auto& s = j["sidereal"];
  std::vector<std::string> keys;
  for (const auto& item : s.items()) keys.push_back(item.key());
  // The sidereal block's keys must appear in exactly this order.
  EXPECT_EQ(keys, (std::vector<std::string>{"ayanamsa", "moonLongitude", "signCode", "rashi", "nakshatra",
                                            "nakshatraNumber", "pada", "periodsAtBirth", "periodsNow",
                                            "nextPeriod"}));
  EXPECT_NEAR(s["ayanamsa"].get<double>(), 23.8532, 0.01);
  EXPECT_NEAR(s["moonLongitude"].get<double>(), 199.4706, 0.05);
  EXPECT_EQ(s["signCode"], "LI");
  EXPECT_EQ(s["rashi"], "Libra (Thula)");
  EXPECT_EQ(s["nakshatra"], "Swati");
  EXPECT_EQ(s["nakshatraNumber"], 15);
  EXPECT_EQ(s["pada"], 4);
  const std::string atBirth = s["periodsAtBirth"];
  // Eight characters in the form "Ra/" plus five more, as in the next period's "Ju/Ju": the two
  // lords of the periods running at birth.
  ASSERT_EQ(atBirth.size(), 8U);
  EXPECT_EQ(atBirth.substr(0, 3), "Ra/");
  EXPECT_EQ(s["periodsNow"].get<std::string>().size(), 8U);
  EXPECT_EQ(s["nextPeriod"]["lords"], "Ju/Ju");
  // About 0.04 of Rahu's 18 years were left: the next period starts in 2000.
  const std::string date = s["nextPeriod"]["date"];
  EXPECT_EQ(date.size(), 10U);
  EXPECT_EQ(date.substr(0, 5), "2000-");

  // The tropical zodiac, the default, keeps the same chart and "sidereal".
  const ProcessResult tropical =
      Chart(With(kNewYear2000, {"--zone", "GMT", "--today", "2024-06-01", "--json"}));
  ASSERT_EQ(tropical.exitCode, 0) << tropical.err;
  auto t = nlohmann::ordered_json::parse(tropical.out);
  EXPECT_EQ(t["zodiac"], "tropical");
  // The tropical run's sidereal block equals the sidereal run's, so that block does not depend on
  // --zodiac, and neither do the mansion and period fields listed below.
  EXPECT_EQ(t["sidereal"], s);
  EXPECT_EQ(t["reading"]["name"], "Scorpio");
  for (const char* key :
       {"strMoonNakshatra", "strDashaAtBirth", "strNextDasha", "strDashaNow", "astrChartPositions"}) {
    EXPECT_EQ(t[key], j[key]) << key;
  }
}

TEST(OrvaneChart, JsonTellsTheMoonsDay) {
  // On 2 January 2000 at Greenwich the Moon changes sign during the day, so "moonDay" has exactly
  // one change.
  const Args args = {"--name", "Ada",   "--date", "2000-01-02", "--time",  "08:00",      "--zone", "GMT",
                     "--lon",  "0:00E", "--lat",  "0:00N",      "--today", "2024-06-01", "--json"};
  const ProcessResult r = Chart(args);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto j = nlohmann::ordered_json::parse(r.out);
  const auto expected = nlohmann::ordered_json::parse(
      R"({"date": "2000-01-02", "signAtStart": "SC", "signAtEnd": "SA",
          "changes": [{"localTime": "21:33", "from": "SC", "to": "SA"}]})");
  // The whole object is compared, so any extra key or a change in key order also fails.
  EXPECT_EQ(j["moonDay"], expected);

  // India, five and a half hours ahead: the same moment is 03:03 on the 3rd.
  const ProcessResult ist = Chart({"--name", "Ada", "--date", "2000-01-03", "--zone", "IST", "--lon",
                                   "77:13E", "--lat", "28:36N", "--today", "2024-06-01", "--json"});
  ASSERT_EQ(ist.exitCode, 0) << ist.err;
  const auto changes = nlohmann::json::parse(ist.out)["moonDay"]["changes"];
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0]["localTime"], "03:03");

  // A steady day has no changes, as an empty list.
  const ProcessResult steady = Chart({"--name", "Ada", "--date", "2050-12-31", "--zone", "GMT", "--lon",
                                      "0:00E", "--lat", "0:00N", "--today", "2024-06-01", "--json"});
  ASSERT_EQ(steady.exitCode, 0) << steady.err;
  const auto day = nlohmann::json::parse(steady.out)["moonDay"];
  EXPECT_EQ(day["signAtStart"], "LE");
  EXPECT_EQ(day["signAtEnd"], "LE");
  // A day with no sign change still prints "changes", as an empty array rather than null or a
  // missing key.
  EXPECT_TRUE(day["changes"].is_array());
  EXPECT_TRUE(day["changes"].empty());
}

// The Moon's phase at noon UT of 1 January 2000, from the Swiss Ephemeris
// (swetest 2.10.03): the Moon 57.045 degrees short of the Sun, 0.2301 of its
// disc lit, the last new Moon on 7 December 1999 at 22:31:37 UT, 24.561
// days before, and the next on 6 January at 18:13:39 UT, 5.259 days after.
// A waning crescent on the 26th lunar day, of the dark half.
TEST(OrvaneChart, TellsTheMoonsPhase) {
  const Args args = With(kNewYear2000, {"--zone", "GMT", "--today", "2024-06-01"});
  const ProcessResult json = Chart(With(args, {"--json"}));
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto phase = nlohmann::ordered_json::parse(json.out)["moonPhase"];
  std::vector<std::string> keys;
  for (const auto& item : phase.items()) keys.push_back(item.key());
  // The keys of "moonPhase" must appear in exactly this order.
  EXPECT_EQ(keys, (std::vector<std::string>{"elongation", "illuminatedFraction", "name", "waxing", "ageDays",
                                            "tithi", "paksha"}));
  // The Moon is 57.045° short of the Sun, so it is waning, and the elongation is measured the full
  // way round: 360 - 57.045 = 302.955°.
  EXPECT_NEAR(phase["elongation"].get<double>(), 360 - 57.0451442, 0.06);
  EXPECT_NEAR(phase["illuminatedFraction"].get<double>(), 0.230086873, 0.005);
  EXPECT_EQ(phase["name"], "Waning Crescent");
  EXPECT_EQ(phase["waxing"], false);
  EXPECT_NEAR(phase["ageDays"].get<double>(), 24.561, 0.02);
  // Each tithi spans 12° of elongation. 302.955 / 12 is 25.25, so the 26th tithi is running, and
  // any tithi above 15 falls in the Krishna, or dark, half.
  EXPECT_EQ(phase["tithi"], 26);
  EXPECT_EQ(phase["paksha"], "Krishna");

  const ProcessResult text = Chart(args);
  ASSERT_EQ(text.exitCode, 0) << text.err;
  // The text rounds the same values: 0.2301 lit shows as 23%, and 5.259 days to the new Moon shows
  // as 5.3. The phase line must be followed directly by the "Sign boundary" line.
  EXPECT_NE(
      text.out.find("\nMoon's phase    Waning Crescent, 23% lit, 5.3 days before the new Moon; tithi 26, "
                    "Krishna\nSign boundary   "),
      std::string::npos)
      << text.out;
}

// 27 March 1993 at Greenwich: the Moon entered Gemini at 00:50 GMT the next
// morning (its Moon day's change, orvane-chart --json "moonDay").
TEST(OrvaneChart, TimeRangeSplitsAtSignChangesInTheJsonAndTheReading) {
  // No --time is given, because the range takes its place.
  const Args birth = {"--name", "Ada",   "--date", "1993-03-27", "--zone",  "GMT",
                      "--lon",  "0:00E", "--lat",  "51:28N",     "--today", "2024-06-01"};
  const ProcessResult json = Chart(With(birth, {"--time-range", "23:30-01:30", "--json"}));
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto j = nlohmann::ordered_json::parse(json.out);
  const auto& range = j["timeRange"];
  EXPECT_EQ(range["from"], "23:30");
  EXPECT_EQ(range["to"], "1993-03-28 01:30");
  // Both ends count: 23:30 to 01:30 is 120 minutes elapsed, but 121 minute slots. The middle,
  // 00:30, lies 60 minutes from each end, and a "to" that falls on the next day carries its own
  // date.
  EXPECT_EQ(range["minutes"], 121);
  EXPECT_EQ(range["middle"], "1993-03-28 00:30");
  ASSERT_EQ(range["segments"].size(), 2u);
  EXPECT_EQ(range["segments"][0]["from"], "23:30");
  // The first segment ends on the last minute before the change, 00:49: 30 minutes up to 23:59
  // plus 50 to 00:49 makes 80. Its share is 80/121 = 0.66115, shown as 0.6612; the Gemini share is
  // 41/121 = 0.33884, shown as 0.3388.
  EXPECT_EQ(range["segments"][0]["to"], "1993-03-28 00:49");
  EXPECT_EQ(range["segments"][0]["signCode"], "TA");
  EXPECT_EQ(range["segments"][0]["share"], 0.6612);  // 80 of 121 minutes
  EXPECT_EQ(range["segments"][1]["from"], "1993-03-28 00:50");
  EXPECT_EQ(range["segments"][1]["signCode"], "GE");
  EXPECT_EQ(range["segments"][1]["share"], 0.3388);
  // The tropical range carries no mansionSegments key at all. The sidereal run below has a
  // non-empty list, and its otherMethods lists three ayanamsas instead of none.
  EXPECT_FALSE(range.contains("mansionSegments"));
  // The chart is the middle minute's; "reading" stays the last key.
  EXPECT_EQ(
      j["strMoonPosition"].get<std::string>().substr(j["strMoonPosition"].get<std::string>().size() - 3),
      "Tau");
  EXPECT_EQ(j.items().begin().key(), "strBirthName");
  std::string last;
  for (const auto& item : j.items()) last = item.key();
  EXPECT_EQ(last, "reading");
  // From 00:30 the Moon needs about 19 to 20 more minutes to reach Gemini, hence the range (19,
  // 20] and the Gemini sign code.
  EXPECT_TRUE(j["signBoundary"]["minutes"].get<double>() > 19.0 &&
              j["signBoundary"]["minutes"].get<double>() <= 20.0);
  EXPECT_EQ(j["signBoundary"]["signCode"], "GE");
  EXPECT_EQ(j["otherMethods"]["ayanamsas"].size(), 0u);

  const ProcessResult sidereal =
      Chart(With(birth, {"--time-range", "14:00-16:00", "--zodiac", "sidereal", "--json"}));
  ASSERT_EQ(sidereal.exitCode, 0) << sidereal.err;
  const auto s = nlohmann::ordered_json::parse(sidereal.out);
  EXPECT_EQ(s["timeRange"]["minutes"], 121);
  EXPECT_FALSE(s["timeRange"]["mansionSegments"].empty());
  ASSERT_EQ(s["otherMethods"]["ayanamsas"].size(), 3u);
  EXPECT_EQ(s["otherMethods"]["ayanamsas"][0]["name"], "Raman");

  const ProcessResult text = Chart(With(birth, {"--time-range", "23:30-01:30"}));
  ASSERT_EQ(text.exitCode, 0) << text.err;
  // The text report rounds the same shares to 66% and 34%, and names 00:30, the middle of the
  // range, as the minute the reading is for.
  EXPECT_NE(
      text.out.find("\nTime range      Taurus 23:30-00:49 on 28 March 1993 (66%), Gemini from 00:50 on 28 "
                    "March 1993 (34%); read for 00:30 on 28 March 1993, the middle of the range\n"),
      std::string::npos)
      << text.out;
}

TEST(OrvaneChart, TimeRangeRefusals) {
  const Args birth = {"--name", "Ada",   "--date", "1993-03-27", "--zone",
                      "GMT",    "--lon", "0:00E",  "--lat",      "51:28N"};
  // A single time, or an end at 24:00, is not a range. Each must be refused with status two and
  // nothing on standard output.
  for (const auto& [range, message] : std::vector<std::pair<std::string, std::string>>{
           {"23:30", "--time-range '23:30': expected a range of clock times as HH:MM-HH:MM, 00:00 to 23:59"},
           {"24:00-01:00", "--time-range '24:00-01:00': expected a range of clock times as HH:MM-HH:MM"}}) {
    const ProcessResult r = Chart(With(birth, {"--time-range", range}));
    EXPECT_EQ(r.exitCode, 2) << range;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
  // --time and --time-range together are refused, with the same message a batch row gets for a
  // time and a time_range cell.
  const ProcessResult both = Chart(With(birth, {"--time", "12:00", "--time-range", "11:00-13:00"}));
  EXPECT_EQ(both.exitCode, 2);
  EXPECT_NE(both.err.find("time and time_range cannot both be given"), std::string::npos) << both.err;
}

}  // namespace
}  // namespace orvane
