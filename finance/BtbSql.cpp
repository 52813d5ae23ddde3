/*
 * Builds the SQL text for surgery registrations (btb header, btbmx lines, fj attachments) as
 * strings for the server client to run, together with the number rule, the upload paths and the
 * line amount. The editor's save is two batches: BtbHeadSql inserts the header, or on edit deletes
 * replaced pictures, updates it and removes its lines. BtbBodySql then adds the fj rows, the
 * numbered lines, the btsl recomputation of the sales notes involved and the hospital statement.
 * The list deletes through BtbDeleteSql, and the import stages checked rows in btb_imp, fills
 * their hospital ids and lets the server procedure convert them.
 */
#include "finance/BtbSql.h"

#include "common/SqlText.h"
#include "forms/base/uSelectSql.h"

#include <QFileInfo>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Shorthand for QuotedStr, through which every text value of these statements goes.
QString q(const QString& s) { return QuotedStr(s); }

}  // namespace

QString BtbAttachment::Name() const { return QFileInfo(LocalPath).fileName(); }

// The date goes in as yyyyMMdd; clearing OwnerColumn keeps the day's count from being limited to
// the dealer's own registrations.
DocNumberRule BtbNumberRule(const QString& DealerId, const QDate& Date) {
    const QString ymd = Date.toString(u"yyyyMMdd"_s);
    DocNumberRule r = DayNumberRule(u"BTB"_s, u"BT"_s, DealerId, ymd);
    r.OwnerColumn.clear();
    return r;
}

// For example, with upload folder U, a server time in month 3 on day 7, id A1 and file x.JPG, the
// result is U\<year>\3\7\A1.JPG; a file without an extension gets no dot.
QString BtbServerPath(const QString& UploadPath, const QDateTime& ServerTime, const QString& Id, const QString& LocalPath) {
    const QDate d = ServerTime.date();
    const QString suffix = QFileInfo(LocalPath).suffix();
    return UploadPath + u'\\' + QString::number(d.year()) + u'\\' + QString::number(d.month()) + u'\\' +
           QString::number(d.day()) + u'\\' + Id + (suffix.isEmpty() ? QString() : u"."_s + suffix);
}

// Fj[0] comes before Fj[1]; unchanged pictures and those without an id are not sent.
std::vector<BtbUpload> BtbUploads(const BtbHeader& Header, const QString& UploadPath, const QDateTime& ServerTime) {
    std::vector<BtbUpload> out;
    for (const BtbAttachment& a : Header.Fj)
        if (a.Changed && !a.Id.isEmpty())
            out.push_back({a.Id, a.LocalPath, BtbServerPath(UploadPath, ServerTime, a.Id, a.LocalPath), a.Name()});
    return out;
}

// For example, 3 x 0.1 gives 0.30000000000000004 in binary; times 10000 that is about
// 3000.0000000000005, which rounds to 3000, giving 0.3.
double BtbAmount(int sl, double jg) {
    // Four decimal places as the column holds them, without the binary residue of the product.
    return std::round(double(sl) * jg * 10000.0) / 10000.0;
}

// The (+) outer joins keep the registration when bmid or ryid is empty, leaving bmmc or rymc null.
QStringList BtbLoadSql(const QString& Id) {
    return {u"select  btb.*,   bm.mc bmmc,   r.mc rymc from  btb, ry bm, ry r  where btb.bmid = bm.id(+) and btb.ryid = r.id(+) and btb.id="_s +
                q(Id),
            u"select btbmx.*,  cp.mc cpmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho from btbmx, cp  where btbmx.cpbm = cp.bm   and btid="_s +
                q(Id) + u" order by btbmx.xh"_s};
}

// Both branches take only notes with a line of this dealer where sl - btsl > 0. lx=2 notes join
// their customer through did2, lx=1 notes through yyid with an outer join; the union is ordered by
// bm descending.
QString BtbNotePickerSql(const QString& DealerId) {
    const QString open = u" and exists(select id from xsdmx where  xsdmx.sl - nvl(xsdmx.btsl, 0)>0 and  xsdmx.xsdid=xsd.id and xsdmx.did="_s +
                         q(DealerId) + u" )"_s;
    return u"select * from (select xsd.id, xsd.bm, xsd.rq, yy.id khid, yy.mc khmc from xsd, yy where xsd.lx=2 and  xsd.did2=yy.id  and xsd.did="_s +
           q(DealerId) + open + u" union all "_s +
           u"select xsd.id, xsd.bm, xsd.rq, yy.id khid, yy.mc khmc from xsd, yy where xsd.lx=1 and  xsd.yyid=yy.id(+)  and xsd.did="_s +
           q(DealerId) + open + u" ) t order by t.bm desc"_s;
}

// Aliases give the note's columns the btbmx names (xsdid as fhdid, id as fhdmxid), and fhzbid is a
// constant 0.
QString BtbNoteLinesSql(const QString& NoteId) {
    return u"select xsdmx.xsdid fhdid, xsdmx.id fhdmxid, 0  fhzbid,  xsdmx.ckid, ck.mc ckmc, xsdmx.cpbm, xsdmx.ph, xsdmx.xlh, xsdmx.txm,  xsdmx.sl ,xsdmx.jg, xsdmx.ssjg , cp.mc cpmc, cp.dl, cp.xl, cp.cplb, cp.gg, cp.xh xho  , xsdmx.scrq, xsdmx.yxq   from xsdmx, cp , ck   where xsdmx.cpbm = cp.bm  and xsdmx.ckid = ck.id  and xsdid="_s +
           q(NoteId) + u" order by xsdmx.xh"_s;
}

// For example, with sl 10 and btsl 7, three of which this registration holds, kysl is 10 - 7 + 3 =
// 6.
QString BtbOpenQuantitySql(const QString& DealerId, const QString& Id, const QStringList& LineIds) {
    QStringList ids;
    for (const QString& l : LineIds) ids << q(l);
    return u"select xsdmx.id, xsdmx.sl - nvl(xsdmx.btsl, 0) + nvl((select sum(b.sl) from btbmx b where b.btid="_s + q(Id) +
           u" and b.did="_s + q(DealerId) + u" and b.fhdmxid=xsdmx.id), 0) kysl from xsdmx where xsdmx.id in ("_s +
           ids.join(u", "_s) + u")"_s;
}

// The insert writes both attachment slots' ids and names whether chosen or not. On edit the number
// is written from Header.Number.
QStringList BtbHeadSql(const BtbHeader& h, bool Edit) {
    const QString d = h.Date.toString(u"yyyyMMdd"_s);
    if (!Edit) {
        return {u"insert into btb(id, did,  rq, zdrid, zdrq,  bm,  bz, yyid, yy, ysid, ys, br, bmid, ryid, fhdid, fhdbm, zyh, fphm, fjid1, fjid2, fj1name, fj2name) values("_s +
                QStringList{q(h.Id), q(h.DealerId), u"to_date("_s + q(d) + u", 'yyyyMMdd')"_s, q(h.OperatorId), u"sysdate"_s,
                            q(h.Number), q(h.Remark), q(h.YyId), q(h.Yy), q(h.YsId), q(h.Ys), q(h.Br), q(h.BmId), q(h.RyId),
                            q(h.FhdId), q(h.FhdBm), q(h.Zyh), q(h.Fphm), q(h.Fj[0].Id), q(h.Fj[1].Id), q(h.Fj[0].Name()),
                            q(h.Fj[1].Name())}
                    .join(u","_s) +
                u")"_s};
    }
    QStringList out;
    QString pictures;
    // Each delete reads the old fjid through its subquery, so it has to come before the update
    // that repoints the slot.
    for (int i = 0; i < 2; ++i) {
        const BtbAttachment& a = h.Fj[i];
        if (!a.Changed || a.Id.isEmpty()) continue;
        const QString n = QString::number(i + 1);
        out << u"delete from fj where id in (select fjid"_s + n + u" from btb where id="_s + q(h.Id) + u")"_s;
        pictures += u", fjid"_s + n + u"="_s + q(a.Id) + u", fj"_s + n + u"name="_s + q(a.Name());
    }
    out << u"update btb set  rq=to_date("_s + q(d) + u", 'yyyyMMdd'), zdrq=sysdate, bz="_s + q(h.Remark) + u", bm="_s +
               q(h.Number) + u", yyid="_s + q(h.YyId) + u", yy="_s + q(h.Yy) + u", ysid="_s + q(h.YsId) + u", ys="_s + q(h.Ys) +
               u", br="_s + q(h.Br) + u", bmid="_s + q(h.BmId) + u", ryid="_s + q(h.RyId) + u", fhdid="_s + q(h.FhdId) +
               u", fhdbm="_s + q(h.FhdBm) + u", zyh="_s + q(h.Zyh) + u", fphm="_s + q(h.Fphm) + pictures + u" where id="_s +
               q(h.Id);
    // Every line is removed here because BtbBodySql inserts all current lines again.
    out << u"delete from btbmx where btid="_s + q(h.Id);
    return out;
}

QString BtslRecomputeSql(const QString& DealerId, const QString& NoteId) {
    // Lines no registration of the dealer points at get 0 through nvl.
    return u"update xsdmx set btsl=nvl((select sum(b.sl) from btbmx b where b.did="_s + q(DealerId) +
           u" and b.fhdmxid=xsdmx.id), 0) where xsdmx.xsdid="_s + q(NoteId);
}

// The fj rows come first, then lines numbered xh 1, 2, ... in vector order with ids from
// did.nextval. The btsl recomputes follow, so they count the new lines.
QStringList BtbBodySql(const BtbHeader& h, const std::vector<BtbLine>& Lines, const std::vector<BtbUpload>& Uploads) {
    QStringList out;
    for (const BtbUpload& u : Uploads)
        out << u"insert into fj(id, did, bm, mc, path, lx) values("_s + q(u.Id) + u","_s + q(h.DealerId) + u",null,"_s +
                   q(u.Name) + u","_s + q(u.ServerPath) + u",2)"_s;
    int n = 0;
    for (const BtbLine& l : Lines)
        out << u"insert into btbmx(id, btid, did, xh,  cpbm,  ph, xlh, txm, scrq, yxq, sl, jg, je, fhdid, fhdmxid, fhzbid)values(did.nextval,"_s +
                   QStringList{q(h.Id), q(h.DealerId), SqlNum(++n), q(l.cpbm), q(l.ph), q(l.xlh), q(l.txm), q(l.scrq), q(l.yxq),
                               SqlNum(l.sl), SqlNum(l.jg), SqlNum(BtbAmount(l.sl, l.jg)), q(l.fhdid), q(l.fhdmxid), q(l.fhzbid)}
                       .join(u","_s) +
                   u")"_s;
    // The note chosen now and the one referenced before, so a line that lost its registration lets go of it.
    if (!h.FhdId.isEmpty()) out << BtslRecomputeSql(h.DealerId, h.FhdId);
    if (!h.PrevFhdId.isEmpty() && h.PrevFhdId != h.FhdId) out << BtslRecomputeSql(h.DealerId, h.PrevFhdId);
    // Only when a hospital is chosen.
    if (!h.YyId.isEmpty()) out << FavouriteHospitalSql(h.DealerId, h.YyId);
    return out;
}

// Either bound may be invalid, and then it is left out; the upper bound runs to 23:59:59 so rows
// with a time on the last day are included.
QString BtbListSql(const QString& DealerId, const QDate& From, const QDate& To) {
    QString sql = u"select * from btb where did="_s + q(DealerId);
    if (From.isValid()) sql += u" and btb.rq>=to_date("_s + q(From.toString(u"yyyyMMdd"_s)) + u", 'yyyyMMdd')"_s;
    if (To.isValid()) sql += u" and btb.rq<=to_date("_s + q(To.toString(u"yyyyMMdd"_s) + u"235959"_s) + u", 'yyyyMMddhh24miss')"_s;
    return sql + u" order by bm "_s;
}

QStringList BtbDeleteSql(const QString& DealerId, const QString& Id, const QString& NoteId) {
    // Lines and header go before the recompute, so the deleted lines no longer count in btsl.
    QStringList out{u"delete from btbmx where btid="_s + q(Id), u"delete from btb where id="_s + q(Id)};
    if (!NoteId.isEmpty()) out << BtslRecomputeSql(DealerId, NoteId);
    return out;
}

QString BtbImportRowError(const BtbImportRow& r) {
    if (r.Yymc.isEmpty()) return u"行，医院不能为空"_s;
    if (r.Ys.isEmpty()) return u"行，医生不能为空"_s;
    if (r.Br.isEmpty()) return u"行，病人不能为空"_s;
    if (r.Zyh.isEmpty()) return u"行，住院号不能为空"_s;
    if (r.Cpbm.isEmpty()) return u"行，产品编码不能为空"_s;
    // A row needs a batch or a barcode; one of them is enough.
    if (r.Ph.isEmpty() && r.Txm.isEmpty()) return u"行，批号和条形码不能同时为空"_s;
    return {};
}

QString BtbImportDate(const QString& Text) {
    // The zero-padded form is tried first, then the unpadded one; either way the result comes back
    // zero-padded.
    for (const QString& f : {u"yyyy-MM-dd"_s, u"yyyy-M-d"_s}) {
        const QDate d = QDate::fromString(Text, f);
        if (d.isValid()) return d.toString(u"yyyy-MM-dd"_s);
    }
    return {};
}

// A batch wins when given. A barcode under 11 characters is matched whole; a longer one matches nd
// and yf against characters 2-3 and 4-5 and compares TxmRaw among uncancelled rows, with rownum=1
// so the count is 0 or 1.
QString BtbBatchCountSql(const BtbImportRow& r) {
    if (!r.Ph.isEmpty())
        return u" select count(*) cnt from txm where cpbm="_s + q(r.Cpbm) + u" and ph="_s + q(r.Ph);
    if (r.Txm.size() < 11) return u" select count(*) cnt   "_s + u" from txm where  txm="_s + q(r.Txm);
    return u" select count(*) cnt   "_s + u" from txm where  "_s + u" txm.nd="_s + q(r.Txm.mid(2, 2)) + u" and txm.yf="_s +
           q(r.Txm.mid(4, 2)) + u"  and txm="_s + q(r.TxmRaw) + u" and nvl(cdbz, '0')='0' and rownum=1"_s;
}

// Row i's count joins check i / kImportCheckGroup: the first row of each group starts its BatchSql
// and the others follow after union all. ImportCountChecks must return a check for each such
// group.
std::vector<CountCheck> BtbImportChecks(const std::vector<BtbImportRow>& Rows) {
    std::vector<ImportCheckRow> rows;
    for (const BtbImportRow& r : Rows) rows.push_back({r.Row, r.Cpbm, r.Yymc});
    std::vector<CountCheck> checks = ImportCountChecks(rows, FollowUpHospitalCount);
    for (size_t i = 0; i < Rows.size(); ++i) {
        QString& batch = checks[i / kImportCheckGroup].BatchSql;
        if (i % kImportCheckGroup != 0) batch += u" union all "_s;
        batch += BtbBatchCountSql(Rows[i]);
    }
    return checks;
}

QString BtbImportDeleteSql(const QString& DealerId) { return u"delete from btb_imp where did="_s + q(DealerId); }

// r.Ssrq is expected in yyyy-MM-dd, as BtbImportDate returns it.
QString BtbImportInsertSql(const QString& DealerId, const QString& OperatorId, const QString& OperatorName,
                           const BtbImportRow& r) {
    return u"insert into btb_imp(did, zdrid, zdr, zdrq, ssrq, yymc, ys, br, zyh, cpbm, ph, txm, sl) values("_s +
           QStringList{q(DealerId), q(OperatorId), q(OperatorName), u"sysdate"_s,
                       u"to_date("_s + q(r.Ssrq) + u", 'yyyy-MM-dd')"_s, q(r.Yymc), q(r.Ys), q(r.Br), q(r.Zyh), q(r.Cpbm),
                       q(r.Ph), q(r.Txm), SqlNum(r.Sl)}
               .join(u","_s) +
           u")"_s;
}

QString BtbImportHospitalIdSql(const QString& DealerId) {
    // Fills yyid only where it is still null, from a live hospital (scbz=0) whose name matches
    // exactly.
    return u"update btb_imp set yyid=(select id from yy where yy.mc=btb_imp.yymc and yy.scbz=0) where yyid is null and yymc is not null and did="_s +
           q(DealerId);
}

// The conversion of the staged rows into registrations happens in the server procedure.
QString BtbConvertSql(const QString& DealerId) { return u"call qxrt.sc_btb("_s + q(DealerId) + u")"_s; }
