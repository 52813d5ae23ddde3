// Bridge to the dialect adapter.
#include "central/Dialect.h"

#include "central/sql/SqlAdapter.h"

namespace central {

namespace {

sqladapter::Dialect adapterDialect(DbDialect d) {
    // Any dialect other than Oracle is treated as SQL Server.
    return d == DbDialect::Oracle ? sqladapter::Dialect::Oracle : sqladapter::Dialect::SqlServer;
}

data::Value valueOf(const QVariant& v) {
    if (v.isNull()) return data::Null{};
    // Both integer widths become int64_t; every other non-null type falls to its string form.
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) return int64_t(v.toLongLong());
    if (v.typeId() == QMetaType::Double) return v.toDouble();
    return v.toString();
}

}  // namespace

TranslatedStatement translateStatement(const QString& sql, DbDialect dialect, const Catalog& catalog) {
    const auto d = adapterDialect(dialect);
    sqladapter::Options options;
    // The callback captures catalog by reference, so it is used only within the translate call
    // below. Blob columns and columns the catalog does not know both report Unknown.
    options.columnType = [&catalog](QStringView table, QStringView column) {
        const auto c = catalog.column(table.toString(), column.toString());
        if (!c) return sqladapter::ColumnType::Unknown;
        switch (c->kind) {
        case ColumnKind::Text: return sqladapter::ColumnType::Text;
        case ColumnKind::Number: return sqladapter::ColumnType::Number;
        case ColumnKind::Date: return sqladapter::ColumnType::Date;
        case ColumnKind::Blob: break;
        }
        return sqladapter::ColumnType::Unknown;
    };
    TranslatedStatement t;
    try {
        const sqladapter::Translated tr = sqladapter::translate(sql, d, options);
        if (tr.kind == sqladapter::StatementKind::Call) {
            t.isCall = true;
            t.procedure = tr.procedure.toLower();
            // The adapter evaluates each argument's literal text in the dialect, and the result
            // becomes a data::Value.
            for (const QString& a : tr.callArgs) t.callArgs.push_back(valueOf(sqladapter::literalValue(a, d)));
            return t;
        }
        t.sql = tr.sql;
        t.hiddenColumns = tr.hiddenColumns;
    } catch (const sqladapter::SqlError& e) {
        // Only the adapter's SqlError is rewrapped; other exceptions pass through untouched.
        throw TranslateError(e.what());
    }
    return t;
}

TranslatedStatement TranslationCache::translate(const QString& sql, DbDialect dialect, const Catalog& catalog) {
    // Literal inserts are answered before the cache is touched, so they neither count toward
    // kMaxEntries nor trigger a clear. oneOff also tells the executor not to keep their prepared
    // statement.
    if (auto fast = sqladapter::translateLiteralInsert(sql, adapterDialect(dialect))) {
        TranslatedStatement t;
        t.sql = std::move(fast->sql);
        t.oneOff = true;
        return t;
    }
    // A catalog change drops every translation, and reaching kMaxEntries drops the whole map
    // rather than single entries; either way the cache starts over empty.
    if (generation_ != catalog.generation() || map_.size() >= kMaxEntries) {
        map_.clear();
        generation_ = catalog.generation();
    }
    auto it = map_.constFind(sql);
    if (it == map_.constEnd()) it = map_.insert(sql, translateStatement(sql, dialect, catalog));  // errors are not kept
    return *it;
}

void registerDialectFunctions(sqlite3* db, DbDialect dialect, std::function<QDateTime()> now) {
    sqladapter::registerFunctions(db, adapterDialect(dialect), std::move(now));
}

}  // namespace central
