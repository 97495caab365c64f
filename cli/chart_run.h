#pragma once
// From option values to the printed report: the one path that a single
// orvane-chart command and every row of a batch take.

#include <optional>
#include <string>
#include <string_view>

#include "atlas/atlas.h"
#include "cli/chart_input.h"
#include "cli/chart_report.h"

namespace orvane::cli {

enum class ReportForm {
  kText,      // the reading as the result panel shows it
  kJson,      // the whole chart as an indented JSON object
  kJsonLine,  // the same object on one line
};

// The report, or the one-line message that says why there is none.
struct ChartOutcome {
  bool ok = false;
  std::string text;  // the report when ok, else the single command's message
  // The option refused, when the message is about one: a --batch row says
  // it in its own words (see RefusalMessage).
  std::optional<BirthRefusal> refusal{};
};

// `atlas` is opened only when the arguments name a place or ask for the
// nearest place's clock. A one-line report takes its reading from `lines`
// when given.
ChartOutcome RunChart(const ChartArguments& args, ReportForm form, Atlas& atlas,
                      ReadingLines* lines = nullptr);

}  // namespace orvane::cli
