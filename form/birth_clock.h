#pragma once
// The birthplace's own clock as the input form asks for it: the offset in
// force at the birth's date and time, the sign that each reading of an
// ambiguous clock time gives, and the words that explain the ambiguity.

#include <optional>
#include <string>
#include <string_view>

#include "chart/birth_inputs.h"
#include "chart/clock.h"
#include "form/birth_form.h"
#include "tz/zone_clock.h"

namespace orvane {

// The offset that the birthplace's clock kept at the birth's date and clock
// time (as typed), with its fold; nothing for a list entry or an unknown zone.
std::optional<LocalTimeResolution> ResolveBirthClock(const BirthData& birth);

// The birth as the chart's steps take it: the zone correction (the list
// entry's, or the birthplace clock's whole offset, summer time included, to
// the second, with the daylight-saving flag off), date and time (noon when
// the time is unknown), the coordinates and the flags. Numbers beyond a
// 16-bit field of the chart state are held at its limit, so no birth can
// make a field overflow.
BirthInputs BirthInputsOf(const BirthData& birth, const std::optional<LocalTimeResolution>& birthClock);
// The same with the birthplace's clock resolved here.
BirthInputs BirthInputsOf(const BirthData& birth);

// The Moon's sign code in the birth's zodiac when its clock time is read with
// the given offset (seconds east of Greenwich); empty when no sign comes out.
std::string SignCodeForOffset(const BirthData& birth, int utcOffsetSeconds);

// The Moon's sign code in the birth's zodiac, as Find names it (noon for an
// unknown time, the birthplace's own clock when the birth follows it), with
// no chart around it; empty when no sign comes out.
std::string SignCodeOf(const BirthData& birth);

// "On 31 October 2021 the clocks in London went back from 02:00 to 01:00,
// so 01:30 happened twice." `place` may be empty: the zone id's last part
// stands in for it. Empty for a unique time.
std::string DescribeClockChange(const LocalTimeResolution& resolution, const BirthData& birth,
                                std::string_view place);

// The one-line note under a reading whose clock time was skipped or
// repeated: "01:30 happened twice that day in London; " + `outcome` + ".".
// `place` may be empty, and then the note names none.
std::string ClockNote(const LocalTimeResolution& resolution, const BirthData& birth, std::string_view place,
                      std::string_view outcome);

// "01:30 BST (UTC+01:00)": the birth's clock time read with one offset.
std::string DescribeClockReading(const BirthData& birth, const ZoneReading& reading);

// "01:59 BST": a clock time and the offset's abbreviation, or the offset
// itself where the database has no abbreviation ("01:59 UTC+03:00").
std::string ClockWithZone(int hour, int minute, const ZoneReading& reading);

// The question for a skipped or repeated clock time whose two readings give
// different signs (sign names `usedSign` and `otherSign`). Each reading is
// labelled by what it is: the clock time on the offset before the change or
// on the one after it, and for a repeated time whether it came first or
// second. The birth's fold says which offset `resolution.used` is.
std::string ClockQuestion(const LocalTimeResolution& resolution, const BirthData& birth,
                          std::string_view place, std::string_view usedSign, std::string_view otherSign);

}  // namespace orvane
