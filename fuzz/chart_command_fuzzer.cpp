// Feeds orvane-chart's own entry point with argument lists built from the
// input: the bytes are split at NUL into arguments after the program name.
//
// What the command promises, checked on every run:
//   - it returns 0 with output and nothing on standard error, or 2 with
//     nothing on standard output and one line on standard error that starts
//     "orvane-chart: ", holds no control character (C0, DEL, C1) nor
//     bidirectional override, and is at most 300 bytes long;
//   - no exception reaches main ("internal error");
//   - --json output is one well-formed JSON object.

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/chart_command.h"

namespace {

constexpr std::size_t kMostArguments = 64;

[[noreturn]] void Broken(std::string_view what, const std::string& out, const std::string& err) {
  std::fprintf(stderr, "\nBROKEN PROMISE: %.*s\n--- stdout ---\n%s\n--- stderr ---\n%s\n",
               static_cast<int>(what.size()), what.data(), out.c_str(), err.c_str());
  __builtin_trap();
}

bool OneCleanLine(std::string_view text) {
  if (text.size() > 300) return false;
  if (!text.starts_with("orvane-chart: ") || !text.ends_with('\n')) return false;
  // C1 controls (U+0080..U+009F) and the bidirectional overrides U+202A..U+202E.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto a = static_cast<unsigned char>(text[i]);
    const auto b = static_cast<unsigned char>(text[i + 1]);
    if (a == 0xC2 && b >= 0x80 && b <= 0x9F) return false;
    if (a == 0xE2 && b == 0x80 && i + 2 < text.size()) {
      const auto c = static_cast<unsigned char>(text[i + 2]);
      if (c >= 0xAA && c <= 0xAE) return false;
    }
  }
  text.remove_suffix(1);
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
  }
  return true;
}

// Routes std::cout and std::cerr into strings for the length of one run.
class CapturedStreams {
 public:
  CapturedStreams() : oldOut_(std::cout.rdbuf(out_.rdbuf())), oldErr_(std::cerr.rdbuf(err_.rdbuf())) {}
  ~CapturedStreams() {
    std::cout.rdbuf(oldOut_);
    std::cerr.rdbuf(oldErr_);
    std::cout.clear();
    std::cerr.clear();
  }
  CapturedStreams(const CapturedStreams&) = delete;
  CapturedStreams& operator=(const CapturedStreams&) = delete;
  std::string Out() const { return out_.str(); }
  std::string Err() const { return err_.str(); }

 private:
  std::ostringstream out_;
  std::ostringstream err_;
  std::streambuf* oldOut_;
  std::streambuf* oldErr_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments{"orvane-chart"};
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty() && arguments.size() <= kMostArguments) {
    const auto end = rest.find('\0');
    arguments.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  bool json = false;
  for (const std::string& a : arguments) {
    json = json || a == "--json";
    // --batch reads a file or standard input, which one run here cannot
    // supply (a device such as /dev/zero would never end); the batch reader
    // has tests of its own.
    if (a.starts_with("--batch")) return 0;
  }

  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);

  int status = 0;
  std::string out;
  std::string err;
  {
    const CapturedStreams captured;
    status = orvane::cli::RunChartCommand(static_cast<int>(arguments.size()), argv.data(),
                                          orvane::cli::kReadAtlasHere);
    out = captured.Out();
    err = captured.Err();
  }

  // An argument may quote the words, so only the message's own start counts.
  if (err.starts_with("orvane-chart: internal error")) Broken("an exception reached main", out, err);
  if (status == 0) {
    if (out.empty() || !err.empty()) Broken("success without output, or with a message", out, err);
    // A JSON request may still end in help or the zone list, which are text.
    if (json && out.starts_with('{')) {
      const auto parsed = nlohmann::json::parse(out, nullptr, false);
      if (parsed.is_discarded() || !parsed.is_object()) Broken("--json printed bad JSON", out, err);
    }
  } else if (status == 2) {
    if (!out.empty() || !OneCleanLine(err)) Broken("a failure that is not one clean line", out, err);
  } else {
    Broken("an exit status other than 0 and 2", out, err);
  }
  return 0;
}
