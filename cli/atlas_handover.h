#pragma once
// The static orvane-chart's hand-over of a run that needs the place atlas
// (--place, --find-place, --tz nearest, --batch). The static program starts
// in a fraction of the time but cannot load SQLite; it hands such a run over,
// arguments unchanged, to the complete command installed beside it, which
// reads the atlas itself.

#include <optional>
#include <string>

namespace orvane::cli {

// Does not return, unless the hand-over failed, and then with the message
// that says why.
std::optional<std::string> HandAtlasRunOver(char** argv);

}  // namespace orvane::cli
