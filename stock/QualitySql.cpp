/*
 * Builds the SQL text for quality records: loss-report lists, acceptance records (list, load,
 * delete, shipment picking, save and line report) and maintenance records, plus the small
 * acceptance rules beside them. Every function only assembles strings; the caller runs the
 * returned statements, and a QStringList result is meant to run in its given order. Acceptance
 * records tie into shipment lines through fhdmx.jysl: saving adds the accepted quantity, and
 * deleting with a shipment subtracts it again. A guard at the end of the save batch relies on that
 * running total.
 */
#include "stock/QualitySql.h"

#include "common/SqlText.h"
#include "common/uExpiry.h"
#include "forms/base/uReportConditions.h"

namespace {

// Every text value passes through here, so quoting lives in one place.
QString Q(const QString& s) { return QuotedStr(s); }
// Eight digits, year then month then day, matching the 'yyyyMMdd' masks in the SQL.
QString Ymd(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

// Hands each bound to ReportConditions with a prefix that already opens "and Column>=to_date(" or
// "<=to_date("; the conditions for both ends are returned as one text that is appended after the
// WHERE clause.
QString Range(const QString& Column, const QDate& From, const QDate& To) {
    return ReportConditions()
        .DateFrom(QStringLiteral(" and ") + Column + QStringLiteral(">=to_date("), From)
        .DateTo(QStringLiteral(" and ") + Column + QStringLiteral("<=to_date("), To)
        .text();
}

}  // namespace

QString SqlDateOrNull(const QDate& Day) {
    // An invalid QDate becomes the SQL literal null, so the column stays NULL instead of receiving
    // an empty to_date.
    if (!Day.isValid()) return QStringLiteral("null");
    return QStringLiteral("to_date(") + Q(Ymd(Day)) + QStringLiteral(", 'yyyyMMdd')");
}

QString LossReportListSql(const QString& DealerId, const QDate& From, const QDate& To) {
    // Kind 4 is the only fhd kind listed here, restricted to this dealer's did.
    return QStringLiteral("select fhd.*  from fhd  where   fhd.lx=4  and fhd.did=") + Q(DealerId) + Range(QStringLiteral("fhd.rq"), From, To) +
           QStringLiteral(" order by bm ");
}

QString LossReportHeaderSql(const QString& Id) { return QStringLiteral("select * from fhd where id=") + Q(Id); }

QStringList LossReportDeleteSql(const QString& Id) {
    // The header goes first and its lines second; both are keyed by the same quoted id.
    return {QStringLiteral("delete from fhd where id=") + Q(Id), QStringLiteral("delete from fhdmx where fhdid=") + Q(Id)};
}

QString YsdListSql(const QString& DealerId, const QDate& From, const QDate& To) {
    // The inline view sums each record's lines once, giving slhj (quantity) and jehj (sl*ssjg).
    // The inner join to it drops records that have no lines.
    return QStringLiteral("select ysd.id, ysd.bm, ysd.fhdbm, ysd.rq , d.mc dealermc, ysd.fhdid, mx.slhj, mx.jehj  from ysd , dealer d,  "
                          "(select ysdid, sum(sl) slhj, sum(sl*ssjg) jehj from ysdmx group by ysdid) mx  where ysd.id = mx.ysdid   "
                          "and ysd.did2=d.id and ysd.did=") +
           Q(DealerId) + Range(QStringLiteral("ysd.rq"), From, To) + QStringLiteral(" order by ysd.bm ");
}

QStringList YsdDeleteSql(const QString& DealerId, const QString& Id, bool WithShipment) {
    QStringList out;
    // This must run before the deletes below, because it reads ysdmx to find how much to give
    // back. The exists clause limits the update to shipment lines this record touched. Without it,
    // the scalar subquery would be NULL for every other line, and jysl-NULL would wipe their
    // totals.
    if (WithShipment)
        out << QStringLiteral("update fhdmx set jysl=jysl- (select sl from (select fhdmxid, sum(sl) sl from ysdmx where ysdid= ") + Q(Id) +
                   QStringLiteral(" and did=") + Q(DealerId) +
                   QStringLiteral(" group by fhdmxid) t   where  t.fhdmxid=fhdmx.id ) where exists (select id from ysdmx where did=") +
                   Q(DealerId) + QStringLiteral(" and ysdid=") + Q(Id) + QStringLiteral(" and fhdmxid=fhdmx.id)");
    out << QStringLiteral("delete from ysdmx where ysdid=") + Q(Id) << QStringLiteral("delete from ysd where id=") + Q(Id);
    return out;
}

QStringList YsdLoadSql(const QString& Id) {
    // Department and salesman are outer joins (+), so a header without them still loads. The
    // supplier (did2) and the line joins to cp and ck are inner joins.
    return {QStringLiteral("select ysd.*, d.mc khmc, bm.mc bmmc, r.mc rymc  from ysd, dealer d, ry bm, ry r  where  ysd.bmid=bm.id(+) "
                           "and ysd.ryid=r.id(+) and ysd.did2 = d.id and  ysd.id=") +
                Q(Id),
            QStringLiteral("select ysdmx.*, ck.mc ckmc, cp.mc cpmc, cp.zczh, cp.zcpm, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho from ysdmx, cp, ck  "
                           "where ysdmx.cpbm = cp.bm and ysdmx.ckid=ck.id and ysdid=") +
                Q(Id) + QStringLiteral(" order by ysdmx.xh")};
}

QString YsdShipmentPickerSql(const QString& DealerId) {
    // A shipment appears only if at least one of its lines still has sl-jysl above 0, with NULLs
    // counted as 0.
    return QStringLiteral("select fhd.id, fhd.bm, fhd.rq, fhd.qzckdh, dealer.id khid, dealer.mc khmc from fhd, dealer where fhd.lx in (1, 2, 5) "
                          "and fhd.did=dealer.id  and fhd.did2=") +
           Q(DealerId) + QStringLiteral(" and exists(select id from fhdmx where  fhdmx.fhdid=fhd.id and fhdmx.did2=") + Q(DealerId) +
           QStringLiteral(" and nvl(fhdmx.sl, 0) - nvl(fhdmx.jysl, 0)  >0 ) order by fhd.bm desc");
}

QString YsdShipmentLinesSql(const QString& FhdId) {
    // The open quantity is selected twice, as sl and as hgsl, so a freshly picked line starts
    // fully accepted. Lines already covered completely are filtered out.
    return QStringLiteral("select fhdmx.fhdid, fhdmx.id fhdmxid, fhdmx.fhzbid, fhdmx.cpbm, fhdmx.ph, fhdmx.xlh, fhdmx.txm, fhdmx.scrq, fhdmx.yxq, "
                          "nvl(fhdmx.sl, 0) - nvl(fhdmx.jysl,0)   sl,  nvl(fhdmx.sl, 0) - nvl(fhdmx.jysl,0)  hgsl,  fhdmx.jg, fhdmx.ssjg, "
                          "fhdmx.ddbm, cp.mc cpmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho   from fhdmx, cp   where fhdmx.cpbm = cp.bm "
                          "and  fhdid=") +
           Q(FhdId) + QStringLiteral(" and nvl(fhdmx.sl, 0) - nvl(fhdmx.jysl,0) >0 ");
}

QString YsdOpenQuantitySql(const QString& FhdId) {
    return QStringLiteral("select id, nvl(sl, 0) - nvl(jysl, 0) kysl from fhdmx where fhdid=") + Q(FhdId);
}

// The order of the batch matters. The header goes in first, then each line insert, each followed
// by its shipment-line update, and the guard comes last so that it sees every new jysl.
QStringList YsdSaveSql(const YsdHeader& H, const std::vector<YsdLine>& Lines) {
    const QString sep = QStringLiteral(",");
    QStringList out;
    out << QStringLiteral("insert into YSD(id, did, did2,  rq, zdrq, dhrq,  bm, zdrid,  ysry,  bmid, ryid,  fhdid, fhdbm ) values(") +
               QStringList{Q(H.Id), Q(H.DealerId), Q(H.SupplierId), SqlDateOrNull(H.Date), QStringLiteral("sysdate"),
                           SqlDateOrNull(H.ArrivalDate), Q(H.Number), Q(H.OperatorId), Q(H.Inspector), Q(H.DepartmentId),
                           Q(H.SalesmanId), Q(H.FhdId), Q(H.FhdNumber)}
                   .join(sep) +
               QStringLiteral(")");
    int n = 0;
    QStringList shipmentLines;
    for (const YsdLine& l : Lines) {
        out << QStringLiteral("insert into ysdmx(id, ysdid, did, did2, xh, ckid, cpbm,  ph, xlh, txm, scrq, yxq, sl, jg, ssjg, fhdid, fhdmxid, "
                              "baoz, wg, hgz, ysjg,HGSL ,BHGSL ,BHGSX,CZCS,SCQY )values(did.nextval,") +
                   QStringList{Q(H.Id), Q(H.DealerId), Q(H.SupplierId), SqlNum(++n), Q(l.ckid), Q(l.cpbm), Q(l.ph), Q(l.xlh),
                               Q(l.txm), Q(l.scrq), Q(l.yxq), SqlNum(l.sl), SqlNum(l.jg), SqlNum(l.ssjg), Q(l.fhdid),
                               Q(l.fhdmxid), Q(l.baoz), Q(l.wg), Q(l.hgz), Q(l.ysjg), SqlNum(l.hgsl), SqlNum(l.bhgsl),
                               Q(l.bhgsx), Q(l.czcs), Q(l.scqy)}
                       .join(sep) +
                   QStringLiteral(")");
        // A line not picked from a shipment (empty fhdmxid) is inserted but moves no shipment
        // total and is left out of the guard.
        if (l.fhdmxid.isEmpty()) continue;
        // Example: jysl 3, sl 7 on the shipment line, and this line accepts 5. jysl becomes 8,
        // which exceeds 7, so the guard below fires.
        out << QStringLiteral("update fhdmx set jysl=nvl(jysl, 0)+") + SqlNum(l.sl) + QStringLiteral(" where id=") + Q(l.fhdmxid);
        // The collected quoted ids form the guard's IN list.
        shipmentLines << Q(l.fhdmxid);
    }
    if (!shipmentLines.isEmpty())
        // A NULL key fails the whole batch: nothing of an over-acceptance is stored.
        out << QStringLiteral("insert into ysd(id, did) select null, null from dual where exists (select 1 from fhdmx where id in (") +
                   shipmentLines.join(sep) + QStringLiteral(") and nvl(jysl, 0) > nvl(sl, 0))");
    return out;
}

QString YsmxbSql(const QString& DealerId, const QDate& From, const QDate& To, const QString& WarehouseId,
                 const QString& ProductCode) {
    // The amount je is computed per line as sl*ssjg. The Text conditions add the warehouse and
    // product filters to the date range.
    return QStringLiteral("select ysd.bm, ysd.rq, ck.bm ckbm, ck.mc ckmc, dealer.bm dealerbm, dealer.mc dealermc, ysdmx.cpbm, cp.mc cpmc, "
                          "cp.zczh, ysdmx.ph, ysdmx.xlh, ysdmx.txm, cp.bhlb,  cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh, cp.jg, ysdmx.ssjg , ysdmx.sl, "
                          "ysdmx.sl * ysdmx.ssjg je , ysdmx.baoz, ysdmx.wg, ysdmx.hgz, ysdmx.ysjg, ysd.ysry   from ysd, ysdmx, cp, dealer, ck  "
                          "where ysd.id = ysdmx.ysdid and ysdmx.cpbm = cp.bm  and ysd.did2 = dealer.id and ysdmx.ckid=ck.id  and ysd.did=") +
           Q(DealerId) + Range(QStringLiteral("ysd.rq"), From, To) +
           ReportConditions()
               .Text(QStringLiteral(" and ysdmx.ckid="), WarehouseId)
               .Text(QStringLiteral(" and ysdmx.cpbm="), ProductCode)
               .text() +
           QStringLiteral(" order by ysd.bm, ysdmx.xh");
}

QString ProducerOf(const QString& ProductCode, const QString& SName, const QString& Other) {
    // The test is a case-sensitive first-character check: "s..." or an empty code yields Other.
    return ProductCode.startsWith(u'S') ? SName : Other;
}

QString ToggledInspection(const QString& Value) {
    const QString bad = QStringLiteral("不合格");
    // Only empty text or the failing value itself turn into the passing value, so a passing value
    // and any free text both turn into the failing one.
    return Value.isEmpty() || Value == bad ? QStringLiteral("合格") : bad;
}

ExpiryVerdict ExpiryOf(const QString& Yxq, const QDate& Today) {
    const std::optional<QDate> d = ParseExpiry(Yxq);
    // ParseExpiry giving no date covers texts that cannot be judged; they are neither warned about
    // nor refused.
    if (!d) return ExpiryVerdict::NotExamined;
    // The boundary is inclusive: a product expiring today already counts as expired.
    if (*d <= Today) return ExpiryVerdict::Expired;
    // Three calendar months, not three spans of 30.4375 days (which reach four months ahead).
    if (*d <= Today.addMonths(3)) return ExpiryVerdict::Warn;
    return ExpiryVerdict::Fine;
}

QString YhjlListSql(const QString& DealerId, const QDate& From, const QDate& To) {
    // Only this dealer's rows are listed, narrowed by Range on yhjl.rq, with no ordering imposed.
    return QStringLiteral("select * from yhjl where 1=1 and yhjl.did=") + Q(DealerId) + Range(QStringLiteral("yhjl.rq"), From, To);
}

QString YhjlInsertSql(const YhjlRecord& R) {
    // The id comes from the did sequence, so the R.Id field is not used on insert.
    return QStringLiteral("insert into yhjl(id, DID, rq, nr, fs, jg, ry) values(did.nextval, ") + Q(R.DealerId) + QStringLiteral(",") +
           SqlDateOrNull(R.Date) + QStringLiteral(",") +
           QStringList{Q(R.Content), Q(R.Method), Q(R.Result), Q(R.Person)}.join(QStringLiteral(",")) + QStringLiteral(")");
}

QString YhjlUpdateSql(const YhjlRecord& R) {
    // All fields, including did, are rewritten, and only the row whose id equals R.Id is targeted.
    return QStringLiteral("update yhjl set rq=") + SqlDateOrNull(R.Date) + QStringLiteral(",nr=") + Q(R.Content) + QStringLiteral(",fs=") +
           Q(R.Method) + QStringLiteral(",jg=") + Q(R.Result) + QStringLiteral(",ry=") + Q(R.Person) + QStringLiteral(",did=") +
           Q(R.DealerId) + QStringLiteral(" where id=") + Q(R.Id);
}

QString YhjlDeleteSql(const QString& Id) { return QStringLiteral("delete from yhjl where id=") + Q(Id); }
