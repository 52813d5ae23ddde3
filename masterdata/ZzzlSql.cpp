/*
 * Builds the SQL text and the checks behind the licence page: the list query with its filters, the
 * colour rule, the one-statement review updates, and the statement lists of delete and save, which
 * put their log line last. Every value goes into the text through QuotedStr. None of these
 * functions runs anything, so callers execute the returned strings or lists in order. Deleting
 * only sets scbz, which the list query filters on, and saving an edit puts the review back to
 * pending, so a changed licence needs a new approval.
 */
#include "masterdata/ZzzlSql.h"

#include "common/SqlText.h"

using namespace Qt::StringLiterals;

QString SelectLicencesSql(const LicenceFilter& f)
{
    // The optional conditions are collected separately and appended after the company restriction,
    // so each one starts with " and ".
    QString filter;
    if (f.BackOffice && f.DealerId == u"1") filter += u" and dealer.wkbz=1"_s;
    if (!f.PickedDealer.isEmpty()) filter += u" and zzzl.did="_s + QuotedStr(f.PickedDealer);
    // Comparing with trunc(sysdate) keeps a licence that expires today in the list, the same
    // cut-off that LicenceExpired uses on the client.
    if (f.ValidOnly) filter += u" and yxq>=trunc(sysdate)"_s;
    // The three-table join lists only licences whose dealer row and fj row both exist, and scbz=0
    // hides the rows DeleteLicenceSql marked. shzt maps shbz 1 to the approved text, any negative
    // value to the rejected text, and 0 or null to the pending text.
    QString sql = u"select zzzl.*, dealer.mc dealermc, fj.path wjlj,  case when shbz=1 then '审核通过'  when shbz<0 "
                  "then '审核不通过' when shbz is null or shbz=0 then '未审核' end shzt from     zzzl, dealer, fj   "
                  "WHERE  zzzl.did=dealer.id and zzzl.scbz=0 and zzzl.fjid=fj.id "_s;
    if (!f.BackOffice) sql += u" and zzzl.did = "_s + QuotedStr(f.DealerId);
    return sql + filter;
}

bool LicenceExpired(const QDate& Yxq, const QDateTime& ServerTime)
{
    // An invalid date counts as expired. Example: on server day D, a Yxq of D is still valid and a
    // Yxq of D minus one day is expired.
    return !Yxq.isValid() || Yxq < ServerTime.date();
}

bool LicenceRowRed(int Shbz, const QDate& Yxq, const QDateTime& ServerTime)
{
    // Pending rows (shbz 0) and approved rows turn red only through expiry.
    return Shbz < 0 || LicenceExpired(Yxq, ServerTime);
}

QString ApproveLicenceSql(const QString& Id, const QString& OperatorId, const QString& OperatorName)
{
    // The reviewer's id and name and the server time are recorded; shyj is not written.
    return u"update zzzl set shbz=1, shrid="_s + QuotedStr(OperatorId) + u", shr="_s + QuotedStr(OperatorName)
        + u", shsj=sysdate where id="_s + QuotedStr(Id);
}

QString RevokeLicenceReviewSql(const QString& Id)
{
    return u"update zzzl set shbz=0, shrid=null, shr=null, shsj=null, shyj=null  where id="_s + QuotedStr(Id);
}

QString RejectLicenceSql(const QString& Id, const QString& OperatorId, const QString& OperatorName,
                         const QString& Reason)
{
    // shbz=-1 is the value that LicenceRowRed and the shzt column treat as rejected; Reason is
    // stored in shyj.
    return u"update zzzl set shbz=-1, shrid="_s + QuotedStr(OperatorId) + u",shyj="_s + QuotedStr(Reason)
        + u", shr="_s + QuotedStr(OperatorName) + u", shsj=sysdate where id="_s + QuotedStr(Id);
}

QStringList DeleteLicenceSql(const QString& Id, const SysLogEntry& Log)
{
    // The caller's entry is copied, so it stays unchanged; the copy is retargeted to this table
    // and this record.
    SysLogEntry e = Log;
    e.Operation = u"删除证照资料"_s;
    e.DocId = Id;
    e.DocNo.clear();
    e.TableName = u"zzzl"_s;
    return {u"update ZZZL set scbz=1 where id="_s + QuotedStr(Id), SysLogLine(e)};
}

QString LicenceAttachmentSql(const QString& FjId)
{
    return u"select * from fj where id="_s + QuotedStr(FjId);
}

QString LicenceKindsSql()
{
    return u"select * from ztlx where lx='证照类型'"_s;
}

QString LicenceByIdSql(const QString& Id)
{
    return u"select * from zzzl  where id="_s + QuotedStr(Id);
}

QString LicenceServerPath(const QString& Folder, const QDate& Day, const QString& AttachmentId, const QString& Ext)
{
    QString path = Folder;
    // A backslash is added only when the folder lacks one, so "X" and "X\" give the same path; the
    // separators are backslashes on every platform.
    if (!path.endsWith(u'\\')) path += u'\\';
    return path + QString::number(Day.year()) + u'\\' + QString::number(Day.month()) + u'\\'
        + QString::number(Day.day()) + u'\\' + AttachmentId + Ext;
}

QString CheckLicence(const LicenceRecord& r)
{
    QString msg;
    // Only the attachment id is trimmed: an id made of spaces counts as missing, but a kind value
    // made of spaces does not.
    if (r.AttachmentId.trimmed().isEmpty()) msg += u"资料附件不能为空\n"_s;
    if (r.KindValue.isEmpty()) msg += u"资料类别不能为空\n"_s;
    if (!r.Yxq.isValid()) msg += u"有效期不能为空\n"_s;
    return msg;
}

QStringList SaveLicenceSql(const LicenceRecord& r, const SysLogEntry& Log)
{
    const QString c = u","_s;
    // Yxq is passed as yyyyMMdd text through to_date; an invalid QDate formats as an empty string,
    // which CheckLicence rules out beforehand.
    const QString yxq = u"to_date("_s + QuotedStr(r.Yxq.toString(u"yyyyMMdd"_s)) + u", 'yyyyMMdd')"_s;
    QStringList sql;
    // Operation and DocId of the copied entry are set per mode below.
    SysLogEntry e = Log;
    e.DocNo.clear();
    e.TableName = u"zzzl"_s;
    if (r.Mode == 0) {
        // A new row takes its id from the bid sequence on the server and starts pending (shbz 0)
        // and not deleted. The kind value and name go into both bm/mc and flid/flmc.
        sql << u"insert into zzzl (id, did, bm, mc, fjid, fjname, scbz, flbz, flid, flmc, scsj, yxq, shbz ) "
               "values(bid.nextval, "_s
                + QuotedStr(r.DealerId) + c + QuotedStr(r.KindValue) + c + QuotedStr(r.KindName) + c
                + QuotedStr(r.AttachmentId) + c + QuotedStr(r.FileName) + u",0, 0,"_s + QuotedStr(r.KindValue) + c
                + QuotedStr(r.KindName) + u",sysdate,"_s + yxq + u",0)"_s;
        e.Operation = u"新增证照资料"_s;
        // The new id exists only on the server, so the log entry carries no document id.
        e.DocId.clear();
    } else {
        // Any edit resets the review to pending, clears the reviewer and the opinion, and stamps
        // SCSJ with the server time.
        QString update = u"update zzzl set  shbz=0, shrid=null, shr=null, shyj=null, SCSJ=sysdate,  YXQ="_s + yxq
            + u", bm="_s + QuotedStr(r.KindValue) + u", mc="_s + QuotedStr(r.KindName) + u", flid="_s
            + QuotedStr(r.KindValue) + u", flmc="_s + QuotedStr(r.KindName);
        // Without a new file, the record keeps its fjid and fjname.
        if (r.NewFile)
            update += u", fjid="_s + QuotedStr(r.AttachmentId) + u", fjname="_s + QuotedStr(r.FileName);
        sql << update + u" where id="_s + QuotedStr(r.RecordId);
        e.Operation = u"修改证照资料"_s;
        e.DocId = r.RecordId;
    }
    // The fj row uses the AttachmentId chosen on the client, the same id written into fjid above,
    // so the record and its attachment match; lx is 1.
    if (r.NewFile)
        sql << u"insert into fj(id, did, bm, mc, path, lx) values("_s + QuotedStr(r.AttachmentId) + c
                + QuotedStr(r.DealerId) + u",null,"_s + QuotedStr(r.FileName) + c + QuotedStr(r.ServerPath) + u",1)"_s;
    // The log line is the last statement for new and edited records alike.
    sql << SysLogLine(e);
    return sql;
}
