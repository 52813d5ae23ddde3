// Oracle DDL loader and declared-type catalog.
#include "central/Catalog.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace central {

namespace {

// Both bookkeeping tables use "if not exists", so applyDdl can run this on every call, including
// against a reopened database. oracle_columns is keyed by table and column, so record's "insert or
// replace" overwrites a column's row instead of adding a second one.
const char* kCatalogDdl =
    "create table if not exists oracle_columns (table_name TEXT NOT NULL, column_name TEXT NOT NULL,"
    " ordinal INTEGER NOT NULL, kind TEXT NOT NULL, length INTEGER, precision_ INTEGER, scale INTEGER,"
    " not_null INTEGER, PRIMARY KEY (table_name, column_name));"
    "create table if not exists ora_sequences (name TEXT PRIMARY KEY, value INTEGER NOT NULL);";

// kindName and kindFromName map the four kinds to the names stored in oracle_columns.kind and back
// again; any name kindFromName does not know reads back as Text.
QString kindName(ColumnKind k) {
    switch (k) {
    case ColumnKind::Text: return QStringLiteral("text");
    case ColumnKind::Number: return QStringLiteral("number");
    case ColumnKind::Date: return QStringLiteral("date");
    case ColumnKind::Blob: return QStringLiteral("blob");
    }
    return QStringLiteral("text");
}

ColumnKind kindFromName(const QString& s) {
    if (s == QLatin1String("number")) return ColumnKind::Number;
    if (s == QLatin1String("date")) return ColumnKind::Date;
    if (s == QLatin1String("blob")) return ColumnKind::Blob;
    return ColumnKind::Text;
}

// Date is given TEXT affinity, so the date kind is kept only in oracle_columns and tables_, not in
// the SQLite schema.
QString sqliteType(const ColumnType& c) {
    switch (c.kind) {
    case ColumnKind::Text: return QStringLiteral("TEXT");
    case ColumnKind::Number: return QStringLiteral("NUMERIC");
    case ColumnKind::Date: return QStringLiteral("TEXT");
    case ColumnKind::Blob: return QStringLiteral("BLOB");
    }
    return QStringLiteral("TEXT");
}

// Splits at commas on parenthesis depth 0 outside quotes.
QStringList splitTopLevel(const QString& s) {
    // A comma splits only at depth 0 outside a literal. For "sl NUMBER(12,2), ph VARCHAR2(10)" the
    // comma inside (12,2) is at depth 1, so the result is two definitions. Pieces are trimmed, and
    // only a blank last piece is dropped.
    QStringList out;
    int depth = 0;
    bool quoted = false;
    QString cur;
    for (QChar ch : s) {
        if (ch == u'\'') quoted = !quoted;
        if (!quoted) {
            if (ch == u'(') ++depth;
            if (ch == u')') --depth;
            if (ch == u',' && depth == 0) {
                out << cur.trimmed();
                cur.clear();
                continue;
            }
        }
        cur += ch;
    }
    if (!cur.trimmed().isEmpty()) out << cur.trimmed();
    return out;
}

// Apostrophes are doubled before wrapping, so O'Hara becomes 'O''Hara'.
QString sqlQuote(const QString& s) {
    QString q = s;
    q.replace(u'\'', QStringLiteral("''"));
    return u'\'' + q + u'\'';
}

}  // namespace

// The comparison is exact, so the caller must pass the name already lower-cased, as
// Catalog::column does.
const ColumnType* TableType::column(const QString& lowerName) const {
    for (const auto& c : columns)
        if (c.name == lowerName) return &c;
    return nullptr;
}

std::optional<ColumnType> parseColumnType(const QString& name, const QString& typeText) {
    // Captures the type name, a first number and an optional, possibly negative, second number. A
    // BYTE or CHAR qualifier is accepted and ignored, so "VARCHAR2(20 CHAR)" gives length 20.
    // "NUMBER(12,2)" gives precision 12 and scale 2.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*([A-Za-z0-9_]+)\s*(?:\(\s*(\d+)\s*(?:(?:BYTE|CHAR)\s*)?(?:,\s*(-?\d+)\s*)?\))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    auto m = re.match(typeText);
    if (!m.hasMatch()) return std::nullopt;
    ColumnType c;
    c.name = name.toLower();
    const QString t = m.captured(1).toUpper();
    const int a = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    const int b = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    // SQL Server's names as well, for the ERP database's own schema files.
    if (t == u"VARCHAR2" || t == u"VARCHAR" || t == u"NVARCHAR2" || t == u"NVARCHAR" || t == u"CHAR" || t == u"NCHAR") {
        c.kind = ColumnKind::Text;
        // A text type written without a length, such as bare CHAR, is bounded to 1.
        c.length = a > 0 ? a : 1;
    } else if (t == u"CLOB" || t == u"NCLOB" || t == u"LONG") {
        // Length stays 0, which means unbounded, so installLengthCheck adds no check for these
        // columns.
        c.kind = ColumnKind::Text;
    } else if (t == u"NUMBER" || t == u"NUMERIC" || t == u"DECIMAL" || t == u"INTEGER" || t == u"INT") {
        c.kind = ColumnKind::Number;
        // Plain NUMBER keeps precision 0, meaning open precision, while INTEGER and INT are given
        // 38.
        c.precision = (t == u"INTEGER" || t == u"INT") ? 38 : a;
        c.scale = b;
    } else if (t == u"DATE" || t == u"TIMESTAMP" || t == u"DATETIME") {
        c.kind = ColumnKind::Date;
    } else if (t == u"BLOB" || t == u"RAW" || t == u"LONGRAW") {
        c.kind = ColumnKind::Blob;
    } else {
        // Unknown type names give nullopt, and createTable and alterModify turn that into a
        // SchemaError.
        return std::nullopt;
    }
    return c;
}

// Quotes toggle on every apostrophe, so "--" and ";" inside a literal are kept. A skipped comment
// is replaced by a newline so the text on either side does not run together. Empty statements, as
// in ";;", are dropped.
QStringList splitScript(const QString& script) {
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar ch = script[i];
        if (!quoted && ch == u'-' && i + 1 < script.size() && script[i + 1] == u'-') {
            while (i < script.size() && script[i] != u'\n') ++i;
            cur += u'\n';
            continue;
        }
        if (ch == u'\'') quoted = !quoted;
        if (!quoted && ch == u';') {
            if (!cur.trimmed().isEmpty()) out << cur.trimmed();
            cur.clear();
            continue;
        }
        cur += ch;
    }
    if (!cur.trimmed().isEmpty()) out << cur.trimmed();
    return out;
}

// sqlite3_exec runs every statement in the text, so several statements joined by ";" all run.
// SQLite's message is freed here, and the thrown error carries it plus the first 200 characters of
// the SQL.
void execSqlite(sqlite3* db, const QString& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "sqlite error";
        sqlite3_free(err);
        throw SchemaError(msg + " in: " + sql.left(200).toStdString());
    }
}

void Catalog::applyDdl(sqlite3* db, const QString& script) {
    // The generation is bumped before any statement runs, so it has already changed even when the
    // script throws partway through.
    ++generation_;
    execSqlite(db, QString::fromLatin1(kCatalogDdl));
    static const QRegularExpression isCreateTable(QStringLiteral(R"(^create\s+table\s)"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression isCreateSeq(QStringLiteral(R"(^create\s+sequence\s)"),
                                              QRegularExpression::CaseInsensitiveOption);
    bool other = false;
    for (const QString& stmt : splitScript(script)) {
        // splitScript has trimmed each statement, so the anchored patterns test its first words.
        // Anything else, such as alter, create index or insert, goes to SQLite unchanged.
        if (isCreateTable.match(stmt).hasMatch()) {
            createTable(db, stmt);
        } else if (isCreateSeq.match(stmt).hasMatch()) {
            createSequence(db, stmt);
        } else {
            execSqlite(db, stmt);
            other = true;
        }
    }
    // Columns an area adds to another's table come as "alter table" with their own oracle_columns rows: read
    // them back, or a fresh database would type those columns by their values until the server restarts.
    if (other) load(db);
}

void Catalog::createTable(sqlite3* db, const QString& stmt) {
    // Names may be Chinese, as the ERP database's tables and columns are.
    static const QRegularExpression head(QStringLiteral(R"(^create\s+table\s+(if\s+not\s+exists\s+)?([A-Za-z0-9_\x{80}-\x{FFFF}]+)\s*\((.*)\)\s*$)"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    // The body capture is greedy and runs to the last ')' of the statement. Its first capture is
    // the optional "if not exists".
    auto m = head.match(stmt);
    if (!m.hasMatch()) throw SchemaError("cannot read: " + stmt.left(80).toStdString());
    TableType t;
    t.name = m.captured(2).toLower();
    // A table that several areas need is declared by each with "if not exists"; the first one makes it.
    if (!m.captured(1).isEmpty() && tables_.contains(t.name)) return;
    QStringList sqliteDefs;
    static const QRegularExpression colRe(
        QStringLiteral(R"(^([A-Za-z0-9_\x{80}-\x{FFFF}]+)\s+([A-Za-z0-9_]+\s*(?:\([^)]*\))?)(.*)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    for (const QString& def : splitTopLevel(m.captured(3))) {
        const QString lower = def.toLower();
        // Table constraints are passed through unchanged and are not recorded as columns.
        if (lower.startsWith(QLatin1String("primary key")) || lower.startsWith(QLatin1String("unique")) ||
            lower.startsWith(QLatin1String("constraint"))) {
            sqliteDefs << def;
            continue;
        }
        auto cm = colRe.match(def);
        if (!cm.hasMatch()) throw SchemaError("cannot read column: " + def.toStdString());
        auto type = parseColumnType(cm.captured(1), cm.captured(2));
        if (!type) throw SchemaError("unknown column type: " + def.toStdString());
        const QString rest = cm.captured(3);
        // not null is found by substring over the rest of the definition.
        type->notNull = rest.contains(QLatin1String("not null"), Qt::CaseInsensitive);
        t.columns.push_back(*type);
        // The column is re-emitted with its SQLite type and its original tail. "sl NUMBER(12,2)
        // NOT NULL" becomes "sl NUMERIC NOT NULL" with notNull set.
        sqliteDefs << type->name + u' ' + sqliteType(*type) + rest;
    }
    // The SQLite table is made first, so a failed create leaves no oracle_columns rows and nothing
    // in tables_. The triggers need the table to exist.
    execSqlite(db, QStringLiteral("create table %1 (%2)").arg(t.name, sqliteDefs.join(QStringLiteral(", "))));
    record(db, t);
    installLengthCheck(db, t);
    tables_.insert(t.name, t);
}

void Catalog::createSequence(sqlite3* db, const QString& stmt) {
    static const QRegularExpression re(
        QStringLiteral(R"(^create\s+sequence\s+([A-Za-z0-9_]+)(?:\s+start\s+with\s+(\d+))?)"),
        QRegularExpression::CaseInsensitiveOption);
    auto m = re.match(stmt);
    if (!m.hasMatch()) throw SchemaError("cannot read: " + stmt.toStdString());
    // ora_sequences holds the last value given out; nextval adds one.
    const qint64 start = m.captured(2).isEmpty() ? 1 : m.captured(2).toLongLong();
    execSqlite(db, QStringLiteral("insert or replace into ora_sequences (name, value) values (%1, %2)")
                       .arg(sqlQuote(m.captured(1).toLower()))
                       .arg(start - 1));
}

void Catalog::record(sqlite3* db, const TableType& t) {
    // Ordinals count from 1 in declared order; load sorts by them to rebuild the column order.
    int ordinal = 0;
    for (const auto& c : t.columns) {
        execSqlite(db, QStringLiteral("insert or replace into oracle_columns values (%1, %2, %3, %4, %5, %6, %7, %8)")
                           .arg(sqlQuote(t.name), sqlQuote(c.name))
                           .arg(++ordinal)
                           .arg(sqlQuote(kindName(c.kind)))
                           .arg(c.length)
                           .arg(c.precision)
                           .arg(c.scale)
                           .arg(c.notNull ? 1 : 0));
    }
}

// One BEFORE INSERT and one BEFORE UPDATE trigger per table that has bounded text columns; each calls
// ora_check_length(table, column, value, column, value, ...), which looks the limits up in the catalog, so
// narrowing a column needs no new trigger.
void Catalog::installLengthCheck(sqlite3* db, const TableType& t) {
    QStringList args;
    for (const auto& c : t.columns)
        if (c.kind == ColumnKind::Text && c.length > 0) args << sqlQuote(c.name) + QStringLiteral(", NEW.") + c.name;
    if (args.isEmpty()) return;
    QStringList calls;
    // Pairs are grouped 60 per call, so a call has at most 121 arguments. For example, 130 bounded
    // columns make three calls with 60, 60 and 10 pairs.
    for (qsizetype i = 0; i < args.size(); i += 60)
        calls << QStringLiteral("ora_check_length(%1, %2)").arg(sqlQuote(t.name), args.mid(i, 60).join(QStringLiteral(", ")));
    const QString body = QStringLiteral("BEGIN SELECT %1; END").arg(calls.join(QStringLiteral(", ")));
    // "if not exists" keeps a trigger that already exists for this table.
    execSqlite(db, QStringLiteral("create trigger if not exists %1_len_ins before insert on %1 %2").arg(t.name, body));
    execSqlite(db, QStringLiteral("create trigger if not exists %1_len_upd before update on %1 %2").arg(t.name, body));
}

void Catalog::load(sqlite3* db) {
    // tables_ is rebuilt from oracle_columns alone. Tables with no rows there disappear, and a
    // NULL length, precision or scale reads as 0. Preparing throws if oracle_columns does not
    // exist.
    ++generation_;
    tables_.clear();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db,
                           "select table_name, column_name, kind, length, precision_, scale, not_null "
                           "from oracle_columns order by table_name, ordinal",
                           -1, &st, nullptr) != SQLITE_OK)
        throw SchemaError(std::string("catalog: ") + sqlite3_errmsg(db));
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QString table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        ColumnType c;
        c.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        c.kind = kindFromName(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))));
        c.length = sqlite3_column_int(st, 3);
        c.precision = sqlite3_column_int(st, 4);
        c.scale = sqlite3_column_int(st, 5);
        c.notNull = sqlite3_column_int(st, 6) != 0;
        // Rows come sorted by table and ordinal, so each table's columns are appended in declared
        // order.
        auto& t = tables_[table];
        t.name = table;
        t.columns.push_back(c);
    }
    sqlite3_finalize(st);
}

const TableType* Catalog::table(const QString& name) const {
    // The returned pointer points into tables_ and holds only until tables_ next changes through
    // load, createTable or alterModify.
    auto it = tables_.constFind(name.toLower());
    return it == tables_.constEnd() ? nullptr : &*it;
}

std::optional<ColumnType> Catalog::column(const QString& table, const QString& column) const {
    const TableType* t = this->table(table);
    if (!t) return std::nullopt;
    const ColumnType* c = t->column(column.toLower());
    if (!c) return std::nullopt;
    // Returns a copy, which stays valid after later catalog changes.
    return *c;
}

bool Catalog::alterModify(sqlite3* db, const QString& sql) {
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*alter\s+table\s+([A-Za-z0-9_]+)\s+modify\s*\(?\s*([A-Za-z0-9_]+)\s+([A-Za-z0-9_]+\s*(?:\([^)]*\))?)\s*\)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    // Every client statement passes here; only an alter needs the pattern.
    qsizetype i = 0;
    while (i < sql.size() && sql[i].isSpace()) ++i;
    // A cheap prefix test comes first, so non-alter statements never reach the regular expression.
    // Other alter forms return false as well.
    if (!QStringView(sql).mid(i).startsWith(QLatin1String("alter"), Qt::CaseInsensitive)) return false;
    auto m = re.match(sql);
    if (!m.hasMatch()) return false;
    const QString tname = m.captured(1).toLower();
    auto it = tables_.find(tname);
    // The table must be known to the catalog, not merely present in SQLite.
    if (it == tables_.end()) throw SchemaError("ORA-00942: 表或视图不存在");
    auto type = parseColumnType(m.captured(2), m.captured(3));
    if (!type) throw SchemaError("ORA-00902: 无效数据类型");
    ColumnType* col = nullptr;
    for (auto& c : it->columns)
        if (c.name == type->name) col = &c;
    if (!col) throw SchemaError(QStringLiteral("ORA-00904: \"%1\": 标识符无效").arg(type->name.toUpper()).toStdString());
    // Any change of kind is refused, whatever the column holds.
    if (type->kind != col->kind) throw SchemaError("ORA-01439: 要更改数据类型, 则要修改的列必须为空");
    // Only a bounded text target scans stored values, measured in GBK bytes, and the scan stops at
    // the first value that is too long. Narrowing to VARCHAR2(10) while a 12-byte value is stored
    // throws ORA-01441. Number, Date, Blob and CLOB targets are not checked against the data.
    if (type->kind == ColumnKind::Text && type->length > 0) {
        sqlite3_stmt* st = nullptr;
        const QString q = QStringLiteral("select 1 from %1 where ora_gbk_length(%2) > %3 limit 1")
                              .arg(tname, type->name)
                              .arg(type->length);
        if (sqlite3_prepare_v2(db, q.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            throw SchemaError(sqlite3_errmsg(db));
        const bool tooLong = sqlite3_step(st) == SQLITE_ROW;
        sqlite3_finalize(st);
        if (tooLong) throw SchemaError("ORA-01441: 无法减小列长度, 因为一些值过大");
    }
    // parseColumnType reads no constraints, so the old not-null flag is carried over.
    type->notNull = col->notNull;
    ++generation_;
    *col = *type;
    // Only the declared type changes, not the SQLite schema. record rewrites every row for the
    // table in oracle_columns.
    record(db, *it);
    return true;
}

}  // namespace central
