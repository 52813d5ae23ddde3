// Receiving-side documents: kinds, number, save and delete batches, look-ups and line checks.
#include "documents/ShdSql.h"

#include "common/SqlText.h"
#include "documents/FhdSql.h"
#include "documents/uDocSqlParts.h"

using docsql::DateSql;
using docsql::NumOrNull;
using docsql::Ym;
using docsql::Ymd;

namespace {

// Q is shorthand for QuotedStr, which quotes every text value the statements below place into SQL.
QString Q(const QString& v) { return QuotedStr(v); }
// Ends each message that CheckShdLines appends to Collected.
const QString kCR = QStringLiteral("\r");

// Kinds 2 and 3 take the return paths: the source label, the deletion of earlier notes before an
// insert, the fksl running column in ShdBodySql and the "已经返库" duplicate text.
bool Returns(int Lx) { return Lx == 2 || Lx == 3; }

}  // namespace

// ---- kinds -------------------------------------------------------------------------------------------

QString ShdTitle(int Lx) {
    // Any kind other than 2 or 3, including 0 or an unknown value, falls back to the receipt
    // title.
    switch (Lx) {
    case 2: return QStringLiteral("销售退货单");
    case 3: return QStringLiteral("返库单");
    default: return QStringLiteral("收货单");
    }
}

// Only kind 2 has a caption that differs from its title.
QString ShdCaption(int Lx) { return Lx == 2 ? QStringLiteral("销售退货") : ShdTitle(Lx); }

// Any kind other than 2 or 3 gets the supplier label.
QString ShdCounterLabel(int Lx) {
    switch (Lx) {
    case 2: return QStringLiteral("客户");
    case 3: return QStringLiteral("医院");
    default: return QStringLiteral("供货商");
    }
}

QString ShdSourceLabel(int Lx) { return Returns(Lx) ? QStringLiteral("发货单") : QStringLiteral("卖家发货单"); }

QString ShdNumberPrefix(int Lx) {
    switch (Lx) {
    case 2: return QStringLiteral("XSTH");
    case 3: return QStringLiteral("FKD");
    default: return QStringLiteral("SHD");
    }
}

// DayNumberRule receives the company code joined to the kind prefix, so code "A01" with kind 3
// gives "A01-FKD" as the number's lead.
DocNumberRule ShdNumberRule(int Lx, const QString& DealerId, const QString& DealerCode, const QDate& Date) {
    DocNumberRule rule = DayNumberRule(QStringLiteral("shd"), DealerCode + u'-' + ShdNumberPrefix(Lx), DealerId, Ymd(Date));
    // The kind filter goes in front of the rule's own group condition, so receipts and returns of
    // the same company and day count separate sequences.
    rule.GroupCondition = QStringLiteral(" and lx=") + SqlNum(Lx) + rule.GroupCondition;
    return rule;
}

// ---- the save batch ------------------------------------------------------------------------------------

QStringList ShdHeadSql(const ShdHeader& H, bool Edit) {
    // On edit, did, did2, fhdid and lx are not rewritten, so the source and the kind stay as first
    // saved. The old lines are deleted so that ShdLinesSql can insert the lines again, numbered
    // from 1.
    if (Edit)
        return {QStringLiteral("update shd set  rq=") + DateSql(H.Date) + QStringLiteral(",NY=") + Ym(H.Date) +
                    QStringLiteral(",zdrid=") + Q(H.OperatorId) + QStringLiteral(",zdrq=sysdate,did2=") + Q(H.CounterId) +
                    QStringLiteral(",bz=") + Q(H.Remark) + QStringLiteral(",ysry=") + Q(H.Inspector) +
                    QStringLiteral(",bm=") + Q(H.Number) + QStringLiteral(" where id=") + Q(H.Id),
                QStringLiteral("delete from shdmx where shdid=") + Q(H.Id)};
    QStringList out;
    // A new return first removes every earlier shd and shdmx row of the same company and source
    // shipment. Kind 1 skips this step and keeps any earlier receipts.
    if (Returns(H.Lx))
        out << QStringLiteral("delete from shd where did=") + Q(H.DealerId) + QStringLiteral(" and fhdid=") + Q(H.FhdId)
            << QStringLiteral("delete from shdmx where did=") + Q(H.DealerId) + QStringLiteral(" and fhdid=") + Q(H.FhdId);
    // zdrq takes the database's sysdate, not the client clock, and NY is the year-month of the
    // document date.
    out << QStringLiteral("insert into shd(id, did,  did2, zdrid, rq, NY, zdrq, fhdid, fhdbm, xsdid, xsdbm, bm, fhdrq, "
                          "wlfs, wldh,  bz, ysry, lx) values(") +
               Q(H.Id) + u',' + Q(H.DealerId) + u',' + Q(H.CounterId) + u',' + Q(H.OperatorId) + u',' + DateSql(H.Date) +
               u',' + Ym(H.Date) + QStringLiteral(",sysdate,") + Q(H.FhdId) + u',' + Q(H.FhdBm) + u',' + Q(H.XsdId) + u',' +
               Q(H.XsdBm) + u',' + Q(H.Number) + u',' + DateSql(H.FhdDate) + u',' + Q(H.Wlfs) + u',' + Q(H.Wldh) + u',' +
               Q(H.Remark) + u',' + Q(H.Inspector) + u',' + SqlNum(H.Lx) + u')';
    return out;
}

QStringList ShdLinesSql(const ShdHeader& H, const std::vector<ShdLine>& Lines) {
    QStringList out;
    // Every line shares this prefix: a new id from the did.nextval sequence, ndyf from the
    // document month, and the header's ids.
    const QString head = QStringLiteral("insert into shdmx(id, ndyf, shdid, did, did2,  xh, ckid, cpbm,  ph, xlh, txm, scrq, "
                                        "yxq, sl, jg, ssjg, fhdid, fhdmxid, fhzbid, ddbm, CPFJXX, lx)values(did.nextval,") +
                         Ym(H.Date) + u',' + Q(H.Id) + u',' + Q(H.DealerId) + u',' + Q(H.CounterId) + u',';
    // xh follows the order of Lines starting at 1. An empty vector yields an empty list.
    int xh = 0;
    for (const ShdLine& l : Lines)
        out << head + SqlNum(++xh) + u',' + Q(l.Ckid) + u',' + Q(l.Cpbm) + u',' + Q(l.Ph) + u',' + Q(l.Xlh) + u',' +
                   Q(l.Txm) + u',' + Q(l.Scrq) + u',' + Q(l.Yxq) + u',' + SqlNum(l.Sl) + u',' + NumOrNull(l.Jg) + u',' +
                   NumOrNull(l.Ssjg) + u',' + Q(l.FhdId) + u',' + Q(l.FhdmxId) + u',' + Q(l.Fhzbid) + u',' + Q(l.Ddbm) +
                   u',' + Q(l.Cpfjxx) + u',' + SqlNum(H.Lx) + u')';
    return out;
}

QStringList ShdBodySql(const ShdHeader& H, const std::vector<ShdLine>& Lines, const ShdSaveOptions& O) {
    // The lines come first so that the later sums over shdmx (ysslsum, SLSUM, JESUM) already see
    // them.
    QStringList out = ShdLinesSql(H, Lines);
    const QString id = Q(H.Id), source = Q(H.FhdId), date = DateSql(H.Date);
    // Copies the order id, order number and shipment kind from the source. With no FhdId the
    // subquery finds no row, so Oracle sets these three columns to null.
    out << QStringLiteral("update shd set (ddid, ddbm, fhdlx)=(select ddid, ddbm, lx from fhd  where fhd.id=shd.fhdid and "
                          "fhd.id=") + source + QStringLiteral(") where shd.id=") + id;
    const bool withSource = !H.FhdId.isEmpty();
    // Lines without a source line (barcode import) keep no running quantity.
    auto perLine = [&](const char* column) {
        for (const ShdLine& l : Lines)
            if (!l.FhdmxId.isEmpty())
                out << QStringLiteral("update fhdmx set ") + QLatin1String(column) + u'=' + SqlNum(l.Sl) +
                           QStringLiteral(" where id=") + Q(l.FhdmxId);
    };
    // For a receipt with a source, this writes the receipt's id, number and date (into both
    // buyer_shdrq and shdrq) and the sum of this receipt's shdmx quantities into the shipment.
    if (H.Lx == 1 && withSource) {
        perLine("yssl");
        out << QStringLiteral("update fhd set (buyer_shdid,buyer_shdbm, buyer_shdrq, shdrq, ysslsum) =  (select") + id +
                   u',' + Q(H.Number) + u',' + date + u',' + date + QStringLiteral(", sum(sl) from shdmx where shdid=") + id +
                   QStringLiteral(" )where id=") + source;
    }
    // A receipt with no source has no shipment prices to copy, so AbcPriceSql runs over this
    // receipt's lines with the columns ssjg and jg.
    if (H.Lx == 1 && !withSource)
        out << AbcPriceSql({QStringLiteral("shdmx"), QStringLiteral("shdid"), H.Id}, H.DealerId, QStringLiteral("ssjg"),
                           QStringLiteral("jg"));
    // fkslsum sums fksl over all lines of the source shipment. ysslsum, by contrast, sums only
    // this receipt's shdmx.
    if (Returns(H.Lx) && withSource) {
        perLine("fksl");
        out << QStringLiteral("update fhd set (fkdid, fkrq, fkny, fkdbm, fkslsum) = (select ") + id + u',' + date + u',' +
                   Ym(H.Date) + u',' + Q(H.Number) + QStringLiteral(",sum(fksl)    from fhdmx where fhdid=") + source +
                   QStringLiteral(") where id=") + source;
    }
    out << QStringLiteral("update shd set (SLSUM, JESUM)= (select sum(nvl(sl,0)), sum(nvl(sl,0)*nvl(ssjg,0)) from shdmx "
                          "where shdid=") + id + QStringLiteral(") where id=") + id;
    // Both server procedures run only for kind 1. They come last, after the totals are written.
    if (H.Lx == 1 && O.Ysdbz) out << QStringLiteral("{call qxrt.sc_ysd(") + id + QStringLiteral(")}");
    if (H.Lx == 1 && !O.HeadLevelOutWarehouse) out << QStringLiteral("{call qxrt.sc_jckc_shd(") + id + QStringLiteral(")}");
    return out;
}

// ---- deleting --------------------------------------------------------------------------------------------

QStringList ShdDeleteSql(const ShdDeleteTarget& T) {
    QStringList out;
    const QString id = Q(T.Id), did = Q(T.DealerId);
    if (!T.FhdId.isEmpty()) {
        // Kind 1 takes back yssl; every other kind takes back fksl.
        const QString column = T.Lx == 1 ? QStringLiteral("yssl") : QStringLiteral("fksl");
        // Subtracts this document's quantity summed per fhdmxid. The exists clause limits the
        // update to the lines it touched, because any other line would get column minus a missing
        // row, which is null.
        out << QStringLiteral("update fhdmx set ") + column + u'=' + column +
                   QStringLiteral("- (select sl from (select fhdmxid, sum(sl) sl from shdmx where shdid= ") + id +
                   QStringLiteral(" and did=") + did +
                   QStringLiteral(" group by fhdmxid) t   where  t.fhdmxid=fhdmx.id ) where exists (select id from shdmx "
                                  "where did=") + did + QStringLiteral(" and shdid=") + id +
                   QStringLiteral(" and fhdmxid=fhdmx.id)");
        // Only a receipt clears the buyer columns. A return leaves fkdid and the other fk columns
        // of the shipment unchanged.
        if (T.Lx == 1)
            out << QStringLiteral("update fhd set buyer_shdid=null, buyer_shdbm=null, buyer_shdrq=null, ysslsum=0 where id=") +
                       Q(T.FhdId);
    }
    // The acceptance vouchers made from the receipt go with it, and their quantities leave the shipment lines.
    const QString vouchers = QStringLiteral("(select id from ysd where shdid=") + id + QStringLiteral(" and did=") + did + u')';
    // jysl must be reduced before ysdmx is deleted, because the subquery reads ysdmx. nvl treats a
    // null jysl as 0, and exists again protects lines that no voucher touched.
    out << QStringLiteral("update fhdmx set jysl=nvl(jysl, 0) - (select sum(sl) from ysdmx where ysdid in ") + vouchers +
               QStringLiteral(" and ysdmx.fhdmxid=fhdmx.id) where exists (select id from ysdmx where ysdid in ") + vouchers +
               QStringLiteral(" and ysdmx.fhdmxid=fhdmx.id)")
        << QStringLiteral("delete from ysdmx where ysdid in ") + vouchers
        << QStringLiteral("delete from ysd where shdid=") + id + QStringLiteral(" and did=") + did;
    // For the document and for the linked consignment receipt, lines are deleted before the
    // header. An empty id is skipped.
    for (const QString& doc : {T.Id, T.JckcShdId}) {
        if (doc.isEmpty()) continue;
        out << QStringLiteral("delete from shdmx where shdid=") + Q(doc) << QStringLiteral("delete from shd where id=") + Q(doc);
    }
    return out;
}

// ---- loading and pickers ----------------------------------------------------------------------------------

QStringList ShdLoadSql(int Lx, const QString& Id) {
    // Kind 3 takes the counterparty name from yy and the other kinds take it from dealer. Both
    // appear as khmc.
    const QString counter = Lx == 3 ? QStringLiteral("yy") : QStringLiteral("dealer");
    return {QStringLiteral("select shd.*, d.mc khmc  from shd, ") + counter +
                QStringLiteral(" d  where shd.did2=d.id and shd.id=") + Q(Id),
            QStringLiteral("select shdmx.*, ck.mc ckmc, cp.mc cpmc, cp.zcpm, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho "
                           "from shdmx, cp, ck  where shdmx.cpbm = cp.bm and shdmx.ckid=ck.id and shdid=") +
                Q(Id) + QStringLiteral(" order by shdmx.xh")};
}

QString ShdShipmentPickerSql(const QString& DealerId) {
    const QString did = Q(DealerId);
    // A shipment is listed when it is addressed to the company, is of kind 1, 2 or 5, has a zero
    // or null hzbz, has no buyer receipt yet, and has at least one line whose open quantity is
    // non-zero.
    return QStringLiteral("select fhd.id, fhd.bm, fhd.wlfs, fhd.wldh, fhd.qzckdh, fhd.rq, dealer.id khid,dealer.mc khmc, "
                          "fhd.xsdid, fhd.xsdbm, fhd.zxdh, fhd.ddbm ,fhd.tsbz from fhd, dealer where fhd.did=dealer.id and "
                          "fhd.did2=") + did +
           QStringLiteral(" and fhd.lx in (1, 2, 5) and nvl(fhd.hzbz, 0)=0 and FHD.BUYER_SHDID IS NULL and exists (select fhdmx.id from fhdmx where "
                          "fhdmx.fhdid=fhd.id and fhdmx.did2=") + did +
           QStringLiteral(" and nvl(fhdmx.sl, 0) - nvl(fhdmx.yssl, 0) - nvl(fhdmx.fksl, 0) <>0) and (fhd.did='0' "
                          "or (fhd.did<>'0' and fhd.xsqrbz=1 and fhd.ny>=202211  ) or fhd.lx=5) order by fhd.bm desc");
}

QString ShdShipmentLinesSql(const QString& FhdId, const QString& DealerId, const QString& Tsbz, bool StartAtZero) {
    // The open quantity is, for example, sl 10, yssl 4 and fksl null giving 10 − 4 − 0 = 6.
    const QString open = QStringLiteral("nvl(fhdmx.sl, 0) - nvl(fhdmx.yssl, 0) - nvl(fhdmx.fksl, 0)");
    // With StartAtZero the sl column starts at 0, while fhsl still carries the open quantity.
    const QString qty = StartAtZero ? QStringLiteral("0") : open;
    QString marker;
    // Only "QX" and "JCKC" add the ck join, matching warehouse ids that end in QXCK or JCKC. Any
    // other Tsbz lists the lines without a warehouse.
    if (Tsbz == QLatin1String("QX")) marker = QStringLiteral("%QXCK");
    if (Tsbz == QLatin1String("JCKC")) marker = QStringLiteral("%JCKC");
    QString sql = QStringLiteral("select fhdmx.fhdid, fhdmx.id fhdmxid, fhdmx.fhzbid, fhdmx.cpbm, fhdmx.ph, fhdmx.xlh, "
                                 "fhdmx.txm, fhdmx.scrq, fhdmx.yxq, ") +
                  open + QStringLiteral(" fhsl, ") + qty +
                  QStringLiteral(" sl, fhdmx.jg, fhdmx.ssjg, fhdmx.ddbm, cp.mc cpmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, "
                                 "cp.xh xho, cp.fjxx cpfjxx");
    if (!marker.isEmpty()) sql += QStringLiteral(", ck.id ckid, ck.mc ckmc");
    sql += QStringLiteral(" from fhdmx, cp");
    if (!marker.isEmpty()) sql += QStringLiteral(", ck");
    // The test is <>0, so lines with a negative open quantity are listed too.
    sql += QStringLiteral(" where fhdmx.cpbm=cp.bm and fhdmx.fhdid=") + Q(FhdId) + QStringLiteral(" and ") + open +
           QStringLiteral(" <>0");
    if (!marker.isEmpty())
        sql += QStringLiteral(" and ck.did=") + Q(DealerId) + QStringLiteral(" and ck.id like ") + Q(marker) + u' ';
    return sql + QStringLiteral(" order by fhdmx.xh");
}

QString ShdDuplicateSql(const QString& DealerId, const QString& FhdId, const QString& EditId) {
    QString sql = QStringLiteral("select count(*) cnt from shd where did=") + Q(DealerId) + QStringLiteral(" and fhdid=") +
                  Q(FhdId);
    // When editing, the document itself is left out so that it does not count as its own
    // duplicate.
    if (!EditId.isEmpty()) sql += QStringLiteral(" and id<>") + Q(EditId);
    return sql;
}

// ---- checks --------------------------------------------------------------------------------------------

ShdLineVerdict CheckShdLines(int Lx, bool OutWarehouse, const std::vector<ShdCheckLine>& Lines,
                             const QDateTime& ServerTime) {
    ShdLineVerdict v;
    int n = 0;
    for (const ShdCheckLine& l : Lines) {
        // The row label counts from 1 over every line, including lines that skip the later checks.
        const QString row = QStringLiteral("第") + QString::number(++n) + QStringLiteral("行，");
        // A consignment warehouse on any line ends the walk at once, for every kind. Warnings and
        // messages from earlier lines stay in the returned verdict.
        if (l.Ckid.contains(QLatin1String("JCKC"))) {
            v.Stop = row + QStringLiteral("代销仓库不能操作");
            return v;
        }
        // The remaining checks apply only to kind 1, only when the login is an outside warehouse,
        // and only when the line carries Fhsl.
        if (Lx != 1 || !OutWarehouse || !l.Fhsl) continue;
        // The expiry checks run only when Yxq is a 10-character dashed yyyy-MM-dd date. Any other
        // text skips them, but the quantity check below still runs.
        if (l.Yxq.size() == 10 && l.Yxq.contains(u'-')) {
            const QDate d = QDate::fromString(l.Yxq, QStringLiteral("yyyy-MM-dd"));
            if (d.isValid()) {
                const QDateTime at(d, QTime(0, 0));
                // Expiry is taken at midnight of its day. An expiry on the server's own day is
                // already earlier than the server time, so it is collected as expired rather than
                // warned.
                if (at > ServerTime && WholeMonthsBetween(at, ServerTime) <= 3)
                    v.Warnings << row + QStringLiteral("有效期不足三个月");
                if (at < ServerTime) v.Collected += row + QStringLiteral("产品已过有效期，请立即退货") + kCR;
            }
        }
        // A received quantity that differs from the open one is collected, whether or not the
        // expiry was checked.
        if (*l.Fhsl != l.Sl) v.Collected += row + QStringLiteral("收货数量不正确") + kCR;
    }
    return v;
}

QString ShdDuplicateText(int Lx, const QString& FhdBm, int Count) {
    // A count of 0 or less means no duplicate and returns empty text.
    if (Count <= 0) return {};
    if (Returns(Lx)) return QStringLiteral("该发货单已经返库");
    // A kind 1 duplicate is reported only when the source number contains "DHD". Otherwise the
    // result is empty even when Count is above 0.
    if (FhdBm.contains(QLatin1String("DHD"))) return QStringLiteral("该发货单已经收货");
    return {};
}
