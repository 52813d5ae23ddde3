// SQL of the master-data page base and its record and category editors, over one code table (id, did, bm,
// zjm, mc, flbz, sjid, sjids, scbz), and the table and caption maps of the pages and editors.
#pragma once

#include "common/PublicSql.h"

#include <QString>
#include <QStringList>
#include <optional>

// Table queried and written, table of its categories, caption of one record and of the category level.
struct CodeTableInfo {
    QString TableName;
    QString CategoryTable;
    QString RecordCaption;
    QString CategoryCaption;
};

// The rows of the page classes that take their table from the base (each page returns its own row).
namespace CodeTables {
extern const CodeTableInfo Ck;    // TfrmCk
extern const CodeTableInfo Czy;   // TfrmCzy
extern const CodeTableInfo Ry;    // TfrmBmYwy
extern const CodeTableInfo Kh;    // TfrmKh
extern const CodeTableInfo YY;    // TfrmYY
extern const CodeTableInfo YS;    // TfrmYS
extern const CodeTableInfo BOM;   // TfrmBOM
extern const CodeTableInfo QY;    // TfrmQY
extern const CodeTableInfo SS;    // TfrmSS
extern const CodeTableInfo Zzzl;  // TfrmZzzl
extern const CodeTableInfo Shdz;  // TfrmShdz
}  // namespace CodeTables

// The record editor's captions by its table (any case); nullopt for other tables, which keep the opener's
// record caption and get no category table or caption.
std::optional<CodeTableInfo> CodeEditCaptions(const QString& TableName);

// The live categories of the company, parents before children.
QString ClassTreeSql(const QString& TableName, const QString& DealerId);
// The live records of the company below a category (the root's path "0": all), ordered by code.
QString CategoryRecordsSql(const QString& TableName, const QString& DealerId, const QString& CategoryId,
                           const QString& CategoryPath);
// The live records of the company, for pages without a tree.
QString AllRecordsSql(const QString& TableName, const QString& DealerId);
QString SoftDeleteSql(const QString& TableName, const QString& Id);

// A row and its parent category: two statements (the row, then the category row it names by sjid).
QStringList RowWithCategorySql(const QString& TableName, const QString& CategoryTable, const QString& Id);
QString RowByIdSql(const QString& TableName, const QString& Id);

// A new row: Category true for a category (flbz 1), false for a record (flbz 0).
struct CodeRow {
    QString Bm;
    QString Mc;
    QString Sjid;
    QString Sjids;
};
QString InsertCodeRowSql(const QString& TableName, const QString& DealerId, const CodeRow& Row, bool Category);
QString UpdateCodeRowSql(const QString& TableName, const QString& Id, const CodeRow& Row);
// What saving a record changes elsewhere in the same request: a salesman's name in the dealers naming him as
// manager ("ry"), the path of a hospital's doctors ("yy"); nothing for other tables.
QStringList RecordSaveCascadeSql(const QString& TableName, const QString& Id, const CodeRow& Row);

// A system-log entry of the logged-in session.
SysLogEntry SessionLogEntry(const QString& Operation, const QString& DocId, const QString& TableName);
