/*
 * Builds the addresses of the maker's pages from the build-time base addresses and opens each
 * through a Browser. ReportingBrowser wraps another Browser and turns a failed open into an
 * information message.
 */
#include "form/web_links.h"

#include "form/site_addresses.h"

namespace orvane {
namespace {

std::string Page(const char* site, const char* path) {
  std::string url = site;
  // A slash is added only when the base lacks one, so bases ending with or without "/" give the
  // same address. An empty base gives the bare path.
  if (!url.empty() && url.back() != '/') url += '/';
  url += path;
  return url;
}

}  // namespace

std::string HomePageUrl() { return ORVANE_HOME_URL; }

void OpenOnlineHelp(Browser& browser) { browser.OpenUrl(Page(ORVANE_PROGRAM_SITE_URL, "orvane-help.html")); }
void OpenHomePage(Browser& browser) { browser.OpenUrl(HomePageUrl()); }
void OpenDownloadPage(Browser& browser) {
  browser.OpenUrl(Page(ORVANE_PROGRAM_SITE_URL, "download-orvane.html"));
}
void OpenDonatePage(Browser& browser) { browser.OpenUrl(Page(ORVANE_HELP_SITE_URL, "donate.html")); }
void OpenFullyBrandedPage(Browser& browser) {
  browser.OpenUrl(Page(ORVANE_HELP_SITE_URL, "fully-branded.html"));
}
void OpenCoBrandPage(Browser& browser) { browser.OpenUrl(Page(ORVANE_HELP_SITE_URL, "co-brand.html")); }

std::string NoBrowserMessage(std::string_view url) {
  return "No web browser could be started to open " + std::string(url) + ".";
}

bool ReportingBrowser::OpenUrl(std::string_view url) {
  // The message is shown before returning false, and the caller still sees the failure.
  if (browser_.OpenUrl(url)) return true;
  messages_.Show(NoBrowserMessage(url), MessageIcon::Information);
  return false;
}

}  // namespace orvane
