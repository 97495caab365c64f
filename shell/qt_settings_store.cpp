#include "shell/qt_settings_store.h"

#include <QFile>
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

QtSettingsStore::QtSettingsStore(const QString& iniPath) {
  if (const auto why = UnusableBecause(iniPath)) {
    problem_ = "The settings file " + iniPath.toStdString() + " was not read because " + *why +
               "; Orvane starts with its default settings.";
    return;
  }
  settings_ = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

std::string QtSettingsStore::Read(std::string_view section, std::string_view key) const {
  if (!settings_) {
    const auto found = unsaved_.find(Path(section, key).toStdString());
    return found == unsaved_.end() ? std::string() : found->second;
  }
  return settings_->value(Path(section, key)).toString().toStdString();
}

void QtSettingsStore::Write(std::string_view section, std::string_view key, std::string_view value) {
  if (!settings_) {
    unsaved_[Path(section, key).toStdString()] = std::string(value);
    return;
  }
  settings_->setValue(Path(section, key), FromUtf8(value));
  settings_->sync();
}

}  // namespace orvane
