#pragma once
// A ReadingPanel that keeps what it was given and the order of the writes,
// and that can be told to fail chosen writes by returning false or throwing.

#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "reading/reading_panel.h"

namespace orvane::testing {

class RecordingPanel : public ReadingPanel {
 public:
  enum class Failure { kNone, kReturnFalse, kThrow };

  // Write names in the log: "result0".."result7", "interpretation", "picture".
  std::vector<std::string> log;
  std::array<std::optional<std::string>, kResultLabels> results;
  std::optional<std::string> interpretation;
  std::optional<int> picture;

  // Writes named here are attempted (logged) but do not take.
  std::set<std::string> failing;
  Failure failure = Failure::kReturnFalse;

  bool SetResultText(int index, std::string_view text) override {
    const std::string name = "result" + std::to_string(index);
    if (!Attempt(name)) return false;
    results.at(static_cast<std::size_t>(index)) = std::string(text);
    return true;
  }
  bool SetInterpretation(std::string_view text) override {
    if (!Attempt("interpretation")) return false;
    interpretation = std::string(text);
    return true;
  }
  bool SetPicture(int entry) override {
    if (!Attempt("picture")) return false;
    picture = entry;
    return true;
  }

  // What the panel shows, without the log.
  bool SameContentAs(const RecordingPanel& other) const {
    return results == other.results && interpretation == other.interpretation && picture == other.picture;
  }

 private:
  bool Attempt(const std::string& name) {
    log.push_back(name);
    if (failing.count(name) == 0) return true;
    if (failure == Failure::kThrow) throw std::runtime_error("write failed: " + name);
    return false;
  }
};

}  // namespace orvane::testing
