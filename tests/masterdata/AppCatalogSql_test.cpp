// The app catalogue's statements where a value's form matters: server paths of pictures, the positions of
// filed products, the feedback range's bounds and a package save's statement lines.
#include "masterdata/AppCatalogSql.h"

#include <gtest/gtest.h>

namespace {

// The folder gets a backslash only if it lacks one. Then come the year, the month without a
// leading zero, the number and the extension with its case kept; an empty extension leaves the
// number bare.
TEST(AppPictureServerPath, YearMonthNumberAndTheExtensionAsTyped)
{
    struct Case {
        const char* folder;
        QDate day;
        const char* ext;
        const char* expected;
    } cases[] = {
        {"D:\\QXRT_UPLOADS\\app_cptp\\", {2026, 3, 9}, ".JPG", "D:\\QXRT_UPLOADS\\app_cptp\\2026\\3\\1042.JPG"},
        {"D:\\QXRT_UPLOADS\\app_cptp", {2026, 12, 31}, ".jpeg", "D:\\QXRT_UPLOADS\\app_cptp\\2026\\12\\1042.jpeg"},
        {"D:\\pics\\", {2027, 1, 1}, "", "D:\\pics\\2027\\1\\1042"},
    };
    // The expected path is streamed into each failure, so the failing case can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(AppPictureServerPath(QString::fromUtf8(c.folder), c.day, QStringLiteral("1042"), QString::fromUtf8(c.ext)),
                  QString::fromUtf8(c.expected))
            << c.expected;
}

TEST(AppCatalogSql, ValuesAreQuotedAndPositionsFollowTheHighest)
{
    // Quotes inside values are doubled, and positions continue above the given highest one: with
    // 5, the two codes get 6 and 7.
    EXPECT_EQ(AppAssignSql({"S1'01", "S2"}, "7022", 5),
              (QStringList{"insert into cpfl(id, cpbm, xlid, xh)values(tid.nextval,'S1''01','7022',6)",
                           "insert into cpfl(id, cpbm, xlid, xh)values(tid.nextval,'S2','7022',7)"}));
    // No codes give no statements.
    EXPECT_TRUE(AppAssignSql({}, "7022", 5).isEmpty());
    // Removing the picture at position 2 moves every later picture of the same owner down by one.
    EXPECT_EQ(AppDeletePictureSql(AppPictureOwner::Package, "7301", "79'1", 2),
              (QStringList{"delete from cptp where id='79''1'", "update cptp set xh=xh-1 where xh>2 and fwbid='7301'"}));
}

TEST(PackageSql, EditSendsUpdateAndLineRemovalAsSeparateStatements)
{
    PackageRecord r;
    r.Mode = 1;
    r.Id = "7302";
    r.DealerId = "100";
    r.Bm = "FWB'2";
    r.Mc = "包";
    r.Lines = {{"JZ2103", "螺钉", 4}, {"JZ2105", "横连", 1}};
    const QStringList sql = SavePackageSql(r);
    // Four statements: the update, the removal of all the package's lines, then one insert per
    // line.
    ASSERT_EQ(sql.size(), 4);
    // Compared exactly, including the two spaces after "set" and the empty ggxh and cpsm the
    // record leaves unset.
    EXPECT_EQ(sql[0], "update fwb set  bm='FWB''2',mc='包',ggxh='',cpsm='' where id='7302'");
    EXPECT_EQ(sql[1], " delete from fwbcp WHERE fwbid='7302'");
    // The second line gets position 2 and carries the dealer id and the package id.
    EXPECT_EQ(sql[3], "insert into fwbcp(id, did, fwbid, xh, cpbm, sl)values(aid.nextval, '100','7302',2,'JZ2105',1)");
}

TEST(FeedbackSql, FromTheFirstSecondToTheLastOfTheDays)
{
    // With both days empty, only the base statement is built; its length then serves as the prefix
    // to strip from the bounded one.
    const QString base = FeedbackSql({}, {});
    EXPECT_TRUE(base.endsWith("where 1=1 "));
    // The upper bound is the last second of the end day, so rows filed during that day are
    // included.
    EXPECT_EQ(FeedbackSql({2026, 12, 1}, {2026, 12, 31}).mid(base.size()),
              " and x.fksj>=to_date('20261201', 'yyyyMMdd') and x.fksj<=to_date('20261231235959', 'yyyyMMddhh24miss')");
}

}  // namespace
