/*
 * Shows modal QMessageBoxes titled with kProgramTitle, with the text set as plain text so any
 * markup in a message appears literally. Each text is first looked up in the "Message" translation
 * context. Show and AskYesNo share Run, which returns the standard button that exec reports.
 * AskChoice builds its own box with two named buttons and a Cancel button, then maps the clicked
 * one to an index.
 */
#include "ui/qt_message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include "ui/qt_text.h"

namespace orvane {
namespace {

// A message in the program's language: the fixed messages are marked under
// "Message"; a text without a translation is shown as it is.
QString MessageText(std::string_view text) {
  // The QByteArray copy supplies the terminating null that translate reads up to, which a
  // string_view does not promise.
  const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
  return QCoreApplication::translate("Message", source.constData());
}

int Run(QWidget* parent, std::string_view text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, FromUtf8(kProgramTitle), MessageText(text), buttons, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  return box.exec();
}

}  // namespace

void QtMessageBoxes::Show(std::string_view text, MessageIcon icon) {
  // Any icon other than Error shows the information symbol.
  const auto qtIcon = icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information;
  Run(parent_, text, qtIcon, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtMessageBoxes::AskYesNo(std::string_view text, DefaultAnswer defaultAnswer) {
  return Run(parent_, text, QMessageBox::Information, QMessageBox::Yes | QMessageBox::No,
             defaultAnswer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes) == QMessageBox::Yes;
}

int QtMessageBoxes::AskChoice(std::string_view text, std::string_view first, std::string_view second) {
  QMessageBox box(QMessageBox::Information, FromUtf8(kProgramTitle), MessageText(text), QMessageBox::NoButton,
                  parent_);
  box.setTextFormat(Qt::PlainText);
  // Both answers take AcceptRole so either one closes the box; they are told apart afterwards by
  // pointer.
  QPushButton* firstButton = box.addButton(FromUtf8(first), QMessageBox::AcceptRole);
  QPushButton* secondButton = box.addButton(FromUtf8(second), QMessageBox::AcceptRole);
  // Escape and the close box cancel: neither reading is chosen for the user.
  QPushButton* cancelButton = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(firstButton);
  box.setEscapeButton(cancelButton);
  box.exec();
  if (box.clickedButton() == firstButton) return 0;
  if (box.clickedButton() == secondButton) return 1;
  // Any button other than the two answers, including the escape button that Qt reports for Escape
  // or the close box, gives kChoiceCancelled.
  return kChoiceCancelled;
}

}  // namespace orvane
