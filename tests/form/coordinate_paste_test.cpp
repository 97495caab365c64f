/*
 * Tests ParseCoordinatePaste, which reads pasted text as a latitude, a longitude or both, rounded
 * to whole minutes, and tests RoundToMinutes. The accepted forms are decimal, degrees with minutes
 * or seconds, and hemisphere letters or words, in either order. A single value takes its axis from
 * its letter when it has one, and from the box otherwise. Text that is ambiguous or out of range
 * is refused.
 */
#include "form/coordinate_paste.h"

#include <cmath>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// N and E build the same value, as do S and W: the third field only flags the southern or western
// side, and the axis comes from which optional holds the value.
constexpr DegreesMinutes N(int d, int m) { return {d, m, false}; }
constexpr DegreesMinutes S(int d, int m) { return {d, m, true}; }
constexpr DegreesMinutes E(int d, int m) { return {d, m, false}; }
constexpr DegreesMinutes W(int d, int m) { return {d, m, true}; }

TEST(CoordinatePaste, FormsThatPagesAndMapsGive) {
  struct Row {
    std::string_view text;
    CoordinateAxis box;
    std::optional<DegreesMinutes> latitude;
    std::optional<DegreesMinutes> longitude;
  };
  // Madrid, 40.4168 -3.7038: 40° 25.008' N, 3° 42.228' W.
  const Row kRows[] = {
      {"40.4168, -3.7038", CoordinateAxis::Latitude, N(40, 25), W(3, 42)},
      {"40.4168,-3.7038", CoordinateAxis::Longitude, N(40, 25), W(3, 42)},
      {"40.4168 -3.7038", CoordinateAxis::Latitude, N(40, 25), W(3, 42)},
      {"40°25′N 3°42′W", CoordinateAxis::Latitude, N(40, 25), W(3, 42)},
      {"40° 25' 0\" N, 3° 42' 0\" W", CoordinateAxis::Latitude, N(40, 25), W(3, 42)},
      {"3° 42' 0\" W, 40° 25' 0\" N", CoordinateAxis::Latitude, N(40, 25), W(3, 42)},
      {"N 40° 25.008', W 3° 42.228'", CoordinateAxis::Latitude, N(40, 25), W(3, 42)},
      {"40.4168° N, 3.7038° W", CoordinateAxis::Latitude, N(40, 25), W(3, 42)},
      {"40°24′59.5″N 3°42′13.7″W", CoordinateAxis::Latitude, N(40, 25), W(3, 42)},
      {"40 25 N 3 42 W", CoordinateAxis::Latitude, N(40, 25), W(3, 42)},
      {" 40.4168 north, 3.7038 west ", CoordinateAxis::Latitude, N(40, 25), W(3, 42)},
      // One value: its letter or the box names the axis.
      {"77°13'E", CoordinateAxis::Longitude, std::nullopt, E(77, 13)},
      {"77°13'E", CoordinateAxis::Latitude, std::nullopt, E(77, 13)},
      {"28°37′N", CoordinateAxis::Longitude, N(28, 37), std::nullopt},
      {"-33.8688", CoordinateAxis::Latitude, S(33, 52), std::nullopt},
      {"151.2093°", CoordinateAxis::Longitude, std::nullopt, E(151, 13)},
      // Southern and eastern, rounding up into the next degree.
      {"-33.8688, 151.2093", CoordinateAxis::Latitude, S(33, 52), E(151, 13)},
      {"33°59'59.9\"S 18°0'E", CoordinateAxis::Latitude, S(34, 0), E(18, 0)},
      {"−0.0001, −0.0001", CoordinateAxis::Latitude, N(0, 0), E(0, 0)},  // U+2212; rounds to 0, no hemisphere
  };
  // Example: 151.2093 gives 0.2093 × 60 = 12.558', which rounds to E(151, 13); 33°59'59.9" gives
  // 59.998', which rounds up into S(34, 0).
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.text);
    const auto parsed = ParseCoordinatePaste(row.text, row.box);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->latitude, row.latitude);
    EXPECT_EQ(parsed->longitude, row.longitude);
  }
}

TEST(CoordinatePaste, TextThatIsNotACoordinate) {
  constexpr std::string_view kTexts[] = {
      "771",  // plain digits keep the box's own filtering
      "25",
      "Madrid",
      "12abc",
      "40.4168, -3.7038, 5",
      "91.0, 3.0",       // latitude beyond 90
      "40.0, 181.0",     // longitude beyond 180
      "40°61'N",         // minutes of 60 or more
      "40°25'N 3°42'N",  // two latitudes
      "-40°S",           // sign and hemisphere at odds
      "N",
      "",
      "1.2.3",
      "40°°",
  };
  for (const std::string_view text : kTexts) {
    SCOPED_TRACE(text);
    // Every text must be refused, even with a box that could name the axis of a lone value.
    EXPECT_FALSE(ParseCoordinatePaste(text, CoordinateAxis::Longitude));
  }
}

TEST(CoordinatePaste, RoundingToTheNearestMinute) {
  // 0.4165 × 60 = 24.99', which rounds to 25; -3.70256 gives 42.15', which rounds to W(3, 42).
  EXPECT_EQ(RoundToMinutes(40.4165), N(40, 25));
  EXPECT_EQ(RoundToMinutes(-3.70256), W(3, 42));
  EXPECT_EQ(RoundToMinutes(59.5 / 60.0), N(1, 0));  // 59.5' rounds up
  EXPECT_EQ(RoundToMinutes(0.5 / 60.0), N(0, 0));   // half to even
  EXPECT_EQ(RoundToMinutes(1.5 / 60.0), N(0, 2));
  EXPECT_EQ(RoundToMinutes(-0.001), N(0, 0));  // no "South" for nothing
  // 59.994' rounds to 60 and carries into the degree, giving 180° 0'.
  EXPECT_EQ(RoundToMinutes(179.9999), E(180, 0));
  // Values no coordinate can have, huge or NaN, come back as 0° 0' N.
  EXPECT_EQ(RoundToMinutes(1e300), N(0, 0));
  EXPECT_EQ(RoundToMinutes(std::nan("")), N(0, 0));
}

}  // namespace
}  // namespace orvane
