#pragma once
// Opens addresses in the user's default browser through QDesktopServices.

#include "form/browser.h"

namespace orvane {

class DesktopBrowser final : public Browser {
 public:
  // Returns at once; an address that cannot be opened is dropped silently.
  void OpenUrl(std::string_view url) override;
};

}  // namespace orvane
