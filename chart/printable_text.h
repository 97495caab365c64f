#pragma once
// Text fit for a terminal, a message or a label, whatever it came from:
// valid UTF-8, no control characters (C0, DEL, C1), no bidirectional
// controls and no line or paragraph separators.

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

// `text` made printable: a tab, carriage return or line feed becomes a space;
// every other control character, bidirectional control, line or paragraph
// separator and every byte that is not part of valid UTF-8 becomes '?'. When
// the result is longer than `maxBytes` it is cut at a character boundary and
// ends in "...", the whole still at most `maxBytes` long (`maxBytes` >= 3).
std::string PrintableText(std::string_view text, std::size_t maxBytes = std::string_view::npos);

// True when PrintableText would give `text` back unchanged (length aside).
bool IsPrintableText(std::string_view text);

}  // namespace orvane
