#pragma once
// orvane-chart --batch: one chart per row of a CSV file, written as JSON
// Lines.
//
// The header row names the columns after the command's long options, in any
// order and any subset; a missing column, or an empty cell, takes the value
// the options give (their defaults unless given on the command line). Each
// data row gives one line: the same object as --json, or
// {"row": N, "error": "message"} where N counts data rows from 1. Rows are
// read, computed and written one at a time, so memory does not grow with the
// file. Lines with nothing on them are skipped and not counted. Cells follow
// RFC 4180 (see form/csv_records.h): a quote is special only at the start
// of a cell, and a quote never closed costs its own row alone. A row refuses
// what the command line refuses: tz with zone or dst=yes, fold without tz.

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/chart_input.h"

namespace orvane::cli {

inline constexpr int kBatchAllRows = 0;     // every row gave a chart
inline constexpr int kBatchSomeFailed = 1;  // some rows gave an error line
inline constexpr int kBatchUnreadable = 2;  // the file or its header could not be read

struct BatchOutcome {
  int status = kBatchAllRows;
  std::string error;  // with kBatchUnreadable: what could not be read
};

// `source` names the input in messages ("-" for standard input).
BatchOutcome RunBatch(std::istream& in, std::ostream& out, const ChartArguments& defaults,
                      std::string_view source);

}  // namespace orvane::cli
