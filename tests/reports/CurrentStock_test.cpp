// The current-stock pages and the server's stock procedures on the report movements: the composition and
// WK_KCMXCX2 against the recalculated kc, jxctjb closing and opening on kc, the goods in transit day by day,
// the exact call texts, the refusals and the consumption-import export.
#include "common/StockLegs.h"
#include "common/uGridExport.h"
#include "controls/RzBtnEdt.h"
#include "forms/main/ufrmMain.h"
#include "platform/workbook/Workbook.h"
#include "reports/StockReportSql.h"
#include "reports/ufrmJxsKcTjb.h"
#include "reports/ufrmJxsKcmxCx.h"
#include "reports/ufrmWkJxc.h"
#include "reports/ufrmWkJxc_cw.h"
#include "reports/ufrmWkKcmxCx.h"
#include "reports/ufrmWkztspmx.h"
#include "reports/ufrmXclcx2.h"
#include "server/uWebDbTool.h"
#include "tests/reports/ReportsFixture.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QMap>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using Key = QString;  // "did|ckid|cpbm|ph", ph '' for none
using Stock = QMap<Key, double>;

// Batch numbers are trimmed, so a value padded with blanks keys the same as its trimmed form in
// kc.
QString Ph(const QString& ph)
{
    return ph.trimmed();
}

class CurrentStockTest : public ReportsTest {
protected:
    // Every company's kc: did|ckid|cpbm|ph -> sl.
    Stock kc(const QString& company = QString())
    {
        Stock out;
        // An empty company gives no where clause, so every company's rows are summed.
        const QString where = company.isEmpty() ? QString() : QStringLiteral(" where did='%1'").arg(company);
        // The rows are grouped by company, warehouse, product and batch, with a null batch taken
        // as ''. Groups that net to zero are dropped; for example, rows of 5 and -5 under one key
        // leave nothing. What is left comes back as one newline-joined scalar.
        const QString rows = scalar(QStringLiteral("select group_concat(r, char(10)) from (select did || '|' || ckid || '|' || "
                                                   "cpbm || '|' || coalesce(ph, '') || '|' || sum(sl) r from kc%1 group by did, "
                                                   "ckid, cpbm, coalesce(ph, '') having sum(sl)<>0)").arg(where));
        // The first four '|' sections form the key and the fifth is the summed quantity.
        for (const QString& r : rows.split(u'\n', Qt::SkipEmptyParts)) out[r.section(u'|', 0, 3)] = r.section(u'|', 4).toDouble();
        return out;
    }
    // did|ckid|cpbm|ph -> sl of a result with those columns (did given when the result has none).
    static Stock byKey(data::DataSet& ds, const QString& company = QString())
    {
        Stock out;
        // FieldIndex gives a negative index for an absent column. That is how a result without did
        // or ph is detected below.
        const int did = ds.FieldIndex(u"did"), ck = ds.FieldIndex(u"ckid"), cp = ds.FieldIndex(u"cpbm"),
                  ph = ds.FieldIndex(u"ph"), sl = ds.FieldIndex(u"sl");
        for (int r = 0; r < ds.RecordCount(); ++r) {
            // A missing did column takes the given company and a missing ph column an empty batch,
            // so keys line up with kc's.
            const Key k = (did >= 0 ? ds.StringAt(r, did) : company) + u'|' + ds.StringAt(r, ck) + u'|' + ds.StringAt(r, cp)
                + u'|' + (ph >= 0 ? Ph(ds.StringAt(r, ph)) : QString());
            // Rows sharing a key add up, so a result split more finely than the key still
            // compares.
            out[k] += data::valueToDouble(ds.ValueAt(r, sl));
        }
        // Zero totals are removed, just as kc drops them with having sum(sl)<>0.
        for (auto it = out.begin(); it != out.end();) it = it.value() == 0 ? out.erase(it) : std::next(it);
        return out;
    }
    QStringList companiesWithStock()
    {
        // Company '0' is left out; an empty kc gives an empty list.
        return scalar(QStringLiteral("select group_concat(did) from (select distinct did from kc where did<>'0')"))
            .split(u',', Qt::SkipEmptyParts);
    }
};

TEST_F(CurrentStockTest, TheCompositionAndTheProcedureEqualTheRecalculatedStockOfEveryCompany)
{
    loginHeadOffice();
    const QStringList companies = companiesWithStock();
    // At least three companies are required so the check covers more than a single company.
    ASSERT_GE(companies.size(), 3);
    for (const QString& company : companies) {
        SCOPED_TRACE(company.toStdString());
        const Stock expected = kc(company);
        CurrentStockScope s;
        s.Company = company;
        s.Grouping = 3;
        // Grouping 3 must split by warehouse, product and batch, since the result is compared with
        // kc keyed that way.
        auto composed = open(CurrentStockSql(s));
        EXPECT_EQ(byKey(*composed, company), expected);

        WkKcmxArgs a;
        a.Grouping = 3;
        // CutOffKind 2 goes with today's date and the month placeholder 190000, the same pair the
        // date mode sends in the exact call text test.
        a.CutOffKind = 2;
        a.Day = ServerTime.date().toString(QStringLiteral("yyyyMMdd"));
        a.Month = QStringLiteral("190000");
        a.Company = company;
        a.Flag = 1;
        auto called = open(WkKcmxCallSql(a));
        EXPECT_EQ(byKey(*called, company), expected);
        // Switching to CutOffKind 1 with the current month asks for the same stock by month.
        a.CutOffKind = 1;
        a.Month = ServerTime.date().toString(QStringLiteral("yyyyMM"));
        a.Grouping = 2;
        auto byMonth = open(WkKcmxCallSql(a));
        Stock batched;
        // Grouping 2 drops lines without a batch, so only keys with a non-empty fourth section are
        // expected.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            if (!it.key().section(u'|', 3).isEmpty()) batched[it.key()] = it.value();
        EXPECT_EQ(byKey(*byMonth, company), batched) << "grouping 2 leaves lines without a batch out";
    }
}

TEST_F(CurrentStockTest, WithoutACompanyTheProcedureGivesEveryOutsideWarehouseOfTheHeadOffice)
{
    loginHeadOffice();
    WkKcmxArgs a;
    a.Grouping = 2;
    a.CutOffKind = 1;
    a.Month = ServerTime.date().toString(QStringLiteral("yyyyMM"));
    // No company is set. The day and month mirror what the page sends in month mode.
    a.Day = QStringLiteral("18991230");
    auto rows = open(WkKcmxCallSql(a));
    ASSERT_GT(rows->RecordCount(), 0);
    Stock expected;
    // The expected stock is that of every dealer with wkbz=1 under did '0', limited to batched
    // lines because grouping is 2.
    for (const QString& company : scalar(QStringLiteral("select group_concat(id) from dealer where wkbz=1 and did='0'")).split(u','))
        for (auto [k, v] : kc(company).asKeyValueRange())
            if (!k.section(u'|', 3).isEmpty()) expected[k] = v;
    // No company is passed, so the keys come from the result's own did column.
    EXPECT_EQ(byKey(*rows), expected);
    EXPECT_GE(rows->FieldIndex(u"dealermc"), 0);
}

TEST_F(CurrentStockTest, JxctjbClosesOnTheStockAndOpensOnItAfterToday)
{
    loginHeadOffice();
    const QDate today = ServerTime.date();
    for (const QString& company : {QStringLiteral("100"), QStringLiteral("200")}) {
        SCOPED_TRACE(company.toStdString());
        Stock expected;  // per product and batch over the warehouses
        // Warehouses are merged: only the product and batch sections are kept as the key, and
        // their quantities are added.
        for (auto [k, v] : kc(company).asKeyValueRange()) expected[k.section(u'|', 2, 3)] += v;
        for (auto it = expected.begin(); it != expected.end();) it = it.value() == 0 ? expected.erase(it) : std::next(it);
        // The procedure's columns are upper case, CPBM and PH, unlike the other results.
        const auto sums = [](data::DataSet& ds, const char16_t* field) {
            Stock out;
            for (int r = 0; r < ds.RecordCount(); ++r)
                out[ds.StringAt(r, ds.FieldIndex(u"CPBM")) + u'|' + Ph(ds.StringAt(r, ds.FieldIndex(u"PH")))] +=
                    data::valueToDouble(ds.ValueAt(r, ds.FieldIndex(QStringView(field))));
            for (auto it = out.begin(); it != out.end();) it = it.value() == 0 ? out.erase(it) : std::next(it);
            return out;
        };
        // A span of two years ending today must close on exactly the current stock.
        auto span = open(JxctjbCallSql(company, today.addMonths(-24), today));
        ASSERT_GT(span->RecordCount(), 0);
        EXPECT_EQ(sums(*span, u"QMZKSL"), expected);
        // opening + the span's movements = closing, row by row
        for (int r = 0; r < span->RecordCount(); ++r) {
            const auto v = [&](const char16_t* f) { return data::valueToDouble(span->ValueAt(r, span->FieldIndex(QStringView(f)))); };
            // Four columns add and five subtract. For example, an opening of 10 with 5 in one
            // added column and 3 in one subtracted column must close at 12. The comparison is
            // exact.
            EXPECT_EQ(v(u"QCZKSL") + v(u"BQSHSL") + v(u"BQFKSL") - v(u"BQFHSL") - v(u"BQBSSL") - v(u"BQDCSL") + v(u"BQPYSL")
                          - v(u"BQPKSL") - v(u"BQCGTHSL"),
                      v(u"QMZKSL"))
                << span->StringAt(r, span->FieldIndex(u"CPBM")).toStdString();
        }
        // Nothing moves after today, so a span starting tomorrow must open on the current stock.
        auto after = open(JxctjbCallSql(company, today.addDays(1), today.addDays(2)));
        EXPECT_EQ(sums(*after, u"QCZKSL"), expected);
    }
}

TEST_F(CurrentStockTest, GoodsInTransitFollowReturnsSalesReceiptsAndAcceptanceDayByDay)
{
    // A fixed start date keeps every day of the scenario independent of the clock.
    const QDate d0 = QDate(2025, 3, 1);  // day n is d0 + n
    const auto day = [&](int n) { return d0.addDays(n).toString(QStringLiteral("yyyy-MM-dd")); };
    // This shipment goes from 200 to 201 on day 1 with 10 pieces. Day 5 stamps fkrq, for its fksl
    // of 3, and day 8 stamps xsqrsj, for its xssl of 7. The cases expect 10 on day 4, 7 on day 6
    // and 0 on day 9.
    exec(QStringLiteral("insert into fhd (id, bm, lx, rq, did, did2, hzbz, fkrq, xsqrsj) values ('359801', 'FH359801', 1, '%1', '200', "
                        "'201', 0, '%2 10:00:00', '%3 15:00:00')").arg(day(1), day(5), day(8)));
    exec(QStringLiteral("insert into fhdmx (id, fhdid, did, xh, ckid, cpbm, ph, sl, fksl, xssl, ndyf) values ('359802', '359801', "
                        "'200', 1, '12', 'ZT001', 'Z1', 10, 3, 7, 202503)"));
    // This lx-5 shipment sends 5 pieces to 100 on day 1, and a receipt pointing at it arrives on
    // day 3. The cases expect 5 on day 2 and none from day 3.
    exec(QStringLiteral("insert into fhd (id, bm, lx, rq, did, did2, hzbz) values ('359803', 'FH359803', 5, '%1', '200', '100', 0)").arg(day(1)));
    exec(QStringLiteral("insert into fhdmx (id, fhdid, did, xh, ckid, cpbm, ph, sl, yssl, ndyf) values ('359804', '359803', '200', 1, "
                        "'12', 'ZT002', 'Z2', 5, 5, 202503)"));
    exec(QStringLiteral("insert into shd (id, bm, lx, rq, did, fhdid) values ('359805', 'SH359805', 1, '%1 09:00:00', '100', '359803')").arg(day(3)));
    // This request of 4 pieces dates from day 2, with state 2 and slsj on day 10. The cases expect
    // 0 on day 1, 4 from day 2 through day 9 and 0 on day 10.
    exec(QStringLiteral("insert into thd (id, bm, rq, did, zt, slsj) values ('359806', 'TH359806', '%1', '200', 2, '%2 11:00:00')").arg(day(2), day(10)));
    exec(QStringLiteral("insert into thdmx (id, thdid, did, xh, ckid, cpbm, ph, sl, ndyf) values ('359807', '359806', '200', 1, '12', "
                        "'ZT003', 'Z3', 4, 202503)"));
    exec(QStringLiteral("insert into cp (id, bm, mc, jg) values ('359808', 'ZT003', '在途测试品', 100)"));
    loginHeadOffice();
    struct Case {
        const char* product;
        int day;
        double inTransit;
    } const cases[] = {{"ZT001", 4, 10}, {"ZT001", 6, 7}, {"ZT001", 9, 0},  {"ZT002", 2, 5}, {"ZT002", 3, 0},
                       {"ZT003", 1, 0},  {"ZT003", 2, 4}, {"ZT003", 9, 4},  {"ZT003", 10, 0}};
    for (const Case& c : cases) {
        StockLegScope s;
        s.Company = QStringLiteral("200");
        s.Product = QString::fromLatin1(c.product);
        s.ToDate = d0.addDays(c.day);
        // Each in-transit leg selects its quantity as ztsl. The union is then summed, and nvl
        // turns the null sum of no rows into 0.
        const QString legs = UnionOfLegs(InTransitLegs(s, s.ToDate), [](const StockLeg& l) { return l.Quantity + QStringLiteral(" ztsl"); });
        auto q = open(QStringLiteral("select nvl(sum(ztsl), 0) ztsl from (") + legs + QStringLiteral(")"));
        EXPECT_EQ(q->FieldByName(u"ztsl").AsFloat(), c.inTransit) << c.product << " day " << c.day;
    }
    // The request lowers the stock from its day on, whatever its state.
    auto detail = openPage<TfrmJxsKcMxCx>();
    detail->edtKh->SetSID(QStringLiteral("200"));
    detail->edtCpbm->setText(QStringLiteral("ZT003"));
    // Day 9 falls inside the request's transit window from day 2 to day 10.
    detail->edtRq1->SetDate(d0.addDays(9));
    detail->QueryData();
    ASSERT_EQ(detail->rsData->RecordCount(), 1);
    // Stock is -4 and in transit is 4, so their sum slhj is 0.
    EXPECT_EQ(detail->rsData->FieldByName(u"sl").AsFloat(), -4);
    EXPECT_EQ(detail->rsData->FieldByName(u"ztsl").AsFloat(), 4);
    EXPECT_EQ(detail->rsData->FieldByName(u"slhj").AsFloat(), 0);
}

TEST_F(CurrentStockTest, TheSummaryListsTheDealersAndItsDrillDownFillsOneDetailPage)
{
    loginHeadOffice();
    TfrmMain w;
    w.UpdateHint = [] {};
    auto summary = openPage<TfrmJxsKcTjb>();
    summary->QueryData();
    data::Query& t = *summary->rsData;
    ASSERT_GE(t.RecordCount(), 2);
    // The summary never lists the head office's did '0'.
    for (int r = 0; r < t.RecordCount(); ++r) EXPECT_NE(t.StringAt(r, t.FieldIndex(u"did")), QStringLiteral("0"));
    int pages = 0;
    for (int r : {0, 1}) {
        // SetRecNo is 1-based, so rows 0 and 1 are records 1 and 2.
        t.SetRecNo(r + 1);
        const QString company = t.FieldByName(u"did").AsString();
        summary->grdDblClick();
        // The drill-down is read from the main window's active page; a null frame means no detail
        // page was opened.
        auto* detail = qobject_cast<TfrmJxsKcMxCx*>(w.pgmain->ActivePage()->Frame());
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->edtKh->SID(), company);
        double stock = 0;
        for (int i = 0; i < detail->rsData->RecordCount(); ++i)
            stock += data::valueToDouble(detail->rsData->ValueAt(i, detail->rsData->FieldIndex(u"sl")));
        // The detail's sl added over its rows must equal the summary's sl for that dealer.
        EXPECT_EQ(stock, t.FieldByName(u"sl").AsFloat()) << company.toStdString();
    }
    // Two drill-downs leave exactly one detail page, so the second one refills the first page
    // instead of opening another.
    for (int i = 0; i < w.pgmain->PageCount(); ++i) pages += qobject_cast<TfrmJxsKcMxCx*>(w.pgmain->Pages(i)->Frame()) ? 1 : 0;
    EXPECT_EQ(pages, 1);
}

TEST_F(CurrentStockTest, PagesRefuseAQueryTheyCannotStateAndSendNothing)
{
    loginHeadOffice();
    struct Case {
        const char* name;
        std::function<void()> run;
        ui::MessageKind kind;
        QString text;
    };
    auto wkjxc = openPage<TfrmWkJxc>();
    auto cw = openPage<TfrmWkJxc_cw>();
    auto wkkc = openPage<TfrmWkKcmxCx>();
    auto detail = openPage<TfrmJxsKcMxCx>();
    auto transit = openPage<Tfrmwkztspmx>();
    // The cases share the pages and run in order. Each one sets what the previous case lacked, so
    // exactly one field is missing every time, for example the company before the missing start.
    const Case cases[] = {
        {"jxctjb without a company", [&] { wkjxc->QueryData(); }, ui::MessageKind::Warning, QStringLiteral("经销商不能为空")},
        {"jxctjb without a start", [&] { wkjxc->edtKh->SetSID(QStringLiteral("100")); wkjxc->edtRq1->ClearEditorValue(); wkjxc->QueryData(); },
         ui::MessageKind::Warning, QStringLiteral("开始日期不能为空")},
        {"jxctjb without an end", [&] { wkjxc->edtRq1->SetDate(QDate(2025, 1, 1)); wkjxc->edtRq2->ClearEditorValue(); wkjxc->QueryData(); },
         ui::MessageKind::Warning, QStringLiteral("截止日期不能为空")},
        {"jxctjb_cw without a start month", [&] { cw->edtKh->SetSID(QStringLiteral("100")); cw->QueryData(); },
         ui::MessageKind::Warning, QStringLiteral("开始年月不能为空")},
        {"jxctjb_cw without an end month", [&] { cw->edtnd1->setCurrentIndex(1); cw->edtyf1->setCurrentIndex(1); cw->QueryData(); },
         ui::MessageKind::Warning, QStringLiteral("终止年月不能为空")},
        {"outside-warehouse stock without a month", [&] { wkkc->QueryData(); }, ui::MessageKind::Error, QStringLiteral("截止年月不能为空")},
        {"outside-warehouse stock without a date", [&] { wkkc->rbDate->click(); wkkc->QueryData(); }, ui::MessageKind::Error,
         QStringLiteral("截止日期不能为空")},
        {"dealer stock detail with neither date nor month", [&] { detail->edtRq1->ClearEditorValue(); detail->QueryData(); },
         ui::MessageKind::Warning, QStringLiteral("截止日期不能为空")},
        {"goods in transit without a date", [&] { transit->edtRq2->ClearEditorValue(); transit->QueryData(); },
         ui::MessageKind::Warning, QStringLiteral("截止日期不能为空")},
    };
    for (const Case& c : cases) {
        MessageRecorder boxes;
        c.run();
        // A fresh recorder per case holds only that case's boxes, and single() reads the one box
        // it expects.
        const auto box = boxes.single();
        EXPECT_EQ(box.kind, c.kind) << c.name;
        EXPECT_EQ(box.text, c.text) << c.name;
    }
    // No page activated its data set, so none of the refused queries was sent.
    for (TfrmBaseCx* page : std::initializer_list<TfrmBaseCx*>{wkjxc.get(), cw.get(), wkkc.get(), detail.get(), transit.get()})
        EXPECT_FALSE(page->rsData->Active());
}

TEST_F(CurrentStockTest, ThePagesSendTheProceduresExactCallTexts)
{
    loginHeadOffice();
    auto wkkc = openPage<TfrmWkKcmxCx>();
    wkkc->edtnd->setCurrentIndex(wkkc->edtnd->findData(QStringLiteral("2025")));
    wkkc->edtyf->setCurrentIndex(wkkc->edtyf->findData(QStringLiteral("3")));
    wkkc->edtCpbm->setText(QStringLiteral("S1'0"));
    wkkc->edtCklb->setCurrentIndex(2);
    // CallText composes the call without running it. The quote in S1'0 is doubled, and month mode
    // sends 202503 with the day 18991230.
    EXPECT_EQ(wkkc->CallText(), QStringLiteral("{call qxrt.WK_KCMXCX2(1,1,2,'202503','18991230','','','S1''0','','','','','',0)}"));
    wkkc->rbDate->click();
    wkkc->edtJzrq->SetDate(QDate(2025, 4, 9));
    wkkc->edtKh->SetSID(QStringLiteral("100"));
    wkkc->edtTjlb->setCurrentIndex(1);
    wkkc->QueryData();
    // Date mode sends 2,2 with the month 190000, the date 20250409 and the company 100.
    EXPECT_EQ(wkkc->rsData->SQL.join(u' '),
              QStringLiteral("{call qxrt.WK_KCMXCX2(2,2,2,'190000','20250409','100','','S1''0','','','','','',0)}"));
    EXPECT_TRUE(wkkc->rsData->Active());
    // back to the month: the emptied date edit still gives its last date
    wkkc->rbMonth->click();
    EXPECT_TRUE(wkkc->CallText().contains(QStringLiteral(",'20250409',")));

    auto jxc = openPage<TfrmWkJxc>();
    jxc->edtKh->SetSID(QStringLiteral("100"));
    jxc->edtRq1->SetDate(QDate(2025, 3, 31));
    // A start later than the end is sent in the given order, 20250331 then 20250301, with no
    // refusal.
    jxc->edtRq2->SetDate(QDate(2025, 3, 1));
    jxc->QueryData();
    EXPECT_EQ(jxc->rsData->SQL.join(u' '), QStringLiteral("{call jxctjb('100','20250331','20250301')}"));
    EXPECT_TRUE(jxc->rsData->Active());

    auto cw = openPage<TfrmWkJxc_cw>();
    cw->edtKh->SetSID(QStringLiteral("100"));
    cw->edtnd1->setCurrentIndex(cw->edtnd1->findData(QStringLiteral("2025")));
    cw->edtyf1->setCurrentIndex(cw->edtyf1->findData(QStringLiteral("01")));
    cw->edtnd2->setCurrentIndex(cw->edtnd2->findData(QStringLiteral("2025")));
    cw->edtyf2->setCurrentIndex(cw->edtyf2->findData(QStringLiteral("03")));
    cw->QueryData();
    // The years and months picked become 202501 and 202503.
    EXPECT_EQ(cw->rsData->SQL.join(u' '), QStringLiteral("{call jxctjb_cw(1,'100','202501','202503','','')}"));
    EXPECT_TRUE(cw->rsData->Active());
}

TEST_F(CurrentStockTest, AnOutsideWarehouseOfTheHeadOfficeAsksTheProcedureAndOthersComposeTheirStock)
{
    struct Case {
        const char *company, *op, *password;
        bool procedure;
    } const cases[] = {{"WK01", "999", "wk2026", true}, {"JXS01", "999", "jxs1001", false}};
    for (const Case& c : cases) {
        loginAs(QString::fromLatin1(c.company), QString::fromLatin1(c.op), QString::fromLatin1(c.password));
        auto page = openPage<TfrmXclcx2>();
        page->edtLB->setCurrentIndex(2);
        page->QueryData();
        const QString sql = page->rsData->SQL.join(u' ');
        // Either spacing after 3,1 counts as a procedure call here; the exact check below then
        // requires no space.
        EXPECT_EQ(sql.startsWith(QStringLiteral("{call qxrt.WK_KCMXCX2(3,1, 0,")) || sql.startsWith(QStringLiteral("{call qxrt.WK_KCMXCX2(3,1,0,")),
                  c.procedure)
            << sql.left(60).toStdString();
        if (c.procedure) {
            const QString month = ServerTime.date().toString(QStringLiteral("yyyyMM")), day = ServerTime.date().toString(QStringLiteral("yyyyMMdd"));
            // DealerId is the logged-in company's id, and the call ends with '0',1 for this page.
            EXPECT_EQ(sql, QStringLiteral("{call qxrt.WK_KCMXCX2(3,1,0,'%1','%2','%3','','','','','','','0',1)}").arg(month, day, DealerId));
        }
        // Whichever way the page gets it, the stock must equal kc for the logged-in company.
        EXPECT_EQ(byKey(*page->rsData, DealerId), kc(DealerId)) << c.company;
        // The session is reset and reconnected so the next case can log in afresh.
        ResetSession();
        testsupport::ConnectSession(*central);
    }
}

TEST_F(CurrentStockTest, TheWindowKeepsRunningDuringTheQueryAndASecondQueryIsTurnedAway)
{
    loginHeadOffice();
    auto page = openPage<TfrmJxsKcMxCx>();
    int ticks = 0, busyTicks = 0;
    QTimer timer;
    timer.setInterval(5);
    MessageRecorder boxes;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        // Only the first busy tick presses the button again. Later busy ticks just add to
        // busyTicks, and idle ticks return before counting.
        if (!WebDbTool2->Busy() || busyTicks++ > 0) return;
        page->btnQry->click();  // the user presses 查询 again while the first one runs
    });
    timer.start();
    // The click returns after the query ends, while the timer keeps firing in between.
    page->btnQry->click();
    timer.stop();
    EXPECT_GT(busyTicks, 0) << "the timer ticked while the query ran";
    // The second press yields exactly one box, the query-running message.
    EXPECT_EQ(boxes.single().text, QString::fromUtf16(kQueryRunning));
    // The first query still completes with rows despite the turned-away second press.
    EXPECT_TRUE(page->rsData->Active());
    EXPECT_GT(page->rsData->RecordCount(), 0);
}

TEST_F(CurrentStockTest, TheConsumptionImportExportWritesTextCellsWithTheYellowColumns)
{
    loginDealer();
    QTemporaryDir dir;
    auto page = openPage<TfrmXclcx2>();
    const QString file = dir.filePath(QStringLiteral("x.xlsx"));
    // The save dialog is replaced by one returning the temporary path. Restore puts the previous
    // provider back even when an ASSERT leaves the test early.
    const auto previous = SetSaveFileNameProvider([&](const QString&, const QString&) { return file; });
    struct Restore {
        SaveFileNameProvider p;
        ~Restore() { SetSaveFileNameProvider(p); }
    } restore{previous};

    // A product code matching nothing gives an empty result, so the export should hold only the
    // title row.
    page->edtCpbm->setText(QStringLiteral("no such product"));
    page->QueryData();
    ASSERT_TRUE(page->rsData->Active());
    ASSERT_EQ(page->rsData->RecordCount(), 0);
    page->RzToolButton1Click();
    {
        const workbook::Workbook wb = workbook::Workbook::Load(file);
        const workbook::Sheet& s = wb.Sheets(0);
        EXPECT_EQ(s.RowCount(), 1) << "the title row only";
        // Column 0 and column 8 carry the date-format title and the stock-quantity title.
        EXPECT_EQ(s.Cells(0, 0).AsString(), QStringLiteral("消耗日期(yyyy-MM-dd)"));
        EXPECT_EQ(s.Cells(0, 8).AsString(), QStringLiteral("库存数量"));
    }
    page->edtCpbm->clear();
    page->edtLB->setCurrentIndex(1);
    page->QueryData();
    const int rows = page->rsData->RecordCount();
    ASSERT_GT(rows, 0);
    page->RzToolButton1Click();
    const workbook::Workbook wb = workbook::Workbook::Load(file);
    const workbook::Sheet& s = wb.Sheets(0);
    ASSERT_EQ(s.RowCount(), rows + 1);
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c < 9; ++c) {
            // Columns 0, 3 and 4 are filled 0xFFFF00 on every row, title included, and the other
            // columns report -1 for no fill.
            const bool yellow = c == 0 || c == 3 || c == 4;
            EXPECT_EQ(s.Fill(r, c), yellow ? 0xFFFF00 : -1) << r << "," << c;
        }
    for (int r = 1; r <= rows; ++r) {
        EXPECT_EQ(s.Cells(r, 1).AsString(), page->rsData->StringAt(r - 1, page->rsData->FieldIndex(u"cpbm")));
        // The stock quantity is written as a text cell whose text equals the result's sl string.
        EXPECT_EQ(s.Cells(r, 8).kind, workbook::CellKind::Text);
        EXPECT_EQ(s.Cells(r, 8).AsString(), page->rsData->StringAt(r - 1, page->rsData->FieldIndex(u"sl")));
        // Column 3 is left empty on every data row.
        EXPECT_TRUE(s.Cells(r, 3).IsEmpty());
    }
}

}  // namespace
