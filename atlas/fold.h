#pragma once
// The form in which place names are compared: lower case, Latin letters
// without their accents ("Zürich" and "ZURICH" both become "zurich"),
// hyphens as spaces, runs of spaces as one, no spaces at either end.

#include <string>
#include <string_view>

namespace orvane {

// `text` is UTF-8; malformed bytes are dropped. Letters outside the Latin
// script keep their own form.
std::string FoldForSearch(std::string_view text);

}  // namespace orvane
