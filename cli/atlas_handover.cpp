// The static orvane-chart's hand-over: the complete command is found from
// this program's own file, at the same place relative to it in the build
// tree and when installed (ORVANE_COMPLETE_CHART, e.g.
// "../libexec/orvane/orvane-chart"); nothing from the environment or the
// arguments chooses what runs. Built into the static program alone, whose
// main passes it to the command.

#include "cli/atlas_handover.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

#include "atlas/atlas.h"

namespace orvane::cli {

std::optional<std::string> HandAtlasRunOver(char** argv) {
  const std::string folder = RunningProgramFolder();
  if (folder.empty())
    return std::string("the place atlas needs the complete orvane-chart, which cannot be found");
  const std::string complete = folder + "/" + ORVANE_COMPLETE_CHART;
  ::execv(complete.c_str(), argv);
  return "the place atlas needs " + complete + ", which cannot be run: " + std::strerror(errno);
}

}  // namespace orvane::cli
