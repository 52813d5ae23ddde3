// The SQL of invoices, money rows and ledgers: what a quoted value, a missing bound and a guarded mark give.
#include "finance/InvoiceSql.h"
#include "finance/LedgerSql.h"
#include "forms/base/uInvoiceMark.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The flag false with no XsdId gives one insert, where every text value is quoted with its quotes
// doubled (F'1 becomes 'F''1') and numbers go in bare. The flag true with an XsdId gives an xsfp
// update, then an update that stamps the xsd note with user 7, the invoice bm, its date and id.
TEST(InvoiceSql, TheSaveQuotesEveryTextAndMarksOnlyANoteItWasRecordedFor)
{
    MoneyDoc d;
    d.Id = u"9"_s;
    d.Bm = u"F'1"_s;
    d.Rq = QDate(2026, 12, 3);
    d.DealerId = u"100"_s;
    d.PartyId = u"200"_s;
    d.Je = -100.5;
    d.Bz = u"a'b"_s;
    d.Lx = 2;
    d.Hzbz = 1;
    d.Dmc = u"医院"_s;
    const QStringList plain = SalesInvoiceSaveSql(d, false, u"7"_s);
    ASSERT_EQ(plain.size(), 1);
    EXPECT_EQ(plain[0],
              u"insert into xsfp(id, bm, rq, zdrq, did, did2, je, bmid, ryid, bz, xsdid, xsdbm, lx, hzbz, dmc) values('9',"
              u"'F''1',to_date('20261203', 'yyyyMMdd'), sysdate,'100','200',-100.5,'','','a''b','','',2,1,'医院')"_s);
    d.XsdId = u"45001"_s;
    d.XsdBm = u"N1"_s;
    const QStringList marked = SalesInvoiceSaveSql(d, true, u"7"_s);
    ASSERT_EQ(marked.size(), 2);
    EXPECT_TRUE(marked[0].startsWith(u"update xsfp set bm='F''1',rq=to_date('20261203', 'yyyyMMdd'),zdrq = sysdate,"_s));
    EXPECT_TRUE(marked[0].endsWith(u",hzbz=1,dmc='医院' where id='9'"_s));
    EXPECT_EQ(marked[1], u"update xsd set  kprid='7',fphm='F''1',kprq=to_date('20261203','yyyyMMdd'),fpid='9' where id='45001'"_s);
    // An empty note id gives only the delete. With a note id, the first statement clears the
    // note's invoice fields, but only where fpid is still '9', so a note carrying another invoice
    // stays as it is.
    EXPECT_EQ(SalesInvoiceDeleteSql(u"9"_s, {}), QStringList{u"delete from xsfp where id='9'"_s});
    EXPECT_EQ(SalesInvoiceDeleteSql(u"9"_s, u"45001"_s).first(),
              u"update xsd set fpid=null, fphm=null, kprq=null, kprid=null where id='45001' and fpid='9'"_s);
}

// A note counts as invoiced by another invoice when it has fphm and its fpid differs from the
// invoice being saved. An empty invoice id, as for a new invoice, counts as different.
TEST(InvoiceSql, ANoteIsInvoicedByAnotherInvoiceOnlyWhenItCarriesADifferentOne)
{
    const struct {
        const char *fphm, *fpid, *invoice;
        bool refused;
    } cases[] = {
        {"", "", "", false},           // not invoiced
        {"F1", "9", "", true},         // a new invoice
        {"F1", "9", "9", false},       // its own invoice saved again
        {"F1", "9", "8", true},        // another invoice
    };
    for (const auto& c : cases)
        EXPECT_EQ(NoteInvoicedByOther(QString::fromLatin1(c.fphm), QString::fromLatin1(c.fpid),
                                      QString::fromLatin1(c.invoice)),
                  c.refused)
            << c.fphm << "/" << c.fpid << "/" << c.invoice;
}

// With a start date, the receivables opening adds xsfp rows of lx=1 before that date for the
// quoted party. Without one, it uses neither xsfp nor the sk rows.
TEST(LedgerSql, WithoutAStartDateTheOpeningIsTheOpeningRowAloneAndThePeriodHasNoLowerBound)
{
    const LedgerKind k = ReceivablesLedger();
    const QString dated = LedgerOpeningSql(k, u"200"_s, u"2'1"_s, QDate(2026, 12, 1));
    EXPECT_TRUE(dated.contains(u"from xsfp  where did='200' and lx=1 and rq<to_date('20261201', 'yyyyMMdd') and did2='2''1'"_s));
    const QString open = LedgerOpeningSql(k, u"200"_s, u"201"_s, QDate());
    EXPECT_FALSE(open.contains(u"xsfp"_s));
    EXPECT_FALSE(open.contains(u" sk "_s));
    // With no start date the movements have no lower bound. The end date is stretched to 23:59:59,
    // so entries made late on the last day count.
    const QString moves = LedgerMovementSql(k, u"200"_s, u"201"_s, QDate(), QDate(2026, 12, 31));
    EXPECT_FALSE(moves.contains(u"rq>="_s));
    EXPECT_TRUE(moves.contains(u" and rq<=to_date('20261231235959', 'yyyyMMddhh24miss') and did2='201'"_s));
    EXPECT_TRUE(moves.endsWith(u") order by rq , id"_s));
    // The payables summary reads cgfp and groups by did2, with no lx=1 condition.
    const QString payables = LedgerSummarySql(PayablesLedger(), u"200"_s, QDate(2026, 12, 1), QDate());
    EXPECT_TRUE(payables.contains(u"from cgfp  where did='200' and rq<to_date('20261201', 'yyyyMMdd') group by did2"_s));
    EXPECT_FALSE(payables.contains(u"lx=1"_s));
}

}  // namespace
