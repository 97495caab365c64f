// The window's remembered births through orvane-chart --batch: the people
// file written by the store gives, row by row, the sign and the Universal
// Time of the window's own Find.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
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

// The form is filled with strings, as the window's boxes hold them; every field not set here keeps
// BirthForm's default.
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
  // The store's records and the --today given to orvane-chart use the same date, so both sides
  // compute against the same "today".
  const FixedClock clock(CivilDate{2026, 12, 13});
  std::vector<std::pair<BirthForm, BirthPlace>> births;

  BirthForm ravi = Birth("RAVI KUMAR", 3, "12", "1992", "5", "30");
  // A numbered zone position with daylight saving on, as opposed to Anna's birthplace clock below.
  ravi.zonePosition = 34;
  ravi.daylightSaving = true;
  ravi.lonDeg = "77", ravi.lonMin = "13", ravi.latDeg = "28", ravi.latMin = "36";
  births.push_back({ravi, {"Delhi", "", "India"}});

  // A repeated clock time read on the later offset, with a place the atlas
  // knows.
  BirthForm anna = Birth("ANNA BERG", 9, "28", "2007", "1", "0");
  // kBirthplaceClockPosition makes zoneId the clock, and Fold::Later picks the second of the two
  // readings of a repeated local time.
  anna.zonePosition = kBirthplaceClockPosition;
  anna.zoneId = "Europe/London";
  anna.fold = Fold::Later;
  // east false and, below, south true select west longitude and south latitude.
  anna.east = false;
  anna.lonDeg = "0", anna.lonMin = "7", anna.latDeg = "51", anna.latMin = "30";
  births.push_back({anna, {"London", "England", "United Kingdom"}});

  BirthForm noon = Birth("TIME UNKNOWN", 1, "29", "2000", "0", "0");
  // timeUnknown is set, so the hour and minute given are not what the row is about.
  noon.timeUnknown = true;
  noon.zonePosition = 8;
  noon.south = true;
  noon.lonDeg = "151", noon.lonMin = "12", noon.latDeg = "33", noon.latMin = "52";
  // An empty place: the row has no place name to carry.
  births.push_back({noon, {}});

  // A folder per process id, removed first so a people file left by an earlier run is not read.
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("orvane-people-batch-" + std::to_string(::getpid()));
  std::filesystem::remove_all(home);
  PeopleStore store(PeopleFilePath(home.c_str(), nullptr), clock);
  // Keep returns a value that tests false on success; any failure to store a birth stops the test.
  for (const auto& [form, place] : births) ASSERT_FALSE(store.Keep(RememberBirth(form, place)));

  // The child inherits ORVANE_ATLAS; it is unset straight after so later tests in this process do
  // not see it.
  setenv("ORVANE_ATLAS", ORVANE_TEST_ATLAS, 1);
  const testing::ProcessResult run =
      testing::RunProcess(ORVANE_CHART_PATH, {"--batch", store.Path(), "--today", "2026-12-13"});
  unsetenv("ORVANE_ATLAS");
  // The home folder is removed before the asserts, so a failing assert does not leave it behind.
  std::filesystem::remove_all(home);
  ASSERT_EQ(run.exitCode, 0) << run.err << run.out;

  std::vector<nlohmann::json> lines;
  std::size_t start = 0;
  // Each output line is one JSON document; the loop splits on '\n', so a last line without a
  // newline would not be read.
  for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(nlohmann::json::parse(run.out.substr(start, end - start)));
  }
  // One output line per kept birth, in the order they were kept.
  ASSERT_EQ(lines.size(), births.size());
  for (std::size_t i = 0; i < births.size(); ++i) {
    SCOPED_TRACE(births[i].first.name);
    // FindOfForm runs the window's own Find on the same form; exact EXPECT_EQ on the doubles means
    // --batch must compute the very same UT and Moon longitude.
    const FindResult session = testing::FindOfForm(births[i].first, clock.Today());
    EXPECT_EQ(lines[i]["signCode"], session.strSignCode);
    EXPECT_EQ(lines[i]["strBirthName"], session.chart.strBirthName);
    EXPECT_EQ(lines[i]["dblUT"].get<double>(), session.chart.dblUT);
    EXPECT_EQ(lines[i]["dblMoonLongitude"].get<double>(), session.moon.dblMoonLongitude);
  }
  // Index 1 is Anna: Fold::Later read her time on offset 0.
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
  // The degree boxes are emptied, so the form carries no typed coordinates.
  form.lonDeg.clear();
  form.latDeg.clear();
  // The place name starts with an apostrophe, which is what makes the store add its guard.
  ASSERT_FALSE(store.Keep(RememberBirth(form, {"'s-Hertogenbosch", "", "Netherlands"})));
  std::ifstream file(store.Path());
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The store writes one extra leading apostrophe, so the file holds two.
  EXPECT_NE(text.find("\"''s-Hertogenbosch, Netherlands\""), std::string::npos) << text;

  setenv("ORVANE_ATLAS", ORVANE_TEST_ATLAS, 1);
  const testing::ProcessResult run =
      testing::RunProcess(ORVANE_CHART_PATH, {"--batch", store.Path(), "--today", "2026-12-13"});
  unsetenv("ORVANE_ATLAS");
  std::filesystem::remove_all(home);
  ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
  const nlohmann::json line = nlohmann::json::parse(run.out.substr(0, run.out.find('\n')));
  // --batch strips exactly one apostrophe, giving back the name as it was kept.
  EXPECT_EQ(line["place"]["name"], "'s-Hertogenbosch");
}

// A cell refused, and the reason every reader gives for it.
struct RefusedCell {
  // column is also the CSV header and, as "--" + column, the command-line option.
  const char* column;
  const char* cell;
  std::string reason;
  // When set, the single command prints the bare reason instead of "--column 'cell': reason".
  bool windowCheck = false;  // the window's own message, which the single command says alone
  // When false the single-command check is skipped; --batch and the import still get the cell as a
  // column.
  bool option = true;        // orvane-chart takes it as --column CELL (dst is a flag there)
};

std::string ReadBack(const std::filesystem::path& path) {
  // Binary mode, so the bytes come back unchanged.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The command line, a --batch row and the people file's import refuse the
// same cell with the same reason; each only says it under its own name.
TEST(OneReader, RefusesTheSameCellForTheSameReasonEverywhere) {
  const std::vector<RefusedCell> cells = {
      {"name", "R2D2", "Please Enter only Letters", true},
      {"name", "anna@example", "Please Enter only Letters", true},
      {"date", "1992/04/12", "expected a date as YYYY-MM-DD"},
      {"date", "1850-01-01", "the year must lie between 1901 and 2050"},
      {"date", "1992-02-30", std::string(kMsgFebruaryDay), true},
      {"date", "1991-04-31", std::string(kMsgThirtyDayMonth), true},
      {"time", "25:00", "expected a clock time as HH:MM, 00:00 to 23:59, or unknown"},
      {"zone", "NST", "the abbreviation names several zones; give one of the positions 50, 52"},
      {"zone", "71", "zone positions run from 0 to 70 (see --list-zones)"},
      {"lon", "77.13E", "expected D:MM followed by E or W, e.g. 77:13E"},
      {"lon", "180:00E", std::string(kMsgLongitudeDegrees), true},
      {"lat", "28:360N", "at most 2 digits of degrees and 2 of minutes"},
      {"lat", "28:60N", std::string(kMsgLatitudeMinutes), true},
      {"tz", "Mars/Olympus", "unknown time zone; give an IANA id such as Europe/London, or nearest"},
      {"zodiac", "vedic", "expected tropical or sidereal"},
      {"dst", "maybe", "expected yes or no", false, false},
  };
  // A valid row: each case changes one cell, so the only reason for a refusal is that cell.
  const std::vector<std::pair<std::string, std::string>> base = {
      {"name", "Ravi"}, {"date", "1992-04-12"}, {"time", "05:30"}, {"lon", "77:13E"}, {"lat", "28:36N"}};
  const std::filesystem::path csv =
      std::filesystem::temp_directory_path() / ("orvane-one-reader-" + std::to_string(::getpid()) + ".csv");

  for (const RefusedCell& c : cells) {
    SCOPED_TRACE(std::string(c.column) + " " + c.cell);
    std::vector<std::pair<std::string, std::string>> row = base;
    bool replaced = false;
    for (auto& [column, cell] : row) {
      // A comma expression: the cell is replaced and the row marked as changed.
      if (column == c.column) cell = c.cell, replaced = true;
    }
    // Columns missing from the base row (zone, tz, zodiac, dst) are added at its end.
    if (!replaced) row.emplace_back(c.column, c.cell);
    // e.g. "date '1850-01-01': the year must lie between 1901 and 2050", the text all three
    // readers must give.
    const std::string expected = std::string(c.column) + " '" + c.cell + "': " + c.reason;

    if (c.option) {
      std::vector<std::string> args = {"--today", "2026-12-13"};
      for (const auto& [column, cell] : row) args.insert(args.end(), {"--" + column, cell});
      const testing::ProcessResult single = testing::RunProcess(ORVANE_CHART_PATH, args);
      // The single command refuses with status 2, the status used for bad input.
      EXPECT_EQ(single.exitCode, 2);
      // For example, a lon of 77.13E gives "orvane-chart: --lon '77.13E': expected D:MM followed
      // by E or W, e.g. 77:13E".
      EXPECT_EQ(single.err, "orvane-chart: " + (c.windowCheck ? c.reason : "--" + expected) + "\n");
    }

    std::string header;
    std::string line;
    for (const auto& [column, cell] : row) {
      // None of the cells contain a comma, so plain joining makes a valid CSV with no quoting.
      header += (header.empty() ? "" : ",") + column;
      line += (line.empty() ? "" : ",") + cell;
    }
    const std::string file = header + "\n" + line + "\n";
    std::ofstream(csv, std::ios::binary) << file;
    const testing::ProcessResult batch =
        testing::RunProcess(ORVANE_CHART_PATH, {"--batch", csv.string(), "--today", "2026-12-13"});
    // In --batch a refused row is reported on standard output, and the run ends with status 1.
    EXPECT_EQ(batch.exitCode, 1) << batch.err;
    // ordered_json puts "row" before "error", the order --batch writes; row 1 is the first line
    // after the header.
    EXPECT_EQ(batch.out, nlohmann::ordered_json({{"row", 1}, {"error", expected}}).dump() + "\n");

    std::istringstream imported(file);
    // The import path: the CSV is read, then refused where Find would refuse (with an empty second
    // argument); only the rejected rows feed the summary.
    PeopleCsvRead read = ReadPeopleCsv(imported);
    RefuseWhatFindRefuses(read, {});
    PeopleStore::ImportOutcome outcome;
    outcome.rejected = read.rejected;
    // The summary has to quote the same "row 1: …" text the other two readers gave.
    EXPECT_EQ(ImportSummary(outcome), "0 births added. 1 row could not be taken:\nrow 1: " + expected);
  }
  std::filesystem::remove(csv);
}

// Names in any script: kept in the people file as the window keeps them,
// and read by --batch and the command line into the chart's name in
// capitals by Unicode's rules.
TEST(OneReader, NamesInAnyScriptRoundTrip) {
  struct Name {
    const char* typed;
    const char* capitals;
  };
  // Straße shows full case mapping (ß becomes SS, so the length changes); the Chinese name has no
  // case and stays as is.
  const Name names[] = {{"Jos\u00e9 \u00d1\u00fa\u00f1ez", "JOS\u00c9 \u00d1\u00da\u00d1EZ"},
                        {"Zo\u00eb Bront\u00eb", "ZO\u00cb BRONT\u00cb"},
                        {"\u674e\u5c0f\u9f8d", "\u674e\u5c0f\u9f8d"},
                        {"Stra\u00dfe", "STRASSE"}};
  const FixedClock clock(CivilDate{2026, 12, 13});
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("orvane-people-names-" + std::to_string(::getpid()));
  std::filesystem::remove_all(home);
  {
    PeopleStore store(PeopleFilePath(home.c_str(), nullptr), clock);
    for (const Name& name : names) {
      // The form holds the capitals, as the window keeps names.
      BirthForm form = Birth(name.capitals, 3, "12", "1992", "5", "30");
      form.lonDeg = "77", form.lonMin = "13", form.latDeg = "28", form.latMin = "36";
      ASSERT_FALSE(store.Keep(RememberBirth(form, {})));
    }
  }
  // The file holds the names' own bytes, in UTF-8.
  const std::string bytes = ReadBack(PeopleFilePath(home.c_str(), nullptr));
  for (const Name& name : names)
    EXPECT_NE(bytes.find(std::string("\n") + name.capitals + ","), std::string::npos);

  PeopleStore opened(PeopleFilePath(home.c_str(), nullptr), clock);
  // Load, like Keep, returns a value that tests false on success.
  ASSERT_FALSE(opened.Load());
  ASSERT_EQ(opened.People().size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(opened.People()[i].name, names[i].capitals);
    EXPECT_EQ(NameBoxText(opened.People()[i].name), names[i].capitals);
    // Found again whatever the case it is typed in.
    EXPECT_EQ(opened.IndexOf(names[i].typed), i);
  }

  // A file written for --batch keeps the names as typed; the chart has them
  // in capitals.
  std::string csv = "name,date,time,lon,lat\n";
  for (const Name& name : names) csv += std::string(name.typed) + ",1992-04-12,05:30,77:13E,28:36N\n";
  // A row that must be refused, so the run ends with status 1 and one extra error line.
  csv += "R2D2,1992-04-12,05:30,77:13E,28:36N\n";
  const std::filesystem::path batchFile = home / "typed.csv";
  std::ofstream(batchFile, std::ios::binary) << csv;
  const testing::ProcessResult run =
      testing::RunProcess(ORVANE_CHART_PATH, {"--batch", batchFile.string(), "--today", "2026-12-13"});
  ASSERT_EQ(run.exitCode, 1) << run.err;
  std::vector<nlohmann::json> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(nlohmann::json::parse(run.out.substr(start, end - start)));
  }
  // Every typed name gives a chart line, plus the error line for R2D2 last.
  ASSERT_EQ(lines.size(), std::size(names) + 1);
  for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(lines[i]["strBirthName"], names[i].capitals);
  EXPECT_EQ(lines.back()["error"], "name 'R2D2': Please Enter only Letters");

  std::istringstream imported(csv);
  PeopleCsvRead read = ReadPeopleCsv(imported);
  RefuseWhatFindRefuses(read, {});
  ASSERT_EQ(read.people.size(), std::size(names));
  // The import keeps names as typed; only the chart output is in capitals.
  for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(read.people[i].name, names[i].typed);
  std::filesystem::remove_all(home);

  // The single command gets the same capitals rule, shown with the Chinese name.
  const testing::ProcessResult single = testing::RunProcess(
      ORVANE_CHART_PATH, {"--name", names[2].typed, "--date", "1992-04-12", "--lon", "77:13E", "--lat",
                          "28:36N", "--today", "2026-12-13", "--json"});
  ASSERT_EQ(single.exitCode, 0) << single.err;
  EXPECT_EQ(nlohmann::json::parse(single.out)["strBirthName"], names[2].capitals);
}

}  // namespace
}  // namespace orvane
