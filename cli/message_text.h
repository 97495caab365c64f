#pragma once
// Text that orvane-chart may print in its one-line messages, whatever was
// typed: valid UTF-8, no control characters (C0, DEL, C1), no bidirectional
// controls and no line or paragraph separators, and a bounded length.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane::cli {

// The longest line that a message may take on standard error, its
// "orvane-chart: " and its newline included.
inline constexpr std::size_t kLongestMessageLine = 300;

// `text` made printable: a tab, carriage return or line feed becomes a space;
// every other control character, bidirectional control, line or paragraph
// separator and every byte that is not part of valid UTF-8 becomes '?'. When
// the result is longer than `maxBytes` it is cut at a character boundary and
// ends in "...", the whole still at most `maxBytes` long (`maxBytes` >= 3).
std::string PrintableText(std::string_view text, std::size_t maxBytes);

// The whole line written to standard error: "orvane-chart: ", the message made
// printable and shortened as needed, then `suffix` (plain ASCII, kept whole)
// and the newline; at most kLongestMessageLine bytes.
std::string MessageLine(std::string_view message, std::string_view suffix = {});

}  // namespace orvane::cli
