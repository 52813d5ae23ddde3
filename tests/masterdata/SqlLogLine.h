// The session and the system-log line that the master-data builders' exact-SQL tests expect.
#pragma once

#include "common/PublicSql.h"

#include <QString>

namespace sqltest {

inline SysLogEntry session()
{
    SysLogEntry e;
    e.DealerId = QStringLiteral("200");
    e.ClientIP = QStringLiteral("10.1.2.3");
    e.AppVersion = QStringLiteral("1.0.0.7");
    e.MacAddress = QStringLiteral("00155D010203");
    e.OperatorId = QStringLiteral("4");
    e.DocNo = QStringLiteral("left over");  // never reaches these pages' log lines
    return e;
}

inline QString log(const char* op, const char* docId, const char* table)
{
    return QStringLiteral("insert into xtrz (id, did, cz, ip, dyid, dydjbm, bmc, czsj, appversion, mac, extinfo, czyid) "
                          "values(xid.nextval, '200','%1','10.1.2.3','%2','','%3',sysdate,'1.0.0.7','00155D010203',"
                          "'123456789012345678901234567','4')")
        .arg(QString::fromUtf8(op), QString::fromUtf8(docId), QString::fromUtf8(table));
}

}  // namespace sqltest
