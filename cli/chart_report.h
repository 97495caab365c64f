#pragma once
// What orvane-chart prints: the reading as the result panel shows it, the
// whole chart as JSON, and the time-zone list.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "atlas/atlas.h"
#include "form/find_command.h"
#include "reading/reading_panel.h"
#include "reading/sign_table.h"

namespace orvane::cli {

// Keeps what the reading writes, for printing afterwards.
class RecordedReading final : public ReadingPanel {
 public:
  bool SetResultText(int index, std::string_view text) override;
  bool SetInterpretation(std::string_view text) override;
  bool SetPicture(int entry) override;

  bool Complete() const { return written_ == kResultLabels + 2; }
  const std::array<std::string, kResultLabels>& results() const { return results_; }
  const std::string& interpretation() const { return interpretation_; }

 private:
  std::array<std::string, kResultLabels> results_{};
  std::string interpretation_;
  int written_ = 0;
};

// The eight headings with their values, the Moon's phase, then the
// interpretation, with Unix line ends. First the place, when the birthplace
// came from the atlas, then the session's zodiac (with the sidereal Moon's
// mansion and period at birth, and the other zodiac's sign when it differs).
std::string TextReport(const RecordedReading& reading, const FindSession& session,
                       const AtlasPlace* place = nullptr);

// What the JSON says about the clock beyond the chart state.
struct ClockDetails {
  std::string_view listAbbreviation;               // the list entry's; unused for the birthplace's clock
  std::optional<std::string> alternativeSignCode;  // the other offset's sign, for a skipped or repeated time
};

// The reading objects of the twelve signs, each written on one line the
// first time it is asked for; a batch keeps one for all its rows, whose
// readings repeat.
class ReadingLines {
 public:
  std::string_view For(const Sign& sign);

 private:
  std::array<std::string, kSigns.size()> lines_{};
};

// One JSON object with the chart state's and the Moon chart's own field
// names, "signCode" the tropical sign (the chart table's), "zodiac" the
// zodiac of "reading" and "moonDay", "sidereal" the Moon in the sidereal
// zodiac, and the sign's row under "reading" (the last key), indented by
// `indent` spaces per level, or on one line for a negative `indent`; ends in
// a line end. Empty when the session holds no sign code. "place" is the
// atlas's place, or null. A one-line report takes the reading from `lines`
// when given.
std::string JsonReport(const FindSession& session, const ClockDetails& clock = {},
                       const AtlasPlace* place = nullptr, int indent = 2, ReadingLines* lines = nullptr);

// "<position>  <list text>", one line per zone.
std::string ZoneList();

}  // namespace orvane::cli
