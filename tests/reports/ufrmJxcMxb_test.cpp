// The stock ledger and the movement summary on the demo movements of JXS01 (company 200): balances per
// product that close on the recalculated stock, consecutive spans that join, the approval rule of
// consignment stock, transfers seen from a warehouse, and the summary's drill-down into one ledger page.
#include "reports/ufrmJxcMxb.h"
#include "reports/ufrmJxcTjb.h"

#include "controls/RzBtnEdt.h"
#include "forms/main/ufrmMain.h"
#include "tests/reports/ReportsFixture.h"

#include <QComboBox>
#include <QMap>

namespace {

// One ledger line: product, movement kind (lx), document type (djlx), quantity in, quantity out
// and the balance after the line.
struct LedgerRow {
    QString cpbm, lx, djlx;
    double rksl, cksl, qmsl;
};

// The ledger's rows with the product carried down (the page shows it on a product's first row only).
std::vector<LedgerRow> LedgerRows(data::DataSet& t)
{
    std::vector<LedgerRow> rows;
    QString product;
    for (int r = 0; r < t.RecordCount(); ++r) {
        const QString code = t.StringAt(r, t.FieldIndex(u"cpbm"));
        // A blank code keeps the previous product, so lines before the first code get an empty
        // product.
        if (!code.isEmpty()) product = code;
        rows.push_back({product, t.StringAt(r, t.FieldIndex(u"lx")), t.StringAt(r, t.FieldIndex(u"djlx")),
                        data::valueToDouble(t.ValueAt(r, t.FieldIndex(u"rksl"))),
                        data::valueToDouble(t.ValueAt(r, t.FieldIndex(u"cksl"))),
                        data::valueToDouble(t.ValueAt(r, t.FieldIndex(u"qmsl")))});
    }
    return rows;
}

// Each product's last balance.
QMap<QString, double> Closing(const std::vector<LedgerRow>& rows)
{
    QMap<QString, double> out;
    // Later lines overwrite earlier ones, so each product ends with the balance of its last line
    // in ledger order.
    for (const LedgerRow& r : rows) out[r.cpbm] = r.qmsl;
    return out;
}

// Holds the balance on each product's line whose lx is "期初". If a product had several such lines,
// the last would win.
QMap<QString, double> Opening(const std::vector<LedgerRow>& rows)
{
    QMap<QString, double> out;
    for (const LedgerRow& r : rows)
        if (r.lx == QStringLiteral("期初")) out[r.cpbm] = r.qmsl;
    return out;
}

void SelectValue(QComboBox* box, int value)
{
    // Items carry the number as text in their data, so 2024 is looked up as "2024".
    const int i = box->findData(QString::number(value));
    ASSERT_GE(i, 0) << value;
    box->setCurrentIndex(i);
}

class LedgerTest : public ReportsTest {
protected:
    // kc by product for the company, as the recalculation left it.
    QMap<QString, double> stock(const QString& company)
    {
        QMap<QString, double> out;
        // group_concat yields one string such as "S1001,47|B2001,3". Each part splits at its first
        // comma into the product and its quantity summed over all warehouses and batches. An empty
        // kc gives no parts and so an empty map.
        const QString rows = scalar(QStringLiteral("select group_concat(r, '|') from (select cpbm || ',' || sum(sl) r "
                                                   "from kc where did='%1' group by cpbm)").arg(company));
        for (const QString& r : rows.split(u'|', Qt::SkipEmptyParts)) out[r.section(u',', 0, 0)] = r.section(u',', 1).toDouble();
        return out;
    }
};

TEST_F(LedgerTest, WithoutAProductFilterEveryProductRunsItsOwnBalanceToItsStock)
{
    loginDealer();
    auto page = openPage<TfrmJxcMxb>();
    page->QueryData();
    const std::vector<LedgerRow> rows = LedgerRows(*page->tblmain);
    ASSERT_GT(rows.size(), 100u);
    // Lines must come grouped by product, so each product's balance runs in one unbroken block.
    for (size_t i = 1; i < rows.size(); ++i) ASSERT_LE(rows[i - 1].cpbm, rows[i].cpbm) << "rows grouped by product";
    QMap<QString, double> closing = Closing(rows);
    // Products that close at zero are dropped, because the comparison expects kc to list no
    // product whose stock sums to zero.
    for (auto it = closing.begin(); it != closing.end();)
        it = it.value() == 0 ? closing.erase(it) : std::next(it);
    EXPECT_EQ(closing, stock(QStringLiteral("200")));
    // At least three products keep stock, so two near-empty maps cannot meet the equality.
    EXPECT_GE(closing.size(), 3);
}

TEST_F(LedgerTest, TheOpeningCountsApprovedStockOnlyAndPurchaseReturnsOnce)
{
    loginDealer();
    auto page = openPage<TfrmJxcMxb>();
    page->QueryData();
    const std::vector<LedgerRow> rows = LedgerRows(*page->tblmain);
    // 40 opening, 5 approved consignment, two serials of this month's opening; the pending 7 stay out.
    EXPECT_EQ(Opening(rows).value(QStringLiteral("S1001")), 47);
    int purchaseReturns = 0, requests = 0;
    for (const LedgerRow& r : rows)
        if (r.cpbm == QStringLiteral("S1001") && r.lx == QStringLiteral("采购退货")) (r.djlx == QStringLiteral("fhd") ? purchaseReturns : requests)++;
    EXPECT_EQ(purchaseReturns, 2);  // the requests made into purchase returns count as those returns
    EXPECT_EQ(requests, 2);         // the others as requests
}

TEST_F(LedgerTest, ConsecutiveSpansJoinAtTheirBoundary)
{
    loginDealer();
    // The split month lies twelve months before server time. The first page ends there and the
    // second begins one month later.
    const QDate split = ServerTime.date().addMonths(-12);
    auto first = openPage<TfrmJxcMxb>();
    // Only the end year and month are set, so the first page keeps its default start.
    SelectValue(first->edtnd2, split.year());
    SelectValue(first->edtyf2, split.month());
    first->QueryData();
    const QMap<QString, double> closing = Closing(LedgerRows(*first->tblmain));

    auto second = openPage<TfrmJxcMxb>();
    const QDate next = split.addMonths(1);
    SelectValue(second->edtnd1, next.year());
    SelectValue(second->edtyf1, next.month());
    second->QueryData();
    const std::vector<LedgerRow> rows = LedgerRows(*second->tblmain);
    const QMap<QString, double> opening = Opening(rows);
    ASSERT_FALSE(opening.isEmpty());
    // closing.value gives 0 for a product missing from the first span, so such a product must open
    // at zero in the second.
    for (auto it = opening.begin(); it != opening.end(); ++it) EXPECT_EQ(it.value(), closing.value(it.key())) << it.key().toStdString();
    // Apart from opening lines, no line may move a zero quantity.
    for (const LedgerRow& r : rows) EXPECT_TRUE(r.lx == QStringLiteral("期初") || r.rksl + r.cksl != 0);
}

TEST_F(LedgerTest, AWarehouseSeesTransfersFromItsOwnSide)
{
    loginDealer();
    auto page = openPage<TfrmJxcMxb>();
    page->edtCp->SetSID(QStringLiteral("S1001"));
    page->edtCp->SetMC(QStringLiteral("S1001"));
    // Warehouse 13 should see only "调入" lines for S1001, warehouse 12 only "调出" lines, and no
    // filter should see both.
    struct Case {
        const char* warehouse;
        bool in, out;
    } const cases[] = {{"13", true, false}, {"12", false, true}, {"", true, true}};
    for (const Case& c : cases) {
        // An empty code clears the warehouse filter.
        page->edtCk->SetSID(QString::fromLatin1(c.warehouse));
        page->QueryData();
        int in = 0, out = 0;
        for (const LedgerRow& r : LedgerRows(*page->tblmain)) {
            in += r.lx == QStringLiteral("调入") ? 1 : 0;
            out += r.lx == QStringLiteral("调出") ? 1 : 0;
        }
        EXPECT_EQ(in > 0, c.in) << c.warehouse;
        EXPECT_EQ(out > 0, c.out) << c.warehouse;
        if (c.in && c.out) {
            EXPECT_EQ(in, out) << "each transfer once each way";
        }
    }
}

TEST_F(LedgerTest, AProductWithMovementsAndNoOpeningStartsFromZero)
{
    // Adds a receipt for B2001 dated now, with ndyf set to the current yyyymm, bringing 3 into
    // warehouse 12 under batch B2405.
    exec(QStringLiteral("insert into shd (id, bm, lx, rq, did) values ('359901', 'SH359901', 1, datetime('now'), '200')"));
    exec(QStringLiteral("insert into shdmx (id, shdid, did, xh, ckid, cpbm, ph, sl, ssjg, ndyf) values ('359902', "
                        "'359901', '200', 1, '12', 'B2001', 'B2405', 3, 2000, cast(strftime('%Y%m', 'now') as integer))"));
    loginDealer();
    auto page = openPage<TfrmJxcMxb>();
    page->QueryData();
    std::vector<LedgerRow> b2001;
    for (const LedgerRow& r : LedgerRows(*page->tblmain))
        if (r.cpbm == QStringLiteral("B2001")) b2001.push_back(r);
    // The test expects this receipt to be B2001's only line, with no opening line before it.
    ASSERT_EQ(b2001.size(), 1u);
    EXPECT_EQ(b2001[0].lx, QStringLiteral("收货"));
    // The balance starts at zero, so 0 + 3 = 3.
    EXPECT_EQ(b2001[0].qmsl, 3);
}

TEST_F(LedgerTest, TheSummaryClosesAsTheLedgerAndItsDrillDownReusesOneLedgerPage)
{
    loginDealer();
    // The main window hosts the drill-down pages, and UpdateHint is replaced with an empty
    // function.
    TfrmMain w;
    w.UpdateHint = [] {};
    auto summary = openPage<TfrmJxcTjb>();
    summary->QueryData();
    data::DataSet& t = *summary->tblmain;
    ASSERT_GE(t.RecordCount(), 3);
    auto ledgerPages = [&w] {
        int n = 0;
        // Counts the tabs whose frame is a ledger page.
        for (int i = 0; i < w.pgmain->PageCount(); ++i) n += qobject_cast<TfrmJxcMxb*>(w.pgmain->Pages(i)->Frame()) ? 1 : 0;
        return n;
    };
    for (int r : {0, 1, 2}) {
        // SetRecNo is one-based, so rows 0 to 2 select records 1 to 3.
        t.SetRecNo(r + 1);
        const QString product = t.FieldByName(u"cpbm").AsString();
        summary->grdDblClick();
        // After each of the three double-clicks there is still one ledger page, so the drill-down
        // reuses it instead of opening another.
        ASSERT_EQ(ledgerPages(), 1);
        auto* ledger = qobject_cast<TfrmJxcMxb*>(w.pgmain->ActivePage()->Frame());
        ASSERT_NE(ledger, nullptr);
        EXPECT_EQ(ledger->edtCp->SID(), product);
        const QMap<QString, double> closing = Closing(LedgerRows(*ledger->tblmain));
        // The ledger is filtered to the clicked product and shows no other.
        EXPECT_EQ(closing.keys(), QStringList{product});
        // Its closing balance must equal the summary's qmsl for that product.
        EXPECT_EQ(closing.value(product), t.FieldByName(u"qmsl").AsFloat()) << product.toStdString();
    }
    // The reused ledger stays the active tab after the last drill-down.
    EXPECT_EQ(w.pgmain->ActivePage()->Caption(), QStringLiteral("存货明细账"));
}

}  // namespace
