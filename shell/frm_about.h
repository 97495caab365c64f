#pragma once
// The About box: program name and version, what it does, a link to the
// maker's home page and one to the offer of a fully branded copy.

#include <QDialog>

#include "form/browser.h"

namespace orvane {

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(Browser& browser, QWidget* parent = nullptr);
};

// Shows a fresh About box modally over the parent; returns when it is closed.
void ShowAboutBox(Browser& browser, QWidget* parent);

}  // namespace orvane
