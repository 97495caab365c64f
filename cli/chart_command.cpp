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
#include <optional>
#include <string>
#include <vector>

#include "chart/clock.h"
#include "cli/chart_input.h"
#include "cli/chart_report.h"
#include "cli/message_text.h"
#include "cli/place_options.h"
#include "form/birth_clock.h"
#include "form/place_lookup.h"
#include "form/find_command.h"
#include "form/time_zones.h"

namespace {

constexpr int kFailure = 2;

// One short line whatever the message quotes: see MessageLine.
int Fail(std::string_view message, std::string_view suffix = {}) {
  std::cerr << orvane::cli::MessageLine(message, suffix) << std::flush;
  return kFailure;
}

int Print(const std::string& text) {
  std::cout << text << std::flush;
  return std::cout ? 0 : Fail("could not write the output");
}

constexpr std::string_view kSeeHelp = " (see --help)";

bool NamesOption(const CLI::App& app, std::string_view arg) {
  return arg.size() > 1 && arg[0] == '-' && app.get_option_no_throw(std::string(arg)) != nullptr;
}

// Two rules the parser does not keep. A flag takes no value: "--dst=false" is
// refused rather than read as anything. An option that takes a value refuses
// to take the next option as one ("--name --dst" would otherwise name the
// person "--dst"). Arguments after "--" are not options.
std::optional<std::string> RefusedOptionUse(const CLI::App& app, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg.substr(0, 2) != "--") continue;
    if (const auto equals = arg.find('='); equals != std::string_view::npos) {
      const std::string name(arg.substr(0, equals));
      const CLI::Option* option = app.get_option_no_throw(name);
      if (option && option->get_expected_min() == 0) return name + " takes no value";
      continue;
    }
    const CLI::Option* option = app.get_option_no_throw(std::string(arg));
    if (!option || option->get_expected_min() == 0) continue;
    if (i + 1 == argc) break;  // the parser says so itself
    const std::string_view next = argv[i + 1];
    if (next.substr(0, 2) == "--" || NamesOption(app, next)) return std::string(arg) + " needs a value";
    ++i;  // the value, whatever it looks like
  }
  return std::nullopt;
}

// The parser's "--name: 1 required TEXT missing" and "--name: At Most 1
// required but received 2", said plainly.
std::string ArgumentCountMessage(const CLI::App& app, std::string_view parserMessage) {
  const auto colon = parserMessage.find(':');
  if (colon == std::string_view::npos) return std::string(parserMessage);
  const std::string name(parserMessage.substr(0, colon));
  if (!NamesOption(app, name)) return std::string(parserMessage);
  const std::string_view rest = parserMessage.substr(colon);
  if (rest.size() >= 8 && rest.substr(rest.size() - 8) == " missing") return name + " needs a value";
  if (rest.find("At Most") != std::string_view::npos) return name + " may be given only once";
  return std::string(parserMessage);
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
  app.add_option("--date", args.date,
                 "Birth date, YYYY-MM-DD, " + std::to_string(kFirstBirthYear) + " to " +
                     std::to_string(kLastBirthYear))
      ->capture_default_str();
  app.add_option("--time", args.time, "Local clock time of birth, HH:MM")->capture_default_str();
  auto* zone = app.add_option("--zone", args.zone, "Time zone: list position 0 to 70, or its abbreviation")
                   ->capture_default_str();
  app.add_option("--lon", args.lon, "Longitude of the birthplace, D:MM then E or W");
  app.add_option("--lat", args.lat, "Latitude of the birthplace, D:MM then N or S");
  auto* dst = app.add_flag("--dst", args.dst, "Daylight-saving time was in force");
  auto* tz = app.add_option("--tz", args.tz,
                            "The birthplace's own clock from the tz database: an IANA zone id such as "
                            "Europe/London, or nearest (the zone of the atlas place nearest to --lon/--lat)");
  tz->excludes(zone)->excludes(dst);
  app.add_option("--fold", args.fold, "For a skipped or repeated clock time: earlier (default) or later")
      ->needs(tz);
  app.add_option("--place", placeText,
                 "Birthplace by name from the atlas, e.g. \"Springfield, MO\"; gives the coordinates and the "
                 "birthplace's clock (--lon, --lat, --zone and --tz override them)");
  app.add_option("--today", args.today, "Date for the periods running now, YYYY-MM-DD (default: today)");
  app.add_flag("--json", json, "Print the whole chart as one JSON object");
  app.add_flag("--list-zones", listZones, "Print the time-zone list with positions and stop");
  app.add_option("--find-place", findPlace, "List the atlas's places matching a name, best first, and stop");
  app.add_option("--limit", limit, "How many places --find-place lists, 1 to 1000")->capture_default_str();
  app.footer(
      "Examples:\n"
      "  orvane-chart --name \"Ravi Kumar\" --date 1992-04-12 --time 05:30 --zone IST \\\n"
      "               --lon 77:13E --lat 28:36N\n"
      "  orvane-chart --name \"Anna Berg\" --date 2021-10-31 --time 01:30 --tz Europe/London \\\n"
      "               --fold later --lon 0:07W --lat 51:30N\n"
      "  orvane-chart --name \"Ana Ruiz\" --date 1988-03-02 --time 14:10 --place \"Madrid, Spain\"\n"
      "  orvane-chart --find-place \"Springfield\" --limit 5\n"
      "Exit status 0 on success, 2 when an input is wrong.");

  if (const auto refused = RefusedOptionUse(app, argc, argv)) return Fail(*refused, kSeeHelp);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Print(app.help());
  } catch (const CLI::ExtrasError& e) {
    // Listed in the order typed; the parser's own text lists them backwards.
    const std::vector<std::string> extras = app.remaining();
    if (extras.empty()) return Fail(e.what(), kSeeHelp);
    std::string message = extras.size() == 1 ? "The following argument was not expected:"
                                             : "The following arguments were not expected:";
    for (const std::string& extra : extras) {
      message += ' ';
      message += extra;
      if (message.size() > cli::kLongestMessageLine) break;  // the rest would be cut anyway
    }
    return Fail(message, kSeeHelp);
  } catch (const CLI::ArgumentMismatch& e) {
    return Fail(ArgumentCountMessage(app, e.what()), kSeeHelp);
  } catch (const CLI::ParseError& e) {
    return Fail(e.what(), kSeeHelp);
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
    // The place's own clock, unless a zone was given.
    if (app.count("--zone") == 0 && app.count("--tz") == 0 && app.count("--dst") == 0) {
      args.tz = cli::PlaceZoneId(*place);
    }
  }

  // The atlas is opened for --tz nearest only when that is asked for.
  const bool nearestWanted = args.tz == "nearest";
  if (nearestWanted && !atlas.Available()) return Fail("--tz nearest: " + std::string(atlas.Problem()));
  const cli::ParsedRequest parsed =
      cli::ParseChartArguments(args, nearestWanted ? AtlasNearestZone(atlas) : NearestZoneFinder{});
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
  cli::ClockDetails details;
  const BirthForm& form = parsed.request->form;
  if (!UsesBirthplaceClock(form) && form.zonePosition >= 0 && form.zonePosition < kTimeZoneCount) {
    details.listAbbreviation = kTimeZones[static_cast<std::size_t>(form.zonePosition)].abbreviation;
  }
  if (session.birthClock && session.birthClock->other) {
    // The other offset's sign takes a second run of the computation.
    details.alternativeSignCode = SignCodeForOffset(form, session.birthClock->other->utcOffsetSeconds, clock);
  }
  const std::string report = cli::JsonReport(session, details, usedPlace);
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
