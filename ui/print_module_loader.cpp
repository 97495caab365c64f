/*
 * Loads the print module's shared library from beside the program and returns the function table
 * that its exported entry point gives. On failure it returns nullptr and fills in Qt's load or
 * resolve error.
 */
#include <QCoreApplication>
#include <QLibrary>

#include "ui/print_module.h"

namespace orvane {

const PrintModule* LoadPrintModule(const QString& programDir, QString& error) {
  QLibrary library(programDir + QStringLiteral("/" ORVANE_PRINT_MODULE));
  using Entry = const PrintModule* (*)();
  const auto entry =
      library.load() ? reinterpret_cast<Entry>(library.resolve("orvane_print_module")) : nullptr;
  // A library that will not load and a missing symbol both end here, with QLibrary's message.
  if (entry == nullptr) {
    error = library.errorString();
    return nullptr;
  }
  return entry();  // the library stays loaded for the rest of the run
}

const PrintModule* InstalledPrintModule(QString& error) {
  return LoadPrintModule(QCoreApplication::applicationDirPath(), error);
}

}  // namespace orvane
