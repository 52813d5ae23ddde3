// A program folder and an upgrade folder served over loopback HTTP, for the updater's tests.
#pragma once

#include "tests/platform/os/OsTestSupport.h"
#include "updater/Upgrader.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <map>
#include <thread>

// An old program file with a stamp.
inline QByteArray stampBytes(const QByteArray& version) {
    return QByteArray("\x7f" "ELF....") + stampOf(version) + QByteArray(1, '\0') + QByteArray("rest of the program");
}

// The new client: a script that writes the arguments it was started with to started.txt in its folder.
inline QByteArray recorderScript(const QByteArray& tag) {
    return "#!/bin/sh\n# " + tag + "\nprintf '%s\\n' \"$@\" > started.tmp && mv started.tmp started.txt\n";
}

inline QByteArray sha256Hex(const QByteArray& b) {
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex();
}

class UpgradeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programDir.isValid());
        ASSERT_TRUE(upgradeDir.isValid());
        ASSERT_TRUE(server.set_mount_point("/upgrade", upgradeDir.path().toStdString()));
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serving = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override {
        server.stop();
        serving.join();
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/upgrade").arg(port); }
    QString local(const QString& name) const { return programDir.filePath(name); }

    static void write(const QString& path, const QByteArray& data, bool executable = false) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(data);
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    void publish(const QString& name, const QByteArray& data) { write(upgradeDir.filePath(name), data); }
    void publishManifest(const QByteArray& ini) { publish(QStringLiteral("version.ini"), ini); }

    // Every file of the program folder with its contents, version.ini aside.
    std::map<QString, QByteArray> folderContents() const {
        std::map<QString, QByteArray> out;
        const QDir d(programDir.path());
        for (const QString& n : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (n != QStringLiteral("version.ini"))
                out[n] = read(d.filePath(n));
        return out;
    }

    QTemporaryDir programDir;
    QTemporaryDir upgradeDir;
    httplib::Server server;
    std::thread serving;
    int port = 0;
};
