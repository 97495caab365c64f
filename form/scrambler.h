#pragma once
// The light scrambling of the update reminder's key and value in the settings
// store: every character moves up by one small offset. It keeps the plain word
// and the date out of sight of a casual reader; it is no protection.

#include <string>
#include <string_view>

namespace orvane {

// Keeps every character of "Duration" (highest 'u', 117) and of an ASCII date
// text printable (at most 126) and moves every digit off the digits, except
// '0', which becomes '9'.
inline constexpr char32_t kScrambleOffset = 9;

// Texts are UTF-8; each character (code point) moves by kScrambleOffset, so an
// ASCII text moves byte by byte. UnscrambleText turns a character that cannot
// have come from ScrambleText into U+FFFD, so a damaged value stays damaged
// instead of becoming something plausible.
std::string ScrambleText(std::string_view text);
std::string UnscrambleText(std::string_view text);

}  // namespace orvane
