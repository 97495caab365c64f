// --place and --find-place on the atlas that the build makes.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>
#include <unistd.h>

#include "run_process.h"

namespace orvane {
namespace {

using testing::ProcessResult;
using Args = std::vector<std::string>;

// Each test gets the test atlas and its own cache folder through the environment, which every
// child of Chart inherits; TearDown removes both.
class OrvaneChartPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ORVANE_ATLAS", ORVANE_TEST_ATLAS, 1);
    // The log of atlases found sound, the test's own.
    cache_ = std::filesystem::temp_directory_path() / ("orvane-chart-cache-" + std::to_string(::getpid()));
    std::filesystem::remove_all(cache_);
    setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ORVANE_ATLAS");
    unsetenv("XDG_CACHE_HOME");
    std::filesystem::remove_all(cache_);
  }
  std::filesystem::path cache_;
  // Static, so rows and loops can call it; the child sees whatever environment is set at the time
  // of the call.
  static ProcessResult Chart(const Args& args) { return testing::RunProcess(ORVANE_CHART_PATH, args); }
};

// A full birth without coordinates; the fixed --today keeps the output the same from day to day.
const Args kBirth = {"--name", "Ana",    "--date", "1988-03-02", "--time",
                     "14:10",  "--zone", "GMT",    "--today",    "2024-06-01"};

// Takes args by value, so kBirth itself is never changed.
Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST_F(OrvaneChartPlace, PlaceGivesRoundedCoordinatesAndIsNamed) {
  const ProcessResult byPlace = Chart(With(kBirth, {"--place", "Madrid, Spain", "--json"}));
  ASSERT_EQ(byPlace.exitCode, 0) << byPlace.err;
  // The same chart as 3° 42' W, 40° 25' N typed by hand.
  const ProcessResult byHand = Chart(With(kBirth, {"--lon", "3:42W", "--lat", "40:25N", "--json"}));
  ASSERT_EQ(byHand.exitCode, 0) << byHand.err;
  auto placed = nlohmann::json::parse(byPlace.out);
  auto typed = nlohmann::json::parse(byHand.out);
  EXPECT_EQ(placed["place"]["name"], "Madrid");
  EXPECT_EQ(placed["place"]["country"], "Spain");
  EXPECT_EQ(placed["place"]["countryCode"], "ES");
  EXPECT_EQ(placed["place"]["zoneId"], "Europe/Madrid");
  EXPECT_NEAR(placed["place"]["latitude"].get<double>(), 40.4168, 0.01);
  EXPECT_NEAR(placed["place"]["longitude"].get<double>(), -3.7038, 0.01);
  EXPECT_GT(placed["place"]["population"].get<long long>(), 3'000'000);
  // Coordinates typed by hand give a null place.
  EXPECT_TRUE(typed["place"].is_null());
  placed.erase("place");
  typed.erase("place");
  // With "place" removed, the two documents must be equal, so --place changes only that key.
  EXPECT_EQ(placed, typed);

  const ProcessResult text = Chart(With(kBirth, {"--place", "madrid"}));
  ASSERT_EQ(text.exitCode, 0) << text.err;
  // The place as the window names it once Madrid is picked from the atlas.
  EXPECT_NE(text.out.find("\nPlace           Madrid, Madrid, Spain (40° 25' N, 3° 42' W)\n"),
            std::string::npos)
      << text.out;
}

// Without --zone, --tz or --dst the place brings its own clock: Madrid kept
// CEST (+2:00) in the summer of 2021. --tz nearest finds the same zone from
// the coordinates alone.
TEST_F(OrvaneChartPlace, PlaceAndNearestBringTheBirthplacesClock) {
  const Args summer = {"--name", "Ana",     "--date",     "2021-07-01", "--time",
                       "12:00",  "--today", "2024-06-01", "--json"};
  const ProcessResult byPlace = Chart(With(summer, {"--place", "Madrid, Spain"}));
  ASSERT_EQ(byPlace.exitCode, 0) << byPlace.err;
  const auto placed = nlohmann::json::parse(byPlace.out);
  EXPECT_EQ(placed["zoneId"], "Europe/Madrid");
  // 7200 seconds is the +2:00 of CEST.
  EXPECT_EQ(placed["utcOffsetSeconds"], 7200);
  EXPECT_EQ(placed["zoneAbbreviation"], "CEST");

  const ProcessResult nearest = Chart(With(summer, {"--lon", "3:42W", "--lat", "40:25N", "--tz", "nearest"}));
  ASSERT_EQ(nearest.exitCode, 0) << nearest.err;
  const auto near = nlohmann::json::parse(nearest.out);
  EXPECT_EQ(near["zoneId"], "Europe/Madrid");
  // The same zone found from coordinates gives the same Universal Time as --place.
  EXPECT_EQ(near["dblUT"], placed["dblUT"]);

  // A zone given on the command line wins over the place's clock.
  const ProcessResult listed = Chart(With(summer, {"--place", "Madrid, Spain", "--zone", "GMT"}));
  ASSERT_EQ(listed.exitCode, 0) << listed.err;
  // --zone GMT is a list zone, not an IANA one, so zoneId is null.
  EXPECT_TRUE(nlohmann::json::parse(listed.out)["zoneId"].is_null());
}

TEST_F(OrvaneChartPlace, LonAndLatOverrideThePlace) {
  // Only --lon is given; the latitude still comes from Madrid, which the byHand run types as
  // 40:25N.
  const ProcessResult r = Chart(With(kBirth, {"--place", "Madrid", "--lon", "77:13E", "--json"}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const ProcessResult byHand = Chart(With(kBirth, {"--lon", "77:13E", "--lat", "40:25N", "--json"}));
  auto placed = nlohmann::json::parse(r.out);
  auto typed = nlohmann::json::parse(byHand.out);
  placed.erase("place");
  typed.erase("place");
  EXPECT_EQ(placed, typed);
}

TEST_F(OrvaneChartPlace, FindPlaceListsRankedMatches) {
  // --limit caps the list; the test expects this exact order of the three Springfields.
  const ProcessResult r = Chart({"--find-place", "Springfield", "--limit", "3", "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto list = nlohmann::json::parse(r.out);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]["region"], "Missouri");
  EXPECT_EQ(list[1]["region"], "Massachusetts");
  EXPECT_EQ(list[2]["region"], "Illinois");

  const ProcessResult text = Chart({"--find-place", "London, Ontario", "--limit", "1"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  // rfind(…, 0) == 0 checks that the output starts with this line.
  EXPECT_EQ(text.out.rfind("London, Ontario, Canada (42° 59' N, 81° 14' W)", 0), 0u) << text.out;

  // A leading zero does not make the number octal: "010" is ten places.
  const ProcessResult ten = Chart({"--find-place", "Springfield", "--limit", "010", "--json"});
  ASSERT_EQ(ten.exitCode, 0) << ten.err;
  EXPECT_EQ(nlohmann::json::parse(ten.out).size(), 10u);

  // A place found through another of its names says which.
  const ProcessResult alternate = Chart({"--find-place", "sao paulo de lu", "--limit", "1"});
  ASSERT_EQ(alternate.exitCode, 0) << alternate.err;
  EXPECT_EQ(alternate.out.rfind("Luanda (Sao Paulo de Luanda), Angola (8° 50' S, 13° 14' E)", 0), 0u)
      << alternate.out;
  const ProcessResult alternateJson = Chart({"--find-place", "sao paulo de lu", "--limit", "1", "--json"});
  ASSERT_EQ(alternateJson.exitCode, 0) << alternateJson.err;
  // value() gives "" if the key is absent, so the match on the alternate name must be in
  // matchedName.
  EXPECT_EQ(nlohmann::json::parse(alternateJson.out).at(0).value("matchedName", ""), "Sao Paulo de Luanda");
  // A place matched by its main name has no matchedName key at all.
  EXPECT_FALSE(list[0].contains("matchedName"));
}

// Nothing found is said on standard error with status 1; JSON still gets
// its (empty) list.
TEST_F(OrvaneChartPlace, FindPlaceThatFindsNothingSaysSo) {
  // The same message on standard error whether or not --json is given.
  const std::string message = "orvane-chart: --find-place 'Xqzzyplatz': no place of that name in the atlas\n";
  const ProcessResult none = Chart({"--find-place", "Xqzzyplatz", "--json"});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.out, "[]\n");
  EXPECT_EQ(none.err, message);
  const ProcessResult noneText = Chart({"--find-place", "Xqzzyplatz"});
  EXPECT_EQ(noneText.exitCode, 1);
  EXPECT_EQ(noneText.out, "");
  EXPECT_EQ(noneText.err, message);
  // The name exists, but no Paris lies in "Atlantis", so the qualifier leaves nothing.
  const ProcessResult narrowed = Chart({"--find-place", "Paris, Atlantis"});
  EXPECT_EQ(narrowed.exitCode, 1);
  EXPECT_EQ(narrowed.err,
            "orvane-chart: --find-place 'Paris, Atlantis': no place of that name in the atlas\n");
}

TEST_F(OrvaneChartPlace, UnknownEmptyOrUnreadableGetOneLineAndStatusTwo) {
  struct Row {
    Args args;
    std::string message;
  };
  // Each row must give status 2, nothing on standard output, and exactly its message.
  const Row rows[] = {
      {With(kBirth, {"--place", "Xqzzyplatz"}),
       "orvane-chart: --place 'Xqzzyplatz': no place of that name in the atlas (see --find-place)\n"},
      {With(kBirth, {"--place", ""}),
       "orvane-chart: --place '': expected a place name, e.g. \"Madrid, Spain\"\n"},
      {With(kBirth, {"--place", " , "}),
       "orvane-chart: --place ' , ': expected a place name, e.g. \"Madrid, Spain\"\n"},
      {{"--find-place", "Madrid", "--limit", "0"}, "orvane-chart: --limit '0': expected 1 to 1000\n"},
      // Decimal only: not octal, not hexadecimal.
      {{"--find-place", "Madrid", "--limit", "0x10"}, "orvane-chart: --limit '0x10': expected 1 to 1000\n"},
      {{"--find-place", "Madrid", "--limit", "-1"}, "orvane-chart: --limit '-1': expected 1 to 1000\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    const ProcessResult r = Chart(row.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, row.message);
  }

  // An atlas path that does not exist; TearDown unsets it later.
  setenv("ORVANE_ATLAS", "/nonexistent/atlas.sqlite", 1);
  for (const Args& args : {With(kBirth, {"--place", "Madrid"}), Args{"--find-place", "Madrid"}}) {
    const ProcessResult r = Chart(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    // The message has to name the path it could not open.
    EXPECT_NE(r.err.find("/nonexistent/atlas.sqlite"), std::string::npos) << r.err;
  }
}

// A newcomer's first run: straight from the build tree, with no variable
// naming the atlas, from a folder that is not the build tree's.
TEST_F(OrvaneChartPlace, BuildTreeFindsItsOwnAtlasFromAnotherFolder) {
  // Unset so orvane-chart has to find the build tree's atlas by itself.
  unsetenv("ORVANE_ATLAS");
  // mkdtemp replaces the X's in place, so the array holds the folder's real name afterwards.
  char folder[] = "/tmp/orvane-elsewhere-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  std::string before(4096, '\0');
  ASSERT_NE(getcwd(before.data(), before.size()), nullptr);
  // Running from a folder outside the build tree shows the atlas is not found relative to the
  // working folder.
  ASSERT_EQ(chdir(folder), 0);
  const ProcessResult found = Chart({"--find-place", "Madrid"});
  const ProcessResult chart = Chart(With(kBirth, {"--place", "Madrid, Spain"}));
  // The working folder is restored before the checks, so later tests run where they started.
  EXPECT_EQ(chdir(before.c_str()), 0);
  rmdir(folder);

  EXPECT_EQ(found.exitCode, 0) << found.err;
  EXPECT_NE(found.out.find("Madrid"), std::string::npos) << found.out;
  EXPECT_EQ(chart.exitCode, 0) << chart.err;
  EXPECT_NE(chart.out.find("Madrid"), std::string::npos) << chart.out;
}

#ifdef ORVANE_CHART_HANDS_OVER
// The static command hands runs that need the atlas to the complete command
// beside it; a copy of it alone still computes everything else, and says
// what is missing for the rest.
TEST_F(OrvaneChartPlace, StaticCommandWithoutTheCompleteOneSaysWhatIsMissing) {
  char folder[] = "/tmp/orvane-chart-alone-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string alone = std::string(folder) + "/orvane-chart";
  // A copy of the command alone in a fresh folder, with nothing beside it.
  ASSERT_EQ(testing::RunProcess("/bin/cp", {ORVANE_CHART_PATH, alone}).exitCode, 0);

  const Args listEntry = With(kBirth, {"--lon", "3:42W", "--lat", "40:25N", "--json"});
  const ProcessResult alonesChart = testing::RunProcess(alone, listEntry);
  EXPECT_EQ(alonesChart.exitCode, 0) << alonesChart.err;
  // A chart with typed coordinates needs no atlas, and the copy must print it exactly as the build
  // tree's command does.
  EXPECT_EQ(alonesChart.out, Chart(listEntry).out);

  // Each of these runs needs the atlas: --place, --find-place, --tz nearest, --batch and
  // --check-atlas.
  for (const Args& args :
       {With(kBirth, {"--place", "Madrid"}), Args{"--find-place", "Madrid"},
        Args{"--date", "1988-03-02", "--tz", "nearest", "--lon", "3:42W", "--lat", "40:25N"},
        Args{"--batch", "/dev/null"}, Args{"--check-atlas"}}) {
    const ProcessResult r = testing::RunProcess(alone, args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    // The message must start by naming the folder the copy runs from, followed by the missing
    // companion and the error from trying to run it.
    EXPECT_EQ(r.err.rfind("orvane-chart: the place atlas needs " + std::string(folder) + "/", 0), 0U)
        << r.err;
    EXPECT_NE(r.err.find("/orvane-chart, which cannot be run: No such file or directory"), std::string::npos)
        << r.err;
  }
  std::remove(alone.c_str());
  rmdir(folder);
}
#endif

}  // namespace
}  // namespace orvane
