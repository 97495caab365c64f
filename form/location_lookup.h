#pragma once
// The place search behind "Click Here To Find Latitude && Longitude": the
// checks of the city, state and country boxes, the query text, and the
// web-search component that is handed the query.

#include <optional>
#include <string>
#include <string_view>

#include "chart/translation.h"
#include "form/birth_form.h"
#include "form/browser.h"

namespace orvane {

// The texts of txtMCity, txtMState and txtMCountry, exactly as typed (UTF-8).
struct BirthPlace {
  std::string city;
  std::string state;
  std::string country;
};

// Hands a search to whatever performs it; false when nothing could.
class WebSearch {
 public:
  virtual ~WebSearch() = default;
  virtual bool Search(std::string_view query, std::string_view siteAddress) = 0;
};

// Opens the browser on a web search for the query. The query is
// percent-encoded as a whole, so no typed text can change the address
// beyond the query itself. The site address plays no part in the search.
class BrowserWebSearch final : public WebSearch {
 public:
  explicit BrowserWebSearch(Browser& browser) : browser_(browser) {}
  bool Search(std::string_view query, std::string_view siteAddress) override;

 private:
  Browser& browser_;
};

// The first empty box, in the order city, state, country, with its message
// (information symbol) and the box that gets the focus. A box counts as
// empty only when it holds no characters at all.
std::optional<FormMessage> CheckBirthPlace(const BirthPlace& place);

// "<city> <state> <country> Latitude Longitude", the texts untrimmed.
std::string LocationQuery(const BirthPlace& place);

// Every byte other than A-Z, a-z, 0-9, "-", ".", "_" and "~" as %XX.
std::string PercentEncode(std::string_view text);

// The search page's address for a query: the configured search address
// followed by the percent-encoded query.
std::string SearchAddress(std::string_view query);

// Shown when no browser could be started for the web search.
inline constexpr std::string_view kMsgNoBrowserForSearch = QT_TRANSLATE_NOOP(
    "Message",
    "The atlas does not know this place, and no web browser could be started to search the web for it. "
    "Please type the birthplace's latitude and longitude.");

// cmdBrowser_Click without the widgets: the checks, then the query handed to
// `search` together with `siteAddress`. Returns the failing check, or
// kMsgNoBrowserForSearch when the search could not be started.
std::optional<FormMessage> RunLocationLookup(const BirthPlace& place, std::string_view siteAddress,
                                             WebSearch& search);

}  // namespace orvane
