#pragma once
// Printing the reading. Qt's print support is a large library that most runs
// of the program never use, so the code that needs it is built as a module of
// its own, loaded the first time Print... is chosen.

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;

namespace orvane {

enum class PrintOutcome { Cancelled, Printed, Failed };

// What the module offers; one set per process.
struct PrintModule {
  // Asks through `askPrinter` which printer to use (false: cancelled),
  // then prints the document that `makePrintout` lays out (only once the
  // user has said yes). The print job is named `jobName`.
  PrintOutcome (*printReading)(const QString& jobName,
                               const std::function<bool(QPrinter& printer)>& askPrinter,
                               const std::function<std::unique_ptr<QTextDocument>()>& makePrintout);
  // Qt's print dialog for `printer`; false when cancelled.
  bool (*askPrint)(QWidget* parent, QPrinter& printer);
};

// The module's own functions; linked into the module, and into tests that
// print without loading it.
const PrintModule& BuiltPrintModule();

// Loads the module installed with a program that lies in `programDir`, from
// a fixed place relative to it; nullptr when it cannot, with the reason in
// `error`.
const PrintModule* LoadPrintModule(const QString& programDir, QString& error);

// The module installed with this program. The program's directory comes from
// its own file (/proc/self/exe), never from the environment. Only the first
// call that finds the module loads it: later ones get the library the process
// already holds.
const PrintModule* InstalledPrintModule(QString& error);

}  // namespace orvane

// The module's one exported symbol.
extern "C" const orvane::PrintModule* orvane_print_module();
