// Ini files: changes touch only their own line; names ignore case; GBK in and out; atomic save.
#include "platform/text/IniFile.h"

#include "platform/text/Gbk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using text::IniFile;

// gbk turns a UTF-8 literal into the GBK bytes the ini reader takes and gives back, so inputs and
// expected outputs can be written as readable source text; u only wraps QString::fromUtf8 for the
// name arguments.
QByteArray gbk(const char* utf8) { return text::toGbk(QString::fromUtf8(utf8)); }
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// CRLF breaks, a comment above each section, a spaced "user = " and a blank line are all here so
// the tests can check that none of them is normalised away when the file is written back.
const char* const kConfig =
    "; 客户端设置\r\n"
    "[common]\r\n"
    "user = 张三\r\n"
    "fhdlx=1\r\n"
    "\r\n"
    "; 窗口\r\n"
    "[Window]\r\n"
    "left=10\r\n";

TEST(IniFile, UntouchedFileRoundTripsByteForByte) {
    // The cases cover CRLF and LF breaks, a last line with no break, an empty input and lines
    // before the first section; with nothing changed, each must come back byte for byte.
    for (const char* src : {kConfig, "[a]\nx=1\n\n;c\n", "[a]\r\nx=1", "", "no section line\n[s]\nk=v\r\n"}) {
        const QByteArray bytes = gbk(src);
        EXPECT_EQ(IniFile::fromBytes(bytes).toBytes(), bytes) << src;
    }
}

TEST(IniFile, ChangingAKeyRewritesOnlyItsValue) {
    IniFile ini = IniFile::fromBytes(gbk(kConfig));
    // Section and key are given in capitals while the file has them in lower case; the match still
    // succeeds, and only the text after "user = " changes, keeping the spaces and the file's own
    // spelling of the names.
    ini.setValue(u"COMMON", u"USER", u("李四"));
    EXPECT_EQ(ini.toBytes(), gbk("; 客户端设置\r\n[common]\r\nuser = 李四\r\nfhdlx=1\r\n\r\n; 窗口\r\n[Window]\r\nleft=10\r\n"));
    EXPECT_EQ(ini.value(u"common", u"user"), u("李四"));
}

TEST(IniFile, NewKeysGoAfterTheSectionsLastKeyAndNewSectionsAtTheEnd) {
    IniFile ini = IniFile::fromBytes(gbk(kConfig));
    // "mm" lands right after fhdlx, before the blank line and the Window comment; the unknown
    // section is added after the file's last line using the file's CRLF breaks.
    ini.setValue(u"common", u"mm", u("x"));
    ini.setValue(u"新节", u"k", u("值"));
    EXPECT_EQ(ini.toBytes(), gbk("; 客户端设置\r\n[common]\r\nuser = 张三\r\nfhdlx=1\r\nmm=x\r\n\r\n; 窗口\r\n[Window]\r\n"
                                 "left=10\r\n[新节]\r\nk=值\r\n"));

    // A last line without its line break gets one before anything follows it; LF files stay LF.
    IniFile lf = IniFile::fromBytes("[a]\nx=1");
    // "x=1" has no break, so adding y first gives it "\n"; y and the new section b then follow
    // with LF, matching the file.
    lf.setValue(u"a", u"y", u("2"));
    lf.setValue(u"b", u"z", u("3"));
    EXPECT_EQ(lf.toBytes(), QByteArray("[a]\nx=1\ny=2\n[b]\nz=3\n"));

    // With no lines to take a break style from, a new file is written with CRLF.
    IniFile empty;
    empty.setValue(u"common", u"k", u("v"));
    EXPECT_EQ(empty.toBytes(), QByteArray("[common]\r\nk=v\r\n"));
}

TEST(IniFile, ReadsAsTheWindowsProfileFunctionsDo) {
    const IniFile ini = IniFile::fromBytes(gbk(
        "top=0\n"
        "[ Common ]\n"
        "  Name  =  \t 仓库 一  \n"
        "quoted=\" padded \"\n"
        "single='x'\n"
        ";hidden=1\n"
        "#hidden2=1\n"
        "noequals\n"
        "name=second\n"
        "[common]\n"
        "other=dup section\n"
        "[B]\n"
        "k=\n"));
    // Both "[ Common ]" and "  Name  " are matched ignoring case and blanks, and the value loses
    // its leading and trailing spaces and tab but keeps its inner space; the later "name=second"
    // is never read.
    EXPECT_EQ(ini.value(u"COMMON", u"name"), u("仓库 一"));  // first key wins, blanks trimmed
    // Surrounding double or single quotes are removed and the blanks inside them kept.
    EXPECT_EQ(ini.value(u"common", u"quoted"), u" padded ");
    EXPECT_EQ(ini.value(u"common", u"single"), u"x");
    EXPECT_FALSE(ini.contains(u"common", u";hidden"));
    EXPECT_FALSE(ini.contains(u"common", u"#hidden2"));
    EXPECT_FALSE(ini.contains(u"common", u"noequals"));
    EXPECT_FALSE(ini.contains(u"common", u"other"));  // the first of duplicate sections wins
    EXPECT_FALSE(ini.contains(u"", u"top"));          // lines before any section belong to none
    EXPECT_TRUE(ini.contains(u"b", u"K"));
    // A present key with an empty value gives an empty string; the default is used only when the
    // key or the section is absent.
    EXPECT_EQ(ini.value(u"b", u"k", u("def")), QString());
    EXPECT_EQ(ini.value(u"b", u"missing", u("def")), u"def");
    EXPECT_EQ(ini.value(u"missing", u"k", u("def")), u"def");
    // Each section is listed once, in file order, as first spelled with its blanks trimmed; keys
    // skips comment lines, lines without "=", the repeated name and the duplicate section's key.
    EXPECT_EQ(ini.sections(), (QStringList{u"Common"_qs, u"B"_qs}));
    EXPECT_EQ(ini.keys(u"common"), (QStringList{u"Name"_qs, u"quoted"_qs, u"single"_qs}));
}

TEST(IniFile, RemoveKeyDropsOnlyThatLine) {
    IniFile ini = IniFile::fromBytes(gbk(kConfig));
    // Matching ignores case and only the fhdlx line goes; removing an absent key changes nothing
    // and does not throw.
    ini.removeKey(u"Common", u"FHDLX");
    ini.removeKey(u"common", u"absent");
    EXPECT_EQ(ini.toBytes(), gbk("; 客户端设置\r\n[common]\r\nuser = 张三\r\n\r\n; 窗口\r\n[Window]\r\nleft=10\r\n"));
}

TEST(IniFile, RefusesWhatWouldBreakTheFile) {
    // Bytes that are not valid GBK make fromBytes throw EncodingError instead of reading a damaged
    // value.
    EXPECT_THROW(IniFile::fromBytes(QByteArray("[a]\nk=\xFF\xFF\n")), text::EncodingError);
    IniFile ini;
    // A line break inside a value or a section name would split the entry across lines, so
    // setValue throws invalid_argument and stores nothing.
    EXPECT_THROW(ini.setValue(u"a", u"k", u("two\r\nlines")), std::invalid_argument);
    EXPECT_THROW(ini.setValue(u"a\n", u"k", u("v")), std::invalid_argument);
    EXPECT_FALSE(ini.contains(u"a", u"k"));
}

TEST(IniFile, LoadAndSaveFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("config.ini");

    IniFile ini;
    // load reports false for a missing file but leaves an empty object that setValue and save
    // still work on.
    EXPECT_FALSE(ini.load(path));  // missing: empty, still usable
    ini.setValue(u"common", u"user", u("张三"));
    ASSERT_TRUE(ini.save(path));

    IniFile back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.value(u"common", u"user"), u("张三"));

    // A value GBK cannot hold fails the save and leaves the file as it was.
    back.setValue(u"common", u"user", u("😀"));
    // The emoji has no GBK form, so save returns false; the file keeps its earlier bytes and the
    // folder holds no extra file, so the content is written elsewhere and put in place only on
    // success.
    EXPECT_FALSE(back.save(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), gbk("[common]\r\nuser=张三\r\n"));
    f.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"config.ini"});  // no temp file left

    // A file that is not GBK does not load, and the object is emptied.
    QFile bad(dir.filePath("bad.ini"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("[a]\nk=\x81\n");
    bad.close();
    EXPECT_FALSE(back.load(bad.fileName()));
    // A failed load also drops what the object held before.
    EXPECT_TRUE(back.sections().isEmpty());

    // A folder that does not exist makes save return false.
    EXPECT_FALSE(ini.save(dir.filePath("no/such/folder/x.ini")));
}

}  // namespace
