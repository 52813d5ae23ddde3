/*
 * Fills a SysLogEntry from the session globals plus the caller's operation, document id and table;
 * DocNo keeps its default.
 */
#include "masterdata/SessionLog.h"

#include "app/session/Session.h"

SysLogEntry SessionLogEntry(const QString& Operation, const QString& DocId, const QString& TableName)
{
    SysLogEntry e;
    e.DealerId = DealerId;
    e.Operation = Operation;
    e.ClientIP = ClientIP;
    e.DocId = DocId;
    e.TableName = TableName;
    e.AppVersion = AppVersion;
    e.MacAddress = MacAddress;
    e.OperatorId = OperatorId;
    return e;
}
