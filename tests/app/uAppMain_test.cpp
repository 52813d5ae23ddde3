// The start-up as a whole: one instance per product title (a second start is refused while the first runs
// and goes on after it ended, crash included), and the hand-over between the real client and the real
// updater: an old client finds a new version published, and the new client is running afterwards; a failed
// upgrade leaves the old client runnable.
#include "app/uAppMain.h"

#include "app/ubizUpGrade.h"
#include "platform/os/FileVersion.h"
#include "platform/os/Process.h"
#include "platform/os/SingleInstance.h"
#include "tests/app/UpgradeSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"
#include "updater/HttpFetch.h"
#include "updater/Upgrader.h"

#include <csignal>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <functional>

namespace {

const QString kVamoru = QStringLiteral(VAMORU_PROGRAM);
const QString kNuvelt = QStringLiteral(NUVELT_PROGRAM);

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : name_(name) { qputenv(name_, value); }
    ~ScopedEnv() { qunsetenv(name_); }

private:
    const char* name_;
};

class StartUpTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ProgramFolderTest::SetUp();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        title = QStringLiteral("vamoru-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        write(local("settings.ini"), QStringLiteral("[install]\r\nProductTitle=%1\r\nTelecomHost=127.0.0.1:%2\r\n"
                                                    "MobileHost=127.0.0.1:%2\r\n")
                                         .arg(title)
                                         .arg(server->port())
                                         .toUtf8());
    }
    void TearDown() override
    {
        for (QProcess* p : started) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
        os::EndProcesses({local("vamoru"), local("Nuvelt")});
        TWebDbTool::UpgradeHintHook = nullptr;
        TWebDbTool::SetWorkingFolder(QString());
        ProgramFolderTest::TearDown();
    }

    // The real client copied into the program folder, its stamp replaced by `stamp` (same length).
    void installClient(const QByteArray& stamp = QByteArray(VAMORU_STAMP_VERSION))
    {
        QByteArray bytes = read(kVamoru);
        const QByteArray own = stampOf(VAMORU_STAMP_VERSION);
        const qsizetype at = bytes.indexOf(own);
        ASSERT_GE(at, 0);
        ASSERT_EQ(stamp.size(), QByteArray(VAMORU_STAMP_VERSION).size());
        bytes.replace(at + own.size() - stamp.size(), stamp.size(), stamp);
        write(local("vamoru"), bytes, true);
    }

    QProcess* startClient(const QStringList& env = {})
    {
        auto* p = new QProcess;
        started.push_back(p);
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const QString& kv : env)
            e.insert(kv.section('=', 0, 0), kv.section('=', 1));
        p->setProcessEnvironment(e);
        p->setWorkingDirectory(folder.path());
        // Not pipes: programs it starts outlive it and would die writing to a closed pipe.
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        p->start(local("vamoru"), {});
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }

    // True once the process holds its instance lock open.
    bool holdsLock(qint64 pid) const
    {
        const QString lock = QFileInfo(os::SingleInstance::lockPath(title)).canonicalFilePath();
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System))
            if (!lock.isEmpty() && fd.symLinkTarget() == lock)
                return true;
        return false;
    }

    // AppMain in this process, ending as soon as its login dialog is shown.
    int runHere()
    {
        ScopedEnv quit(kQuitAtLoginEnv, "1");
        static char name[] = "vamoru";
        static char* argv[] = {name, nullptr};
        return AppMain(1, argv, [] {
            ADD_FAILURE() << "no main window without a login";
            return std::unique_ptr<QWidget>();
        });
    }

    QString title;
    std::vector<QProcess*> started;
    static inline int counter = 0;
};

TEST_F(StartUpTest, SecondInstanceIsRefusedWhileTheFirstRunsAndStartsAfterItEnded)
{
    publish("version.ini", "[vamoru]\r\nversion=" VAMORU_STAMP_VERSION "\r\nfiles=vamoru\r\n");
    installClient();
    enum class End { Kill, Terminate, QuitAtLogin };
    for (End end : {End::Kill, End::Terminate, End::QuitAtLogin}) {
        SCOPED_TRACE(int(end));
        QFile::remove(local("version.ini"));
        QProcess* first = startClient(end == End::QuitAtLogin ? QStringList{QStringLiteral("VAMORU_QUIT_AT_LOGIN=1")}
                                                               : QStringList{});
        if (end != End::QuitAtLogin) {
            // The first holds the lock and has done its own version check, which leaves version.ini.
            ASSERT_TRUE(waitUntil(
                [&] { return holdsLock(first->processId()) && QFileInfo::exists(local("version.ini")); }, 60000));
            QFile::remove(local("version.ini"));
            MessageRecorder boxes;
            EXPECT_EQ(runHere(), 0);
            ASSERT_EQ(boxes.boxes().size(), 1u);
            EXPECT_EQ(boxes.single().kind, ui::MessageKind::Error);
            EXPECT_EQ(boxes.single().title, QStringLiteral("错误"));
            EXPECT_EQ(boxes.single().text, QStringLiteral("程序已经运行"));
            // Refused before the server or the folder were touched.
            EXPECT_FALSE(QFileInfo::exists(local("version.ini")));
            if (end == End::Kill)
                first->kill();
            else
                first->terminate();
        }
        ASSERT_TRUE(first->waitForFinished(60000));
        if (end == End::QuitAtLogin) {
            EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(first->exitCode(), 0);
        }
        QFile::remove(local("version.ini"));
        MessageRecorder boxes;
        EXPECT_EQ(runHere(), 0);
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_TRUE(QFileInfo::exists(local("version.ini")));  // the start went on to the version check
    }
}

TEST_F(StartUpTest, OldClientHandsOverToTheUpdaterAndTheNewClientRuns)
{
    installClient("0.0.0.0");
    ASSERT_TRUE(QFile::copy(kNuvelt, local("Nuvelt")));
    publish("vamoru", read(kVamoru));
    publish("version.ini", "[vamoru]\r\nversion=" VAMORU_STAMP_VERSION "\r\nfiles=vamoru\r\n");

    QProcess* old = startClient();
    ASSERT_TRUE(old->waitForFinished(60000));
    // The updater ends every running client before it replaces the file: on a busy machine it may catch
    // the old client still on its way out.
    if (old->exitStatus() == QProcess::NormalExit)
        EXPECT_EQ(old->exitCode(), 0);
    else
        EXPECT_EQ(old->exitCode(), SIGTERM);

    const QString client = local("vamoru");
    ASSERT_TRUE(waitUntil(
        [&] {
            return os::GetFileVersion(client) == QStringLiteral(VAMORU_STAMP_VERSION)
                && !os::FindProcesses(client).isEmpty();
        },
        90000)) << [&] {
        std::string s;
        for (const auto& [n, b] : contents())
            s += n.toStdString() + " " + os::FindVersionStamp(b).toStdString() + "; ";
        // The running programs, read from /proc (a fresh machine need not have ps).
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (pid.toLongLong() > 0 && cmd.open(QIODevice::ReadOnly))
                s += "\n" + pid.toStdString() + " " + cmd.readAll().replace('\0', ' ').toStdString();
        }
        return s;
    }();
    EXPECT_FALSE(QFileInfo::exists(local("autodown")));
    EXPECT_EQ(os::GetFileVersion(local("vamoru_bak")), QStringLiteral("0.0.0.0"));  // the old client's copy
    EXPECT_TRUE(waitUntil([&] { return os::FindProcesses(local("Nuvelt")).isEmpty(); }, 30000));
    EXPECT_EQ(os::EndProcesses({client}), 1);
}

// The stand-in updater records how the client started it; the real updater's run then fails a download.
TEST_F(StartUpTest, FailedUpgradeLeavesTheOldClientRunnable)
{
    const QByteArray recorder =
        "#!/bin/sh\nprintf '%s\\n' \"$@\" > started.tmp && mv started.tmp started.txt\n";
    struct Case {
        const char* name;
        const char* files;
        bool publishClient;
    } cases[] = {
        {"the client's download fails", "vamoru", false},
        {"the second download fails", "vamoru;extra.dat", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& n : QDir(folder.path()).entryList(QDir::Files))
            if (n != QStringLiteral("settings.ini"))
                QFile::remove(local(n));
        QFile::remove(published("vamoru"));
        const QByteArray oldClient = stampedBytes("1.0.0.0");
        write(local("vamoru"), oldClient, true);
        write(local("Nuvelt"), recorder, true);
        if (c.publishClient)
            publish("vamoru", stampedBytes("2.0.0.0"));
        publish("version.ini", QByteArray("[vamoru]\r\nversion=2.0.0.0\r\nfiles=") + c.files + "\r\n");

        MessageRecorder boxes;
        TbizUpGrade check;
        ASSERT_TRUE(check.CheckVersion(QStringLiteral("vamoru")));
        ASSERT_TRUE(check.TerminateRequested());
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(local("started.txt")); }));
        const QStringList args = QString::fromUtf8(read(local("started.txt"))).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(args.size(), 2);

        QStringList shown;
        UpgradeView view;
        view.showMessage = [&](const QString& text, const QString&) { shown << text; };
        Upgrader run(folder.path(), args[0], args[1], {}, HttpFetch(), view);
        EXPECT_EQ(run.run(), Upgrader::Outcome::Failed);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("下载发生错误：\n")));
        EXPECT_EQ(read(local("vamoru")), oldClient);
        EXPECT_TRUE(QFileInfo(local("vamoru")).isExecutable());
        EXPECT_FALSE(QFileInfo::exists(local("vamoru_bak")));
        EXPECT_FALSE(QFileInfo::exists(local("extra.dat")));
    }
}

}  // namespace
