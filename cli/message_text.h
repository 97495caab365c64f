#pragma once
// orvane-chart's one-line messages: printable (see PrintableText) and of a
// bounded length, whatever was typed.

#include <cstddef>
#include <string>
#include <string_view>

#include "chart/printable_text.h"

namespace orvane::cli {

// The longest line that a message may take on standard error, its
// "orvane-chart: " and its newline included.
inline constexpr std::size_t kLongestMessageLine = 300;

// The whole line written to standard error: "orvane-chart: ", the message made
// printable and shortened as needed, then `suffix` (plain ASCII, kept whole)
// and the newline; at most kLongestMessageLine bytes.
std::string MessageLine(std::string_view message, std::string_view suffix = {});

}  // namespace orvane::cli
