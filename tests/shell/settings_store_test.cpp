// The settings file: read only when it is a regular file of a sane size;
// anything else at its path is left alone and the program starts with its
// defaults, saying why.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "shell/qt_settings_store.h"
#include "tests/support/watchdog.h"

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
    QCOMPARE(
        QString::fromStdString(store.Problem()),
        QStringLiteral("The settings file ") + Path() + QStringLiteral(" was not read because ") + why +
            QStringLiteral("; Orvane starts with its default settings and cannot save changes to them."));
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

  // A value that cannot be saved is kept for this run and said, never
  // waited for: a read-only folder, or a folder or a FIFO where the save's
  // lock goes (a lock that QSettings would wait for without end).
  void whatCannotBeSavedIsKeptForTheRunAndSaid_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("read-only folder") << "read-only"
                                      << "its folder cannot be written";
    QTest::newRow("folder at the lock") << "lock folder"
                                        << "something other than a lock file stands at ";
    QTest::newRow("FIFO at the lock") << "lock FIFO"
                                      << "something other than a lock file stands at ";
  }
  void whatCannotBeSavedIsKeptForTheRunAndSaid() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    QString path = Path();
    const QByteArray lock = QFile::encodeName(Path() + QStringLiteral(".lock"));
    const QByteArray folder = QFile::encodeName(dir_.path());
    if (kind == "read-only") {
      QVERIFY(::chmod(folder.constData(), 0500) == 0);
      // Modes do not bind the superuser; nobody may make a file in /proc.
      if (::access(folder.constData(), W_OK) == 0) path = QStringLiteral("/proc/self/orvane.conf");
    }
    if (kind == "lock folder") QVERIFY(::mkdir(lock.constData(), 0700) == 0);
    if (kind == "lock FIFO") QVERIFY(::mkfifo(lock.constData(), 0600) == 0);
    {
      const testing::Watchdog watchdog(std::chrono::seconds(20), "a settings write");
      QtSettingsStore store = QtSettingsStore::ForFile(path);
      QCOMPARE(store.Problem(), std::string());
      store.Write("Settings", "Zodiac", "sidereal");
      store.Write("Settings", "Duration", "later");
      QCOMPARE(store.Read("Settings", "Zodiac"), std::string("sidereal"));
      QCOMPARE(store.Read("Settings", "Duration"), std::string("later"));
      const QString problem = QString::fromStdString(store.Problem());
      QVERIFY2(problem.startsWith(QStringLiteral("Orvane cannot save its settings in ") + path +
                                  QStringLiteral(" because ") + why),
               qPrintable(problem));
      QVERIFY2(problem.endsWith(QStringLiteral("; changes to them last until Orvane closes.")),
               qPrintable(problem));
    }  // the store's end saves nothing more, nor waits
    ::chmod(folder.constData(), 0700);
    QVERIFY(!QFile::exists(Path()));
    struct stat info {};
    if (kind == "lock folder") {
      QVERIFY(::lstat(lock.constData(), &info) == 0 && S_ISDIR(info.st_mode));
      QVERIFY(::rmdir(lock.constData()) == 0);
    }
    if (kind == "lock FIFO") {
      QVERIFY(::lstat(lock.constData(), &info) == 0 && S_ISFIFO(info.st_mode));
      QVERIFY(::unlink(lock.constData()) == 0);
    }
  }

  // A lock left by a copy that was killed does not stop a save.
  void aStaleLockFileIsTakenOver() {
    {
      QFile lock(Path() + QStringLiteral(".lock"));
      QVERIFY(lock.open(QIODevice::WriteOnly));
      lock.write("999999999\norvane\n\n");  // no such process
    }
    const testing::Watchdog watchdog(std::chrono::seconds(20), "a settings write");
    {
      QtSettingsStore store = QtSettingsStore::ForFile(Path());
      store.Write("Settings", "Zodiac", "sidereal");
      QCOMPARE(store.Problem(), std::string());
    }
    QCOMPARE(QtSettingsStore::ForFile(Path()).Read("Settings", "Zodiac"), std::string("sidereal"));
  }
};

}  // namespace orvane

QTEST_GUILESS_MAIN(orvane::SettingsStoreTest)
#include "settings_store_test.moc"
