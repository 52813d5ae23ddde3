// One upgrade run of the updater: manifest, version check, ending the running program, backups, downloads,
// start of the new program, and the restore after a failure. Drives no widget itself: what it shows goes
// through UpgradeView, so the window and the tests can both drive it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

// What a run shows; each hook may be empty.
struct UpgradeView {
    std::function<void(const QString&)> setInfo1;                   // lblinfo1
    std::function<void(const QString&)> setInfo2;                   // lblInfo2: progress texts
    std::function<void(qint64 value, qint64 maximum)> setProgress;  // prgbar1
    std::function<void()> processEvents;                            // let the window stay responsive
    std::function<void()> bringToFront;
    std::function<void(const QString& text, const QString& title)> showMessage;  // information box
};

// Progress of a transfer: bytes received and the announced size (0 while unknown).
using FetchProgress = std::function<void(qint64 done, qint64 total)>;
// GETs a URL into memory; throws a std::exception whose what() (UTF-8) says what went wrong.
using Fetch = std::function<QByteArray(const QString& url, const FetchProgress& progress)>;

// A failure of the run that is not the transport's; the message is shown to the user.
class UpgradeError : public std::runtime_error {
public:
    explicit UpgradeError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class Upgrader {
public:
    enum class Outcome { UpToDate, Upgraded, Failed };

    // `folder` is the program folder (the updater's working folder); `targetFile` a plain file name in it.
    Upgrader(QString folder, QString targetFile, QString baseUrl, QStringList extraArgs, Fetch fetch,
             UpgradeView view = {});

    // The whole upgrade inside one error guard. On any error: the information box
    // "下载发生错误：" + line break + message, titled "提示", then RestoreFiles.
    Outcome run();

    // Downloads BaseUrl/name into a temporary file of the folder, checks it against `sha256` (hex, empty: no
    // check), and renames it into place only when complete. Program files get execute permission.
    void DownloadFile(const QString& name, const QString& sha256 = {}, bool program = false);
    // The stamp of the file, "9999999" when it does not exist, "0.0.0.0" when it has no stamp.
    QString GetLocalVersion(const QString& name) const;
    // Key "version" of section `name` of version.ini: "x" when missing, empty when the file cannot be read.
    QString ReadServerVersion(const QString& name) const;
    // Key "files" of section `name`, cut at ";"; empty names are skipped. Every name must be a plain file
    // name, else UpgradeError and FileList stays as it was. Also reads the optional "sha256" list (same
    // order as "files").
    void ReadFileList(const QString& name);
    // Ends this user's processes running the folder's `name` (or its backup, where a hand-over moved it).
    void KillRunning(const QString& name) const;
    // Copies every listed file that exists to name + "_bak", then deletes it.
    void BackupFiles() const;
    // For every listed file with a backup: delete the file, rename the backup back. The target too, when
    // it is missing and has a backup (the hand-over moved it there), so the folder keeps a runnable program.
    void RestoreFiles() const;

    QStringList FileList;
    QStringList Checksums;  // per name of FileList; empty where version.ini publishes none

    static bool IsPlainFileName(const QString& name);

private:
    QString path(const QString& name) const;
    void info1(const QString& s) const;
    void info2(const QString& s) const;
    void events() const;

    QString folder_;
    QString targetFile_;
    QString baseUrl_;
    QStringList extraArgs_;
    Fetch fetch_;
    UpgradeView view_;
};
