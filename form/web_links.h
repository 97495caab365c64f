#pragma once
// The pages of the maker's sites, each opened by its own procedure. The three
// base addresses are build-time settings (ORVANE_HOME_URL, ORVANE_HELP_SITE_URL,
// ORVANE_PROGRAM_SITE_URL); the defaults are placeholders on a reserved
// example domain for the packager to replace.

#include <string>
#include <string_view>

#include "form/browser.h"
#include "form/message_boxes.h"

namespace orvane {

std::string HomePageUrl();

void OpenOnlineHelp(Browser& browser);
void OpenHomePage(Browser& browser);
void OpenDownloadPage(Browser& browser);
void OpenDonatePage(Browser& browser);
void OpenFullyBrandedPage(Browser& browser);
void OpenCoBrandPage(Browser& browser);

// "No web browser could be started to open https://...".
std::string NoBrowserMessage(std::string_view url);

// Opens pages through `browser`; when no browser can be started, says so in
// a message instead of failing silently. For the links the user clicks.
class ReportingBrowser final : public Browser {
 public:
  ReportingBrowser(Browser& browser, MessageBoxes& messages) : browser_(browser), messages_(messages) {}
  bool OpenUrl(std::string_view url) override;

 private:
  Browser& browser_;
  MessageBoxes& messages_;
};

}  // namespace orvane
