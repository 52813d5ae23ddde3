// Sales notes: number, save batch, look-ups and the month-end rule.
#include "documents/XsdSql.h"

#include "common/SqlText.h"
#include "documents/uDocSqlParts.h"

using docsql::DateSql;
using docsql::IntOrNull;
using docsql::NumOrNull;
using docsql::Ym;
using docsql::Ymd;

namespace {

QString Q(const QString& v) { return QuotedStr(v); }

}  // namespace

DocNumberRule XsdNumberRule(const QString& DealerId, const QString& DealerCode, bool CodePrefix, const QDate& Date) {
    // With CodePrefix a company code "A01" gives the prefix "A01-XSD"; without it the prefix is
    // "XSD".
    const QString prefix = (CodePrefix ? DealerCode + u'-' : QString()) + QStringLiteral("XSD");
    DocNumberRule rule = DayNumberRule(QStringLiteral("xsd"), prefix, DealerId, Ymd(Date));
    // The added condition goes in front of the rule's own grouping condition, so the day's count
    // is taken only over notes of kinds 1 and 2.
    rule.GroupCondition = QStringLiteral(" and lx in (1,2)") + rule.GroupCondition;
    return rule;
}

QStringList XsdHeadSql(const XsdHeader& H, bool Edit) {
    if (Edit) {
        const std::pair<const char*, QString> cols[] = {
            {"did2", Q(H.CustomerId)}, {"bz", Q(H.Remark)},    {"lx", SqlNum(H.Lx)},      {"bmid", Q(H.BmId)},
            {"ryid", Q(H.RyId)},       {"bm", Q(H.Number)},    {"fhdid", Q(H.FhdId)},     {"fhdbm", Q(H.FhdBm)},
            {"yyid", Q(H.YyId)},       {"ssts", IntOrNull(H.Ssts)}};
        // The update always rewrites the operator, date, month (NY) and zdrq from sysdate. The
        // cols table then appends ",name=value" for each remaining column, with ssts null when it
        // has no value.
        QString s = QStringLiteral("update xsd set zdrid=") + Q(H.OperatorId) + QStringLiteral(", rq=") + DateSql(H.Date) +
                    QStringLiteral(", NY=") + Ym(H.Date) + QStringLiteral(",zdrq=sysdate");
        for (const auto& [c, v] : cols) s += u',' + QString::fromLatin1(c) + u'=' + v;
        return {s + QStringLiteral(" where id=") + Q(H.Id)};
    }
    // Before the insert, every note and note line of this company made from the same shipment is
    // deleted. The new note therefore replaces them rather than adding a second one.
    return {QStringLiteral("delete from xsd where did=") + Q(H.DealerId) + QStringLiteral(" and fhdid=") + Q(H.FhdId),
            QStringLiteral("delete from xsdmx where did=") + Q(H.DealerId) + QStringLiteral(" and fhdid=") + Q(H.FhdId),
            QStringLiteral("insert into XSD(id, did, did2,  rq, NY, zdrq,  bm, zdrid,  bz, lx, bmid, ryid,  fhdid, fhdbm, "
                           "ssts, yyid ) values(") +
                Q(H.Id) + u',' + Q(H.DealerId) + u',' + Q(H.CustomerId) + u',' + DateSql(H.Date) + u',' + Ym(H.Date) +
                QStringLiteral(",sysdate,") + Q(H.Number) + u',' + Q(H.OperatorId) + u',' + Q(H.Remark) + u',' +
                SqlNum(H.Lx) + u',' + Q(H.BmId) + u',' + Q(H.RyId) + u',' + Q(H.FhdId) + u',' + Q(H.FhdBm) + u',' +
                IntOrNull(H.Ssts) + u',' + Q(H.YyId) + u')'};
}

QStringList XsdBodySql(const XsdHeader& H, const std::vector<XsdLine>& Lines, bool Edit) {
    QStringList out;
    const QString id = Q(H.Id), did = Q(H.DealerId), source = Q(H.FhdId);
    // Saved lines missing from Lines are deleted. When no line carries an id, the condition is
    // left off and every line of the note goes.
    if (Edit) {
        QStringList kept;
        for (const XsdLine& l : Lines)
            if (!l.Id.isEmpty()) kept << Q(l.Id);
        out << QStringLiteral("delete from xsdmx where xsdid=") + id +
                   (kept.isEmpty() ? QString() : QStringLiteral(" and id not in (") + kept.join(u',') + u')');
    }
    // xh numbers the lines from 1 in vector order, kept lines included.
    int xh = 0;
    for (const XsdLine& l : Lines) {
        ++xh;
        // A kept line gets only its month, customer, order, store, quantity, prices and kind
        // rewritten; its product, batch and source ids stay as saved. New lines take their id from
        // did.nextval.
        if (Edit && !l.Id.isEmpty()) {
            out << QStringLiteral("update xsdmx set ndyf=") + Ym(H.Date) + QStringLiteral(", did2=") + Q(H.CustomerId) +
                       QStringLiteral(", xh=") + SqlNum(xh) + QStringLiteral(", ckid=") + Q(l.Ckid) +
                       QStringLiteral(", sl=") + SqlNum(l.Sl) + QStringLiteral(", jg=") + NumOrNull(l.Jg) +
                       QStringLiteral(", ssjg=") + NumOrNull(l.Ssjg) + QStringLiteral(", lx=") + SqlNum(H.Lx) +
                       QStringLiteral(" where id=") + Q(l.Id) + QStringLiteral(" and xsdid=") + id;
            continue;
        }
        out << QStringLiteral("insert into xsdmx(id, ndyf, xsdid, did, did2, xh, ckid, cpbm,  ph, xlh, txm, scrq, yxq, sl, "
                              "jg, ssjg, fhdid, fhdmxid, cpfjxx, lx)values(did.nextval,") +
                   Ym(H.Date) + u',' + id + u',' + did + u',' + Q(H.CustomerId) + u',' + SqlNum(xh) + u',' + Q(l.Ckid) +
                   u',' + Q(l.Cpbm) + u',' + Q(l.Ph) + u',' + Q(l.Xlh) + u',' + Q(l.Txm) + u',' + Q(l.Scrq) + u',' +
                   Q(l.Yxq) + u',' + SqlNum(l.Sl) + u',' + NumOrNull(l.Jg) + u',' + NumOrNull(l.Ssjg) + u',' +
                   Q(l.FhdId) + u',' + Q(l.FhdmxId) + u',' + Q(l.Cpfjxx) + u',' + SqlNum(H.Lx) + u')';
    }
    // With a source shipment, each shipment line's xssl becomes the sum sold against it by this
    // company's notes; lines no note refers to keep their old xssl. The shipment is then marked as
    // confirmed for sales with the time, the month as yyyyMM, the note's id and number, and the
    // total. Its fees are linked to the note. These statements follow the line statements, so the
    // sums include the lines just written.
    if (!H.FhdId.isEmpty()) {
        out << QStringLiteral("update fhdmx set xssl= (select sl from (select fhdmxid, sum(sl) sl from xsdmx where  fhdid=") +
                   source + QStringLiteral(" and did=") + did +
                   QStringLiteral(" group by fhdmxid) t   where  t.fhdmxid=fhdmx.id ) where fhdmx.fhdid=") + source +
                   QStringLiteral(" and  exists (select id from xsdmx where did=") + did + QStringLiteral(" and fhdid=") +
                   source + QStringLiteral(" and fhdmxid=fhdmx.id)")
            << QStringLiteral("update fhd set (xsqrbz, xsqrsj, xsny, xsdid, xsdbm, xsslsum)=(select 1, sysdate, "
                              "to_number(to_char(sysdate, 'yyyyMM')), ") +
                   id + u',' + Q(H.Number) + QStringLiteral(", sum(sl) sl from xsdmx  where  fhdid=") + source +
                   QStringLiteral(" and did=") + did + QStringLiteral("  ) where id=") + source
            << QStringLiteral("update fhfy set xsdid=") + id + QStringLiteral(" where fhdid=") + source;
    }
    // The totals are read after all line statements, with nvl counting a missing value as 0: lines
    // (2, 5.5) and (3, null) give SLSUM 5 and JESUM 11.
    out << QStringLiteral("update xsd set (SLSUM, JESUM)= (select sum(nvl(sl,0)), sum(nvl(sl,0)*nvl(ssjg,0)) from xsdmx "
                          "where xsdid=") + id + QStringLiteral(") where id=") + id;
    return out;
}

QStringList XsdLoadSql(int Lx, const QString& Id) {
    const QString id = Q(Id);
    // Kind 2 takes the customer from yy and any other kind from dealer. The join is inner, so a
    // missing customer returns no header.
    const QString head =
        Lx == 2 ? QStringLiteral("select xsd.*, yy.mc khmc, bm.mc bmmc, r.mc rymc, yy2.mc yymc  from xsd, yy, ry bm, ry r, yy yy2 "
                                 "where  xsd.bmid=bm.id(+) and xsd.ryid=r.id(+) and  xsd.did2 = yy.id and xsd.yyid=yy2.id(+) "
                                 "and xsd.id=")
                : QStringLiteral("select xsd.*, d.mc khmc, bm.mc bmmc, r.mc rymc , yy.mc yymc from xsd, dealer d, ry bm, ry r, "
                                 "yy  where  xsd.bmid=bm.id(+) and xsd.ryid=r.id(+) and xsd.did2 = d.id and "
                                 "xsd.yyid=yy.id(+) and  xsd.id=");
    return {head + id,
            QStringLiteral("select xsdmx.*,  xsdmx.sl ysl, ck.mc ckmc, cp.mc cpmc, cp.zcpm, cp.zczh, cp.dl, cp.xl, cp.cplb, "
                           "cp.gg, cp.xh xho from xsdmx, cp, ck  where xsdmx.cpbm = cp.bm and xsdmx.ckid=ck.id and xsdid=") +
                id + QStringLiteral(" order by xsdmx.xh"),
            QStringLiteral("select * from fhfy where xsdid=") + id};
}

QString XsdShipmentPickerSql(const QString& DealerId, int RadioIndex) {
    const QString did = Q(DealerId);
    // RadioIndex 1 reads customers from yy under the alias dealer; any other value reads dealer. A
    // shipment is listed only while some line still has sl - yssl - fksl - xssl above 0: 10 - 0 -
    // 2 - 8 gives 0, so that line does not count.
    return QStringLiteral("select fhd.id, fhd.bm, fhd.rq, dealer.id khid, dealer.mc khmc from ") +
           (RadioIndex == 1 ? QStringLiteral("fhd, yy dealer") : QStringLiteral("fhd, dealer")) +
           QStringLiteral(" where fhd.lx in (1, 2) and fhd.did2=dealer.id  and fhd.did=") + did +
           QStringLiteral(" and exists(select id from fhdmx where  fhdmx.fhdid=fhd.id and fhdmx.did=") + did +
           QStringLiteral(" and nvl(fhdmx.sl, 0) - nvl(fhdmx.yssl, 0) - nvl(fhdmx.fksl, 0) - nvl(fhdmx.xssl, 0) >0 ) "
                          "order by fhd.bm desc");
}

QStringList XsdShipmentLinesSql(const QString& FhdId) {
    const QString id = Q(FhdId);
    // The quantity offered is sl - fksl - xssl, without yssl, and lines where that is 0 are left
    // out: 10 - 2 - 3 offers 5. The second query reads the shipment's fees.
    return {QStringLiteral("select ck.id ckid, ck.bm ckbm, ck.mc ckmc, fhdmx.fhdid, fhdmx.id fhdmxid, fhdmx.fhzbid, fhdmx.cpbm, "
                           "fhdmx.ph, fhdmx.xlh, fhdmx.txm, fhdmx.scrq, fhdmx.yxq, fhdmx.cpfjxx, nvl(fhdmx.sl, 0)  - "
                           "nvl(fhdmx.fksl, 0) - nvl(fhdmx.xssl, 0) sl,  fhdmx.jg, fhdmx.ssjg, fhdmx.ddbm, cp.mc cpmc, "
                           "cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho   from fhdmx, cp, ck  where fhdmx.cpbm = cp.bm  "
                           "and fhdmx.ckid=ck.id and  fhdid=") +
                id + QStringLiteral(" and nvl(fhdmx.sl, 0)  - nvl(fhdmx.fksl, 0) - nvl(fhdmx.xssl, 0)<>0  order by fhdmx.xh"),
            QStringLiteral("select * from fhfy where fhdid=") + id};
}

QString XsdShipmentHeadSql(const QString& FhdId) {
    // The customer name is read from yy for kind 2 and from dealer otherwise, each by a scalar
    // subquery.
    return QStringLiteral("select fhd.did2, fhd.lx, fhd.bz, fhd.yyid, case when fhd.lx=2 then (select mc from yy where "
                          "yy.id=fhd.did2) else (select mc from dealer where dealer.id=fhd.did2) end khmc, (select mc from yy "
                          "where yy.id=fhd.yyid) yymc, fhd.bm from fhd where fhd.id=") +
           Q(FhdId);
}

QString XsdDuplicateSql(const QString& DealerId, const QString& FhdId, const QString& EditId) {
    QString sql = QStringLiteral("select count(*) cnt from xsd where did=") + Q(DealerId) + QStringLiteral(" and fhdid=") +
                  Q(FhdId);
    // When a note is being edited, its own row is excluded from the count.
    if (!EditId.isEmpty()) sql += QStringLiteral(" and id<>") + Q(EditId);
    return sql;
}

QString XsdPrintFeeSql(const QString& NoteId) {
    return QStringLiteral("select * from fhd where id=(select fhdid from xsd where id=") + Q(NoteId) + u')';
}

bool MonthEndBlocked(const QDateTime& ServerTime, bool HeadLevelOutWarehouse, const QString& CustomerId,
                     const QString& ExemptCustomer) {
    // The block applies only to a head-level outside warehouse and to a customer other than
    // ExemptCustomer.
    if (!HeadLevelOutWarehouse || CustomerId == ExemptCustomer) return false;
    const QDate d = ServerTime.date();
    // A day is blocked when two days later falls in another month, which is true only on the
    // month's last two days: the 30th of a 31-day month gives the 1st and is blocked, the 29th
    // gives the 31st and is not.
    return d.addDays(2).month() != d.month();
}
