#include "form/checked_file.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// The folder part of `path` ("." for a bare name), where the new file is
// made so that the rename stays on one file system.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes all of `bytes` to `fd`, retrying short writes and interrupts.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// The process's file-creation mask; the program has one thread that writes
// files, so reading it by setting it back at once is safe here.
mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The new file's name before the six characters mkstemp fills in.
constexpr std::string_view kNewFilePrefix = ".orvane-";
constexpr std::size_t kNewFileSuffix = 6;

// The file a write to `path` lands in: `path` itself, or, for a symbolic
// link, the file the link leads to. 0 or the reason it cannot be written.
int WriteTarget(const std::string& path, std::string& target) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
    target = path;
    return 0;
  }
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) return errno;
  target = resolved.get();
  return 0;
}

bool IsNewFileName(std::string_view name) {
  if (!name.starts_with(kNewFilePrefix) || name.size() != kNewFilePrefix.size() + kNewFileSuffix)
    return false;
  for (const char c : name.substr(kNewFilePrefix.size())) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letter) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> WriteFileWhole(const std::string& path, std::string_view bytes, mode_t mode) {
  std::string target;
  if (const int error = WriteTarget(path, target); error != 0) return Reason(error);
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) return Reason(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
    mode = existing.st_mode & 07777;
  } else {
    mode &= ~CurrentUmask();
  }

  std::string temporary =
      FolderOf(target) + '/' + std::string(kNewFilePrefix) + std::string(kNewFileSuffix, 'X');
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Reason(errno);

  int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
  if (error == 0) error = WriteAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return Reason(error);
  }
  // The rename itself reaches the disk with the folder's own flush.
  const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return std::nullopt;
}

void RemoveLeftoverWrites(const std::string& path) {
  std::string target;
  if (WriteTarget(path, target) != 0) return;
  const std::string folder = FolderOf(target);
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return;
  DIR* entries = ::fdopendir(folderFd);
  if (entries == nullptr) {
    ::close(folderFd);
    return;
  }
  const uid_t user = ::geteuid();
  while (const dirent* entry = ::readdir(entries)) {
    if (!IsNewFileName(entry->d_name)) continue;
    struct stat info {};
    if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_uid == user) ::unlinkat(folderFd, entry->d_name, 0);
  }
  ::closedir(entries);
}

}  // namespace orvane
