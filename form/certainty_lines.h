#pragma once
// The reading's words on how sure its sign is: how near the Moon stood to
// the edge of its sign, and what other common ways of reckoning the Moon
// name, so that a reader who meets another program's answer knows why.

#include <string>
#include <string_view>

#include "moon/other_methods.h"
#include "moon/sign_boundary.h"

namespace orvane {

// "1° 12′ from Virgo: the Moon would reach it 2 h 10 min later", or for a
// boundary behind "0° 20′ from Cancer: the Moon had left it 37 min
// earlier", with a plain warning added when the boundary lies closer than
// the series can tell. Empty when there is no sign.
std::string BoundaryLine(const SignBoundary& boundary);

// The same in brief, for a line of the window: "1° 12′ from Virgo, 2 h 10
// min ahead", "0° 20′ from Cancer, 37 min past", with " (too close to
// tell)" when nearer than the series can tell.
std::string BoundaryBrief(const SignBoundary& boundary);

// "2 h 10 min", "37 min", "less than a minute": a span of real minutes.
std::string SpanText(double minutes);

// "1° 12′", or "less than 1′": degrees of arc, minutes truncated.
std::string ArcText(double degrees);

// What other ways of reckoning the Moon say of the reading's sign
// (`signCode`, in `zodiac`), in one short paragraph: one sentence when they
// all agree, else each way with its sign.
std::string OtherMethodsLine(const OtherMethods& methods, std::string_view signCode, Zodiac zodiac,
                             double lahiri);

}  // namespace orvane
