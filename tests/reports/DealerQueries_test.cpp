// The dealer master query and the shipping-quota query on the demo companies: a region and the regions
// below it (never a sibling whose code begins alike), companies without a parent row, decoded flags, joined
// transfer outside warehouses, and the companies each login's quota query lists.
#include "reports/ufrmJxscx.h"

#include "controls/RzBtnEdt.h"
#include "tests/reports/DocReportsFixture.h"

namespace {

// The tests here query a page through query(), which fails the test when the page shows any
// message box while querying.
class DealerQueriesTest : public ReportsTest {
protected:
    // Runs the page's QueryData with a recorder watching. It expects no box, printing any box
    // texts joined by '|'. It then returns the named fields of rsData in the form Rows gives: rows
    // split by " | " and fields by ",".
    QString query(TfrmDocReport& page, const QStringList& fields)
    {
        MessageRecorder boxes;
        page.QueryData();
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.texts().join(u'|').toStdString();
        return Rows(*page.rsData, fields);
    }
};

}  // namespace

// Region 612 has the path 0.611.612. 南京片区's path 0.611.6123 begins with the same characters, so a
// plain prefix match on the path would also take its companies. The first case expects only JXS01,
// JXS02 and WKJXS62, which shows the filter goes by region and not by string prefix.
TEST_F(DealerQueriesTest, RegionFilterTakesTheRegionAndItsSubRegionsOnly)
{
    loginHeadOffice();
    struct Case {
        const char* name;
        QString region, path, rows;
    } cases[] = {
        {"浙江区 with 杭州片区 below it; 南京片区 of 江苏区 (path 0.611.6123...) is no part of it", QStringLiteral("612"),
         QStringLiteral("0.611.612"), QStringLiteral("JXS01 | JXS02 | WKJXS62")},
        {"江苏区 and 南京片区", QStringLiteral("6123"), QStringLiteral("0.611.6123"), QStringLiteral("FXS60 | WKJXS61")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = openPage<TfrmJxscx>();
        // The region needs both its id and its path, and each case sets the pair together.
        page->edtQY->SetSID(c.region);
        page->edtQY->SetBM(c.path);
        page->edtjxsbm->setText(QStringLiteral("X"));  // the demo companies of the tree have an X in their code
        EXPECT_EQ(query(*page, {QStringLiteral("dbm")}), c.rows);
    }
}

TEST_F(DealerQueriesTest, DealerRowsDecodedWithAndWithoutParent)
{
    // This company names '999' as its parent, and the expected row leaves sjdmc empty, so the row
    // stays even though it has no parent name. Its flags show how they decode: scbz 1 as 停用, czxz
    // 1 as 限制, ddjzbz 2 as 限制植入物订单 and zdshbz 1 as 是.
    exec(QStringLiteral("insert into dealer (id, did, bm, mc, wkbz, scbz, czxz, cpxs, ddjzbz, zdshbz) "
                        "values ('935', '999', 'JXS935', '无上级经销商', 0, 1, 1, '3', 2, 1)"));
    exec(QStringLiteral("insert into dealer (id, did, bm, mc, wkmc, wkbz) values ('934', '0', 'WK02', '华南外库', '华南外库', 1)"));
    // This row links outside warehouse 934 to company '200'. Because of it, JXS01's dhwkmc ends
    // with 华南外库.
    exec(QStringLiteral("insert into dealer_wk (did, wkid) values ('200', '934')"));
    loginHeadOffice();
    auto page = openPage<TfrmJxscx>();
    const QStringList fields{QStringLiteral("dbm"), QStringLiteral("sjdmc"), QStringLiteral("cpxmc"), QStringLiteral("scbz"),
                             QStringLiteral("czxz"), QStringLiteral("wkbz"), QStringLiteral("zdshbz"), QStringLiteral("ddjzzt"),
                             QStringLiteral("dhwkmc")};
    page->edtjxsbm->setText(QStringLiteral("JXS935"));
    EXPECT_EQ(query(*page, fields), QStringLiteral("JXS935,,,停用,限制,经销商,是,限制植入物订单,"));
    page->edtjxsbm->setText(QStringLiteral("JXS01"));
    // dhwkmc holds every transfer outside warehouse in one field joined by commas. The row string
    // therefore shows one comma more than its field count.
    EXPECT_EQ(query(*page, fields), QStringLiteral("JXS01,Orvane总部,,正常,正常,经销商,是,不限制,华东外库,华南外库"));
    page->edtjxsbm->setText(QStringLiteral("JXS02"));
    EXPECT_EQ(query(*page, {QStringLiteral("sjdmc"), QStringLiteral("cpxmc")}),
              QStringLiteral("杭州医疗器械有限公司,Orvane+Belmira"));
}

// Each login sees only the companies it serves. An empty fhed shows as a trailing comma, as in
// "HZGK01,".
TEST_F(DealerQueriesTest, ShippingQuotaListsTheCompaniesEachLoginServes)
{
    struct Case {
        const char* company;
        const char* op;
        const char* password;
        QString rows;
    } cases[] = {
        {"WK01", "999", "wk2026", QStringLiteral("0,500000.00 | HZGK01, | JXS01,50000.00 | WKJXS61, | WKJXS62,")},
        {"JXS01", "999", "jxs1001", QStringLiteral("0,500000.00 | JXS02,20000.00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.company);
        loginAs(QString::fromLatin1(c.company), QString::fromLatin1(c.op), QString::fromLatin1(c.password));
        auto page = openPage<TfrmJxsFhedCx>();
        // The rows come in the server's order, so they are sorted before comparing.
        EXPECT_EQ(Sorted(query(*page, {QStringLiteral("bm"), QStringLiteral("fhed")})).toStdString(), c.rows.toStdString());
    }
    loginHeadOffice();
    auto page = openPage<TfrmJxsFhedCx>();
    const QString all = query(*page, {QStringLiteral("bm")});
    // Counting separators plus one gives the row count, which assumes the head office gets at
    // least one row. It must equal the number of dealers with scbz=0.
    EXPECT_EQ(all.count(u'|') + 1, scalar(QStringLiteral("select count(*) from dealer where scbz=0")).toInt());
    // The code filter JXS0 takes JXS01 and JXS02.
    page->edtJxsbm->setText(QStringLiteral("JXS0"));
    EXPECT_EQ(Sorted(query(*page, {QStringLiteral("bm"), QStringLiteral("ysk"), QStringLiteral("sffx")})).toStdString(),
              "JXS01,86400.50,0 | JXS02,3520.00,1");
}
