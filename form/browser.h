#pragma once
// Opening an address in the user's default browser. The window and the
// start-up code reach the browser only through this interface, so tests can
// record what would have been opened.

#include <string_view>

namespace orvane {

class Browser {
 public:
  virtual ~Browser() = default;
  // Hands the address to the browser and returns at once: true when a
  // browser took it, false when none could be started.
  virtual bool OpenUrl(std::string_view url) = 0;
};

}  // namespace orvane
