// Finding, ending and starting processes by their program file.
#include "platform/os/Process.h"
#include "tests/platform/os/OsTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each test gets a fresh temporary folder holding a and b; copies records every program copy made,
// so TearDown can end whatever still runs them.
class Processes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("b")));
    }
    // Runs after every test, failed ones included, so no stamped program is left in its 600-second
    // sleep.
    void TearDown() override { os::EndProcesses(copies, 200); }

    // A copy of the stamped program at `rel`, started with `args`; returns its id once it runs that file.
    qint64 start(const QString& rel, const QStringList& args = {}) {
        // The copy is made only once per path, so starting the same rel twice gives two processes
        // of one file, as EndsThemWithTermThenKill needs.
        const QString path = dir.filePath(rel);
        if (!QFile::exists(path)) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(STAMPED_PROGRAM), path));
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            copies.append(path);
        }
        qint64 pid = 0;
        EXPECT_TRUE(os::StartDetached(path, args, dir.path(), &pid));
        // The new process may not show as running its file at once, so this polls for up to the
        // default 10 s; on a timeout the failure is recorded and the pid is still returned.
        EXPECT_TRUE(waitUntil([&] { return os::FindProcesses(path).contains(pid); })) << rel.toStdString();
        return pid;
    }

    QTemporaryDir dir;
    QStringList copies;
};

// Matching is by exact resolved path: "b/../a/prog" resolves to a/prog, while the prefix "a/pro",
// the bare name "prog" and the source file STAMPED_PROGRAM match nothing.
TEST_F(Processes, ListsOnlyTheExactProgramFile) {
    const qint64 a = start(QStringLiteral("a/prog"));
    const qint64 b = start(QStringLiteral("b/prog"));
    const qint64 a2 = start(QStringLiteral("a/prog2"));
    EXPECT_EQ(os::FindProcesses(dir.filePath(QStringLiteral("a/prog"))), QList<qint64>{a});
    EXPECT_EQ(os::FindProcesses(dir.filePath(QStringLiteral("b/../a/prog"))), QList<qint64>{a});
    EXPECT_EQ(os::FindProcesses(dir.filePath(QStringLiteral("a/prog2"))), QList<qint64>{a2});
    EXPECT_TRUE(os::FindProcesses(dir.filePath(QStringLiteral("a/pro"))).isEmpty());
    EXPECT_TRUE(os::FindProcesses(QStringLiteral("prog")).isEmpty());
    EXPECT_TRUE(os::FindProcesses(QStringLiteral(STAMPED_PROGRAM)).isEmpty());
    // A program file removed while it runs still identifies its process.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("b/prog"))));
    EXPECT_EQ(os::FindProcesses(dir.filePath(QStringLiteral("b/prog"))), QList<qint64>{b});
}

// Needs root: the child lowers itself to uid and gid 65534 and runs the same copy as another user.
TEST_F(Processes, IgnoresOtherUsersRunningTheSameFile) {
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to start a process as another user";
    const QString path = dir.filePath(QStringLiteral("a/prog"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(STAMPED_PROGRAM), path));
    copies.append(path);
    // Others get read and execute on the folder, on a and on the file, so the lowered user can
    // reach and run the copy.
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                      QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), open));
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("a")), open));
    ASSERT_TRUE(QFile::setPermissions(path, open));
    const QByteArray file = QFile::encodeName(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // gid is set before uid because once uid is lowered the right to change gid is gone; any
        // failure ends the child with 127, so it never returns into the test runner.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0)
            ::execl(file.constData(), file.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Waits until /proc/<child>/exe names the copy, so exec has happened and the empty result
    // below cannot come from a child that has not started yet.
    const bool ran = waitUntil([&] {
        return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(child)) == path;
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(os::FindProcesses(path).isEmpty());
    // The other user's process is neither listed nor counted, so the test kills and reaps the
    // child itself.
    EXPECT_EQ(os::EndProcesses({path}, 100), 0);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

// One of the two a/prog copies ignores SIGTERM, yet both count as ended within 300, so it must be
// killed; b/prog is left running, and a second call finds none.
TEST_F(Processes, EndsThemWithTermThenKill) {
    start(QStringLiteral("a/prog"));
    start(QStringLiteral("a/prog"), {QStringLiteral("--ignore-term")});
    const qint64 other = start(QStringLiteral("b/prog"));
    EXPECT_EQ(os::EndProcesses({dir.filePath(QStringLiteral("a/prog"))}, 300), 2);
    EXPECT_TRUE(os::FindProcesses(dir.filePath(QStringLiteral("a/prog"))).isEmpty());
    EXPECT_EQ(os::FindProcesses(dir.filePath(QStringLiteral("b/prog"))), QList<qint64>{other});
    EXPECT_EQ(os::EndProcesses({dir.filePath(QStringLiteral("a/prog"))}), 0);
}

TEST_F(Processes, StartsDetachedWithArgumentsInTheWorkingFolder) {
    const QString prog = dir.filePath(QStringLiteral("a/prog"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(STAMPED_PROGRAM), prog));
    copies.append(prog);
    // With --record the program writes its arguments after the file name one per line to args.txt,
    // which is relative to b, so the file showing up there proves the working folder; "two words"
    // must stay one argument.
    ASSERT_TRUE(os::StartDetached(prog, {QStringLiteral("--record"), QStringLiteral("args.txt"),
                                         QStringLiteral("x"), QStringLiteral("two words")},
                                  dir.filePath(QStringLiteral("b"))));
    QFile rec(dir.filePath(QStringLiteral("b/args.txt")));
    ASSERT_TRUE(waitUntil([&] { return rec.exists() && rec.size() > 0; }));
    // A size above zero can be seen before the program has written everything, so the test waits a
    // little longer before reading.
    QThread::msleep(50);
    ASSERT_TRUE(rec.open(QIODevice::ReadOnly));
    EXPECT_EQ(rec.readAll(), QByteArray("x\ntwo words\n"));
    EXPECT_FALSE(os::StartDetached(dir.filePath(QStringLiteral("missing")), {}, dir.path()));
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
    // test_platform_os is the file name of this test program itself.
    EXPECT_EQ(QFileInfo(os::ProgramFile()).fileName(), QStringLiteral("test_platform_os"));
    EXPECT_EQ(os::ProgramFolder(), QFileInfo(os::ProgramFile()).absolutePath());
    EXPECT_TRUE(QFileInfo(os::ProgramFolder()).isAbsolute());
}

}  // namespace
