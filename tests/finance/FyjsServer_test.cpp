// The fee sheet's statements against centrald: the pricing of the follow-up rows by source and ABC class,
// a hospital name held by two live hospitals, the sheet numbers of a month and the statistics' filters.
#include "finance/FyjsSql.h"

#include "tests/finance/FinanceFixture.h"

using namespace Qt::StringLiterals;

namespace {

// Each test starts logged in through loginJxs01, after the FinanceTest setup.
class FyjsServerTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        loginJxs01();
    }
    // addRow puts one row under sheet 9604 of dealer 200, dated 2026-12-01. The same id also names
    // the patient. The quantity goes in unquoted as a number, and by default the row is not a gift
    // and is at the priced hospital.
    void addRow(const char* id, const char* cpbm, const char* cply, int sl, const char* sfzs = "否",
                const char* yymc = "浙大附属第二医院")
    {
        exec(u"insert into ssgtmx (id, did, jsid, ssrq, yymc, br, cpbm, ph, cply, sl, sfzs) values ('%1', '200', '9604', "
             "'2026-12-01 00:00:00', '%5', '病人%1', '%2', 'P1', '%3', %4, '%6')"_s.arg(QString::fromLatin1(id), QString::fromLatin1(cpbm),
                                                                     QString::fromUtf8(cply), QString::number(sl),
                                                                     QString::fromUtf8(yymc), QString::fromUtf8(sfzs)));
    }
    // row joins yyid, jg, je, kpjg, kpje and ce with '|'. In SQLite, || with a NULL gives NULL, so
    // ifnull turns each missing field into an empty one and shows it as adjacent bars.
    QString row(const char* id)
    {
        return scalar(u"select ifnull(yyid,'') || '|' || ifnull(jg,'') || '|' || ifnull(je,'') || '|' || ifnull(kpjg,'') || '|' || "
                      "ifnull(kpje,'') || '|' || ifnull(ce,'') from ssgtmx where id='%1'"_s.arg(QString::fromLatin1(id)));
    }
};

}  // namespace

TEST_F(FyjsServerTest, ThePlainImportPricesBySourceAndAProductWithoutAbcRowAtItsListPrice)
{
    // Class A takes 0.9 of the list price for dealer 200: 1280 x 0.9 = 1152.
    exec(u"insert or replace into dealer_abczk (did, abc, zk, dszk) values ('200', 'A', 0.9, 0)"_s);
    // N7001 has no ABC row. The case for row 9685 expects its list price of 99.5 to be used rather
    // than NULL.
    exec(u"insert into cp (id, did, bm, mc, jg) values ('9690', '0', 'N7001', '无分类产品', 99.5)"_s);
    exec(u"insert into kpjg (did, yyid, yymc, cpbm, jg) values ('0', '7001', '浙大附属第二医院', 'N7001', 150)"_s);
    // The expected invoice price of S1001 is 1680, so this 9999 entry under dealer 200 is never
    // the one taken.
    exec(u"insert into kpjg (did, yyid, yymc, cpbm, jg) values ('200', '7001', '浙大附属第二医院', 'S1001', 9999)"_s);
    addRow("9681", "S1001", "总仓", 2);
    addRow("9682", "S1001", "外库", 1);
    addRow("9683", "S1001", "其他", 1);
    addRow("9684", "K6001", "总仓", 1);
    addRow("9685", "N7001", "总仓", 2);
    addRow("9686", "S1001", "总仓", 1, "是");
    addRow("9687", "S1001", "总仓", 1, "否", "不存在医院");
    // The false flag asks for the plain import the test name describes. The statements run through
    // the client as the page would send them.
    execClient(FollowUpPricingSql(u"9604"_s, false));
    struct Case {
        const char* id;
        const char* expected;
    } cases[] = {
        {"9681", "7001|1152|2304|1680|3360|1056"},   // central warehouse: list price x 0.9 (class A)
        {"9682", "7001|1126.4|1126.4|1680|1680|553.6"},  // outside warehouse: the outside discount 0.88
        {"9683", "7001||0|1680|1680|1680"},          // another source: no purchase price
        {"9684", "7001|600|600|||-600"},              // ABC row without a class: list price; no invoice price
        {"9685", "7001|99.5|199|150|300|101"},        // no ABC row at all: list price, not NULL
        {"9686", "7001|1152|1152|1680|1680|0"},       // gift
        {"9687", "|1152|1152|||-1152"},
    };
    // The comparison is on std::string so that gtest prints the row on a mismatch. The worked
    // numbers are 2 x 1152 = 2304, 2 x 1680 = 3360 and 3360 - 2304 = 1056, and for N7001 2 x 99.5
    // = 199, 2 x 150 = 300, 300 - 199 = 101.
    for (const Case& c : cases)
        EXPECT_EQ(row(c.id).toStdString(), c.expected) << c.id;
    // The sheet totals add up the rows. kpje = 3360 + 1680 + 1680 + 300 + 1680 = 8700, and khdj
    // sums je to 6533.4. cj sums ce: 1056 + 553.6 + 1680 - 600 + 101 + 0 - 1152 = 1638.6.
    EXPECT_EQ(scalar(u"select kpje || '|' || khdj || '|' || cj from fyjs where id='9604'"_s),
              u"8700|6533.4|1638.6"_s);
}

TEST_F(FyjsServerTest, AHospitalNameOfTwoLiveHospitalsResolvesToTheLowestId)
{
    // "10001" sorts before "7001" as text; the lowest id is the number.
    exec(u"insert into yy (id, did, bm, mc, flbz, sjid, sjids, scbz) values ('10001', '0', 'YY901', '浙大附属第二医院', 0, '612', '0.611.612', 0)"_s);
    addRow("9681", "S1001", "总仓", 1);
    // Pricing must go through without a failure even when the name matches two live hospitals.
    EXPECT_NO_THROW(execClient(FollowUpPricingSql(u"9604"_s, false)));
    EXPECT_TRUE(row("9681").startsWith(u"7001|"_s));
    // The invoice-price import resolves the same way and replaces by id, so a re-import keeps one price.
    for (double price : {1700.0, 1710.0})
        execClient(KpjgUploadLines(u"0"_s, KpjgRow{2, u"浙大附属第二医院"_s, u"S1001"_s, price}) << KpjgHospitalIdSql(u"0"_s));
    // One row with a price of 1710 shows that the second import replaced the first instead of
    // adding one.
    EXPECT_EQ(scalar(u"select count(*) || '|' || max(jg) || '|' || max(yyid) from kpjg where did='0' and cpbm='S1001' and yymc='浙大附属第二医院'"_s),
              u"1|1710|7001"_s);
}

// After the rename, a price imported under the new name lands on id 7001 and replaces the old one.
// A row carrying the new name then takes that price.
TEST_F(FyjsServerTest, ARenamedHospitalsPricesAreReplacedNotDuplicated)
{
    exec(u"update yy set mc='浙大二院' where id='7001'"_s);
    execClient(KpjgUploadLines(u"0"_s, KpjgRow{2, u"浙大二院"_s, u"S1001"_s, 1777}) << KpjgHospitalIdSql(u"0"_s));
    EXPECT_EQ(scalar(u"select count(*) || '|' || max(jg) from kpjg where did='0' and cpbm='S1001' and yyid='7001'"_s), u"1|1777"_s);
    addRow("9681", "S1001", "总仓", 1, "否", "浙大二院");
    EXPECT_NO_THROW(execClient(FollowUpPricingSql(u"9604"_s, false)));
    // Field 3 of row() is kpjg.
    EXPECT_EQ(row("9681").section(u'|', 3, 3), u"1777"_s);
}

// SheetNumberSql returns the next bm, as the code, two-digit year, month and number, together with
// its seq. Once a sheet of the month holds 99, seq becomes 100, and SheetNumberRefusal refuses
// that number.
TEST_F(FyjsServerTest, SheetNumbersCountTheMonthsLiveSheetsAndStopAfter99)
{
    struct Case {
        QDate date;
        const char* bm;
        int seq;
    } cases[] = {
        {QDate(2026, 12, 20), "JXS01-26-12-04", 4},  // 01..03 live, the deleted 04 does not count
        {QDate(2026, 11, 2), "JXS01-26-11-02", 2},
        {QDate(2027, 1, 5), "JXS01-27-01-01", 1},
    };
    for (const Case& c : cases) {
        data::Query q;
        // The statement goes in as a one-element list because OpenSql reads the query's SQL list.
        q.SQL = QStringList{SheetNumberSql(u"200"_s, u"JXS01"_s, c.date)};
        WebDbTool->OpenSql(q);
        EXPECT_EQ(q.FieldByName(u"bm").AsString(), QString::fromLatin1(c.bm));
        EXPECT_EQ(q.FieldByName(u"seq").AsInteger(), c.seq);
    }
    exec(u"update fyjs set bm='JXS01-26-12-99' where id='9604'"_s);
    data::Query q;
    q.SQL = QStringList{SheetNumberSql(u"200"_s, u"JXS01"_s, QDate(2026, 12, 20))};
    WebDbTool->OpenSql(q);
    EXPECT_EQ(q.FieldByName(u"seq").AsInteger(), 100);
    EXPECT_FALSE(SheetNumberRefusal(q.FieldByName(u"seq").AsInteger()).isEmpty());
}

TEST_F(FyjsServerTest, StatisticsLeaveOutDeletedSheetsAndTakeTheRegionSubtreeOnly)
{
    // This adds a fyft row of 9604 marked by sfxj; the expected lists still hold one code per
    // sheet.
    exec(u"insert into fyft (id, did, jsid, br, hj, sfxj, xh) values ('9690', '200', '9604', '小计', 5, 1, 9999)"_s);
    // codes returns the bm of each result row, in the order the statement gives them.
    auto codes = [&](const FyjsTjFilter& f) {
        data::Query q;
        q.SQL = QStringList{FyjsStatisticsSql(f)};
        WebDbTool->OpenSql(q);
        QStringList bm;
        for (q.First(); !q.Eof(); q.Next())
            bm << q.FieldByName(u"bm").AsString();
        return bm;
    };
    FyjsTjFilter all;
    EXPECT_EQ(codes(all), (QStringList{u"JXS01-26-11-01"_s, u"JXS01-26-12-01"_s, u"JXS01-26-12-03"_s, u"WK01-26-12-01"_s}));
    // The region filter takes a dealer's sheets when the dealer lies under the path 0.611.612.
    // JXS01's three sheets qualify, and WK01 does not.
    FyjsTjFilter zj{{}, {}, {}, u"612"_s, u"0.611.612"_s, 9};
    EXPECT_EQ(codes(zj), (QStringList{u"JXS01-26-11-01"_s, u"JXS01-26-12-01"_s, u"JXS01-26-12-03"_s}));
    // Path 0.611.6123 begins with the same characters but selects nothing, so the match is on
    // whole path elements.
    FyjsTjFilter js{{}, {}, {}, u"6123"_s, u"0.611.6123"_s, 9};
    EXPECT_EQ(codes(js), QStringList{});  // 江苏区 (path 0.611.6123) never takes in 0.611.612's dealers
    FyjsTjFilter xn{{}, {}, {}, u"983"_s, u"0.621.983"_s, 9};
    EXPECT_EQ(codes(xn), QStringList{u"WK01-26-12-01"_s});
    // The December range drops JXS01-26-11-01, and the last field 0 keeps the sheets at 0 and -1.
    FyjsTjFilter filling{QDate(2026, 12, 1), QDate(2026, 12, 31), {}, {}, {}, 0};
    EXPECT_EQ(codes(filling), (QStringList{u"JXS01-26-12-01"_s, u"JXS01-26-12-03"_s}));  // 0 and -1
}
