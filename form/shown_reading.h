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

// The document for the session's reading, or for `signCode` when the window
// shows the day's other sign; nothing before a run has named a sign.
std::optional<ReadingDocument> ShownReadingDocument(const FindSession& session, int zonePosition,
                                                    const BirthPlace& place, std::string_view signCode = {});

}  // namespace orvane
