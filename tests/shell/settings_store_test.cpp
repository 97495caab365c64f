// The settings file: read only when it is a regular file of a sane size;
// anything else at its path is left alone and the program starts with its
// defaults, saying why.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "shell/qt_settings_store.h"

namespace orvane {

class SettingsStoreTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString Path() const { return dir_.filePath(QStringLiteral("orvane.conf")); }

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    QFile::remove(Path());
    ::unlink(QFile::encodeName(Path()).constData());
  }

  void aRegularFileIsReadAndWritten() {
    {
      QtSettingsStore store = QtSettingsStore::ForFile(Path());
      QCOMPARE(store.Problem(), std::string());
      store.Write("General", "kept", "a value");
    }
    const QtSettingsStore again = QtSettingsStore::ForFile(Path());
    QCOMPARE(again.Read("General", "kept"), std::string("a value"));
  }

  // A FIFO would block the start for ever; a huge file would cost its size
  // many times over. Neither is read, nor replaced.
  void whatIsNotASaneFileIsLeftAloneAndSaid_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("FIFO") << "fifo"
                          << "it is not a regular file";
    QTest::newRow("folder") << "folder"
                            << "it is not a regular file";
    QTest::newRow("2 MiB") << "huge"
                           << "it is larger than 1 MiB";
  }
  void whatIsNotASaneFileIsLeftAloneAndSaid() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    const QByteArray native = QFile::encodeName(Path());
    if (kind == "fifo") QVERIFY(::mkfifo(native.constData(), 0600) == 0);
    if (kind == "folder") QVERIFY(::mkdir(native.constData(), 0700) == 0);
    if (kind == "huge") {
      QFile file(Path());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("[General]\nbig=" + QByteArray(2 << 20, 'x') + "\n");
    }
    struct stat before {};
    QVERIFY(::lstat(native.constData(), &before) == 0);

    QtSettingsStore store = QtSettingsStore::ForFile(Path());
    QCOMPARE(QString::fromStdString(store.Problem()),
             QStringLiteral("The settings file ") + Path() + QStringLiteral(" was not read because ") + why +
                 QStringLiteral("; Orvane starts with its default settings."));
    QCOMPARE(store.Read("General", "big"), std::string());
    // What is written lasts for this run.
    store.Write("General", "kept", "for now");
    QCOMPARE(store.Read("General", "kept"), std::string("for now"));

    struct stat after {};
    QVERIFY(::lstat(native.constData(), &after) == 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_size, before.st_size);
    if (kind == "folder") QVERIFY(::rmdir(native.constData()) == 0);
  }
};

}  // namespace orvane

QTEST_GUILESS_MAIN(orvane::SettingsStoreTest)
#include "settings_store_test.moc"
