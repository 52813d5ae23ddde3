/*
 * Builds the SQL text for the sales-confirmation lists as plain strings. It covers this seller's
 * own sales notes, the notes of the outside warehouses with their invoice state, and the
 * sales-confirmed shipments of those warehouses with their review state. It also builds the
 * single-row statements that the list screens run: request an invoice, cancel an invoice, and
 * review or un-review a shipment. Optional filters are appended as " and ..." clauses through
 * ReportConditions.
 */
#include "documents/XsqrdSql.h"

#include "common/SqlText.h"
#include "forms/base/uInvoiceMark.h"
#include "forms/base/uReportConditions.h"

using namespace Qt::StringLiterals;

namespace {

// Both bounds go on the note date t.rq, each with its own prefix, and are chained on one
// ReportConditions.
QString NoteDates(const XsdListFilter& f)
{
    return ReportConditions().DateFrom(u" and t.rq>=to_date("_s, f.From).DateTo(u" and t.rq<=to_date("_s, f.To).text();
}

}  // namespace

QString XsqrdListSql(const QString& DealerId, const XsdListFilter& f)
{
    const QString d = QuotedStr(DealerId);
    // Dealer notes (lx=1) take the customer name from dealer and hospital notes (lx=2) take it
    // from yy; both halves keep only DealerId's notes. The join to the per-note sums has no (+),
    // so a note without lines drops out. Example: lines of 2 at 10 and 3 at 5 give slhj 5 and jehj
    // 35.
    return u"select t.*, mx.slhj, jehj from (select Xsd.*, dealer.mc khmc  from Xsd, dealer  where  Xsd.did2 = "
           u"dealer.id(+)  and Xsd.lx=1  and Xsd.did="_s +
           d +
           u" union all  select Xsd.*, yy.mc khmc    from Xsd, yy      where  Xsd.did2 = yy.id(+)      and Xsd.lx=2  "
           u"and Xsd.did="_s +
           d + u") t, (select xsdid, sum(sl) slhj, sum(sl*ssjg) jehj from xsdmx where did="_s + d +
           u" group by xsdid) mx where t.id = mx.xsdid "_s + NoteDates(f) +
           ReportConditions().Text(u" and t.did2="_s, f.Party).text() + u"order by t.bm "_s;
}

QString WkXsdListSql(const XsdListFilter& f, InvoiceFilter Invoiced)
{
    // Sellers are dealers with did = 0 and wkbz=1. The sk and xsfp sums are outer-joined, so notes
    // without payments or invoices stay in the list. Here Party filters the seller t.did, not the
    // customer.
    QString sql =
        u"select t.*, mx.slhj, jehj from (select Xsd.*, dealer.mc khmc  from Xsd, dealer, dealer d2  where  Xsd.did2 = "
        u"dealer.id(+)  and Xsd.lx=1  and xsd.did = d2.id and d2.did = 0 and d2.wkbz=1  union all  select Xsd.*, yy.mc "
        u"khmc    from Xsd, yy, dealer d2      where  Xsd.did2 = yy.id(+)      and Xsd.lx=2  and  xsd.did = d2.id and "
        u"d2.did = 0 and d2.wkbz=1 ) t,  (select xsdid, sum(sl) slhj, sum(sl*ssjg) jehj from xsdmx group by xsdid) mx, "
        u"(select xsdid, sum(je) skje from sk group by xsdid) ask,(select xsdid, sum(je) kpje from xsfp group by xsdid) "
        u"afp where t.id = mx.xsdid and t.id = ask.xsdid(+) and t.id = afp.xsdid(+) "_s +
        NoteDates(f) + ReportConditions().Text(u" and t.did="_s, f.Party).text();
    // An invoice is told by t.fphm: null means none. All adds no clause.
    if (Invoiced == InvoiceFilter::NotInvoiced) sql += u" and t.fphm is null "_s;
    if (Invoiced == InvoiceFilter::Invoiced) sql += u" and t.fphm is not null"_s;
    return sql + u" order by t.bm "_s;
}

QString FhdKpListSql(const FhdKpFilter& f)
{
    // Only shipments with xsqrbz=1 from wkbz=1 sellers qualify. bm2 joins the seller code and the
    // shipment code with "-". jehj counts nulls as 0 and nets out returns: sl 10, fksl 2 and ssjg
    // 3 give 24.
    QString sql =
        u"select d.bm||'-'||fhdzb.bm bm2, fhdzb.*, d.bm dbm, d.mc dmc, mx.jehj from (select fhd.*, dealer.mc khmc   from "
        u"fhd, dealer, dealer d2  where  fhd.did2 = dealer.id(+) and fhd.did = d2.id  and fhd.lx=1   and d2.did=0  union "
        u"all  select fhd.*, yy.mc khmc     from fhd, yy, dealer d2      where  fhd.did2 = yy.id(+) and fhd.did=d2.id   "
        u"and fhd.lx=2    and d2.did=0 ) fhdzb, dealer d, (select fhdid, sum((nvl(sl, 0) - nvl(fksl, 0))*ssjg) jehj from "
        u"fhdmx group by fhdid) mx where fhdzb.id = mx.fhdid and fhdzb.xsqrbz=1 and d.wkbz=1 and fhdzb.did = d.id and "
        u"fhdzb.did<>'0'"_s;
    // A null shrid reads as '0', so a shipment whose review was undone counts as not reviewed
    // again. Reviewed compares the id text against '0'.
    if (f.Review == ReviewFilter::NotReviewed) sql += u" and nvl(fhdzb.shrid, '0') = '0'"_s;
    if (f.Review == ReviewFilter::Reviewed) sql += u" and nvl(fhdzb.shrid, '0') > '0'"_s;
    // The shipment-date window and the confirmation-date window can be combined, and each bound is
    // optional on its own.
    sql += ReportConditions()
               .DateFrom(u" and fhdzb.rq>=to_date("_s, f.From)
               .DateTo(u" and fhdzb.rq<=to_date("_s, f.To)
               .DateFrom(u" and fhdzb.xsqrsj>=to_date("_s, f.ConfirmFrom)
               .DateTo(u" and fhdzb.xsqrsj<=to_date("_s, f.ConfirmTo)
               .Text(u" and fhdzb.did="_s, f.Warehouse)
               .text();
    return sql + u"order by fhdzb.bm "_s;
}

QString FhdKpLinesSql(const QString& FhdId)
{
    return u"select fhdmx.*, ck.mc ckmc, cp.mc cpmc, cp.gg, cp.xh xho from fhdmx, ck, cp where fhdmx.ckid = ck.id(+) "
           u"and fhdmx.cpbm = cp.bm(+) and fhdmx.fhdid="_s +
           QuotedStr(FhdId) + u" order by fhdmx.xh"_s;
}

QString XsdRowSql(const QString& Id) { return u"select * from xsd where id="_s + QuotedStr(Id); }

// Sets fpsqzt to 1 on the note.
QString InvoiceRequestSql(const QString& Id) { return u"update Xsd  set fpsqzt=1 where id="_s + QuotedStr(Id); }

QStringList CancelInvoiceSql(const QString& NoteId, const QString& InvoiceId)
{
    // The invoice row is deleted first; the second statement comes from NoteInvoiceClearSql with
    // both ids.
    return {u"delete from xsfp where id="_s + QuotedStr(InvoiceId), NoteInvoiceClearSql(NoteId, InvoiceId)};
}

QString ReviewShipmentSql(const QString& FhdId, const QString& OperatorId)
{
    // Stamps the reviewer and the database server's time (sysdate), not the client's.
    return u"update fhd set shrid = "_s + QuotedStr(OperatorId) + u", shrq = sysdate where id = "_s + QuotedStr(FhdId);
}

QString UndoReviewShipmentSql(const QString& FhdId)
{
    // Clears both review columns, so the shipment matches the NotReviewed filter again.
    return u"update fhd set shrid = null, shrq = null where id = "_s + QuotedStr(FhdId);
}
