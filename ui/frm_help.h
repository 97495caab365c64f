#pragma once
// "How to Use Orvane": the help page shipped in the program's resources,
// shown in a window of its own beside the main window. Nothing is fetched:
// the page and its anchors are all there is.

#include <QDialog>

class QTextBrowser;

namespace orvane {

inline constexpr auto kHelpPage = "qrc:/assets/help/how-to-use.html";

class frmHelp final : public QDialog {
 public:
  explicit frmHelp(QWidget* parent = nullptr);

 private:
  QTextBrowser* txtHelp = nullptr;
};

}  // namespace orvane
