// orvane-chart: the Moon sign reading of a birth, and the whole chart behind
// it, on the command line.
//
// Exit status: 0 with the report on standard output; 2 with one line on
// standard error for anything that is wrong, and nothing on standard output.
// With --batch: 0 when every row gave a chart, 1 when some gave an error
// line, 2 when the file or its header could not be read.

#include "cli/chart_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "cli/batch.h"
#include "cli/chart_input.h"
#include "cli/chart_report.h"
#include "cli/chart_run.h"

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

int RunBatchCommand(const std::string& source, const orvane::cli::ChartArguments& defaults) {
  using namespace orvane;
  std::ios::sync_with_stdio(false);
  std::ifstream file;
  if (source != "-") {
    std::error_code error;
    if (std::filesystem::is_directory(source, error)) {
      return Fail("--batch " + cli::Quoted(source) + ": this is a folder, not a file");
    }
    file.open(source, std::ios::binary);
    if (!file) return Fail("--batch " + cli::Quoted(source) + ": the file cannot be opened");
  }
  std::istream& in = source == "-" ? std::cin : file;
  const cli::BatchOutcome outcome = cli::RunBatch(in, std::cout, defaults, source);
  if (outcome.status == cli::kBatchUnreadable) return Fail(outcome.error);
  return outcome.status;
}

int Run(int argc, char** argv) {
  using namespace orvane;

  CLI::App app{"Prints the Moon sign reading of a birth, or with --json the whole chart.",
               "orvane-chart"};
  cli::ChartArguments args;
  bool json = false;
  bool listZones = false;
  std::string batch;
  app.add_option("--name", args.name, "Name: letters and spaces");
  app.add_option("--date", args.date, "Birth date, YYYY-MM-DD, 1901 to 2050")->capture_default_str();
  app.add_option("--time", args.time, "Local clock time of birth, HH:MM")->capture_default_str();
  app.add_option("--zone", args.zone, "Time zone: list position 0 to 70, or its abbreviation")
      ->capture_default_str();
  app.add_option("--lon", args.lon, "Longitude of the birthplace, D:MM then E or W");
  app.add_option("--lat", args.lat, "Latitude of the birthplace, D:MM then N or S");
  app.add_flag("--dst", args.dst, "Daylight-saving time was in force");
  app.add_option("--today", args.today, "Date for the periods running now, YYYY-MM-DD (default: today)");
  app.add_flag("--json", json, "Print the whole chart as one JSON object");
  app.add_flag("--list-zones", listZones, "Print the time-zone list with positions and stop");
  const CLI::Option* batchOption = app.add_option("--batch", batch,
                 "CSV file (- for standard input) with a header row naming columns after the "
                 "long options above (dst: yes or no); prints one JSON line per row, the other "
                 "options giving each row's defaults");
  app.footer(
      "Example:\n"
      "  orvane-chart --name \"Ravi Kumar\" --date 1992-04-12 --time 05:30 --zone IST \\\n"
      "               --lon 77:13E --lat 28:36N\n"
      "  printf 'name,date,time,zone,lon,lat\\nRavi,1992-04-12,05:30,IST,77:13E,28:36N\\n' |\n"
      "    orvane-chart --batch -\n"
      "Exit status 0 on success, 2 when an input is wrong. With --batch: 0 when\n"
      "every row gave a chart, 1 when some rows gave {\"row\": N, \"error\": ...},\n"
      "2 when the file or its header could not be read.");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Print(app.help());
  } catch (const CLI::ParseError& e) {
    return Fail(std::string(e.what()) + " (see --help)");
  }

  if (listZones) return Print(cli::ZoneList());
  if (batchOption->count() > 0) return RunBatchCommand(batch, args);

  const cli::ChartOutcome outcome =
      cli::RunChart(args, json ? cli::ReportForm::kJson : cli::ReportForm::kText);
  if (!outcome.ok) return Fail(outcome.text);
  return Print(outcome.text);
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
