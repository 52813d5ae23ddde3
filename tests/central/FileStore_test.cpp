// Confinement of server paths below the file store's root.
#include "central/FileStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FileStore, MapsWindowsPathsUnderTheRootAndRefusesEscapes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    central::FileStore store(dir.path());
    // Expected paths are built from the absolute form of the temporary root, because each accepted
    // case must map to a full path below it.
    const QString root = QDir(dir.path()).absolutePath();
    struct Case {
        const char* path;
        const char* expected;  // relative to the root; nullptr: refused
    };
    const Case cases[] = {
        {"D:\\QXRT_UPLOADS\\imp_template\\导入格式.xlsx", "D/QXRT_UPLOADS/imp_template/导入格式.xlsx"},
        {"d:\\x\\a.xlsx", "D/x/a.xlsx"},
        {"D:/x//./a.xlsx", "D/x/a.xlsx"},
        {"uploads\\a.jpg", "uploads/a.jpg"},
        {"D:\\x\\..\\..\\etc\\passwd", nullptr},
        {"..\\a", nullptr},
        {"\\\\server\\share\\a", nullptr},
        {"/etc/passwd", nullptr},
        {"D:\\x\\a.txt:stream", nullptr},
        {"D:", nullptr},
        {"", nullptr},
        {"D:\\x\\a\nb", nullptr},
    };
    for (const auto& c : cases) {
        // Accepted paths must come back with the drive letter uppercased as a directory name,
        // backslashes turned into slashes, and empty and "." segments dropped. Refused paths
        // include climbing above the root, UNC and POSIX absolute paths, a colon after the drive,
        // a bare drive, an empty path and a newline.
        const auto m = store.map(QString::fromUtf8(c.path));
        if (c.expected) {
            EXPECT_TRUE(m.error.isEmpty()) << c.path << ": " << m.error.toStdString();
            EXPECT_EQ(m.path, root + u'/' + QString::fromUtf8(c.expected)) << c.path;
        } else {
            // A refusal must carry both a message and an empty path, so a caller never gets a
            // usable path together with an error.
            EXPECT_FALSE(m.error.isEmpty()) << c.path;
            EXPECT_TRUE(m.path.isEmpty()) << c.path;
        }
    }
}

TEST(FileStore, RefusesPathsThroughSymbolicLinks) {
    QTemporaryDir dir, outside;
    // The store is built on a root that does not exist yet. Its "D" directory is made afterwards,
    // and a link inside it points to a second temporary directory outside the root.
    central::FileStore store(dir.path() + QStringLiteral("/files"));
    QDir().mkpath(dir.path() + QStringLiteral("/files/D"));
    ASSERT_TRUE(QFile::link(outside.path(), dir.path() + QStringLiteral("/files/D/out")));
    QString error;
    central::FileStore::Batch batch(store);
    EXPECT_FALSE(batch.stage(QStringLiteral("D:\\out\\a.txt"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(store.read(QStringLiteral("D:\\out\\a.txt"), &error).has_value());
    // The outside directory staying empty shows that the refused stage wrote nothing through the
    // link.
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

// Staged content becomes readable only after publish. A batch that is destroyed unpublished must
// leave no file behind, even when its other stage failed.
TEST(FileStore, BatchPublishesAllOrNothing) {
    QTemporaryDir dir;
    central::FileStore store(dir.path());
    QString error;
    {
        central::FileStore::Batch batch(store);
        ASSERT_TRUE(batch.stage(QStringLiteral("D:\\a\\1.txt"), "one", &error));
        // This stage is refused because "D:\..\" climbs above the root. The first stage stays
        // pending and is discarded when the batch goes out of scope.
        EXPECT_FALSE(batch.stage(QStringLiteral("D:\\..\\2.txt"), "two", &error));
        // not published: nothing of it stays
    }
    EXPECT_FALSE(store.read(QStringLiteral("D:\\a\\1.txt"), &error).has_value());
    // Nothing staged may remain as a file in the target directory once the batch is gone.
    EXPECT_TRUE(QDir(dir.path() + QStringLiteral("/D/a")).entryList(QDir::Files).isEmpty());
    {
        central::FileStore::Batch batch(store);
        ASSERT_TRUE(batch.stage(QStringLiteral("D:\\a\\1.txt"), "one", &error));
        ASSERT_TRUE(batch.publish(&error));
    }
    // value_or makes a failed read show up as a mismatch against "missing" instead of touching an
    // empty optional.
    EXPECT_EQ(store.read(QStringLiteral("D:\\a\\1.txt"), &error).value_or("missing"), QByteArray("one"));
}

}  // namespace
