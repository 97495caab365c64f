// The complete command reads the atlas itself.

#include "cli/atlas_handover.h"

namespace orvane::cli {

std::optional<std::string> HandAtlasRunOver(char** /*argv*/) { return std::nullopt; }

}  // namespace orvane::cli
