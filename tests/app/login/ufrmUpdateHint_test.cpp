// The upgrade hint: its caption and text, and the installer fetched from the server and saved, or nothing
// saved when the server has none.
#include "app/login/ufrmUpdateHint.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test connects a session to its own in-process server and gives TWebDbTool a temporary
// working folder; TearDown resets the session, the folder and the settings.
class UpdateHintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        testsupport::ConnectSession(server);
        TWebDbTool::SetWorkingFolder(saveDir.path());  // the failed download's reply file
        // The hint text quotes this server version.
        ServerVersion = QStringLiteral("2.0.0.80");
    }
    void TearDown() override
    {
        ResetSession();
        TWebDbTool::SetWorkingFolder(QString());
        SetSettings(InstallSettings::defaults());
    }
    testsupport::CentraldInstance server;
    QTemporaryDir saveDir;
};

TEST_F(UpdateHintTest, CaptionAndText)
{
    TfrmUpdateHint hint;
    // The caption is the installed product title with the upgrade-hint suffix added.
    EXPECT_EQ(hint.windowTitle(), Settings().ProductTitle + QStringLiteral("_系统升级提示"));
    EXPECT_EQ(hint.Memo1->toPlainText(),
              QStringLiteral("服务器已经发布最新版本2.0.0.80，系统检测到您的程序没有升级成功。建议您手工下载安装包进行"
                             "安装升级。不升级系统可能导致数据错误、混乱或崩溃。"));
    EXPECT_TRUE(hint.Memo1->isReadOnly());
}

TEST_F(UpdateHintTest, DownloadsTheInstallerFromItsServerPath)
{
    InstallSettings s = Settings();
    // The installer path is a Windows path, and the server serves it from files/D/upgrade, where
    // the drive letter becomes a folder and the backslashes become slashes.
    s.InstallerPath = QStringLiteral("D:\\upgrade\\安装程序.exe");
    SetSettings(s);
    ASSERT_TRUE(QDir().mkpath(server.root() + "/files/D/upgrade"));
    QFile published(server.root() + QStringLiteral("/files/D/upgrade/安装程序.exe"));
    ASSERT_TRUE(published.open(QIODevice::WriteOnly));
    published.write("MZ installer bytes");
    published.close();

    MessageRecorder boxes;
    TfrmUpdateHint hint;
    // The file is saved under the name the caller passes, whatever the server-side name.
    const QString target = saveDir.filePath(QStringLiteral("Orvane销售管理系统_升级安装程序.exe"));
    hint.DownloadInstaller(target);
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("MZ installer bytes"));
    // A successful download shows a single message telling the user to run the installer after the
    // program exits.
    EXPECT_EQ(boxes.single().text, QStringLiteral("升级安装包下载成功，系统退出后，请手动执行安装程序进行升级。"));
}

TEST_F(UpdateHintTest, FailedDownloadSavesNothing)
{
    MessageRecorder boxes;
    TfrmUpdateHint hint;
    const QString target = saveDir.filePath(QStringLiteral("setup.exe"));
    // With no installer published the download throws DbError, leaves no file at the target and
    // shows no message.
    EXPECT_THROW(hint.DownloadInstaller(target), DbError);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(boxes.boxes().empty());
}

}  // namespace
