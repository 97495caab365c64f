#pragma once
// The pages of the maker's sites, each opened by its own procedure. The three
// base addresses are build-time settings (ORVANE_HOME_URL, ORVANE_HELP_SITE_URL,
// ORVANE_PROGRAM_SITE_URL); the defaults are placeholders on a reserved
// example domain for the packager to replace.

#include <string>

#include "form/browser.h"

namespace orvane {

std::string HomePageUrl();

void OpenOnlineHelp(Browser& browser);
void OpenHomePage(Browser& browser);
void OpenDownloadPage(Browser& browser);
void OpenDonatePage(Browser& browser);
void OpenFullyBrandedPage(Browser& browser);
void OpenCoBrandPage(Browser& browser);

}  // namespace orvane
