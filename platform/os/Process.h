// Processes: the program's own file and folder, finding and ending running copies of a program file,
// starting a program detached.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace os {

// Absolute path of the running program's file, and the folder that holds it.
QString ProgramFile();
QString ProgramFolder();

// Ids of the processes of the current user whose program file is exactly `programPath` (after making it
// absolute and resolving links in its folder); a process whose file was deleted or replaced since it started
// still counts. The calling process is never listed.
QList<qint64> FindProcesses(const QString& programPath);

// Ends every process FindProcesses lists for any of `programPaths`: SIGTERM, up to `graceMs` for them to
// go, then SIGKILL for the rest, and a short wait until they are gone. Processes that cannot be signalled are
// left alone. Returns the number of processes that were found.
int EndProcesses(const QStringList& programPaths, int graceMs = 1500);

// Starts `program` with `arguments` in `workingFolder`, detached from this process. False when it could not
// be started; `pid` receives its id on success.
bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder,
                   qint64* pid = nullptr);

}  // namespace os
