// Process table access through /proc.
#include "platform/os/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

// /proc/<pid>/exe as the kernel shows it; the kernel appends " (deleted)" once the file is gone.
QString readLink(const QByteArray& link) {
    char buf[4096];
    const ssize_t n = ::readlink(link.constData(), buf, sizeof buf);
    if (n <= 0 || n == static_cast<ssize_t>(sizeof buf))
        return {};
    return QFile::decodeName(QByteArray(buf, n));
}

QString exeOf(qint64 pid) { return readLink("/proc/" + QByteArray::number(pid) + "/exe"); }

// Absolute, clean, with links resolved in the folder part (the kernel shows resolved paths).
QString normalized(const QString& path) {
    const QFileInfo fi(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (fi.exists() && !fi.canonicalFilePath().isEmpty())
        return fi.canonicalFilePath();
    const QString folder = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? fi.absoluteFilePath() : folder + QLatin1Char('/') + fi.fileName();
}

QList<qint64> findAny(const QStringList& normalizedPaths) {
    QList<qint64> found;
    const qint64 self = ::getpid();
    const uid_t uid = ::getuid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        bool ok = false;
        const qint64 pid = e.toLongLong(&ok);
        if (!ok || pid == self)
            continue;
        struct stat st {};
        if (::stat(QFile::encodeName(QStringLiteral("/proc/") + e).constData(), &st) != 0 || st.st_uid != uid)
            continue;
        const QString exe = exeOf(pid);
        if (exe.isEmpty())
            continue;
        for (const QString& p : normalizedPaths) {
            if (exe == p || exe == p + QStringLiteral(" (deleted)")) {
                found.append(pid);
                break;
            }
        }
    }
    return found;
}

QStringList normalizedAll(const QStringList& paths) {
    QStringList out;
    for (const QString& p : paths)
        out.append(normalized(p));
    return out;
}

// Waits until none of the paths has a process left; true when that happened within `ms`.
bool waitGone(const QStringList& paths, int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (findAny(paths).isEmpty())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QThread::msleep(20);
    }
}

}  // namespace

QString ProgramFile() { return readLink("/proc/self/exe"); }

QString ProgramFolder() { return QFileInfo(ProgramFile()).absolutePath(); }

QList<qint64> FindProcesses(const QString& programPath) { return findAny({normalized(programPath)}); }

int EndProcesses(const QStringList& programPaths, int graceMs) {
    const QStringList paths = normalizedAll(programPaths);
    const QList<qint64> first = findAny(paths);
    if (first.isEmpty())
        return 0;
    for (qint64 pid : first)
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    if (!waitGone(paths, graceMs)) {
        // Only processes that still run this file are killed, so a reused id is never hit.
        for (qint64 pid : findAny(paths))
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        waitGone(paths, 1000);
    }
    return static_cast<int>(first.size());
}

bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder,
                   qint64* pid) {
    return QProcess::startDetached(program, arguments, workingFolder, pid);
}

}  // namespace os
