/*
 * Keeps the remembered births in a CSV file and converts between its rows and the birth form.
 * RememberBirth and OpenBirth map the form's boxes to text cells and back. ReadPeopleCsv checks
 * the header and every row with the same birth readers the form uses, and PeopleCsv writes the
 * list back. PeopleStore caches the list with a mark of the file's identity, size and times. Load
 * reads the file once, setting a damaged file aside or blocking writes, and every Change rereads
 * the file under an exclusive lock before rewriting it whole, so edits made elsewhere are seen
 * rather than overwritten.
 */
#include "form/remembered_births.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <streambuf>
#include <thread>
#include <unordered_map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "atlas/fold.h"
#include "chart/text.h"
#include "chart/unicode_text.h"
#include "form/birth_clock.h"
#include "form/birth_text.h"
#include "form/checked_file.h"
#include "form/csv_records.h"
#include "form/key_filters.h"
#include "form/moon_day_line.h"
#include "form/time_zones.h"
#include "moon/sidereal_moon.h"
#include "reading/sign_table.h"

namespace orvane {
namespace {

// Owner-only permissions, used for the people file and its lock file; the folders made for them
// get kFolderMode.
constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

// Always two characters, taken from the last two decimal digits: 7 gives "07", 123 gives "23".
std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// The column name, then the cell quoted by QuotedText, then what is wrong with it.
std::string Problem(std::string_view column, std::string_view cell, std::string_view what) {
  return std::string(column) + ' ' + QuotedText(cell) + ": " + std::string(what);
}

// The birth's cells as the readers take them: an empty cell is not given.
// The name is left out where the list shows what the file keeps.
BirthText CellsOf(const RememberedBirth& birth, bool withName) {
  const auto given = [](const std::string& cell) -> std::optional<std::string_view> {
    if (cell.empty()) return std::nullopt;
    return cell;
  };
  BirthText text;
  if (withName) text.name = birth.name;
  text.date = given(birth.date);
  text.time = given(birth.time);
  text.zone = given(birth.zone);
  text.tz = given(birth.tz);
  text.fold = given(birth.fold);
  text.lon = given(birth.lon);
  text.lat = given(birth.lat);
  text.dst = given(birth.dst);
  text.zodiac = given(birth.zodiac);
  return text;
}

std::string RowProblem(const BirthRefusal& refusal) {
  return RefusalMessage(refusal, FieldName(refusal.field));
}

// "City, State, Country": with two parts the second is the country.
BirthPlace ReadPlace(std::string_view cell) {
  const auto parts = SplitText(cell, ',');
  BirthPlace place;
  place.city = TrimSpaces(parts[0]);
  if (parts.size() == 2) place.country = TrimSpaces(parts[1]);
  if (parts.size() >= 3) {
    place.state = TrimSpaces(parts[1]);
    std::string rest;
    for (std::size_t i = 2; i < parts.size(); ++i) rest += (i > 2 ? "," : "") + std::string(parts[i]);
    place.country = TrimSpaces(rest);
  }
  return place;
}

// The inverse of ReadPlace: a blank State writes two parts, or the City alone, so ReadPlace takes
// the second part as the country again.
std::string PlaceCell(const BirthPlace& place) {
  const std::string city(TrimSpaces(place.city));
  const std::string state(TrimSpaces(place.state));
  const std::string country(TrimSpaces(place.country));
  if (city.empty() && state.empty() && country.empty()) return {};
  if (state.empty()) return country.empty() ? city : city + ", " + country;
  return city + ", " + state + ", " + country;
}

// Degrees, a colon, minutes, then the hemisphere letter: "51", "30" and 'N' give "51:30N". Two
// blank boxes give an empty cell.
std::string CoordinateCell(std::string_view degrees, std::string_view minutes, char hemisphere) {
  const std::string_view d = TrimSpaces(degrees);
  const std::string_view m = TrimSpaces(minutes);
  if (d.empty() && m.empty()) return {};
  return std::string(d) + ':' + std::string(m) + hemisphere;
}

// The folder part of a path: "." when there is no slash, and "/" for a name directly under the
// root.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes `folder` and any missing folder above it, readable by the user alone.
int MakeFolders(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  const std::string parent = FolderOf(folder);
  if (parent != folder) {
    if (const int error = MakeFolders(parent); error != 0) return error;
  }
  if (::mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) return errno;
  return 0;
}

struct FileBytes {
  std::string bytes;
  int error = 0;  // 0, or why the file could not be read; ENOENT when there is none
  struct stat info {};
};

// The whole of a regular file; a FIFO or a device is refused without waiting
// on it.
FileBytes ReadRegularFile(const std::string& path) {
  FileBytes file;
  // O_NONBLOCK keeps open from waiting on a FIFO, and O_NOCTTY keeps a terminal from becoming the
  // controlling terminal.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    file.error = errno;
    return file;
  }
  struct stat& info = file.info;
  if (::fstat(fd, &info) != 0) {
    file.error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    file.error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  } else {
    // The size only sizes the reservation; the loop reads until end of file, whatever the size
    // turns out to be.
    file.bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
  std::array<char, 65536> buffer{};
  // The loop runs only while there is no error, so a refused file is closed unread. EINTR retries
  // the read, and a read of 0 bytes ends the loop.
  while (file.error == 0) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) file.error = errno;
    if (got <= 0) break;
    file.bytes.append(buffer.data(), static_cast<std::size_t>(got));
  }
  ::close(fd);
  return file;
}

// ReadRegularFile sets EINVAL for a file that is neither regular nor a folder, hence its own
// wording.
std::string Reason(int error) {
  if (error == EINVAL) return "it is not a regular file";
  return std::strerror(error);
}

// Moves a damaged file to "<name>-damaged-YYYY-MM-DD[-N].csv" beside it,
// never over another file. The new path, or nothing.
std::optional<std::string> KeepAside(const std::string& path, const CivilDate& today) {
  std::string stem = path;
  std::string extension;
  // The extension is split off only at a dot after the first character of the last path part, so
  // "/x/people.csv" gives "/x/people-damaged-YYYY-MM-DD.csv", while a name such as ".people" keeps
  // its dot and gets the suffix at its end.
  if (const auto dot = path.rfind('.'); dot != std::string::npos && dot > path.rfind('/') + 1) {
    stem = path.substr(0, dot);
    extension = path.substr(dot);
  }
  const std::string dated = stem + "-damaged-" + std::to_string(today.year) + '-' + TwoDigits(today.month) +
                            '-' + TwoDigits(today.day);
  // Names are tried as the dated one, then with -2 up to -999. RENAME_NOREPLACE fails with EEXIST
  // instead of replacing, which moves on to the next number.
  for (int n = 1; n <= 999; ++n) {
    std::string target = dated;
    if (n > 1) target += '-' + std::to_string(n);
    target += extension;
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
    if (errno == EEXIST) continue;
    // File systems without an atomic no-replace rename: a hard link cannot
    // replace anything either.
    if (errno == EINVAL && ::link(path.c_str(), target.c_str()) == 0) {
      ::unlink(path.c_str());
      return target;
    }
    // A link that fails with EEXIST means that name is taken as well, so the next number is tried.
    if (errno == EEXIST) continue;
    return std::nullopt;
  }
  return std::nullopt;
}

// The singular word is used only for exactly one: 0 gives "0 births".
std::string CountText(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

// Reads the bytes of a string in place, without the copy a stringstream makes.
class BytesReader final : public std::streambuf {
 public:
  // The get area points straight into the string's buffer, so the string must outlive the reader
  // and stay unchanged while it is read.
  explicit BytesReader(std::string& bytes) { setg(bytes.data(), bytes.data(), bytes.data() + bytes.size()); }
};

PeopleCsvRead ReadPeopleBytes(std::string& bytes) {
  BytesReader buffer(bytes);
  std::istream in(&buffer);
  // About one person a line; far fewer only when cells hold line ends.
  return ReadPeopleCsv(in, static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
}

// The exclusive lock on "<people file>.lock", held while the file is read
// again and written. Another holder is waited for a few seconds at most.
class PeopleFileLock {
 public:
  explicit PeopleFileLock(const std::string& peoplePath) {
    const std::string path = peoplePath + ".lock";
    // Never followed through a link, and never waiting on a FIFO or device.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kFileMode);
    if (fd_ < 0) {
      problem_ = path + ": " + std::strerror(errno);
      return;
    }
    struct stat info {};
    // Only a regular file is taken as the lock, so no other kind of file sitting at that path is
    // used.
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
      problem_ = path + " is not a regular file";
      return;
    }
    // 500 tries 10 ms apart give about five seconds of waiting before giving up.
    constexpr int kTries = 500;
    constexpr auto kPause = std::chrono::milliseconds(10);
    for (int i = 0; i < kTries; ++i) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
      // EWOULDBLOCK means someone else holds the lock and EINTR means the call was interrupted, so
      // both try again; any other error stops at once.
      if (errno != EWOULDBLOCK && errno != EINTR) {
        problem_ = path + ": " + std::strerror(errno);
        return;
      }
      std::this_thread::sleep_for(kPause);
    }
    problem_ = "another program has held " + path + " for too long";
  }
  ~PeopleFileLock() {
    // The descriptor stays open even when the lock could not be taken, and is closed here in every
    // case.
    if (fd_ >= 0) ::close(fd_);  // lets the lock go
  }
  PeopleFileLock(const PeopleFileLock&) = delete;
  PeopleFileLock& operator=(const PeopleFileLock&) = delete;

  // Why the lock could not be taken; nothing when it is held.
  const std::optional<std::string>& Problem() const { return problem_; }

 private:
  int fd_ = -1;
  std::optional<std::string> problem_;
};

}  // namespace

// Converts the form to cells. The date is Y-MM-DD from the leading numbers of the boxes, with the
// 0-based monthIndex shifted by one: "1990", 2 and "5" give "1990-03-05". The time is HH:MM, or
// kUnknownTime. One of two clock descriptions is written: tz and fold for the birthplace clock, or
// the zone position and dst otherwise.
RememberedBirth RememberBirth(const BirthForm& form, const BirthPlace& place) {
  RememberedBirth birth;
  birth.name = TrimSpaces(form.name);
  birth.date = std::to_string(LeadingNumber(form.year)) + '-' + TwoDigits(form.monthIndex + 1) + '-' +
               TwoDigits(LeadingNumber(form.day));
  birth.time = form.timeUnknown
                   ? std::string(kUnknownTime)
                   : TwoDigits(LeadingNumber(form.hour)) + ':' + TwoDigits(LeadingNumber(form.minute));
  if (UsesBirthplaceClock(form)) {
    // Without a zone id the clock is the nearest atlas place's.
    birth.tz = form.zoneId.empty() ? "nearest" : form.zoneId;
    birth.fold = form.fold == Fold::Later ? "later" : "earlier";
  } else {
    birth.zone = std::to_string(form.zonePosition);
    birth.dst = form.daylightSaving ? "yes" : "no";
  }
  birth.place = PlaceCell(place);
  birth.lon = CoordinateCell(form.lonDeg, form.lonMin, form.east ? 'E' : 'W');
  birth.lat = CoordinateCell(form.latDeg, form.latMin, form.south ? 'S' : 'N');
  birth.zodiac = ZodiacWord(form.zodiac);
  return birth;
}

// Converts cells back to the form through ReadBirthFields, with zone ids read as given. Fields are
// copied from the reading even when it refuses a cell, and the refusal becomes the problem text.
// The coordinate boxes are set only for coordinates the reading filled, and they take the cell's
// own digits.
OpenedBirth OpenBirth(const RememberedBirth& birth) {
  OpenedBirth opened;
  const ReadFields read = ReadBirthFields(CellsOf(birth, false), ZoneIds::kAsGiven);
  const BirthData& b = read.birth;
  BirthForm& form = opened.form;
  form.name = birth.name;
  form.monthIndex = b.date.month - 1;
  form.day = std::to_string(b.date.day);
  form.year = std::to_string(b.date.year);
  form.hour = std::to_string(b.time.hour);
  form.minute = std::to_string(b.time.minute);
  form.timeUnknown = b.timeUnknown;
  form.zonePosition = b.zonePosition;
  form.zoneId = b.zoneId;
  form.fold = b.fold;
  form.daylightSaving = b.daylightSaving;
  form.zodiac = b.zodiac;
  // The boxes show the degrees and minutes as the cell writes them ("07").
  const auto box = [](const std::string& cell, char positive, char negative, std::string& degrees,
                      std::string& minutes) {
    if (const auto coordinate = ReadTextCoordinate(cell, positive, negative)) {
      degrees = coordinate->degrees;
      minutes = coordinate->minutes;
    }
  };
  if (read.filled.lonDegrees) {
    box(birth.lon, 'E', 'W', form.lonDeg, form.lonMin);
    form.east = b.east;
  }
  if (read.filled.latDegrees) {
    box(birth.lat, 'N', 'S', form.latDeg, form.latMin);
    form.south = b.south;
  }
  if (read.refusal) opened.problem = RowProblem(*read.refusal);
  opened.place = ReadPlace(birth.place);
  // Whether the row named a clock, and whether it named a zodiac, so a given value can be told
  // apart from the form's default.
  opened.zoneGiven = !birth.zone.empty() || !birth.dst.empty() || !birth.tz.empty();
  opened.zodiacGiven = !birth.zodiac.empty();
  return opened;
}

// The name passed through the Name key filter as if it had been typed, then trimmed.
std::string NameBoxText(std::string_view name) {
  return std::string(TrimSpaces(FilterInsertedUtf8(KeyFilter::Name, name).text));
}

// Upper-cased before folding, so names compare without regard to case or accents; SameName,
// IndexOf and the name matching all rely on this.
std::string FoldName(std::string_view name) { return FoldForSearch(UpperCaseText(name)); }

bool SameName(std::string_view a, std::string_view b) { return FoldName(a) == FoldName(b); }

// Names that start with the typed prefix come first, then names where the prefix starts a later
// word (a space before it); each group keeps the list's order. A prefix that folds to empty
// matches nothing.
std::vector<std::size_t> PeopleMatching(std::span<const std::string> foldedNames, std::string_view typed) {
  const std::string prefix = FoldName(typed);
  std::vector<std::size_t> whole;
  std::vector<std::size_t> word;
  if (prefix.empty()) return whole;
  const std::string wordStart = ' ' + prefix;
  for (std::size_t i = 0; i < foldedNames.size(); ++i) {
    const std::string& name = foldedNames[i];
    if (name.starts_with(prefix)) {
      whole.push_back(i);
    } else if (name.find(wordStart) != std::string::npos) {
      word.push_back(i);
    }
  }
  whole.insert(whole.end(), word.begin(), word.end());
  return whole;
}

// The date is read together with the time. A refused date shows the cell as stored. A refused time
// keeps the formatted date and adds the raw time cell. Otherwise the time is added as HH:MM, or as
// "time unknown".
std::string BirthDateText(const RememberedBirth& birth) {
  if (birth.date.empty()) return birth.date;
  BirthText cells;
  cells.date = birth.date;
  if (!birth.time.empty()) cells.time = birth.time;
  const ReadFields read = ReadBirthFields(cells);
  if (read.refusal && read.refusal->field == BirthField::Date) return birth.date;
  const BirthData& b = read.birth;
  std::string text = DateText(b.date.year, b.date.month, b.date.day);
  if (birth.time.empty()) return text;
  if (read.refusal) return text + ", " + birth.time;
  if (b.timeUnknown) return text + ", time unknown";
  return text + ", " + TwoDigits(b.time.hour) + ':' + TwoDigits(b.time.minute);
}

// The row's own zodiac word wins; an empty or unknown word falls back to the window's choice.
Zodiac BirthZodiac(const RememberedBirth& birth, Zodiac windowChoice) {
  return ZodiacFromWord(birth.zodiac).value_or(windowChoice);
}

// Empty whenever the cells do not read or the birth fails CheckBirth. The cells are read without
// the name, so the name and zodiac are set on the reading before the check.
std::string MoonSignName(const RememberedBirth& birth, Zodiac windowChoice) {
  ReadFields read = ReadBirthFields(CellsOf(birth, false), ZoneIds::kAsGiven);
  if (read.refusal) return {};
  BirthData& found = read.birth;
  found.name = birth.name;
  found.zodiac = BirthZodiac(birth, windowChoice);
  if (CheckBirth(found, read.filled)) return {};
  // The sign alone, as Find would name it.
  const Sign* sign = FindSign(SignCodeOf(found));
  return sign != nullptr ? std::string(sign->name) : std::string();
}

namespace {

// 1234567 as "1,234,567".
std::string GroupedNumber(std::size_t number) {
  std::string digits = std::to_string(number);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
  return digits;
}

}  // namespace

std::string MoreNameMatchesText(std::size_t more) {
  return "and " + GroupedNumber(more) + " more: type more of the name";
}

std::string PeopleListedText(std::size_t listed, std::size_t kept) {
  return "The first " + GroupedNumber(listed) + " of " + GroupedNumber(kept) +
         " births are listed. Type the first letters of a name in Find to narrow the list.";
}

// The zodiac is mentioned only when the row's word names one.
std::string RememberedMessage(const RememberedBirth& birth, bool already) {
  std::string text = birth.name + (already ? " is remembered already, just so: " : " is remembered: ");
  text += BirthDateText(birth);
  if (!birth.place.empty()) text += ", " + birth.place;
  if (const auto zodiac = ZodiacFromWord(birth.zodiac)) {
    text += zodiac == Zodiac::kSidereal ? ", sidereal zodiac" : ", tropical zodiac";
  }
  return text + '.';
}

// A header of the kBirthColumns names, then one record for each birth in the same column order.
// Each cell goes through GuardedCell, and ReadPeopleCsv undoes it with UnguardedCell.
std::string PeopleCsv(std::span<const RememberedBirth> people) {
  std::vector<std::string> cells;
  cells.reserve(kBirthColumns.size());
  for (const BirthColumn& column : kBirthColumns) cells.emplace_back(column.name);
  std::string text = CsvRecordLine(cells);
  for (const RememberedBirth& birth : people) {
    cells.clear();
    for (const BirthColumn& column : kBirthColumns) cells.push_back(GuardedCell(birth.*column.cell));
    text += CsvRecordLine(cells);
  }
  return text;
}

// A missing header, a read error or a bad header fails the whole file through `unreadable`. A bad
// data row is only rejected with its row number, and reading goes on. people and rows stay
// parallel: rows[i] is the data row of people[i].
PeopleCsvRead ReadPeopleCsv(std::istream& in, std::size_t expectedRows) {
  PeopleCsvRead read;
  read.people.reserve(expectedRows);
  read.rows.reserve(expectedRows);
  CsvRecordReader reader(in);
  CsvRecord record;
  switch (reader.Next(record)) {
    case CsvRecordReader::Result::kRecord:
      break;
    case CsvRecordReader::Result::kEnd:
      read.unreadable = "the file is empty; it needs a header row";
      return read;
    case CsvRecordReader::Result::kReadError:
      read.unreadable = "the file could not be read";
      return read;
  }
  if (record.fault != CsvFault::kNone) {
    read.unreadable = "the header row is not a well-formed CSV record";
    return read;
  }
  // A byte order mark, as some spreadsheets write, is not part of the name.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (record.cells[0].starts_with(kByteOrderMark)) record.cells[0].erase(0, kByteOrderMark.size());

  // Header cells map positions to RememberedBirth members, so columns may come in any order and
  // any subset. A name that is not in kBirthColumns, or that appears twice, fails the file.
  std::vector<std::string RememberedBirth::*> cellOf;
  for (const std::string& cell : record.cells) {
    const std::string_view name = TrimSpaces(cell);
    const BirthColumn* found = nullptr;
    for (const BirthColumn& column : kBirthColumns) {
      if (column.name == name) found = &column;
    }
    if (found == nullptr) {
      read.unreadable = "unknown column " + QuotedText(name);
      return read;
    }
    for (const auto seen : cellOf) {
      if (seen == found->cell) {
        read.unreadable = "column " + QuotedText(name) + " named twice";
        return read;
      }
    }
    cellOf.push_back(found->cell);
  }

  for (;;) {
    const CsvRecordReader::Result result = reader.Next(record);
    if (result == CsvRecordReader::Result::kEnd) break;
    if (result == CsvRecordReader::Result::kReadError) {
      // A read error partway through drops the people and rejections read so far, so part of a
      // file is never taken as the whole.
      read.people.clear();
      read.rejected.clear();
      read.unreadable = "the file could not be read";
      return read;
    }
    // Data rows count from 1, as --batch counts them: the header is the first record.
    const unsigned long long row = record.row - 1;
    const auto reject = [&](std::string problem) { read.rejected.push_back({row, std::move(problem)}); };
    switch (record.fault) {
      case CsvFault::kNone:
        break;
      case CsvFault::kTooLong:
        reject("the row is too long");
        continue;
      case CsvFault::kTooManyCells:
        reject("the row has too many cells");
        continue;
      case CsvFault::kUnclosedQuote:
        reject("a cell starts with a quote that is not closed");
        continue;
      case CsvFault::kTextAfterQuote:
        reject("a quoted cell is followed by more than a comma or the line's end");
        continue;
    }
    // Once the header is read, every row must have exactly its number of cells.
    if (record.cells.size() != cellOf.size()) {
      reject("the row has " + std::to_string(record.cells.size()) + " cells where the header has " +
             std::to_string(cellOf.size()));
      continue;
    }
    RememberedBirth birth;
    for (std::size_t i = 0; i < cellOf.size(); ++i) {
      // Cells are trimmed before UnguardedCell undoes what PeopleCsv wrote.
      birth.*cellOf[i] = UnguardedCell(TrimSpaces(record.cells[i]));
    }
    if (birth.name.empty()) {
      // A row without a name is rejected with the form's own message for an empty name.
      reject(RowProblem({BirthField::Name, "", std::string(kMsgEnterName), RefusalKind::kWindowCheck}));
      continue;
    }
    // OpenBirth's problem means the row's cells do not read as a birth.
    if (const auto problem = OpenBirth(birth).problem) {
      reject(*problem);
      continue;
    }
    read.people.push_back(std::move(birth));
    read.rows.push_back(row);
  }
  return read;
}

// Stricter than ReadPeopleCsv: the row must also read as a whole birth, the way Find takes it.
// Missing coordinates are allowed only when there is a City to look up, and, when a finder is
// given, only when it finds the place. Zero coordinates are then put in so the other cells are
// still checked by ReadBirthText.
std::optional<std::string> FindRefusal(const RememberedBirth& birth, const PlaceFinder& findPlace) {
  BirthText cells = CellsOf(birth, true);
  if (const ReadFields fields = ReadBirthFields(cells); fields.refusal) return RowProblem(*fields.refusal);
  if (!cells.lon || !cells.lat) {
    if (ReadPlace(birth.place).city.empty())
      return std::string("lon, lat: no coordinates and no place to find them by");
    if (findPlace && !findPlace(ReadPlace(birth.place))) {
      return Problem("place", birth.place, "no coordinates, and the atlas does not find the place");
    }
    // The place brings them when the birth is opened.
    if (!cells.lon) cells.lon = "0:00E";
    if (!cells.lat) cells.lat = "0:00N";
  }
  const auto read = ReadBirthText(cells);
  if (const auto* refused = std::get_if<BirthRefusal>(&read)) return RowProblem(*refused);
  return std::nullopt;
}

// Moves each row FindRefusal refuses from people to rejected, keeping rows parallel with people.
// rejected is then sorted by row, so these rejections and those from ReadPeopleCsv come in file
// order; stable_sort keeps rows with the same number in their order.
void RefuseWhatFindRefuses(PeopleCsvRead& read, const PlaceFinder& findPlace) {
  std::vector<RememberedBirth> people;
  std::vector<unsigned long long> rows;
  // Each place looked up once, however many rows name it.
  std::unordered_map<std::string, bool> found;
  PlaceFinder findOnce;
  if (findPlace) {
    // The memo holds `found` by reference and is used only inside this call; its key joins the
    // three parts with line ends.
    findOnce = [&](const BirthPlace& place) {
      const std::string key = place.city + '\n' + place.state + '\n' + place.country;
      const auto known = found.find(key);
      if (known != found.end()) return known->second;
      return found.emplace(key, findPlace(place)).first->second;
    };
  }
  for (std::size_t i = 0; i < read.people.size(); ++i) {
    // A person without a row number is reported as row 0.
    const unsigned long long row = i < read.rows.size() ? read.rows[i] : 0;
    if (auto problem = FindRefusal(read.people[i], findOnce)) {
      read.rejected.push_back({row, std::move(*problem)});
    } else {
      people.push_back(std::move(read.people[i]));
      rows.push_back(row);
    }
  }
  read.people = std::move(people);
  read.rows = std::move(rows);
  std::stable_sort(read.rejected.begin(), read.rejected.end(),
                   [](const RejectedRow& a, const RejectedRow& b) { return a.row < b.row; });
}

// Any failure to read becomes `unreadable` with its reason; a missing file gives ENOENT's text.
PeopleCsvRead ReadPeopleFile(const std::string& path) {
  FileBytes file = ReadRegularFile(path);
  if (file.error != 0) {
    PeopleCsvRead read;
    read.unreadable = Reason(file.error);
    return read;
  }
  return ReadPeopleBytes(file.bytes);
}

// XDG_DATA_HOME first, then HOME/.local/share, each only when it is an absolute path; empty when
// neither is.
std::string PeopleFilePath(const char* xdgDataHome, const char* home) {
  constexpr std::string_view kFile = "/orvane/people.csv";
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return xdgDataHome + std::string(kFile);
  if (home != nullptr && home[0] == '/') return home + std::string("/.local/share") + std::string(kFile);
  return {};
}

PeopleStore::PeopleStore(std::string path, const Clock& clock) : path_(std::move(path)), clock_(clock) {}

// Device, inode, size, and modification and change times in nanoseconds. A file replaced by rename
// gets a new inode, and a rewrite changes the times, so an equal mark is taken to mean the cached
// list still matches the file.
PeopleStore::FileMark PeopleStore::MarkOf(const struct stat& info) {
  constexpr long long kNsPerSecond = 1'000'000'000;
  return {info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec * kNsPerSecond + info.st_mtim.tv_nsec,
          info.st_ctim.tv_sec * kNsPerSecond + info.st_ctim.tv_nsec};
}

// folded_ is rebuilt together with people_, so the two stay index-aligned; people_ is assigned
// nowhere else.
void PeopleStore::SetPeople(std::vector<RememberedBirth> people) {
  people_ = std::move(people);
  folded_.clear();
  folded_.reserve(people_.size());
  for (const RememberedBirth& birth : people_) folded_.push_back(FoldName(birth.name));
}

// A file of only whitespace is marked blank and not parsed, so it is not refused for lacking a
// header.
PeopleStore::Snapshot PeopleStore::ReadSnapshot(const std::string& path) {
  Snapshot snapshot;
  FileBytes file = ReadRegularFile(path);
  snapshot.error = file.error;
  if (file.error != 0) return snapshot;
  snapshot.mark = MarkOf(file.info);
  snapshot.blank = file.bytes.find_first_not_of(" \t\r\n") == std::string::npos;
  if (!snapshot.blank) snapshot.read = ReadPeopleBytes(file.bytes);
  return snapshot;
}

// The first call takes the first read. Later calls reread the file if it has changed, unless
// writes are blocked, and their problems are not returned.
std::optional<std::string> PeopleStore::Load() {
  if (loaded_) {
    if (!blocked_) ReadAgain();  // a damaged file stops the next write, which says so
    return std::nullopt;
  }
  return TakeFirstRead(ReadSnapshot(path_));
}

// Takes a snapshot read beforehand only if the file's mark still matches it, or if both the
// snapshot and a fresh stat find no file; otherwise the file is read again.
std::optional<std::string> PeopleStore::Load(Snapshot ahead) {
  if (loaded_) return Load();
  struct stat info {};
  const bool exists = ::stat(path_.c_str(), &info) == 0;
  const bool same =
      exists ? ahead.mark && *ahead.mark == MarkOf(info) : errno == ENOENT && ahead.error == ENOENT;
  return TakeFirstRead(same ? std::move(ahead) : ReadSnapshot(path_));
}

// Sets the store's state from the first read. A missing file is an empty list; a file that cannot
// be read blocks writes for good; a blank or clean file is taken with its mark. A file with any
// rejected row is set aside and the list starts empty with no mark, so the next write makes a new
// file. If it cannot be set aside, writes are blocked.
std::optional<std::string> PeopleStore::TakeFirstRead(Snapshot file) {
  loaded_ = true;
  if (file.error == ENOENT) return std::nullopt;
  if (file.error != 0) {
    blocked_ = "The remembered births in " + path_ + " could not be read (" + Reason(file.error) +
               "), so Orvane will not write over them.";
    return blocked_;
  }
  if (file.blank) {
    mark_ = file.mark;
    return std::nullopt;
  }
  PeopleCsvRead& read = file.read;
  if (!read.unreadable && read.rejected.empty()) {
    SetPeople(std::move(read.people));
    mark_ = file.mark;
    return std::nullopt;
  }
  const std::string why = read.unreadable ? *read.unreadable
                                          : "row " + std::to_string(read.rejected.front().row) + ": " +
                                                read.rejected.front().problem;
  const auto kept = KeepAside(path_, clock_.Today());
  if (!kept) {
    blocked_ = "The remembered births in " + path_ + " could not be read (" + why +
               ") nor kept aside, so Orvane will not write over them.";
    return blocked_;
  }
  return "The remembered births in " + path_ + " could not be read (" + why + "). The file was kept as " +
         *kept + " and the list starts empty.";
}

// Rereads only when the mark differs, and a vanished file empties the list. Unlike the first read,
// a damaged file is not set aside: its problem is returned while the cached list and mark stay,
// and Change refuses to write.
std::optional<std::string> PeopleStore::ReadAgain() {
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) {
    if (errno != ENOENT) return Reason(errno);
    if (mark_) SetPeople({});  // forgotten elsewhere
    mark_.reset();
    return std::nullopt;
  }
  if (mark_ && *mark_ == MarkOf(info)) return std::nullopt;

  Snapshot file = ReadSnapshot(path_);
  if (file.error == ENOENT) {
    SetPeople({});
    mark_.reset();
    return std::nullopt;
  }
  if (file.error != 0) return Reason(file.error);
  const PeopleCsvRead& read = file.read;
  if (read.unreadable) return *read.unreadable;
  if (!read.rejected.empty()) {
    return "row " + std::to_string(read.rejected.front().row) + ": " + read.rejected.front().problem;
  }
  SetPeople(std::move(file.read.people));
  mark_ = file.mark;
  return std::nullopt;
}

// A linear search over the folded names; the first match wins.
std::optional<std::size_t> PeopleStore::IndexOf(std::string_view name) const {
  const std::string folded = FoldName(name);
  for (std::size_t i = 0; i < folded_.size(); ++i) {
    if (folded_[i] == folded) return i;
  }
  return std::nullopt;
}

// The steps are: load, refuse if blocked, make the folders, take the lock, and reread under it so
// that an edit made elsewhere becomes the base. The change is applied to a copy, the file is
// written whole, and only then is the copy adopted. A change that returns false writes nothing.
std::optional<std::string> PeopleStore::Change(
    const std::function<bool(std::vector<RememberedBirth>&)>& change) {
  Load();
  if (blocked_) return blocked_;
  const std::string failed = "The remembered births could not be written to " + path_ + ": ";
  if (const int error = MakeFolders(FolderOf(path_)); error != 0) return failed + Reason(error);
  const PeopleFileLock lock(path_);
  if (lock.Problem()) return failed + *lock.Problem() + '.';
  if (const auto problem = ReadAgain()) {
    return "The remembered births in " + path_ + " were changed elsewhere and cannot be read now (" +
           *problem + "), so Orvane will not write over them.";
  }
  std::vector<RememberedBirth> people = people_;
  if (!change(people)) return std::nullopt;
  RemoveLeftoverWrites(path_);
  if (auto error = WriteFileWhole(path_, PeopleCsv(people), kFileMode)) return failed + *error;
  SetPeople(std::move(people));
  // Still under the lock: what was just written is what the file holds.
  struct stat info {};
  if (::stat(path_.c_str(), &info) == 0) {
    mark_ = MarkOf(info);
  } else {
    mark_.reset();
  }
  return std::nullopt;
}

// A kept birth with the same folded name is replaced in place and keeps its position; otherwise
// the birth is appended.
std::optional<std::string> PeopleStore::Keep(const RememberedBirth& birth) {
  return Change([&birth](std::vector<RememberedBirth>& people) {
    const auto same = std::find_if(people.begin(), people.end(), [&](const RememberedBirth& kept) {
      return SameName(kept.name, birth.name);
    });
    if (same == people.end()) {
      people.push_back(birth);
    } else {
      *same = birth;
    }
    return true;
  });
}

// The index refers to the cached list, so the name is taken before Change rereads the file, and
// the entry is then found again by name in the list as it now is. An index out of range does
// nothing.
std::optional<std::string> PeopleStore::Remove(std::size_t index) {
  if (index >= people_.size()) return std::nullopt;
  const std::string name = people_[index].name;
  return Change([&name](std::vector<RememberedBirth>& people) {
    const auto same = std::find_if(people.begin(), people.end(),
                                   [&](const RememberedBirth& kept) { return SameName(kept.name, name); });
    if (same == people.end()) return false;  // forgotten elsewhere already
    people.erase(same);
    return true;
  });
}

// Counts read rows whose name is already kept; rows that repeat a name within `read` each count.
std::size_t PeopleStore::CountSameNames(const PeopleCsvRead& read) const {
  std::size_t count = 0;
  for (const RememberedBirth& birth : read.people) count += IndexOf(birth.name).has_value() ? 1 : 0;
  return count;
}

// Nothing is written when nothing was added or replaced. On a failed write, added and replaced are
// set to zero, while skipped is kept.
PeopleStore::ImportOutcome PeopleStore::Import(const PeopleCsvRead& read, bool replaceSameNames) {
  ImportOutcome outcome;
  outcome.rejected = read.rejected;
  if (read.unreadable) {
    outcome.failed = *read.unreadable;
    return outcome;
  }
  const auto error = Change([&](std::vector<RememberedBirth>& people) {
    outcome.added = outcome.replaced = outcome.skipped = 0;
    // Each name folded once, whatever the sizes.
    std::unordered_map<std::string, std::size_t> positions;
    positions.reserve(people.size() + read.people.size());
    for (std::size_t i = 0; i < people.size(); ++i) positions.emplace(FoldName(people[i].name), i);
    for (const RememberedBirth& birth : read.people) {
      // positions also takes the names this import adds, so a name repeated in the file is added
      // once, and its later rows are replaced or skipped like any kept name. A new name's index is
      // where it is about to be pushed.
      const auto [at, isNew] = positions.emplace(FoldName(birth.name), people.size());
      const std::size_t same = at->second;
      if (isNew) {
        people.push_back(birth);
        ++outcome.added;
      } else if (replaceSameNames) {
        people[same] = birth;
        ++outcome.replaced;
      } else {
        ++outcome.skipped;
      }
    }
    return outcome.added + outcome.replaced > 0;
  });
  if (error) {
    outcome.failed = error;
    outcome.added = outcome.replaced = 0;
  }
  return outcome;
}

// Writes the cached list after Load, so a change on disk since the last read is picked up unless
// writes are blocked.
std::optional<std::string> PeopleStore::Export(const std::string& path) {
  Load();
  if (auto error = WriteFileWhole(path, PeopleCsv(people_), kFileMode)) {
    return "The list could not be written to " + path + ": " + *error;
  }
  return std::nullopt;
}

// At most ten rejected rows are listed, one per line, followed by a count of the rest: 13
// rejections give ten lines and "and 3 more rows".
std::string ImportSummary(const PeopleStore::ImportOutcome& outcome) {
  std::string text = CountText(outcome.added, "birth", "births") + " added";
  if (outcome.replaced > 0) text += ", " + std::to_string(outcome.replaced) + " replaced";
  if (outcome.skipped > 0)
    text += ", " + std::to_string(outcome.skipped) + " already in the list kept as they were";
  text += '.';
  if (!outcome.rejected.empty()) {
    text += ' ' + CountText(outcome.rejected.size(), "row", "rows") + " could not be taken:";
    constexpr std::size_t kListed = 10;
    for (std::size_t i = 0; i < outcome.rejected.size() && i < kListed; ++i) {
      text += "\nrow " + std::to_string(outcome.rejected[i].row) + ": " + outcome.rejected[i].problem;
    }
    if (outcome.rejected.size() > kListed) {
      text += "\nand " + CountText(outcome.rejected.size() - kListed, "more row", "more rows");
    }
  }
  return text;
}

}  // namespace orvane
