// orvane-chart run as a user runs it: a separate process, its output read back.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_process.h"

namespace orvane {
namespace {

using testing::ProcessResult;
using Args = std::vector<std::string>;

ProcessResult Chart(const Args& args) { return testing::RunProcess(ORVANE_CHART_PATH, args); }

// Noon of 1 January 2000 on the equator at Greenwich; zone and current date
// are added by each test.
const Args kNewYear2000 = {"--name", "Anita Rao", "--date", "2000-01-01", "--time", "12:00",
                           "--lon", "0:00E", "--lat", "0:00N"};

Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(OrvaneChart, PrintsTheReadingAsTheResultPanelShowsIt) {
  // 12 April 1992 at 0h UT the Moon stood at 13° Leo.
  const ProcessResult r = Chart({"--name", "Ravi", "--date", "1992-04-12", "--time", "05:30",
                                 "--zone", "34", "--lon", "77:13E", "--lat", "28:36N",
                                 "--today", "2024-06-01"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string expectedStart =
      "Moon Sign          LEO\n"
      "Key Phrase         I will\n"
      "Body Part          Heart, Upper Spine\n"
      "Symbol             Goat\n"
      "Element            Fire\n"
      "Ruling Planet      The Sun\n"
      "Quality            Fixed\n"
      "Moon In This Sign  ";
  EXPECT_EQ(r.out.substr(0, expectedStart.size()), expectedStart);
  EXPECT_NE(r.out.find("\n\nInterpretation\n"), std::string::npos);
  EXPECT_EQ(r.out.find('\r'), std::string::npos);
  EXPECT_EQ(r.out.back(), '\n');
}

TEST(OrvaneChart, JsonHoldsTheWholeChartUnderItsFieldNames) {
  const ProcessResult r = Chart(With(kNewYear2000, {"--zone", "GMT", "--today", "2024-06-01", "--json"}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto j = nlohmann::ordered_json::parse(r.out);

  const std::vector<std::string> keys = {
      "strBirthName", "signCode", "intZoneShiftHours", "intZoneShiftMinutes", "dblUT",
      "dblJulianDay", "dblCenturies", "dblMidheaven", "dblAscendant", "strAscendant",
      "strMidheaven", "strAyanamsa", "strMoonPosition", "dblMoonLongitude",
      "dblTopoMoonLongitude", "strTopoMoonPosition", "strMoonNakshatra", "strTopoNakshatra",
      "strDashaAtBirth", "strTopoDashaAtBirth", "strNextDasha", "strTopoNextDasha",
      "strDashaShift", "strDashaNow", "strTopoDashaNow", "strMoonRashi", "astrChartNames",
      "astrChartPositions", "place", "reading"};
  std::vector<std::string> printed;
  for (const auto& item : j.items()) printed.push_back(item.key());
  EXPECT_EQ(printed, keys);

  EXPECT_TRUE(j["place"].is_null());
  EXPECT_EQ(j["strBirthName"], "ANITA RAO");
  EXPECT_EQ(j["signCode"], "SC");
  EXPECT_EQ(j["intZoneShiftHours"], 0);
  EXPECT_DOUBLE_EQ(j["dblUT"].get<double>(), 12.0);
  EXPECT_DOUBLE_EQ(j["dblJulianDay"].get<double>(), 2451545.0);
  EXPECT_NEAR(j["dblMidheaven"].get<double>(), 279.6144767, 1e-7);
  EXPECT_NEAR(j["dblAscendant"].get<double>(), 11.3781488, 1e-7);
  EXPECT_EQ(j["strMidheaven"], "9\u00B0 36' 52\" Cap");
  EXPECT_EQ(j["strAscendant"], "11\u00B0 22' 41\" Ari");
  EXPECT_EQ(j["strMoonPosition"], "13\u00B0 18' 57\" Sco");
  EXPECT_NEAR(j["dblMoonLongitude"].get<double>(), 223.3161, 1e-4);
  EXPECT_EQ(j["strMoonRashi"], "Scorpio (Vrishcika)");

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
  const ProcessResult r = Chart({"--name", "Ravi", "--lon", "0:00E", "--lat", "0:00N", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_DOUBLE_EQ(j["dblJulianDay"].get<double>(), 2415386.0);
  EXPECT_DOUBLE_EQ(j["dblUT"].get<double>(), 0.0);
  EXPECT_EQ(j["intZoneShiftHours"], 0);
  EXPECT_EQ(j["intZoneShiftMinutes"], 0);
}

TEST(OrvaneChart, DoublesReadBackToTheSameValue) {
  const ProcessResult r = Chart(With(kNewYear2000, {"--zone", "GMT", "--today", "2024-06-01", "--json"}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  for (const char* key : {"dblCenturies", "dblMidheaven", "dblAscendant", "dblMoonLongitude",
                          "dblTopoMoonLongitude"}) {
    const double value = j[key].get<double>();
    EXPECT_EQ(nlohmann::json::parse(nlohmann::json(value).dump()).get<double>(), value) << key;
    EXPECT_NE(r.out.find(nlohmann::json(value).dump()), std::string::npos) << key;
  }
}

TEST(OrvaneChart, ZoneDaylightSavingAndCurrentDateReachTheChart) {
  const ProcessResult ist = Chart(With(kNewYear2000, {"--zone", "ist", "--today", "2024-06-01", "--json"}));
  ASSERT_EQ(ist.exitCode, 0) << ist.err;
  const auto j = nlohmann::json::parse(ist.out);
  EXPECT_EQ(j["intZoneShiftHours"], -5);
  EXPECT_EQ(j["intZoneShiftMinutes"], -30);
  EXPECT_DOUBLE_EQ(j["dblUT"].get<double>(), 6.5);

  const ProcessResult dst = Chart(With(kNewYear2000, {"--zone", "29", "--dst", "--today", "2024-06-01", "--json"}));
  ASSERT_EQ(dst.exitCode, 0) << dst.err;
  EXPECT_DOUBLE_EQ(nlohmann::json::parse(dst.out)["dblUT"].get<double>(), 11.0);

  // Another current date changes only the periods running now.
  const ProcessResult later = Chart(With(kNewYear2000, {"--zone", "34", "--today", "2060-01-01", "--json"}));
  ASSERT_EQ(later.exitCode, 0) << later.err;
  const auto k = nlohmann::json::parse(later.out);
  EXPECT_EQ(k["strDashaAtBirth"], j["strDashaAtBirth"]);
  EXPECT_EQ(k["strMoonPosition"], j["strMoonPosition"]);
  EXPECT_NE(k["strDashaNow"], j["strDashaNow"]);
}

TEST(OrvaneChart, ListsTheZonesAndHelps) {
  const ProcessResult list = Chart({"--list-zones"});
  ASSERT_EQ(list.exitCode, 0);
  EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 71);
  EXPECT_NE(list.out.find("\n29  Greenwich Mean Time,GMT,0.0\n"), std::string::npos);
  EXPECT_EQ(list.out.substr(0, 42), " 0  Alaska/Hawaii Daylight Time,AHDT,-9.0\n");

  const ProcessResult help = Chart({"--help"});
  ASSERT_EQ(help.exitCode, 0);
  for (const char* option : {"--name", "--date", "--time", "--zone", "--lon", "--lat", "--dst",
                             "--today", "--json", "--list-zones"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
}

struct BadInput {
  Args args;
  std::string message;  // expected in the one line on standard error
};

TEST(OrvaneChart, BadInputGetsOneLineAndStatusTwo) {
  const Args place = {"--lon", "77:13E", "--lat", "28:36N"};
  const BadInput cases[] = {
      // The window's own checks, in their order.
      {{"--lon", "77:13E", "--lat", "28:36N"}, "Please Enter Name"},
      {With({"--name", "   "}, place), "Please Enter Name"},
      {With({"--name", "R2D2"}, place), "Please Enter only Letters"},
      {With({"--name", "Zo\xC3\xAB"}, place), "Please Enter only Letters"},
      {{"--name", "Ravi", "--lat", "28:36N"}, "Please Enter Value Between 0 And 179 in the Degree of Longitude"},
      {{"--name", "Ravi", "--lon", "180:00W", "--lat", "28:36N"}, "Please Enter Value Between 0 And 179 in the Degree of Longitude"},
      {{"--name", "Ravi", "--lon", "99999999999999999999999:00W", "--lat", "1:00N"}, "Please Enter Value Between 0 And 179 in the Degree of Longitude"},
      {{"--name", "Ravi", "--lon", "77:60E", "--lat", "28:36N"}, "Please Enter Value Between 0 And 59 in the  Minute of Longitude"},
      {{"--name", "Ravi", "--lon", "77:13E", "--lat", "90:00N"}, "Please Enter Value Between 0 And 89 in the Degree of Latitude"},
      {{"--name", "Ravi", "--lon", "77:13E"}, "Please Enter Value Between 0 And 89 in the Degree of Latitude"},
      {{"--name", "Ravi", "--lon", "77:13E", "--lat", "28:60S"}, "Please Enter Value Between 0 And 59 in the  Minute of Latitude"},
      {With({"--name", "Ravi", "--date", "1901-02-29"}, place), "Please Enter Correct Date Or Month!"},
      {With({"--name", "Ravi", "--date", "2000-02-30"}, place), "Please Enter Correct Date Or Month!"},
      {With({"--name", "Ravi", "--date", "1999-04-31"}, place), "Please Enter Correct Date Or Month !"},
      // Malformed values.
      {With({"--name", "Ravi", "--date", "2000/01/01"}, place), "--date '2000/01/01': expected a date as YYYY-MM-DD"},
      {With({"--name", "Ravi", "--date", "2000-13-01"}, place), "--date '2000-13-01': expected a date as YYYY-MM-DD"},
      {With({"--name", "Ravi", "--date", "1900-12-31"}, place), "--date '1900-12-31': the year must lie between 1901 and 2050"},
      {With({"--name", "Ravi", "--date", "2051-01-01"}, place), "the year must lie between 1901 and 2050"},
      {With({"--name", "Ravi", "--time", "24:00"}, place), "--time '24:00': expected a clock time as HH:MM"},
      {With({"--name", "Ravi", "--time", "7"}, place), "--time '7'"},
      {{"--name", "Ravi", "--lon", "77.13E", "--lat", "28:36N"}, "--lon '77.13E': expected D:MM followed by E or W"},
      {{"--name", "Ravi", "--lon", "77:13N", "--lat", "28:36N"}, "--lon '77:13N'"},
      {{"--name", "Ravi", "--lon", "77:13E", "--lat", "28:36"}, "--lat '28:36': expected D:MM followed by N or S"},
      {{"--name", "Ravi", "--lon", "77:13E", "--lat", "-28:36N"}, "--lat '-28:36N'"},
      {With({"--name", "Ravi", "--zone", "XYZ"}, place), "--zone 'XYZ': no zone has this position or abbreviation"},
      {With({"--name", "Ravi", "--zone", "71"}, place), "--zone '71': zone positions run from 0 to 70"},
      {With({"--name", "Ravi", "--zone", "NST"}, place), "--zone 'NST': the abbreviation names several zones; give one of the positions 50, 52"},
      {With({"--name", "Ravi", "--today", "2023-02-29"}, place), "--today '2023-02-29'"},
      {With({"--name", "Ravi", "--colour", "red"}, place), "--colour"},
      {With({"--name", "Ravi", "stray"}, place), "stray"},
      {With({"--name", "Ravi", "--bad\x1b[2J"}, place), "--bad?[2J"},
      {With({"--name", "Ravi", "--zone", "\x1b[2J"}, place), "--zone '?[2J'"},
  };
  for (const BadInput& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += a + ' ';
    SCOPED_TRACE(shown);
    const ProcessResult r = Chart(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
  }
}

// Whatever is typed, the command ends with a report or a message; it never
// dies of a signal or prints a partial result.
TEST(OrvaneChart, NoInputMakesItCrash) {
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
      {"--name", "A", "--lon", "179:59W", "--lat", "89:59S", "--date", "2050-12-31", "--time",
       "23:59", "--zone", "NZST", "--dst"},
      {"--name", "A", "--lon", "179:59E", "--lat", "89:59N", "--date", "1901-01-01", "--time",
       "00:00", "--zone", "IDLW", "--dst"},
  };
  for (const Args& args : nasty) {
    const ProcessResult r = Chart(args);
    EXPECT_EQ(r.signal, 0);
    EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 2) << r.exitCode << ' ' << r.err;
    if (r.exitCode == 0) {
      EXPECT_EQ(r.err, "");
      EXPECT_NE(r.out.find("Interpretation"), std::string::npos);
    } else {
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
  }
}

}  // namespace
}  // namespace orvane
