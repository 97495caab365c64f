// The static orvane-chart's hand-over: the complete command is found from
// this program's own file, at the same place relative to it in the build
// tree and when installed (ORVANE_COMPLETE_CHART, e.g.
// "../libexec/orvane/orvane-chart"); nothing from the environment or the
// arguments chooses what runs. Linked as an object ahead of the command's
// library, so that its version of HandAtlasRunOver is the one taken.

#include "cli/atlas_handover.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

namespace orvane::cli {

std::optional<std::string> HandAtlasRunOver(char** argv) {
  std::string self(4096, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= self.size()) {
    return std::string("the place atlas needs the complete orvane-chart, which cannot be found");
  }
  self.resize(static_cast<std::size_t>(length));
  const std::string complete = self.substr(0, self.rfind('/') + 1) + ORVANE_COMPLETE_CHART;
  ::execv(complete.c_str(), argv);
  return "the place atlas needs " + complete + ", which cannot be run: " + std::strerror(errno);
}

}  // namespace orvane::cli
