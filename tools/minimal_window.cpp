// The smallest Qt Widgets program with a window of Orvane's size: the
// baseline for the start-up and memory figures.
//
//   minimal_window            shows the window until it is closed
//   minimal_window --quit     quits as soon as the window has been shown

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstring>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal Qt window"));
  window.setFixedSize(752, 440);
  window.show();
  if (argc > 1 && std::strcmp(argv[1], "--quit") == 0) {
    QTimer::singleShot(0, &app, &QApplication::quit);
  }
  return QApplication::exec();
}
