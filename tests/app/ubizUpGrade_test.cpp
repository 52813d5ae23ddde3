// The start-up's version check and hand-over in a temporary program folder against centrald's upgrade folder,
// with a stand-in updater that records how it was started.
#include "app/ubizUpGrade.h"

#include "tests/app/UpgradeSupport.h"
#include "tests/support/MessageRecorder.h"

#include <QFileInfo>
#include <functional>

namespace {

// The stand-in updater: writes its working folder and arguments, one a line, to started.txt.
const QByteArray kRecorder =
    "#!/bin/sh\nprintf '%s\\n' \"$PWD\" \"$@\" > started.tmp && mv started.tmp started.txt\n";

// An empty fixture: the program folder, the test server and the file helpers used below come with
// ProgramFolderTest and its support header, and the loop clears the folder before each case.
class HandOverTest : public ProgramFolderTest {};

TEST_F(HandOverTest, VersionCheckAndHandOver)
{
    const QByteArray client = stampedBytes("2.0.0.73");
    struct Case {
        const char* name;
        QByteArray manifest;   // version.ini on the server; empty: none published
        bool updater = true;   // Nuvelt in the program folder
        bool executable = true;
        QByteArray leftover;   // an earlier backup; empty: none
        // When set, the line is repointed to port 1 after publishing, where nothing answers: the
        // check then returns false with no ServerVersion and no local version.ini.
        bool unreachable = false;
        // Expected:
        bool result = true;
        // What TerminateRequested must report; a hand-over also means the updater ran and the
        // client was set aside.
        bool handedOver = false;
        QString serverVersion;
        QString box;
    } cases[] = {
        {"equal versions", "[vamoru]\r\nversion=2.0.0.73\r\nfiles=vamoru\r\n", true, true, {}, false, true, false,
         "2.0.0.73", {}},
        {"versions differ as texts", "[vamoru]\r\nversion=2.0.0.073\r\nfiles=vamoru\r\n", true, true, {}, false, true,
         true, "2.0.0.073", {}},
        {"updater missing", "[vamoru]\r\nversion=2.0.0.74\r\n", false, true, {}, false, false, false, "2.0.0.74",
         QStringLiteral("系统升级文件丢失,将不能升级到最新版本")},
        {"leftover backup", "[vamoru]\r\nversion=2.0.0.74\r\n", true, true, "old backup", false, true, true,
         "2.0.0.74", {}},
        {"updater cannot start", "[vamoru]\r\nversion=2.0.0.74\r\n", true, false, {}, false, true, false, "2.0.0.74",
         QStringLiteral("系统文件丢失，无法升级！")},
        {"no section for the program", "[Nuvelt]\r\nversion=2.0.0.74\r\n", true, true, {}, false, false, false, {},
         {}},
        {"no version.ini", {}, true, true, {}, false, false, false, {}, {}},
        {"unreachable server", "[vamoru]\r\nversion=2.0.0.74\r\n", true, true, {}, true, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hidden files are removed too, so nothing an earlier case left, such as started.txt,
        // autodown or a backup, can satisfy this case.
        for (const QString& n : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(local(n));
        QFile::remove(published("version.ini"));
        // Set again every case because the unreachable case overrides it.
        SetNetworkLine(QStringLiteral("dx"), QStringLiteral("127.0.0.1:%1").arg(server->port()), QString());
        write(local("vamoru"), client, true);
        if (c.updater)
            write(local("Nuvelt"), kRecorder, c.executable);
        if (!c.leftover.isEmpty())
            write(local("vamoru_bak"), c.leftover);
        if (!c.manifest.isEmpty())
            publish("version.ini", c.manifest);
        if (c.unreachable)
            SetNetworkLine(QStringLiteral("dx"), QStringLiteral("127.0.0.1:1"), QString());
        // Snapshot of the folder, compared afterwards when no hand-over is expected.
        const auto before = contents();

        MessageRecorder boxes;
        TbizUpGrade check;
        EXPECT_EQ(check.CheckVersion(QStringLiteral("vamoru")), c.result);
        EXPECT_EQ(check.TerminateRequested(), c.handedOver);
        EXPECT_EQ(ServerVersion, c.serverVersion);
        if (c.box.isEmpty())
            EXPECT_TRUE(boxes.boxes().empty());
        else
            EXPECT_EQ(boxes.single().text, c.box);
        // The fetched version.ini is kept locally even when its section names another program;
        // only a missing file or a failed fetch leaves none.
        EXPECT_EQ(QFileInfo::exists(local("version.ini")), !c.manifest.isEmpty() && !c.unreachable);

        if (!c.handedOver) {
            // Nothing moved: the client stays runnable where it was.
            EXPECT_EQ(contents(), before);
            continue;
        }
        // The script writes started.tmp and renames it, so started.txt only appears complete;
        // waiting covers an updater that finishes after CheckVersion returns.
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(local("started.txt")); }));
        // The first line is the working folder, compared canonically; the rest are the arguments:
        // the program name and the server's upgrade URL.
        EXPECT_EQ(QString::fromUtf8(read(local("started.txt"))).split('\n', Qt::SkipEmptyParts),
                  QStringList({QDir(folder.path()).canonicalPath(), "vamoru", server->upgradeUrl()}));
        EXPECT_TRUE(QFileInfo::exists(local("autodown")));
        // autodown is left behind as an empty file.
        EXPECT_EQ(read(local("autodown")), QByteArray());
        // With no earlier backup the client is renamed to vamoru_bak; an existing backup blocks
        // that rename, and both files stay as they were even though the updater still starts.
        if (c.leftover.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(local("vamoru")));
            EXPECT_EQ(read(local("vamoru_bak")), client);
        } else {
            EXPECT_EQ(read(local("vamoru")), client);
            EXPECT_EQ(read(local("vamoru_bak")), c.leftover);
        }
    }
}

}  // namespace
