// The program's style: the menu bar's overflow icon is made only when drawn,
// and is then the platform style's own.

#include "ui/startup_style.h"

#include <QApplication>
#include <QFile>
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
  void menuBarIsBuiltWithoutImagePlugins() {
    // First in this process: nothing has read an image yet.
    QVERIFY(!ImagePluginLoaded());
    QApplication::setStyle(new StartupStyle);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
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
};

}  // namespace orvane

QTEST_MAIN(orvane::StartupStyleTest)
#include "startup_style_test.moc"
