#include "cli/chart_run.h"

#include "chart/clock.h"
#include "cli/chart_report.h"
#include "form/find_command.h"

namespace orvane::cli {

ChartOutcome RunChart(const ChartArguments& args, ReportForm form) {
  const ParsedRequest parsed = ParseChartArguments(args);
  if (!parsed.request) return {false, parsed.error};

  const SystemClock systemClock;
  const FixedClock fixedClock(parsed.request->today.value_or(CivilDate{}));
  const Clock& clock = parsed.request->today ? static_cast<const Clock&>(fixedClock) : systemClock;

  FindSession session;
  RecordedReading reading;
  if (const auto refused = RunFindCommand(parsed.request->form, session, clock, reading)) {
    return {false, std::string(refused->text)};
  }
  constexpr std::string_view kNoSign = "the Moon's sign could not be determined";
  if (!reading.Complete()) return {false, std::string(kNoSign)};

  if (form == ReportForm::kText) return {true, TextReport(reading)};
  std::string report = JsonReport(session, form == ReportForm::kJson ? 2 : -1);
  if (report.empty()) return {false, std::string(kNoSign)};
  return {true, std::move(report)};
}

}  // namespace orvane::cli
