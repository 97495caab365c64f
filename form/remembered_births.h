#pragma once
// The births Orvane remembers: one CSV file whose columns are orvane-chart's
// long options, exactly those that --batch reads, so that the same file gives
// every remembered person's chart on the command line and a file written for
// --batch can be brought in. A birth is kept as its cells, the texts that the
// command line would be given; the form is filled from them when it opens.

#include <array>
#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

#include "chart/clock.h"
#include "chart/translation.h"
#include "form/birth_form.h"
#include "form/birth_text.h"
#include "form/location_lookup.h"

namespace orvane {

// One remembered birth: a cell per column, as --batch reads it. An empty
// cell takes the command line's default.
struct RememberedBirth {
  std::string name;
  std::string date;  // YYYY-MM-DD
  std::string time;  // HH:MM, or "unknown"
  std::string zone;  // list position; empty with the birthplace's clock
  std::string tz;    // the birthplace's clock (IANA id); empty for a list entry
  std::string fold;  // earlier or later, with tz only
  // "City, State, Country" as the three boxes held them; commas separate
  // the boxes, so one typed inside a box comes back as a separator.
  std::string place;
  std::string lon;     // D:MM then E or W
  std::string lat;     // D:MM then N or S
  std::string dst;     // yes or no, with zone only
  std::string today;   // never written by the window; kept when a file brings it
  std::string zodiac;  // tropical or sidereal; empty: the window's own choice
  friend bool operator==(const RememberedBirth&, const RememberedBirth&) = default;
};

struct BirthColumn {
  std::string_view name;
  std::string RememberedBirth::*cell;
};

// The file's header, in this order. A new option of orvane-chart that
// --batch reads takes one line here and one member above.
inline constexpr std::array<BirthColumn, 12> kBirthColumns{{
    {"name", &RememberedBirth::name},
    {"date", &RememberedBirth::date},
    {"time", &RememberedBirth::time},
    {"zone", &RememberedBirth::zone},
    {"tz", &RememberedBirth::tz},
    {"fold", &RememberedBirth::fold},
    {"place", &RememberedBirth::place},
    {"lon", &RememberedBirth::lon},
    {"lat", &RememberedBirth::lat},
    {"dst", &RememberedBirth::dst},
    {"today", &RememberedBirth::today},
    {"zodiac", &RememberedBirth::zodiac},
}};

// The birth as the form holds it, after a reading; `place` is the three
// boxes. The name is kept without spaces at its ends.
RememberedBirth RememberBirth(const BirthForm& form, const BirthPlace& place);

// A remembered birth turned back into the form.
struct OpenedBirth {
  BirthForm form;
  BirthPlace place;
  // A zone, daylight-saving or tz cell was given: the place does not bring
  // its own clock.
  bool zoneGiven = false;
  // A zodiac cell was given; without one the window keeps its own choice.
  bool zodiacGiven = false;
  // The first cell that could not be read, in the words orvane-chart --batch
  // uses ("date '1990/04/12': expected a date as YYYY-MM-DD"); the form then
  // holds the cells read before it. A tz cell is not looked up here.
  std::optional<std::string> problem;
};

OpenedBirth OpenBirth(const RememberedBirth& birth);

// A kept name as the Name box can hold it: its letters in capitals, with
// what the box refuses left out ("Seán O'Brien" becomes "SEÁN O'BRIEN");
// a name written for --batch or by hand may hold more.
std::string NameBoxText(std::string_view name);

// The form in which names are compared: upper case by Unicode's rules, then
// folded as places are (FoldForSearch), so that case in any script, the
// accents of Latin letters and spaces at the ends do not count.
std::string FoldName(std::string_view name);

// Names are the same when their FoldName is.
bool SameName(std::string_view a, std::string_view b);

// The people whose name, or a word of it, begins with `typed` (case and
// accents aside), those whose whole name begins with it first, each group in
// the list's order. Nothing for empty text. `foldedNames` are the names as
// FoldName gives them, in the list's order (PeopleStore::FoldedNames).
std::vector<std::size_t> PeopleMatching(std::span<const std::string> foldedNames, std::string_view typed);

// The last line of a list of names cut short: "and 1,234 more: type more of
// the name".
std::string MoreNameMatchesText(std::size_t more);

// The most births the Remembered Births window lists; the file keeps them all.
inline constexpr std::size_t kPeopleListed = 1000;

// Said under that list when it is cut short: "The first 1,000 of 25,000
// births are listed. ..."; `kept` counts those that match what is typed.
std::string PeopleListedText(std::size_t listed, std::size_t kept);

// "12 April 1992, 05:30" (or ", time unknown"); the cells as they stand when
// they cannot be read.
std::string BirthDateText(const RememberedBirth& birth);

// The zodiac the birth is read in: its own, or `windowChoice` when it has
// none (or one that cannot be read).
Zodiac BirthZodiac(const RememberedBirth& birth, Zodiac windowChoice);

// The Moon's sign name ("Aries") of the birth as the window's Find gives it,
// in BirthZodiac(birth, windowChoice); empty when the form would refuse it
// or the place has no coordinates.
std::string MoonSignName(const RememberedBirth& birth, Zodiac windowChoice = Zodiac::kTropical);

// What Remember This Birth tells the user it kept: "RAVI KUMAR is
// remembered: 12 April 1992, 05:30, Delhi, India, tropical zodiac." With
// `already`, that it was kept just so before.
std::string RememberedMessage(const RememberedBirth& birth, bool already);

// Why Remember This Birth keeps nothing after Back and an edit of the form.
inline constexpr std::string_view kMsgRememberAfterEdit = QT_TRANSLATE_NOOP(
    "Message",
    "The form has changed since the reading, so there is nothing to remember yet. \"Find My Moon Sign\" "
    "reads it; then Remember This Birth (Ctrl+D) keeps it.");

// The file's whole text: the header and one record per birth, each cell
// guarded against a spreadsheet's formulas (GuardedCell); every reader of the
// file takes the guard off again.
std::string PeopleCsv(std::span<const RememberedBirth> people);

// A data row that could not be taken, numbered from 1 as --batch numbers them.
struct RejectedRow {
  unsigned long long row = 0;
  std::string problem;
};

struct PeopleCsvRead {
  std::vector<RememberedBirth> people;
  std::vector<unsigned long long> rows;  // each person's row, as RejectedRow numbers it
  std::vector<RejectedRow> rejected;
  // The file as a whole could not be read (no header, an unknown column);
  // nothing else is then filled in.
  std::optional<std::string> unreadable;
};

// Reads a file in the columns --batch reads, in any order and any subset.
// A row is rejected when it is not a well-formed record of the header's
// width, has no name, or a cell cannot be read; the form's own checks (a
// day the month lacks, an unknown zone) are left to the form it opens in.
// `expectedRows` makes room for that many people at once.
PeopleCsvRead ReadPeopleCsv(std::istream& in, std::size_t expectedRows = 0);

// The same from a file, which must be a regular file; `unreadable` says why
// when it cannot be opened or read.
PeopleCsvRead ReadPeopleFile(const std::string& path);

// Whether the atlas finds `place` clearly enough to bring its coordinates,
// as the window's look-up does when a birth without them is opened.
using PlaceFinder = std::function<bool(const BirthPlace& place)>;

// Why Find could not read `birth`, in the words orvane-chart --batch uses
// for the same cell: a cell that cannot be read, the window's own checks
// ("date '1988-02-30': Please Enter Correct Date Or Month!"), or no
// coordinates where `findPlace` (when given) does not find the place.
// Nothing when it can be read.
std::optional<std::string> FindRefusal(const RememberedBirth& birth, const PlaceFinder& findPlace);

// Moves every person of `read` that FindRefusal refuses to `read.rejected`,
// which stays in the order of the rows.
void RefuseWhatFindRefuses(PeopleCsvRead& read, const PlaceFinder& findPlace);

// Where the people file lives: $XDG_DATA_HOME/orvane/people.csv, or
// ~/.local/share/orvane/people.csv when XDG_DATA_HOME is unset, empty or not
// absolute. Empty when neither gives an absolute folder. Either argument may
// be null, as getenv gives them.
std::string PeopleFilePath(const char* xdgDataHome, const char* home);

// The remembered births and the file they live in. The file is read the
// first time anything asks for it, and read again whenever it has changed
// since (another window, a hand edit). Every change takes the lock beside the
// file (people.csv.lock), reads the file again, makes the change to what is
// there now and writes the whole file through the checked writer (created
// 0600, its folder 0700); of two changes to one person the later wins. The
// file is never written over when it could not be read: a damaged file found
// at the first read is kept aside under a dated name and the list starts
// empty; one damaged later stops the writes.
class PeopleStore {
 public:
  // The file as one read or write left it; another mark means it changed.
  struct FileMark {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;
    friend bool operator==(const FileMark&, const FileMark&) = default;
  };

  // The file read and its births made, before a store takes them: made on
  // any thread, so that a long file is read off the user's way.
  struct Snapshot {
    int error = 0;  // 0, or why the file could not be read; ENOENT when there is none
    std::optional<FileMark> mark;
    bool blank = false;  // nothing but white space
    PeopleCsvRead read;
  };
  static Snapshot ReadSnapshot(const std::string& path);

  PeopleStore(std::string path, const Clock& clock);

  // Reads the file if it has not been read, or again if it has changed.
  // Returns, once, what the user should be told: where a damaged file was
  // kept, or why it could not be read at all.
  std::optional<std::string> Load();
  // The same, the first time from `ahead` (ReadSnapshot of this store's
  // path) unless the file has changed since it was made.
  std::optional<std::string> Load(Snapshot ahead);

  const std::vector<RememberedBirth>& People() const { return people_; }
  // People()'s names as FoldName gives them, for PeopleMatching.
  const std::vector<std::string>& FoldedNames() const { return folded_; }
  std::optional<std::size_t> IndexOf(std::string_view name) const;
  const std::string& Path() const { return path_; }

  // Keeps `birth`, in place of the one of the same name if there is one.
  // Returns nothing on success, else the message to show. Either way the
  // list is then what the file holds.
  std::optional<std::string> Keep(const RememberedBirth& birth);
  // Forgets the person at `index` of People(), by name.
  std::optional<std::string> Remove(std::size_t index);

  struct ImportOutcome {
    std::size_t added = 0;
    std::size_t replaced = 0;
    std::size_t skipped = 0;  // same name as a kept birth, not replaced
    std::vector<RejectedRow> rejected;
    std::optional<std::string> failed;  // the file unreadable, or the write failed
  };
  // Adds every good row of `read` (rows rejected there are reported back);
  // a row whose name is already kept replaces it when `replaceSameNames`,
  // else is skipped.
  ImportOutcome Import(const PeopleCsvRead& read, bool replaceSameNames);
  // How many good rows of `read` name a birth already kept.
  std::size_t CountSameNames(const PeopleCsvRead& read) const;

  // Writes the whole list to `path` (0600 when new).
  std::optional<std::string> Export(const std::string& path);

 private:
  static FileMark MarkOf(const struct stat& info);
  std::optional<std::string> TakeFirstRead(Snapshot read);

  // Reads the file again when its mark is not the one last seen. The reason
  // when it now cannot be read; the list is then as it was.
  std::optional<std::string> ReadAgain();
  // Under the lock: the file read again, `change` made to its people (false:
  // nothing to write) and the result written.
  std::optional<std::string> Change(const std::function<bool(std::vector<RememberedBirth>&)>& change);
  void SetPeople(std::vector<RememberedBirth> people);

  std::string path_;
  const Clock& clock_;  // dates the name of a damaged file kept aside
  bool loaded_ = false;
  std::vector<RememberedBirth> people_;
  std::vector<std::string> folded_;
  std::optional<FileMark> mark_;  // nothing: there was no file
  // Why the file must not be written: it exists but could not be read, nor
  // kept aside.
  std::optional<std::string> blocked_;
};

// "2 births added, 1 replaced. 1 row could not be taken:\nrow 3: date ..."
std::string ImportSummary(const PeopleStore::ImportOutcome& outcome);

}  // namespace orvane
