#pragma once
// Where a run that needs the place atlas (--place, --find-place, --tz
// nearest, --batch) is carried out. The complete command reads the atlas
// itself. The static orvane-chart, which starts in a fraction of the time
// but cannot load SQLite, hands such a run over, arguments unchanged, to the
// complete command installed beside it.

#include <optional>
#include <string>

namespace orvane::cli {

// Returns nothing when this program reads the atlas itself; otherwise it
// does not return, unless the hand-over failed, and then with the message
// that says why.
std::optional<std::string> HandAtlasRunOver(char** argv);

}  // namespace orvane::cli
