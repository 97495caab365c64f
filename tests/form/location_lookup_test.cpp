/*
 * Tests the birth-place lookup. CheckBirthPlace names the first empty box among city, state and
 * country, and LocationQuery joins the boxes into a search text. PercentEncode and SearchAddress
 * turn that text into an address whose query cannot be escaped. RunLocationLookup checks the place
 * first and searches only when it passes. RecordingSearch records each call and returns a chosen
 * start result, and BrowserWebSearch is checked through a recording browser for the address it
 * opens.
 */
#include "form/location_lookup.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "form/search_address.h"
#include "tests/support/fakes.h"

namespace orvane {
namespace {

// The focus field is the box the refusal should put the cursor in.
struct PlaceCase {
  const char* label;
  BirthPlace place;
  std::string_view message;  // empty: the place passes
  FormField focus;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.label; }

class PlaceCheck : public ::testing::TestWithParam<PlaceCase> {};

// Boxes are checked in the order city, state, country, so when several are empty the earliest is
// named. A box holding only spaces counts as filled.
TEST_P(PlaceCheck, FirstEmptyBoxIsNamed) {
  const PlaceCase& c = GetParam();
  const auto refusal = CheckBirthPlace(c.place);
  if (c.message.empty()) {
    EXPECT_FALSE(refusal.has_value());
    return;
  }
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->text, c.message);
  EXPECT_EQ(refusal->icon, MessageIcon::Information);
  EXPECT_EQ(refusal->focus, c.focus);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceCheck,
    ::testing::Values(PlaceCase{"AllEmpty", {"", "", ""}, "Please Enter City", FormField::City},
                      PlaceCase{"OnlyCountry", {"", "", "France"}, "Please Enter City", FormField::City},
                      PlaceCase{"CityOnly", {"Paris", "", ""}, "Please Enter State", FormField::State},
                      PlaceCase{
                          "NoCountry", {"Paris", "IDF", ""}, "Please Enter Country", FormField::Country},
                      PlaceCase{"SpacesPass", {" ", " ", " "}, "", FormField::None},
                      PlaceCase{"Complete", {"Paris", "IDF", "France"}, "", FormField::None}),
    [](const ::testing::TestParamInfo<PlaceCase>& row) { return std::string(row.param.label); });

// The boxes are joined with single spaces, then " Latitude Longitude" is added, with no trimming.
// A state of one space therefore leaves three spaces between Paris and France.
TEST(LocationQuery, JoinsTheBoxesUntrimmed) {
  EXPECT_EQ(LocationQuery({"Paris", "IDF", "France"}), "Paris IDF France Latitude Longitude");
  EXPECT_EQ(LocationQuery({"Paris", " ", "France"}), "Paris   France Latitude Longitude");
  EXPECT_EQ(LocationQuery({" Nice", "PACA ", "France"}), " Nice PACA  France Latitude Longitude");
}

// Letters, digits and - . _ ~ stay bare. Every other byte, including NUL, CR, LF and each byte of
// a multi-byte UTF-8 character, becomes % followed by two upper-case hex digits.
TEST(PercentEncode, LeavesOnlyUnreservedCharactersBare) {
  EXPECT_EQ(PercentEncode("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(PercentEncode("Rock & Roll"), "Rock%20%26%20Roll");
  EXPECT_EQ(PercentEncode("a+b=c?d#e/f%g"), "a%2Bb%3Dc%3Fd%23e%2Ff%25g");
  EXPECT_EQ(PercentEncode("Z\xC3\xBCrich"), "Z%C3%BCrich");  // UTF-8 bytes one by one
  EXPECT_EQ(PercentEncode(std::string_view("a\0b", 3)), "a%00b");
  EXPECT_EQ(PercentEncode("\r\n"), "%0D%0A");
}

// &, =, #, ? and / are encoded, so the typed text stays one query value after the fixed prefix and
// cannot add parameters, a fragment or path steps.
TEST(SearchAddress, TypedTextCannotLeaveTheQuery) {
  const std::string prefix = ORVANE_SEARCH_URL;
  const std::string address = SearchAddress("x&q=evil#frag?y /../");
  ASSERT_EQ(address.compare(0, prefix.size(), prefix), 0);
  EXPECT_EQ(address.substr(prefix.size()), "x%26q%3Devil%23frag%3Fy%20%2F..%2F");
}

// Keeps every query and site it is given and returns the starts flag, so a test can make the
// search fail to start.
class RecordingSearch final : public WebSearch {
 public:
  bool Search(std::string_view query, std::string_view siteAddress) override {
    calls.push_back({std::string(query), std::string(siteAddress)});
    return starts;
  }
  std::vector<std::pair<std::string, std::string>> calls;
  bool starts = true;
};

// A place that passes gives no message, and the search receives the query unencoded. The encoding
// happens in the search, as the BrowserWebSearch test shows.
TEST(RunLocationLookup, HandsTheQueryAndSiteToTheSearch) {
  RecordingSearch search;
  EXPECT_FALSE(RunLocationLookup({"A&B", "S", "K"}, "https://home.example/", search).has_value());
  ASSERT_EQ(search.calls.size(), 1u);
  EXPECT_EQ(search.calls[0].first, "A&B S K Latitude Longitude");
  EXPECT_EQ(search.calls[0].second, "https://home.example/");
}

TEST(RunLocationLookup, RefusedPlaceSearchesNothing) {
  RecordingSearch search;
  const auto refusal = RunLocationLookup({"Paris", "", "France"}, "https://home.example/", search);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->text, "Please Enter State");
  EXPECT_TRUE(search.calls.empty());
}

// A search that cannot start is reported with the no-browser message, which puts the focus on the
// longitude degrees box. The search was still tried exactly once.
TEST(RunLocationLookup, SearchThatCannotStartIsReported) {
  RecordingSearch search;
  search.starts = false;
  const auto refusal = RunLocationLookup({"Xqzzyville", "S", "K"}, "https://home.example/", search);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->text, kMsgNoBrowserForSearch);
  EXPECT_EQ(refusal->focus, FormField::LonDeg);
  EXPECT_EQ(search.calls.size(), 1u);
}

using testing::RecordingBrowser;

// The site address passed in is not opened. Only the encoded search address is, and only once.
TEST(BrowserWebSearch, OpensTheSearchAddressOnly) {
  RecordingBrowser browser;
  BrowserWebSearch search(browser);
  search.Search("A&B  K Latitude Longitude", "https://home.example/");
  ASSERT_EQ(browser.opened.size(), 1u);
  EXPECT_EQ(browser.opened[0], std::string(ORVANE_SEARCH_URL) + "A%26B%20%20K%20Latitude%20Longitude");
}

}  // namespace
}  // namespace orvane
