/*
 * Resolves paths against the program folder: a folder set by SetProgramFolder wins, else the
 * executable's folder, or the working folder when no application object exists.
 */
#include "common/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString g_folder;
}

QString ProgramFolder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

void SetProgramFolder(const QString& folder)
{
    g_folder = folder;
}

QString ProgramFile(const QString& fileName)
{
    return QDir(ProgramFolder()).filePath(fileName);
}
