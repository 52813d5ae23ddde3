/*
 * Holds the warehouse rules and builds the statements of a warehouse save, which are run in list
 * order: an optional clearing of the default flag, then the insert or update, then the system-log
 * line. The log entry is copied and filled in here, so the caller's entry stays as passed.
 */
#include "masterdata/CkSql.h"

#include "common/SqlText.h"

bool IsSystemWarehouse(const QString& Id)
{
    // contains matches anywhere and case-sensitively, so "AQXB" is a system id but "qx1" is not.
    return Id.contains(QLatin1String("QX")) || Id.contains(QLatin1String("JCKC"));
}

bool IsReservedWarehouseCode(const QString& Code)
{
    return Code.contains(QLatin1String("QX"));
}

QString CheckWarehouse(const QString& Caption, const QString& Code, const QString& Name)
{
    if (Code.trimmed().isEmpty()) return Caption + QStringLiteral("编码不能为空");
    if (Name.trimmed().isEmpty()) return Caption + QStringLiteral("名称不能为空");
    // The reserved code test comes only after the empty checks, so an empty code reports the empty
    // message.
    if (IsReservedWarehouseCode(Code)) return Caption + QStringLiteral("编码错误");
    return {};
}

QStringList SaveWarehouseSql(const WarehouseRecord& r, const SysLogEntry& Log)
{
    const QString c = QStringLiteral(",");
    const QString mrbz = SqlNum(r.Default ? 1 : 0);
    SysLogEntry log = Log;
    log.DocNo.clear();
    log.TableName = QStringLiteral("ck");
    QStringList sql;
    if (r.Default) {
        QString clear = QStringLiteral("update ") + r.TableName + QStringLiteral(" set mrbz=0 where did=")
            + QuotedStr(r.DealerId) + QStringLiteral(" and mrbz=1");
        // In edit mode the record itself is left out of the clearing. The clearing precedes the
        // insert or update, so it cannot reset the row being saved.
        if (r.Mode == 1) clear += QStringLiteral(" and id<>") + QuotedStr(r.RecordId);
        sql << clear;
    }
    // Mode 0 inserts; any other value updates.
    if (r.Mode == 0) {
        sql << QStringLiteral("insert into ") + r.TableName
                + QStringLiteral("(id, did, bm, mc, flbz, sjid, sjids, scbz,mrbz ) values(bid.nextval, ")
                + QuotedStr(r.DealerId) + c + QuotedStr(r.Code) + c + QuotedStr(r.Name) + QStringLiteral(",0,")
                + QuotedStr(r.CategoryId) + c + QuotedStr(r.CategoryPath) + QStringLiteral(",0,") + mrbz
                + QStringLiteral(")");
        log.Operation = QStringLiteral("新增仓库");
        // A new row's id comes from bid.nextval inside the insert, so the log line gets no DocId.
        log.DocId.clear();
    } else {
        sql << QStringLiteral("update ") + r.TableName + QStringLiteral(" set  sjid=") + QuotedStr(r.CategoryId) + c
                + QStringLiteral(" sjids = ") + QuotedStr(r.CategoryPath) + c + QStringLiteral(" bm=")
                + QuotedStr(r.Code) + c + QStringLiteral(" mc=") + QuotedStr(r.Name) + c + QStringLiteral(" mrbz=")
                + mrbz + QStringLiteral(" where id=") + QuotedStr(r.RecordId);
        log.Operation = QStringLiteral("修改仓库");
        log.DocId = r.RecordId;
    }
    sql << SysLogLine(log);
    return sql;
}
