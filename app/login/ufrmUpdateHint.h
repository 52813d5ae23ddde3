// TfrmUpdateHint: shown when the server refuses an outdated client; says which version the server publishes
// and offers the installer for download. Its opener ends the program after it closes.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;

class TfrmUpdateHint : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUpdateHint(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QLabel* lblDownload;  // "点击此处下载安装包"

    // The link: asks where to save the installer, then DownloadInstaller; a failure is shown.
    void lblDownloadClick();
    // Fetches the installer from its server path (InstallSettings::InstallerPath) through WebDbTool and
    // saves it as FileName, then says so. Throws the server client's DbError, or std::runtime_error when the
    // file cannot be written; nothing is left under FileName then.
    void DownloadInstaller(const QString& FileName);
};
