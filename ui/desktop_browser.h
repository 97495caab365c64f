#pragma once
// Opens addresses in the user's default browser through QDesktopServices.

#include "form/browser.h"

namespace orvane {

class DesktopBrowser final : public Browser {
 public:
  // Returns at once; false for an address that is malformed or that no
  // program could be started for.
  bool OpenUrl(std::string_view url) override;
};

}  // namespace orvane
