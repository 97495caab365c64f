// The print module: the only code of the window that uses Qt's print
// support.

#include "ui/print_module.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace orvane {
namespace {

// The QPrinter is made here, inside the module, so callers need no print support of their own.
// askPrinter runs first, and makePrintout only runs after it says yes, so a cancelled dialog lays
// nothing out.
PrintOutcome PrintReading(const QString& jobName, const std::function<bool(QPrinter& printer)>& askPrinter,
                          const std::function<std::unique_ptr<QTextDocument>()>& makePrintout) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(jobName);
  if (!askPrinter(printer)) return PrintOutcome::Cancelled;
  makePrintout()->print(&printer);
  // The result is Failed only when the printer is in its error state after printing, else Printed.
  return printer.printerState() == QPrinter::Error ? PrintOutcome::Failed : PrintOutcome::Printed;
}

bool AskPrint(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print Reading"));
  return dialog.exec() == QDialog::Accepted;
}

// One constant table serves both BuiltPrintModule and the exported C entry point.
constexpr PrintModule kModule{&PrintReading, &AskPrint};

}  // namespace

const PrintModule& BuiltPrintModule() { return kModule; }

}  // namespace orvane

extern "C" Q_DECL_EXPORT const orvane::PrintModule* orvane_print_module() { return &orvane::kModule; }
