// The surgery-registration rules that need no server: upload paths, the import's date and row checks, the
// batch-or-barcode count by barcode length, the list's date bounds and the number rule over every company.
#include "finance/BtbSql.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Year, month and day of the given time become folders without leading zeros; the name is the id
// plus the local file's suffix, taken from the file name only (b.jpeg in x.y gives .jpeg; noext
// gives none).
TEST(BtbSql, UploadPathsCarryTheServerDayWithoutLeadingZeros)
{
    struct Case {
        QDateTime time;
        const char* local;
        const char* path;
    } cases[] = {
        {QDateTime(QDate(2024, 3, 7), QTime(8, 0)), "C:/scan/a.JPG", "D:\\UP\\2024\\3\\7\\100001.JPG"},
        {QDateTime(QDate(2026, 12, 14), QTime(23, 59)), "/tmp/x.y/b.jpeg", "D:\\UP\\2026\\12\\14\\100001.jpeg"},
        {QDateTime(QDate(2026, 1, 1), QTime(0, 0)), "/tmp/noext", "D:\\UP\\2026\\1\\1\\100001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BtbServerPath(u"D:\\UP"_s, c.time, u"100001"_s, QString::fromUtf8(c.local)), QString::fromUtf8(c.path));

    BtbHeader h;
    // The third member marks an attachment as new; only p1 is sent, under its bare file name.
    h.Fj[0] = {u"1"_s, u"/a/p1.jpg"_s, true};
    h.Fj[1] = {u"2"_s, u"/a/p2.jpg"_s, false};  // kept from before: not sent again
    const auto up = BtbUploads(h, u"D:\\UP"_s, cases[0].time);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].Name, u"p1.jpg"_s);
}

TEST(BtbSql, ImportRowsAreRefusedInTheOrderOfTheirColumns)
{
    // A complete row gives no error; each case below blanks one field and expects that field's
    // error.
    BtbImportRow full{2, u"2026-12-01"_s, u"医院"_s, u"医生"_s, u"病人"_s, u"ZY1"_s, u"S1001"_s, u"P1"_s, QString(), QString(), 1};
    EXPECT_TRUE(BtbImportRowError(full).isEmpty());
    struct Case {
        QString BtbImportRow::*field;
        const char16_t* error;
    } cases[] = {{&BtbImportRow::Yymc, u"行，医院不能为空"},     {&BtbImportRow::Ys, u"行，医生不能为空"},
                 {&BtbImportRow::Br, u"行，病人不能为空"},       {&BtbImportRow::Zyh, u"行，住院号不能为空"},
                 {&BtbImportRow::Cpbm, u"行，产品编码不能为空"}, {&BtbImportRow::Ph, u"行，批号和条形码不能同时为空"}};
    for (const Case& c : cases) {
        BtbImportRow r = full;
        r.*c.field = QString();
        EXPECT_EQ(BtbImportRowError(r), QString::fromUtf16(c.error));
    }
    // Dates become yyyy-MM-dd with month and day padded (2026-2-3 gives 2026-02-03); impossible
    // days, other layouts and empty text give empty.
    for (auto [text, date] : {std::pair{"2026-12-01", "2026-12-01"}, {"2026-2-3", "2026-02-03"}, {"2026-02-30", ""},
                              {"12/01/2026", ""}, {"", ""}})
        EXPECT_EQ(BtbImportDate(QString::fromUtf8(text)), QString::fromUtf8(date)) << text;
}

TEST(BtbSql, TheBatchCountGoesByBatchThenByBarcodeLength)
{
    BtbImportRow r;
    r.Cpbm = u"S1001"_s;
    r.Ph = u"P'1"_s;
    // With a batch, the count goes by product and batch, with the quote doubled.
    EXPECT_EQ(BtbBatchCountSql(r), u" select count(*) cnt from txm where cpbm='S1001' and ph='P''1'"_s);
    r.Ph.clear();
    r.Txm = r.TxmRaw = u"1234567890"_s;
    // Without a batch, a 10-character barcode is counted by exact match.
    EXPECT_EQ(BtbBatchCountSql(r), u" select count(*) cnt    from txm where  txm='1234567890'"_s);
    r.Txm = u"AB2612XXXXX"_s;
    r.TxmRaw = u"AB2612XXXXX "_s;
    // An 11-character barcode also filters nd and yf from its third to sixth characters (26 and
    // 12) and matches TxmRaw, trailing space included.
    EXPECT_EQ(BtbBatchCountSql(r), u" select count(*) cnt    from txm where   txm.nd='26' and txm.yf='12'  and txm='AB2612XXXXX ' and nvl(cdbz, '0')='0' and rownum=1"_s);
}

TEST(BtbSql, TheListTakesTheWholeEndDayAndNumbersCountEveryCompany)
{
    // The end bound is 23:59:59 of the end day, so rows on Dec 31 are kept.
    EXPECT_EQ(BtbListSql(u"0"_s, QDate(2026, 12, 1), QDate(2026, 12, 31)),
              u"select * from btb where did='0' and btb.rq>=to_date('20261201', 'yyyyMMdd') and btb.rq<=to_date('20261231235959', 'yyyyMMddhh24miss') order by bm "_s);
    // Null dates drop both date conditions.
    EXPECT_EQ(BtbListSql(u"0"_s, QDate(), QDate()), u"select * from btb where did='0' order by bm "_s);
    const QString number = DocNumberSql(BtbNumberRule(u"0"_s, QDate(2026, 12, 3)));
    EXPECT_TRUE(number.contains(u"from BTB   where  1=1 and trunc(rq)=to_date('20261203','yyyyMMdd')"_s)) << number.toStdString();
    // The number rule counts the day's BTB rows without a did filter, so numbers are shared by
    // every company.
    EXPECT_FALSE(number.contains(u"did="_s));
}

TEST(BtbSql, ImportChecksGoInGroupsOfAHundredWithTheirThreeCounts)
{
    std::vector<BtbImportRow> rows;
    // 101 rows: the last has no batch, so its batch check falls back to the barcode T100.
    for (int i = 0; i < 101; ++i) {
        BtbImportRow r;
        r.Row = i + 2;
        r.Yymc = u"医院"_s + QString::number(i);
        r.Cpbm = u"C"_s + QString::number(i);
        r.Ph = i == 100 ? QString() : u"P"_s;
        r.Txm = r.TxmRaw = u"T100"_s;
        rows.push_back(r);
    }
    const std::vector<CountCheck> checks = BtbImportChecks(rows);
    // Checks are grouped by 100 rows; each group's FirstRow is its first row's Row, so 2 and 102.
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].FirstRow, 2);
    EXPECT_EQ(checks[1].FirstRow, 102);
    for (const QString* t : {&checks[0].ProductSql, &checks[0].HospitalSql, &checks[0].BatchSql})
        EXPECT_EQ(t->count(u" union all "_s), 99) << t->toStdString();
    EXPECT_TRUE(checks[0].BatchSql.startsWith(u" select count(*) cnt from txm where cpbm='C0' and ph='P' union all "_s));
    EXPECT_EQ(checks[1].ProductSql, u" select count(*) cnt from cp where bm='C100'"_s);
    EXPECT_EQ(checks[1].HospitalSql, u" select count(*) cnt from yy where scbz=0 and mc='医院100'"_s);
    EXPECT_EQ(checks[1].BatchSql, u" select count(*) cnt    from txm where  txm='T100'"_s);
    // No rows give no checks, not an empty group.
    EXPECT_TRUE(BtbImportChecks({}).empty());
}
