#pragma once
// The whole orvane-chart command behind main(): parses the arguments, writes
// the report to standard output or one line to standard error, and returns
// the exit status (0, or 2 for anything wrong). Never throws.

#include <optional>
#include <string>

namespace orvane::cli {

// What the program does with a run that needs the place atlas (--place,
// --find-place, --tz nearest, --batch): nothing, when it reads the atlas
// itself (kReadAtlasHere); otherwise it hands the run over, and returns only
// when that failed, with the message that says why.
using AtlasHandOver = std::optional<std::string> (*)(char** argv);
inline constexpr AtlasHandOver kReadAtlasHere = nullptr;

int RunChartCommand(int argc, char** argv, AtlasHandOver handOver);

}  // namespace orvane::cli
