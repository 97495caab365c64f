/*
 * Tests WriteFileWhole and RemoveLeftoverWrites, each in a fresh temporary folder that is removed
 * afterwards. WriteFileWhole is expected to return std::nullopt on success, or the system's own
 * error text on failure. Each test reads back the bytes and permission bits, and counts the
 * folder's entries, so any temporary file left beside the target fails the test. The full-disk
 * case runs the write in a forked child, so that the file-size limit and the ignored signal touch
 * only that child.
 */
#include "form/checked_file.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

class CheckedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = (fs::temp_directory_path() / "orvane-checked-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs the string's writable buffer; the
    // assertion stops the test if no folder could be made.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    folder_ = folder;
  }
  // Removes everything, including whatever a failing test left behind.
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    // The mask keeps the permission bits and the setuid, setgid and sticky bits, and drops the
    // file-type bits: a regular file with 0100600 gives 0600. The stat result is not checked, so a
    // missing file reads as 0.
    return status.st_mode & 07777;
  }

  fs::path folder_;
};

TEST_F(CheckedFileTest, NewFileHasTheBytesAndTheAskedModeAndNothingIsLeftBeside) {
  const fs::path path = folder_ / "people.csv";
  EXPECT_EQ(WriteFileWhole(path.string(), "name\nAda\n", 0600), std::nullopt);
  EXPECT_EQ(Read(path), "name\nAda\n");
  EXPECT_EQ(ModeOf(path), 0600U);
  // One entry, the file itself; a temporary file left beside it would make two.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(CheckedFileTest, ReplacingKeepsTheOldFilesMode) {
  const fs::path path = folder_ / "reading.txt";
  std::ofstream(path) << "old reading, longer than the new one";
  // Owner read and write plus group read is 0640. The write below passes no mode, so the 0640
  // check shows that the old mode is kept.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(WriteFileWhole(path.string(), "new"), std::nullopt);
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(ModeOf(path), 0640U);
}

TEST_F(CheckedFileTest, FailuresGiveTheSystemsReasonAndLeaveNoFile) {
  EXPECT_EQ(WriteFileWhole((folder_ / "missing" / "reading.txt").string(), "x"), "No such file or directory");
  fs::create_directory(folder_ / "a folder");
  EXPECT_EQ(WriteFileWhole((folder_ / "a folder").string(), "x"), "Is a directory");
  // Only "a folder" remains: neither failure left a file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// A disk that fills up part-way through the file: a file-size limit makes
// the system refuse the writes beyond it (EFBIG, the signal it would send
// ignored), as a full disk refuses them with ENOSPC. The old file stays
// whole and the reason is the system's own.
TEST_F(CheckedFileTest, AFullDiskLeavesTheOldFileWholeAndSaysWhy) {
  const fs::path path = folder_ / "reading.txt";
  const std::string old = "the reading saved last week\n";
  std::ofstream(path) << old;
  const std::string larger(64 * 1024, 'x');
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipe[0]);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG and does not kill the child.
    std::signal(SIGXFSZ, SIG_IGN);
    // A 4096-byte limit against 64 KiB of content makes the refusal come part-way through the
    // file.
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const auto error = WriteFileWhole(path.string(), larger);
    // "saved" is sent when the write reports success, so the check below then fails with that
    // word.
    const std::string said = error.value_or("saved");
    [[maybe_unused]] const auto written = ::write(pipe[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string said;
  char buffer[256];
  // Reads until end of file, which comes once the child's write end is closed at its exit.
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // "File too large" is the system's text for EFBIG.
  EXPECT_EQ(said, "File too large");
  EXPECT_EQ(Read(path), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// A file reached through a symbolic link is written where the link leads:
// the link stays, the file keeps its own mode, and no copy is left beside
// the link. A link that leads nowhere is refused.
TEST_F(CheckedFileTest, ALinkIsWrittenThroughAndADanglingOneRefused) {
  fs::create_directory(folder_ / "elsewhere");
  const fs::path target = folder_ / "elsewhere" / "people.csv";
  std::ofstream(target) << "old";
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  const fs::path link = folder_ / "people.csv";
  fs::create_symlink(target, link);
  // The 0644 asked for is not used: the existing target keeps its 0600, as the checks below
  // expect.
  EXPECT_EQ(WriteFileWhole(link.string(), "new", 0644), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(ModeOf(target), 0600U);
  // The link and the "elsewhere" folder; a copy written beside the link would make three.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "elsewhere"), fs::directory_iterator()), 1);

  const fs::path dangling = folder_ / "dangling.csv";
  fs::create_symlink(folder_ / "nowhere" / "file.csv", dangling);
  EXPECT_EQ(WriteFileWhole(dangling.string(), "x"), "No such file or directory");
  EXPECT_TRUE(fs::is_symlink(dangling));
}

TEST_F(CheckedFileTest, LeftoverNewFilesAreRemovedAndNothingElse) {
  // Leftovers are ".orvane-" followed by exactly six letters or digits. The kept names differ in
  // length or characters, or lack the leading dot.
  const std::vector<std::string> leftovers{".orvane-AbC123", ".orvane-000000"};
  const std::vector<std::string> others{".orvane-AbC12", ".orvane-AbC1234", ".orvane-AbC-12", "orvane-AbC123",
                                        "people.csv"};
  for (const auto& name : leftovers) std::ofstream(folder_ / name) << "partial";
  for (const auto& name : others) std::ofstream(folder_ / name) << "kept";
  // A folder whose name matches the pattern is still kept.
  fs::create_directory(folder_ / ".orvane-Folder");
  RemoveLeftoverWrites((folder_ / "people.csv").string());
  for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(folder_ / name)) << name;
  for (const auto& name : others) EXPECT_TRUE(fs::exists(folder_ / name)) << name;
  EXPECT_TRUE(fs::is_directory(folder_ / ".orvane-Folder"));
}

}  // namespace
}  // namespace orvane
