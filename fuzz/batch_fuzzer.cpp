// Feeds orvane-chart --batch's reader with the input as the CSV file.
//
// What the batch promises, checked on every run:
//   - the status is 0 (every row a chart), 1 (some rows refused) or 2 (the
//     file or its header could not be read, with a message);
//   - with status 2 nothing is printed;
//   - otherwise every output line is one JSON object: a chart with its
//     "signCode", or {"row": N, "error": ...} with N counting up from 1,
//     and an error line appears exactly when the status is 1.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/batch.h"

namespace {

[[noreturn]] void Broken(std::string_view what, const std::string& out) {
  std::fprintf(stderr, "\nBROKEN PROMISE: %.*s\n--- output ---\n%s\n", static_cast<int>(what.size()),
               what.data(), out.c_str());
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  orvane::cli::ChartArguments defaults;
  defaults.today = "2026-12-13";  // no dependence on the computer's date
  const orvane::cli::BatchOutcome outcome = orvane::cli::RunBatch(in, out, defaults, "-");
  const std::string text = out.str();

  if (outcome.status == orvane::cli::kBatchUnreadable) {
    if (!text.empty() || outcome.error.empty())
      Broken("an unreadable file with output or without a message", text);
    return 0;
  }
  if (outcome.status != orvane::cli::kBatchAllRows && outcome.status != orvane::cli::kBatchSomeFailed) {
    Broken("an exit status other than 0, 1 and 2", text);
  }
  bool anyError = false;
  long long lastRow = 0;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const auto line = nlohmann::json::parse(text.substr(start, end - start), nullptr, false);
    if (line.is_discarded() || !line.is_object()) Broken("a line that is not one JSON object", text);
    ++lastRow;
    if (line.contains("error")) {
      anyError = true;
      if (!line.contains("row") || line["row"] != lastRow) Broken("an error line out of order", text);
    } else if (!line.contains("signCode")) {
      Broken("a chart line without its sign", text);
    }
  }
  if (start != text.size()) Broken("output that does not end in a line end", text);
  if (anyError != (outcome.status == orvane::cli::kBatchSomeFailed))
    Broken("the status does not match the lines", text);
  return 0;
}
