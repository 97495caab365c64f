#pragma once
// A folder of zone files of a test's own, made under the temporary folder
// and named to the zone reader by $TZDIR while the object lives; the
// variable is put back as it was and the folder removed afterwards.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

namespace orvane::testing {

class ZoneFolder {
 public:
  explicit ZoneFolder(std::string_view name)
      : path_(std::filesystem::temp_directory_path() /
              (std::string(name) + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
    if (const char* before = std::getenv("TZDIR")) before_ = before;
    ::setenv("TZDIR", path_.c_str(), 1);
  }
  ~ZoneFolder() {
    if (before_) {
      ::setenv("TZDIR", before_->c_str(), 1);
    } else {
      ::unsetenv("TZDIR");
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ZoneFolder(const ZoneFolder&) = delete;
  ZoneFolder& operator=(const ZoneFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::optional<std::string> before_;
};

}  // namespace orvane::testing
