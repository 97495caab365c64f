// The program's style: the window is drawn without any image plug-in, the
// menu bar's overflow icon is made only when drawn and is then the platform
// style's own, and a group box looks as Fusion draws it.

#include "ui/startup_style.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <memory>

namespace orvane {
namespace {

// Whether any image-format plug-in has been loaded into this process.
bool ImagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

}  // namespace

class StartupStyleTest final : public QObject {
  Q_OBJECT

 private slots:
  void windowIsDrawnWithoutImagePlugins() {
    // First in this process: nothing has read an image yet.
    QVERIFY(!ImagePluginLoaded());
    QApplication::setStyle(new StartupStyle);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QGroupBox(QStringLiteral("Zone")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grab();  // paints every control
    QVERIFY(!ImagePluginLoaded());
  }

  void overflowIconIsThePlatformStyles() {
    const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style != nullptr);
    const std::unique_ptr<QStyle> platform(QStyleFactory::create(style->baseStyle()->name()));
    QVERIFY(platform != nullptr);
    for (const auto icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
      const QIcon deferred = QApplication::style()->standardIcon(icon);
      const QIcon own = platform->standardIcon(icon);
      QCOMPARE(deferred.isNull(), own.isNull());
      QCOMPARE(deferred.pixmap(16).toImage(), own.pixmap(16).toImage());
      QCOMPARE(deferred.availableSizes(), own.availableSizes());
    }
    // Every other icon comes straight from the platform style.
    QCOMPARE(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage(),
             platform->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
  }

  void groupBoxIsDrawnAsFusionDrawsIt() {
    StartupStyle ours(QStyleFactory::create(QStringLiteral("fusion")));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    QFont large;
    large.setPixelSize(30);
    struct Case {
      const char* name;
      QString title;
      bool checkable;
      QFont font;
    };
    const Case cases[] = {
        {"titled", QStringLiteral("Zone"), false, QFont()},
        {"titled, large font", QStringLiteral("Zone"), false, large},
        {"untitled", QString(), false, QFont()},
        {"untitled, checkable", QString(), true, QFont()},
    };
    for (const Case& c : cases) {
      const auto draw = [&c](QStyle* style) {
        QGroupBox box(c.title);
        box.setCheckable(c.checkable);
        box.setFont(c.font);
        box.setStyle(style);
        box.resize(161, 90);
        return box.grab().toImage();
      };
      const QImage expected = draw(fusion.get());
      QVERIFY2(!expected.isNull(), c.name);
      QVERIFY2(draw(&ours) == expected, c.name);
    }
  }
};

}  // namespace orvane

QTEST_MAIN(orvane::StartupStyleTest)
#include "startup_style_test.moc"
