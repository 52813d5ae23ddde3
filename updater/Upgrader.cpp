// The updater's upgrade run.
#include "updater/Upgrader.h"

#include "platform/os/FileVersion.h"
#include "platform/os/Process.h"
#include "platform/text/IniFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const QString kBackupSuffix = QStringLiteral("_bak");
const QString kManifest = QStringLiteral("version.ini");

// An ELF header or a "#!" line causes the file to be written with execute bits.
bool looksExecutable(const QByteArray& data) { return data.startsWith("\x7f" "ELF") || data.startsWith("#!"); }

}  // namespace

Upgrader::Upgrader(QString folder, QString targetFile, QString baseUrl, QStringList extraArgs, Fetch fetch,
                   UpgradeView view)
    : folder_(std::move(folder)),
      targetFile_(std::move(targetFile)),
      baseUrl_(std::move(baseUrl)),
      extraArgs_(std::move(extraArgs)),
      fetch_(std::move(fetch)),
      view_(std::move(view)) {}

QString Upgrader::path(const QString& name) const { return QDir(folder_).filePath(name); }

void Upgrader::info1(const QString& s) const {
    if (view_.setInfo1)
        view_.setInfo1(s);
}

// Every progress text also handles pending events, so the window keeps updating during a download.
void Upgrader::info2(const QString& s) const {
    if (view_.setInfo2)
        view_.setInfo2(s);
    events();
}

void Upgrader::events() const {
    if (view_.processEvents)
        view_.processEvents();
}

// Keeps every name inside the folder. "../evil", "sub/lib.so", "a\b", "." and ".." are all
// rejected, as is any name containing NUL.
bool Upgrader::IsPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

void Upgrader::DownloadFile(const QString& name, const QString& sha256, bool program) {
    const QString url = baseUrl_ + QLatin1Char('/') + name;
    // -1 means begin() has not run yet.
    qint64 announced = -1;
    auto begin = [&](qint64 total) {
        announced = total;
        if (view_.setProgress)
            view_.setProgress(0, total);
        if (total > 0)
            info2(QStringLiteral("文件大小: ") + QString::number(total));
    };
    const QByteArray data = fetch_(url, [&](qint64 done, qint64 total) {
        // begin() resets the bar and the size text when the total changes, unless a known size
        // would be replaced by an unknown one. Example: totals of -1 and then 300000 begin twice,
        // while 300000 and then 0 begin once.
        if (total != announced && (announced <= 0 || total > 0))
            begin(total);
        if (total > 0) {
            if (view_.setProgress)
                view_.setProgress(done, total);
            info2(QStringLiteral("已下载：%1 字节/总计： %2 字节.").arg(done).arg(total));
        } else {
            info2(QStringLiteral("%1 字节.").arg(done));
        }
    });
    // When fetch reported no progress at all, the received size is used as the announced size.
    if (announced < 0)
        begin(data.size());
    if (!sha256.isEmpty()) {
        const QByteArray actual = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
        // The expected sum is trimmed and lowercased, so an uppercase hex sum from the manifest
        // matches.
        if (actual != sha256.trimmed().toLatin1().toLower())
            throw UpgradeError(QStringLiteral("文件校验失败：") + name);
    }
    // Written beside the target and renamed over it only once complete: no half file under the real name.
    QSaveFile out(path(name));
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
        throw UpgradeError(QStringLiteral("无法写入文件：") + name);
    // The first listed file is always made executable; other files only when their content looks
    // like a program.
    if (program || looksExecutable(data))
        out.setPermissions(out.permissions() | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup |
                           QFile::ExeOther | QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup |
                           QFile::ReadOther);
    if (!out.commit())
        throw UpgradeError(QStringLiteral("无法写入文件：") + name);
    if (view_.setProgress)
        view_.setProgress(0, announced);
    info2(QStringLiteral("完成"));
}

QString Upgrader::GetLocalVersion(const QString& name) const {
    const QString p = path(name);
    if (!QFile::exists(p))
        return QStringLiteral("9999999");
    return os::GetFileVersion(p);
}

QString Upgrader::ReadServerVersion(const QString& name) const {
    text::IniFile ini;
    if (!ini.load(path(kManifest)))
        return {};
    // A failed load gives an empty text; a missing key gives "x".
    return ini.value(name, QStringLiteral("version"), QStringLiteral("x"));
}

void Upgrader::ReadFileList(const QString& name) {
    text::IniFile ini;
    ini.load(path(kManifest));
    const QStringList names = ini.value(name, QStringLiteral("files")).split(QLatin1Char(';'));
    const QStringList sums = ini.value(name, QStringLiteral("sha256")).split(QLatin1Char(';'));
    QStringList files;
    QStringList checks;
    // Names and sums are paired by position in the manifest, so an empty name still uses up its
    // checksum slot.
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty())
            continue;
        if (!IsPlainFileName(names[i]))
            throw UpgradeError(QStringLiteral("升级文件名无效：") + names[i]);
        files.append(names[i]);
        checks.append(i < sums.size() ? sums[i].trimmed() : QString());
    }
    if (files.isEmpty())
        throw UpgradeError(QStringLiteral("没有可升级的文件：") + name);
    // The lists are assigned only once every name has passed, so a bad name leaves FileList as it
    // was.
    FileList = files;
    Checksums = checks;
}

void Upgrader::KillRunning(const QString& name) const {
    // Ends processes running from the target and from its backup name, which a client uses when it
    // hands over.
    os::EndProcesses({path(name), path(name + kBackupSuffix)});
}

void Upgrader::BackupFiles() const {
    for (const QString& name : FileList) {
        const QString file = path(name);
        if (!QFile::exists(file))
            continue;
        const QString backup = file + kBackupSuffix;
        // QFile::copy does not overwrite an existing file, so any old backup is removed first.
        QFile::remove(backup);
        if (!QFile::copy(file, backup))
            throw UpgradeError(QStringLiteral("无法备份文件：") + name);
        QFile::remove(file);
    }
}

void Upgrader::RestoreFiles() const {
    QStringList names = FileList;
    // The target is restored even when it is not listed: for example, when the manifest fails
    // after a hand-over, FileList is empty and only vamoru_bak exists.
    if (!names.contains(targetFile_) && !QFile::exists(path(targetFile_)))
        names.append(targetFile_);
    for (const QString& name : names) {
        const QString file = path(name);
        const QString backup = file + kBackupSuffix;
        if (!QFile::exists(backup))
            continue;
        // QFile::rename does not replace an existing file, so a partly installed file is removed
        // first.
        QFile::remove(file);
        QFile::rename(backup, file);
    }
}

Upgrader::Outcome Upgrader::run() {
    try {
        if (!IsPlainFileName(targetFile_))
            throw UpgradeError(QStringLiteral("升级文件名无效：") + targetFile_);
        // The manifest is written into the program folder without a checksum, before any version
        // is compared.
        DownloadFile(kManifest);
        const QString local = GetLocalVersion(targetFile_);
        const QString server = ReadServerVersion(targetFile_);
        // When the versions are the same, the run returns before any file is read, ended or moved.
        if (os::SameVersion(local, server))
            return Outcome::UpToDate;
        if (view_.bringToFront)
            view_.bringToFront();
        // The names are checked before anything is ended or moved.
        ReadFileList(targetFile_);
        KillRunning(targetFile_);
        BackupFiles();
        for (qsizetype i = 0; i < FileList.size(); ++i) {
            info1(QStringLiteral("请稍候,正在下载") + FileList[i]);
            DownloadFile(FileList[i], Checksums.value(i), i == 0);
            events();
        }
        // The first listed file is the one started, with the extra arguments and the folder as its
        // working directory.
        os::StartDetached(path(FileList.first()), extraArgs_, folder_);
        return Outcome::Upgraded;
    } catch (const std::exception& e) {
        if (view_.showMessage)
            view_.showMessage(QStringLiteral("下载发生错误：\n") + QString::fromUtf8(e.what()),
                              QStringLiteral("提示"));
        RestoreFiles();
        return Outcome::Failed;
    }
}
