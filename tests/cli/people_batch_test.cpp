// The window's remembered births through orvane-chart --batch: the people
// file written by the store gives, row by row, the sign and the Universal
// Time of the window's own Find.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "form/find_command.h"
#include "form/remembered_births.h"
#include "run_process.h"
#include "tests/support/find.h"
#include "tests/support/recording_panel.h"

namespace orvane {
namespace {

BirthForm Birth(std::string name, int monthIndex, const char* day, const char* year, const char* hour,
                const char* minute) {
  BirthForm form;
  form.name = std::move(name);
  form.monthIndex = monthIndex;
  form.day = day;
  form.year = year;
  form.hour = hour;
  form.minute = minute;
  return form;
}

TEST(PeopleFileThroughBatch, GivesTheWindowsCharts) {
  const FixedClock clock(CivilDate{2026, 12, 13});
  std::vector<std::pair<BirthForm, BirthPlace>> births;

  BirthForm ravi = Birth("RAVI KUMAR", 3, "12", "1992", "5", "30");
  ravi.zonePosition = 34;
  ravi.daylightSaving = true;
  ravi.lonDeg = "77", ravi.lonMin = "13", ravi.latDeg = "28", ravi.latMin = "36";
  births.push_back({ravi, {"Delhi", "", "India"}});

  // A repeated clock time read on the later offset, with a place the atlas
  // knows.
  BirthForm anna = Birth("ANNA BERG", 9, "28", "2007", "1", "0");
  anna.zonePosition = kBirthplaceClockPosition;
  anna.zoneId = "Europe/London";
  anna.fold = Fold::Later;
  anna.east = false;
  anna.lonDeg = "0", anna.lonMin = "7", anna.latDeg = "51", anna.latMin = "30";
  births.push_back({anna, {"London", "England", "United Kingdom"}});

  BirthForm noon = Birth("TIME UNKNOWN", 1, "29", "2000", "0", "0");
  noon.timeUnknown = true;
  noon.zonePosition = 8;
  noon.south = true;
  noon.lonDeg = "151", noon.lonMin = "12", noon.latDeg = "33", noon.latMin = "52";
  births.push_back({noon, {}});

  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("orvane-people-batch-" + std::to_string(::getpid()));
  std::filesystem::remove_all(home);
  PeopleStore store(PeopleFilePath(home.c_str(), nullptr), clock);
  for (const auto& [form, place] : births) ASSERT_FALSE(store.Keep(RememberBirth(form, place)));

  setenv("ORVANE_ATLAS", ORVANE_TEST_ATLAS, 1);
  const testing::ProcessResult run =
      testing::RunProcess(ORVANE_CHART_PATH, {"--batch", store.Path(), "--today", "2026-12-13"});
  unsetenv("ORVANE_ATLAS");
  std::filesystem::remove_all(home);
  ASSERT_EQ(run.exitCode, 0) << run.err << run.out;

  std::vector<nlohmann::json> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(nlohmann::json::parse(run.out.substr(start, end - start)));
  }
  ASSERT_EQ(lines.size(), births.size());
  for (std::size_t i = 0; i < births.size(); ++i) {
    SCOPED_TRACE(births[i].first.name);
    const FindResult session = testing::FindOfForm(births[i].first, clock.Today());
    EXPECT_EQ(lines[i]["signCode"], session.strSignCode);
    EXPECT_EQ(lines[i]["strBirthName"], session.chart.strBirthName);
    EXPECT_EQ(lines[i]["dblUT"].get<double>(), session.chart.dblUT);
    EXPECT_EQ(lines[i]["dblMoonLongitude"].get<double>(), session.moon.dblMoonLongitude);
  }
  EXPECT_EQ(lines[1]["utcOffsetSeconds"], 0);  // the later reading, as kept
}

// A place that starts with an apostrophe is kept guarded in the file
// ("''s-Hertogenbosch"), and --batch takes exactly that guard off again.
TEST(PeopleFileThroughBatch, TakesTheFormulaGuardOff) {
  const FixedClock clock(CivilDate{2026, 12, 13});
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("orvane-people-guard-" + std::to_string(::getpid()));
  std::filesystem::remove_all(home);
  PeopleStore store(PeopleFilePath(home.c_str(), nullptr), clock);
  BirthForm form = Birth("ANNA", 5, "14", "1990", "8", "0");
  form.lonDeg.clear();
  form.latDeg.clear();
  ASSERT_FALSE(store.Keep(RememberBirth(form, {"'s-Hertogenbosch", "", "Netherlands"})));
  std::ifstream file(store.Path());
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"''s-Hertogenbosch, Netherlands\""), std::string::npos) << text;

  setenv("ORVANE_ATLAS", ORVANE_TEST_ATLAS, 1);
  const testing::ProcessResult run =
      testing::RunProcess(ORVANE_CHART_PATH, {"--batch", store.Path(), "--today", "2026-12-13"});
  unsetenv("ORVANE_ATLAS");
  std::filesystem::remove_all(home);
  ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
  const nlohmann::json line = nlohmann::json::parse(run.out.substr(0, run.out.find('\n')));
  EXPECT_EQ(line["place"]["name"], "'s-Hertogenbosch");
}

}  // namespace
}  // namespace orvane
