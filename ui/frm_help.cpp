/*
 * Builds the help window: a text browser over the help page in the program's resources, with a
 * Close button below it in a vertical layout, starting at 600 by 640 pixels.
 */
#include "ui/frm_help.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace orvane {

frmHelp::frmHelp(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(QCoreApplication::translate("orvane::frmHelp", "How to Use Orvane"));

  txtHelp = new QTextBrowser(this);
  txtHelp->setObjectName(QStringLiteral("txtHelp"));
  // A screen reader names the browser by the window's title, so the title has to be set before
  // this line.
  txtHelp->setAccessibleName(windowTitle());
  txtHelp->setAccessibleDescription(QCoreApplication::translate(
      "orvane::frmHelp", "What each part of Orvane does, and what it stores where"));
  // Only the page's own anchors are followed; an outside address would need
  // the network, which help must not.
  txtHelp->setOpenExternalLinks(false);
  txtHelp->setOpenLinks(true);
  txtHelp->setSource(QUrl(QString::fromLatin1(kHelpPage)));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->setObjectName(QStringLiteral("helpButtons"));
  // The Close button sends rejected, and that closes the window.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(txtHelp);
  layout->addWidget(buttons);
  resize(600, 640);
}

}  // namespace orvane
