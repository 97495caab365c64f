#pragma once
// The settings store on QSettings: the user's configuration file of the
// application (on Linux ~/.config/<name>/<name>.conf), or any INI file.

#include <QSettings>
#include <QString>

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

 private:
  struct ForAppTag {};
  QtSettingsStore(ForAppTag, const QString& applicationName);
  explicit QtSettingsStore(const QString& iniPath);

  mutable QSettings settings_;
};

}  // namespace orvane
