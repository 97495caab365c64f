// The smallest Qt Widgets program with a window of Orvane's size: the
// baseline for the start-up and memory figures.
//
//   minimal_window            shows the window until it is closed
//   minimal_window --quit     quits as soon as the window has been shown
//   minimal_window --text     shows one word in the window: what drawing any
//                             text costs (its title says "with text")

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstring>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  QMainWindow window;
  window.setWindowTitle(text ? QStringLiteral("Minimal Qt window with text")
                             : QStringLiteral("Minimal Qt window"));
  window.setFixedSize(752, 440);
  if (text) window.setCentralWidget(new QLabel(QStringLiteral("Name")));
  window.show();
  if (argc > 1 && std::strcmp(argv[1], "--quit") == 0) {
    QTimer::singleShot(0, &app, &QApplication::quit);
  }
  return QApplication::exec();
}
