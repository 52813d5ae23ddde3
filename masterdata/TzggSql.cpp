/*
 * Builds the SQL for the notice list, a single notice and its save and delete. The save and the
 * delete each return their statement plus a log line from a copy of the caller's SysLogEntry, so
 * both run in one request. scbz=1 marks a withdrawn notice.
 */
#include "masterdata/TzggSql.h"

#include "common/SqlText.h"

// Ids are sequence values kept as text: ordered as numbers, so "10" comes before "9".
QString SelectNoticesSql()
{
    // scbz=1 shows as "否", and any other value as "是".
    return QStringLiteral("select tzgg.*, case when tzgg.scbz=1 then '否' else '是' end sfyx from Tzgg order by to_number(id) desc ");
}

QString SelectNoticeSql(const QString& Id)
{
    return QStringLiteral("select * from tzgg where id=") + QuotedStr(Id);
}

QStringList SaveNoticeSql(const NoticeRecord& r, const SysLogEntry& Log)
{
    // Only this copy is changed: DocNo is cleared and the table is set to tzgg.
    SysLogEntry log = Log;
    log.DocNo.clear();
    log.TableName = QStringLiteral("tzgg");
    const QString c = QStringLiteral(",");
    // Mode 0 inserts; any other value updates the row r.Id.
    if (r.Mode == 0) {
        log.Operation = QStringLiteral("新增通知公告");
        // The new row's id comes from bid.nextval inside the insert, so the log line has no
        // document id.
        log.DocId.clear();
        return {QStringLiteral("insert into tzgg(id, bt, nr, fbrq, scbz) values(bid.nextval,") + QuotedStr(r.Title) + c
                    + QuotedStr(r.Text) + c + QStringLiteral("sysdate,") + SqlNum(r.Live ? 0 : 1) + QStringLiteral(")"),
                SysLogLine(log)};
    }
    log.Operation = QStringLiteral("修改通知公告");
    log.DocId = r.Id;
    return {QStringLiteral("update tzgg set  bt = ") + QuotedStr(r.Title) + c + QStringLiteral(" nr = ")
                + QuotedStr(r.Text) + c + (r.Live ? QStringLiteral(" scbz=0 ") : QStringLiteral(" scbz=1 "))
                + QStringLiteral(" where id=") + QuotedStr(r.Id),
            SysLogLine(log)};
}

QStringList DeleteNoticeSql(const QString& Id, const SysLogEntry& Log)
{
    SysLogEntry log = Log;
    log.Operation = QStringLiteral("删除通知公告");
    log.DocId = Id;
    log.DocNo.clear();
    log.TableName = QStringLiteral("tzgg");
    return {QStringLiteral("delete from tzgg where id = ") + QuotedStr(Id), SysLogLine(log)};
}
