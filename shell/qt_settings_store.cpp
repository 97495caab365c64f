#include "shell/qt_settings_store.h"

#include <QVariant>

#include "ui/qt_text.h"

namespace orvane {
namespace {

QString Path(std::string_view section, std::string_view key) {
  return FromUtf8(section) + u'/' + FromUtf8(key);
}

}  // namespace

QtSettingsStore QtSettingsStore::ForApplication(const QString& applicationName) {
  return QtSettingsStore(ForAppTag{}, applicationName);
}

QtSettingsStore QtSettingsStore::ForFile(const QString& iniPath) { return QtSettingsStore(iniPath); }

// QSettings needs an organisation to find a per-user file; without one it
// falls back to "Unknown Organization". The application's name serves for both.
QtSettingsStore::QtSettingsStore(ForAppTag, const QString& applicationName)
    : settings_(QSettings::NativeFormat, QSettings::UserScope, applicationName, applicationName) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath) : settings_(iniPath, QSettings::IniFormat) {}

std::string QtSettingsStore::Read(std::string_view section, std::string_view key) const {
  return settings_.value(Path(section, key)).toString().toStdString();
}

void QtSettingsStore::Write(std::string_view section, std::string_view key, std::string_view value) {
  settings_.setValue(Path(section, key), FromUtf8(value));
  settings_.sync();
}

}  // namespace orvane
