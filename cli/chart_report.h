#pragma once
// What orvane-chart prints: the reading as the window copies it, the
// whole chart as JSON, and the time-zone list.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "atlas/atlas.h"
#include "form/find_command.h"
#include "reading/sign_table.h"

namespace orvane::cli {

// The reading as the window copies it for the same birth: the Find's one
// reading document as plain text. Empty when the Find named no sign.
std::string TextReport(const FindResult& result);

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
  explicit ReadingLines(Language language = Language::kEnglish) : language_(language) {}
  std::string_view For(const Sign& sign);

 private:
  Language language_;
  std::array<std::string, kSigns.size()> lines_{};
};

// One JSON object with the chart state's and the Moon chart's own field
// names, "signCode" the tropical sign (the chart table's), "zodiac" the
// zodiac of "reading" and "moonDay", "sidereal" the Moon in the sidereal
// zodiac, "signBoundary" and "otherMethods" how sure the sign is (and with a
// time range "timeRange", its signs), and the sign's row under "reading"
// (the last key), indented by
// `indent` spaces per level, or on one line for a negative `indent`; ends in
// a line end. Empty when the session holds no sign code. "place" is the
// atlas's place, or null. A one-line report takes the reading from `lines`
// when given.
std::string JsonReport(const FindResult& session, const ClockDetails& clock = {},
                       const AtlasPlace* place = nullptr, int indent = 2, ReadingLines* lines = nullptr);

// "<position>  <list text>", one line per zone.
std::string ZoneList();

}  // namespace orvane::cli
