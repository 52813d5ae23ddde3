// The updater's tests against an in-process centrald: files published into its upgrade folder, a temporary
// program folder. The folder fixture is the one of the client's hand-over tests.
#pragma once

#include "tests/app/UpgradeSupport.h"
#include "updater/Upgrader.h"

#include <QCryptographicHash>

// The new client: a script that writes the arguments it was started with to started.txt in its folder.
inline QByteArray recorderScript(const QByteArray& tag) {
    return "#!/bin/sh\n# " + tag + "\nprintf '%s\\n' \"$@\" > started.tmp && mv started.tmp started.txt\n";
}

inline QByteArray sha256Hex(const QByteArray& b) {
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex();
}

class UpgradeFixture : public ProgramFolderTest {
protected:
    QString baseUrl() const { return server->upgradeUrl(); }
    void publishManifest(const QByteArray& ini) { publish(QStringLiteral("version.ini"), ini); }
    void unpublish(const QString& name) { QFile::remove(published(name)); }
    // Empties the program folder between the rows of a table.
    void clearFolder() {
        for (const QString& n : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(local(n));
    }
};
