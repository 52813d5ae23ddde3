// The sales reports and the head office's return-request query on the June 2019 documents (DocReports.sql):
// JXS02's sales notes with their customers' main dealer, WK01's sales under the back office's filters, and
// the requests addressed to the head office; the columns the other document reports now carry.
#include "reports/ufrmFhmxb.h"
#include "reports/ufrmThdMxb_HZCX.h"
#include "reports/ufrmWkXsmxb.h"
#include "reports/ufrmXsdmxb.h"

#include "controls/RzBtnEdt.h"
#include "forms/base/uFrameRegistry.h"
#include "tests/reports/DocReportsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <functional>

namespace {

// Runs each test as the head office, logged in after the base setup.
class HeadOfficeSalesTest : public DocReportsTest {
protected:
    void SetUp() override
    {
        DocReportsTest::SetUp();
        loginHeadOffice();
    }
};

}  // namespace

TEST_F(DocReportsTest, SalesDetailFiltersGiveTheirLines)
{
    // The columns compared for each sales note line, in this order.
    const QStringList fields{QStringLiteral("bm"), QStringLiteral("lx"), QStringLiteral("dealermc"),
                             QStringLiteral("fhdbm"), QStringLiteral("ssyymc"), QStringLiteral("je")};
    // A dealer customer's note, traced to its source shipment; the second line is a hospital
    // customer's note.
    const QString xs1 = QStringLiteral("T35-XSD-001,1,温州分销商,T33-FH-001,宁波市第一医院,300");
    // The source shipment is gone: the note is listed without its number.
    const QString xs2 = QStringLiteral("T35-XSD-002,2,浙江省人民医院,,浙江省人民医院,400");
    // Each case gives a filter setter, the date range and the expected rows; a typed quote finds
    // nothing rather than breaking the query, and a warehouse without sales gives an empty result.
    const std::vector<Case<TfrmXsdmxb>> cases{
        {"the month, dealer and hospital customers", {}, kJune1, kJune30, xs1 + QStringLiteral(" | ") + xs2},
        {"the start day from 00:00:00", {}, kJune1, kJune1, xs1},
        {"the end day up to 23:59:59", {}, kJune30, kJune30, xs2},
        {"a customer", [](TfrmXsdmxb& p) { p.edtKh->SetSID(QStringLiteral("5001")); }, kJune1, kJune30, xs2},
        {"a salesman", [](TfrmXsdmxb& p) { p.edtRy->SetSID(QStringLiteral("8642")); }, kJune1, kJune30, xs1},
        {"a product", [](TfrmXsdmxb& p) { p.edtCp->SetSID(QStringLiteral("B2001")); }, kJune1, kJune30, xs2},
        {"a note number contains", [](TfrmXsdmxb& p) { p.edtXsdbm->setText(QStringLiteral("XSD-00")); }, kJune1,
         kJune30, xs1 + QStringLiteral(" | ") + xs2},
        {"a quote in a typed number", [](TfrmXsdmxb& p) { p.edtXsdbm->setText(QStringLiteral("0'1")); }, kJune1,
         kJune30, QString()},
        {"a warehouse with no sales", [](TfrmXsdmxb& p) { p.edtCk->SetSID(QStringLiteral("201FHCK")); }, kJune1,
         kJune30, QString()},
    };
    RunCases<TfrmXsdmxb>(cases, fields, [this] { return openPage<TfrmXsdmxb>(); });
}

TEST_F(DocReportsTest, SalesDetailNamesTheCustomersMainDealerAndItsManagers)
{
    auto page = openPage<TfrmXsdmxb>();
    // The large classes fill the combo, empty at start.
    EXPECT_GT(page->edtDl->count(), 0);
    // The combo has items but none is chosen, so the query below runs without a class filter.
    EXPECT_EQ(page->edtDl->currentText(), QString());
    // The hospital customer's line has no main dealer, managers or shipment date, only its amount;
    // both sides go through toStdString so gtest prints the texts on a mismatch.
    EXPECT_EQ(Query(*page, {QStringLiteral("gldbm"), QStringLiteral("gldmc"), QStringLiteral("zbmqymc"),
                            QStringLiteral("qyjlmc"), QStringLiteral("dqjlmc"), QStringLiteral("rymc"),
                            QStringLiteral("bmmc"), QStringLiteral("xyje"), QStringLiteral("fhdrq")})
                  .toStdString(),
              QStringLiteral("JXS934,温州医疗器械有限公司,浙江区,陈静,杨帆,陈静,业务部,330,2019-06-01 00:00:00 | ,,,,,,,420,")
                  .toStdString());
}

TEST_F(HeadOfficeSalesTest, OutsideWarehouseSalesFilters)
{
    const QStringList fields{QStringLiteral("bm"), QStringLiteral("wkmc2"), QStringLiteral("dealermc"),
                             QStringLiteral("yymc"), QStringLiteral("sl"), QStringLiteral("je")};
    // Three sales of one outside warehouse; the third has no hospital and four units.
    const QString wk1 = QStringLiteral("T35-WKXS-001,华东外库,温州医疗器械有限公司,浙江省人民医院,1,757.24");
    const QString wk2 = QStringLiteral("T35-WKXS-002,华东外库,宁波市第一医院,浙江省人民医院,1,860.5");
    const QString wk3 = QStringLiteral("T35-WKXS-003,华东外库,杭州医疗器械有限公司,,4,3028.96");
    const QString all = wk1 + QStringLiteral(" | ") + wk2 + QStringLiteral(" | ") + wk3;
    // Salesman 8642 as sales manager keeps only the first sale and as area manager none; the
    // product code text matches all three sales, the batch text none, and June 25 only the second
    // sale.
    const std::vector<Case<TfrmWkXsmxb>> cases{
        {"every outside warehouse under the head office; JXS02's own sales left out", {}, kJune1, kJune30, all},
        {"a sales manager keeps that manager's dealer customers; hospitals have none",
         [](TfrmWkXsmxb& p) { p.edtqyjl->SetSID(QStringLiteral("8642")); }, kJune1, kJune30, wk1},
        {"an area manager", [](TfrmWkXsmxb& p) { p.edtdqjl->SetSID(QStringLiteral("8642")); }, kJune1, kJune30,
         QString()},
        {"a customer", [](TfrmWkXsmxb& p) { p.edtKh->SetSID(QStringLiteral("5002")); }, kJune1, kJune30, wk2},
        {"another outside warehouse", [](TfrmWkXsmxb& p) { p.edtWk->SetSID(QStringLiteral("201")); }, kJune1,
         kJune30, QString()},
        {"a product code contains", [](TfrmWkXsmxb& p) { p.edtCpbm->setText(QStringLiteral("100")); }, kJune1,
         kJune30, all},
        {"a batch contains", [](TfrmWkXsmxb& p) { p.edtPh->setText(QStringLiteral("2401")); }, kJune1, kJune30,
         QString()},
        {"the days of one sale", {}, QDate(2019, 6, 25), QDate(2019, 6, 25), wk2},
    };
    RunCases<TfrmWkXsmxb>(cases, fields, [this] { return openPage<TfrmWkXsmxb>(); });
}

TEST_F(HeadOfficeSalesTest, OutsideWarehouseComboRefillsAfterThePicker)
{
    auto page = openPage<TfrmWkXsmxb>();
    // Designed columns, the barcode among them: the inspection-report button is offered.
    EXPECT_GE(page->grd->Columns().size(), 31u);
    // No warehouse is listed until an outside warehouse is chosen.
    EXPECT_EQ(page->edtCk->count(), 0);
    page->edtWk->SetSID(QStringLiteral("100"));
    // The button refills the warehouse combo from the edit's SID: one warehouse for outside
    // warehouse 100, with none selected.
    page->edtWkButtonClick();
    ASSERT_EQ(page->edtCk->count(), 1);
    EXPECT_EQ(page->edtCk->itemText(0), QStringLiteral("华东外库仓"));
    EXPECT_EQ(page->edtCk->currentIndex(), -1);
    // With no warehouse selected, the query adds no warehouse filter and returns all three sales.
    EXPECT_EQ(Query(*page, {QStringLiteral("bm")}),
              QStringLiteral("T35-WKXS-001 | T35-WKXS-002 | T35-WKXS-003"));
    // Choosing the warehouse keeps all three sales, each under that warehouse.
    page->edtCk->setCurrentIndex(0);
    EXPECT_EQ(Query(*page, {QStringLiteral("ckmc")}), QStringLiteral("华东外库仓 | 华东外库仓 | 华东外库仓"));
    // A cancelled picker on an empty edit leaves no warehouse to choose.
    page->edtWk->SetSID(QString());
    page->edtWkButtonClick();
    EXPECT_EQ(page->edtCk->count(), 0);
}

TEST_F(HeadOfficeSalesTest, ReturnRequestsToTheHeadOffice)
{
    const QStringList fields{QStringLiteral("jxsmc"), QStringLiteral("bm"), QStringLiteral("ztmc"),
                             QStringLiteral("cpbm"), QStringLiteral("sl")};
    // One outside warehouse's request and one dealer's request.
    const QString wk = QStringLiteral("华东外库,T35-THD-001,已申请,S1002,2");
    const QString dealer = QStringLiteral("杭州医疗器械有限公司,T35-THD-002,同意退货,B2001,1");
    // Most cases untick the outside-warehouse box first, since only then does the dealer's request
    // appear.
    auto untick = [](TfrmThdMxb_HZCX& p) { p.chkwk->setChecked(false); };
    // Status index 1 keeps the outside warehouse's request and index 2 the dealer's; the barcode
    // case keeps the box ticked and so finds only the outside warehouse's request.
    const std::vector<Case<TfrmThdMxb_HZCX>> cases{
        {"outside warehouses only at start; JXS02's request to its supplier left out", {}, kJune1, kJune30, wk},
        {"unticked, the dealers directly under the head office too", untick, kJune1, kJune30, wk + QStringLiteral(" | ") + dealer},
        {"the end day up to 23:59:59", untick, kJune30, kJune30, dealer},
        {"申请", [](TfrmThdMxb_HZCX& p) { p.chkwk->setChecked(false); p.edtzt->setCurrentIndex(1); }, kJune1, kJune30, wk},
        {"已受理", [](TfrmThdMxb_HZCX& p) { p.chkwk->setChecked(false); p.edtzt->setCurrentIndex(2); }, kJune1, kJune30,
         dealer},
        {"a company", [](TfrmThdMxb_HZCX& p) { p.chkwk->setChecked(false); p.edtKh->SetSID(QStringLiteral("200")); },
         kJune1, kJune30, dealer},
        {"a barcode contains", [](TfrmThdMxb_HZCX& p) { p.edtTxm->setText(QStringLiteral("2000020")); }, kJune1,
         kJune30, wk},
        {"a product name contains", [](TfrmThdMxb_HZCX& p) { p.edtCpmc->setText(QStringLiteral("没有这种产品")); },
         kJune1, kJune30, QString()},
    };
    RunCases<TfrmThdMxb_HZCX>(cases, fields, [this] { return openPage<TfrmThdMxb_HZCX>(); });
}

TEST_F(DocReportsTest, SalesPagesOpenTheSalesNoteReadOnly)
{
    // What the registered editor was asked to open: the note type, the open mode and the document
    // id.
    struct Opened {
        int lx, mode;
        QString id;
    };
    std::vector<Opened> opened;
    // The sales note editor is replaced by a recorder, so a double-click is seen without opening a
    // form.
    RegisterDocumentEditor(QStringLiteral("TfrmXsdEdit"),
                           [&opened](int lx, int mode, const QString& id) { opened.push_back({lx, mode, id}); });
    // Works on the shared report base, so both pages are queried over June and double-clicked row
    // by row.
    auto check = [&](TfrmDocReport& page, const QString& expected) {
        page.edtRq1->SetDate(kJune1);
        page.edtRq2->SetDate(kJune30);
        page.QueryData();
        QStringList got;
        for (page.rsData->First(); !page.rsData->Eof(); page.rsData->Next()) {
            // Cleared per row, so each row adds only what its own double-click opened.
            opened.clear();
            page.grdDblClick();
            for (const Opened& o : opened) got << QStringLiteral("%1 %2 %3").arg(o.id).arg(o.lx).arg(o.mode);
        }
        EXPECT_EQ(got.join(u'|'), expected);
    };
    // Every note opens in mode 2, with the type of its row: the dealer customer's note as 1, the
    // hospital's as 2.
    check(*openPage<TfrmXsdmxb>(), QStringLiteral("T3501 1 2|T3502 2 2"));
    // The outside-warehouse sales belong to the head office, so the second page is checked after
    // logging in as it; the recorder stays registered.
    loginHeadOffice();
    check(*openPage<TfrmWkXsmxb>(), QStringLiteral("T3504 1 2|T3505 2 2|T3506 1 2"));
}

TEST_F(DocReportsTest, DocumentReportsCarryTheColumnsOfTheirDocuments)
{
    auto shipments = openPage<TfrmFhmxb>();
    // Both lines of one shipment carry the same qzckdh value.
    shipments->edtfhdbm->setText(QStringLiteral("T33-FH-001"));
    EXPECT_EQ(Query(*shipments, {QStringLiteral("qzckdh"), QStringLiteral("cpbm")}),
              QStringLiteral("QZ-2019-01,S1001 | QZ-2019-01,B2001"));
    auto receipts = openPage<TfrmShmxb>();
    EXPECT_EQ(Query(*receipts, {QStringLiteral("bm"), QStringLiteral("ddbm")}), QStringLiteral("T33-SH-001,T33-DD-001"));
    auto returns = openPage<TfrmCgthMxb>();
    // The return lists company 0 under the dealer code and name.
    EXPECT_EQ(Query(*returns, {QStringLiteral("bm"), QStringLiteral("dealerbm"), QStringLiteral("dealermc")}),
              QStringLiteral("T33-THD-001,0,Orvane总部"));
    auto orders = openPage<TfrmCgddMxb>();
    // Filtered to product S1001, the order keeps only that product's line.
    orders->edtCp->SetSID(QStringLiteral("S1001"));
    EXPECT_EQ(Query(*orders, {QStringLiteral("bm"), QStringLiteral("xyjg"), QStringLiteral("jgyh"), QStringLiteral("xyje")}),
              QStringLiteral("T33-DD-001,120.0000,20.0000,240"));
}
