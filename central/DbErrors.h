// SQLite's and the adapter's error texts turned into the database's own words: Oracle's for mirovell and
// dhpt ("ORA-00942: 表或视图不存在"), SQL Server's for esapp. Texts that already are database messages pass.
#pragma once

#include "central/Store.h"

#include <QString>

namespace central {

// statement: the client's statement that failed, when known. SQLite names a column without the qualifier the
// statement gave it in some places (an UPDATE's SET list); Oracle names it as written ("T"."COL").
QString databaseMessage(DbDialect dialect, const QString& sqliteMessage, const QString& statement = {});

}  // namespace central
