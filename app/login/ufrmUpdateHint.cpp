/*
 * Tells the user that the program has not reached the server's published version, and offers the
 * installer. Clicking the link asks for a file name. DownloadInstaller then fetches the bytes
 * through WebDbTool and writes them with a single QSaveFile commit. Either step's failure appears
 * as an error box.
 */
#include "app/login/ufrmUpdateHint.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/upublic.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QVBoxLayout>
#include <stdexcept>

TfrmUpdateHint::TfrmUpdateHint(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Settings().ProductTitle + QStringLiteral("_系统升级提示"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    Memo1->setPalette(pal);
    Memo1->setPlainText(QStringLiteral("服务器已经发布最新版本") + ServerVersion
                        + QStringLiteral("，系统检测到您的程序没有升级成功。建议您手工下载安装包进行安装升级。"
                                         "不升级系统可能导致数据错误、混乱或崩溃。"));
    lblDownload = new QLabel(this);
    lblDownload->setText(QStringLiteral("<a href=\"#\" style=\"color:blue; text-decoration:underline\">"
                                        "点击此处下载安装包</a>"));
    lblDownload->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // Any activated link starts the download; the href itself is not used.
    connect(lblDownload, &QLabel::linkActivated, this, [this] { lblDownloadClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(lblDownload);
    resize(420, 220);
}

void TfrmUpdateHint::lblDownloadClick()
{
    QFileDialog sd(this);
    sd.setAcceptMode(QFileDialog::AcceptSave);
    sd.setNameFilter(QStringLiteral("可执行文件 (*.EXE)"));
    sd.setDefaultSuffix(QStringLiteral("EXE"));
    sd.selectFile(QStringLiteral("Orvane销售管理系统_升级安装程序.exe"));
    // A cancelled dialog, or one with no file chosen, does nothing.
    if (sd.exec() != QDialog::Accepted || sd.selectedFiles().isEmpty())
        return;
    try {
        DownloadInstaller(sd.selectedFiles().first());
    } catch (const DbError& e) {
        ShowError(e.Message());
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

void TfrmUpdateHint::DownloadInstaller(const QString& FileName)
{
    // Without a server client there is nothing to fetch from, so the network fault is raised as a
    // DbError.
    if (!WebDbTool)
        throw DbError(QString::fromUtf16(kNetworkFault));
    QByteArray installer;
    WebDbTool->GetFile(Settings().InstallerPath, installer);
    QSaveFile out(FileName);
    // QSaveFile writes to a temporary file that commit renames into place. A failed open, a write
    // shorter than the installer or a failed commit leaves FileName untouched.
    if (!out.open(QIODevice::WriteOnly) || out.write(installer) != installer.size() || !out.commit())
        throw std::runtime_error((QDir::toNativeSeparators(FileName) + QStringLiteral(": ") + out.errorString())
                                     .toStdString());
    ShowInfo(QStringLiteral("升级安装包下载成功，系统退出后，请手动执行安装程序进行升级。"));
}
