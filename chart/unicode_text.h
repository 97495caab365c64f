#pragma once
// The little of Unicode that names need, from tables generated out of the
// Unicode Character Database (tools/make-unicode-tables): which characters
// are letters or marks of any script, and upper case by the full mapping.

#include <string>
#include <string_view>

namespace orvane {

// True for a code point of the general categories L (letters of any script)
// and M (combining marks, as the accents of a decomposed "é" or the vowel
// signs of Devanagari).
bool IsLetterOrMark(char32_t c);

// Appends the upper case of `c` in UTF-8: the full mapping without
// conditions ("ß" gives "SS", "ŉ" gives "ʼN"), and `c` itself when it has
// none.
void AppendUpperCase(char32_t c, std::string& out);

// `text` (UTF-8) in upper case, character by character as AppendUpperCase
// has it; malformed bytes become U+FFFD.
std::string UpperCaseText(std::string_view text);

}  // namespace orvane
