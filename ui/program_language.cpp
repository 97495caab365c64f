/*
 * Picks the language the program starts in and installs the translators for it. The saved setting
 * comes first, then the locale variables. TranslationsFolder chooses where the program's compiled
 * translations are read from. Both translators are parented to the running QCoreApplication
 * instance, which then owns them.
 */
#include "ui/program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

#include "ui/qt_text.h"

namespace orvane {

Language StartLanguage(const SettingsStore* settings) {
  if (settings != nullptr) {
    const std::string chosen = settings->Read(kLanguageSetting.section, kLanguageSetting.key);
    // A saved code that matches no entry in kLanguages falls through to the environment.
    for (const LanguageName& name : kLanguages)
      if (chosen == name.code) return name.language;
  }
  return LanguageOfEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"));
}

QString TranslationsFolder() {
  const QDir beside(QCoreApplication::applicationDirPath() +
                    QStringLiteral("/" ORVANE_TRANSLATIONS_FROM_BIN));
  // The folder relative to the executable wins whenever it exists, so both the build tree and a
  // moved install find their own files before the configured prefix.
  if (beside.exists()) return beside.absolutePath();
  return QStringLiteral(ORVANE_TRANSLATIONS_INSTALLED);
}

bool InstallTranslations(Language language, const QString& folder) {
  if (language == Language::kEnglish) return true;
  QCoreApplication* app = QCoreApplication::instance();
  const QString code = FromUtf8(LanguageCode(language));
  // Qt's own: the buttons of message boxes and file dialogs, the line
  // edits' menus. Optional: Debian ships them in qt6-translations-l10n.
  auto* qt = new QTranslator(app);
  // Qt's translator is optional: a missing file only deletes it and never changes the result.
  if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
  auto* own = new QTranslator(app);
  // Only the program's own translation decides the return value; on failure Qt's may still be
  // installed.
  if (!own->load(QStringLiteral("orvane_") + code, folder)) {
    delete own;
    return false;
  }
  QCoreApplication::installTranslator(own);
  return true;
}

}  // namespace orvane
