/*
 * Checks the helpers that turn the birth form's place boxes into an atlas search and the atlas's
 * answers into rows to choose from. CityQuery and PlaceQuery build the search text from the boxes.
 * LookUpBirthPlace runs a search against an Atlas and sorts the answer into Fill, Choose or
 * NotFound with its candidate places. PlaceRowText renders one AtlasPlace as a single bounded
 * line. The lookup tests read the atlas file named by ORVANE_TEST_ATLAS.
 */
#include "form/place_lookup.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Outcome = AtlasLookup::Outcome;

// CityQuery trims the box and gives an empty query under three characters, counted as characters
// rather than bytes. PlaceQuery joins the trimmed boxes with ", " and leaves out a blank one, so
// an all-space state adds no empty part.
TEST(PlaceLookup, QueriesFromTheBoxes) {
  EXPECT_EQ(CityQuery("Ma"), "");
  EXPECT_EQ(CityQuery("  Mad "), "Mad");
  EXPECT_EQ(CityQuery("Zü"), "");  // two letters, three bytes
  EXPECT_EQ(CityQuery("Zür"), "Zür");
  EXPECT_EQ(PlaceQuery({"Madrid", "", "Spain"}), "Madrid, Spain");
  EXPECT_EQ(PlaceQuery({" Paris ", " ", "France"}), "Paris, France");
  EXPECT_EQ(PlaceQuery({"Springfield", "MO", "US"}), "Springfield, MO, US");
}

TEST(PlaceLookup, ClearMatchSeveralOrNone) {
  Atlas atlas(ORVANE_TEST_ATLAS);
  struct Row {
    BirthPlace place;
    Outcome outcome;
    std::string_view first;  // region of the first place
  };
  // Each row gives the boxes, the outcome wanted and the region of the first candidate. Fill must
  // also come with exactly one place; Choose only fixes which place comes first.
  const Row kRows[] = {
      {{"Madrid", "", "Spain"}, Outcome::Fill, "Madrid"},
      {{"madrid", "", ""}, Outcome::Choose, "Madrid"},  // Spain, Colombia, Mexico ...
      {{"Springfield", "", ""}, Outcome::Choose, "Missouri"},
      {{"Springfield", "Illinois", "United States"}, Outcome::Fill, "Illinois"},
      {{"Springfield", "IL", "USA"}, Outcome::Fill, "Illinois"},
      {{"Munich", "Bayern", "Germany"}, Outcome::Fill, "Bavaria"},  // an unknown state is let go
      {{"Xqzzyville", "", ""}, Outcome::NotFound, ""},
      {{"Xqzzyville", "IDF", "France"}, Outcome::NotFound, ""},
      {{"", "Texas", "US"}, Outcome::NotFound, ""},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.place.city + " / " + row.place.state + " / " + row.place.country);
    const AtlasLookup lookup = LookUpBirthPlace(atlas, row.place);
    EXPECT_EQ(lookup.outcome, row.outcome);
    // A NotFound row checks the outcome alone, so its places list is never read.
    if (row.outcome == Outcome::NotFound) continue;
    ASSERT_FALSE(lookup.places.empty());
    EXPECT_EQ(lookup.places.front().region, row.first);
    if (row.outcome == Outcome::Fill) {
      EXPECT_EQ(lookup.places.size(), 1u);
    }
  }
  // An atlas whose file does not exist still answers, with NotFound even for a place the real
  // atlas fills.
  Atlas missing("/nonexistent/atlas.sqlite");
  EXPECT_EQ(LookUpBirthPlace(missing, {"Madrid", "", "Spain"}).outcome, Outcome::NotFound);
}

TEST(PlaceLookup, RowsTellPlacesApart) {
  // The row joins name, region and country with ", ", then the population with thousands commas
  // and the zone, each after " · " (the UTF-8 middle dot, bytes C2 B7).
  AtlasPlace place{"Springfield", "Missouri", "United States", "US", "America/Chicago", 37.2, -93.3, 166810};
  EXPECT_EQ(PlaceRowText(place),
            "Springfield, Missouri, United States \xC2\xB7 166,810 \xC2\xB7 America/Chicago");
  // A zero population and an empty region drop out together with their separators, rather than
  // leaving an empty part.
  place.population = 0;
  place.region.clear();
  EXPECT_EQ(PlaceRowText(place), "Springfield, United States \xC2\xB7 America/Chicago");
  place.population = 1234567;
  EXPECT_NE(PlaceRowText(place).find("1,234,567"), std::string::npos);
}

// However long the atlas's texts, a row is at most kLongestPlaceRow
// characters, cut at a character and ending in an ellipsis.
TEST(PlaceLookup, ALongRowIsCut) {
  // Counts characters by skipping UTF-8 continuation bytes (those of the form 10xxxxxx), so each
  // two-byte é counts once.
  const auto characters = [](const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  };
  std::string accented;
  for (int i = 0; i < 1000; ++i) accented += "\xC3\xA9";  // é
  // Both a long one-byte name and a long two-byte name must come out at exactly kLongestPlaceRow
  // characters, end in the ellipsis (bytes E2 80 A6) and still begin with the name's own bytes.
  for (const std::string& name : {std::string(1000, 'x'), accented}) {
    const AtlasPlace place{name, name, name, "FR", "Europe/Paris", 48.9, 2.3, 100};
    const std::string row = PlaceRowText(place);
    EXPECT_EQ(characters(row), kLongestPlaceRow);
    EXPECT_TRUE(row.ends_with("\xE2\x80\xA6")) << row;
    EXPECT_EQ(row.substr(0, 4), name.substr(0, 4));
  }
  // A name of kLongestPlaceRow − 10 characters, plus " · " (3) and "Etc/UTC" (7), fills the limit
  // exactly. Because the limit is inclusive, such a row is not cut and gets no ellipsis.
  const AtlasPlace exact{std::string(kLongestPlaceRow - 10, 'y'), "", "", "", "Etc/UTC", 0, 0, 0};
  EXPECT_EQ(characters(PlaceRowText(exact)), kLongestPlaceRow);  // " · " and the zone fill it exactly
  EXPECT_FALSE(PlaceRowText(exact).ends_with("\xE2\x80\xA6"));
}

// A place found through another of its names shows that name, so that the
// row says why it is there.
TEST(PlaceLookup, ARowFoundThroughAnAlternateNameShowsIt) {
  Atlas atlas(ORVANE_TEST_ATLAS);
  // The query matches only the alternate name, so that name appears in parentheses after the
  // place's main name.
  const auto found = atlas.Search("sao paulo de lu", 5);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(PlaceRowText(found.front()),
            "Luanda (Sao Paulo de Luanda), Luanda, Angola \xC2\xB7 2,776,168 \xC2\xB7 Africa/Luanda");
  // Found by its main name, the same place shows no parentheses.
  EXPECT_EQ(PlaceRowText(atlas.Search("Luanda", 1).at(0)),
            "Luanda, Luanda, Angola \xC2\xB7 2,776,168 \xC2\xB7 Africa/Luanda");
}

}  // namespace
}  // namespace orvane
