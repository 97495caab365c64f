#pragma once
// The whole orvane-chart command behind main(): parses the arguments, writes
// the report to standard output or one line to standard error, and returns
// the exit status (0, or 2 for anything wrong). Never throws.

namespace orvane::cli {

int RunChartCommand(int argc, char** argv);

}  // namespace orvane::cli
