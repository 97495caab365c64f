/*
 * Writes one month of Moon events as iCalendar text: ingresses and quarters as instants and, when
 * a natal Moon is present, the person's periods with both a start and an end. Every content line
 * goes through the Writer, which folds it with IcsFoldedLine, and every free-text value is escaped
 * with IcsText first. Times are formatted in UTC from minute counts. UIDs are built from each
 * event's start, kind and other details, so writing the same month again yields the same UIDs.
 */
#include "form/moon_calendar_ics.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "chart/calendar.h"
#include "form/version.h"
#include "moon/vimshottari.h"
#include "tz/tzif.h"

namespace orvane {
namespace {

constexpr std::size_t kLongestLine = 75;  // octets, CRLF not counted
constexpr std::string_view kCrlf = "\r\n";
constexpr std::string_view kUidDomain = "@moon-calendar.orvane";

// "20260305T142200Z".
std::string IcsUtc(std::int64_t seconds) {
  // tzif::ClockTimeOf breaks the seconds into calendar fields, which are printed with a trailing
  // Z; the buffer is larger than the 16 characters the format needs.
  const LocalClockTime t = tzif::ClockTimeOf(seconds);
  std::array<char, 40> text{};
  std::snprintf(text.data(), text.size(), "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text.data();
}

// A UtcMinute counts minutes, so it is scaled to seconds before formatting.
std::string IcsMinute(UtcMinute minute) { return IcsUtc(minute * 60); }

// FNV-1a: a short, stable tag for the person's events.
std::string PersonTag(std::string_view name, const NatalMoon& natal, Zodiac zodiac) {
  std::uint64_t hash = 14695981039346656037ULL;
  const auto mix = [&hash](std::string_view bytes) {
    for (const char c : bytes) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ULL;
    }
    // Closing each field with this extra byte feeds different bytes for name "AB" with sign "C"
    // than for name "A" with sign "BC".
    hash ^= 0xff;  // a separator no text byte can stand for
    hash *= 1099511628211ULL;
  };
  mix(name);
  mix(SignCodeOf(natal.sign));
  mix(std::to_string(natal.nakshatra));
  mix(ZodiacWord(zodiac));
  std::array<char, 20> text{};
  // Sixteen hex digits print all 64 bits, zero-padded so that every tag has the same length.
  std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(hash));
  return text.data();
}

class Writer {
 public:
  void Line(std::string_view name, std::string_view value) {
    text_ += IcsFoldedLine(std::string(name) + ':' + std::string(value));
  }
  void Text(std::string_view name, std::string_view value) { Line(name, IcsText(value)); }
  // Callable only on an rvalue Writer, so the text is moved out once the calendar is finished.
  std::string Finish() && { return std::move(text_); }

 private:
  std::string text_;
};

std::string ZodiacSentence(Zodiac zodiac) {
  return zodiac == Zodiac::kSidereal ? "Sidereal zodiac (Lahiri)." : "Tropical zodiac.";
}

std::string ClockSentence(const MoonMonth& month, UtcMinute minute, int offsetSeconds) {
  return LocalMinuteText(minute, offsetSeconds) + " on the " + month.zoneId + " clock.";
}

}  // namespace

std::string IngressSummary(const MoonMonthIngress& ingress) {
  return "Moon enters " + std::string(SignNameOf(ingress.to));
}

std::string PersonalSummary(PersonalKind kind, const NatalMoon& natal) {
  const std::string sign(SignNameOf(natal.sign));
  switch (kind) {
    case PersonalKind::kNatalSign:
      return "Moon in your sign, " + sign;
    case PersonalKind::kChandrashtama:
      return "Chandrashtama: Moon in " + std::string(SignNameOf(ChandrashtamaSign(natal.sign))) +
             ", the eighth sign from your " + sign;
    case PersonalKind::kJanmaNakshatra:
      return "Janma nakshatra: Moon in your birth star, " +
             std::string(NakshatraReadingName(natal.nakshatra - 1));
  }
  // Reached only for a kind outside the three cases, which then gets an empty summary.
  return {};
}

std::string IcsText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\':
      case ';':
      case ',':
        out += '\\';
        out += c;
        break;
      case '\r':
        // A CR LF pair becomes a single escaped line break, as does a lone CR or LF: "a,b" CR LF
        // "c" gives a\,b\nc, where \n is a backslash followed by n.
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += "\\n";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        // Other control characters are not allowed in a TEXT value.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
    }
  }
  return out;
}

std::string IcsFoldedLine(std::string_view line) {
  std::string out;
  std::size_t lineOctets = 0;
  std::size_t i = 0;
  while (i < line.size()) {
    // One whole UTF-8 character: a lead byte and its continuation bytes.
    std::size_t length = 1;
    // Continuation bytes have 10 as their top two bits, so the scan gathers a lead byte with all
    // of its continuation bytes and never splits a character across lines.
    while (i + length < line.size() && (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80)
      ++length;
    if (lineOctets + length > kLongestLine) {
      out += kCrlf;
      out += ' ';
      // The continuation line starts with a space that counts toward its 75 octets, so an 80-octet
      // ASCII line splits into 75 octets, then a space and the last 5.
      lineOctets = 1;
    }
    out.append(line.substr(i, length));
    lineOctets += length;
    i += length;
  }
  out += kCrlf;
  return out;
}

std::string MoonMonthIcs(const MoonMonth& month, std::string_view personName, long long stampUtcSeconds) {
  Writer w;
  const std::string stamp = IcsUtc(stampUtcSeconds);
  const std::string zodiac(ZodiacWord(month.zodiac));
  std::array<char, 16> monthText{};
  std::snprintf(monthText.data(), monthText.size(), "%04d-%02d", month.year, month.month);

  w.Line("BEGIN", "VCALENDAR");
  w.Line("VERSION", "2.0");
  w.Line("PRODID", "-//Orvane//Moon Calendar " ORVANE_VERSION "//EN");
  w.Line("CALSCALE", "GREGORIAN");
  w.Line("METHOD", "PUBLISH");
  w.Text("X-WR-CALNAME", "Moon calendar " + std::string(monthText.data()));

  // begin writes an event's opening properties and end writes its closing ones, so a period can
  // put its DTEND between the two; instants never get a DTEND.
  const auto begin = [&](const std::string& uid, UtcMinute start) {
    w.Line("BEGIN", "VEVENT");
    w.Text("UID", uid);
    w.Line("DTSTAMP", stamp);
    w.Line("DTSTART", IcsMinute(start));
  };
  const auto end = [&](std::string_view summary, const std::string& description) {
    w.Text("SUMMARY", summary);
    w.Text("DESCRIPTION", description);
    w.Line("TRANSP", "TRANSPARENT");
    w.Line("END", "VEVENT");
  };

  for (const MoonMonthIngress& ingress : month.ingresses) {
    // The zodiac is part of the ingress UID, so the same minute's ingress in the other zodiac
    // becomes a different event; quarters carry no zodiac in theirs.
    begin(IcsMinute(ingress.minute) + "-ingress-" + std::string(SignCodeOf(ingress.to)) + '-' + zodiac +
              std::string(kUidDomain),
          ingress.minute);
    end(IngressSummary(ingress), "The Moon leaves " + std::string(SignNameOf(ingress.from)) + " for " +
                                     std::string(SignNameOf(ingress.to)) + ". " +
                                     ClockSentence(month, ingress.minute, ingress.offsetSeconds) + ' ' +
                                     ZodiacSentence(month.zodiac));
  }
  for (const MoonMonthPhase& phase : month.phases) {
    begin(IcsMinute(phase.minute) + '-' + std::string(QuarterWord(phase.kind)) + std::string(kUidDomain),
          phase.minute);
    end(QuarterName(phase.kind), ClockSentence(month, phase.minute, phase.offsetSeconds));
  }
  if (month.natal) {
    const NatalMoon& natal = *month.natal;
    const std::string tag = PersonTag(personName, natal, month.zodiac);
    // With no name the summaries get no prefix, but the empty name still enters the tag.
    const std::string who = personName.empty() ? std::string() : std::string(personName) + ": ";
    const std::string noonNote =
        natal.timeUnknown ? " The birth time is not known: the natal sign and star are those of noon." : "";
    for (const PersonalPeriod& period : month.periods) {
      begin(IcsMinute(period.span.from) + '-' + std::string(PersonalKindWord(period.kind)) + '-' + tag +
                std::string(kUidDomain),
            period.span.from);
      w.Line("DTEND", IcsMinute(period.span.until));
      // Janma nakshatra periods always name the sidereal mansions; the other kinds follow the
      // month's zodiac.
      const std::string zodiacNote = period.kind == PersonalKind::kJanmaNakshatra
                                         ? "Sidereal mansions (Lahiri)."
                                         : ZodiacSentence(month.zodiac);
      std::string description = zodiacNote;
      description += " Cut at the edges of the month.";
      description += noonNote;
      end(who + PersonalSummary(period.kind, natal), description);
    }
  }
  w.Line("END", "VCALENDAR");
  return std::move(w).Finish();
}

}  // namespace orvane
