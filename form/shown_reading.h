#pragma once
// The reading that the window shows, as a document to copy, save or print:
// the birth as the last Find command stored it in the chart state, with the
// zone entry and the place texts it was given.

#include <optional>

#include "form/find_command.h"
#include "form/location_lookup.h"
#include "reading/reading_export.h"

namespace orvane {

// The birth data the last run used. `zonePosition` is the time-zone list
// position the run was given; a position outside the list gives an empty
// zone name.
ReadingBirth ReadingBirthOf(const ChartState& chart, int zonePosition, const BirthPlace& place);

// True when `signCode` is the day's other sign, shown in place of noon's
// for a birth whose time is unknown.
bool ShowsOtherSignOfDay(const FindSession& session, std::string_view signCode);

// The Moon day's line for the sign shown (`signCode`, empty: the session's):
// with the birth time unknown, it gives the hours for which that sign holds.
std::string MoonDayLineOfSign(const FindSession& session, std::string_view signCode);

// The document for the session's reading, or for `signCode` when the window
// shows the day's other sign; nothing before a run has named a sign. The
// other sign's document leaves out what was read for noon's Moon (its
// mansion, period and the other zodiac's sign). `clockNote` is what the
// birthplace's clock did at the birth time, as the window shows it.
std::optional<ReadingDocument> ShownReadingDocument(const FindSession& session, int zonePosition,
                                                    const BirthPlace& place, std::string_view signCode = {},
                                                    std::string_view clockNote = {});

}  // namespace orvane
