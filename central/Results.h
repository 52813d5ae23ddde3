// One result set of a statement written as an ADTG recordset, typed the way an Oracle provider delivers
// it: declared text columns adVarChar (GBK, declared length), NUMBER(p,s) adNumeric, open NUMBER and computed
// numbers adVarNumeric (at most 15 significant digits, so binary-float residue never reaches the client),
// DATE adDBTimeStamp. Computed columns take their type from their values.
#pragma once

#include "central/Store.h"

#include <QByteArray>
#include <memory>
#include <stdexcept>

struct sqlite3_stmt;

namespace central {

// A failure while stepping; what() is SQLite's (or a user function's) message.
class StatementError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Steps st (already bound) to its end and returns the recordset bytes. Column names are upper-cased for the
// Oracle dialect, as Oracle reports unquoted identifiers. The last hiddenColumns columns are left out.
// Big recordsets are written into the room of earlier ones (see keepResultRoom).
// kept, when given, holds what was learnt of the statement's columns (names, declared types) by an earlier
// run of the same prepared statement; it is used while the statement and the catalog are unchanged, and
// renewed otherwise.
QByteArray writeResultSet(sqlite3_stmt* st, const Catalog& catalog, DbDialect dialect, int hiddenColumns = 0,
                          std::shared_ptr<ResultShape>* kept = nullptr);

// A block whose reply has gone out, kept for the room of the next big result (data::KeepRoom, Rooms.h).
void keepResultRoom(QByteArray&& block);
// A kept buffer for a big result (data::TakeRoom).
QByteArray takeResultRoom(size_t bytes);

}  // namespace central
