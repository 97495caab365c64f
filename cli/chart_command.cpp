// orvane-chart: the Moon sign reading of a birth, and the whole chart behind
// it, on the command line.
//
// Exit status: 0 with the report on standard output; 2 with one line on
// standard error for anything that is wrong, and nothing on standard output.
// With --batch: 0 when every row gave a chart, 1 when some gave an error
// line, 2 when the file or its header could not be read. --find-place that
// finds nothing: 1, with the message on standard error.

#include "cli/chart_command.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/batch.h"
#include "cli/calendar_command.h"
#include "cli/chart_input.h"
#include "cli/chart_report.h"
#include "cli/chart_run.h"
#include "cli/message_text.h"
#include "cli/place_options.h"

namespace {

// Exit statuses: kNothingFound shares the value 1 with kBatchSomeFailed, and kFailure shares 2
// with kBatchUnreadable.
constexpr int kFailure = 2;
constexpr int kNothingFound = 1;

// One short line whatever the message quotes: see MessageLine.
int Fail(std::string_view message, std::string_view suffix = {}) {
  // Flushed at once, so the message is out before the process returns its status.
  std::cerr << orvane::cli::MessageLine(message, suffix) << std::flush;
  return kFailure;
}

int Print(const std::string& text) {
  std::cout << text << std::flush;
  // The stream is tested after the flush, so a failed write becomes exit 2 with a message instead
  // of a silent 0.
  return std::cout ? 0 : Fail("could not write the output");
}

// Added only to errors in how options were used, not to errors in their values.
constexpr std::string_view kSeeHelp = " (see --help)";

bool NamesOption(const CLI::App& app, std::string_view arg) {
  // size > 1 keeps a lone "-" (standard input for --batch) from counting as an option.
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
    // Only long forms are checked; anything else is left to the parser.
    if (arg.substr(0, 2) != "--") continue;
    if (const auto equals = arg.find('='); equals != std::string_view::npos) {
      const std::string name(arg.substr(0, equals));
      const CLI::Option* option = app.get_option_no_throw(name);
      // A minimum of zero values marks a flag, so "--json=true" is refused while
      // "--date=1990-01-01" passes.
      if (option && option->get_expected_min() == 0) return name + " takes no value";
      continue;
    }
    const CLI::Option* option = app.get_option_no_throw(std::string(arg));
    // Unknown options and flags are left for the parser to report.
    if (!option || option->get_expected_min() == 0) continue;
    if (i + 1 == argc) break;  // the parser says so itself
    const std::string_view next = argv[i + 1];
    // "--name --dst" gives "--name needs a value". Any following argument starting with "--" is
    // refused, known or not, while "--batch -" passes.
    if (next.substr(0, 2) == "--" || NamesOption(app, next)) return std::string(arg) + " needs a value";
    // Skipping the value keeps it from being read as an option on the next pass.
    ++i;  // the value, whatever it looks like
  }
  return std::nullopt;
}

// The parser's "--name: 1 required TEXT missing" and "--name: At Most 1
// required but received 2", said plainly.
std::string ArgumentCountMessage(const CLI::App& app, std::string_view parserMessage) {
  // Splits at the first colon: "--name: 1 required TEXT missing" yields the name "--name" and the
  // rest ": 1 required TEXT missing".
  const auto colon = parserMessage.find(':');
  if (colon == std::string_view::npos) return std::string(parserMessage);
  const std::string name(parserMessage.substr(0, colon));
  // When the text before the colon names no option, the parser's message is kept as it is.
  if (!NamesOption(app, name)) return std::string(parserMessage);
  const std::string_view rest = parserMessage.substr(colon);
  // Eight characters is the length of " missing" with its leading space.
  if (rest.size() >= 8 && rest.substr(rest.size() - 8) == " missing") return name + " needs a value";
  if (rest.find("At Most") != std::string_view::npos) return name + " may be given only once";
  return std::string(parserMessage);
}

int RunBatchCommand(const std::string& source, const orvane::cli::ChartArguments& defaults) {
  using namespace orvane;
  // Unsynchronised C++ streams drop the per-character coordination with C stdio for large batch
  // output; this is set before any row is read or written.
  std::ios::sync_with_stdio(false);
  std::ifstream file;
  if (source != "-") {
    std::error_code error;
    // The error_code form does not throw; a folder is checked first to give a clearer message than
    // a failed open or read.
    if (std::filesystem::is_directory(source, error)) {
      return Fail("--batch " + cli::Quoted(source) + ": this is a folder, not a file");
    }
    // Binary mode hands the CSV reader the file's bytes without newline translation.
    file.open(source, std::ios::binary);
    if (!file) return Fail("--batch " + cli::Quoted(source) + ": the file cannot be opened");
  }
  std::istream& in = source == "-" ? std::cin : file;
  const cli::BatchOutcome outcome = cli::RunBatch(in, std::cout, defaults, source);
  // Only an unreadable file or header puts a message on standard error; statuses 0 and 1 pass
  // through, with any error rows already among RunBatch's output lines.
  if (outcome.status == cli::kBatchUnreadable) return Fail(outcome.error);
  return outcome.status;
}

int Run(int argc, char** argv, orvane::cli::AtlasHandOver handOver) {
  using namespace orvane;

  // The modes below are tried in a fixed order once parsing succeeds: zone list, calendar, batch,
  // atlas check, place search, then the chart.
  CLI::App app{"Prints the Moon sign reading of a birth, or with --json the whole chart.", "orvane-chart"};
  cli::ChartArguments args;
  bool json = false;
  bool listZones = false;
  std::string placeText;
  std::string findPlace;
  std::string limitText = "10";
  std::string batch;
  bool checkAtlas = false;
  app.add_option("--name", args.name, "Name: letters of any script and spaces");
  app.add_option("--date", args.date,
                 "Birth date, YYYY-MM-DD, " + std::to_string(kFirstBirthYear) + " to " +
                     std::to_string(kLastBirthYear))
      ->capture_default_str();
  app.add_option("--time", args.time,
                 "Local clock time of birth, HH:MM, or unknown (the chart is then for noon)")
      ->capture_default_str();
  app.add_option("--time-range", args.timeRange,
                 "The birth time known only as a range of the local clock, HH:MM-HH:MM (one that ends "
                 "before it starts runs into the next day); the reading tells the Moon's sign over it and "
                 "is for its middle minute. Not with --time");
  auto* zone = app.add_option("--zone", args.zone, "Time zone: list position 0 to 70, or its abbreviation")
                   ->capture_default_str();
  app.add_option("--lon", args.lon, "Longitude of the birthplace, D:MM then E or W");
  app.add_option("--lat", args.lat, "Latitude of the birthplace, D:MM then N or S");
  auto* dst = app.add_flag("--dst", args.dst, "Daylight-saving time was in force");
  auto* tz = app.add_option("--tz", args.tz,
                            "The birthplace's own clock from the tz database: an IANA zone id such as "
                            "Europe/London, or nearest (the zone of the atlas place nearest to --lon/--lat)");
  // An IANA zone replaces both the listed zone and the daylight-saving flag, so neither may be
  // given with it.
  tz->excludes(zone)->excludes(dst);
  app.add_option("--fold", args.fold, "For a skipped or repeated clock time: earlier (default) or later")
      ->needs(tz);
  app.add_option("--place", placeText,
                 "Birthplace by name from the atlas, e.g. \"Springfield, MO\"; gives the coordinates and the "
                 "birthplace's clock (--lon, --lat, --zone and --tz override them)");
  app.add_option("--zodiac", args.zodiac,
                 "Zodiac of the reading: tropical (Western) or sidereal (Vedic, Lahiri's ayanamsa)")
      ->capture_default_str();
  std::string language = "en";
  std::string languageCodes;
  // One list of codes serves both the help text and the validator's message.
  for (const LanguageName& name : kLanguages)
    languageCodes += (languageCodes.empty() ? "" : ", ") + std::string(name.code);
  app.add_option("--lang", language, "Language of the reading and its labels: " + languageCodes)
      ->check(CLI::Validator(
          [&languageCodes](const std::string& code) {
            for (const LanguageName& name : kLanguages)
              if (name.code == code) return std::string();
            return "expected one of " + languageCodes;
          },
          "LANG"))
      ->capture_default_str();
  app.add_option("--today", args.today, "Date for the periods running now, YYYY-MM-DD (default: today)");
  app.add_flag("--json", json, "Print the whole chart as one JSON object");
  app.add_flag("--list-zones", listZones, "Print the time-zone list with positions and stop");
  app.add_option("--find-place", findPlace, "List the atlas's places matching a name, best first, and stop");
  app.add_option("--limit", limitText, "How many places --find-place lists, 1 to 1000")
      ->capture_default_str();
  app.add_flag("--check-atlas", checkAtlas,
               "Read the whole place atlas, check it against the checksum it carries, and stop");
  cli::CalendarArguments calendar;
  bool ics = false;
  CLI::Option* calendarOption =
      app.add_option("--calendar", calendar.month,
                     "Print the Moon's month YYYY-MM: its sign ingresses, quarters and each day's signs, "
                     "with the person's own days when --date is given");
  app.add_option("--calendar-tz", calendar.zoneId,
                 "The clock of --calendar: an IANA zone id (default: this computer's zone)")
      ->needs(calendarOption);
  app.add_flag("--ics", ics, "With --calendar: print the month as an iCalendar file (RFC 5545)")
      ->needs(calendarOption);
  const CLI::Option* batchOption =
      app.add_option("--batch", batch,
                     "CSV file (- for standard input) with a header row naming columns after the "
                     "long options above (dst: yes or no); prints one JSON line per row, the other "
                     "options giving each row's defaults");
  app.footer(
      "Examples:\n"
      "  orvane-chart --name \"Ravi Kumar\" --date 1992-04-12 --time 05:30 --zone IST \\\n"
      "               --lon 77:13E --lat 28:36N\n"
      "  orvane-chart --name \"Anna Berg\" --date 2021-10-31 --time 01:30 --tz Europe/London \\\n"
      "               --fold later --lon 0:07W --lat 51:30N\n"
      "  orvane-chart --name \"Ana Ruiz\" --date 1988-03-02 --time 14:10 --place \"Madrid, Spain\"\n"
      "  orvane-chart --name \"Mia Lind\" --date 1990-07-14 --time-range 14:00-16:00 \\\n"
      "               --place \"Uppsala, Sweden\" --zodiac sidereal --json\n"
      "  orvane-chart --find-place \"Springfield\" --limit 5\n"
      "  orvane-chart --calendar 2026-03 --calendar-tz Europe/Berlin --ics > moon.ics\n"
      "  printf 'name,date,time,zone,lon,lat\\nRavi,1992-04-12,05:30,IST,77:13E,28:36N\\n' |\n"
      "    orvane-chart --batch -\n"
      "Exit status 0 on success, 2 when an input is wrong, 1 when --find-place\n"
      "finds nothing. With --batch: 0 when every row gave a chart, 1 when some\n"
      "rows gave {\"row\": N, \"error\": ...}, 2 when the file or its header\n"
      "could not be read.");

  // Runs before parsing, because the parser itself would accept "--name --dst" and "--dst=false".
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
      // MessageLine would cut the rest anyway, so collecting stops once the line is long enough.
      if (message.size() > cli::kLongestMessageLine) break;  // the rest would be cut anyway
    }
    return Fail(message, kSeeHelp);
  } catch (const CLI::ArgumentMismatch& e) {
    return Fail(ArgumentCountMessage(app, e.what()), kSeeHelp);
  } catch (const CLI::ParseError& e) {
    return Fail(e.what(), kSeeHelp);
  }

  // The validator has already checked the code; English is only a fallback.
  args.language = LanguageOfCode(language).value_or(Language::kEnglish);
  // The zone list needs no atlas and ignores every other option.
  if (listZones) return Print(cli::ZoneList());
  const bool needsAtlas = batchOption->count() > 0 || app.count("--find-place") > 0 ||
                          app.count("--place") > 0 || args.tz == "nearest" || checkAtlas;
  // The atlas hand-over runs only for modes that read the atlas, and not at all with
  // kReadAtlasHere; a returned message stops the run with status 2.
  if (needsAtlas && handOver != orvane::cli::kReadAtlasHere) {
    if (const auto failed = handOver(argv)) return Fail(*failed);
  }
  // zoneGiven covers --dst alone too; RunCalendar then keeps a place's zone from replacing the
  // given clock.
  args.zoneGiven = app.count("--zone") > 0 || app.count("--dst") > 0;
  args.zoneNamed = app.count("--zone") > 0;
  args.timeGiven = app.count("--time") > 0;
  // Set whenever --place appears, so --place "" still reaches place resolution as an empty name.
  if (app.count("--place") > 0) args.place = placeText;
  if (calendarOption->count() > 0) {
    if (ics && json) return Fail("--ics and --json: give one of them", kSeeHelp);
    calendar.form = ics    ? cli::CalendarForm::kIcs
                    : json ? cli::CalendarForm::kJson
                           : cli::CalendarForm::kText;
    // The person's days are computed only when --date was given.
    calendar.birthGiven = app.count("--date") > 0;
    Atlas atlas(DefaultAtlasPath(), UserAtlasCheckLog());
    const SystemClock clock;
    const cli::CalendarOutcome outcome = cli::RunCalendar(calendar, args, atlas, clock);
    if (!outcome.ok) return Fail(outcome.text);
    return Print(outcome.text);
  }
  // --calendar is handled before --batch, so with both only the calendar runs.
  if (batchOption->count() > 0) return RunBatchCommand(batch, args);

  Atlas atlas(DefaultAtlasPath(), UserAtlasCheckLog());
  if (checkAtlas) {
    // The atlas check comes before --find-place and the chart, so it wins when combined with them.
    if (!atlas.CheckContent()) return Fail("--check-atlas: " + std::string(atlas.Problem()));
    return Print("The place atlas " + PrintableText(atlas.Path()) + " is sound.\n");
  }
  if (app.count("--find-place") > 0) {
    // Decimal digits only: "010" is ten, and "0x10" is no number.
    const bool decimal = !limitText.empty() && limitText.size() <= 9 &&
                         limitText.find_first_not_of("0123456789") == std::string::npos;
    // Anything not decimal becomes 0, so the range check refuses it with the text as typed.
    const int limit = decimal ? std::stoi(limitText) : 0;
    if (limit < 1 || limit > 1000) return Fail("--limit " + cli::Quoted(limitText) + ": expected 1 to 1000");
    if (!atlas.Available()) return Fail("--find-place: " + std::string(atlas.Problem()));
    const auto found = atlas.Search(findPlace, static_cast<std::size_t>(limit));
    // Availability is checked again after Search, so a problem met while searching is reported
    // rather than shown as no match.
    if (!atlas.Available()) return Fail("--find-place: " + std::string(atlas.Problem()));
    if (found.empty()) {
      // A script reading the JSON still gets a list, an empty one.
      if (json && Print("[]\n") != 0) return kFailure;
      Fail("--find-place " + cli::Quoted(findPlace) + ": no place of that name in the atlas");
      return kNothingFound;
    }
    return Print(cli::PlaceList(found, json));
  }
  const cli::ChartOutcome outcome =
      cli::RunChart(args, json ? cli::ReportForm::kJson : cli::ReportForm::kText, atlas);
  if (!outcome.ok) return Fail(outcome.text);
  return Print(outcome.text);
}

}  // namespace

namespace orvane::cli {

int RunChartCommand(int argc, char** argv, AtlasHandOver handOver) {
  try {
    // Any exception escaping Run becomes status 2 with one internal-error line rather than ending
    // the process.
    return Run(argc, argv, handOver);
  } catch (const std::exception& e) {
    return Fail(std::string("internal error: ") + e.what());
  } catch (...) {
    return Fail("internal error");
  }
}

}  // namespace orvane::cli
