// Single-instance lock on flock(2).
#include "platform/os/SingleInstance.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

// A runtime folder counts only if it is absolute, is an existing directory, is owned by this user
// and has no group or other permission bits; mode 0700 passes and 0755 fails.
bool usableRuntimeDir(const QByteArray& dir) {
    struct stat st {};
    return !dir.isEmpty() && dir.startsWith('/') && ::stat(dir.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::getuid() && (st.st_mode & 0077) == 0;
}

}  // namespace

QString SingleInstance::lockPath(const QString& name) {
    // The first 32 hex characters of the SHA-256 of the UTF-8 name, so the file name has fixed
    // length and characters whatever the title.
    const QByteArray hash =
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (usableRuntimeDir(runtime))
        return QFile::decodeName(runtime) + QStringLiteral("/vamoru-instance-") + QString::fromLatin1(hash) +
               QStringLiteral(".lock");
    // The user id in the /tmp name keeps different users' locks in different files.
    return QStringLiteral("/tmp/vamoru-instance-%1-%2.lock").arg(::getuid()).arg(QString::fromLatin1(hash));
}

bool SingleInstance::acquire(const QString& name) {
    // Releasing first means a second acquire does not leave the old descriptor open; the lock is
    // briefly dropped in between.
    release();
    const QByteArray path = QFile::encodeName(lockPath(name));
    // O_NOFOLLOW: a link planted in /tmp under our name is refused, not followed.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return true;
    // A file someone else planted under our name is not our lock.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != ::getuid() || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return true;
    }
    // Non-blocking, so EWOULDBLOCK means another holder has the lock. Any other flock error is
    // treated like a missing lock file, and the start goes on.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return !busy;
    }
    // Keeping the descriptor open is what holds the lock; release and the destructor drop it by
    // closing.
    fd_ = fd;
    return true;
}

void SingleInstance::release() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

SingleInstance::~SingleInstance() { release(); }

}  // namespace os
