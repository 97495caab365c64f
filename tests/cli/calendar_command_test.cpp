// orvane-chart --calendar run as a user runs it.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_process.h"

namespace orvane {
namespace {

using testing::ProcessResult;
using Args = std::vector<std::string>;

// Every test goes through this one helper, so each case runs the built program as its own process,
// just as a user would, and reads back its exit code, standard output and standard error.
ProcessResult Chart(const Args& args) { return testing::RunProcess(ORVANE_CHART_PATH, args); }

// The birth behind the personal part of the calendar: name, date, time, birthplace clock and
// place. Position 5 holds the time value, which one test overwrites to drop the clock time.
const Args kAnna = {"--name", "Anna",          "--date", "1990-05-17", "--time", "08:30",
                    "--tz",   "Europe/Berlin", "--lon",  "13:24E",     "--lat",  "52:31N"};

// Takes the list by value, so the shared constant it is given stays untouched; the copy comes back
// with the extra arguments at its end.
Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Checks only the shape YYYY-MM-DDTHH:MMZ, by length 17 and the place of each separator, not the
// digits. "2026-03-02T12:36Z" passes, while a local time with an offset such as "+01:00" fails on
// its length.
bool IsUtcMinute(const std::string& text) {
  return text.size() == 17 && text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
         text[16] == 'Z';
}

TEST(OrvaneChartCalendar, JsonIsOneObjectInTimeOrder) {
  const ProcessResult r =
      Chart(With(kAnna, {"--calendar", "2026-03", "--calendar-tz", "Europe/Berlin", "--json"}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto j = nlohmann::ordered_json::parse(r.out);
  EXPECT_EQ(j["month"], "2026-03");
  EXPECT_EQ(j["zoneId"], "Europe/Berlin");
  EXPECT_EQ(j["zodiac"], "tropical");
  ASSERT_EQ(j["ingresses"].size(), 13U);
  EXPECT_EQ(j["ingresses"][0], nlohmann::ordered_json::parse(
                                   R"({"utc": "2026-03-02T12:36Z", "local": "2026-03-02T13:36+01:00",
                                       "from": "LE", "to": "VI"})"));
  // Starts empty so the first ingress compares greater. Plain string order is time order here
  // because every value has the same fixed, zero-padded width, so strictly rising strings mean
  // strictly rising instants.
  std::string previous;
  for (const auto& ingress : j["ingresses"]) {
    ASSERT_TRUE(IsUtcMinute(ingress["utc"]));
    EXPECT_GT(ingress["utc"].get<std::string>(), previous);
    previous = ingress["utc"];
  }
  // Gathering the kinds in printed order and comparing the whole vector fixes both which phases
  // fall in March 2026 and the order they come in.
  std::vector<std::string> kinds;
  for (const auto& phase : j["phases"]) {
    kinds.push_back(phase["kind"]);
    EXPECT_TRUE(IsUtcMinute(phase["utc"]));
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"full", "lastQuarter", "new", "firstQuarter"}));
  const auto& personal = j["personal"];
  EXPECT_EQ(personal["natalSign"], "AQ");
  EXPECT_EQ(personal["natalNakshatra"], "Dhanishta");
  ASSERT_EQ(personal["periods"].size(), 4U);
  EXPECT_EQ(personal["periods"][2], nlohmann::ordered_json::parse(
                                        R"({"kind": "chandrashtama", "fromUtc": "2026-03-29T19:36Z",
                                            "toUtc": "2026-03-31T22:00Z"})"));
}

TEST(OrvaneChartCalendar, WithoutBirthPersonalIsNullAndTextIsAMonth) {
  const ProcessResult json =
      Chart({"--calendar", "2000-01", "--calendar-tz", "UTC", "--json", "--zodiac", "sidereal"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto j = nlohmann::ordered_json::parse(json.out);
  EXPECT_TRUE(j["personal"].is_null());
  EXPECT_EQ(j["zodiac"], "sidereal");
  EXPECT_EQ(j["phases"][0]["local"], "2000-01-06T18:16+00:00");

  Args unknownTime = kAnna;
  // Index 5 is the value after "--time" at index 4. Replacing it with "unknown" keeps a birth, and
  // so the personal part, but with no clock time.
  unknownTime[5] = "unknown";
  const ProcessResult text =
      Chart(With(unknownTime, {"--calendar", "2026-03", "--calendar-tz", "Europe/Berlin"}));
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_TRUE(text.out.starts_with("The Moon in March 2026, on the Europe/Berlin clock, tropical zodiac\n"));
  EXPECT_NE(text.out.find("  Tue  3 Mar 12:41  Full Moon\n"), std::string::npos);
  EXPECT_NE(text.out.find("   2  Leo, Virgo\n"), std::string::npos);
  EXPECT_NE(text.out.find("the natal sign and star are those of noon"), std::string::npos);
}

TEST(OrvaneChartCalendar, WrongInputsGiveOneLineAndExitTwo) {
  // Each case gives the whole message after the program's prefix, newline included, because the
  // loop compares standard error exactly.
  const struct {
    Args args;
    std::string message;
  } cases[] = {
      {{"--calendar", "2026-13"}, "--calendar '2026-13': expected a month as YYYY-MM, 1901 to 2050\n"},
      {{"--calendar", "2051-01"}, "--calendar '2051-01': expected a month as YYYY-MM, 1901 to 2050\n"},
      {{"--calendar", "2026-03", "--calendar-tz", "../etc/passwd"},
       "--calendar-tz '../etc/passwd': unknown time zone; give an IANA id such as Europe/London\n"},
      {{"--calendar", "2026-03", "--calendar-tz", "UTC", "--zodiac", "vedic"},
       "--zodiac 'vedic': expected tropical or sidereal\n"},
      {{"--calendar", "2026-03", "--calendar-tz", "UTC", "--json", "--ics"},
       "--ics and --json: give one of them (see --help)\n"},
      {{"--calendar", "2026-03", "--calendar-tz", "UTC", "--date", "1990-05-17"}, "Please Enter Name\n"},
  };
  for (const auto& c : cases) {
    const ProcessResult r = Chart(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.message;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "orvane-chart: " + c.message);
  }
  // --ics given without --calendar is still refused with status two.
  const ProcessResult stray = Chart({"--ics"});
  EXPECT_EQ(stray.exitCode, 2);
}

}  // namespace
}  // namespace orvane
