#pragma once
// The settings store on QSettings: the user's configuration file of the
// application (on Linux ~/.config/<name>/<name>.conf), or any INI file.
//
// The file is read only when it is a regular file of a sane size: whatever
// else sits at its path (a FIFO that would block the start, a device, a file
// grown huge) is left alone, and the store then starts empty, keeps what is
// written in memory for this run, and says why in Problem().

#include <QSettings>
#include <QString>
#include <map>
#include <memory>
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

  // Empty when the file was usable (or not there yet); otherwise a sentence
  // for the user that says why the settings were not read.
  const std::string& Problem() const { return problem_; }

 private:
  explicit QtSettingsStore(const QString& iniPath);

  std::string problem_;
  std::unique_ptr<QSettings> settings_;         // null when the file was not usable
  std::map<std::string, std::string> unsaved_;  // "section/key" to value, without a file
};

// The settings file's largest sane size; the program's own settings are a few
// short lines.
inline constexpr long long kLargestSettingsFile = 1 << 20;

}  // namespace orvane
