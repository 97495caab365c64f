// The remembered births: the cells a form is kept as, the CSV file in the
// --batch columns, and the store that never loses what it holds.

#include "form/remembered_births.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "atlas/fold.h"
#include "form/find_command.h"
#include "form/time_zones.h"
#include "reading/sign_table.h"
#include "tests/support/find.h"
#include "tests/support/recording_panel.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// A fixed today, so the date in a damaged file's kept-aside name is known in advance:
// people-damaged-2026-12-13.csv below.
const FixedClock kClock(CivilDate{2026, 12, 13});

std::string ReadAll(const fs::path& path) {
  // Opened in binary, so the bytes come back exactly as written, with no line-end translation. A
  // file that cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, std::string_view bytes) {
  // A temporary stream that creates or truncates the file. A failed write is not reported here.
  std::ofstream(path, std::ios::binary) << bytes;
}

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  // Keeps the permission bits together with the setuid, setgid and sticky bits (07777), so 0600
  // compares exactly. A failed stat fails the calling test.
  return info.st_mode & 07777;
}

// A folder of its own for each test, as $XDG_DATA_HOME would be.
class DataHome : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep concurrent test processes and separate tests out of
    // each other's folders. Removing the folder first clears whatever an earlier run left behind.
    folder_ = fs::temp_directory_path() / ("orvane-people-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Passes folder_ as the data home with no home folder, which gives folder_/orvane/people.csv.
  fs::path File() const { return PeopleFilePath(folder_.c_str(), nullptr); }

  fs::path folder_;
};

// A form for 12 April 1992 at 05:30. monthIndex counts from zero, so 3 is April, as the cell
// 1992-04-12 at 483 shows.
BirthForm Form(std::string name) {
  BirthForm form;
  form.name = std::move(name);
  form.monthIndex = 3;
  form.day = "12";
  form.year = "1992";
  form.hour = "5";
  form.minute = "30";
  form.zonePosition = 34;  // IST
  form.lonDeg = "77";
  form.lonMin = "13";
  form.latDeg = "28";
  form.latMin = "36";
  return form;
}

// One round-trip case: a label for SCOPED_TRACE, the form, and the place typed with it.
struct KeptCase {
  const char* what;
  BirthForm form;
  BirthPlace place;
};

std::vector<KeptCase> KeptCases() {
  std::vector<KeptCase> cases;
  cases.push_back({"a list zone", Form("RAVI KUMAR"), {"Delhi", "Delhi", "India"}});

  BirthForm london = Form("ANNA BERG");
  london.monthIndex = 9;
  london.day = "31";
  london.year = "2021";
  london.hour = "1";
  london.minute = "30";
  // The birthplace's own clock, named by zoneId. Clocks in London went back on 31 October 2021
  // (monthIndex 9), so 01:30 happened twice, and Fold::Later picks the second one.
  london.zonePosition = kBirthplaceClockPosition;
  london.zoneId = "Europe/London";
  london.fold = Fold::Later;
  london.east = false;
  london.lonDeg = "0";
  london.lonMin = "7";
  london.latDeg = "51";
  london.latMin = "30";
  cases.push_back({"the birthplace's clock, later reading", london, {"London", "England", "United Kingdom"}});

  // The comma and the quotes force the name cell to be quoted, with its quotes doubled, and the
  // accent checks that UTF-8 bytes pass through unchanged.
  BirthForm south = Form("Seán O'Brien, \"Jr.\"");
  south.timeUnknown = true;
  south.zonePosition = 8;  // AEST
  south.daylightSaving = true;
  south.south = true;
  south.lonDeg = "151";
  south.lonMin = "12";
  south.latDeg = "33";
  south.latMin = "52";
  south.zodiac = Zodiac::kSidereal;
  cases.push_back(
      {"commas, quotes and accents; time unknown; south; DST; sidereal", south, {"Sydney", "", "Australia"}});

  BirthForm bare = Form("ZOË");
  bare.monthIndex = 0;
  bare.day = "1";
  bare.year = "1901";
  bare.hour = "0";
  bare.minute = "0";
  bare.zonePosition = kDefaultTimeZone;
  cases.push_back({"no place, the first day of the lists", bare, {}});

  // The line end must come back from the file as part of the name and must not end the row.
  BirthForm multiline = Form("LINE\nBREAK");
  cases.push_back({"a line end in a name; a city alone", multiline, {"Pune", "", ""}});
  return cases;
}

void ExpectSameForm(const BirthForm& got, const BirthForm& want) {
  EXPECT_EQ(got.name, want.name);
  EXPECT_EQ(got.monthIndex, want.monthIndex);
  EXPECT_EQ(got.day, want.day);
  EXPECT_EQ(got.year, want.year);
  EXPECT_EQ(got.timeUnknown, want.timeUnknown);
  // Hour and minute are compared only when the time is known, because an unknown time is written
  // as the single word "unknown" (see 498) and its boxes are not kept.
  if (!want.timeUnknown) {
    EXPECT_EQ(got.hour, want.hour);
    EXPECT_EQ(got.minute, want.minute);
  }
  EXPECT_EQ(got.zonePosition, want.zonePosition);
  EXPECT_EQ(got.zoneId, want.zoneId);
  EXPECT_EQ(got.fold, want.fold);
  EXPECT_EQ(got.daylightSaving, want.daylightSaving);
  EXPECT_EQ(got.lonDeg, want.lonDeg);
  EXPECT_EQ(got.lonMin, want.lonMin);
  EXPECT_EQ(got.latDeg, want.latDeg);
  EXPECT_EQ(got.latMin, want.latMin);
  EXPECT_EQ(got.east, want.east);
  EXPECT_EQ(got.south, want.south);
  EXPECT_EQ(got.zodiac, want.zodiac);
}

TEST(RememberedBirths, TheHeaderIsTheBatchColumns) {
  // With no people, only the header is written, in the column order that --batch takes.
  const std::string text = PeopleCsv({});
  EXPECT_EQ(text, "name,date,time,zone,tz,fold,place,lon,lat,dst,today,zodiac\n");
}

TEST(RememberedBirths, CellsAreWhatTheCommandLineTakes) {
  // The name and the city are trimmed. The place is joined with ", " and quoted because it holds
  // commas, and an empty cell is written for tz, fold and today.
  const RememberedBirth ravi = RememberBirth(Form("  RAVI KUMAR "), {" Delhi", "Delhi", "India"});
  EXPECT_EQ(PeopleCsv(std::span(&ravi, 1)),
            "name,date,time,zone,tz,fold,place,lon,lat,dst,today,zodiac\n"
            "RAVI KUMAR,1992-04-12,05:30,34,,,\"Delhi, Delhi, India\",77:13E,28:36N,no,,tropical\n");

  const KeptCase london = KeptCases()[1];
  const RememberedBirth anna = RememberBirth(london.form, london.place);
  EXPECT_EQ(anna.time, "01:30");
  EXPECT_EQ(anna.tz, "Europe/London");
  EXPECT_EQ(anna.fold, "later");
  EXPECT_EQ(anna.zone, "");  // the command line refuses tz with zone or dst
  EXPECT_EQ(anna.dst, "");
  EXPECT_EQ(anna.lon, "0:7W");

  BirthForm unknown = Form("X");
  unknown.timeUnknown = true;
  EXPECT_EQ(RememberBirth(unknown, {}).time, "unknown");
}

// Each case goes form → RememberBirth → PeopleCsv → ReadPeopleCsv → OpenBirth. It must come back
// with the same cells, then the same form boxes and place, with no rows rejected.
TEST(RememberedBirths, EveryColumnRoundTripsThroughTheFileIntoTheForm) {
  const std::vector<KeptCase> cases = KeptCases();
  std::vector<RememberedBirth> people;
  for (const KeptCase& c : cases) people.push_back(RememberBirth(c.form, c.place));
  std::istringstream file(PeopleCsv(people));
  const PeopleCsvRead read = ReadPeopleCsv(file);
  ASSERT_FALSE(read.unreadable);
  EXPECT_TRUE(read.rejected.empty());
  ASSERT_EQ(read.people.size(), people.size());
  for (std::size_t i = 0; i < people.size(); ++i) {
    const KeptCase& c = cases[i];
    SCOPED_TRACE(c.what);
    EXPECT_EQ(read.people[i], people[i]);
    const OpenedBirth opened = OpenBirth(read.people[i]);
    EXPECT_FALSE(opened.problem) << *opened.problem;
    ExpectSameForm(opened.form, c.form);
    EXPECT_EQ(opened.place.city, c.place.city);
    EXPECT_EQ(opened.place.state, c.place.state);
    EXPECT_EQ(opened.place.country, c.place.country);
  }
}

TEST(RememberedBirths, AFileWrittenForTheCommandLineOpens) {
  // Any order, any subset, abbreviations, capitals and a byte order mark.
  std::istringstream file(
      "\xEF\xBB\xBF"
      "lat, lon ,name,date,time,zone,dst\r\n"
      "28:36n,77:13e,Ravi,1992-4-2,5:30,ist,YES\r\n");
  const PeopleCsvRead read = ReadPeopleCsv(file);
  ASSERT_FALSE(read.unreadable);
  ASSERT_EQ(read.people.size(), 1U);
  const OpenedBirth opened = OpenBirth(read.people[0]);
  ASSERT_FALSE(opened.problem);
  EXPECT_EQ(opened.form.name, "Ravi");
  // "1992-4-2" opens as monthIndex 3 and the day "2" with no leading zero. "ist" opens as zone
  // position 34, and "YES" counts as daylight saving.
  EXPECT_EQ(opened.form.monthIndex, 3);
  EXPECT_EQ(opened.form.day, "2");
  EXPECT_EQ(opened.form.hour, "5");
  EXPECT_EQ(opened.form.zonePosition, 34);
  EXPECT_TRUE(opened.form.daylightSaving);
  EXPECT_TRUE(opened.form.east);
  EXPECT_FALSE(opened.form.south);
  EXPECT_TRUE(opened.zoneGiven);
}

TEST(RememberedBirths, ImportKeepsGoodRowsAndNumbersBadOnes) {
  // Rows are numbered from 1 after the header, and the blank line takes no number, so BAD TIME is
  // row 3. Row 8's quoted name with doubled quotes is taken whole, and row 10 is kept despite its
  // longitude of 200°.
  std::istringstream file(
      "name,date,time,zone,lon,lat\n"
      "GOOD ONE,1990-01-01,10:00,29,0:10W,51:30N\n"          // row 1
      "BAD DATE,1990/01/01,10:00,29,0:10W,51:30N\n"          // row 2
      "\n"                                                   // not a row
      "BAD TIME,1990-01-01,25:00,29,0:10W,51:30N\n"          // row 3
      ",1990-01-01,10:00,29,0:10W,51:30N\n"                  // row 4: no name
      "SHORT,1990-01-01\n"                                   // row 5
      "BAD ZONE,1990-01-01,10:00,NST,0:10W,51:30N\n"         // row 6: names two entries
      "\"OPEN QUOTE,1990-01-01,10:00,29,0:10W,51:30N\n"      // row 7
      "\"Smith, Jo \"\"JJ\"\"\",1990-01-02,,,1:00E,1:00S\n"  // row 8
      "BAD LON,1990-01-01,10:00,29,20:10X,51:30N\n"          // row 9
      // Read whole; the form's own checks speak when it is opened.
      "FAR WEST,1990-01-01,10:00,29,200:10W,51:30N\n");  // row 10
  PeopleCsvRead read = ReadPeopleCsv(file);
  ASSERT_FALSE(read.unreadable);
  ASSERT_EQ(read.people.size(), 3U);
  EXPECT_EQ(read.people[0].name, "GOOD ONE");
  EXPECT_EQ(read.people[1].name, "Smith, Jo \"JJ\"");
  EXPECT_EQ(read.people[2].name, "FAR WEST");
  std::vector<unsigned long long> rows;
  for (const RejectedRow& r : read.rejected) rows.push_back(r.row);
  EXPECT_EQ(rows, (std::vector<unsigned long long>{2, 3, 4, 5, 6, 7, 9}));
  EXPECT_NE(read.rejected[0].problem.find("date '1990/01/01'"), std::string::npos)
      << read.rejected[0].problem;
  // rejected[2] is row 4, the missing name, and it carries the form's own message behind the
  // column name.
  EXPECT_EQ(read.rejected[2].problem, "name: Please Enter Name");

  // ImportSummary is built from the outcome alone: a first line with the counts, then one "row N:
  // problem" line for each rejected row.
  PeopleStore::ImportOutcome outcome;
  outcome.added = 2;
  outcome.rejected = read.rejected;
  const std::string summary = ImportSummary(outcome);
  EXPECT_EQ(summary.substr(0, summary.find('\n')), "2 births added. 7 rows could not be taken:");
  EXPECT_NE(summary.find("\nrow 2: date '1990/01/01'"), std::string::npos) << summary;
}

TEST(RememberedBirths, AFileThatIsNotThisCsvIsUnreadable) {
  // In order: no header at all, a header without the columns a birth needs, a column named twice,
  // and a quote left open in the header. Each makes the whole file unreadable instead of rejecting
  // rows.
  for (const char* text : {"", "name,colour\nA,red\n", "name,name\n", "\"name\n"}) {
    SCOPED_TRACE(text);
    std::istringstream file(text);
    EXPECT_TRUE(ReadPeopleCsv(file).unreadable);
  }
}

TEST(RememberedBirths, TheFileLivesUnderTheDataHome) {
  // A data home is taken only when it is an absolute path. Otherwise the home folder's
  // .local/share is used, and with no absolute home either the path is empty.
  EXPECT_EQ(PeopleFilePath("/x/data", "/home/a"), "/x/data/orvane/people.csv");
  EXPECT_EQ(PeopleFilePath("relative", "/home/a"), "/home/a/.local/share/orvane/people.csv");
  EXPECT_EQ(PeopleFilePath("", "/home/a"), "/home/a/.local/share/orvane/people.csv");
  EXPECT_EQ(PeopleFilePath(nullptr, "/home/a"), "/home/a/.local/share/orvane/people.csv");
  EXPECT_EQ(PeopleFilePath(nullptr, nullptr), "");
  EXPECT_EQ(PeopleFilePath(nullptr, "home"), "");
}

TEST(RememberedBirths, NamesMatchByTheirStartOrAWordsStartAccentsAndCaseAside) {
  std::vector<RememberedBirth> people(4);
  people[0].name = "ANNA SMITH";
  people[1].name = "BOB ANNAN";
  people[2].name = "Ánna Ölund";
  people[3].name = "JOHN";
  std::vector<std::string> folded;
  for (const RememberedBirth& birth : people) folded.push_back(FoldName(birth.name));
  // Names that begin with the query come first, in list order (0, then 2). Then come names where
  // only a later word begins with it, such as "BOB ANNAN".
  EXPECT_EQ(PeopleMatching(folded, "ann"), (std::vector<std::size_t>{0, 2, 1}));
  EXPECT_EQ(PeopleMatching(folded, "OL"), (std::vector<std::size_t>{2}));
  EXPECT_EQ(PeopleMatching(folded, "ölu"), (std::vector<std::size_t>{2}));
  EXPECT_TRUE(PeopleMatching(folded, "").empty());
  EXPECT_TRUE(PeopleMatching(folded, "X").empty());
  // Trailing spaces, accents and case are all set aside when names are compared.
  EXPECT_TRUE(SameName("Ánna Ölund ", "ANNA OLUND"));
  // The box keeps a name's letters in capitals and leaves out what it
  // refuses.
  EXPECT_EQ(NameBoxText("Seán O'Brien, \"Jr.\" "), "SEÁN OBRIEN JR");
  EXPECT_EQ(NameBoxText("Zoë"), "ZOË");
  // Case aside in any script.
  EXPECT_TRUE(SameName("Σωκράτης", "ΣΩΚΡΆΤΗΣ"));
  // Full case folding is used, so ß matches "SS" and not just a one-letter lowercase form.
  EXPECT_TRUE(SameName("straße", "STRASSE"));
  // Folding never makes a name equal to a longer one that begins with it.
  EXPECT_FALSE(SameName("Иван", "Ивана"));
  const std::vector<std::string> scripts = {FoldName("ΣΩΚΡΆΤΗΣ"), FoldName("Иван Петров"),
                                            FoldName("李小龍")};
  EXPECT_EQ(PeopleMatching(scripts, "σωκ"), (std::vector<std::size_t>{0}));
  EXPECT_EQ(PeopleMatching(scripts, "петр"), (std::vector<std::size_t>{1}));
  EXPECT_EQ(PeopleMatching(scripts, "李"), (std::vector<std::size_t>{2}));
}

TEST(RememberedBirths, TheListsSignIsTheFindCommands) {
  for (const KeptCase& c : KeptCases()) {
    SCOPED_TRACE(c.what);
    // The list's sign must be the one Find gives for the same form on the fixed today.
    const FindResult session = testing::FindOfForm(c.form, kClock.Today());
    ASSERT_NE(FindSign(session.strSignCode), nullptr);
    EXPECT_EQ(MoonSignName(RememberBirth(c.form, c.place)), FindSign(session.strSignCode)->name);
  }
  // With neither a place nor coordinates there is no reading, so the sign name is empty.
  RememberedBirth noPlace;
  noPlace.name = "NO PLACE";
  noPlace.date = "1990-01-01";
  EXPECT_EQ(MoonSignName(noPlace), "");
}

TEST_F(DataHome, KeptBirthsAreWrittenPrivatelyAndReadBack) {
  PeopleStore store(File(), kClock);
  EXPECT_FALSE(store.Load());  // no file yet: an empty list, nothing to say
  const auto cases = KeptCases();
  for (const KeptCase& c : cases) ASSERT_FALSE(store.Keep(RememberBirth(c.form, c.place)));
  // The file is 0600 and the folder made for it is 0700.
  EXPECT_EQ(ModeOf(File()), 0600U);
  EXPECT_EQ(ModeOf(File().parent_path()), 0700U);

  // The same name, in other capitals, replaces the kept birth in its place.
  BirthForm again = cases[0].form;
  // The same name in other capitals replaces the entry at its index, so the count stays the same
  // and entry 0 carries the new day.
  again.name = "ravi kumar";
  again.day = "13";
  ASSERT_FALSE(store.Keep(RememberBirth(again, {})));
  ASSERT_EQ(store.People().size(), cases.size());
  EXPECT_EQ(store.People()[0].date, "1992-04-13");

  // A second store on the same file reads back exactly what the first one holds.
  PeopleStore reopened(File(), kClock);
  EXPECT_FALSE(reopened.Load());
  EXPECT_EQ(reopened.People(), store.People());

  // Remove writes at once: a third store reading the file sees one birth fewer, and the removed
  // name is no longer found.
  ASSERT_FALSE(reopened.Remove(0));
  PeopleStore third(File(), kClock);
  third.Load();
  EXPECT_EQ(third.People().size(), cases.size() - 1);
  EXPECT_FALSE(third.IndexOf("RAVI KUMAR"));
}

TEST_F(DataHome, ADamagedFileIsKeptAsideAndNeverWrittenOver) {
  fs::create_directories(File().parent_path());
  // Row 2 ("B") has a bad date, so the whole file counts as damaged.
  const std::string damaged = "name,date\nA,1990-01-01\nB,not a date\n";
  WriteAll(File(), damaged);
  // This name is already taken, so the store must choose the next one, ending in -2.
  const fs::path kept = File().parent_path() / "people-damaged-2026-12-13.csv";
  WriteAll(kept, "an earlier one");  // never replaced either

  PeopleStore store(File(), kClock);
  // Load moves the damaged file aside under a name with the clock's date, names that path and the
  // bad row, and starts with an empty list.
  const auto notice = store.Load();
  ASSERT_TRUE(notice);
  const fs::path second = File().parent_path() / "people-damaged-2026-12-13-2.csv";
  EXPECT_NE(notice->find(second.string()), std::string::npos) << *notice;
  EXPECT_NE(notice->find("row 2"), std::string::npos) << *notice;
  EXPECT_TRUE(store.People().empty());
  EXPECT_FALSE(store.Load());  // told once

  ASSERT_FALSE(store.Keep(RememberBirth(Form("NEW"), {})));
  // The damaged bytes survive unchanged in the kept-aside file after the next write.
  EXPECT_EQ(ReadAll(second), damaged);
  EXPECT_EQ(ReadAll(kept), "an earlier one");
  PeopleStore reopened(File(), kClock);
  EXPECT_FALSE(reopened.Load());
  EXPECT_EQ(reopened.People().size(), 1U);
}

TEST_F(DataHome, AFileThatCannotBeReadIsNotWrittenOver) {
  // Load reports that the path is unreadable. Keep then refuses, leaving the folder in place and
  // the list empty.
  fs::create_directories(File());  // a folder where the file should be
  PeopleStore store(File(), kClock);
  ASSERT_TRUE(store.Load());
  const auto refused = store.Keep(RememberBirth(Form("NEW"), {}));
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find("will not write over"), std::string::npos) << *refused;
  EXPECT_TRUE(fs::is_directory(File()));
  EXPECT_TRUE(store.People().empty());
}

TEST_F(DataHome, ImportAddsGoodRowsAndAsksBeforeReplacing) {
  PeopleStore store(File(), kClock);
  ASSERT_FALSE(store.Keep(RememberBirth(Form("RAVI KUMAR"), {})));
  std::istringstream file(
      "name,date,time,zone,lon,lat\n"
      "Ravi Kumar,2000-01-01,10:00,29,0:10W,51:30N\n"
      "NEW ONE,2000-01-01,10:00,29,0:10W,51:30N\n"
      "BAD,2000-01-01,99:00,29,0:10W,51:30N\n");
  const PeopleCsvRead read = ReadPeopleCsv(file);
  // The name is compared with case set aside, so "Ravi Kumar" counts as the one already kept.
  EXPECT_EQ(store.CountSameNames(read), 1U);

  // Without replacing, the birth already kept is skipped and left with its 1992 date, NEW ONE is
  // added, and the bad hour is reported as row 3.
  const auto kept = store.Import(read, false);
  EXPECT_EQ(kept.added, 1U);
  EXPECT_EQ(kept.skipped, 1U);
  ASSERT_EQ(kept.rejected.size(), 1U);
  EXPECT_EQ(kept.rejected[0].row, 3U);
  EXPECT_EQ(store.People()[0].date, "1992-04-12");

  // NEW ONE is now kept as well, so both rows count as replaced, nothing is added, and the list
  // stays at two.
  const auto replaced = store.Import(read, true);
  EXPECT_EQ(replaced.replaced, 2U);
  EXPECT_EQ(store.People()[0].date, "2000-01-01");
  EXPECT_EQ(store.People().size(), 2U);

  const fs::path exported = folder_ / "out.csv";
  // Export writes the same bytes as the store's own file.
  ASSERT_FALSE(store.Export(exported.string()));
  EXPECT_EQ(ReadAll(exported), ReadAll(File()));
}

// Runs `run` in a child process and returns its wait status.
int InChild(const std::function<void()>& run) {
  const pid_t child = ::fork();
  // The child runs the task and then leaves with _exit, so it never returns into the test runner
  // or runs its exit handlers.
  if (child == 0) {
    run();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

TEST_F(DataHome, AWriteCutShortLeavesTheOldFileWhole) {
  PeopleStore store(File(), kClock);
  ASSERT_FALSE(store.Keep(RememberBirth(Form("FIRST"), {})));
  const std::string before = ReadAll(File());

  // A full disk: every write beyond 4 KiB fails.
  const int full = InChild([&] {
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of killing the
    // child, so the store has to see the failure and report it.
    std::signal(SIGXFSZ, SIG_IGN);
    // The soft and hard limits are both 4096 bytes.
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    PeopleStore child(File(), kClock);
    for (int i = 0; i < 200; ++i) {
      // Exit status 3 means a Keep reported a problem. Status 0 means all 200 Keeps claimed
      // success, which the check at 759 fails.
      if (child.Keep(RememberBirth(Form("PERSON " + std::to_string(i)), {}))) ::_exit(3);
    }
    ::_exit(0);
  });
  ASSERT_TRUE(WIFEXITED(full));
  EXPECT_EQ(WEXITSTATUS(full), 3) << "the write past the limit was not reported";
  PeopleStore afterFull(File(), kClock);
  // After the failed write, the file still reads without a notice, stays within the limit, and
  // begins with what it held before.
  EXPECT_FALSE(afterFull.Load());
  EXPECT_LE(fs::file_size(File()), 4096U);
  EXPECT_EQ(ReadAll(File()).substr(0, before.size()), before);

  // The process killed at any moment: the file is always one whole list.
  for (int attempt = 0; attempt < 6; ++attempt) {
    const pid_t child = ::fork();
    if (child == 0) {
      PeopleStore writer(File(), kClock);
      // Names cycle over 50, so the same names are replaced and the list stops growing. SIGKILL
      // lands after 20 ms, then 35 ms and so on up to 95 ms, so the kill falls at different points
      // of a write.
      for (int i = 0;; ++i) writer.Keep(RememberBirth(Form("P " + std::to_string(i % 50)), {}));
    }
    ::usleep(static_cast<useconds_t>(20000 + 15000 * attempt));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    PeopleStore reader(File(), kClock);
    // Every reader finds a whole list with no damage notice, holding at least FIRST.
    EXPECT_FALSE(reader.Load()) << "attempt " << attempt;
    EXPECT_GE(reader.People().size(), 1U);
  }
}

// Two processes that read the file before either wrote: each change is made
// to what the file holds when it is written, so neither loses the other's.
TEST_F(DataHome, TwoWritersKeepEachOthersBirths) {
  PeopleStore window(File(), kClock);
  // window has written CARL, and other has read that list before BERT is written by the child.
  ASSERT_FALSE(window.Keep(RememberBirth(Form("CARL"), {})));
  PeopleStore other(File(), kClock);
  EXPECT_FALSE(other.Load());

  const int bert = InChild([&] {
    PeopleStore child(File(), kClock);
    child.Load();
    ::_exit(child.Keep(RememberBirth(Form("BERT"), {})) ? 1 : 0);
  });
  ASSERT_TRUE(WIFEXITED(bert) && WEXITSTATUS(bert) == 0);
  // window keeps ANNA without loading again, yet ends with BERT too, in file order. A Keep
  // therefore applies its change to the file as it is at that moment.
  ASSERT_FALSE(window.Keep(RememberBirth(Form("ANNA"), {})));
  const auto names = [](const PeopleStore& store) {
    std::vector<std::string> list;
    for (const RememberedBirth& birth : store.People()) list.push_back(birth.name);
    return list;
  };
  EXPECT_EQ(names(window), (std::vector<std::string>{"CARL", "BERT", "ANNA"}));

  // The same person changed by both: the later write wins, and each store
  // then shows what the file holds.
  BirthForm later = Form("CARL");
  later.day = "20";
  // The child writes CARL with day 15 after other read the file. other's later Keep with day 20
  // replaces it and keeps the births other never loaded.
  const int changed = InChild([&] {
    PeopleStore child(File(), kClock);
    BirthForm earlier = Form("CARL");
    earlier.day = "15";
    ::_exit(child.Keep(RememberBirth(earlier, {})) ? 1 : 0);
  });
  ASSERT_TRUE(WIFEXITED(changed) && WEXITSTATUS(changed) == 0);
  ASSERT_FALSE(other.Keep(RememberBirth(later, {})));
  EXPECT_EQ(names(other), (std::vector<std::string>{"CARL", "BERT", "ANNA"}));
  EXPECT_EQ(other.People()[0].date, "1992-04-20");

  // Removing forgets the person by name, wherever the file now has them.
  ASSERT_FALSE(window.Remove(1));
  EXPECT_EQ(names(window), (std::vector<std::string>{"CARL", "ANNA"}));
  EXPECT_EQ(window.People()[0].date, "1992-04-20");

  // A list read before a change elsewhere is read again without a write.
  other.Load();
  EXPECT_EQ(names(other), names(window));
}

// Many writes at once from two processes: the lock lets no write through
// between another's read and its write.
TEST_F(DataHome, WritesAtOnceFromTwoProcessesAllLand) {
  constexpr int kEach = 25;
  // Returns false at the first Keep that reports a problem. Each process makes 25 Keeps with its
  // own prefix, so 50 births at the end means no write was lost.
  const auto keepMany = [this](const std::string& prefix) {
    PeopleStore store(File(), kClock);
    for (int i = 0; i < kEach; ++i) {
      if (store.Keep(RememberBirth(Form(prefix + std::to_string(i)), {}))) return false;
    }
    return true;
  };
  const pid_t child = ::fork();
  if (child == 0) ::_exit(keepMany("CHILD ") ? 0 : 1);
  const bool parentKept = keepMany("PARENT ");
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(parentKept);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  PeopleStore reader(File(), kClock);
  EXPECT_FALSE(reader.Load());
  EXPECT_EQ(reader.People().size(), 2U * kEach);
}

TEST_F(DataHome, ALockThatIsNotAFileStopsTheWriteWithAMessage) {
  // A folder at the lock path makes Keep fail with a message naming the lock, and people.csv is
  // never created.
  fs::create_directories(File().string() + ".lock");
  PeopleStore store(File(), kClock);
  const auto refused = store.Keep(RememberBirth(Form("ANNA"), {}));
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find("people.csv.lock"), std::string::npos) << *refused;
  EXPECT_FALSE(fs::exists(File()));
}

// A people file that is a link to a file elsewhere is written through: the
// link stays, the file it leads to gets the births and keeps its mode.
TEST_F(DataHome, ALinkedPeopleFileIsWrittenThrough) {
  const fs::path elsewhere = folder_ / "synced";
  fs::create_directories(elsewhere);
  fs::create_directories(File().parent_path());
  const fs::path target = elsewhere / "people.csv";
  // The target starts as an empty list with mode 0600, and people.csv is made a symbolic link to
  // it.
  WriteAll(target, PeopleCsv({}));
  ::chmod(target.c_str(), 0600);
  fs::create_symlink(target, File());

  PeopleStore store(File(), kClock);
  ASSERT_FALSE(store.Keep(RememberBirth(Form("ANNA"), {})));
  ASSERT_FALSE(store.Keep(RememberBirth(Form("BERT"), {})));
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_EQ(ModeOf(target), 0600U);
  EXPECT_NE(ReadAll(target).find("BERT"), std::string::npos);
  // Only the link and the lock file remain beside people.csv; no new file is left behind after
  // either write.
  for (const auto& entry : fs::directory_iterator(File().parent_path())) {
    EXPECT_TRUE(entry.path() == File() || entry.path().filename() == "people.csv.lock") << entry.path();
  }
}

// A write killed before its rename leaves its new file behind; the next
// write takes it away, and nothing else.
TEST_F(DataHome, LeftoverNewFilesGoAtTheNextWrite) {
  fs::create_directories(File().parent_path());
  const fs::path folder = File().parent_path();
  // A leftover new file in the shape the store uses: a leading dot, "orvane-", then letters and
  // digits.
  WriteAll(folder / ".orvane-Ab3xYz", std::string(100000, 'x'));
  // One name with a character outside letters and digits, and one without the leading dot; neither
  // is taken away.
  WriteAll(folder / ".orvane-notes!", "kept");
  WriteAll(folder / "orvane-Ab3xYz", "kept");
  PeopleStore store(File(), kClock);
  ASSERT_FALSE(store.Keep(RememberBirth(Form("ANNA"), {})));
  EXPECT_FALSE(fs::exists(folder / ".orvane-Ab3xYz"));
  EXPECT_TRUE(fs::exists(folder / ".orvane-notes!"));
  EXPECT_TRUE(fs::exists(folder / "orvane-Ab3xYz"));
}

// Cells a spreadsheet would take for formulas are written with an apostrophe
// before them, and read back exactly, an apostrophe of their own included.
TEST_F(DataHome, FormulaCellsAreGuardedAndReadBackExactly) {
  std::vector<RememberedBirth> people;
  // Cells starting with =, + or - and @ get an apostrophe. A cell already starting with an
  // apostrophe gets one more, so reading takes away exactly one, and an apostrophe inside a cell
  // is left alone.
  for (const char* name : {"=HYPERLINK(\"http://x\")", "+1", "-MINUS", "@SUM(A1)", "'t Hooft", "''quoted",
                           "'", "plain 'inner"}) {
    RememberedBirth birth = RememberBirth(Form(name), {"'s-Hertogenbosch", "", "Netherlands"});
    // The name is set again after RememberBirth, so the exact text under test is what is written.
    birth.name = name;
    people.push_back(birth);
  }
  const std::string text = PeopleCsv(people);
  // This guarded cell also holds quotes, so it is quoted and its inner quotes are doubled.
  EXPECT_NE(text.find("\n\"'=HYPERLINK(\"\"http"), std::string::npos) << text;
  EXPECT_NE(text.find("\n''t Hooft,"), std::string::npos) << text;
  EXPECT_NE(text.find("\n'',"), std::string::npos) << text;
  EXPECT_NE(text.find("\nplain 'inner,"), std::string::npos) << text;
  // The place cell is guarded in the same way, inside its quotes.
  EXPECT_NE(text.find(",\"''s-Hertogenbosch, Netherlands\","), std::string::npos) << text;
  std::istringstream file(text);
  const PeopleCsvRead read = ReadPeopleCsv(file);
  EXPECT_TRUE(read.rejected.empty());
  EXPECT_EQ(read.people, people);

  // Through the store and its file, and through export and import.
  PeopleStore store(File(), kClock);
  // The guarded names go through the store's own file, then through an export, and must come back
  // equal each time.
  ASSERT_FALSE(store.Import(read, false).failed);
  PeopleStore reopened(File(), kClock);
  reopened.Load();
  EXPECT_EQ(reopened.People(), people);
  const fs::path exported = folder_ / "out.csv";
  ASSERT_FALSE(reopened.Export(exported.string()));
  EXPECT_EQ(ReadPeopleFile(exported.string()).people, people);

  // A file written by hand, without guards, keeps its apostrophes.
  std::istringstream byHand("name,date\n't Hooft,1990-01-01\n");
  EXPECT_EQ(ReadPeopleCsv(byHand).people.at(0).name, "'t Hooft");
}

// Import takes only what Find could read, and says of each other row why.
TEST(RememberedBirths, ImportRefusesWhatFindRefuses) {
  std::istringstream file(
      "name,date,time,zone,lon,lat,place\n"
      "GOOD,1988-02-28,10:00,29,0:10W,51:30N,\n"
      "LEAP,1988-02-30,10:00,29,0:10W,51:30N,\n"
      "NOWHERE,1988-02-28,10:00,29,,,\n"
      "ATLAS,1988-02-28,10:00,29,,,Pune\n"
      "UNKNOWN,1988-02-28,10:00,29,,,Atlantis\n"
      "BADHOUR,1988-02-28,25:00,29,0:10W,51:30N,\n"
      "WIDE,1988-02-28,10:00,29,0:10W,95:00N,\n");
  PeopleCsvRead read = ReadPeopleCsv(file);
  // Of these rows, only the impossible hour is refused by the reader itself.
  ASSERT_EQ(read.rejected.size(), 1U);  // the hour, which the reader itself refuses
  // The atlas check here knows only Pune. RefuseWhatFindRefuses drops the day 30 of February, the
  // row with neither coordinates nor a place, the place not found and the latitude over 90.
  RefuseWhatFindRefuses(read, [](const BirthPlace& place) { return place.city == "Pune"; });
  std::vector<std::string> kept;
  for (const RememberedBirth& birth : read.people) kept.push_back(birth.name);
  EXPECT_EQ(kept, (std::vector<std::string>{"GOOD", "ATLAS"}));
  // read.rows keeps each kept birth's row in the file, so ATLAS stays row 4.
  EXPECT_EQ(read.rows, (std::vector<unsigned long long>{1, 4}));
  // The reader's refusal (row 6) and the ones added afterwards must come out in row order. The
  // hour message is checked only up to its prefix.
  const std::vector<std::pair<unsigned long long, std::string>> want{
      {2, "date '1988-02-30': " + std::string(kMsgFebruaryDay)},
      {3, "lon, lat: no coordinates and no place to find them by"},
      {5, "place 'Atlantis': no coordinates, and the atlas does not find the place"},
      {6, "time '25:00': "},
      {7, "lat '95:00N': " + std::string(kMsgLatitudeDegrees)}};
  ASSERT_EQ(read.rejected.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(read.rejected[i].row, want[i].first);
    EXPECT_TRUE(read.rejected[i].problem.starts_with(want[i].second)) << read.rejected[i].problem;
  }

  PeopleStore::ImportOutcome outcome;
  outcome.added = 2;
  outcome.rejected = read.rejected;
  const std::string summary = ImportSummary(outcome);
  EXPECT_NE(summary.find("2 births added. 5 rows could not be taken:\nrow 2: date '1988-02-30'"),
            std::string::npos)
      << summary;
}

TEST(RememberedBirths, RememberingSaysWhatWasKept) {
  BirthForm sidereal = Form("RAVI KUMAR");
  sidereal.zodiac = Zodiac::kSidereal;
  // The date is written in words and the zodiac is named; the place is left out when there is
  // none. Passing true gives the wording for a birth already kept unchanged.
  EXPECT_EQ(RememberedMessage(RememberBirth(sidereal, {"Delhi", "", "India"}), false),
            "RAVI KUMAR is remembered: 12 April 1992, 05:30, Delhi, India, sidereal zodiac.");
  EXPECT_EQ(RememberedMessage(RememberBirth(Form("ZOE"), {}), true),
            "ZOE is remembered already, just so: 12 April 1992, 05:30, tropical zodiac.");
  // Counts are written with thousands commas.
  EXPECT_EQ(MoreNameMatchesText(12345), "and 12,345 more: type more of the name");
  EXPECT_EQ(PeopleListedText(1000, 1000000),
            "The first 1,000 of 1,000,000 births are listed. Type the first letters of a name in Find to "
            "narrow the list.");
}

// A file read ahead on another thread is taken only while the file is as it
// was read; a damaged one is still kept aside and told of.
TEST_F(DataHome, AFileReadAheadIsTakenOnlyWhileUnchanged) {
  fs::create_directories(File().parent_path());
  PeopleStore first(File(), kClock);
  ASSERT_FALSE(first.Keep(RememberBirth(Form("ANNA"), {})));
  // The snapshot is read after ANNA was kept. A store loading it while the file is unchanged takes
  // its one birth.
  PeopleStore::Snapshot ahead = PeopleStore::ReadSnapshot(File());
  PeopleStore same(File(), kClock);
  EXPECT_FALSE(same.Load(ahead));
  EXPECT_EQ(same.People().size(), 1U);

  ASSERT_FALSE(first.Keep(RememberBirth(Form("BERT"), {})));
  PeopleStore changed(File(), kClock);
  // After BERT the snapshot no longer matches the file, so Load reads the file itself and finds
  // two.
  EXPECT_FALSE(changed.Load(ahead));
  EXPECT_EQ(changed.People().size(), 2U);

  const PeopleStore::Snapshot none = PeopleStore::ReadSnapshot((folder_ / "none.csv").string());
  WriteAll(File(), "name,date\nA,not a date\n");
  PeopleStore damaged(File(), kClock);
  // A snapshot of a file that does not exist cannot match, so the damaged file is read, kept aside
  // and reported.
  const auto notice = damaged.Load(none);
  ASSERT_TRUE(notice);
  EXPECT_NE(notice->find("kept as"), std::string::npos) << *notice;
  EXPECT_TRUE(damaged.People().empty());
}

}  // namespace
}  // namespace orvane
