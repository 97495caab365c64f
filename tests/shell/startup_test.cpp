// The start-up sequence in this process with recording stand-ins, and the
// real program started beside it.

#include "shell/startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "form/scrambler.h"
#include "form/version.h"
#include "form/web_links.h"
#include "shell/frm_about.h"
#include "shell/qt_settings_store.h"
#include "shell/update_reminder.h"
#include "tests/support/fakes.h"
#include "tests/support/watchdog.h"
#include "tests/support/widgets.h"

namespace orvane {
namespace {

using testing::RecordingBrowser;
using testing::RecordingMessageBoxes;

// Finds the URL a link helper opens by running it against a fresh recorder, so expectations follow
// the helpers; at() throws if the helper opened nothing.
std::string UrlOf(void (*open)(Browser&)) {
  RecordingBrowser browser;
  open(browser);
  return browser.opened.at(0);
}

// Sanitizer builds start slowly.
constexpr int kStartTimeoutMs = 30000;

// This process's resident memory, KiB.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // rfind at position 0 tests for the prefix; for "VmRSS:   51200 kB", substr(6) leaves "
    // 51200 kB" and stol skips the spaces, giving 51200. A missing file or line gives 0.
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// In a child process: `count` connections to the socket at `path`, each
// closed as soon as it is made, as fast as the listener takes them; then
// one byte on `done`. Ends the child.
[[noreturn]] void FloodSocket(const QByteArray& path, int count, int done) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Assumes the path fits in sun_path with room to spare; the zeroed address then ends it.
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  // Only successful connects count, and a failed socket() or connect() is just tried again, so the
  // loop ends only after the listener has taken `count` connections.
  for (int made = 0; made < count;) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (fd < 0) continue;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) ++made;
    ::close(fd);
  }
  // _exit leaves the forked copy of the test's Qt and C++ state alone instead of running its
  // cleanup.
  [[maybe_unused]] const auto said = ::write(done, "x", 1);
  ::_exit(0);
}

}  // namespace

// Each test gets fresh lock and settings folders; copies started with LaunchCopy are killed in
// cleanup, while in-process starts share recorders and a fixed clock that init resets.
class StartupTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> runtime_;
  std::unique_ptr<QTemporaryDir> config_;
  std::vector<std::unique_ptr<QProcess>> copies_;
  RecordingMessageBoxes messages_;
  RecordingBrowser browser_;
  const FixedClock clock_{{2026, 12, 13}};

  QString LockPath() const { return runtime_->filePath(QStringLiteral("orvane.lock")); }
  // The real program's store under XDG_CONFIG_HOME; its appearance is how tests tell that a
  // launched copy has got past start-up.
  QString SettingsPath() const { return config_->filePath(QStringLiteral("orvane/orvane.conf")); }

  // The process id recorded in the lock file, 0 without one.
  // The process that holds the lock, as the system's lock table says (the
  // lock file itself holds nothing); 0 when none does.
  qint64 LockOwner() const {
    struct stat info {};
    // The lock file's inode is how its entry is found in /proc/locks; no file, no owner.
    if (::stat(QFile::encodeName(LockPath()).constData(), &info) != 0) return 0;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly)) return 0;
    // With the colon, inode 5678 matches "08:02:5678" but not "08:02:15678", and the device
    // numbers need not be known.
    const QByteArray inode = ":" + QByteArray::number(static_cast<qulonglong>(info.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
      // simplified() collapses runs of spaces so each field is one column; only FLOCK entries
      // count, and the fifth column is the pid.
      const QList<QByteArray> fields = line.simplified().split(' ');
      // "1: FLOCK ADVISORY WRITE <pid> <major>:<minor>:<inode> 0 EOF"
      if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5].endsWith(inode))
        return fields[4].toLongLong();
    }
    return 0;
  }

  // Starts the real program with this test's lock and settings directories.
  QProcess& LaunchCopy() {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the copy make its window with no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Both XDG folders point at this test's temporaries, so a launched copy locks and writes where
    // LockPath and SettingsPath look.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config_->path());
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(ORVANE_EXECUTABLE), QStringList{});
    // Owned by copies_ so cleanup kills it; the reference survives vector growth, since only
    // pointers move.
    copies_.push_back(std::move(process));
    return *copies_.back();
  }

  // The settings store of a copy started here, which outlives its window.
  struct KeptSettings {
    // Held through unique_ptr in settings_, each store keeps its address and lives until cleanup,
    // after the window started with it is gone.
    explicit KeptSettings(const QString& file) : store(QtSettingsStore::ForFile(file)) {}
    QtSettingsStore store;
  };
  std::vector<std::unique_ptr<KeptSettings>> settings_;

  // Starts in this process with a guard on LockPath, the shared recorders and clock, US English
  // and a new kept store; the guard ends when this returns.
  RunningCopy StartHere(const QString& settingsFile) {
    SingleCopyGuard guard(LockPath());
    settings_.push_back(std::make_unique<KeptSettings>(settingsFile));
    return RunStartup(guard, {messages_, browser_, clock_, settings_.back()->store},
                      QLocale(QLocale::English, QLocale::UnitedStates));
  }

 private slots:
  // New folders for every test, so no lock, socket or settings file carries over.
  void init() {
    runtime_ = std::make_unique<QTemporaryDir>();
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(runtime_->isValid() && config_->isValid());
    messages_ = {};
    browser_ = {};
  }

  void cleanup() {
    // Launched copies are killed and reaped first, so none holds the lock when the next test
    // starts.
    for (const auto& process : copies_) {
      process->kill();
      process->waitForFinished();
    }
    copies_.clear();
    // Every RunningCopy of the test is destroyed by now and must leave no window; the stores go
    // only after this check.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    settings_.clear();
  }

  void secondCopyShowsItsMessageAndEnds() {
    QProcess& first = LaunchCopy();
    QVERIFY(first.waitForStarted());
    // The kernel lock table naming the launched copy is the sign it has really taken the lock, not
    // merely that its process exists.
    QTRY_COMPARE_WITH_TIMEOUT(LockOwner(), first.processId(), kStartTimeoutMs);
    // A first start records the reminder date silently in the user's store.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(SettingsPath()), kStartTimeoutMs);

    const QString secondSettings = config_->filePath(QStringLiteral("second.conf"));
    // This start finds the lock held and stops before the reminder, so its store file is never
    // made.
    const RunningCopy second = StartHere(secondSettings);

    QVERIFY(!second.window);
    QCOMPARE(messages_.shown.size(), std::size_t{1});
    QCOMPARE(messages_.shown[0].text, std::string("Application is already running"));
    QCOMPARE(messages_.shown[0].icon, MessageIcon::Information);
    QVERIFY(messages_.asked.empty());
    QVERIFY(browser_.opened.empty());
    QVERIFY(!QFile::exists(secondSettings));  // never got as far as the reminder
    QVERIFY(QApplication::topLevelWidgets().isEmpty());

    // The first copy keeps running, and hears a later copy's request to
    // show its window.
    QVERIFY(!first.waitForFinished(500));
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(LockOwner(), first.processId());
    // The request reaches a live listener, and hearing it does not end the first copy.
    QVERIFY(SingleCopyGuard(LockPath()).AskRunningCopyToShow());
    QVERIFY(!first.waitForFinished(200));
  }

  // Another process of the user's makes 20,000 connections to the running
  // window's socket as fast as it can. The window still takes a Find, and a
  // later copy's request, at once; what the flood cost in memory is printed.
  void aFloodOfConnectionsLeavesTheWindowWorking() {
    SingleCopyGuard guard(LockPath());
    QtSettingsStore settings = QtSettingsStore::ForFile(config_->filePath(QStringLiteral("flood.conf")));
    const RunningCopy running = RunStartup(guard, {messages_, browser_, clock_, settings}, QLocale::c());
    QVERIFY(running.window);
    QTest::qWait(100);
    const long before = ResidentKiB();

    constexpr int kConnections = 20000;
    int done[2];
    QVERIFY(::pipe(done) == 0);
    const auto started = std::chrono::steady_clock::now();
    // The flood runs in a forked child so that this process's event loop stays free to take the
    // connections.
    const pid_t flood = ::fork();
    QVERIFY(flood >= 0);
    if (flood == 0) FloodSocket(QFile::encodeName(guard.SocketPath()), kConnections, done[1]);
    ::close(done[1]);
    ::fcntl(done[0], F_SETFL, O_NONBLOCK);
    char flag = 0;
    bool finished = false;  // the macro tests its condition once more at the end
    // Up to 60 s of polling, with the window's event loop running between tries.
    QTRY_VERIFY_WITH_TIMEOUT(finished || (finished = ::read(done[0], &flag, 1) == 1), 60000);
    const auto flooded = std::chrono::steady_clock::now() - started;
    ::close(done[0]);
    int status = 0;
    ::waitpid(flood, &status, 0);
    const long during = ResidentKiB();

    // A Find: 1 January 2000, 12:00 GMT, at 0° 0': the Moon in Scorpio.
    frmMain& window = *running.window;
    // Fills the fields a user would: a name, date and time from the lists, and zeros for longitude
    // and latitude.
    QTest::keyClicks(testing::FindChild<QLineEdit>(window, "txtName"), QStringLiteral("Ada"));
    for (const auto& [list, item] :
         {std::pair{"cboYear", "2000"}, std::pair{"cboMonth", "January"}, std::pair{"cboDate", "1"},
          std::pair{"cboHH", "12"}, std::pair{"cboMM", "0"}}) {
      testing::PickItem(*testing::FindChild<QComboBox>(window, list), QString::fromLatin1(item));
    }
    for (const char* box : {"txtLonD", "txtLonM", "txtLatD", "txtLatM"})
      QTest::keyClicks(testing::FindChild<QLineEdit>(window, box), QStringLiteral("0"));
    const auto findStarted = std::chrono::steady_clock::now();
    // Only the click is timed, so the figure is the Find's own cost after the flood.
    QTest::mouseClick(testing::FindChild<QPushButton>(window, "cmdRashi"), Qt::LeftButton);
    const auto findTook = std::chrono::steady_clock::now() - findStarted;
    QCOMPARE(testing::FindChild<QLabel>(window, "lblResult_0")->text(), QStringLiteral("SCORPIO"));
    QVERIFY(messages_.shown.empty());

    // Once the unanswered connections' time is up, what they held is let go.
    QTest::qWait(2500);
    const long after = ResidentKiB();
    qInfo(
        "%d connections in %lld ms; resident memory %ld KiB before, %ld KiB after the flood, %ld KiB "
        "2.5 s later; the Find took %lld ms",
        kConnections,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(flooded).count()),
        before, during, after,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(findTook).count()));
  }

  void secondCopyBringsTheRunningWindowToTheFront() {
    SingleCopyGuard firstGuard(LockPath());
    QtSettingsStore settings = QtSettingsStore::ForFile(config_->filePath(QStringLiteral("first.conf")));
    const RunningCopy first = RunStartup(firstGuard, {messages_, browser_, clock_, settings}, QLocale::c());
    QVERIFY(first.window);
    // Minimized first, so being restored is the visible sign that the second start's request
    // arrived.
    first.window->showMinimized();
    QVERIFY(first.window->isMinimized());

    // The second start must find firstGuard's lock held, show the already-running message and ask
    // the first window to show.
    const RunningCopy second = StartHere(config_->filePath(QStringLiteral("second.conf")));
    QVERIFY(!second.window);
    QCOMPARE(messages_.shown.size(), std::size_t{1});
    QCOMPARE(messages_.shown[0].text, std::string(kAlreadyRunning));
    // QTRY lets the event loop deliver the request over the socket after StartHere has returned.
    QTRY_VERIFY(!first.window->isMinimized());
    QVERIFY(first.window->isVisible());
  }

  // Whatever was left at the lock's path, the program starts.
  void startsPastWhatWasLeftAtTheLockPath_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("directory");
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0") << false;
    // Pid 1 is alive on this machine, but the record names another host; the copy must start
    // anyway.
    QTest::newRow("another host's lock") << QByteArray("1\norvane\nsomewhere-else\n") << false;
    QTest::newRow("directory") << QByteArray() << true;
  }
  void startsPastWhatWasLeftAtTheLockPath() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, directory);
    if (directory) {
      // A non-empty folder, so it cannot be removed with rmdir.
      QVERIFY(QDir().mkpath(LockPath() + QStringLiteral("/inside")));
    } else {
      QFile file(LockPath());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(contents);
    }
    // The real program, with nothing to show for a message.
    QProcess& copy = LaunchCopy();
    QVERIFY(copy.waitForStarted());
    // The settings file appearing shows the copy got past start-up; the copy must then keep
    // running.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(SettingsPath()), kStartTimeoutMs);
    QVERIFY(!copy.waitForFinished(500));
    // Nothing can be locked at a folder, so a holder is checked only when a file stood there.
    if (!directory) QCOMPARE(LockOwner(), copy.processId());
  }

  // A folder or a FIFO where the settings' lock goes: the reminder's write
  // used to wait for that lock for good before the window showed. The
  // window shows with the defaults and says once that the settings cannot
  // be saved.
  void startsPastWhatStandsAtTheSettingsLock_data() {
    QTest::addColumn<bool>("fifo");
    QTest::newRow("folder") << false;
    QTest::newRow("FIFO") << true;
  }
  void startsPastWhatStandsAtTheSettingsLock() {
    QFETCH(bool, fifo);
    const QString settingsFile = config_->filePath(QStringLiteral("here.conf"));
    const QByteArray lock = QFile::encodeName(settingsFile + QStringLiteral(".lock"));
    // Puts the blocker at the settings file's lock path before any store opens it.
    QVERIFY(fifo ? ::mkfifo(lock.constData(), 0600) == 0 : ::mkdir(lock.constData(), 0700) == 0);
    const testing::Watchdog watchdog(std::chrono::seconds(60), "start-up with a blocked settings lock");
    {
      SingleCopyGuard guard(LockPath());
      QtSettingsStore settings = QtSettingsStore::ForFile(settingsFile);
      const RunningCopy running = RunStartup(guard, {messages_, browser_, clock_, settings},
                                             QLocale(QLocale::English, QLocale::UnitedStates));
      QVERIFY(running.window);
      QVERIFY(running.window->isVisible());
      QVERIFY(messages_.asked.empty());
      // Waited for, since the cannot-save message may come after RunStartup returns.
      QTRY_COMPARE(messages_.shown.size(), std::size_t{1});
      QVERIFY2(messages_.shown[0].text.starts_with("Orvane cannot save its settings in "),
               messages_.shown[0].text.c_str());
      // What the reminder recorded holds for this run.
      QCOMPARE(UnscrambleText(settings.Read(kReminderSetting.section, ScrambleText(kReminderSetting.key))),
               std::string("2026-12-13"));
      // Another setting later is not said again.
      testing::PickItem(*testing::FindChild<QComboBox>(*running.window, "cboZodiac"),
                        QStringLiteral("Sidereal (Vedic, Lahiri)"));
      QTest::qWait(10);
      QCOMPARE(messages_.shown.size(), std::size_t{1});
    }
    // Even after the store and window end, nothing was written at the settings path.
    QVERIFY(!QFile::exists(settingsFile));
    fifo ? ::unlink(lock.constData()) : ::rmdir(lock.constData());
  }

  void startAfterAKilledCopySucceeds() {
    QProcess& killed = LaunchCopy();
    QVERIFY(killed.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(LockOwner(), killed.processId(), kStartTimeoutMs);
    killed.kill();  // SIGKILL: the lock file stays behind
    QVERIFY(killed.waitForFinished());
    // The file outlives the killed holder, so the next start has to work past it.
    QVERIFY(QFile::exists(LockPath()));

    QProcess& next = LaunchCopy();
    QVERIFY(next.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(LockOwner(), next.processId(), kStartTimeoutMs);
    QVERIFY(!next.waitForFinished(500));

    // And the new copy's lock holds in turn.
    const RunningCopy another = StartHere(config_->filePath(QStringLiteral("another.conf")));
    QVERIFY(!another.window);
    QCOMPARE(messages_.shown.size(), std::size_t{1});
  }

  void firstStartShowsTheWindowWithoutAMessage() {
    const QString settingsFile = config_->filePath(QStringLiteral("here.conf"));
    const RunningCopy running = StartHere(settingsFile);
    QVERIFY(running.window);
    QVERIFY(running.window->isVisible());
    // ORVANE_VERSION joins the literal by string concatenation, so the title carries the build's
    // version.
    QCOMPARE(running.window->windowTitle(), QStringLiteral("Orvane v" ORVANE_VERSION));
    QVERIFY(messages_.shown.empty() && messages_.asked.empty());
    QVERIFY(running.intCoBrandRandomNumber >= 1 && running.intCoBrandRandomNumber <= 7);
    // A second store on the same file shows that the reminder date reached disk, not only the
    // first store's memory.
    QtSettingsStore settings = QtSettingsStore::ForFile(settingsFile);
    QCOMPARE(UnscrambleText(settings.Read(kReminderSetting.section, ScrambleText(kReminderSetting.key))),
             std::string("2026-12-13"));
  }

  void startsEvenWhereNoLockCanBeMade() {
    // The folder named here does not exist, so no lock can be made; the start goes on and says
    // nothing.
    SingleCopyGuard guard(runtime_->filePath(QStringLiteral("missing/orvane.lock")));
    QtSettingsStore settings = QtSettingsStore::ForFile(config_->filePath(QStringLiteral("here.conf")));
    const RunningCopy running = RunStartup(guard, {messages_, browser_, clock_, settings}, QLocale::c());
    QVERIFY(running.window);
    QVERIFY(messages_.shown.empty());
  }

  void reminderAnsweredYesOpensTheDownloadPageBeforeTheWindow() {
    const QString settingsFile = config_->filePath(QStringLiteral("here.conf"));
    // Stores a scrambled reminder date earlier than the fixed clock's day, so the reminder is due
    // and asks.
    QtSettingsStore(QtSettingsStore::ForFile(settingsFile))
        .Write(kReminderSetting.section, ScrambleText(kReminderSetting.key), ScrambleText("11/1/2026"));
    messages_.answers = {true};
    bool windowExistedAtOpen = true;
    // Notes whether any top-level widget exists at the moment the browser is asked to open.
    browser_.onOpen = [&] { windowExistedAtOpen = !QApplication::topLevelWidgets().isEmpty(); };
    const RunningCopy running = StartHere(settingsFile);
    QVERIFY(running.window);
    QCOMPARE(messages_.asked.size(), std::size_t{1});
    QCOMPARE(browser_.opened, std::vector<std::string>{UrlOf(OpenDownloadPage)});
    QVERIFY(!windowExistedAtOpen);
  }

  void everyLinkOpensItsPageOncePerClick_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isAction");
    QTest::addColumn<QString>("url");
    // URLs come from UrlOf, so each row follows its helper rather than a copied address.
    const auto url = [](void (*open)(Browser&)) { return QString::fromStdString(UrlOf(open)); };
    QTest::newRow("mnuOnline") << "mnuOnline" << true << url(OpenOnlineHelp);
    QTest::newRow("mnuVisit") << "mnuVisit" << true << url(OpenHomePage);
    QTest::newRow("mnuUpdate") << "mnuUpdate" << true << url(OpenDownloadPage);
    QTest::newRow("mnuDonate") << "mnuDonate" << true << url(OpenDonatePage);
    QTest::newRow("mkmoney") << "mkmoney" << true << url(OpenFullyBrandedPage);
    QTest::newRow("Label61") << "Label61" << false << url(OpenHomePage);
    QTest::newRow("lblFullBrand") << "lblFullBrand" << false << url(OpenFullyBrandedPage);
    QTest::newRow("lblCobrand") << "lblCobrand" << false << url(OpenCoBrandPage);
  }
  void everyLinkOpensItsPageOncePerClick() {
    QFETCH(QString, name);
    QFETCH(bool, isAction);
    QFETCH(QString, url);
    const RunningCopy running = StartHere(config_->filePath(QStringLiteral("here.conf")));
    QVERIFY(running.window);
    // Two clicks, so each click must open exactly one more page, never none or two.
    for (int click = 1; click <= 2; ++click) {
      if (isAction) {
        auto* action = running.window->findChild<QAction*>(name);
        QVERIFY(action);
        action->trigger();
      } else {
        auto* label = running.window->findChild<QLabel*>(name);
        QVERIFY(label);
        label->raise();  // the two offers share one place
        QTest::mouseClick(label, Qt::LeftButton);
      }
      QCOMPARE(browser_.opened, std::vector<std::string>(static_cast<std::size_t>(click), url.toStdString()));
    }
    QVERIFY(messages_.asked.empty());  // the update entry asks nothing
  }

  void aboutSoftwareShowsTheAboutBoxModally() {
    const RunningCopy running = StartHere(config_->filePath(QStringLiteral("here.conf")));
    QVERIFY(running.window);
    auto* mnuAbout = running.window->findChild<QAction*>(QStringLiteral("mnuAbout"));
    QVERIFY(mnuAbout);
    bool checked = false;
    // The checks are queued on a zero timer so they run inside the modal box's loop while
    // trigger() is still waiting.
    QTimer::singleShot(0, [&] {
      auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
      QVERIFY(about);
      QCOMPARE(about->parentWidget(), running.window.get());
      // On the about box lblCoBrand opens the fully branded page, as the expected list below
      // shows.
      QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("lblCoBrand")), Qt::LeftButton);
      QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("lblHomePage")), Qt::LeftButton);
      QVERIFY(about->isVisible());
      QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
      checked = true;
    });
    mnuAbout->trigger();  // returns once the box is closed
    QVERIFY(checked);
    QCOMPARE(browser_.opened, (std::vector<std::string>{UrlOf(OpenFullyBrandedPage), UrlOf(OpenHomePage)}));
    // The box was a child of the window, so finding none shows closing also deleted it.
    QVERIFY(!running.window->findChild<frmAbout*>());

    // Without a browser that can start, a link says so.
    browser_.starts = false;
    QTimer::singleShot(0, [&] {
      auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
      QVERIFY(about);
      QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("lblHomePage")), Qt::LeftButton);
      about->accept();
    });
    messages_.shown.clear();
    mnuAbout->trigger();
    // Exactly one message, naming the page that could not be opened.
    QCOMPARE(messages_.shown.size(), std::size_t{1});
    QCOMPARE(messages_.shown[0].text, NoBrowserMessage(UrlOf(OpenHomePage)));
  }
};

}  // namespace orvane

QTEST_MAIN(orvane::StartupTest)
#include "startup_test.moc"
