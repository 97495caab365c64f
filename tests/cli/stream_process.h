#pragma once
// Runs a program with its standard input fed and its standard output read
// while it runs, so that neither has to fit in memory.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::testing {

struct StreamResult {
  int exitCode = -1;  // -1 when the program did not exit normally
  std::string err;
  long peakResidentKiB = 0;  // the program's own peak resident set
};

// `feed` writes the whole input (through `write`) on a thread of its own;
// the input is closed when it returns. `onLine` sees each output line
// without its line end.
StreamResult StreamProcess(
    const std::string& program, const std::vector<std::string>& args,
    const std::function<void(const std::function<bool(std::string_view)>& write)>& feed,
    const std::function<void(std::string_view line)>& onLine);

}  // namespace orvane::testing
