// The single-copy lock: what is left at its path, where it lives, and the
// request that brings the running copy's window to the front.

#include "shell/single_copy_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane {
namespace {

using Outcome = SingleCopyGuard::Outcome;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<QByteArray> value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) old_ = qgetenv(name);
    if (value) {
      qputenv(name, *value);
    } else {
      qunsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      qputenv(name_, *old_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<QByteArray> old_;
};

mode_t ModeOf(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

bool MakeFolder(const QString& path, mode_t mode) {
  const QByteArray native = QFile::encodeName(path);
  return ::mkdir(native.constData(), 0700) == 0 && ::chmod(native.constData(), mode) == 0;
}

}  // namespace

class SingleCopyGuardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;

  QString Path(const char* name) const { return dir_->filePath(QString::fromLatin1(name)); }
  QString LockPath() const { return Path("orvane.lock"); }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }

  // Whatever a crash, another program or another version left at the lock's
  // path, the start goes on; only a live holder keeps a copy out.
  void leftoversNeverKeepTheUserOut_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("mode");
    QTest::newRow("empty file") << QByteArray() << 0600;
    QTest::newRow("garbage") << QByteArray("\xff\xfe\0\x01garbage\n\n\n", 14) << 0600;
    QTest::newRow("other host") << QByteArray("4242\norvane\nsomewhere-else\n") << 0600;
    QTest::newRow("a live process") << QByteArray("1\norvane\n") << 0600;
    QTest::newRow("unreadable") << QByteArray("77\n") << 0;
    QTest::newRow("read-only") << QByteArray("77\n") << 0400;
  }
  void leftoversNeverKeepTheUserOut() {
    QFETCH(QByteArray, contents);
    QFETCH(int, mode);
    {
      QFile file(LockPath());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(contents);
    }
    QVERIFY(::chmod(QFile::encodeName(LockPath()).constData(), static_cast<mode_t>(mode)) == 0);

    auto first = std::make_unique<SingleCopyGuard>(LockPath());
    QCOMPARE(first->TryAcquire(), Outcome::Acquired);
    SingleCopyGuard second(LockPath());
    QCOMPARE(second.TryAcquire(), Outcome::HeldElsewhere);
    first.reset();  // as when the first copy ends
    QCOMPARE(second.TryAcquire(), Outcome::Acquired);
  }

  // A browser or any other program started from the running copy does not
  // keep the lock once the copy is gone.
  void programsStartedByTheHolderDoNotInheritTheLock() {
    auto holder = std::make_unique<SingleCopyGuard>(LockPath());
    QCOMPARE(holder->TryAcquire(), Outcome::Acquired);
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(child.waitForStarted());
    holder.reset();
    QCOMPARE(SingleCopyGuard(LockPath()).TryAcquire(), Outcome::Acquired);
    child.kill();
    child.waitForFinished();
  }

  // Nothing can be locked there, so the start goes on unguarded rather than
  // refusing for good; what stands at the path is left alone.
  void somethingElseAtTheLockPathIsNoLock_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << "directory";
    QTest::newRow("symbolic link") << "link";
    QTest::newRow("FIFO") << "fifo";
  }
  void somethingElseAtTheLockPathIsNoLock() {
    QFETCH(QString, kind);
    const QByteArray native = QFile::encodeName(LockPath());
    const QString target = Path("target");
    if (kind == "directory") QVERIFY(QDir().mkdir(LockPath()));
    if (kind == "link") QVERIFY(QFile::link(target, LockPath()));
    if (kind == "fifo") QVERIFY(::mkfifo(native.constData(), 0600) == 0);

    SingleCopyGuard guard(LockPath());
    QCOMPARE(guard.TryAcquire(), Outcome::Unavailable);
    QVERIFY(!QFile::exists(target));  // the link was not followed
  }

  // A hard link at the lock's path to a file of the user's: the lock is
  // taken on a file of its own, and the linked file keeps what it holds. The
  // lock file itself holds nothing.
  void aHardLinkAtTheLockPathIsNeverWrittenThrough() {
    const QString kept = Path("notes.txt");
    const QByteArray notes = "the user's own notes\n";
    {
      QFile file(kept);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(notes);
    }
    QVERIFY(::link(QFile::encodeName(kept).constData(), QFile::encodeName(LockPath()).constData()) == 0);
    SingleCopyGuard guard(LockPath());
    QCOMPARE(guard.TryAcquire(), Outcome::Acquired);
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), notes);
    QCOMPARE(QFileInfo(LockPath()).size(), 0);
    QCOMPARE(SingleCopyGuard(LockPath()).TryAcquire(), Outcome::HeldElsewhere);
  }

  // Another process of the user's opens far more connections than the
  // descriptors the running copy may have, and says nothing on them. The
  // copy serves only a few at a time, keeps its descriptors, and a real
  // request afterwards is still answered.
  void aFloodOfSilentConnectionsCannotWearTheCopyOut() {
    SingleCopyGuard running(LockPath());
    QCOMPARE(running.TryAcquire(), Outcome::Acquired);
    QSignalSpy shown(&running, &SingleCopyGuard::showRequested);
    const auto openDescriptors = [] {
      return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                           std::filesystem::directory_iterator());
    };
    const auto before = openDescriptors();

    constexpr int kConnections = 1500;
    int ready[2];
    int hold[2];
    QVERIFY(::pipe(ready) == 0 && ::pipe(hold) == 0);
    const QByteArray socketPath = QFile::encodeName(running.SocketPath());
    const pid_t flood = ::fork();
    QVERIFY(flood >= 0);
    if (flood == 0) {
      ::close(ready[0]);
      ::close(hold[1]);
      rlimit files{kConnections + 64, kConnections + 64};
      ::setrlimit(RLIMIT_NOFILE, &files);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::memcpy(address.sun_path, socketPath.constData(), static_cast<std::size_t>(socketPath.size()));
      for (int i = 0; i < kConnections; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (fd >= 0) ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
      }
      [[maybe_unused]] const auto said = ::write(ready[1], "x", 1);
      char wait = 0;
      [[maybe_unused]] const auto got = ::read(hold[0], &wait, 1);  // until the test lets go
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    ::fcntl(ready[0], F_SETFL, O_NONBLOCK);
    char flag = 0;
    bool flooded = false;  // the macro tests its condition once more at the end
    QTRY_VERIFY_WITH_TIMEOUT(flooded || (flooded = ::read(ready[0], &flag, 1) == 1), 20000);
    QTest::qWait(300);
    const auto during = openDescriptors();

    SingleCopyGuard second(LockPath());
    QVERIFY(second.AskRunningCopyToShow());
    QTRY_COMPARE(shown.count(), 1);

    ::close(hold[1]);
    ::close(ready[0]);
    int status = 0;
    ::waitpid(flood, &status, 0);
    QVERIFY2(during - before <= 24, qPrintable(QStringLiteral("%1 descriptors more").arg(during - before)));
  }

  void noPrivateFolderMeansNoLock() {
    SingleCopyGuard guard{QString()};
    QCOMPARE(guard.TryAcquire(), Outcome::Unavailable);
    QVERIFY(!guard.AskRunningCopyToShow());
  }

  void secondCopyAsksTheRunningOneToShowItself() {
    SingleCopyGuard running(LockPath());
    QCOMPARE(running.TryAcquire(), Outcome::Acquired);
    QCOMPARE(running.SocketPath(), Path("orvane.socket"));
    QSignalSpy shown(&running, &SingleCopyGuard::showRequested);

    SingleCopyGuard second(LockPath());
    QCOMPARE(second.TryAcquire(), Outcome::HeldElsewhere);
    QVERIFY(second.AskRunningCopyToShow());
    QTRY_COMPARE(shown.count(), 1);
    QVERIFY(second.AskRunningCopyToShow());
    QTRY_COMPARE(shown.count(), 2);

    // Anything but the request is ignored, and so is a peer that says nothing.
    for (const QByteArray& other : {QByteArray("hello"), QByteArray("sh"), QByteArray(100000, 's')}) {
      QLocalSocket socket;
      socket.connectToServer(running.SocketPath());
      QVERIFY(socket.waitForConnected(1000));
      socket.write(other);
      socket.waitForBytesWritten(1000);
      QTest::qWait(50);
    }
    QLocalSocket silent;
    silent.connectToServer(running.SocketPath());
    QVERIFY(silent.waitForConnected(1000));
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(shown.count(), 2);

    // The socket was closed to others.
    QCOMPARE(ModeOf(running.SocketPath()) & 077, mode_t{0});
  }

  // A copy killed outright leaves its socket behind; the next holder of the
  // lock listens afresh.
  void socketLeftBehindIsReplaced() {
    {
      QFile stale(Path("orvane.socket"));
      QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    SingleCopyGuard running(LockPath());
    QCOMPARE(running.TryAcquire(), Outcome::Acquired);
    QSignalSpy shown(&running, &SingleCopyGuard::showRequested);
    QVERIFY(SingleCopyGuard(LockPath()).AskRunningCopyToShow());
    QTRY_COMPARE(shown.count(), 1);
  }

  void runtimeFolderIsUsedWhenPrivate() {
    const QString runtime = Path("run");
    QVERIFY(MakeFolder(runtime, 0700));
    const ScopedEnv env("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    QCOMPARE(PrivateLockFolder(QStringLiteral("orvane")), runtime);
    QCOMPARE(DefaultLockPath(QStringLiteral("orvane")), runtime + QStringLiteral("/orvane.lock"));
  }

  // Unset, relative, writable by others, someone else's or a symbolic link:
  // the lock goes to a private folder in the user's cache folder instead.
  void lockLeavesAFolderThatIsNotPrivate_data() {
    QTest::addColumn<QString>("runtime");
    QTest::newRow("unset") << "";
    QTest::newRow("relative") << "run";
    QTest::newRow("writable by all") << "0777";
    QTest::newRow("shared like /tmp") << "1777";
    QTest::newRow("writable by the group") << "0770";
    QTest::newRow("symbolic link to a private folder") << "link";
    QTest::newRow("missing") << "missing";
    if (::geteuid() == 0) QTest::newRow("another user's") << "other";
  }
  void lockLeavesAFolderThatIsNotPrivate() {
    QFETCH(QString, runtime);
    std::optional<QByteArray> value;
    if (runtime == "relative") value = "run";
    if (runtime == "missing") value = QFile::encodeName(Path("missing"));
    if (runtime.size() == 4 && runtime[0].isDigit()) {
      const QString folder = Path("shared");
      QVERIFY(MakeFolder(folder, static_cast<mode_t>(runtime.toUInt(nullptr, 8))));
      value = QFile::encodeName(folder);
    }
    if (runtime == "link") {
      QVERIFY(MakeFolder(Path("private"), 0700));
      QVERIFY(QFile::link(Path("private"), Path("run")));
      value = QFile::encodeName(Path("run"));
    }
    if (runtime == "other") {
      QVERIFY(MakeFolder(Path("theirs"), 0700));
      QVERIFY(::chown(QFile::encodeName(Path("theirs")).constData(), 65534, 65534) == 0);
      value = QFile::encodeName(Path("theirs"));
    }
    const ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", value);
    const QString cache = Path("cache");  // made when missing
    const ScopedEnv cacheEnv("XDG_CACHE_HOME", QFile::encodeName(cache));

    const QString folder = PrivateLockFolder(QStringLiteral("orvane"));
    QCOMPARE(folder, cache + QStringLiteral("/orvane"));
    QVERIFY(IsPrivateFolder(folder));
    QCOMPARE(ModeOf(folder), mode_t{0700});
    QCOMPARE(ModeOf(cache), mode_t{0700});

    // And the lock works there.
    SingleCopyGuard guard(DefaultLockPath(QStringLiteral("orvane")));
    QCOMPARE(guard.TryAcquire(), Outcome::Acquired);
    QCOMPARE(ModeOf(folder + QStringLiteral("/orvane.lock")), mode_t{0600});
  }

  void cacheFolderDefaultsToTheOneInTheHomeFolder() {
    const ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", std::nullopt);
    const ScopedEnv cacheEnv("XDG_CACHE_HOME", std::nullopt);
    const ScopedEnv homeEnv("HOME", QFile::encodeName(dir_->path()));
    QCOMPARE(PrivateLockFolder(QStringLiteral("orvane")), Path(".cache/orvane"));
  }

  // The program's own folder left open to others by some earlier mistake is
  // closed; one that is not the user's own, or not a folder, is never used.
  void cacheFolderIsCheckedNotAssumed() {
    const ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", std::nullopt);
    const ScopedEnv cacheEnv("XDG_CACHE_HOME", QFile::encodeName(dir_->path()));

    QVERIFY(MakeFolder(Path("orvane"), 0777));
    QCOMPARE(PrivateLockFolder(QStringLiteral("orvane")), Path("orvane"));
    QCOMPARE(ModeOf(Path("orvane")), mode_t{0700});

    QVERIFY(MakeFolder(Path("elsewhere"), 0700));
    QVERIFY(QFile::link(Path("elsewhere"), Path("linked")));
    QCOMPARE(PrivateLockFolder(QStringLiteral("linked")), QString());
    QCOMPARE(DefaultLockPath(QStringLiteral("linked")), QString());

    QVERIFY(QFile(Path("plain")).open(QIODevice::WriteOnly));
    QCOMPARE(PrivateLockFolder(QStringLiteral("plain")), QString());

    if (::geteuid() == 0) {
      QVERIFY(MakeFolder(Path("theirs"), 0700));
      QVERIFY(::chown(QFile::encodeName(Path("theirs")).constData(), 65534, 65534) == 0);
      QCOMPARE(PrivateLockFolder(QStringLiteral("theirs")), QString());
    }
  }
};

}  // namespace orvane

QTEST_GUILESS_MAIN(orvane::SingleCopyGuardTest)
#include "single_copy_guard_test.moc"
