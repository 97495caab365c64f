#pragma once
// Keeps a second copy of the program from starting: the running copy holds a
// per-user lock file for as long as it lives.

#include <QLockFile>
#include <QString>

namespace orvane {

// The lock file for the current user: in $XDG_RUNTIME_DIR when that is a
// usable directory (private to the user), otherwise in the temporary
// directory with the user id in the name.
QString DefaultLockPath(const QString& applicationName);

class SingleCopyGuard {
 public:
  enum class Outcome {
    Acquired,      // this process is the running copy now
    HeldElsewhere, // another live copy holds the lock
    Unavailable,   // the lock file cannot be made (unwritable directory...)
  };

  explicit SingleCopyGuard(const QString& lockPath);

  // Never waits. A lock left by a copy that died (killed, crashed) is taken
  // over; a live copy's lock is never taken, however old it is. Creating the
  // file is atomic, so of two copies started together exactly one wins.
  Outcome TryAcquire();

 private:
  QLockFile lock_;
};

}  // namespace orvane
