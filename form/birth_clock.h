#pragma once
// The birthplace's own clock as the input form asks for it: the offset in
// force at the birth's date and time, the sign that each reading of an
// ambiguous clock time gives, and the words that explain the ambiguity.

#include <optional>
#include <string>
#include <string_view>

#include "chart/clock.h"
#include "form/birth_form.h"
#include "tz/zone_clock.h"

namespace orvane {

// The longitude of the form's boxes in degrees, East positive.
double LongitudeEastOf(const BirthForm& form);

// The offset that the form's birthplace clock kept at its date and time,
// with the form's fold; nothing for a list entry or an unknown zone.
std::optional<LocalTimeResolution> ResolveBirthClock(const BirthForm& form);

// The Moon's sign code in the form's zodiac when its clock time is read with the
// given offset (seconds east of Greenwich); empty when no sign comes out.
// The form is expected to have passed ValidateBirthData.
std::string SignCodeForOffset(const BirthForm& form, int utcOffsetSeconds, const Clock& clock);

// "On 31 October 2021 the clocks in London went back from 02:00 to 01:00,
// so 01:30 happened twice." `place` may be empty: the zone id's last part
// stands in for it. Empty for a unique time.
std::string DescribeClockChange(const LocalTimeResolution& resolution, const BirthForm& form,
                                std::string_view place);

// The one-line note under a reading whose clock time was skipped or
// repeated: "01:30 happened twice that day in London; " + `outcome` + ".".
// `place` may be empty, and then the note names none.
std::string ClockNote(const LocalTimeResolution& resolution, const BirthForm& form, std::string_view place,
                      std::string_view outcome);

// "01:30 BST (UTC+01:00)": the form's clock time read with one offset.
std::string DescribeClockReading(const BirthForm& form, const ZoneReading& reading);

// "01:59 BST": a clock time and the offset's abbreviation, or the offset
// itself where the database has no abbreviation ("01:59 UTC+03:00").
std::string ClockWithZone(int hour, int minute, const ZoneReading& reading);

// The question for a skipped or repeated clock time whose two readings give
// different signs (sign names `usedSign` and `otherSign`). Each reading is
// labelled by what it is: the clock time on the offset before the change or
// on the one after it, and for a repeated time whether it came first or
// second. The form's fold says which offset `resolution.used` is.
std::string ClockQuestion(const LocalTimeResolution& resolution, const BirthForm& form,
                          std::string_view place, std::string_view usedSign, std::string_view otherSign);

}  // namespace orvane
