#include "shell/qt_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QVariant>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/qt_text.h"

namespace orvane {
namespace {

QString Path(std::string_view section, std::string_view key) {
  return FromUtf8(section) + u'/' + FromUtf8(key);
}

// Why the file at `path` is not to be read, or nothing. Looked at without
// waiting, so that a FIFO there does not hold the start.
std::optional<std::string> UnusableBecause(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;  // not there yet, or QSettings says why it cannot read it
  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  ::close(fd);
  if (!known || !S_ISREG(info.st_mode)) return "it is not a regular file";
  if (info.st_size > kLargestSettingsFile)
    return "it is larger than " + std::to_string(kLargestSettingsFile >> 20) + " MiB";
  return std::nullopt;
}

}  // namespace

// The file QSettings would take for the application's per-user settings in
// its native format on Linux: <config folder>/<name>/<name>.conf, an INI file.
QtSettingsStore QtSettingsStore::ForApplication(const QString& applicationName) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QtSettingsStore(folder + u'/' + applicationName + u'/' + applicationName + QStringLiteral(".conf"));
}

QtSettingsStore QtSettingsStore::ForFile(const QString& iniPath) { return QtSettingsStore(iniPath); }

QtSettingsStore::QtSettingsStore(const QString& iniPath) : iniPath_(QFileInfo(iniPath).absoluteFilePath()) {
  if (const auto why = UnusableBecause(iniPath_)) {
    problem_ = "The settings file " + iniPath_.toStdString() + " was not read because " + *why +
               "; Orvane starts with its default settings and cannot save changes to them.";
    return;
  }
  settings_ = std::make_unique<QSettings>(iniPath_, QSettings::IniFormat);
}

std::string QtSettingsStore::Read(std::string_view section, std::string_view key) const {
  const auto unsaved = unsaved_.find(Path(section, key).toStdString());
  if (unsaved != unsaved_.end()) return unsaved->second;
  if (!settings_) return {};
  return settings_->value(Path(section, key)).toString().toStdString();
}

// QSettings takes the lock beside the file for every save and waits for it
// without end: a folder or a FIFO there, or a copy that never lets it go,
// would hold the window for good. The lock is tried here first, for a
// bounded time, and given back at once for QSettings to take.
std::optional<std::string> QtSettingsStore::CannotSaveBecause() const {
  // QSettings makes the folder when it saves; the lock needs it first.
  if (!QDir().mkpath(QFileInfo(iniPath_).absolutePath())) return std::string("its folder cannot be made");
  const QString lockPath = iniPath_ + QStringLiteral(".lock");
  struct stat info {};
  if (::lstat(QFile::encodeName(lockPath).constData(), &info) == 0 && !S_ISREG(info.st_mode))
    return "something other than a lock file stands at " + lockPath.toStdString();
  QLockFile lock(lockPath);
  if (!lock.tryLock(static_cast<int>(kSettingsLockWait.count()))) {
    return lock.error() == QLockFile::LockFailedError
               ? "another program holds its lock " + lockPath.toStdString()
               : std::string("its folder cannot be written");
  }
  return std::nullopt;
}

void QtSettingsStore::Write(std::string_view section, std::string_view key, std::string_view value) {
  const QString path = Path(section, key);
  if (settings_) {
    std::optional<std::string> why = CannotSaveBecause();
    if (!why) {
      settings_->setValue(path, FromUtf8(value));
      settings_->sync();
      if (settings_->status() == QSettings::NoError) {
        unsaved_.erase(path.toStdString());
        return;
      }
      why = "the file or its folder cannot be written";
    }
    if (problem_.empty()) {
      problem_ = "Orvane cannot save its settings in " + iniPath_.toStdString() + " because " + *why +
                 "; changes to them last until Orvane closes.";
    }
  }
  unsaved_[path.toStdString()] = std::string(value);
}

}  // namespace orvane
