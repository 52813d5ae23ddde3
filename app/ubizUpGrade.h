// TbizUpGrade: the start-up version check. Compares the program file's stamp with the version the server
// publishes in version.ini and, when they differ, hands over to the updater Nuvelt and asks the program to end.
#pragma once

#include <QString>
#include <memory>

namespace net {
class HttpClient;
}

inline constexpr char kUpdaterFile[] = "Nuvelt";
inline constexpr char kAutoDownMarker[] = "autodown";
inline constexpr char kVersionIni[] = "version.ini";
// The client's backup of its own program file: the program file's name followed by this.
inline constexpr char kBackupSuffix[] = "_bak";

class TbizUpGrade {
public:
    TbizUpGrade();
    ~TbizUpGrade();
    TbizUpGrade(const TbizUpGrade&) = delete;
    TbizUpGrade& operator=(const TbizUpGrade&) = delete;

    // FileName: a program file of the program folder; empty for the running program's. True when the
    // versions agree or a hand-over was attempted; false when no server version could be read (ServerVersion
    // empty) or the updater is missing ("系统升级文件丢失,将不能升级到最新版本"). The hand-over writes the
    // marker autodown, renames the program file to its backup name (unless a backup is already there: then
    // the file stays and the updater backs it up), starts Nuvelt with FileName and UpgradeUrl in the program
    // folder and sets TerminateRequested. When the updater cannot be started the renamed file is put back and
    // "系统文件丢失，无法升级！" is shown, so the folder keeps a runnable client and the start goes on.
    bool CheckVersion(const QString& FileName = QString());

    // Key "version" of section FileName of UpgradeUrl/version.ini, which is saved in the program folder;
    // empty when the download or the save fails or the key is absent.
    QString GetServerVersion(const QString& FileName);

    bool TerminateRequested() const { return terminate_; }

private:
    bool HandOver(const QString& name);

    std::unique_ptr<net::HttpClient> http_;
    bool terminate_ = false;
};
