#include "tz/tzif.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "chart/calendar.h"

namespace orvane::tzif {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr long long kDaysPer400Years = 146097;
constexpr std::int64_t kSecondsPer400Years = kDaysPer400Years * kSecondsPerDay;
// The footer's rule is written out for this many years after the last
// transition: 400 for a whole cycle of the calendar, and one more so that
// the end of the last cycle year still has the next year's first change.
constexpr long long kRuleYears = 401;
// A file with a rule and no transitions of its own gets the rule's
// transitions from this year on.
constexpr long long kRuleOnlyFirstYear = 1800;
// The farthest local reading looked up, either side of 1970.
constexpr std::int64_t kFarthestReading = std::int64_t{1} << 61;
// Transition times beyond this many seconds either side (about 18 billion
// years) are refused, as other readers refuse them: every sum of a time
// and an offset or a span of years then stays far inside 64 bits.
constexpr std::int64_t kFarthestTransition = std::int64_t{1} << 59;

// ---------------------------------------------------------------------------
// POSIX TZ strings.

class RuleParser {
 public:
  explicit RuleParser(std::string_view text) : text_(text) {}

  std::optional<PosixRule> Parse() {
    PosixRule rule;
    if (!Abbreviation(rule.standard.abbreviation)) return std::nullopt;
    // POSIX offsets count west of Greenwich.
    if (!Offset(0, 24, -1, rule.standard.utcOffset)) return std::nullopt;
    if (AtEnd()) return rule;
    TimeType summer{rule.standard.utcOffset + static_cast<std::int32_t>(kSecondsPerHour), true, {}};
    if (!Abbreviation(summer.abbreviation)) return std::nullopt;
    if (Peek() != ',' && !Offset(0, 24, -1, summer.utcOffset)) return std::nullopt;
    rule.summer = std::move(summer);
    if (!Change(rule.start) || !Change(rule.end) || !AtEnd()) return std::nullopt;
    return rule;
  }

 private:
  bool AtEnd() const { return at_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

  bool Accept(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }

  // Three or more letters, or "<" three or more letters, digits, "+" or
  // "-" ">".
  bool Abbreviation(std::string& out) {
    const std::size_t start = at_;
    if (Accept('<')) {
      while (IsLetter(Peek()) || IsDigit(Peek()) || Peek() == '+' || Peek() == '-') ++at_;
      out = std::string(text_.substr(start + 1, at_ - start - 1));
      return out.size() >= 3 && Accept('>');
    }
    while (IsLetter(Peek())) ++at_;
    out = std::string(text_.substr(start, at_ - start));
    return out.size() >= 3;
  }

  // A whole number from `low` to `high`, of at most three digits.
  bool Number(int low, int high, int& out) {
    const std::size_t start = at_;
    int value = 0;
    while (IsDigit(Peek()) && at_ - start < 3) value = value * 10 + (text_[at_++] - '0');
    if (at_ == start || IsDigit(Peek()) || value < low || value > high) return false;
    out = value;
    return true;
  }

  // [+|-]hh[:mm[:ss]] with hh from `lowHour` to `highHour`, times `sign`.
  bool Offset(int lowHour, int highHour, int sign, std::int32_t& out) {
    if (Accept('-')) {
      sign = -sign;
    } else {
      Accept('+');
    }
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (!Number(lowHour, highHour, hours)) return false;
    if (Accept(':')) {
      if (!Number(0, 59, minutes)) return false;
      if (Accept(':') && !Number(0, 59, seconds)) return false;
    }
    out = sign * ((hours * 60 + minutes) * 60 + seconds);
    return true;
  }

  // ",date[/time]" with the date as "Jn", "n" or "Mm.w.d".
  bool Change(RuleChange& out) {
    if (!Accept(',')) return false;
    RuleDate& date = out.date;
    if (Accept('M')) {
      date.form = RuleDate::Form::MonthWeekDay;
      if (!Number(1, 12, date.month) || !Accept('.') || !Number(1, 5, date.week) || !Accept('.') ||
          !Number(0, 6, date.weekday)) {
        return false;
      }
    } else if (Accept('J')) {
      date.form = RuleDate::Form::Julian;
      if (!Number(1, 365, date.day)) return false;
    } else {
      date.form = RuleDate::Form::ZeroBased;
      if (!Number(0, 365, date.day)) return false;
    }
    out.timeOfDay = static_cast<std::int32_t>(2 * kSecondsPerHour);
    return !Accept('/') || Offset(0, 167, 1, out.timeOfDay);
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

bool IsLeapYear(long long year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days from 1970-01-01 of a rule date in a year.
long long DayOfRule(const RuleDate& date, long long year) {
  const long long january1 = DaysFromCivil(year, 1, 1);
  switch (date.form) {
    case RuleDate::Form::Julian:
      // Day 60 is 1 March whether or not the year has a 29 February.
      return january1 + date.day - 1 + (IsLeapYear(year) && date.day >= 60 ? 1 : 0);
    case RuleDate::Form::ZeroBased:
      return january1 + date.day;
    case RuleDate::Form::MonthWeekDay:
      break;
  }
  const auto weekdayOf = [](long long days) { return (days % 7 + 7 + 4) % 7; };  // 1970-01-01 a Thursday
  if (date.week == 5) {
    const long long last =
        DaysFromCivil(year, date.month, 1) + DaysInMonth(static_cast<int>(year % 400 + 400), date.month) - 1;
    return last - (weekdayOf(last) - date.weekday + 7) % 7;
  }
  const long long first = DaysFromCivil(year, date.month, 1);
  return first + (date.weekday - weekdayOf(first) + 7) % 7 + 7LL * (date.week - 1);
}

// Is summer time kept all year? zic writes that as summer time from the
// first second of the year ("0/0") to 25:00 of day 365 on summer time,
// which is the next year's first second on standard time ("J365/25" for an
// hour's difference).
bool IsSummerAllYear(const PosixRule& rule) {
  if (!rule.summer) return false;
  const RuleChange& start = rule.start;
  const RuleChange& end = rule.end;
  const std::int64_t difference = std::int64_t{rule.summer->utcOffset} - rule.standard.utcOffset;
  return start.date.form == RuleDate::Form::ZeroBased && start.date.day == 0 && start.timeOfDay == 0 &&
         end.date.form == RuleDate::Form::Julian && end.date.day == 365 &&
         end.timeOfDay - difference == kSecondsPerDay;
}

// ---------------------------------------------------------------------------
// TZif bytes.

constexpr std::size_t kHeaderSize = 44;

class ByteReader {
 public:
  explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  std::size_t Left() const { return bytes_.size() - at_; }
  bool Skip(std::uint64_t count) {
    if (count > Left()) return false;
    at_ += static_cast<std::size_t>(count);
    return true;
  }
  // Callers check Left() first.
  std::uint8_t Byte() { return bytes_[at_++]; }
  std::uint32_t Unsigned32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
    return value;
  }
  std::int64_t Signed(std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = value << 8 | Byte();
    if (width == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int64_t>(value);
  }
  std::span<const unsigned char> Take(std::size_t count) {
    const auto part = bytes_.subspan(at_, count);
    at_ += count;
    return part;
  }

 private:
  std::span<const unsigned char> bytes_;
  std::size_t at_ = 0;
};

struct Header {
  char version = 0;
  std::uint64_t utLocalCount = 0;
  std::uint64_t standardWallCount = 0;
  std::uint64_t leapCount = 0;
  std::uint64_t timeCount = 0;
  std::uint64_t typeCount = 0;
  std::uint64_t charCount = 0;

  // The data block's size, with transition times `width` bytes wide. Each
  // count is at most 2^32, so the sum cannot overflow.
  std::uint64_t DataSize(std::uint64_t width) const {
    return timeCount * (width + 1) + typeCount * 6 + charCount + leapCount * (width + 4) + standardWallCount +
           utLocalCount;
  }
};

std::optional<Header> ReadHeader(ByteReader& in) {
  if (in.Left() < kHeaderSize) return std::nullopt;
  const auto magic = in.Take(4);
  if (std::memcmp(magic.data(), "TZif", 4) != 0) return std::nullopt;
  Header header;
  header.version = static_cast<char>(in.Byte());
  in.Skip(15);
  header.utLocalCount = in.Unsigned32();
  header.standardWallCount = in.Unsigned32();
  header.leapCount = in.Unsigned32();
  header.timeCount = in.Unsigned32();
  header.typeCount = in.Unsigned32();
  header.charCount = in.Unsigned32();
  return header;
}

// The largest zone file read; the database's largest are under 4 KiB.
constexpr off_t kLargestZoneFile = 1 << 20;
constexpr std::string_view kSystemZoneDirectory = "/usr/share/zoneinfo";

// Closes a file descriptor when it goes out of scope.
struct FileDescriptor {
  explicit FileDescriptor(int descriptor) : fd(descriptor) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
  int fd;
};

// The bytes of a regular file of at most kLargestZoneFile bytes. A pipe or
// device is opened without waiting and refused before any read.
std::optional<std::vector<unsigned char>> ReadSmallFile(const std::string& path, std::string* why) {
  const auto refuse = [why](const char* reason) {
    if (why != nullptr) *why = reason;
    return std::nullopt;
  };
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat status {};
  if (file.fd < 0 && errno == ELOOP) return refuse("it is a loop of symbolic links");
  if (file.fd < 0 || ::fstat(file.fd, &status) != 0) return refuse("it cannot be opened");
  if (!S_ISREG(status.st_mode)) return refuse("it is not a regular file");
  if (status.st_size < 0 || status.st_size > kLargestZoneFile) return refuse("it is larger than 1 MiB");
  // One byte more than the file's size tells a file that grew meanwhile.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(status.st_size) + 1);
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return refuse("it cannot be read");
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled == bytes.size()) return refuse("it grew while it was read");
  bytes.resize(filled);
  return bytes;
}

std::string AbbreviationAt(std::span<const unsigned char> characters, std::size_t index) {
  const auto rest = characters.subspan(index);
  const auto end = std::find(rest.begin(), rest.end(), '\0');
  return {rest.begin(), end};
}

}  // namespace

std::optional<PosixRule> ParsePosixRule(std::string_view text) { return RuleParser(text).Parse(); }

std::string ZoneDirectory() {
  const char* variable = std::getenv("TZDIR");
  return std::string(variable != nullptr && *variable != '\0' ? std::string_view(variable)
                                                              : kSystemZoneDirectory);
}

std::optional<Zone> LoadZoneFile(const std::string& path, std::string* why) {
  const std::optional<std::vector<unsigned char>> bytes = ReadSmallFile(path, why);
  if (!bytes) return std::nullopt;
  return Zone::Parse(*bytes, why);
}

namespace {

// The instants at which a rule with summer time starts and ends it in a
// year (in either order: in the southern hemisphere the end comes first).
struct RuleYear {
  std::int64_t summerStarts = 0;
  std::int64_t summerEnds = 0;
};

RuleYear RuleChangesIn(const PosixRule& rule, long long year) {
  const std::int32_t summerOffset = rule.summer ? rule.summer->utcOffset : rule.standard.utcOffset;
  return {DayOfRule(rule.start.date, year) * kSecondsPerDay + rule.start.timeOfDay - rule.standard.utcOffset,
          DayOfRule(rule.end.date, year) * kSecondsPerDay + rule.end.timeOfDay - summerOffset};
}

}  // namespace

std::int64_t LocalSecondsOf(long long year, long long month, long long day, long long hour, long long minute,
                            long long second) {
  const long long monthsFromYear = FloorDiv(month - 1, 12);
  const long long days =
      DaysFromCivil(year + monthsFromYear, month - 1 - 12 * monthsFromYear + 1, 1) + day - 1;
  return days * kSecondsPerDay + hour * kSecondsPerHour + minute * kSecondsPerMinute + second;
}

LocalClockTime ClockTimeOf(std::int64_t localSeconds) {
  const long long days = FloorDiv(localSeconds, kSecondsPerDay);
  const long long secondOfDay = localSeconds - days * kSecondsPerDay;
  const CivilDate date = CivilFromDays(days);
  return {static_cast<int>(date.year),
          static_cast<int>(date.month),
          static_cast<int>(date.day),
          static_cast<int>(secondOfDay / kSecondsPerHour),
          static_cast<int>(secondOfDay % kSecondsPerHour / kSecondsPerMinute),
          static_cast<int>(secondOfDay % kSecondsPerMinute)};
}

std::optional<Zone> Zone::Parse(std::span<const unsigned char> bytes, std::string* why) {
  const auto refuse = [why](const char* reason) {
    if (why != nullptr) *why = reason;
    return std::nullopt;
  };
  ByteReader in(bytes);
  std::optional<Header> header = ReadHeader(in);
  if (!header) return refuse("it is not a TZif file");
  std::size_t width = 4;
  const bool hasFooter = header->version != '\0';
  if (hasFooter) {
    // Version 2 and later: past the 32-bit block to the 64-bit one.
    if (!in.Skip(header->DataSize(4))) return refuse("it ends inside its data");
    header = ReadHeader(in);
    if (!header || header->version == '\0') return refuse("its second header is damaged");
    width = 8;
  }
  const Header& h = *header;
  if (h.typeCount == 0 || h.typeCount > 256 || h.charCount == 0) return refuse("its counts are out of range");
  if (h.leapCount != 0) return refuse("it counts leap seconds");
  if ((h.standardWallCount != 0 && h.standardWallCount != h.typeCount) ||
      (h.utLocalCount != 0 && h.utLocalCount != h.typeCount)) {
    return refuse("its counts are out of range");
  }
  if (h.DataSize(width) > in.Left()) return refuse("it ends inside its data");
  const auto timeCount = static_cast<std::size_t>(h.timeCount);
  const auto typeCount = static_cast<std::size_t>(h.typeCount);
  const auto charCount = static_cast<std::size_t>(h.charCount);

  Zone zone;
  zone.transitions_.resize(timeCount);
  for (std::size_t i = 0; i < timeCount; ++i) {
    zone.transitions_[i].at = in.Signed(width);
    if (zone.transitions_[i].at < -kFarthestTransition || zone.transitions_[i].at > kFarthestTransition) {
      return refuse("a transition time lies beyond 2^59 seconds from 1970");
    }
    if (i > 0 && zone.transitions_[i].at <= zone.transitions_[i - 1].at) {
      return refuse("its transition times are out of order");
    }
  }
  bool typeZeroUsed = false;
  for (Transition& transition : zone.transitions_) {
    transition.type = in.Byte();
    if (transition.type >= typeCount) return refuse("a transition names a type it does not have");
    typeZeroUsed = typeZeroUsed || transition.type == 0;
  }
  struct RawType {
    std::int32_t offset;
    bool isDst;
    std::size_t abbreviation;
  };
  std::vector<RawType> raw(typeCount);
  for (RawType& type : raw) {
    type.offset = static_cast<std::int32_t>(in.Signed(4));
    type.isDst = in.Byte() != 0;
    type.abbreviation = in.Byte();
    if (type.offset <= -kSecondsPerDay || type.offset >= kSecondsPerDay || type.abbreviation >= charCount) {
      return refuse("a local time type is out of range");
    }
  }
  const auto characters = in.Take(charCount);
  zone.types_.reserve(typeCount + 2);
  for (const RawType& type : raw) {
    zone.types_.push_back({type.offset, type.isDst, AbbreviationAt(characters, type.abbreviation)});
  }
  in.Skip(h.standardWallCount + h.utLocalCount);

  // Before the first transition: type 0, unless it is summer time and a
  // transition uses it, when the standard type nearest the first
  // transition's (looking down, then up) stands in, as zic's readers do.
  if (typeZeroUsed && zone.types_[0].isDst) {
    std::size_t index = zone.transitions_.front().type;
    while (index != 0 && zone.types_[index].isDst) --index;
    while (index != typeCount && zone.types_[index].isDst) ++index;
    if (index != typeCount) zone.initialType_ = index;
  }

  if (hasFooter) {
    if (in.Left() < 1 || in.Byte() != '\n') return refuse("its footer is missing");
    std::string footer;
    while (true) {
      if (in.Left() < 1) return refuse("its footer is not ended");
      const char c = static_cast<char>(in.Byte());
      if (c == '\n') break;
      footer += c;
    }
    if (!footer.empty()) {
      const std::optional<PosixRule> rule = ParsePosixRule(footer);
      if (!rule) return refuse("its footer's TZ rule is malformed");
      if (!zone.ApplyFooter(*rule)) return refuse("its footer's TZ rule disagrees with its last transition");
    }
  }
  if (!zone.Finish()) return refuse("its transitions overlap");
  return zone;
}

std::size_t Zone::TypeIndex(const TimeType& type) {
  const auto found = std::find(types_.begin(), types_.end(), type);
  if (found != types_.end()) return static_cast<std::size_t>(found - types_.begin());
  types_.push_back(type);
  return types_.size() - 1;
}

bool Zone::ApplyFooter(const PosixRule& rule) {
  const std::size_t lastType = transitions_.empty() ? initialType_ : transitions_.back().type;
  const std::size_t standard = TypeIndex(rule.standard);
  // A rule without changes must be the clocks' last state already.
  if (!rule.summer) return types_[lastType] == types_[standard];
  const std::size_t summer = TypeIndex(*rule.summer);
  if (IsSummerAllYear(rule)) {
    // Without transitions the rule is the clocks' state at every time.
    if (transitions_.empty()) initialType_ = summer;
    return types_[transitions_.empty() ? initialType_ : lastType] == types_[summer];
  }

  long long firstYear = kRuleOnlyFirstYear;
  std::int64_t after = std::numeric_limits<std::int64_t>::min();
  if (transitions_.empty()) {
    ruleFrom_ = LocalSecondsOf(firstYear + 1, 1, 1, 0, 0, 0);
  } else {
    after = transitions_.back().at;
    firstYear = ClockTimeOf(after + types_[lastType].utcOffset).year;
  }
  const long long lastYear = firstYear + kRuleYears;
  ruleUntil_ = LocalSecondsOf(lastYear + 1, 1, 1, 0, 0, 0);
  for (long long year = firstYear; year <= lastYear; ++year) {
    const RuleYear changes = RuleChangesIn(rule, year);
    Transition start{changes.summerStarts, summer, 0, 0};
    Transition end{changes.summerEnds, standard, 0, 0};
    const bool startFirst = start.at < end.at;
    for (const Transition& t : {startFirst ? start : end, startFirst ? end : start}) {
      if (t.at > after) transitions_.push_back(t);
    }
  }
  return true;
}

bool Zone::Finish() {
  for (std::size_t i = 0; i < transitions_.size(); ++i) {
    Transition& t = transitions_[i];
    t.localBefore = t.at + TypeBefore(i).utcOffset - 1;
    t.localAfter = t.at + types_[t.type].utcOffset;
    // Each change must end before the clocks reach the next one.
    if (i > 0 && t.localAfter <= transitions_[i - 1].localAfter) return false;
  }
  return true;
}

const TimeType& Zone::TypeBefore(std::size_t transition) const {
  return types_[transition == 0 ? initialType_ : transitions_[transition - 1].type];
}

CivilLookup Zone::Lookup(std::int64_t localSeconds) const {
  localSeconds = std::clamp(localSeconds, -kFarthestReading, kFarthestReading);
  // Whole 400-year cycles (the calendar repeats after each) to move the
  // reading by into the rule's years.
  std::int64_t shift = 0;
  if (localSeconds >= ruleUntil_ && !transitions_.empty() && localSeconds > transitions_.back().localBefore) {
    shift = -((localSeconds - ruleUntil_) / kSecondsPer400Years + 1) * kSecondsPer400Years;
  } else if (localSeconds < ruleFrom_) {
    shift = ((ruleFrom_ - 1 - localSeconds) / kSecondsPer400Years + 1) * kSecondsPer400Years;
  }
  if (shift == 0) return LookupInRange(localSeconds);
  CivilLookup found = LookupInRange(localSeconds + shift);
  found.changedFrom -= shift;
  found.changedTo -= shift;
  return found;
}

CivilLookup Zone::LookupInRange(std::int64_t localSeconds) const {
  // The first transition whose new clock reading is later than this one.
  const auto next =
      std::upper_bound(transitions_.begin(), transitions_.end(), localSeconds,
                       [](std::int64_t local, const Transition& t) { return local < t.localAfter; });
  const auto index = static_cast<std::size_t>(next - transitions_.begin());
  const auto change = [&](LocalTimeKind kind, std::size_t at) {
    const Transition& t = transitions_[at];
    return CivilLookup{kind, &TypeBefore(at), &types_[t.type], t.localBefore + 1, t.localAfter};
  };
  // The reading lies between that transition's two readings: skipped.
  if (next != transitions_.end() && localSeconds > next->localBefore) {
    return change(LocalTimeKind::Skipped, index);
  }
  if (index == 0) return {LocalTimeKind::Unique, &types_[initialType_], nullptr, 0, 0};
  // The old offset of the transition before still reached it: repeated.
  if (localSeconds <= transitions_[index - 1].localBefore) return change(LocalTimeKind::Repeated, index - 1);
  return {LocalTimeKind::Unique, &types_[transitions_[index - 1].type], nullptr, 0, 0};
}

std::vector<OffsetChange> Zone::OffsetChanges(std::int64_t from, std::int64_t until) const {
  std::vector<OffsetChange> changes;
  for (std::size_t i = 0; i < transitions_.size(); ++i) {
    const Transition& t = transitions_[i];
    const std::int32_t before = TypeBefore(i).utcOffset;
    const std::int32_t after = types_[t.type].utcOffset;
    if (t.at > from && t.at < until && before != after) {
      changes.push_back({t.at, t.localBefore + 1, t.localAfter, before, after});
    }
  }
  return changes;
}

}  // namespace orvane::tzif
