#pragma once
// The language the program starts in, and the translators that make the
// window and Qt's own dialogs speak it.

#include <QString>

#include "chart/translation.h"
#include "form/settings_store.h"

namespace orvane {

// The language chosen in the window and kept in `settings` (kLanguageSetting),
// else the one the environment asks for (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG); English when neither names a language the program speaks.
Language StartLanguage(const SettingsStore* settings);

// Where the program's translations (orvane_hi.qm ...) lie: beside the
// program as installed (../share/orvane/translations from bin/, the same in
// the build tree), else in the data folder of the prefix the build was
// configured for.
QString TranslationsFolder();

// Installs into the application the program's translation for `language`
// from `folder` and Qt's own for its dialogs' buttons, where the system has
// it. English installs none. False when the program's translation could not
// be loaded: the window then speaks English.
bool InstallTranslations(Language language, const QString& folder);

}  // namespace orvane
