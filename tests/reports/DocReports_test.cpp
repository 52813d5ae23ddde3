// The document reports on JXS02's June 2019 documents (DocReports.sql): per page family a table of filters
// and the rows they give, the summaries' groupings and what they leave out, and the documents a double
// click opens read-only.
#include "reports/ufrmFhTjb.h"
#include "reports/ufrmFhmxb.h"
#include "reports/ufrmQCKCMXB.h"

#include "controls/RzBtnEdt.h"
#include "forms/base/uFrameRegistry.h"
#include "tests/reports/DocReportsFixture.h"

#include <QComboBox>
#include <QRadioButton>
#include <algorithm>
#include <functional>

// Each case runs on a fresh page over its own span. fh1 holds both lines of T33-FH-001, and fh2 is
// the hospital shipment of kind 2.
TEST_F(DocReportsTest, ShipmentDetailFiltersGiveTheirLines)
{
    const QStringList fields{QStringLiteral("bm"), QStringLiteral("lx"), QStringLiteral("cpbm"),
                             QStringLiteral("dealermc"), QStringLiteral("sjfhsl")};
    const QString fh1 = QStringLiteral("T33-FH-001,1,S1001,杭州医疗器械有限公司,3 | T33-FH-001,1,B2001,杭州医疗器械有限公司,0");
    const QString fh2 = QStringLiteral("T33-FH-002,2,S1001,浙江省人民医院,1");
    const QString fh5 = QStringLiteral("T33-FH-005,1,S1001,杭州医疗器械有限公司,1");
    // The case names state the rule each case checks. The order-number case keeps only the S1001
    // line of T33-FH-001, so the match is per line. The no-class and quote cases expect no rows
    // and, through Query, no box: a quote in the typed number must not break the query.
    const std::vector<Case<TfrmFhmxb>> cases{
        {"the month, dealer and hospital lines mixed by number; returns and transfers left out", {}, kJune1, kJune30,
         fh1 + QStringLiteral(" | ") + fh2 + QStringLiteral(" | ") + fh5},
        {"the start day from 00:00:00", {}, kJune1, kJune1, fh1},
        {"the end day up to 23:59:59", {}, kJune30, kJune30, fh2},
        {"no dates: every shipment of the company", {}, QDate(), QDate(), QString()},
        {"a customer leaves the hospital shipments out", [](TfrmFhmxb& p) { p.edtKh->SetSID(QStringLiteral("200")); },
         kJune1, kJune30, fh1},
        {"an order number matches any part of the line's", [](TfrmFhmxb& p) { p.edtDdbm->setText(QStringLiteral("DD2019-A1")); },
         kJune1, kJune30, QStringLiteral("T33-FH-001,1,S1001,杭州医疗器械有限公司,3 | ") + fh2},
        {"not confirmed", [](TfrmFhmxb& p) { p.edtXsqr->setCurrentIndex(1); }, kJune1, kJune30, fh2 + QStringLiteral(" | ") + fh5},
        {"confirmed", [](TfrmFhmxb& p) { p.edtXsqr->setCurrentIndex(2); }, kJune1, kJune30, fh1},
        {"a product", [](TfrmFhmxb& p) { p.edtCp->SetSID(QStringLiteral("B2001")); }, kJune1, kJune30,
         QStringLiteral("T33-FH-001,1,B2001,杭州医疗器械有限公司,0")},
        {"a typed class that is no class", [](TfrmFhmxb& p) { p.edtXl->setEditText(QStringLiteral("无此类别")); },
         kJune1, kJune30, QString()},
        {"a quote in a number is matched as typed", [](TfrmFhmxb& p) { p.edtfhdbm->setText(QStringLiteral("FH-0'1")); },
         kJune1, kJune30, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = openPage<TfrmFhmxb>();
        if (c.set) c.set(*page);
        const QString rows = Query(*page, fields, c.from, c.to);
        // With no dates, every shipment of the company is expected. The list cannot be fixed, so
        // this branch checks that fh1 and the out-of-month T33-FH-003 are present and that
        // returns, losses, transfers and consumption are absent.
        if (!c.from.isValid()) {
            EXPECT_TRUE(rows.contains(fh1) && rows.contains(QStringLiteral("T33-FH-003"))) << rows.toStdString();
            for (const char* other : {"T33-CGTH", "T33-BSD", "T33-DHD", "T33-DXXH"})
                EXPECT_FALSE(rows.contains(QString::fromLatin1(other))) << rows.toStdString();
        } else {
            EXPECT_EQ(rows, c.rows);
        }
    }
}

TEST_F(DocReportsTest, ShipmentDetailAmountsAtBothPrices)
{
    // Company 200 and product S1001 leave one line of 3 pieces. ssje 300 and xyje 330 are the two
    // prices times 3: 100 and 110 each.
    auto page = openPage<TfrmFhmxb>();
    page->edtCp->SetSID(QStringLiteral("S1001"));
    page->edtKh->SetSID(QStringLiteral("200"));
    EXPECT_EQ(Query(*page, {QStringLiteral("sl"), QStringLiteral("ssje"), QStringLiteral("xyje"), QStringLiteral("rymc"),
                            QStringLiteral("bmmc"), QStringLiteral("ckmc")}),
              QStringLiteral("3,300,330,陈静,业务部,宁波仓"));
}

TEST_F(DocReportsTest, OrderReportsIncludeTheStartDayAndTheShippedState)
{
    const QStringList fields{QStringLiteral("bm"), QStringLiteral("cpbm"), QStringLiteral("zzsl")};
    // T33-DD-0012 has no zzsl, so its third field is empty. Typing T33-DD-001 also matches
    // T33-DD-0012, because the number matches any part.
    const std::vector<Case<TfrmCgddMxb>> purchase{
        {"an order at 00:00:00 of the start day is listed", {}, kJune1, kJune1, QStringLiteral("T33-DD-001,S1001,1")},
        {"the month", {}, kJune1, kJune30, QStringLiteral("T33-DD-001,S1001,1 | T33-DD-0012,B2001,")},
        {"an order number matches any part", [](TfrmCgddMxb& p) { p.edtddbm->setText(QStringLiteral("T33-DD-001")); },
         kJune1, kJune30, QStringLiteral("T33-DD-001,S1001,1 | T33-DD-0012,B2001,")},
        {"a product", [](TfrmCgddMxb& p) { p.edtCp->SetSID(QStringLiteral("B2001")); }, kJune1, kJune30,
         QStringLiteral("T33-DD-0012,B2001,")},
    };
    for (const auto& c : purchase) {
        SCOPED_TRACE(c.name);
        auto page = openPage<TfrmCgddMxb>();
        if (c.set) c.set(*page);
        // Order rows come in the server's order and are sorted before comparing.
        EXPECT_EQ(Sorted(Query(*page, fields, c.from, c.to)), c.rows);
    }

    const QStringList sales{QStringLiteral("bm"), QStringLiteral("cpbm"), QStringLiteral("dealermc"), QStringLiteral("wfhsl")};
    // 已发货 keeps the line whose wfhsl is 0. 未发货 keeps the lines with quantity still to ship, where
    // a missing shipped quantity counts as 0: S1001 with 4 and S1002 with 2.
    const std::vector<Case<TfrmXsDdMxb>> selling{
        {"全部, from 00:00:00 of the start day", {}, kJune1, kJune1,
         QStringLiteral("T33-XD-001,B2001,杭州医疗器械有限公司,0 | T33-XD-001,S1001,杭州医疗器械有限公司,4 | "
                        "T33-XD-001,S1002,杭州医疗器械有限公司,2")},
        {"已发货", [](TfrmXsDdMxb& p) { p.rbShipped->setChecked(true); }, kJune1, kJune30,
         QStringLiteral("T33-XD-001,B2001,杭州医疗器械有限公司,0")},
        {"未发货, a missing shipped quantity counting as 0", [](TfrmXsDdMxb& p) { p.rbOpen->setChecked(true); }, kJune1,
         kJune30, QStringLiteral("T33-XD-001,S1001,杭州医疗器械有限公司,4 | T33-XD-001,S1002,杭州医疗器械有限公司,2")},
        {"another customer", [](TfrmXsDdMxb& p) { p.edtKh->SetSID(QStringLiteral("933")); }, kJune1, kJune30, QString()},
        {"a product", [](TfrmXsDdMxb& p) { p.edtCp->SetSID(QStringLiteral("S1002")); }, kJune1, kJune30,
         QStringLiteral("T33-XD-001,S1002,杭州医疗器械有限公司,2")},
    };
    for (const auto& c : selling) {
        SCOPED_TRACE(c.name);
        auto page = openPage<TfrmXsDdMxb>();
        if (c.set) c.set(*page);
        EXPECT_EQ(Sorted(Query(*page, sales, c.from, c.to)), c.rows);
    }
}

TEST_F(DocReportsTest, ReturnAndReceiptReportsTakeTheirKinds)
{
    auto sales = openPage<TfrmXsthMxb>();
    EXPECT_EQ(Query(*sales, {QStringLiteral("bm"), QStringLiteral("dealermc"), QStringLiteral("sl")}),
              QStringLiteral("T33-SH-002,杭州医疗器械有限公司,1 | T33-SH-003,浙江省人民医院,1"));
    // Narrowing the span to June 30 leaves T33-SH-003 alone.
    EXPECT_EQ(Query(*sales, {QStringLiteral("bm")}, kJune30, kJune30), QStringLiteral("T33-SH-003"));

    auto receipts = openPage<TfrmShmxb>();
    const QStringList fields{QStringLiteral("bm"), QStringLiteral("lx"), QStringLiteral("dealermc"),
                             QStringLiteral("cpbm"), QStringLiteral("fhdbm")};
    EXPECT_EQ(Query(*receipts, fields), QStringLiteral("T33-SH-001,1,Orvane总部,S1001,ZB-FH-9"));
    // The receipt is not in warehouse 201FHCK, so filtering by that warehouse gives no rows.
    receipts->edtCk->SetSID(QStringLiteral("201FHCK"));
    EXPECT_EQ(Query(*receipts, fields), QString());

    auto purchase = openPage<TfrmCgthMxb>();
    EXPECT_EQ(Query(*purchase, {QStringLiteral("bm"), QStringLiteral("ckmc"), QStringLiteral("cpbm"), QStringLiteral("ssjg")}),
              QStringLiteral("T33-THD-001,宁波仓,B2001,2350.0000"));

    // JXS01's suppliers' shipments: JXS02's shipment of kind 1 to it.
    loginAs(QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001"));
    auto supplier = openPage<TfrmGysFhmxb>();
    // T33-FH-001 shows once per line. The outside warehouse's shipments have no receiving
    // operator, so their last field is empty.
    EXPECT_EQ(Query(*supplier, {QStringLiteral("bm"), QStringLiteral("gysmc"), QStringLiteral("shqrczymc")}),
              QStringLiteral("T33-FH-001,宁波医疗科技有限公司,杭州收货员 | T33-FH-001,宁波医疗科技有限公司,杭州收货员 | "
                             "T33-WKFH-001,华东外库, | T33-WKFH-003,华东外库,"));
    // B7 matches part of the order number of the B2001 line alone.
    supplier->edtDdbm->setText(QStringLiteral("B7"));
    EXPECT_EQ(Query(*supplier, {QStringLiteral("cpbm"), QStringLiteral("sjfhsl")}), QStringLiteral("B2001,0"));
    // The order filter is cleared so it does not combine with the supplier filter below.
    supplier->edtDdbm->clear();
    supplier->edtKh->SetSID(QStringLiteral("100"));
    EXPECT_EQ(Query(*supplier, {QStringLiteral("bm"), QStringLiteral("sjfhsl")}),
              QStringLiteral("T33-WKFH-001,1 | T33-WKFH-003,1"));
}

TEST_F(DocReportsTest, ShipmentSummaryGroupsAndTotals)
{
    const QStringList fields{QStringLiteral("cpbm"), QStringLiteral("khmc"), QStringLiteral("rybm"),
                             QStringLiteral("rymc"), QStringLiteral("sl"), QStringLiteral("je")};
    struct Grouping {
        const char* name;
        int by;
        std::function<void(TfrmFhTjb&)> set;
        QString rows;
    };
    // Each grouping keeps the same month's totals. By product, 2+5 pieces and 400+500. By customer
    // and by salesman, 1+5+1 pieces and 100+700+100. Every grouping sums to 7 pieces and 900. The
    // two customer rows with one name show grouping by customer, not by name. With S1001, the
    // salesmen's 1+3+1 pieces match S1001's 5.
    const std::vector<Grouping> cases{
        {"by product: purchase returns, losses, consumption and transfers not counted", 0, {},
         QStringLiteral("B2001,,,,2,400 | S1001,,,,5,500")},
        {"by customer: two customers of one name stay two rows", 1, {},
         QStringLiteral(",杭州医疗器械有限公司,,,1,100 | ,杭州医疗器械有限公司,,,5,700 | ,浙江省人民医院,,,1,100")},
        {"by customer with a customer: that customer alone", 1, [](TfrmFhTjb& p) { p.edtKh->SetSID(QStringLiteral("933")); },
         QStringLiteral(",杭州医疗器械有限公司,,,1,100")},
        {"by salesman: a shipment without one under an empty salesman", 2, {},
         QStringLiteral(",,,,1,100 | ,,N01,陈静,5,700 | ,,N02,杨帆,1,100")},
        {"by salesman with a product", 2, [](TfrmFhTjb& p) { p.edtCp->SetSID(QStringLiteral("S1001")); },
         QStringLiteral(",,,,1,100 | ,,N01,陈静,3,300 | ,,N02,杨帆,1,100")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = openPage<TfrmFhTjb>();
        // The grouping is chosen before the filters and the query, which take it as it stands.
        page->edtLB->setCurrentIndex(c.by);
        if (c.set) c.set(*page);
        EXPECT_EQ(Sorted(Query(*page, fields)), c.rows);
    }
}

TEST_F(DocReportsTest, ShipmentSummaryShowsTheColumnsOfItsGrouping)
{
    auto page = openPage<TfrmFhTjb>();
    // Returns the visible columns' field names, lower-cased and sorted, so the check ignores the
    // grid's column order and the case of field names.
    auto visible = [&] {
        QStringList out;
        for (const auto& c : page->grd->Columns())
            if (c.Visible) out << c.FieldName.toLower();
        out.sort();
        return out.join(u',');
    };
    EXPECT_EQ(visible(), QStringLiteral("cpbm,cplb,cpmc,dl,gg,je,sl,xh,xl,zczh"));
    page->edtLB->setCurrentIndex(1);
    EXPECT_EQ(visible(), QStringLiteral("je,khmc,sl"));
    page->edtLB->setCurrentIndex(2);
    EXPECT_EQ(visible(), QStringLiteral("je,rymc,sl"));
    // The width check runs only for the salesman grouping's visible columns, which must each be
    // 120.
    for (const auto& c : page->grd->Columns()) {
        if (c.Visible) {
            EXPECT_EQ(c.Width, 120) << c.FieldName.toStdString();
        }
    }
}

TEST_F(DocReportsTest, ReceiptSummaryCountsReceiptsOnly)
{
    auto page = openPage<TfrmShTjb>();
    // Only receipts count: S1001 with 6 pieces and 540.
    EXPECT_EQ(Query(*page, {QStringLiteral("cpbm"), QStringLiteral("sl"), QStringLiteral("je")}), QStringLiteral("S1001,6,540"));
    page->edtCp->SetSID(QStringLiteral("B2001"));
    EXPECT_EQ(Query(*page, {QStringLiteral("cpbm")}), QString());
}

TEST_F(DocReportsTest, StockLineReportsFiltersGiveTheirLines)
{
    auto opening = openPage<TfrmQckcMxb>();
    const QStringList qc{QStringLiteral("bm"), QStringLiteral("czymc"), QStringLiteral("ckmc"), QStringLiteral("cpbm"),
                         QStringLiteral("sl")};
    // The opening-stock document has no operator name, so czymc is empty.
    EXPECT_EQ(Query(*opening, qc, kJune1, kJune1), QStringLiteral("T33-QC-001,,宁波代销仓,S1001,2"));
    opening->edtTXM->setText(QStringLiteral("100001"));
    EXPECT_EQ(Query(*opening, qc), QStringLiteral("T33-QC-001,,宁波代销仓,S1001,2"));
    opening->edtPH->setText(QStringLiteral("B24"));
    // Adding batch B24 to the barcode 100001 leaves nothing, so both filters apply together.
    EXPECT_EQ(Query(*opening, qc), QString());

    auto stocktake = openPage<TfrmPddMxb>();
    const QStringList pd{QStringLiteral("bm"), QStringLiteral("cpbm"), QStringLiteral("pysl"), QStringLiteral("pksl")};
    // The stocktake's two lines come in the server's order and are sorted.
    EXPECT_EQ(Sorted(Query(*stocktake, pd, kJune30, kJune30)),
              QStringLiteral("T33-PD-001,B2001,0,1 | T33-PD-001,S1001,0,0"));
    stocktake->edtCPMC->setText(QStringLiteral("接骨"));
    // 接骨 matches part of a product name and keeps the B2001 line only.
    EXPECT_EQ(Query(*stocktake, pd), QStringLiteral("T33-PD-001,B2001,0,1"));

    auto transfer = openPage<TfrmDbdMxb>();
    transfer->edtCpbm->setText(QStringLiteral("S10"));
    EXPECT_EQ(Query(*transfer, {QStringLiteral("bm"), QStringLiteral("ckmc"), QStringLiteral("ckmc2"), QStringLiteral("sl")}),
              QStringLiteral("T33-DB-001,宁波仓,宁波发货仓,1"));

    auto outgoing = openPage<TfrmWkDhMxb>();
    EXPECT_EQ(Sorted(Query(*outgoing, {QStringLiteral("bm"), QStringLiteral("shdbm"), QStringLiteral("dealermc"),
                                       QStringLiteral("sl")})),
              QStringLiteral("T33-DHD-001,T33-WKSH-001,华东外库,4 | T33-DHD-001,T33-WKSH-002,华东外库,4 | "
                             "T33-DHD-002,,华东外库,1"));
}

TEST_F(DocReportsTest, BackOfficeStockLinesReadEveryOutsideWarehouseOrThePickedOne)
{
    loginHeadOffice();
    // Marking company 201 as an outside warehouse makes JXS02's opening stock part of every
    // outside warehouse. JXS01 is not marked and stays out.
    exec(QStringLiteral("update dealer set wkbz=1 where id='201'"));
    auto page = openPage<TfrmQckcMxb_HZCX>();
    // Invalid dates mean no date limit, so every opening-stock document is read.
    const QString all = Sorted(Query(*page, {QStringLiteral("wkbm"), QStringLiteral("bm")}, QDate(), QDate()));
    EXPECT_TRUE(all.contains(QStringLiteral("JXS02,T33-QC-001")) && all.contains(QStringLiteral("WK01,"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("JXS01,"))) << all.toStdString();
    page->edtKh->SetSID(QStringLiteral("201"));
    EXPECT_EQ(Query(*page, {QStringLiteral("wkbm"), QStringLiteral("bm")}), QStringLiteral("JXS02,T33-QC-001"));

    auto stocktake = openPage<TfrmPddMxb_HZCX>();
    stocktake->edtKh->SetSID(QStringLiteral("201"));
    // One separator means exactly two stocktake lines for company 201 on June 30.
    EXPECT_EQ(Query(*stocktake, {QStringLiteral("wkmc"), QStringLiteral("cpbm")}, kJune30, kJune30).count(u'|'), 1);
}

TEST_F(DocReportsTest, FeeSummaryListsPositiveFeesOnly)
{
    auto page = openPage<TfrmFhdFyhzb>();
    const QStringList fields{QStringLiteral("bm"), QStringLiteral("dealermc"), QStringLiteral("fylb"), QStringLiteral("je")};
    // Only positive fees are listed. Picking customer 200 then keeps that customer's 快递费 alone.
    EXPECT_EQ(Query(*page, fields),
              QStringLiteral("T33-FH-001,杭州医疗器械有限公司,快递费,20.00 | T33-FH-002,浙江省人民医院,器械包消毒费,30.00"));
    page->edtKh->SetSID(QStringLiteral("200"));
    EXPECT_EQ(Query(*page, fields), QStringLiteral("T33-FH-001,杭州医疗器械有限公司,快递费,20.00"));
}

TEST_F(DocReportsTest, DoubleClickOpensTheRowsDocumentReadOnly)
{
    struct Opened {
        QString editor;
        int lx, mode;
        QString id;
    };
    std::vector<Opened> opened;
    for (const char* editor : {"TfrmFhdEdit", "TfrmShdEdit", "TfrmDdEdit"}) {
        const QString name = QString::fromLatin1(editor);
        // Each editor name is registered with a stub that only records the call, so a double click
        // shows no editor and the tests can read what it was asked to open.
        RegisterDocumentEditor(name, [&opened, name](int lx, int mode, const QString& id) {
            opened.push_back({name, lx, mode, id});
        });
    }
    // The row's document in its editor, read-only (mode 2), with the row's kind or the page's.
    auto check = [&](TfrmDocReport& page, int row, const QString& editor, int lx) {
        page.edtRq1->SetDate(kJune1);
        page.edtRq2->SetDate(kJune30);
        page.QueryData();
        ASSERT_GT(page.rsData->RecordCount(), row);
        page.rsData->First();
        // Moves the cursor to the wanted row, because the double click opens the current row.
        for (int i = 0; i < row; ++i) page.rsData->Next();
        opened.clear();
        page.grdDblClick();
        // A double click must open exactly one document.
        ASSERT_EQ(opened.size(), 1u);
        const Opened& o = opened.front();
        EXPECT_EQ(QStringLiteral("%1 %2 %3 %4").arg(o.editor).arg(o.lx).arg(o.mode).arg(o.id),
                  QStringLiteral("%1 %2 2 %3").arg(editor).arg(lx).arg(page.rsData->FieldByName(u"id").AsString()));
    };
    auto shipments = openPage<TfrmFhmxb>();
    check(*shipments, 0, QStringLiteral("TfrmFhdEdit"), 1);
    // Row 2 is T33-FH-002, whose lx is 2, so the editor gets kind 2 from the row.
    check(*shipments, 2, QStringLiteral("TfrmFhdEdit"), 2);
    EXPECT_EQ(shipments->rsData->FieldByName(u"id").AsString(), QStringLiteral("T3302"));
    auto receipts = openPage<TfrmShmxb>();
    check(*receipts, 0, QStringLiteral("TfrmShdEdit"), 1);
    auto purchase = openPage<TfrmCgddMxb>();
    check(*purchase, 0, QStringLiteral("TfrmDdEdit"), 1);
    auto sales = openPage<TfrmXsDdMxb>();
    check(*sales, 1, QStringLiteral("TfrmDdEdit"), 2);
    loginAs(QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001"));
    auto supplier = openPage<TfrmGysFhmxb>();
    check(*supplier, 0, QStringLiteral("TfrmFhdEdit"), 1);
    // After the editor closes, the supplier page holds all four of its rows again.
    EXPECT_EQ(supplier->rsData->RecordCount(), 4) << "queried again after the editor closed";

    // An unqueried grid opens nothing.
    auto fresh = openPage<TfrmFhmxb>();
    // Calls from earlier checks are cleared, so only this double click counts.
    opened.clear();
    fresh->grdDblClick();
    EXPECT_TRUE(opened.empty());
}
