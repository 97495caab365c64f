#include "shell/single_copy_guard.h"

#include <QByteArray>
#include <QDir>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvane {
namespace {

// What a second copy sends; anything else is ignored.
constexpr std::string_view kShowRequest = "show\n";
constexpr int kRequestTimeoutMs = 1000;
// Connections served at once: a request takes a moment, so a few are plenty;
// beyond them the oldest, a peer that has kept silent longest, is closed.
constexpr std::size_t kMostServed = 16;
// Connections taken from the queue before the window's other events have
// their turn; the rest wait for the next turn.
constexpr int kMostAcceptedAtOnce = 32;
// When the system refuses a connection (out of descriptors or memory), the
// socket is not looked at again for this long.
constexpr int kBackOffMs = 250;

bool IsPrivate(const struct stat& info) {
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString HomeFolder() {
  const QString home = qEnvironmentVariable("HOME");
  if (QDir::isAbsolutePath(home)) return home;
  const passwd* entry = ::getpwuid(::geteuid());
  return entry && entry->pw_dir ? QString::fromLocal8Bit(entry->pw_dir) : QString();
}

// The user's cache folder: $XDG_CACHE_HOME when absolute, else ~/.cache.
QString CacheFolder() {
  const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (QDir::isAbsolutePath(cache)) return cache;
  const QString home = HomeFolder();
  return home.isEmpty() ? QString() : home + QStringLiteral("/.cache");
}

// Makes `path` a folder of this user's alone: created with mode 0700 when
// missing; an existing one of this user's loses the write access of others.
// Opened without following a symbolic link, so the folder that is checked is
// the one that is changed.
bool MakePrivateFolder(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
  const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
  if (ok && (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) ok = ::fchmod(fd, 0700) == 0;
  ::close(fd);
  return ok && IsPrivateFolder(path);
}

QString SocketPathFor(const QString& lockPath) {
  if (lockPath.isEmpty()) return {};
  const QString suffix = QStringLiteral(".lock");
  const QString stem = lockPath.endsWith(suffix) ? lockPath.chopped(suffix.size()) : lockPath;
  return stem + QStringLiteral(".socket");
}

// Only a process of the same user may ask; the folder already keeps others
// out, and this holds even if the socket were reachable some other way.
bool PeerIsThisUser([[maybe_unused]] int descriptor) {
#ifdef SO_PEERCRED
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
#else
  return true;
#endif
}

// The local socket's address; false when the path does not fit in one.
bool SocketAddress(const QString& path, sockaddr_un& address) {
  const QByteArray native = QFile::encodeName(path);
  address = {};
  address.sun_family = AF_UNIX;
  if (native.isEmpty() || static_cast<std::size_t>(native.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
  return true;
}

// Waits at most `timeoutMs` for `events` on `fd`.
bool WaitFor(int fd, short events, int timeoutMs) {
  pollfd entry{fd, events, 0};
  int ready = 0;
  do {
    ready = ::poll(&entry, 1, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  return ready == 1 && (entry.revents & events) != 0;
}

}  // namespace

bool IsPrivateFolder(const QString& path) {
  struct stat info {};
  return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0 && IsPrivate(info);
}

QString PrivateLockFolder(const QString& applicationName) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime)) return QDir::cleanPath(runtime);

  const QString cache = CacheFolder();
  if (cache.isEmpty()) return {};
  // The cache folder itself is made as the XDG rules ask, 0700, when missing.
  const QByteArray nativeCache = QFile::encodeName(cache);
  if (::mkdir(nativeCache.constData(), 0700) != 0 && errno != EEXIST) return {};
  const QString folder = QDir::cleanPath(cache + QLatin1Char('/') + applicationName);
  return MakePrivateFolder(folder) ? folder : QString();
}

QString DefaultLockPath(const QString& applicationName) {
  const QString folder = PrivateLockFolder(applicationName);
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + applicationName + QStringLiteral(".lock");
}

SingleCopyGuard::SingleCopyGuard(const QString& lockPath, QObject* parent)
    : QObject(parent), lockPath_(lockPath), socketPath_(SocketPathFor(lockPath)), expiry_(new QTimer(this)) {
  expiry_->setSingleShot(true);
  connect(expiry_, &QTimer::timeout, this, &SingleCopyGuard::FinishExpired);
}

SingleCopyGuard::~SingleCopyGuard() {
  StopListening();
  if (lockFd_ >= 0) ::close(lockFd_);
}

void SingleCopyGuard::StopListening() {
  while (!served_.empty()) Finish(served_.front().notifier);
  if (listenFd_ < 0) return;
  delete listener_;
  listener_ = nullptr;
  ::close(listenFd_);
  listenFd_ = -1;
  ::unlink(QFile::encodeName(socketPath_).constData());
}

SingleCopyGuard::Outcome SingleCopyGuard::TryAcquire() {
  if (lockFd_ >= 0) return Outcome::Acquired;
  if (lockPath_.isEmpty()) return Outcome::Unavailable;
  // Not through a symbolic link, and without waiting on a FIFO put there.
  const QByteArray path = QFile::encodeName(lockPath_);
  constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(path.constData(), kFlags, 0600);
  if (fd < 0 && errno == EACCES) {
    // A file that no copy can open is no copy's lock: made afresh.
    if (::unlink(path.constData()) == 0) fd = ::open(path.constData(), kFlags | O_EXCL, 0600);
  }
  if (fd < 0) return Outcome::Unavailable;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink != 1) {
    // A hard link to some other file is no lock of ours: the name is made
    // afresh and the other file left as it is.
    ::close(fd);
    fd = ::unlink(path.constData()) == 0 ? ::open(path.constData(), kFlags | O_EXCL, 0600) : -1;
    if (fd < 0) return Outcome::Unavailable;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
    ::close(fd);
    return Outcome::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? Outcome::HeldElsewhere : Outcome::Unavailable;
  }
  lockFd_ = fd;
  // The socket's notifications belong to the guard's thread.
  if (QThread::currentThread() == thread()) Listen();
  return Outcome::Acquired;
}

// The socket is the system's own local (AF_UNIX) socket, watched by the
// event loop; the requests are five bytes, so no socket library is needed.
void SingleCopyGuard::Listen() {
  sockaddr_un address{};
  if (!SocketAddress(socketPath_, address)) return;  // a second copy only cannot raise the window
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  // A socket left by a copy that died. Only the lock's holder gets here, so
  // it is no other live copy's.
  ::unlink(address.sun_path);
  // Closed to others once bound (the private folder keeps them out until
  // then; the file-creation mask is process-wide and is left alone).
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(address.sun_path, 0600) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    ::close(fd);
    ::unlink(address.sun_path);
    return;
  }
  listenFd_ = fd;
  listener_ = new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Read, this);
  connect(listener_, &QSocketNotifier::activated, this, &SingleCopyGuard::TakeConnections);
}

void SingleCopyGuard::TakeConnections() {
  for (int taken = 0; taken < kMostAcceptedAtOnce; ++taken) {
    const int connection = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (connection < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) BackOff();  // out of descriptors or memory
      return;
    }
    if (!PeerIsThisUser(connection)) {
      ::close(connection);
      continue;
    }
    if (served_.size() >= kMostServed) Finish(served_.front().notifier);
    Serve(connection);
  }
}

void SingleCopyGuard::BackOff() {
  listener_->setEnabled(false);
  QTimer::singleShot(kBackOffMs, listener_, [listener = listener_] { listener->setEnabled(true); });
}

void SingleCopyGuard::Finish(QSocketNotifier* notifier) {
  if (const auto found =
          std::find_if(served_.begin(), served_.end(),
                       [notifier](const Served& served) { return served.notifier == notifier; });
      found != served_.end()) {
    served_.erase(found);
  }
  if (served_.empty()) expiry_->stop();
  notifier->setEnabled(false);
  ::close(static_cast<int>(notifier->socket()));
  notifier->deleteLater();
}

// Reads the request from one connection and closes it: at once when the
// peer sent the request or something else, and after a while when it sends
// nothing.
void SingleCopyGuard::Serve(int connection) {
  auto* notifier = new QSocketNotifier(static_cast<qintptr>(connection), QSocketNotifier::Read, this);
  served_.push_back(
      {notifier, std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * kRequestTimeoutMs)});
  if (!expiry_->isActive()) expiry_->start(2 * kRequestTimeoutMs);
  auto received = std::make_shared<std::string>();
  connect(notifier, &QSocketNotifier::activated, this, [this, notifier, received] {
    if (!notifier->isEnabled()) return;
    std::array<char, kShowRequest.size()> buffer{};
    const std::size_t wanted = kShowRequest.size() - received->size();
    const ssize_t got = ::read(static_cast<int>(notifier->socket()), buffer.data(), wanted);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (got > 0) received->append(buffer.data(), static_cast<std::size_t>(got));
    if (got > 0 && received->size() < kShowRequest.size()) return;
    const bool asked = *received == kShowRequest;
    Finish(notifier);
    if (asked) emit showRequested();
  });
}

// A peer that says nothing is not waited for.
void SingleCopyGuard::FinishExpired() {
  const auto now = std::chrono::steady_clock::now();
  while (!served_.empty() && served_.front().deadline <= now) Finish(served_.front().notifier);
  if (!served_.empty()) {
    expiry_->start(static_cast<int>(
        std::chrono::ceil<std::chrono::milliseconds>(served_.front().deadline - now).count()));
  }
}

bool SingleCopyGuard::AskRunningCopyToShow() {
  sockaddr_un address{};
  if (socketPath_.isEmpty() || !SocketAddress(socketPath_, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (!connected && (errno == EINPROGRESS || errno == EAGAIN)) {
    int error = 0;
    socklen_t size = sizeof error;
    connected = WaitFor(fd, POLLOUT, kRequestTimeoutMs) &&
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
  }
  bool sent = false;
  if (connected) {
    ssize_t written = 0;
    do {
      written = ::send(fd, kShowRequest.data(), kShowRequest.size(), MSG_NOSIGNAL);
    } while (written < 0 && errno == EINTR);
    if (written < 0 && errno == EAGAIN && WaitFor(fd, POLLOUT, kRequestTimeoutMs)) {
      written = ::send(fd, kShowRequest.data(), kShowRequest.size(), MSG_NOSIGNAL);
    }
    sent = written == static_cast<ssize_t>(kShowRequest.size());
  }
  ::close(fd);
  return sent;
}

}  // namespace orvane
