#include "shell/qt_settings_store.h"

#include <QVariant>

namespace orvane {
namespace {

QString Path(std::string_view section, std::string_view key) {
  return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + u'/' +
         QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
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
  settings_.setValue(Path(section, key),
                     QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
  settings_.sync();
}

}  // namespace orvane
