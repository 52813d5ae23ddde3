// A temporary program folder beside an in-process centrald whose upgrade folder publishes versions, for the
// tests of the start-up's version check and hand-over.
#pragma once

#include "app/session/Session.h"
#include "common/ProgramFolder.h"
#include "tests/platform/os/OsTestSupport.h"
#include "tests/support/CentraldStarter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>

// A program file as the version check reads it: bytes around a stamp.
inline QByteArray stampedBytes(const QByteArray& version)
{
    return QByteArray("\x7f" "ELF....") + stampOf(version) + QByteArray(1, '\0') + QByteArray("rest of the program");
}

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        SetProgramFolder(folder.path());
        server = std::make_unique<testsupport::CentraldInstance>();
        SetNetworkLine(QStringLiteral("dx"), QStringLiteral("127.0.0.1:%1").arg(server->port()), QString());
    }
    void TearDown() override
    {
        server.reset();
        ResetSession();
        SetProgramFolder(QString());
    }

    QString local(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QString published(const QString& name) const { return QDir(server->root()).filePath("upgrade/" + name); }

    static void write(const QString& path, const QByteArray& data, bool executable = false)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(data);
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void publish(const QString& name, const QByteArray& data) { write(published(name), data); }

    // Every file of the program folder with its contents, version.ini aside.
    std::map<QString, QByteArray> contents() const
    {
        std::map<QString, QByteArray> out;
        for (const QString& n : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            if (n != QStringLiteral("version.ini"))
                out[n] = read(local(n));
        return out;
    }

    QTemporaryDir folder;
    std::unique_ptr<testsupport::CentraldInstance> server;
};
