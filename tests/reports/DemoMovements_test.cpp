// The demo's own two years of movements (the outside warehouse WK04, the dealer JXS41 and its sub-dealer
// JXS42) as the stock reports read them: the stored stock is the documents evaluated from scratch, the
// server's stock procedures and the ledger agree with it month by month, and the history holds what the
// reports are shown with (closed months, consignment stock by approval, goods in transit today).
#include "reports/StockReportSql.h"
#include "reports/ufrmJxcMxb.h"
#include "reports/ufrmJxcTjb.h"

#include "server/uWebDbTool.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/support/StockFormula.h"

#include <QComboBox>
#include <QMap>

namespace {

using Totals = QMap<QString, double>;

struct DemoCompany {
    const char* id;
    const char* code;
};
constexpr DemoCompany kDemoCompanies[] = {{"130", "WK04"}, {"410", "JXS41"}, {"411", "JXS42"}};

int YearMonth(const QDate& d)
{
    return d.year() * 100 + d.month();
}

void DropZeros(Totals& t)
{
    for (auto it = t.begin(); it != t.end();) it = it.value() == 0 ? t.erase(it) : std::next(it);
}

void SelectValue(QComboBox* box, int value)
{
    const int i = box->findData(QString::number(value));
    ASSERT_GE(i, 0) << value;
    box->setCurrentIndex(i);
}

class DemoMovementsTest : public ReportsTest {
protected:
    // kc of the company summed by `key` ("cpbm" or "cpbm || '|' || coalesce(ph, '')").
    Totals kc(const QString& company, const QString& key)
    {
        return totals(QStringLiteral("select %1 k, sum(sl) q from kc where did='%2' group by %1").arg(key, company));
    }
    // kc2's month ym of the company by product.
    Totals kc2(const QString& company, int ym)
    {
        return totals(QStringLiteral("select cpbm k, sum(sl) q from kc2 where did='%1' and ndyf=%2 group by cpbm").arg(company).arg(ym));
    }
    Totals totals(const QString& sql)
    {
        Totals out;
        const QString rows = scalar(QStringLiteral("select group_concat(k || char(9) || q, char(10)) from (%1)").arg(sql));
        for (const QString& r : rows.split(u'\n', Qt::SkipEmptyParts)) out[r.section(u'\t', 0, 0)] += r.section(u'\t', 1).toDouble();
        DropZeros(out);
        return out;
    }
    // A result's `field` summed by product (and batch when `batch`).
    static Totals sums(data::DataSet& ds, const QString& product, const QString& batch, const QString& field)
    {
        Totals out;
        const int cp = ds.FieldIndex(product), ph = batch.isEmpty() ? -1 : ds.FieldIndex(batch), f = ds.FieldIndex(field);
        for (int r = 0; r < ds.RecordCount(); ++r)
            out[ds.StringAt(r, cp) + (ph >= 0 ? u'|' + ds.StringAt(r, ph).trimmed() : QString())] += data::valueToDouble(ds.ValueAt(r, f));
        DropZeros(out);
        return out;
    }
};

TEST_F(DemoMovementsTest, EachDemoCompanysStoredStockIsItsDocumentsEvaluatedFromScratch)
{
    loginHeadOffice();
    const QDate today = ServerTime.date();
    const int lastMonth = YearMonth(today.addDays(1 - today.day()).addDays(-1));
    for (const DemoCompany& c : kDemoCompanies) {
        SCOPED_TRACE(c.code);
        ResetSession();  // each company's administrator logs in with the demo password
        testsupport::ConnectSession(*central);
        loginAs(QString::fromLatin1(c.code), QStringLiteral("999"), QStringLiteral("123456"));
        const QString id = QString::fromLatin1(c.id);
        const QString stored = testsupport::StoredKc(*central, id);
        EXPECT_FALSE(stored.isEmpty());
        EXPECT_EQ(stored, testsupport::FormulaKc(*central, id));
        EXPECT_EQ(testsupport::StoredKc2(*central, id), testsupport::FormulaKc2(*central, id, lastMonth));
        // Two years of closed months, the last one last month.
        EXPECT_EQ(scalar(QStringLiteral("select count(distinct ndyf) || ',' || max(ndyf) from kc2 where did='%1'").arg(id)),
                  QStringLiteral("24,%1").arg(lastMonth));
    }
    // Consignment stock counts once approved: 5 approved, the pending voucher's 3 stay out.
    EXPECT_EQ(scalar(QStringLiteral("select sum(sl) from kc where did='410' and ckid='410JCKC' and cpbm='S1001'")), QStringLiteral("5"));
    EXPECT_EQ(scalar(QStringLiteral("select sum(sl) from qckc where did='410' and ckid='410JCKC' and cpbm='S1001'")), QStringLiteral("8"));
}

TEST_F(DemoMovementsTest, TheStockProceduresOpenEachMonthOnTheClosedMonthAndEndOnTheStock)
{
    loginHeadOffice();
    const QDate today = ServerTime.date();
    const QDate thisMonth = today.addDays(1 - today.day());
    const QString product = QStringLiteral("cpbm"), batched = QStringLiteral("cpbm || '|' || coalesce(ph, '')");
    for (const DemoCompany& c : kDemoCompanies) {
        SCOPED_TRACE(c.code);
        const QString id = QString::fromLatin1(c.id);
        const Totals stock = kc(id, batched);
        ASSERT_FALSE(stock.isEmpty());

        WkKcmxArgs a;
        a.Grouping = 2;
        a.CutOffKind = 2;
        a.Day = today.toString(QStringLiteral("yyyyMMdd"));
        a.Month = QStringLiteral("190000");
        a.Company = id;
        a.Flag = 1;
        auto byDay = open(WkKcmxCallSql(a));
        EXPECT_EQ(sums(*byDay, QStringLiteral("cpbm"), QStringLiteral("ph"), QStringLiteral("sl")), stock);
        a.CutOffKind = 1;
        a.Month = today.toString(QStringLiteral("yyyyMM"));
        auto byMonth = open(WkKcmxCallSql(a));
        EXPECT_EQ(sums(*byMonth, QStringLiteral("cpbm"), QStringLiteral("ph"), QStringLiteral("sl")), stock);

        auto tomorrow = open(JxctjbCallSql(id, today.addDays(1), today.addDays(2)));
        EXPECT_EQ(sums(*tomorrow, QStringLiteral("CPBM"), QStringLiteral("PH"), QStringLiteral("QCZKSL")), stock);
        auto span = open(JxctjbCallSql(id, thisMonth.addMonths(-24), today));
        EXPECT_EQ(sums(*span, QStringLiteral("CPBM"), QStringLiteral("PH"), QStringLiteral("QMZKSL")), stock);
        // Goods are in transit today: last month's shipments wait for their sales confirmation.
        EXPECT_GT(sums(*span, QStringLiteral("CPBM"), QString(), QStringLiteral("QMZTSL")).size(), 0);

        // Every month opens on the previous month as the recalculation closed it.
        for (int back = 23; back >= 1; --back) {
            const QDate first = thisMonth.addMonths(-back);
            auto month = open(JxctjbCallSql(id, first, first));
            EXPECT_EQ(sums(*month, QStringLiteral("CPBM"), QString(), QStringLiteral("QCZKSL")), kc2(id, YearMonth(first.addDays(-1))))
                << first.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST_F(DemoMovementsTest, TheDealersLedgerAndSummaryCloseOnItsStockOverTwoYears)
{
    loginAs(QStringLiteral("JXS41"), QStringLiteral("999"), QStringLiteral("123456"));
    const QDate today = ServerTime.date();
    const QDate from = today.addMonths(-24), to = today;
    const auto span = [&](auto& page) {
        SelectValue(page.edtnd1, from.year());
        SelectValue(page.edtyf1, from.month());
        SelectValue(page.edtnd2, to.year());
        SelectValue(page.edtyf2, to.month());
        page.QueryData();
    };
    auto ledger = openPage<TfrmJxcMxb>();
    span(*ledger);
    data::DataSet& rows = *ledger->tblmain;
    ASSERT_GT(rows.RecordCount(), 200);
    Totals closing;  // each product's last running balance (the page shows the product on its first row)
    QString cpbm;
    for (int r = 0; r < rows.RecordCount(); ++r) {
        if (!rows.StringAt(r, rows.FieldIndex(u"cpbm")).isEmpty()) cpbm = rows.StringAt(r, rows.FieldIndex(u"cpbm"));
        closing[cpbm] = data::valueToDouble(rows.ValueAt(r, rows.FieldIndex(u"qmsl")));
    }
    DropZeros(closing);
    EXPECT_EQ(closing, kc(QStringLiteral("410"), QStringLiteral("cpbm")));

    auto summary = openPage<TfrmJxcTjb>();
    span(*summary);
    EXPECT_EQ(sums(*summary->tblmain, QStringLiteral("cpbm"), QString(), QStringLiteral("qmsl")), closing);
}

}  // namespace
