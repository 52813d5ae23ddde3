// The receivable and payable ledgers and summaries against centrald: the running balance, the order of a
// day's documents, the opening row of a party without history, an empty start date, hospital invoices, the
// summary's balance and its drill-down into the ledger's page.
#include "finance/ufrmLedger.h"
#include "controls/RzBtnEdt.h"
#include "forms/main/ufrmMain.h"
#include "tests/finance/MoneyFixture.h"

using namespace Qt::StringLiterals;

namespace {

// Ledger tests share the money fixture's demo data of dealer 200 and its customers.
class LedgerTest : public MoneyTest {
protected:
    // ZY/BQZJ/BQJS/YE of every ledger row.
    static QStringList rows(TfrmLedgerMxb& page)
    {
        // Each ledger row becomes summary/increase/decrease/balance, with the amounts rounded to
        // whole numbers.
        QStringList out;
        for (page.tblmain->First(); !page.tblmain->Eof(); page.tblmain->Next())
            out << page.tblmain->FieldByName(u"ZY").AsString() + u'/' +
                       SqlNumText(page.tblmain->FieldByName(u"BQZJ").AsFloat()) + u'/' +
                       SqlNumText(page.tblmain->FieldByName(u"BQJS").AsFloat()) + u'/' +
                       SqlNumText(page.tblmain->FieldByName(u"YE").AsFloat());
        return out;
    }
    // Fixed notation with no decimals, so 1500.0 prints as "1500" rather than in exponent form.
    static QString SqlNumText(double v) { return QString::number(v, 'f', 0); }
    // Puts the id into both the key and the shown name of the party editor; the queries go by the
    // key.
    static void party(TfrmLedgerMxb& page, const QString& id)
    {
        page.edtKh->SetSID(id);
        page.edtKh->SetMC(id);
    }
};

TEST_F(LedgerTest, TheReceivablesLedgerRunsItsBalanceFromTheOpeningRow)
{
    TfrmYskMxb page;
    page.initialize();
    // The start date defaults to the first day of December 2026 in this demo session.
    EXPECT_EQ(page.edtRq1->Date(), QDate(2026, 12, 1));
    {
        MessageRecorder boxes;
        // Querying with no dealer chosen only shows a warning. The recorder is scoped so it holds
        // just that one box.
        page.btnQryClick();
        EXPECT_EQ(boxes.single().text, u"请先选择经销商再查询"_s);
    }
    party(page, u"201"_s);
    page.btnQryClick();
    // The opening balance is 1000; the 500 invoice raises it to 1500 and the 800 receipt lowers it
    // to 700.
    EXPECT_EQ(rows(page), (QStringList{u"期初余额/0/0/1000"_s, u"开票/500/0/1500"_s, u"收款/0/800/700"_s}));
    page.tblmain->First();
    EXPECT_EQ(page.tblmain->FieldByName(u"DEALERMC").AsString(), u"宁波医疗科技有限公司"_s);

    // Two documents of one day by id; a hospital invoice to a hospital of the same id is not the dealer's.
    exec(u"insert into xsfp (id, bm, rq, did, did2, je, lx, hzbz, bz) values ('45822', 'X', '2026-12-05 00:00:00', "
         u"'200', '201', 100, 1, 0, '第二张')"_s);
    exec(u"insert into sk (id, bm, rq, did, did2, je) values ('45821', 'S', '2026-12-05 00:00:00', '200', '201', 50)"_s);
    exec(u"insert into xsfp (id, bm, rq, did, did2, je, lx, hzbz) values ('45823', 'H', '2026-12-05 00:00:00', "
         u"'200', '201', 999, 2, 0)"_s);
    // The same-day receipt 45821 sorts before invoice 45822 by id, giving 700-50=650 and then
    // +100=750. Invoice 45822's note 第二张 becomes its summary, and the lx 2 hospital invoice of 999
    // does not appear.
    page.btnQryClick();
    EXPECT_EQ(rows(page), (QStringList{u"期初余额/0/0/1000"_s, u"开票/500/0/1500"_s, u"收款/0/800/700"_s,
                                       u"收款/0/50/650"_s, u"第二张/100/0/750"_s}));
}

TEST_F(LedgerTest, APartyWithoutHistoryStartsFromAZeroOpeningRow)
{
    TfrmYskMxb page;
    page.initialize();
    party(page, u"100"_s);
    page.btnQryClick();
    EXPECT_EQ(rows(page), QStringList{u"期初余额/0/0/0"_s});
}

TEST_F(LedgerTest, AnEmptyStartDateCountsEveryDocumentOnceInThePeriod)
{
    exec(u"insert into xsfp (id, bm, rq, did, did2, je, lx, hzbz) values ('45831', 'NOV', '2026-11-20 00:00:00', "
         u"'200', '201', 200, 1, 0)"_s);
    TfrmYskMxb page;
    page.initialize();
    party(page, u"201"_s);
    page.btnQryClick();
    // The November invoice of 200 lies before the 1 December start, so it is folded into the
    // opening balance: 1000+200=1200.
    EXPECT_EQ(rows(page).first(), u"期初余额/0/0/1200"_s);  // November before the start date
    page.edtRq1->ClearEditorValue();
    // With no start date, the opening row drops back to 1000 and the November invoice shows as its
    // own line: 1200, then 1700, then 900.
    page.btnQryClick();
    EXPECT_EQ(rows(page), (QStringList{u"期初余额/0/0/1000"_s, u"开票/200/0/1200"_s, u"开票/500/0/1700"_s,
                                       u"收款/0/800/900"_s}));
    TfrmYskTjb summary;
    summary.initialize();
    summary.edtRq1->ClearEditorValue();
    summary.btnQryClick();
    // The summary with an empty start agrees with the ledger: opening 1000 and balance 900, the
    // ledger's last row.
    ASSERT_TRUE(summary.rsData->Locate({u"did2"_s}, {u"201"_s}));
    EXPECT_EQ(summary.rsData->FieldByName(u"qcje").AsFloat(), 1000);
    EXPECT_EQ(summary.rsData->FieldByName(u"ye").AsFloat(), 900);
}

TEST_F(LedgerTest, TheSummaryBalanceIsTheLedgersLastAndItsDoubleClickOpensOrReusesTheLedger)
{
    // A main window is built so the summary's drill-down has a page control to add the ledger to.
    TfrmMain w;
    TfrmYskTjb summary;
    summary.initialize();
    summary.btnQryClick();
    ASSERT_TRUE(summary.rsData->Locate({u"did2"_s}, {u"201"_s}));
    EXPECT_EQ(summary.rsData->FieldByName(u"qcje").AsFloat(), 1000);
    EXPECT_EQ(summary.rsData->FieldByName(u"bqzj").AsFloat(), 500);
    EXPECT_EQ(summary.rsData->FieldByName(u"bqjs").AsFloat(), 800);
    EXPECT_EQ(summary.rsData->FieldByName(u"ye").AsFloat(), 700);
    const int pages = w.pgmain->PageCount();
    // The first double-click opens one ledger page whose hint joins the caption with party id 201.
    // The second double-click adds no page.
    summary.grdDblClick();
    ASSERT_EQ(w.pgmain->PageCount(), pages + 1);
    TTabSheet* sheet = w.pgmain->ActivePage();
    EXPECT_EQ(sheet->Caption(), u"应收款明细"_s);
    EXPECT_EQ(sheet->Hint, u"应收款明细201"_s);
    auto* ledger = qobject_cast<TfrmYskMxb*>(sheet->Frame());
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(ledger->edtKh->text(), u"宁波医疗科技有限公司"_s);
    EXPECT_EQ(rows(*ledger).last(), u"收款/0/800/700"_s);
    summary.grdDblClick();
    EXPECT_EQ(w.pgmain->PageCount(), pages + 1);  // the open ledger is reused
}

TEST_F(LedgerTest, ThePayablesLedgerStartsWithTheHeadOffice)
{
    TfrmYfkMxb page;
    page.initialize();
    // The payables ledger presets the party key to 0, so it queries without a pick:
    // 5000+3000=8000, then 8000-2000=6000.
    EXPECT_EQ(page.edtKh->SID(), u"0"_s);
    page.btnQryClick();
    EXPECT_EQ(rows(page), (QStringList{u"期初余额/0/0/5000"_s, u"总部月结发票/3000/0/8000"_s, u"付款/0/2000/6000"_s}));
}

}  // namespace
