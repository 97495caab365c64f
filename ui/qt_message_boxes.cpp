#include "ui/qt_message_boxes.h"

#include <QMessageBox>
#include <QString>

#include "ui/qt_text.h"

namespace orvane {
namespace {

int Run(QWidget* parent, std::string_view text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, FromUtf8(kProgramTitle), FromUtf8(text), buttons, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  return box.exec();
}

}  // namespace

void QtMessageBoxes::Show(std::string_view text, MessageIcon icon) {
  const auto qtIcon = icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information;
  Run(parent_, text, qtIcon, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBoxes::AskYesNo(std::string_view text) {
  return Run(parent_, text, QMessageBox::Information, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

}  // namespace orvane
