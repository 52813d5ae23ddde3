// Warehouse rules and SQL of the warehouse editor: system warehouses (ids holding "QX" or "JCKC") are
// neither edited nor deleted, codes never hold "QX", and a company has at most one default warehouse.
#pragma once

#include "common/PublicSql.h"

#include <QString>
#include <QStringList>

// Instrument ("QX") and consignment ("JCKC") warehouses, case-sensitive, anywhere in the id.
bool IsSystemWarehouse(const QString& Id);
// The code marker reserved for instrument warehouses (case-sensitive).
bool IsReservedWarehouseCode(const QString& Code);

// The first refusal of a save, in order: empty trimmed code, empty trimmed name, the reserved marker in the
// code; empty when the warehouse may be saved. Caption is the record caption ("仓库").
QString CheckWarehouse(const QString& Caption, const QString& Code, const QString& Name);

struct WarehouseRecord {
    int Mode = 0;  // 0 new, 1 edit
    QString TableName = QStringLiteral("Ck");
    QString RecordId;
    QString DealerId;
    QString Code;  // as typed
    QString Name;  // as typed
    QString CategoryId;
    QString CategoryPath;
    bool Default = false;
};
// Insert ("新增仓库") or update ("修改仓库") with its log line. A default warehouse first clears the flag of
// the company's other warehouses, in the same request.
QStringList SaveWarehouseSql(const WarehouseRecord& r, const SysLogEntry& Log);
