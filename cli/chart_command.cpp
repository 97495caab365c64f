// orvane-chart: the Moon sign reading of a birth, and the whole chart behind
// it, on the command line.
//
// Exit status: 0 with the report on standard output; 2 with one line on
// standard error for anything that is wrong, and nothing on standard output.

#include "cli/chart_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "chart/clock.h"
#include "cli/chart_input.h"
#include "cli/chart_report.h"
#include "cli/place_options.h"
#include "form/find_command.h"

namespace {

constexpr int kFailure = 2;

// One line, and no control characters: messages may quote what was typed.
int Fail(std::string_view message) {
  std::string line(message);
  for (char& c : line) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) c = c == '\n' || c == '\r' ? ' ' : '?';
  }
  std::cerr << "orvane-chart: " << line << '\n';
  return kFailure;
}

int Print(const std::string& text) {
  std::cout << text << std::flush;
  return std::cout ? 0 : Fail("could not write the output");
}

int Run(int argc, char** argv) {
  using namespace orvane;

  CLI::App app{"Prints the Moon sign reading of a birth, or with --json the whole chart.",
               "orvane-chart"};
  cli::ChartArguments args;
  bool json = false;
  bool listZones = false;
  std::string placeText;
  std::string findPlace;
  int limit = 10;
  app.add_option("--name", args.name, "Name: letters and spaces");
  app.add_option("--date", args.date, "Birth date, YYYY-MM-DD, 1901 to 2050")->capture_default_str();
  app.add_option("--time", args.time, "Local clock time of birth, HH:MM")->capture_default_str();
  app.add_option("--zone", args.zone, "Time zone: list position 0 to 70, or its abbreviation")
      ->capture_default_str();
  app.add_option("--lon", args.lon, "Longitude of the birthplace, D:MM then E or W");
  app.add_option("--lat", args.lat, "Latitude of the birthplace, D:MM then N or S");
  app.add_option("--place", placeText,
                 "Birthplace by name from the atlas, e.g. \"Springfield, MO\"; --lon and --lat override it");
  app.add_flag("--dst", args.dst, "Daylight-saving time was in force");
  app.add_option("--today", args.today, "Date for the periods running now, YYYY-MM-DD (default: today)");
  app.add_flag("--json", json, "Print the whole chart as one JSON object");
  app.add_flag("--list-zones", listZones, "Print the time-zone list with positions and stop");
  app.add_option("--find-place", findPlace, "List the atlas's places matching a name, best first, and stop");
  app.add_option("--limit", limit, "How many places --find-place lists, 1 to 1000")->capture_default_str();
  app.footer(
      "Example:\n"
      "  orvane-chart --name \"Ravi Kumar\" --date 1992-04-12 --time 05:30 --zone IST \\\n"
      "               --lon 77:13E --lat 28:36N\n"
      "  orvane-chart --name \"Ana Ruiz\" --date 1988-03-02 --time 14:10 --zone CET --place \"Madrid, Spain\"\n"
      "  orvane-chart --find-place \"Springfield\" --limit 5\n"
      "Exit status 0 on success, 2 when an input is wrong.");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Print(app.help());
  } catch (const CLI::ParseError& e) {
    return Fail(std::string(e.what()) + " (see --help)");
  }

  if (listZones) return Print(cli::ZoneList());

  Atlas atlas(DefaultAtlasPath());
  if (app.count("--find-place") > 0) {
    if (limit < 1 || limit > 1000) return Fail("--limit " + std::to_string(limit) + ": expected 1 to 1000");
    if (!atlas.Available()) return Fail("--find-place: " + std::string(atlas.Problem()));
    const auto found = atlas.Search(findPlace, static_cast<std::size_t>(limit));
    if (!atlas.Available()) return Fail("--find-place: " + std::string(atlas.Problem()));
    return Print(cli::PlaceList(found, json));
  }
  std::optional<AtlasPlace> place;
  if (app.count("--place") > 0) {
    cli::PlaceChoice choice = cli::ResolvePlace(atlas, placeText);
    if (!choice.place) return Fail(choice.error);
    place = std::move(choice.place);
    cli::ApplyPlace(*place, args);
  }

  const cli::ParsedRequest parsed = cli::ParseChartArguments(args);
  if (!parsed.request) return Fail(parsed.error);

  const SystemClock systemClock;
  const FixedClock fixedClock(parsed.request->today.value_or(CivilDate{}));
  const Clock& clock = parsed.request->today ? static_cast<const Clock&>(fixedClock) : systemClock;

  FindSession session;
  cli::RecordedReading reading;
  if (const auto refused = RunFindCommand(parsed.request->form, session, clock, reading)) {
    return Fail(refused->text);
  }
  if (!reading.Complete()) return Fail("the Moon's sign could not be determined");

  const AtlasPlace* usedPlace = place ? &*place : nullptr;
  if (!json) return Print(cli::TextReport(reading, usedPlace));
  const std::string report = cli::JsonReport(session, usedPlace);
  if (report.empty()) return Fail("the Moon's sign could not be determined");
  return Print(report);
}

}  // namespace

namespace orvane::cli {

int RunChartCommand(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    return Fail(std::string("internal error: ") + e.what());
  } catch (...) {
    return Fail("internal error");
  }
}

}  // namespace orvane::cli
