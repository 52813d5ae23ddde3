/*
 * Builds the SQL text for sales invoices, purchase invoices, receipts and payments, one statement
 * or short statement list per operation: insert, update, load, list and delete, all chosen by
 * MoneyTable. MoneyTableName maps the enum to the table, and IsSalesInvoice decides where the five
 * sales-invoice columns join the column and value lists. The save and delete of a sales invoice
 * pair the row statement with a statement on its sales note, in a fixed order. The numbering rule
 * and the pre-save message check are built here too.
 */
#include "finance/InvoiceSql.h"

#include "common/SqlText.h"
#include "forms/base/uInvoiceMark.h"
#include "forms/base/uReportConditions.h"

using namespace Qt::StringLiterals;

namespace {

// Sends the date as a yyyyMMdd literal with the same format given to to_date, so the result does
// not depend on the session's date format.
QString DateSql(const QDate& d)
{
    return u"to_date("_s + QuotedStr(d.toString(u"yyyyMMdd"_s)) + u", 'yyyyMMdd')"_s;
}

// Only xsfp carries xsdid, xsdbm, lx, hzbz and dmc. The insert, update and list each test this one
// predicate.
bool IsSalesInvoice(MoneyTable t) { return t == MoneyTable::Xsfp; }

}  // namespace

QString MoneyTableName(MoneyTable Table)
{
    switch (Table) {
    case MoneyTable::Xsfp: return u"xsfp"_s;
    case MoneyTable::Cgfp: return u"cgfp"_s;
    case MoneyTable::Sk: return u"sk"_s;
    case MoneyTable::Fk: return u"fk"_s;
    }
    // Every enumerator returns above, so this empty name is reached only for a value outside the
    // four.
    return {};
}

QString MoneyDocInsertSql(MoneyTable Table, const MoneyDoc& d)
{
    const QString t = MoneyTableName(Table);
    // The optional column names here and the optional values below use the same condition and
    // order, so the column and value counts always match. An empty Id makes the server draw the
    // key from did.nextval. zdrq is always the server's sysdate.
    QString sql = u"insert into "_s + t + u"(id, bm, rq, zdrq, did, did2, je, bmid, ryid, bz"_s +
                  (IsSalesInvoice(Table) ? u", xsdid, xsdbm, lx, hzbz, dmc"_s : QString()) + u") values("_s +
                  (d.Id.isEmpty() ? u"did.nextval"_s : QuotedStr(d.Id)) + u',' + QuotedStr(d.Bm) + u',' +
                  DateSql(d.Rq) + u", sysdate,"_s + QuotedStr(d.DealerId) + u',' + QuotedStr(d.PartyId) + u',' +
                  SqlNum(d.Je) + u',' + QuotedStr(d.Bmid) + u',' + QuotedStr(d.Ryid) + u',' + QuotedStr(d.Bz);
    // lx and hzbz go in as numbers and the three texts quoted, in the order of the names above.
    if (IsSalesInvoice(Table))
        sql += u',' + QuotedStr(d.XsdId) + u',' + QuotedStr(d.XsdBm) + u',' + SqlNum(d.Lx) + u',' +
               SqlNum(d.Hzbz) + u',' + QuotedStr(d.Dmc);
    return sql + u')';
}

QString MoneyDocUpdateSql(MoneyTable Table, const MoneyDoc& d)
{
    // Rewrites every column, not only changed ones, and refreshes zdrq to sysdate. The row is
    // found by d.Id alone.
    QString sql = u"update "_s + MoneyTableName(Table) + u" set bm="_s + QuotedStr(d.Bm) + u",rq="_s +
                  DateSql(d.Rq) + u",zdrq = sysdate,did="_s + QuotedStr(d.DealerId) + u",did2="_s +
                  QuotedStr(d.PartyId) + u",je="_s + SqlNum(d.Je) + u",bmid="_s + QuotedStr(d.Bmid) +
                  u",ryid="_s + QuotedStr(d.Ryid) + u",bz="_s + QuotedStr(d.Bz);
    if (IsSalesInvoice(Table))
        sql += u",xsdid="_s + QuotedStr(d.XsdId) + u",xsdbm="_s + QuotedStr(d.XsdBm) + u",lx="_s + SqlNum(d.Lx) +
               u",hzbz="_s + SqlNum(d.Hzbz) + u",dmc="_s + QuotedStr(d.Dmc);
    return sql + u" where id="_s + QuotedStr(d.Id);
}

QString MoneyDocLoadSql(MoneyTable Table, const QString& Id)
{
    const QString t = MoneyTableName(Table);
    // bmid and ryid are outer joins, so a row without a department or person still loads with null
    // bmmc or rymc. did2 is an inner join, so a party with no dealer row returns nothing.
    return u"select "_s + t + u".*, dealer.mc dealermc, bm.mc bmmc, r.mc rymc from "_s + t +
           u", ry bm , ry r, dealer where "_s + t + u".did2=dealer.id and "_s + t + u".bmid=bm.id(+) and "_s + t +
           u".ryid=r.id(+) and "_s + t + u".id="_s + QuotedStr(Id);
}

QStringList SalesInvoiceLoadSql(const QString& Id)
{
    const QString hospital =
        u"select xsfp.*, yy.mc dealermc, bm.mc bmmc, r.mc rymc from xsfp, ry bm , ry r, yy where xsfp.did2=yy.id "
        u"and xsfp.bmid=bm.id(+) and xsfp.ryid=r.id(+) and xsfp.id="_s + QuotedStr(Id);
    // The second select yields a row only when did2 is a dealer id and the third only when it is a
    // yy id. Both name the party column dealermc.
    return {u"select * from xsfp where id="_s + QuotedStr(Id), MoneyDocLoadSql(MoneyTable::Xsfp, Id), hospital};
}

QString MoneyDocListSql(MoneyTable Table, const QString& DealerId, const QDate& From, const QDate& To)
{
    // The date text is built once. For sales invoices it is applied outside the union, so both
    // branches share the bounds.
    const QString dates =
        ReportConditions().DateFrom(u" and rq>=to_date("_s, From).DateTo(u" and rq<=to_date("_s, To).text();
    // The dealer-party invoices (lx=1) and the hospital invoices (lx=2) are joined by position, so
    // the hospital's yy.mc lands in the dealermc column.
    if (IsSalesInvoice(Table))
        return u"select * from (select xsfp.*, dealer.mc dealermc, bm.mc bmmc, r.mc rymc  from xsfp, ry bm , ry r, "
               u"dealer  where xsfp.lx=1 and xsfp.did2=dealer.id  and xsfp.bmid=bm.id(+)  and xsfp.ryid=r.id(+)  "
               u"and xsfp.did="_s +
               QuotedStr(DealerId) +
               u" union all select xsfp.*, yy.mc, bm.mc bmmc, r.mc rymc  from xsfp, ry bm , ry r, yy  where "
               u"xsfp.lx=2 and xsfp.did2=yy.id  and xsfp.bmid=bm.id(+)  and xsfp.ryid=r.id(+)  and xsfp.did="_s +
               QuotedStr(DealerId) + u") where 1=1 "_s + dates;
    const QString t = MoneyTableName(Table);
    return u"select "_s + t + u".*, dealer.mc dealermc, bm.mc bmmc, r.mc rymc  from "_s + t +
           u", ry bm , ry r, dealer  where "_s + t + u".did2=dealer.id  and "_s + t + u".bmid=bm.id(+)  and "_s +
           t + u".ryid=r.id(+)  and "_s + t + u".did="_s + QuotedStr(DealerId) + dates;
}

QString MoneyDocDeleteSql(MoneyTable Table, const QString& Id)
{
    return u"delete from "_s + MoneyTableName(Table) + u" where id="_s + QuotedStr(Id);
}

QStringList SalesInvoiceSaveSql(const MoneyDoc& Doc, bool Edit, const QString& OperatorId)
{
    // The row statement comes first and the note mark follows, only when the invoice names a sales
    // note.
    QStringList sql{Edit ? MoneyDocUpdateSql(MoneyTable::Xsfp, Doc) : MoneyDocInsertSql(MoneyTable::Xsfp, Doc)};
    if (!Doc.XsdId.isEmpty()) sql << NoteInvoiceMarkSql(Doc.XsdId, OperatorId, Doc.Bm, Doc.Rq, Doc.Id);
    return sql;
}

QStringList SalesInvoiceDeleteSql(const QString& Id, const QString& NoteId)
{
    QStringList sql;
    // The note's clear runs before the row's delete. An empty NoteId leaves the delete alone.
    if (!NoteId.isEmpty()) sql << NoteInvoiceClearSql(NoteId, Id);
    sql << MoneyDocDeleteSql(MoneyTable::Xsfp, Id);
    return sql;
}

DocNumberRule MoneyNumberRule(MoneyTable Table, const QString& DealerId)
{
    // Payments get "FK". Every other table, invoices included, gets "SK".
    return ServerDayNumberRule(MoneyTableName(Table), Table == MoneyTable::Fk ? u"FK"_s : u"SK"_s, DealerId);
}

QString MoneyCheckText(const MoneyCheck& c)
{
    // Messages are added in a fixed order: date, number, party, amount. For example, an invalid
    // date with a zero amount gives DateText, a line break, then the amount message.
    QStringList m;
    if (!c.Rq.isValid()) m << c.DateText;
    if (c.NeedsNumber && c.Bm.trimmed().isEmpty()) m << u"发票号码不能为空"_s;
    if (c.NeedsParty && c.PartyId.isEmpty()) m << u"客户不能为空"_s;
    // This is an exact comparison, so any nonzero amount, negatives too, passes.
    if (c.Je == 0) m << u"金额不能为空"_s;
    return m.join(u'\n');
}
