#pragma once
// The settings store on QSettings: the user's configuration file of the
// application (on Linux ~/.config/<name>/<name>.conf), or any INI file.
//
// The file is read only when it is a regular file of a sane size: whatever
// else sits at its path (a FIFO that would block the start, a device, a file
// grown huge) is left alone, and the store then starts empty, keeps what is
// written in memory for this run, and says why in Problem(). A value that
// cannot be saved (a read-only folder, something other than a lock file at
// the file's lock path, a lock held too long) is kept the same way: no write
// waits on the lock for more than kSettingsLockWait.

#include <QSettings>
#include <QString>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "form/settings_store.h"

namespace orvane {

class QtSettingsStore final : public SettingsStore {
 public:
  // The per-user store under the application's name.
  static QtSettingsStore ForApplication(const QString& applicationName);
  // An INI file of the caller's choosing.
  static QtSettingsStore ForFile(const QString& iniPath);

  QtSettingsStore(QtSettingsStore&&) = delete;

  std::string Read(std::string_view section, std::string_view key) const override;
  // Written through at once, so a later crash cannot lose the value.
  void Write(std::string_view section, std::string_view key, std::string_view value) override;

  // Empty while the file was usable (or not there yet) and every value
  // written was saved; otherwise a sentence for the user that says why the
  // settings were not read or not saved, the first reason met.
  std::string Problem() const override { return problem_; }

 private:
  explicit QtSettingsStore(const QString& iniPath);
  // Why a value cannot be saved now, or nothing.
  std::optional<std::string> CannotSaveBecause() const;

  QString iniPath_;
  std::string problem_;
  std::unique_ptr<QSettings> settings_;         // null when the file was not usable
  std::map<std::string, std::string> unsaved_;  // "section/key" to value, kept for this run only
};

// The settings file's largest sane size; the program's own settings are a few
// short lines.
inline constexpr long long kLargestSettingsFile = 1 << 20;

// The longest a write waits for another copy of the program to let the
// settings file's lock go; a sync takes milliseconds.
inline constexpr std::chrono::milliseconds kSettingsLockWait{500};

}  // namespace orvane
