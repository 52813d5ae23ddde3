// ADTG result sets from SQLite rows.
#include "central/Results.h"

#include "platform/data/Rooms.h"
#include "platform/data/Value.h"
#include "platform/text/Gbk.h"
#include "platform/wire/Recordset.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace central {

namespace {

constexpr uint16_t kAdVarChar = 0x81;
constexpr uint16_t kAdNumeric = 0x83;
constexpr uint16_t kAdVarNumeric = 0x8B;
constexpr uint16_t kAdDBTimeStamp = 0x87;
constexpr uint16_t kAdBinary = 0x80;
constexpr uint32_t kMayBeNull = 0x60;
constexpr uint32_t kLong = 0x80;

// One buffered value, 16 bytes: a big result holds millions of them.
struct Cell {
    union {
        int64_t i;
        double d;
        const char* p;  // text or blob bytes in the arena (GBK once converted)
    };
    uint32_t len;
    uint8_t type;
};

// Cells in chunks, so that growing never moves what is already stored: a small first chunk for the many
// small results, then big ones.
class CellStore {
public:
    Cell& add() {
        if (chunks_.empty() || used_ == (chunks_.size() == 1 ? kFirst : kChunk)) {
            chunks_.emplace_back(new Cell[chunks_.empty() ? kFirst : kChunk]);
            used_ = 0;
        }
        return chunks_.back()[used_++];
    }
    Cell& operator[](size_t i) {
        if (i < kFirst) return chunks_[0][i];
        i -= kFirst;
        return chunks_[1 + (i >> kShift)][i & (kChunk - 1)];
    }

private:
    static constexpr size_t kFirst = 1024;
    static constexpr size_t kShift = 16;
    static constexpr size_t kChunk = size_t{1} << kShift;
    std::vector<std::unique_ptr<Cell[]>> chunks_;
    size_t used_ = 0;
};

// Bytes of texts and blobs, in chunks that never move, growing from small to 1 MiB.
class Arena {
public:
    const char* copy(const char* p, size_t n) {
        if (n == 0) return "";
        if (n > room_) {
            next_ = std::min(next_ * 2, kMaxChunk);
            const size_t size = std::max(n, next_);
            chunks_.emplace_back(new char[size]);
            at_ = chunks_.back().get();
            room_ = size;
        }
        char* out = at_;
        std::memcpy(out, p, n);
        at_ += n;
        room_ -= n;
        return out;
    }

private:
    static constexpr size_t kMaxChunk = size_t{1} << 20;
    std::vector<std::unique_ptr<char[]>> chunks_;
    char* at_ = nullptr;
    size_t room_ = 0;
    size_t next_ = 2048;
};

struct Timestamp {
    int y, m, d, h, mi, s;
    uint32_t nanos;
};

bool digits(const char* p, int n, int* out) {
    int v = 0;
    for (int k = 0; k < n; ++k) {
        if (p[k] < '0' || p[k] > '9') return false;
        v = v * 10 + (p[k] - '0');
    }
    *out = v;
    return true;
}

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS", optionally with ".fff" (also 'T' as separator).
bool parseTimestamp(const char* p, size_t n, Timestamp* t) {
    *t = {0, 0, 0, 0, 0, 0, 0};
    if (n < 10 || p[4] != '-' || p[7] != '-') return false;
    if (!digits(p, 4, &t->y) || !digits(p + 5, 2, &t->m) || !digits(p + 8, 2, &t->d)) return false;
    if (t->m < 1 || t->m > 12 || t->d < 1 || t->d > 31) return false;
    if (n == 10) return true;
    if (n < 19 || (p[10] != ' ' && p[10] != 'T') || p[13] != ':' || p[16] != ':') return false;
    if (!digits(p + 11, 2, &t->h) || !digits(p + 14, 2, &t->mi) || !digits(p + 17, 2, &t->s)) return false;
    if (t->h > 23 || t->mi > 59 || t->s > 59) return false;
    if (n == 19) return true;
    if (p[19] != '.' || n > 29) return false;
    uint32_t frac = 0;
    size_t k = 20;
    for (; k < n; ++k) {
        if (p[k] < '0' || p[k] > '9') return false;
        frac = frac * 10 + uint32_t(p[k] - '0');
    }
    for (; k < 29; ++k) frac *= 10;
    t->nanos = frac;
    return true;
}

void trimZeros(data::Decimal& v) {
    while (v.scale > 0 && v.mantissa % 10 == 0) {
        v.mantissa /= 10;
        --v.scale;
    }
}

// A double as Oracle's NUMBER would hold the decimal result: 15 significant digits.
std::optional<data::Decimal> decimalOfDouble(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= 1e36) return std::nullopt;
    if (v == 0) return data::Decimal{0, 0};
    // Most values are a short decimal m / 10^k that rounds to v: then that decimal is the answer (no other
    // decimal of at most 15 digits rounds to the same double), found without formatting v.
    static constexpr double kTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    for (int k = 0; k < 10; ++k) {
        const double m = std::nearbyint(v * kTen[k]);
        if (std::fabs(m) >= 1e15) break;
        if (m / kTen[k] == v) return data::Decimal{static_cast<int64_t>(m), k};
    }
    const int mag = int(std::floor(std::log10(std::fabs(v))));
    const int scale = std::clamp(14 - mag, 0, 30);
    data::Decimal d = data::Decimal::fromDouble(v, scale);
    trimZeros(d);
    return d;
}

bool isAscii(const char* p, size_t n) {
    for (size_t k = 0; k < n; ++k)
        if (static_cast<unsigned char>(p[k]) >= 0x80) return false;
    return true;
}

enum class OutKind { Text, Numeric, VarNumeric, Date, Blob };

struct OutColumn {
    OutKind kind = OutKind::Text;
    int length = 0;
    int precision = 0;
    int scale = 0;
    bool declared = false;
};

data::FieldDef fieldDef(const QString& name, const OutColumn& o) {
    data::FieldDef f;
    f.name = name;
    f.columnFlags = kMayBeNull;
    switch (o.kind) {
    case OutKind::Text:
        f.type = data::FieldType::String;
        f.size = o.length;
        f.adoType = kAdVarChar;
        f.maxLength = uint32_t(o.length);
        break;
    case OutKind::Numeric:
        f.type = data::FieldType::Decimal;
        f.precision = o.precision;
        f.scale = o.scale;
        f.adoType = kAdNumeric;
        f.maxLength = 19;
        break;
    case OutKind::VarNumeric:
        f.type = data::FieldType::Decimal;
        f.precision = 38;
        f.scale = 0;
        f.adoType = kAdVarNumeric;
        f.maxLength = 20;
        break;
    case OutKind::Date:
        f.type = data::FieldType::DateTime;
        f.adoType = kAdDBTimeStamp;
        f.maxLength = 16;
        f.precision = 19;
        break;
    case OutKind::Blob:
        f.type = data::FieldType::Blob;
        f.adoType = kAdBinary;
        f.maxLength = 0xFFFFFFFFu;
        f.columnFlags |= kLong;
        break;
    }
    return f;
}

// The current row's value of column c; texts and blobs point into SQLite's buffer until the next step. Read
// through the column's value: one lookup instead of one per column call.
Cell readCell(sqlite3_stmt* st, int c) {
    sqlite3_value* v = sqlite3_column_value(st, c);
    Cell cell;
    cell.i = 0;
    cell.len = 0;
    cell.type = uint8_t(sqlite3_value_type(v));
    switch (cell.type) {
    case SQLITE_INTEGER: cell.i = sqlite3_value_int64(v); break;
    case SQLITE_FLOAT: cell.d = sqlite3_value_double(v); break;
    case SQLITE_TEXT:
        cell.p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        cell.len = uint32_t(sqlite3_value_bytes(v));
        if (!cell.p) cell.p = "";
        break;
    case SQLITE_BLOB:
        cell.p = static_cast<const char*>(sqlite3_value_blob(v));
        cell.len = uint32_t(sqlite3_value_bytes(v));
        if (!cell.p) cell.p = "";
        break;
    default: break;
    }
    return cell;
}

// Bytes a value takes in a text column (numbers as their text; a float is given room for any).
int textWidth(const Cell& cell) {
    switch (cell.type) {
    case SQLITE_TEXT: case SQLITE_BLOB: return int(cell.len);
    case SQLITE_INTEGER: return int(std::to_string(cell.i).size());
    case SQLITE_FLOAT: return 24;
    default: return 0;
    }
}

// A text of a text column in GBK: non-ASCII texts converted into `gbk`, which then holds the bytes.
void toGbkText(Cell& cell, QByteArray& gbk) {
    if ((cell.type != SQLITE_TEXT && cell.type != SQLITE_BLOB) || isAscii(cell.p, cell.len)) return;
    text::utf8ToGbk(QByteArrayView(cell.p, qsizetype(cell.len)), gbk);
    cell.p = gbk.constData();
    cell.len = uint32_t(gbk.size());
}

void putCell(wire::AdtgWriter& w, const OutColumn& o, const Cell& cell) {
    const char* p = cell.p;
    if (cell.type == SQLITE_NULL) {
        w.putNull();
        return;
    }
    switch (o.kind) {
    case OutKind::Text:
        if (cell.type == SQLITE_TEXT || cell.type == SQLITE_BLOB)
            w.putText(QByteArrayView(p, qsizetype(cell.len)));
        else if (cell.type == SQLITE_INTEGER)
            w.putText(QByteArray::number(qlonglong(cell.i)));
        else
            w.putText(decimalOfDouble(cell.d).value_or(data::Decimal{}).toString().toLatin1());
        break;
    case OutKind::Numeric:
    case OutKind::VarNumeric: {
        std::optional<data::Decimal> v;
        if (cell.type == SQLITE_INTEGER)
            v = data::Decimal::fromInt(cell.i);
        else if (cell.type == SQLITE_FLOAT)
            v = decimalOfDouble(cell.d);
        else if (cell.type == SQLITE_TEXT)
            v = data::Decimal::fromString(QString::fromUtf8(p, qsizetype(cell.len)).trimmed());
        if (v && o.kind == OutKind::Numeric) v = v->rescaled(o.scale);
        if (v)
            w.putDecimal(*v);
        else
            w.putNull();
        break;
    }
    case OutKind::Date: {
        Timestamp t;
        if (cell.type == SQLITE_TEXT && parseTimestamp(p, cell.len, &t))
            w.putTimestamp(t.y, t.m, t.d, t.h, t.mi, t.s, t.nanos);
        else
            w.putNull();
        break;
    }
    case OutKind::Blob:
        if (cell.type == SQLITE_BLOB || cell.type == SQLITE_TEXT)
            w.putBytes(QByteArrayView(p, qsizetype(cell.len)));
        else
            w.putNull();
        break;
    }
}

enum class Case { Keep, Upper, Lower };

// A name from SQLite in the case asked for; ASCII names (nearly all) are made in one pass.
QString casedName(const char* name, Case to)
{
    const size_t n = std::strlen(name);
    if (!isAscii(name, n)) {
        const QString s = QString::fromUtf8(name);
        return to == Case::Upper ? s.toUpper() : to == Case::Lower ? s.toLower() : s;
    }
    QString out(qsizetype(n), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (size_t k = 0; k < n; ++k) {
        char ch = name[k];
        if (to == Case::Upper && ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
        if (to == Case::Lower && ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
        d[k] = char16_t(ch);
    }
    return out;
}

// A streamed result does not know its size: it takes the biggest kept room, so that it grows into fresh
// memory (or takes a body's room the client wants back) as seldom as can be.
QByteArray biggestRoom(size_t) { return takeResultRoom(std::numeric_limits<size_t>::max()); }

void step(sqlite3_stmt* st, bool* row) {
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw StatementError(sqlite3_errmsg(sqlite3_db_handle(st)));
    *row = rc == SQLITE_ROW;
}

std::vector<data::FieldDef> fieldDefs(const std::vector<OutColumn>& cols, const std::vector<QString>& names) {
    std::vector<data::FieldDef> defs;
    defs.reserve(cols.size());
    for (size_t c = 0; c < cols.size(); ++c) defs.push_back(fieldDef(names[c], cols[c]));
    return defs;
}

// Every column a table column: the types are known before the rows, which go straight to the writer (made
// from the statement's kept one); a text column is widened when a stored value is longer than declared.
QByteArray streamRows(sqlite3_stmt* st, std::vector<OutColumn>& cols, const wire::AdtgWriter& prototype) {
    wire::AdtgWriter w = prototype.fresh();
    w.setRoomSource(biggestRoom);
    QByteArray gbk;
    for (bool row = false; step(st, &row), row;) {
        w.beginRow();
        for (size_t c = 0; c < cols.size(); ++c) {
            OutColumn& o = cols[c];
            Cell cell = readCell(st, int(c));
            if (o.kind == OutKind::Text) {
                toGbkText(cell, gbk);
                if (const int need = textWidth(cell); need > o.length) {
                    w.widen(c, uint32_t(need));
                    o.length = need;
                }
            }
            putCell(w, o, cell);
        }
    }
    return w.finish();
}

}  // namespace

void keepResultRoom(QByteArray&& block) { data::KeepRoom(std::move(block)); }

QByteArray takeResultRoom(size_t bytes) { return data::TakeRoom(bytes); }

// What a statement's columns are before its rows: names as the client sees them and declared types.
struct ResultShape {
    int reprepared = 0;  // SQLite's count of re-preparations when the shape was taken
    quint64 generation = 0;
    int hiddenColumns = 0;
    DbDialect dialect = DbDialect::Oracle;
    std::vector<OutColumn> cols;
    std::vector<QString> names;
    std::unique_ptr<wire::AdtgWriter> writer;  // with no rows, when every column is declared

    bool fits(sqlite3_stmt* st, const Catalog& catalog, DbDialect d, int hidden) const {
        return reprepared == sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0) &&
               generation == catalog.generation() && hiddenColumns == hidden && dialect == d;
    }
};

namespace {

std::shared_ptr<ResultShape> describeColumns(sqlite3_stmt* st, const Catalog& catalog, DbDialect dialect,
                                             int hiddenColumns) {
    auto shape = std::make_shared<ResultShape>();
    shape->reprepared = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    shape->generation = catalog.generation();
    shape->hiddenColumns = hiddenColumns;
    shape->dialect = dialect;
    const int n = std::max(0, sqlite3_column_count(st) - hiddenColumns);
    std::vector<OutColumn>& cols = shape->cols;
    std::vector<QString>& names = shape->names;
    cols.resize(size_t(n));
    names.resize(size_t(n));
    bool allDeclared = true;
    // Most columns of a result come from one table: it is looked up once.
    const char* lastTable = nullptr;
    const TableType* tableType = nullptr;
    for (int c = 0; c < n; ++c) {
        // Oracle reports unquoted names upper-cased; the catalog keeps declared names lower-cased.
        names[size_t(c)] = casedName(sqlite3_column_name(st, c), dialect == DbDialect::Oracle ? Case::Upper : Case::Keep);
        const char* table = sqlite3_column_table_name(st, c);
        const char* origin = sqlite3_column_origin_name(st, c);
        if (table && (!lastTable || std::strcmp(table, lastTable) != 0)) {
            tableType = catalog.table(QString::fromUtf8(table));
            lastTable = table;
        }
        const ColumnType* type = table && origin && tableType ? tableType->column(casedName(origin, Case::Lower)) : nullptr;
        if (!type) {
            allDeclared = false;
            continue;
        }
        OutColumn& o = cols[size_t(c)];
        o.declared = true;
        switch (type->kind) {
        case ColumnKind::Text:
            o.kind = OutKind::Text;
            o.length = type->length;
            break;
        case ColumnKind::Number:
            o.kind = type->precision > 0 ? OutKind::Numeric : OutKind::VarNumeric;
            o.precision = type->precision;
            o.scale = type->scale;
            break;
        case ColumnKind::Date: o.kind = OutKind::Date; break;
        case ColumnKind::Blob: o.kind = OutKind::Blob; break;
        }
    }
    if (allDeclared) {
        for (OutColumn& o : cols)
            if (o.kind == OutKind::Text) o.length = std::max(o.length, 1);
        shape->writer = std::make_unique<wire::AdtgWriter>(fieldDefs(cols, names));
    }
    return shape;
}

}  // namespace

QByteArray writeResultSet(sqlite3_stmt* st, const Catalog& catalog, DbDialect dialect, int hiddenColumns,
                          std::shared_ptr<ResultShape>* kept) {
    std::shared_ptr<ResultShape> shape = kept ? *kept : nullptr;
    if (!shape || !shape->fits(st, catalog, dialect, hiddenColumns)) {
        shape = describeColumns(st, catalog, dialect, hiddenColumns);
        if (kept) *kept = shape;
    }
    const std::vector<QString>& names = shape->names;
    std::vector<OutColumn> cols = shape->cols;  // widths grow with this result's values
    const int n = int(cols.size());
    if (shape->writer) return streamRows(st, cols, *shape->writer);

    // Rows are taken in full first: computed columns get their type from their values.
    CellStore cells;
    Arena arena;
    size_t rows = 0;
    for (bool row = false; step(st, &row), row;) {
        ++rows;
        for (int c = 0; c < n; ++c) {
            Cell& cell = cells.add();
            cell = readCell(st, c);
            if (cell.type == SQLITE_TEXT || cell.type == SQLITE_BLOB) cell.p = arena.copy(cell.p, cell.len);
        }
    }

    // Types of computed columns: the first non-null value decides; texts that all read as date-times are dates.
    for (int c = 0; c < n; ++c) {
        OutColumn& o = cols[size_t(c)];
        if (o.declared) continue;
        int seen = SQLITE_NULL;
        bool allDates = true;
        for (size_t r = 0; r < rows; ++r) {
            const Cell& cell = cells[r * size_t(n) + size_t(c)];
            if (cell.type == SQLITE_NULL) continue;
            if (seen == SQLITE_NULL) seen = cell.type;
            if (cell.type == SQLITE_TEXT) {
                Timestamp t;
                if (cell.len != 19 || !parseTimestamp(cell.p, cell.len, &t)) allDates = false;
            }
        }
        if (seen == SQLITE_INTEGER || seen == SQLITE_FLOAT)
            o.kind = OutKind::VarNumeric;
        else if (seen == SQLITE_BLOB)
            o.kind = OutKind::Blob;
        else if (seen == SQLITE_TEXT && allDates)
            o.kind = OutKind::Date;
        else
            o.kind = OutKind::Text;
    }

    // Text widths: the declared length, widened where stored values are longer; computed ones by their values.
    // Non-ASCII texts are turned into GBK here, once.
    Arena gbkArena;
    QByteArray gbk;
    size_t payload = 0;  // bytes of texts and blobs, for sizing the output
    for (int c = 0; c < n; ++c) {
        OutColumn& o = cols[size_t(c)];
        if (o.kind != OutKind::Text) {
            if (o.kind == OutKind::Blob)
                for (size_t r = 0; r < rows; ++r) payload += cells[r * size_t(n) + size_t(c)].len;
            continue;
        }
        int width = o.length;
        for (size_t r = 0; r < rows; ++r) {
            Cell& cell = cells[r * size_t(n) + size_t(c)];
            const char* before = cell.p;
            toGbkText(cell, gbk);
            if (cell.p != before) cell.p = gbkArena.copy(cell.p, cell.len);
            payload += cell.len;
            width = std::max(width, textWidth(cell));
        }
        o.length = std::max(width, 1);
    }

    wire::AdtgWriter w(fieldDefs(cols, names));
    w.setRoomSource(takeResultRoom);
    // Every value takes at most its bytes plus a 4-byte length, or 24 bytes for a number or date.
    w.reserve(1024 + rows * (1 + (size_t(n) + 7) / 8 + size_t(n) * 24) + payload);
    for (size_t r = 0; r < rows; ++r) {
        w.beginRow();
        for (int c = 0; c < n; ++c) putCell(w, cols[size_t(c)], cells[r * size_t(n) + size_t(c)]);
    }
    return w.finish();
}

}  // namespace central
