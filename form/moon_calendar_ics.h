#pragma once
// The Moon's month as an iCalendar file (RFC 5545): one event for each sign
// ingress and quarter, which are instants (a start and no end), and one for
// each of a person's periods, from its first minute to the first minute
// after it. Times are in UTC; lines end in CRLF and are folded at 75 octets.

#include <string>
#include <string_view>

#include "form/moon_month.h"

namespace orvane {

// The sentences the calendar's events and the window's legend share.
std::string IngressSummary(const MoonMonthIngress& ingress);
std::string PersonalSummary(PersonalKind kind, const NatalMoon& natal);

// `personName` names the person's events (the periods are only written when
// the month has a natal Moon); `stampUtcSeconds` is the DTSTAMP, the moment
// the file is made. Each event's UID follows from what it is, so that the
// same month written again replaces its events rather than adding copies,
// and the person's events differ from another person's.
std::string MoonMonthIcs(const MoonMonth& month, std::string_view personName, long long stampUtcSeconds);

// A TEXT value escaped (backslash, semicolon, comma and line breaks), and a
// content line folded at 75 octets between whole UTF-8 characters, each
// physical line ended by CRLF.
std::string IcsText(std::string_view text);
std::string IcsFoldedLine(std::string_view line);

}  // namespace orvane
