#include "app/ubizUpGrade.h"

#include "app/session/Session.h"
#include "common/ProgramFolder.h"
#include "common/upublic.h"
#include "platform/net/HttpClient.h"
#include "platform/os/FileVersion.h"
#include "platform/os/Process.h"
#include "platform/text/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// A server that accepts the connection and then says nothing must not hold the start for minutes.
constexpr long kVersionTimeoutMs = 30000;

}  // namespace

TbizUpGrade::TbizUpGrade() : http_(std::make_unique<net::HttpClient>())
{
    http_->setTimeoutMs(kVersionTimeoutMs);
}

TbizUpGrade::~TbizUpGrade() = default;

QString TbizUpGrade::GetServerVersion(const QString& FileName)
{
    const QString path = ProgramFile(QString::fromLatin1(kVersionIni));
    try {
        const QByteArray ini = http_->get(UpgradeUrl + QStringLiteral("/") + QString::fromLatin1(kVersionIni));
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(ini) != ini.size() || !out.commit())
            return {};
        text::IniFile file;
        if (!file.load(path))
            return {};
        return file.value(FileName, QStringLiteral("version"));
    } catch (const std::exception&) {
        return {};
    }
}

bool TbizUpGrade::CheckVersion(const QString& FileName)
{
    const QString name = FileName.isEmpty() ? QFileInfo(os::ProgramFile()).fileName() : FileName;
    ServerVersion = GetServerVersion(name);
    if (ServerVersion.isEmpty())
        return false;
    if (os::SameVersion(ServerVersion, GetFileVersion(name)))
        return true;
    if (!QFileInfo::exists(ProgramFile(QString::fromLatin1(kUpdaterFile)))) {
        ShowError(QStringLiteral("系统升级文件丢失,将不能升级到最新版本"));
        return false;
    }
    if (!HandOver(name))
        ShowError(QStringLiteral("系统文件丢失，无法升级！"));
    return true;
}

bool TbizUpGrade::HandOver(const QString& name)
{
    const QString marker = ProgramFile(QString::fromLatin1(kAutoDownMarker));
    QFile m(marker);
    if (!m.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    m.close();

    // A backup left from an earlier run keeps its place: the program file then stays where it is (the
    // updater backs it up itself). Where the rename works the program file is gone, as deleting it would do.
    const QString program = ProgramFile(name);
    const QString backup = ProgramFile(name + QString::fromLatin1(kBackupSuffix));
    const bool moved = !QFileInfo::exists(backup) && QFile::rename(program, backup);

    if (!os::StartDetached(ProgramFile(QString::fromLatin1(kUpdaterFile)), {name, UpgradeUrl}, ProgramFolder())) {
        // Without the updater nobody would bring the program file back.
        if (moved)
            QFile::rename(backup, program);
        QFile::remove(marker);
        return false;
    }
    terminate_ = true;
    return true;
}
