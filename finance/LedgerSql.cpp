/*
 * Builds the receivable and payable ledger queries from a LedgerKind that names the opening,
 * invoice and money tables and the movement texts. The opening balance is the opening row plus
 * invoices before the start minus money before it. The movement lists the period's documents one
 * per line. The summary folds both into per-party totals. Each query groups per did2 and keeps
 * only parties with a dealer row.
 */
#include "finance/LedgerSql.h"

#include "common/SqlText.h"
#include "forms/base/uReportConditions.h"

using namespace Qt::StringLiterals;

LedgerKind ReceivablesLedger()
{
    // Receivables count only lx=1 invoices, those booked to a dealer. Payables take every purchase
    // invoice.
    return {u"yskqc"_s, u"xsfp"_s, u"sk"_s, u"开票"_s, u"收款"_s, u" and lx=1"_s};
}

LedgerKind PayablesLedger()
{
    return {u"yfkqc"_s, u"cgfp"_s, u"fk"_s, u"开票"_s, u"付款"_s, QString()};
}

namespace {

// Strictly before the start, so a document dated on the start day falls in the period, not the
// opening.
QString Before(const QDate& start)
{
    return ReportConditions().DateFrom(u" and rq<to_date("_s, start).text();
}

QString Within(const QDate& start, const QDate& end)
{
    // Both bounds are inclusive.
    return ReportConditions().DateFrom(u" and rq>=to_date("_s, start).DateTo(u" and rq<=to_date("_s, end).text();
}

}  // namespace

QString LedgerOpeningSql(const LedgerKind& k, const QString& DealerId, const QString& Party, const QDate& Start)
{
    const QString d = QuotedStr(DealerId), p = u" and did2="_s + QuotedStr(Party);
    // Each branch is summed per did2, and the outer select adds them. The money branch is negated.
    // Example: opening 100, earlier invoices 50, earlier receipts 30 give ye = 100 + 50 - 30 =
    // 120.
    QString parts = u" select   did2,  sum(je) je   from "_s + k.Opening + u"  where did= "_s + d + p +
                    u" group by did2 "_s;
    // Without a start date nothing lies before the period: the documents all belong to it.
    if (Start.isValid())
        parts += u" union all  select did2, sum(je)    from "_s + k.Invoices + u"  where did="_s + d +
                 k.InvoiceParty + Before(Start) + p + u" group by did2  union all  select did2, -sum(je)   from "_s +
                 k.Money + u"  where did="_s + d + Before(Start) + p + u" group by did2"_s;
    return u" select dealer.bm dealerbm, dealer.mc dealermc, a.* from (select did2, '期初余额' zy, sum(je) ye  from ("_s +
           parts + u")  group by did2) a, dealer where a.did2 = dealer.id "_s;
}

QString LedgerMovementSql(const LedgerKind& k, const QString& DealerId, const QString& Party, const QDate& Start,
                          const QDate& End)
{
    const QString d = QuotedStr(DealerId), period = Within(Start, End) + u" and did2="_s + QuotedStr(Party);
    // An invoice's amount fills bqzj and money fills bqjs, the other column being 0. Ordering by
    // id after rq keeps documents of the same day in a stable order.
    return u"select id, did2,rq, bz, bqzj, bqjs from( select id, did2,  rq, case when bz is null then "_s +
           QuotedStr(k.InvoiceText) + u" else  bz end bz, je  bqzj, 0 bqjs  from "_s + k.Invoices +
           u"  where did="_s + d + k.InvoiceParty + period +
           u" union all  select id, did2,rq, case when bz is null then "_s + QuotedStr(k.MoneyText) +
           u" else  bz end bz,  0, je bqjs   from "_s + k.Money + u"  where did="_s + d + period +
           u") order by rq , id"_s;
}

QString LedgerSummarySql(const LedgerKind& k, const QString& DealerId, const QDate& Start, const QDate& End)
{
    const QString d = QuotedStr(DealerId), p = Within(Start, End);
    // The branches line up by position as qcje, bqzj, bqjs and YE. YE is always 0 inside and is
    // recomputed outside. Example: qcje 120, bqzj 200, bqjs 150 give ye 170.
    QString parts = u" select   did2,  sum(je) qcje, 0 BQZJ, 0 BQJS, 0 YE   from "_s + k.Opening + u"  where did= "_s +
                    d + u" group by did2"_s;
    // With no start date, no earlier documents are added, and the opening row alone is qcje.
    if (Start.isValid())
        parts += u" union all  select did2, sum(je) , 0, 0, 0  from "_s + k.Invoices + u"  where did="_s + d +
                 k.InvoiceParty + Before(Start) + u" group by did2  union all select did2, -sum(je), 0, 0, 0  from "_s +
                 k.Money + u"  where did="_s + d + Before(Start) + u" group by did2"_s;
    parts += u" union all  select did2, 0, sum(je), 0, 0 from "_s + k.Invoices + u"  where did="_s + d +
             k.InvoiceParty + p + u" group by did2  union all  select did2, 0, 0, sum(je) bqjs, 0  from "_s + k.Money +
             u"  where did="_s + d + p + u" group by did2 "_s;
    return u" select dealer.bm dealerbm, dealer.mc dealermc, a.* from (select did2, sum(qcje) qcje, sum(bqzj) bqzj, "
           u"sum(bqjs) bqjs, sum(qcje) + sum(bqzj) - sum(bqjs) ye  from ("_s +
           parts + u")  group by did2) a, dealer where a.did2 = dealer.id "_s;
}
