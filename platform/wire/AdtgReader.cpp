// Reader of the binary persisted ADO recordset (ADTG) into a DataSet.
//
// Layout (little-endian):
//   header     01 07 54 47 21, 4 bytes version/flags
//   02 size    handler options (skipped)
//   03 size    result descriptor: GUID[16], result info u8, cursor model u8, normalization u8,
//              visible u16, total columns u16, computed u16, tables u16, order-by u16, rows u32, property sets
//   10 size    record-set context: property sets (skipped)
//   05 size *  table descriptors (counted, skipped)
//   06 size *  column descriptors: presence[3], ordinal u16, [name], [base table u16], [base column u16],
//              [base name], dbtype u16, max length u32, precision u32, scale i32, flags u32, optional fields,
//              is-visible u16
//   rows       07 null-bitmap values            unchanged row
//              07 ... 0A update-map force-map values    changed row (original, then new values)
//              07 ... 0C                        deleted row
//              0D update-map force-map values   inserted row
//   0F         done
#include "platform/wire/AdtgTypes.h"
#include "platform/wire/ByteCursor.h"
#include "platform/wire/Recordset.h"

#include <QDate>
#include <QString>
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace wire {
namespace {

using namespace adtg;

constexpr uint8_t kMagic[5] = {0x01, 0x07, 0x54, 0x47, 0x21};

enum : uint8_t {
    kTokHandler = 0x02,
    kTokResult = 0x03,
    kTokTable = 0x05,
    kTokColumn = 0x06,
    kTokRow = 0x07,
    kTokChange = 0x0A,
    kTokDelete = 0x0C,
    kTokInsert = 0x0D,
    kTokDone = 0x0F,
    kTokContext = 0x10,
};

struct Column {
    WireColumn wire;
    int width = 0;   // fixed width, 0 when variable
    VarLayout var{0, 0};
    int nullBit = -1;  // index in the row's null bitmap, -1 when the column cannot be null
    bool checked = false;  // a fixed-width value that can be malformed
};

// Where a value sits in the input (decoded only when the row is final).
struct Cell {
    const uint8_t* p = nullptr;
    uint32_t len = 0;
    bool null = true;
    int scale = 0;       // an exact number, decoded when checked
    __int128 number = 0;
};

// The name of column `index` of a field set `kept` keeps is shared instead of a new string when it holds
// these characters (a reload).
QString metaString(ByteCursor& c, const data::DataSet* kept = nullptr, int index = 0) {
    const uint16_t n = c.u16("string length");
    const uint8_t* p = c.take(size_t(n) * 2, "string");
    for (int shape = 0, shapes = kept ? kept->KeptShapes() : 0; shape < shapes; ++shape) {
        const data::FieldDef* def = kept->KeptFieldDef(index, shape);
        if (def && def->name.size() == n && std::memcmp(def->name.constData(), p, size_t(n) * 2) == 0) return def->name;
    }
    QString s(n, Qt::Uninitialized);
    std::memcpy(s.data(), p, size_t(n) * 2);
    return s;
}

ByteCursor section(ByteCursor& in, const char* what) {
    in.u8(what);
    const uint16_t size = in.u16(what);
    return in.sub(size, what);
}

struct Descriptor {
    uint16_t visible = 0;
    uint16_t columns = 0;
    uint16_t tables = 0;
    uint32_t rows = 0;
};

Descriptor readResultDescriptor(ByteCursor& in) {
    if (in.peek("result descriptor") != kTokResult) in.invalid("result descriptor expected");
    ByteCursor c = section(in, "result descriptor");
    c.skip(16 + 3, "result descriptor");
    Descriptor d;
    d.visible = c.u16("visible columns");
    d.columns = c.u16("total columns");
    c.u16("computed columns");
    d.tables = c.u16("table count");
    c.u16("order-by columns");
    d.rows = c.u32("row count");
    if (d.visible > d.columns) c.invalid("more visible columns than columns");
    return d;  // the property sets that follow are not needed
}

Column readColumn(ByteCursor& in, int index, QString& name, const data::DataSet& kept) {
    ByteCursor c = section(in, "column descriptor");
    const uint8_t p1 = c.u8("presence map");
    c.u8("presence map");
    c.u8("presence map");
    const size_t ordinalAt = c.pos();
    if (c.u16("column ordinal") != index + 1) c.invalidAt(ordinalAt, "column ordinal out of order");
    QString baseName;
    const size_t nameAt = c.pos();
    if (p1 & 0x80) name = metaString(c, &kept, index);
    if (p1 & 0x40) c.u16("base table ordinal");
    if (p1 & 0x20) c.u16("base column ordinal");
    if (p1 & 0x10) baseName = metaString(c);
    if (!(p1 & 0x80)) name = baseName;
    if (name.isEmpty()) name = QStringLiteral("COLUMN%1").arg(index + 1);  // an unnamed expression column
    if (std::all_of(name.cbegin(), name.cend(), [](QChar ch) { return ch.isSpace(); }))
        c.invalidAt(nameAt, "column named with blanks only");
    Column col;
    const size_t typeAt = c.pos();
    col.wire.dbType = c.u16("column type");
    col.wire.maxLength = c.u32("max length");
    col.wire.precision = c.u32("precision");
    col.wire.scale = c.i32("scale");
    col.wire.flags = c.u32("column flags");
    c.need(2, "column visibility");  // optional fields and the is-visible flag close the section
    if (!isKnownDbType(col.wire.dbType)) c.invalidAt(typeAt, "unknown column type " + std::to_string(col.wire.dbType));
    col.width = fixedWidth(col.wire.dbType);
    switch (col.wire.dbType) {
    case kDecimal: case kNumeric: case kOleDate: case kFileTime: case kDbDate: case kDbTime: case kDbTimeStamp:
        col.checked = true;
        break;
    default:
        break;
    }
    if (col.width == 0) {
        col.var = varLayout(col.wire);
        if (col.var.maxBytes == 0 && col.var.prefix == 0) c.invalidAt(typeAt, "fixed column of no bytes");
    }
    return col;
}

[[noreturn]] void badValue(const uint8_t* base, const Cell& cell, const char* what) {
    throw DecodeError(DecodeFault::Invalid, size_t(cell.p - base), what);
}

template <class T>
T load(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// Magnitude of an exact number (little-endian bytes) into a signed 128-bit mantissa; false beyond 128 bits.
bool magnitude(const uint8_t* p, size_t n, bool negative, __int128& out) {
    if (n <= 8) {  // the common case: the value fits 64 bits, read at once
        uint64_t w = 0;
        if (n) std::memcpy(&w, p, n);
        out = negative ? -static_cast<__int128>(w) : static_cast<__int128>(w);
        return true;
    }
    unsigned __int128 m = 0;
    for (size_t i = n; i-- > 0;) {
        if (m >> 120) return false;
        m = (m << 8) | p[i];
    }
    if (m >> 127) return false;
    out = negative ? -static_cast<__int128>(m) : static_cast<__int128>(m);
    return true;
}

class RowDecoder {
public:
    RowDecoder(const uint8_t* base, std::vector<Column> cols, data::DataSet::Loader loader)
        : base_(base), cols_(std::move(cols)), loader_(loader), cells_(cols_.size()) {
        int bits = 0;
        for (auto& c : cols_)
            if (c.wire.canBeNull()) c.nullBit = bits++;
        bitmapBytes_ = size_t(bits + 7) / 8;
        mapBytes_ = (cols_.size() + 7) / 8;
    }

    void run(ByteCursor& in) {
        for (;;) {
            const size_t at = in.pos();
            const uint8_t tok = in.u8("row token");
            switch (tok) {
            case kTokRow:
                readRow(in);
                if (!in.atEnd() && in.peek("row token") == kTokChange) {
                    in.u8("row token");
                    readChanges(in, false);
                }
                if (!in.atEnd() && in.peek("row token") == kTokDelete) {
                    in.u8("row token");
                    continue;  // a pending delete: the row is gone
                }
                commitRow();
                break;
            case kTokInsert:
                for (auto& cell : cells_) cell.null = true;
                readChanges(in, true);
                commitRow();
                break;
            case kTokDone:
                if (!in.atEnd()) in.invalid("bytes after the end of the recordset");
                return;
            default:
                in.invalidAt(at, tok == kTokChange || tok == kTokDelete ? "change record without a row"
                                                                          : "unknown row token");
            }
        }
    }

private:
    void readValue(ByteCursor& in, const Column& col, Cell& cell) {
        cell.null = false;
        if (col.width) {
            cell.len = uint32_t(col.width);
            cell.p = in.take(size_t(col.width), "value");
            if (col.checked) check(col, cell);
            return;
        }
        uint64_t len;
        const size_t at = in.pos();
        if (col.var.prefix == 0) {
            len = col.var.maxBytes;
        } else {
            len = col.var.prefix == 1 ? in.u8("value length") : in.u32("value length");
            if (len > col.var.maxBytes && col.wire.maxLength != kUnlimited)
                in.invalidAt(at, "value longer than its column");
        }
        cell.p = in.take(size_t(len), "value");
        cell.len = uint32_t(len);
        if (col.wire.dbType == kWide && (len & 1)) in.invalidAt(at, "odd length of a wide string");
        if (col.wire.dbType == kVarNumeric) {
            if (len < 3 || len > 19) in.invalidAt(at, "bad length of a number");
            check(col, cell);
        }
    }

    // Values that can be malformed are checked when read, so that a row reaches the dataset whole or not at all.
    void check(const Column& col, Cell& cell) const {
        const uint8_t* p = cell.p;
        DateTimeParts t;
        switch (col.wire.dbType) {
        case kDecimal:
            if (p[2] > 28 || (p[3] & 0x7F)) badValue(base_, cell, "bad decimal value");
            break;
        case kNumeric:
        case kVarNumeric:
            if (!numeric(col, cell, cell.number, &cell.scale)) badValue(base_, cell, "bad numeric value");
            break;
        case kOleDate:
            if (!oleDateToParts(load<double>(p), t)) badValue(base_, cell, "date out of range");
            break;
        case kFileTime:
            if (!fileTimeToParts(load<uint64_t>(p), t)) badValue(base_, cell, "file time out of range");
            break;
        case kDbDate:
            if (!QDate::isValid(load<int16_t>(p), load<uint16_t>(p + 2), load<uint16_t>(p + 4)))
                badValue(base_, cell, "bad date");
            break;
        case kDbTime:
            if (load<uint16_t>(p) > 23 || load<uint16_t>(p + 2) > 59 || load<uint16_t>(p + 4) > 59)
                badValue(base_, cell, "bad time");
            break;
        case kDbTimeStamp: {
            // Checked once: the Julian day and the msecs of the day go to the dataset as they are.
            const QDate date(load<int16_t>(p), load<uint16_t>(p + 2), load<uint16_t>(p + 4));
            const unsigned h = load<uint16_t>(p + 6), mi = load<uint16_t>(p + 8), sec = load<uint16_t>(p + 10);
            const uint32_t nanos = load<uint32_t>(p + 12);
            if (!date.isValid() || h > 23 || mi > 59 || sec > 59 || nanos > 999999999)
                badValue(base_, cell, "bad timestamp");
            cell.number = date.toJulianDay();
            cell.scale = int(((h * 60 + mi) * 60 + sec) * 1000 + nanos / 1000000);
            break;
        }
        default:
            break;
        }
    }

    // precision u8, scale (i8 in the variable form), sign u8 (1 positive or zero, 0 negative), LE magnitude.
    // The mantissa comes out with a scale of 0 or more.
    static bool numeric(const Column& col, const Cell& cell, __int128& m, int* scaleOut = nullptr) {
        const uint8_t* p = cell.p;
        int scale = col.wire.dbType == kNumeric ? int(p[1]) : int(int8_t(p[1]));
        if (p[2] > 1 || scale > kMaxScale || !magnitude(p + 3, cell.len - 3, p[2] == 0, m)) return false;
        for (; scale < 0; ++scale) {
            if (m > std::numeric_limits<__int128>::max() / 10 || m < std::numeric_limits<__int128>::min() / 10)
                return false;
            m *= 10;
        }
        if (scaleOut) *scaleOut = scale;
        return fitsExact(kNumeric, data::Decimal{m, scale});
    }

    void readRow(ByteCursor& in) {
        const uint8_t* bitmap = in.take(bitmapBytes_, "null bitmap");
        for (size_t i = 0; i < cols_.size(); ++i) {
            const Column& col = cols_[i];
            const int b = col.nullBit;
            if (b >= 0 && !(bitmap[b >> 3] & (0x80 >> (b & 7)))) {
                cells_[i].null = true;
                continue;
            }
            readValue(in, col, cells_[i]);
        }
    }

    // Update map and force-null map, then the values of the updated columns; columns in neither map keep
    // what they had (nothing, for an insert).
    void readChanges(ByteCursor& in, bool insert) {
        const uint8_t* update = in.take(mapBytes_, "update map");
        const uint8_t* forceNull = in.take(mapBytes_, "force-null map");
        for (size_t i = 0; i < cols_.size(); ++i) {
            const uint8_t bit = uint8_t(0x80 >> (i & 7));
            if (forceNull[i >> 3] & bit) {
                cells_[i].null = true;
            } else if (update[i >> 3] & bit) {
                readValue(in, cols_[i], cells_[i]);
            }
        }
        (void)insert;
    }

    void commitRow() {
        for (size_t i = 0; i < cols_.size(); ++i) emitCell(int(i), cols_[i], cells_[i]);
        loader_.endRow();
    }

    void emitCell(int f, const Column& col, const Cell& cell) {
        if (cell.null) {
            loader_.appendNull(f);
            return;
        }
        const uint8_t* p = cell.p;
        switch (col.wire.dbType) {
        case kI1: loader_.appendInt(f, int8_t(p[0])); break;
        case kUI1: loader_.appendInt(f, p[0]); break;
        case kI2: loader_.appendInt(f, load<int16_t>(p)); break;
        case kUI2: loader_.appendInt(f, load<uint16_t>(p)); break;
        case kI4: loader_.appendInt(f, load<int32_t>(p)); break;
        case kUI4: loader_.appendInt(f, load<uint32_t>(p)); break;
        case kI8: loader_.appendInt(f, load<int64_t>(p)); break;
        case kUI8: loader_.appendDecimal(f, data::Decimal{static_cast<__int128>(load<uint64_t>(p)), 0}); break;
        case kR4: loader_.appendDouble(f, double(load<float>(p))); break;
        case kR8: loader_.appendDouble(f, load<double>(p)); break;
        case kCurrency: loader_.appendDecimal(f, data::Decimal{load<int64_t>(p), 4}); break;
        case kBool: loader_.appendBool(f, load<uint16_t>(p) != 0); break;
        case kDecimal: {
            // wReserved u16, scale u8, sign u8 (0x80 negative), Hi32, Lo32, Mid32
            const unsigned __int128 m = (static_cast<unsigned __int128>(load<uint32_t>(p + 4)) << 64) |
                                        (static_cast<unsigned __int128>(load<uint32_t>(p + 12)) << 32) |
                                        load<uint32_t>(p + 8);
            const __int128 v = static_cast<__int128>(m);
            loader_.appendDecimal(f, data::Decimal{(p[3] & 0x80) ? -v : v, int(p[2])});
            break;
        }
        case kNumeric:
        case kVarNumeric: loader_.appendDecimal(f, data::Decimal{cell.number, cell.scale}); break;
        case kOleDate: {
            DateTimeParts t;
            oleDateToParts(load<double>(p), t);
            loader_.appendDateTime(f, t.y, t.m, t.d, t.h, t.mi, t.s, t.msec);
            break;
        }
        case kFileTime: {
            DateTimeParts t;
            fileTimeToParts(load<uint64_t>(p), t);
            loader_.appendDateTime(f, t.y, t.m, t.d, t.h, t.mi, t.s, t.msec);
            break;
        }
        case kDbDate: {
            const int y = load<int16_t>(p), m = load<uint16_t>(p + 2), d = load<uint16_t>(p + 4);
            loader_.appendDate(f, y, m, d);
            break;
        }
        case kDbTime: {
            const int h = load<uint16_t>(p), mi = load<uint16_t>(p + 2), s = load<uint16_t>(p + 4);
            loader_.appendTime(f, h, mi, s);
            break;
        }
        case kDbTimeStamp: loader_.appendJulianDateTime(f, int64_t(cell.number), cell.scale); break;
        case kGuid: {
            const QByteArray text = guidToText(p);
            loader_.appendText(f, text.constData(), size_t(text.size()), data::DataSet::TextEncoding::Gbk);
            break;
        }
        case kBytes: loader_.appendBytes(f, reinterpret_cast<const char*>(p), cell.len); break;
        case kAnsi:
            loader_.appendText(f, reinterpret_cast<const char*>(p), cell.len, data::DataSet::TextEncoding::Gbk);
            break;
        default:  // kWide; an empty text is the same in either encoding
            loader_.appendText(f, reinterpret_cast<const char*>(p), cell.len,
                               cell.len ? data::DataSet::TextEncoding::Utf16 : data::DataSet::TextEncoding::Gbk);
            break;
        }
    }

    const uint8_t* base_;
    std::vector<Column> cols_;
    data::DataSet::Loader loader_;
    std::vector<Cell> cells_;
    size_t bitmapBytes_ = 0;
    size_t mapBytes_ = 0;
};

}  // namespace

void LoadAdtg(QByteArrayView bytes, data::DataSet& ds) {
    ByteCursor in(bytes);
    const uint8_t* magic = in.take(sizeof kMagic, "header");
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) in.invalidAt(0, "not an ADTG recordset");
    in.skip(4, "header");

    if (in.peek("handler options") == kTokHandler) section(in, "handler options");
    const Descriptor d = readResultDescriptor(in);
    if (in.peek("table descriptor") == kTokContext) section(in, "record-set context");
    int tables = 0;
    while (in.peek("table descriptor") == kTokTable) {
        section(in, "table descriptor");
        ++tables;
    }
    if (tables != d.tables) in.invalid("table count differs from the result descriptor");

    std::vector<Column> cols;
    std::vector<data::FieldDef> defs;
    // A column's descriptor takes more than 16 bytes: the room never exceeds what the input can hold.
    const size_t columnHint = std::min<size_t>(d.columns, in.remaining() / 16);
    cols.reserve(columnHint);
    defs.reserve(columnHint);
    while (in.peek("column descriptor") == kTokColumn) {
        if (cols.size() == d.columns) in.invalid("more columns than the result descriptor declares");
        QString name;
        cols.push_back(readColumn(in, int(cols.size()), name, ds));
        defs.push_back(fieldDefFor(std::move(name), cols.back().wire));
    }
    if (cols.size() != d.columns) in.invalid("fewer columns than the result descriptor declares");

    // A row takes at least one byte: the hint never exceeds what the input can hold.
    const size_t hint = std::min<size_t>(d.rows, in.remaining());
    loadRows(ds, std::move(defs), hint, [&](data::DataSet::Loader& loader) {
        RowDecoder rows(reinterpret_cast<const uint8_t*>(bytes.data()), std::move(cols), loader);
        rows.run(in);
    });
}

}  // namespace wire
