#pragma once
// Modal QMessageBox dialogs titled "Orvane".

#include <QPointer>
#include <QWidget>

#include "form/message_boxes.h"

namespace orvane {

class QtMessageBoxes final : public MessageBoxes {
 public:
  // The boxes are modal to `parent`, or to the whole application without one.
  explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  // The error or information symbol and an OK button.
  void Show(std::string_view text, MessageIcon icon) override;
  // The information symbol, Yes and No; true for Yes.
  using MessageBoxes::AskYesNo;
  bool AskYesNo(std::string_view text, DefaultAnswer defaultAnswer) override;
  // The information symbol and two buttons; the first is the default.
  int AskChoice(std::string_view text, std::string_view first, std::string_view second) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace orvane
