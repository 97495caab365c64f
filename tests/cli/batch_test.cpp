// orvane-chart --batch run as a user runs it: CSV in, JSON Lines out.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_process.h"
#include "stream_process.h"

namespace orvane {
namespace {

// AddressSanitizer keeps freed memory in quarantine, so a peak resident set
// says nothing about what the command holds; its runs only check the rows.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

using nlohmann::ordered_json;
using testing::ProcessResult;
using Args = std::vector<std::string>;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "the output does not end in a line end";
  return lines;
}

// A CSV file that lives as long as the test.
class CsvFile {
 public:
  explicit CsvFile(const std::string& text)
      : path_(std::filesystem::temp_directory_path() /
              ("orvane-batch-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".csv")) {
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~CsvFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

ProcessResult Chart(const Args& args) { return testing::RunProcess(ORVANE_CHART_PATH, args); }

// The same birth through the single command.
ordered_json SingleJson(const Args& args) {
  Args all = args;
  all.push_back("--json");
  const ProcessResult r = Chart(all);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return ordered_json::parse(r.out);
}

// The place and clock columns: a row by place name brings the place's own
// clock unless it names a zone; a row by tz id reads that clock. Each row
// gives what the single command gives for the same options.
TEST(Batch, PlaceAndClockColumnsGiveWhatTheOptionsGive) {
  setenv("ORVANE_ATLAS", ORVANE_TEST_ATLAS, 1);
  const CsvFile csv(
      "name,date,time,place,zone,tz,fold,lon,lat\n"
      "Ana,2021-07-01,12:00,\"Madrid, Spain\",,,,,\n"
      "Ana,2021-07-01,12:00,\"Madrid, Spain\",GMT,,,,\n"
      "Anna,2021-10-31,01:30,,,Europe/London,later,0:07W,51:30N\n"
      "Bo,2021-07-01,12:00,Xqzzyville,,,,,\n");
  const ProcessResult r = Chart({"--batch", csv.path(), "--today", "2024-06-01"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  const Args madrid = {"--name", "Ana",     "--date",     "2021-07-01", "--time",
                       "12:00",  "--today", "2024-06-01", "--place",    "Madrid, Spain"};
  EXPECT_EQ(ordered_json::parse(lines[0]), SingleJson(madrid));
  EXPECT_EQ(ordered_json::parse(lines[0])["zoneAbbreviation"], "CEST");
  Args madridGmt = madrid;
  madridGmt.insert(madridGmt.end(), {"--zone", "GMT"});
  EXPECT_EQ(ordered_json::parse(lines[1]), SingleJson(madridGmt));
  EXPECT_TRUE(ordered_json::parse(lines[1])["zoneId"].is_null());
  EXPECT_EQ(ordered_json::parse(lines[2]),
            SingleJson({"--name", "Anna", "--date", "2021-10-31", "--time", "01:30", "--tz", "Europe/London",
                        "--fold", "later", "--lon", "0:07W", "--lat", "51:30N", "--today", "2024-06-01"}));
  EXPECT_EQ(ordered_json::parse(lines[2])["utcOffsetSeconds"], 0);
  EXPECT_EQ(ordered_json::parse(lines[3])["row"], 4);
  unsetenv("ORVANE_ATLAS");
}

// The zodiac column: each row's reading in its own zodiac, as the single
// command gives it, and a wrong word as that row's error.
TEST(Batch, ZodiacColumnChoosesEachRowsZodiac) {
  const CsvFile csv(
      "name,date,time,zone,lon,lat,zodiac\n"
      "Ada,2000-01-01,12:00,GMT,0:00E,0:00N,sidereal\n"
      "Ada,2000-01-01,12:00,GMT,0:00E,0:00N,\n"
      "Ada,2000-01-01,12:00,GMT,0:00E,0:00N,vedic\n");
  const ProcessResult r = Chart({"--batch", csv.path(), "--today", "2024-06-01"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  const Args ada = {"--name", "Ada",   "--date", "2000-01-01", "--time", "12:00",   "--zone",
                    "GMT",    "--lon", "0:00E",  "--lat",      "0:00N",  "--today", "2024-06-01"};
  Args sidereal = ada;
  sidereal.insert(sidereal.end(), {"--zodiac", "sidereal"});
  EXPECT_EQ(ordered_json::parse(lines[0]), SingleJson(sidereal));
  EXPECT_EQ(ordered_json::parse(lines[0])["reading"]["name"], "Libra");
  EXPECT_EQ(ordered_json::parse(lines[1]), SingleJson(ada));
  EXPECT_EQ(ordered_json::parse(lines[1])["zodiac"], "tropical");
  EXPECT_EQ(ordered_json::parse(lines[2]),
            ordered_json::parse(R"({"row": 3, "error": "zodiac 'vedic': expected tropical or sidereal"})"));

  // --zodiac gives the rows without a cell their default.
  const ProcessResult all = Chart({"--batch", csv.path(), "--today", "2024-06-01", "--zodiac", "sidereal"});
  EXPECT_EQ(ordered_json::parse(Lines(all.out).at(1))["zodiac"], "sidereal");
}

// The time_range column: a row's range as --time-range gives it; a row
// with a time too is refused, and a row without either has its time.
TEST(Batch, TimeRangeColumnGivesWhatTheOptionGives) {
  const CsvFile csv(
      "name,date,time,time_range,zone,lon,lat\n"
      "Ada,1993-03-27,,23:30-01:30,GMT,0:00E,51:28N\n"
      "Ada,1993-03-27,23:30,23:30-01:30,GMT,0:00E,51:28N\n"
      "Ada,1993-03-27,23:30,,GMT,0:00E,51:28N\n"
      "Ada,1993-03-27,,23:30,GMT,0:00E,51:28N\n");
  const ProcessResult r = Chart({"--batch", csv.path(), "--today", "2024-06-01"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  const Args ada = {"--name", "Ada",   "--date", "1993-03-27", "--zone",  "GMT",
                    "--lon",  "0:00E", "--lat",  "51:28N",     "--today", "2024-06-01"};
  Args range = ada;
  range.insert(range.end(), {"--time-range", "23:30-01:30"});
  EXPECT_EQ(ordered_json::parse(lines[0]), SingleJson(range));
  EXPECT_EQ(ordered_json::parse(lines[0])["timeRange"]["segments"].size(), 2u);
  EXPECT_EQ(ordered_json::parse(lines[1]),
            ordered_json::parse(R"({"row": 2, "error": "time and time_range cannot both be given"})"));
  Args time = ada;
  time.insert(time.end(), {"--time", "23:30"});
  EXPECT_EQ(ordered_json::parse(lines[2]), SingleJson(time));
  EXPECT_FALSE(ordered_json::parse(lines[2]).contains("timeRange"));
  EXPECT_EQ(
      ordered_json::parse(lines[3]),
      ordered_json::parse(R"({"row": 4, "error": "time_range '23:30': expected a range of clock times as )"
                          R"(HH:MM-HH:MM, 00:00 to 23:59"})"));
}

TEST(Batch, MixedRowsGiveOneLineEachInOrderAndStatusOne) {
  const CsvFile csv(
      "name,date,time,zone,lon,lat,dst\r\n"
      "Ravi,1992-04-12,05:30,IST,77:13E,28:36N,no\r\n"
      "Anita,1800-01-01,12:00,GMT,0:00E,0:00N,no\r\n"
      "\"Anita, Rao\",2000-01-01,12:00,GMT,0:00E,0:00N,no\r\n"
      "\"Anita Rao\",2000-01-01,12:00,GMT,0:00E,0:00N,maybe\r\n"
      "\"Anita Rao\",2000-01-01,13:00,GMT,0:00E,0:00N,YES\r\n"
      "Short,2000-01-01\r\n"
      "\r\n"
      "Ravi,,,IST,77:13E,28:36N,\r\n");
  const ProcessResult r = Chart({"--batch", csv.path(), "--today", "2024-06-01"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.err, "");
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 7u) << r.out;

  // A good row is the very object of --json; the options given beside
  // --batch are every row's defaults.
  EXPECT_EQ(ordered_json::parse(lines[0]),
            SingleJson({"--name", "Ravi", "--date", "1992-04-12", "--time", "05:30", "--zone", "IST", "--lon",
                        "77:13E", "--lat", "28:36N", "--today", "2024-06-01"}));
  EXPECT_EQ(lines[0].find('\n'), std::string::npos);

  const auto error = [&lines](std::size_t i) { return ordered_json::parse(lines[i]); };
  EXPECT_EQ(
      error(1),
      (ordered_json{{"row", 2}, {"error", "date '1800-01-01': the year must lie between 1901 and 2050"}}));
  // A quoted comma is part of the name, which takes no commas.
  EXPECT_EQ(error(2)["row"], 3);
  EXPECT_TRUE(error(2).contains("error"));
  EXPECT_EQ(error(3), (ordered_json{{"row", 4}, {"error", "dst 'maybe': expected yes or no"}}));

  // dst "YES": 13:00 with daylight saving is 12:00 UT, as in the single
  // command with --dst.
  EXPECT_EQ(ordered_json::parse(lines[4]),
            SingleJson({"--name", "Anita Rao", "--date", "2000-01-01", "--time", "13:00", "--zone", "GMT",
                        "--lon", "0:00E", "--lat", "0:00N", "--dst", "--today", "2024-06-01"}));
  EXPECT_EQ(error(5), (ordered_json{{"row", 6}, {"error", "the row has 2 cells where the header has 7"}}));

  // The blank line is skipped; empty cells take the defaults (1901-01-01 at
  // 00:00, no daylight saving).
  EXPECT_EQ(ordered_json::parse(lines[6]), SingleJson({"--name", "Ravi", "--zone", "IST", "--lon", "77:13E",
                                                       "--lat", "28:36N", "--today", "2024-06-01"}));
}

// A stray quote costs its own row and no other: a quote inside a cell is
// text, a quote that opens a cell and is never closed is that row's error,
// and the rows after it keep their numbers.
TEST(Batch, AStrayQuoteCostsOneRow) {
  const std::string good = ",2000-01-01,12:00,GMT,0:00E,0:00N\n";
  const CsvFile csv(
      "name,date,time,zone,lon,lat\n"
      "Ravi \"the elder\"" +
      good + "\"Open" + good + "Anita" + good + "\"Rao\"" + good + "Closed\"x\"y" + good + "\"Never closed" +
      good);
  const ProcessResult r = Chart({"--batch", csv.path(), "--today", "2024-06-01"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 6u) << r.out;
  const auto line = [&lines](std::size_t i) { return ordered_json::parse(lines[i]); };
  // A name takes letters only: the quotes reached it as text.
  EXPECT_EQ(line(0),
            (ordered_json{{"row", 1}, {"error", "name 'Ravi \"the elder\"': Please Enter only Letters"}}));
  EXPECT_EQ(line(1), (ordered_json{{"row", 2}, {"error", "a cell starts with a quote that is not closed"}}));
  EXPECT_EQ(line(2)["strBirthName"], "ANITA");
  EXPECT_EQ(line(3)["strBirthName"], "RAO");
  EXPECT_EQ(line(4), (ordered_json{{"row", 5}, {"error", "name 'Closed\"x\"y': Please Enter only Letters"}}));
  EXPECT_EQ(line(5), (ordered_json{{"row", 6}, {"error", "a cell starts with a quote that is not closed"}}));
}

// A row refuses what the command line refuses, with or without the options
// beside --batch: tz with zone or with dst=yes, fold without tz.
TEST(Batch, ARowRefusesWhatTheCommandLineRefuses) {
  const CsvFile csv(
      "name,time,lon,lat,tz,zone,dst,fold\n"
      "Ana,05:30,0:07W,51:30N,Europe/London,GMT,,\n"
      "Ana,05:30,0:07W,51:30N,Europe/London,,yes,\n"
      "Ana,05:30,0:07W,51:30N,,GMT,,later\n"
      "Ana,05:30,0:07W,51:30N,Europe/London,,no,later\n");
  const ProcessResult r = Chart({"--batch", csv.path(), "--today", "2024-06-01"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  EXPECT_EQ(ordered_json::parse(lines[0]),
            (ordered_json{{"row", 1}, {"error", "tz and zone cannot both be given"}}));
  EXPECT_EQ(
      ordered_json::parse(lines[1]),
      (ordered_json{{"row", 2},
                    {"error", "tz and dst=yes cannot both be given; tz's clock knows its own summer time"}}));
  EXPECT_EQ(ordered_json::parse(lines[2]), (ordered_json{{"row", 3}, {"error", "fold requires tz"}}));
  EXPECT_TRUE(ordered_json::parse(lines[3]).contains("signCode")) << lines[3];

  // The same rows against the options: --zone beside a row's tz, --tz beside
  // a row's zone.
  const CsvFile tzRow("name,time,lon,lat,tz\nAna,05:30,0:07W,51:30N,Europe/London\n");
  const ProcessResult withZone = Chart({"--batch", tzRow.path(), "--zone", "GMT", "--today", "2024-06-01"});
  EXPECT_EQ(withZone.out, "{\"row\":1,\"error\":\"tz and zone cannot both be given\"}\n");
  const CsvFile zoneRow("name,time,lon,lat,zone\nAna,05:30,0:07W,51:30N,GMT\n");
  const ProcessResult withTz =
      Chart({"--batch", zoneRow.path(), "--tz", "Europe/London", "--today", "2024-06-01"});
  EXPECT_EQ(withTz.out, "{\"row\":1,\"error\":\"tz and zone cannot both be given\"}\n");
}

TEST(Batch, EveryRowGoodIsStatusZero) {
  const CsvFile csv(
      "lat,lon,name,today\n"
      "28:36N,77:13E,Ravi,2024-06-01\n"
      "0:00S,0:00W,Anita,2024-06-01");  // no line end after the last row
  const ProcessResult r = Chart({"--batch", csv.path(), "--date", "2000-01-01"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(ordered_json::parse(lines[1])["strBirthName"], "ANITA");
  EXPECT_EQ(ordered_json::parse(lines[1])["dblJulianDay"], 2451545.0);
}

TEST(Batch, AHeaderThatCannotBeReadIsStatusTwo) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  for (const Case& c : {Case{"unknown column", "name,date,planet\nRavi,2000-01-01,Mars\n",
                             "unknown column 'planet' (columns: name, date, time, zone, tz, fold, place, "
                             "lon, lat, dst, today, zodiac, time_range)"},
                        Case{"column twice", "name,date,name\n", "column 'name' named twice"},
                        Case{"empty file", "", "the file is empty; it needs a header row"},
                        Case{"only blank lines", "\n\r\n\n", "the file is empty; it needs a header row"}}) {
    const CsvFile csv(c.text);
    const ProcessResult r = Chart({"--batch", csv.path()});
    EXPECT_EQ(r.exitCode, 2) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
  }
  const ProcessResult missing = Chart({"--batch", "/nonexistent/births.csv"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.err, "orvane-chart: --batch '/nonexistent/births.csv': the file cannot be opened\n");
  const ProcessResult unnamed = Chart({"--batch", ""});
  EXPECT_EQ(unnamed.exitCode, 2);
  EXPECT_EQ(unnamed.err, "orvane-chart: --batch '': the file cannot be opened\n");
  const ProcessResult folder = Chart({"--batch", "/"});
  EXPECT_EQ(folder.exitCode, 2);
  EXPECT_EQ(folder.err, "orvane-chart: --batch '/': this is a folder, not a file\n");
}

TEST(Batch, ReadsStandardInput) {
  std::vector<std::string> lines;
  const testing::StreamResult r = testing::StreamProcess(
      ORVANE_CHART_PATH, {"--batch", "-", "--today", "2024-06-01"},
      [](const auto& write) {
        write("\xEF\xBB\xBFname,date,time,zone,lon,lat\n");
        write("Ravi,1992-04-12,05:30,IST,77:13E,28:36N\n");
      },
      [&lines](std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(ordered_json::parse(lines[0])["signCode"], "LE");
}

// Far more input than the command may hold: rows are generated while the
// command reads them, and every fourth is a good one. The command's peak
// memory must stay a small fraction of what it read.
TEST(Batch, MemoryStaysFlatOverAnInputTooLargeToHold) {
  constexpr int kRows = kSanitized ? 400 : 4000;
  const std::string longTime(64 * 1024, '9');  // a refused time of 64 KiB
  std::size_t fed = 0;
  int good = 0;
  int refused = 0;
  int lines = 0;
  bool inOrder = true;
  const testing::StreamResult r = testing::StreamProcess(
      ORVANE_CHART_PATH, {"--batch", "-", "--today", "2024-06-01"},
      [&](const auto& write) {
        std::string header = "name,time,zone,lon,lat\n";
        fed += header.size();
        if (!write(header)) return;
        for (int row = 1; row <= kRows; ++row) {
          const std::string line =
              row % 4 == 0 ? "Ravi,05:30,IST,77:13E,28:36N\n" : "Ravi," + longTime + ",IST,77:13E,28:36N\n";
          fed += line.size();
          if (!write(line)) return;
        }
      },
      [&](std::string_view text) {
        ++lines;
        const auto j = ordered_json::parse(text);
        if (j.contains("error")) {
          ++refused;
          inOrder = inOrder && j["row"] == lines && lines % 4 != 0;
        } else {
          ++good;
          inOrder = inOrder && lines % 4 == 0 && j["signCode"].is_string();
        }
      });
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(lines, kRows);
  EXPECT_EQ(good, kRows / 4);
  EXPECT_EQ(refused, kRows - kRows / 4);
  EXPECT_TRUE(inOrder);
  if (kSanitized) return;
  EXPECT_GT(fed, 180u << 20);  // beyond the memory allowed below
  EXPECT_LT(r.peakResidentKiB, 48 * 1024) << "peak resident memory grew with the input";
  std::printf("fed %zu MiB, peak resident %ld KiB\n", fed >> 20, r.peakResidentKiB);
}

// A row of nothing but commas, far longer than a record may be: every byte
// counts toward the cap, commas too, so the row costs its own error line and
// no memory; the good rows before and after it are printed.
TEST(Batch, ARowOfCommasIsRefusedWithFlatMemory) {
  const std::size_t kCommas = kSanitized ? (std::size_t{4} << 20) : (std::size_t{64} << 20);
  const std::string good = "Ravi,05:30,IST,77:13E,28:36N\n";
  std::vector<std::string> lines;
  const testing::StreamResult r = testing::StreamProcess(
      ORVANE_CHART_PATH, {"--batch", "-", "--today", "2024-06-01"},
      [&](const auto& write) {
        if (!write("name,time,zone,lon,lat\n" + good + good)) return;
        const std::string commas(1 << 20, ',');
        for (std::size_t sent = 0; sent < kCommas; sent += commas.size()) {
          if (!write(commas)) return;
        }
        write("\n" + good);
      },
      [&](std::string_view text) { lines.emplace_back(text); });
  EXPECT_EQ(r.exitCode, 1) << r.err;
  ASSERT_EQ(lines.size(), 4u);
  for (const std::size_t i : {0, 1, 3})
    EXPECT_TRUE(ordered_json::parse(lines[i]).contains("signCode")) << lines[i];
  EXPECT_EQ(ordered_json::parse(lines[2]),
            (ordered_json{{"row", 3}, {"error", "the row is longer than 1048576 bytes"}}));
  if (kSanitized) return;
  EXPECT_LT(r.peakResidentKiB, 32 * 1024) << "a row of commas took memory";
  std::printf("a row of %zu MiB of commas, peak resident %ld KiB\n", kCommas >> 20, r.peakResidentKiB);
}

// A refused row names the column and the cell that was refused, as the
// people file's import does.
TEST(Batch, RowErrorsNameTheirColumn) {
  const CsvFile csv(
      "name,date,time,zone,lon,lat\n"
      "Ravi 2,2000-01-01,12:00,GMT,0:00E,0:00N\n"
      ",2000-01-01,12:00,GMT,0:00E,0:00N\n"
      "Ravi,2000-02-30,12:00,GMT,0:00E,0:00N\n"
      "Ravi,2000-04-31,12:00,GMT,0:00E,0:00N\n"
      "Ravi,2000-01-01,12:00,GMT,180:00E,0:00N\n"
      "Ravi,2000-01-01,12:00,GMT,0:00E,0:60N\n"
      "Ravi,2000-01-01,12:0,GMT,0:00E,0:00N\n");
  const ProcessResult r = Chart({"--batch", csv.path(), "--today", "2024-06-01"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  const auto lines = Lines(r.out);
  const std::string expected[] = {
      "name 'Ravi 2': Please Enter only Letters",
      "name: Please Enter Name",
      "date '2000-02-30': Please Enter Correct Date Or Month!",
      "date '2000-04-31': Please Enter Correct Date Or Month !",
      "lon '180:00E': Please Enter Value Between 0 And 179 in the Degree of Longitude",
      "lat '0:60N': Please Enter Value Between 0 And 59 in the  Minute of Latitude",
      "time '12:0': expected a clock time as HH:MM, 00:00 to 23:59, or unknown",
  };
  ASSERT_EQ(lines.size(), std::size(expected)) << r.out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(ordered_json::parse(lines[i]), (ordered_json{{"row", i + 1}, {"error", expected[i]}}));
  }
  // The single command's messages stay as they were.
  const ProcessResult single = Chart({"--name", "Ravi 2", "--lon", "0:00E", "--lat", "0:00N"});
  EXPECT_EQ(single.err, "orvane-chart: Please Enter only Letters\n");
}

// A header without end (the endless zeros of /dev/zero, say) is read no
// further than a record's cap: the run ends with the header's error.
TEST(Batch, AHeaderLongerThanTheCapEndsTheRun) {
  constexpr std::size_t kOffered = std::size_t{64} << 20;
  std::size_t fed = 0;
  std::vector<std::string> lines;
  const testing::StreamResult r = testing::StreamProcess(
      ORVANE_CHART_PATH, {"--batch", "-"},
      [&](const auto& write) {
        const std::string zeros(1 << 16, '\0');
        while (fed < kOffered && write(zeros)) fed += zeros.size();
      },
      [&](std::string_view text) { lines.emplace_back(text); });
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "orvane-chart: --batch '-': the header row is too long\n");
  EXPECT_TRUE(lines.empty());
  // What the pipe and the command's buffer hold beyond the cap, no more.
  EXPECT_LT(fed, std::size_t{4} << 20);

  const ProcessResult zero = Chart({"--batch", "/dev/zero"});
  EXPECT_EQ(zero.exitCode, 2);
  EXPECT_EQ(zero.err, "orvane-chart: --batch '/dev/zero': the header row is too long\n");
}

}  // namespace
}  // namespace orvane
