// The system-log entry of the logged-in session: company, address, version, MAC address and operator from
// the session globals, with the caller's operation, document id and table.
#pragma once

#include "common/PublicSql.h"

SysLogEntry SessionLogEntry(const QString& Operation, const QString& DocId, const QString& TableName);
