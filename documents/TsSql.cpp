// Complaints and their pictures: reads and statements.
#include "documents/TsSql.h"

#include "common/SqlText.h"
#include "documents/ZxdSql.h"
#include "forms/base/uReportConditions.h"

#include <QFileInfo>

namespace {

QString Q(const QString& v) { return QuotedStr(v); }
// The complaint insert and the reply insert both append their values to this column list by
// position. A column added here must be added at the same place in both.
const QString kColumns = QStringLiteral("insert into xxfk(id,did,did2,czyid,ddid,fhdid,fhdbm,wt,df,lxfs,fjid,fksj,dmc,czymc,sfhf,"
                                        "pgyj,clyj,sfbf,wlfs,wldh,sfjs,clbz,clid) ");

// The newest row of the kind: ordered first, then limited.
QString Latest(const QString& ShipmentId, int Sfhf) {
    // The sort is in the inner query and rownum is applied outside it, because Oracle numbers rows
    // before an order by in the same query. This way the one row kept is the highest id.
    return QStringLiteral("select * from (select * from xxfk where fhdid=") + Q(ShipmentId) + QStringLiteral(" and sfhf=") +
           SqlNum(Sfhf) + QStringLiteral(" order by id desc) where rownum=1");
}

}  // namespace

// sfhf 0 is the row written by TsInsertSql (the complaint). sfhf 1 is the row written by
// TsReplyInsertSql (the reply).
QStringList TsLoadSql(const QString& ShipmentId) { return {Latest(ShipmentId, 0), Latest(ShipmentId, 1)}; }

// A new complaint gets sfhf 0, clbz 0 and fksj from the server's sysdate. Its answer fields and
// clid stay null.
QString TsInsertSql(const TsComplaint& C) {
    return kColumns + QStringLiteral("values( ") + Q(C.Id) + u',' + Q(C.DealerId) + u',' + Q(C.SenderId) + u',' +
           Q(C.OperatorId) + QStringLiteral(",null,") + Q(C.ShipmentId) + u',' + Q(C.ShipmentNo) + u',' + Q(C.Wt) +
           QStringLiteral(",null,") + Q(C.Lxfs) + QStringLiteral(",null,sysdate,") + Q(C.DealerName) + u',' +
           Q(C.OperatorName) + QStringLiteral(",0,null,null,null,null,null,null,0,null)");
}

QStringList TsReplyInsertSql(const TsReply& R) {
    // The reply copies the complaint's shipment columns but swaps did and did2, so it is filed
    // under the company the complaint was addressed to. It gets sfhf 1 and clbz 1, and clid links
    // it back to the complaint, which is the join TsListSql uses. The second statement then sets
    // clbz 1 on every xxfk row of the same shipment, so earlier complaints on it count as handled
    // too.
    return {kColumns + QStringLiteral("select ") + Q(R.Id) + QStringLiteral(", did2, did, ") + Q(R.OperatorId) +
                QStringLiteral(", null, fhdid,fhdbm, null, null, null, null, sysdate, ") + Q(R.DealerName) + u',' +
                Q(R.OperatorName) + QStringLiteral(", 1, ") + Q(R.Pgyj) + u',' + Q(R.Clyj) + u',' + SqlNum(R.Sfbf ? 1 : 0) +
                u',' + Q(R.Wlfs) + u',' + Q(R.Wldh) + u',' + SqlNum(R.Sfjs ? 1 : 0) + QStringLiteral(", 1, ") +
                Q(R.ComplaintId) + QStringLiteral(" from xxfk  where id=") + Q(R.ComplaintId),
            QStringLiteral("update xxfk set clbz=1 where fhdid in(select fhdid from xxfk where id=") + Q(R.ComplaintId) +
                u')'};
}

// Only the answer fields change here; links, times and names keep their inserted values.
QString TsReplyUpdateSql(const TsReply& R) {
    return QStringLiteral("update xxfk set  pgyj=") + Q(R.Pgyj) + QStringLiteral(", clyj=") + Q(R.Clyj) +
           QStringLiteral(", sfbf=") + SqlNum(R.Sfbf ? 1 : 0) + QStringLiteral(", wlfs=") + Q(R.Wlfs) +
           QStringLiteral(", wldh=") + Q(R.Wldh) + QStringLiteral(", sfjs=") + SqlNum(R.Sfjs ? 1 : 0) +
           QStringLiteral(" where id=") + Q(R.Id);
}

QString TsPicturePath(const QString& Folder, const QDate& Day, const QString& Id, const QString& LocalFile) {
    const QString suffix = QFileInfo(LocalFile).suffix();
    // The extension comes from QFileInfo::suffix, the text after the last dot with its case kept:
    // "scan.PNG" gives ".PNG". A file without an extension gets no dot.
    return JoinServerPath(Folder, Day.toString(QStringLiteral("yyyy\\MM\\dd\\")) + Id +
                                      (suffix.isEmpty() ? QString() : u'.' + suffix));
}

QString TsPictureInsertSql(const QString& ServerPath, const QString& LocalFile, const QString& OwnerId) {
    // The id comes from the xid sequence. The file name is stored without its local folder, and
    // zbname 'xxfk' names the owner's table.
    return QStringLiteral("insert into fj(id, file_path, file_name, file_contenttype, type, scbz, zhbz, zbid, zbname) "
                          "values(xid.nextval, ") +
           Q(ServerPath) + u',' + Q(QFileInfo(LocalFile).fileName()) + QStringLiteral(", 'image', 1, 0, 1, ") + Q(OwnerId) +
           QStringLiteral(", 'xxfk')");
}

// This matches on zbid alone, whatever zbname the row holds.
QString PicturesSql(const QString& OwnerId) { return QStringLiteral("select * from fj where zbid=") + Q(OwnerId); }

QString TsListSql(const QString& DealerId, const QString& Clbz, const QDate& From, const QDate& To) {
    // The outer join on hf.clid keeps complaints without a reply; their hf columns come back null.
    // sfbf is shown as yes/no text.
    ReportConditions c(QStringLiteral("select fk.id, fk.fksj, d.bm dbm, d.mc dmc, fk.lxfs, fk.fhdbm, fk.fhdid,  fk.wt, hf.id hfid, "
                                      "hf.pgyj, hf.clyj, case when hf.sfbf=1 then '是' else '否' end sfbf, hf.wlfs, hf.wldh  "
                                      "from Xxfk fk,  xxfk hf, dealer d  where fk.sfhf=0 and fk.id = hf.clid(+) and fk.did = "
                                      "d.id  and fk.did2=") +
                       Q(DealerId));
    // "9" adds no condition. Any other value goes through toInt, and nvl counts a null clbz as 0.
    if (Clbz != QLatin1String("9")) c.Fixed(QStringLiteral(" and nvl(fk.clbz,0)=") + SqlNum(Clbz.toInt()));
    c.DateFrom(QStringLiteral(" and fk.fksj>=to_date("), From).DateTo(QStringLiteral(" and fk.fksj<=to_date("), To);
    return c.text();
}

QString XxfkRowSql(const QString& Id) { return QStringLiteral("select * from xxfk where id=") + Q(Id); }
