#pragma once
// Keeps a second copy of the program from starting, and lets that second
// copy bring the running copy's window to the front.
//
// The running copy holds an advisory lock (flock) on a file in a folder that
// only the user owns and can write. The system drops the lock when its holder
// ends, however it ends, so only a live copy can hold it: whatever is left in
// the file, or wherever it came from, never keeps the user out. Beside the
// lock the running copy listens on a local socket where a second copy asks it
// to show its window. The lock file holds nothing: the lock is all it is for.

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <deque>

class QSocketNotifier;

namespace orvane {

// True when `path` is itself a directory (not a symbolic link to one), owned
// by this user and writable by no one else.
bool IsPrivateFolder(const QString& path);

// The folder that holds the lock: $XDG_RUNTIME_DIR when it is private (see
// IsPrivateFolder); otherwise the folder `applicationName` in the user's cache
// folder ($XDG_CACHE_HOME, or ~/.cache), made with mode 0700 when missing and
// closed to others when it is not. Empty when neither is private.
QString PrivateLockFolder(const QString& applicationName);

// The lock file in PrivateLockFolder; empty without such a folder.
QString DefaultLockPath(const QString& applicationName);

class SingleCopyGuard final : public QObject {
  Q_OBJECT

 public:
  enum class Outcome {
    Acquired,       // this process is the running copy now
    HeldElsewhere,  // another live copy holds the lock
    Unavailable,    // no lock can be taken here (no private folder, a directory in the way...)
  };

  // The socket lives beside the lock file, named after it with ".socket" in
  // place of ".lock".
  explicit SingleCopyGuard(const QString& lockPath, QObject* parent = nullptr);
  ~SingleCopyGuard() override;
  SingleCopyGuard(const SingleCopyGuard&) = delete;
  SingleCopyGuard& operator=(const SingleCopyGuard&) = delete;

  // Never waits. Of two copies started together exactly one acquires it.
  // Called from another thread than the guard's, it takes the lock but does
  // not listen for requests to show the window.
  // The lock file is left in place when the guard goes: removing it would
  // let a third copy lock a new file while a second still holds the old one.
  Outcome TryAcquire();

  // For a copy that found the lock held: asks the running copy to show its
  // window. Waits a second at most; false when the running copy could not be
  // reached.
  bool AskRunningCopyToShow();

  QString SocketPath() const { return socketPath_; }

 signals:
  // In the running copy: another copy of this user asked it to show itself.
  void showRequested();

 private:
  void Listen();
  void TakeConnections();
  void Serve(int connection);
  void Finish(QSocketNotifier* connection);
  void FinishExpired();
  void BackOff();
  void StopListening();

  QString lockPath_;
  QString socketPath_;
  int lockFd_ = -1;
  int listenFd_ = -1;
  QSocketNotifier* listener_ = nullptr;
  // The connections being read, oldest first, each with the time it is
  // given up at; one timer stands for them all, so that a flood of
  // connections leaves no timers behind.
  struct Served {
    QSocketNotifier* notifier;
    std::chrono::steady_clock::time_point deadline;
  };
  std::deque<Served> served_;
  QTimer* expiry_ = nullptr;
};

}  // namespace orvane
