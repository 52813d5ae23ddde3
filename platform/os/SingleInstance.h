// Single instance of a program: a lock named by a title that lives exactly as long as the holding process.
#pragma once

#include <QString>

namespace os {

// An advisory lock (flock) on a per-user file; the kernel drops it when the holder ends, crash included, so
// the next start always works. The descriptor is not inherited by programs the holder starts.
class SingleInstance {
public:
    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock named `name` for the life of this object. False only when another holder has it; when
    // no lock file can be made at all the start goes on (true), as a failed mutex creation would let it.
    bool acquire(const QString& name);
    void release();
    bool held() const { return fd_ >= 0; }

    // The lock file of `name`: in $XDG_RUNTIME_DIR when it is usable, else in /tmp with the user id in the
    // name; the name itself enters only as a hash, so any title is safe.
    static QString lockPath(const QString& name);

private:
    int fd_ = -1;
};

}  // namespace os
