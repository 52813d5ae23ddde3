// The single-instance lock: refused while held, free again when the holder ends, even by a crash.
#include "platform/os/Process.h"
#include "platform/os/SingleInstance.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A fresh UUID in each title keeps runs and tests from sharing a lock; the prefix keeps the title
// outside ASCII.
QString uniqueTitle() { return QStringLiteral("Orvane销售管理系统 ") + QUuid::createUuid().toString(); }

// A second object in the same process is refused the same title, a different title is unaffected,
// and release frees the title for the refused object.
TEST(SingleInstance, RefusedWhileHeldAndFreeAfterRelease) {
    const QString title = uniqueTitle();
    os::SingleInstance first;
    ASSERT_TRUE(first.acquire(title));
    EXPECT_TRUE(first.held());
    os::SingleInstance second;
    EXPECT_FALSE(second.acquire(title));
    EXPECT_FALSE(second.held());
    os::SingleInstance other;
    EXPECT_TRUE(other.acquire(uniqueTitle()));
    first.release();
    EXPECT_TRUE(second.acquire(title));
}

TEST(SingleInstance, FreeAfterTheHolderWasKilled) {
    const QString title = uniqueTitle();
    int ready[2];
    // The pipe makes the parent wait until the child has really tried to acquire the lock; the
    // child reports y or n, then sleeps until it is killed.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        os::SingleInstance held;
        const char ok = held.acquire(title) ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(ok, 'y');

    os::SingleInstance mine;
    // SIGKILL lets no cleanup run in the child, so acquiring afterwards shows the lock is freed
    // with the process itself.
    EXPECT_FALSE(mine.acquire(title));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(mine.acquire(title));
}

TEST(SingleInstance, NotInheritedByStartedPrograms) {
    // The client starts the updater, which starts the new client: the lock must stay with the first holder.
    const QString title = uniqueTitle();
    QTemporaryDir dir;
    qint64 pid = 0;
    {
        // The started program outlives holder's scope; getting the lock once holder is gone shows
        // the child took no share of it.
        os::SingleInstance holder;
        ASSERT_TRUE(holder.acquire(title));
        ASSERT_TRUE(os::StartDetached(QStringLiteral(STAMPED_PROGRAM), {}, dir.path(), &pid));
    }
    os::SingleInstance next;
    EXPECT_TRUE(next.acquire(title));
    ::kill(static_cast<pid_t>(pid), SIGKILL);
}

// Titles with "..", a slash and a newline, or an empty title, all give an absolute path whose file
// name has the fixed prefix and no "/" or ".."; different titles give different paths.
TEST(SingleInstance, AnyTitleGivesAPlainLockFileName) {
    for (const QString& title : {QStringLiteral("../../etc/passwd"), QStringLiteral("a/b\nc"), QString(),
                                 QStringLiteral("Orvane销售管理系统")}) {
        const QFileInfo f(os::SingleInstance::lockPath(title));
        EXPECT_TRUE(f.isAbsolute());
        EXPECT_TRUE(f.fileName().startsWith(QStringLiteral("vamoru-instance-"))) << f.filePath().toStdString();
        EXPECT_FALSE(f.fileName().contains(QLatin1Char('/')));
        EXPECT_FALSE(f.filePath().contains(QStringLiteral("..")));
    }
    EXPECT_NE(os::SingleInstance::lockPath(QStringLiteral("a")), os::SingleInstance::lockPath(QStringLiteral("b")));
}

}  // namespace
