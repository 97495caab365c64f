#include "form/checked_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

class CheckedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = (fs::temp_directory_path() / "orvane-checked-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    folder_ = folder;
  }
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
    return status.st_mode & 07777;
  }

  fs::path folder_;
};

TEST_F(CheckedFileTest, NewFileHasTheBytesAndTheAskedModeAndNothingIsLeftBeside) {
  const fs::path path = folder_ / "people.csv";
  EXPECT_EQ(WriteFileWhole(path.string(), "name\nAda\n", 0600), std::nullopt);
  EXPECT_EQ(Read(path), "name\nAda\n");
  EXPECT_EQ(ModeOf(path), 0600U);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(CheckedFileTest, ReplacingKeepsTheOldFilesMode) {
  const fs::path path = folder_ / "reading.txt";
  std::ofstream(path) << "old reading, longer than the new one";
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(WriteFileWhole(path.string(), "new"), std::nullopt);
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(ModeOf(path), 0640U);
}

TEST_F(CheckedFileTest, FailuresGiveTheSystemsReasonAndLeaveNoFile) {
  EXPECT_EQ(WriteFileWhole((folder_ / "missing" / "reading.txt").string(), "x"), "No such file or directory");
  fs::create_directory(folder_ / "a folder");
  EXPECT_EQ(WriteFileWhole((folder_ / "a folder").string(), "x"), "Is a directory");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace orvane
