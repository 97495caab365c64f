#include "shell/single_copy_guard.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>

namespace orvane {

QString DefaultLockPath(const QString& applicationName) {
  const QString fileName = applicationName + QStringLiteral(".lock");
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) {
    const QFileInfo dir(runtime);
    if (dir.isDir() && dir.isWritable()) return QDir(runtime).filePath(fileName);
  }
  return QDir(QDir::tempPath())
      .filePath(QStringLiteral("%1-%2.lock").arg(applicationName).arg(::getuid()));
}

SingleCopyGuard::SingleCopyGuard(const QString& lockPath) : lock_(lockPath) {
  // By default QLockFile also counts a lock older than 30 s as stale. The
  // advisory lock that it holds on the file keeps a live owner's file from
  // being removed on most file systems, but not on all; only a dead owner may
  // lose the lock here.
  lock_.setStaleLockTime(0);
}

SingleCopyGuard::Outcome SingleCopyGuard::TryAcquire() {
  if (lock_.isLocked() || lock_.tryLock(0)) return Outcome::Acquired;
  return lock_.error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere : Outcome::Unavailable;
}

}  // namespace orvane
