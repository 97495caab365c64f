#include <QCoreApplication>
#include <QLibrary>

#include "ui/print_module.h"

namespace orvane {

const PrintModule* LoadPrintModule(const QString& programDir, QString& error) {
  QLibrary library(programDir + QStringLiteral("/" ORVANE_PRINT_MODULE));
  using Entry = const PrintModule* (*)();
  const auto entry =
      library.load() ? reinterpret_cast<Entry>(library.resolve("orvane_print_module")) : nullptr;
  if (entry == nullptr) {
    error = library.errorString();
    return nullptr;
  }
  return entry();  // the library stays loaded for the rest of the run
}

const PrintModule* InstalledPrintModule(QString& error) {
  struct Loaded {
    const PrintModule* module = nullptr;
    QString error;
  };
  // Loaded once: a process holds a library only once anyway.
  static const Loaded loaded = [] {
    Loaded result;
    result.module = LoadPrintModule(QCoreApplication::applicationDirPath(), result.error);
    return result;
  }();
  error = loaded.error;
  return loaded.module;
}

}  // namespace orvane
