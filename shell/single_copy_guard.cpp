#include "shell/single_copy_guard.h"

#include <QByteArray>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace {

// What a second copy sends; anything else is ignored.
constexpr char kShowRequest[] = "show\n";
constexpr int kRequestTimeoutMs = 1000;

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
bool PeerIsThisUser([[maybe_unused]] qintptr descriptor) {
#ifdef SO_PEERCRED
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         peer.uid == ::geteuid();
#else
  return true;
#endif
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
    : QObject(parent), lockPath_(lockPath), socketPath_(SocketPathFor(lockPath)) {}

SingleCopyGuard::~SingleCopyGuard() {
  if (server_) server_->close();  // removes the socket file
  if (lockFd_ >= 0) ::close(lockFd_);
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
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Outcome::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? Outcome::HeldElsewhere : Outcome::Unavailable;
  }
  lockFd_ = fd;
  // The holder's process id, for a person who looks; the lock never reads it.
  const std::string pid = std::to_string(::getpid()) + '\n';
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
  }
  // The socket's notifications belong to the guard's thread.
  if (QThread::currentThread() == thread()) Listen();
  return Outcome::Acquired;
}

void SingleCopyGuard::Listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a copy that died. Only the lock's holder gets here, so
  // it is no other live copy's.
  QLocalServer::removeServer(socketPath_);
  if (!server_->listen(socketPath_)) {
    delete server_;
    server_ = nullptr;  // the guard still works; a second copy only cannot raise the window
    return;
  }
  connect(server_, &QLocalServer::newConnection, this, &SingleCopyGuard::TakeConnections);
}

void SingleCopyGuard::TakeConnections() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!PeerIsThisUser(socket->socketDescriptor())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      constexpr qint64 kRequestSize = sizeof kShowRequest - 1;
      if (socket->bytesAvailable() < kRequestSize) return;
      const QByteArray request = socket->read(kRequestSize);
      socket->abort();
      if (request == kShowRequest) emit showRequested();
    });
    // A peer that says nothing is not waited for.
    QTimer::singleShot(2 * kRequestTimeoutMs, socket, [socket] { socket->abort(); });
  }
}

bool SingleCopyGuard::AskRunningCopyToShow() {
  if (socketPath_.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(kRequestTimeoutMs)) return false;
  const qint64 size = sizeof kShowRequest - 1;
  bool sent = socket.write(kShowRequest, size) == size;
  sent = sent && (socket.bytesToWrite() == 0 || socket.waitForBytesWritten(kRequestTimeoutMs));
  socket.disconnectFromServer();
  return sent;
}

}  // namespace orvane
