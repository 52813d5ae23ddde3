// File-version stamps: found in built programs, not found where there is none, never fooled by the marker
// alone.
#include "platform/os/FileVersion.h"
#include "platform/os/Process.h"
#include "tests/platform/os/OsTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Builds the stamp only through stampOf, so these bytes are put together at run time and never sit
// in this program's file, which the AProgramWithoutStampGivesZeros test depends on.
QByteArray stamp(const QByteArray& version) { return stampOf(version); }

// A stamp counts as complete only when a NUL byte ends it: the "truncated at the end" case has the
// same stamp without the NUL and gives zeros.
QByteArray withNul(const QByteArray& b) { return b + QByteArray(1, '\0'); }

struct StampCase {
    const char* name;
    QByteArray bytes;
    const char* expected;
};

TEST(FileVersion, FindsTheStampInBytes) {
    const StampCase cases[] = {
        {"no marker", QByteArray("\x7f" "ELF plain program bytes"), "0.0.0.0"},
        {"empty", QByteArray(), "0.0.0.0"},
        {"stamp among bytes", QByteArray(100, 'x') + withNul(stamp("1.2.3.4")) + "tail", "1.2.3.4"},
        {"bare marker before the stamp", withNul(stamp("")) + "...." + withNul(stamp("2.0.0.73")), "2.0.0.73"},
        {"first complete stamp wins", withNul(stamp("1.0.0.1")) + withNul(stamp("9.9.9.9")), "1.0.0.1"},
        {"truncated at the end", stamp("1.2.3.4"), "0.0.0.0"},
        {"marker at the very end", stamp(""), "0.0.0.0"},
        {"not a version", withNul(stamp("1.2x")), "0.0.0.0"},
        {"too long to be a version", withNul(stamp(QByteArray(40, '1'))), "0.0.0.0"},
        {"leading zeros kept as written", withNul(stamp("2.0.0.073")), "2.0.0.073"},
    };
    // EXPECT rather than ASSERT, so every case runs after a failure and c.name tells which one
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(os::FindVersionStamp(c.bytes), QString::fromLatin1(c.expected)) << c.name;
}

TEST(FileVersion, ReadsTheStampOfABuiltProgram) {
    EXPECT_EQ(os::GetFileVersion(QStringLiteral(STAMPED_PROGRAM)), QStringLiteral("7.6.5.4"));
}

TEST(FileVersion, AProgramWithoutStampGivesZeros) {
    // This test program links the reader but embeds no stamp: the reader's own marker must not count.
    EXPECT_EQ(os::GetFileVersion(os::ProgramFile()), QStringLiteral("0.0.0.0"));
}

TEST(FileVersion, MissingOrEmptyFilesGiveZeros) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(os::GetFileVersion(dir.filePath(QStringLiteral("absent"))), QStringLiteral("0.0.0.0"));
    QFile empty(dir.filePath(QStringLiteral("empty")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(os::GetFileVersion(empty.fileName()), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(os::GetFileVersion(dir.path()), QStringLiteral("0.0.0.0"));
}

TEST(FileVersion, VersionsCompareAsTexts) {
    EXPECT_TRUE(os::SameVersion(QStringLiteral("2.0.0.72"), QStringLiteral("2.0.0.72")));
    // Versions are compared as texts, so "073" and "73" differ although their numbers are equal.
    EXPECT_FALSE(os::SameVersion(QStringLiteral("2.0.0.073"), QStringLiteral("2.0.0.73")));
}

}  // namespace
