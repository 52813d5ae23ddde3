// Streaming writer of a flat ADTG recordset (layout in AdtgReader.cpp): ADO's own prefix for a flat
// recordset with the counts patched, one column descriptor per field, unchanged rows (07), done (0F).
#include "platform/wire/AdtgWriter.h"

#include "platform/text/Gbk.h"
#include "platform/wire/AdtgTypes.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace wire {
namespace {

using namespace adtg;

// Outputs beyond this take their room from the room source, when there is one.
constexpr size_t kRoomFrom = size_t{1} << 20;

// Header, handler options, result descriptor and context exactly as ADO writes them for a flat recordset.
constexpr uint8_t kPrefix[] = {
    0x01, 0x07, 0x54, 0x47, 0x21, 0x00, 0x00, 0x00, 0x00, 0x02, 0x19, 0x00, 0xb6, 0x92, 0xf2, 0x3f,
    0x04, 0xb2, 0xcf, 0x11, 0x8d, 0x23, 0x00, 0xaa, 0x00, 0x5f, 0xfe, 0x58, 0x01, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x67, 0x00, 0xd2, 0xad, 0x63, 0xf6, 0x02, 0xeb, 0xcf, 0x11,
    0xb0, 0xe3, 0x00, 0xaa, 0x00, 0x3f, 0x00, 0x0f, 0x00, 0x00, 0x00, 0x05, 0x00, 0x05, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0xc1, 0x3c, 0x8e, 0xb6, 0xeb,
    0x6d, 0xd0, 0x11, 0x8d, 0xf6, 0x00, 0xaa, 0x00, 0x5f, 0xfe, 0x58, 0x07, 0x00, 0x0b, 0x00, 0x00,
    0x00, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00, 0x13, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x00, 0x00,
    0x00, 0x0d, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0e, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0f, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x12, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10,
    0x7c, 0x00, 0x02, 0x00, 0xbe, 0x22, 0xb5, 0xc8, 0xf3, 0x5c, 0xce, 0x11, 0xad, 0xe5, 0x00, 0xaa,
    0x00, 0x44, 0x77, 0x3d, 0x04, 0x00, 0x7f, 0x00, 0x00, 0x00, 0x02, 0x00, 0xff, 0xff, 0x86, 0x00,
    0x00, 0x00, 0x02, 0x00, 0xff, 0xff, 0x22, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x49, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0xc1, 0x3c, 0x8e, 0xb6, 0xeb, 0x6d,
    0xd0, 0x11, 0x8d, 0xf6, 0x00, 0xaa, 0x00, 0x5f, 0xfe, 0x58, 0x05, 0x00, 0x04, 0x00, 0x00, 0x00,
    0x04, 0x00, 0x0f, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x04, 0x00, 0x02, 0x00, 0x00, 0x00,
    0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x0f, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x04, 0x00,
    0x32, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x04, 0x00, 0x03, 0x00, 0x00, 0x00,

};
// Offsets in kPrefix of the two 16-bit column counts and the 32-bit row count that the writer
// patches. Every other prefix byte is copied unchanged.
constexpr size_t kVisibleColumnsAt = 59;
constexpr size_t kTotalColumnsAt = 61;
constexpr size_t kRowCountAt = 69;

// memcpy lets these store at any byte offset in the buffer, whatever its alignment.
void put16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }
void put32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// Values and columns the wire cannot hold are refused with std::invalid_argument naming the
// column. Calls made in the wrong order throw std::logic_error instead.
[[noreturn]] void refuse(const data::FieldDef& f, const char* what) {
    throw std::invalid_argument("column " + f.name.toStdString() + ": " + what);
}

}  // namespace

// Writing state for each column. def points into defs_ and is re-pointed whenever defs_ is
// replaced. width is nonzero for fixed types, and var applies only when it is 0. nullBit is the
// column's bit in the row bitmap, or -1 when the column cannot be null. maxLengthAt is a byte
// offset, because out_ may move as it grows.
struct AdtgWriter::Column {
    const data::FieldDef* def;
    WireColumn wire;
    int width;
    VarLayout var;
    int nullBit;
    size_t maxLengthAt;  // of the max length field in the column descriptor
};

AdtgWriter::~AdtgWriter() = default;

AdtgWriter::AdtgWriter(const AdtgWriter& p, FreshTag)
    : defs_(p.defs_), cols_(p.cols_), len_(p.rowsAt_), rowsAt_(p.rowsAt_), bitmapBytes_(p.bitmapBytes_) {
    if (p.finished_) throw std::logic_error("AdtgWriter: a finished writer has no fields to copy");
    // The buffer is twice the header size, or at least 1 KiB, so the first rows need no growth.
    out_.resize(qsizetype(std::max(rowsAt_ * 2, size_t{1} << 10)));
    std::memcpy(out_.data(), p.out_.constData(), rowsAt_);
}

AdtgWriter AdtgWriter::fresh() const { return AdtgWriter(*this, FreshTag{}); }

AdtgWriter::AdtgWriter(const std::vector<data::FieldDef>& fields) {
    // Column counts and ordinals are 16-bit on the wire.
    if (fields.size() > 0xFFFF) throw std::invalid_argument("too many columns");
    out_.resize(1 << 10);  // small results are the common case; big ones reserve()
    std::memcpy(grow(sizeof kPrefix), kPrefix, sizeof kPrefix);
    put16(reinterpret_cast<uint8_t*>(out_.data()) + kVisibleColumnsAt, uint16_t(fields.size()));
    put16(reinterpret_cast<uint8_t*>(out_.data()) + kTotalColumnsAt, uint16_t(fields.size()));

    defs_ = std::make_shared<std::vector<data::FieldDef>>();
    defs_->reserve(fields.size());
    cols_.reserve(fields.size());
    int bits = 0;
    for (const auto& f : fields) {
        const WireColumn w = wireColumnFor(f);
        if (!isKnownDbType(w.dbType)) refuse(f, "no ADTG type");
        // The dataset field gets its wire attributes from w but keeps the caller's type, size,
        // precision and scale.
        data::FieldDef def = fieldDefFor(f.name, w);
        def.type = f.type;
        def.size = f.size;
        def.precision = f.precision;
        def.scale = f.scale;
        defs_->push_back(def);
        const int width = fixedWidth(w.dbType);
        cols_.push_back(
            Column{nullptr, w, width, width ? VarLayout{0, 0} : varLayout(w), w.canBeNull() ? bits++ : -1, 0});

        // 06 size, presence 80 01 00 (name; auto-increment flag), ordinal, name, type, max length, precision,
        // scale, flags, auto-increment false, visible true.
        const QString& name = f.name;
        // The limit keeps the descriptor inside its 16-bit size field. At 30,000 characters, the
        // body is 3+2+2+60,000+2+16+2+2 = 60,029 bytes.
        if (name.size() > 30000) refuse(f, "name too long");
        const size_t body = 3 + 2 + 2 + size_t(name.size()) * 2 + 2 + 16 + 2 + 2;
        uint8_t* p = grow(3 + body);
        p[0] = 0x06;
        put16(p + 1, uint16_t(body));
        p[3] = 0x80;
        p[4] = 0x01;
        p[5] = 0x00;
        // Ordinals start at 1 because cols_ already holds this column.
        put16(p + 6, uint16_t(cols_.size()));
        put16(p + 8, uint16_t(name.size()));
        std::memcpy(p + 10, name.utf16(), size_t(name.size()) * 2);
        p += 10 + size_t(name.size()) * 2;
        put16(p, w.dbType);
        cols_.back().maxLengthAt = size_t(p + 2 - reinterpret_cast<uint8_t*>(out_.data()));
        put32(p + 2, w.maxLength);
        put32(p + 6, w.precision);
        put32(p + 10, uint32_t(w.scale));
        put32(p + 14, w.flags);
        put16(p + 18, 0);
        put16(p + 20, 0xFFFF);
    }
    // The pointers are set only once defs_ is complete, so no push_back can move elements after
    // they are taken.
    for (size_t i = 0; i < cols_.size(); ++i) cols_[i].def = &(*defs_)[i];
    // Bits are rounded up to whole bytes: 0 nullable columns take 0 bytes, and 9 take 2.
    bitmapBytes_ = size_t(bits + 7) / 8;
    // Everything before rowsAt_ is header. fresh and relayout copy it unchanged.
    rowsAt_ = len_;
}

// Raises a variable column's declared length, even after rows are written. A length no greater
// than the current one is ignored.
void AdtgWriter::widen(size_t column, uint32_t maxLength) {
    if (column >= cols_.size()) throw std::logic_error("AdtgWriter: no such column");
    Column& c = cols_[column];
    // A prefix-0 column pads every value to the exact width, so a new width would change every
    // value already written.
    if (c.width != 0 || c.var.prefix == 0 || c.wire.maxLength == kUnlimited)
        refuse(*c.def, "only a variable-length column can be widened");
    if (maxLength <= c.wire.maxLength) return;
    WireColumn w = c.wire;
    w.maxLength = maxLength;
    const VarLayout wider = varLayout(w);
    // A change of prefix, from 1 to 4 when the byte limit passes 255, rewrites the rows already
    // written.
    if (wider.prefix != c.var.prefix) relayout(column, wider.prefix);
    c.wire.maxLength = maxLength;
    c.var = wider;
    // Other writers made by fresh still share these fields. The vector is copied before it
    // changes, and every def pointer is moved to the copy.
    if (defs_.use_count() > 1) {  // still the prototype's fields
        defs_ = std::make_shared<std::vector<data::FieldDef>>(*defs_);
        for (size_t i = 0; i < cols_.size(); ++i) cols_[i].def = &(*defs_)[i];
    }
    data::FieldDef& def = (*defs_)[column];
    def.maxLength = maxLength;
    if (def.type == data::FieldType::String) def.size = int(maxLength);
    // The max length in the descriptor is patched in place, at the offset recorded when it was
    // written.
    put32(reinterpret_cast<uint8_t*>(out_.data()) + c.maxLengthAt, maxLength);
}

// Rewrites the rows written so far (and the values of the current row) with another length prefix for
// one column's values.
void AdtgWriter::relayout(size_t column, int prefix) {
    // Walks the rows from rowsAt_ through each marker and bitmap. Each value is copied with its
    // own framing, except that the given column gets the new prefix. In the current row, only the
    // first col_ values exist.
    const auto* in = reinterpret_cast<const uint8_t*>(out_.data());
    // Each value of the column grows by at most 3 bytes, so 4 extra bytes per row plus 1 KiB of
    // slack cover the new layout and the next grow.
    QByteArray out(qsizetype(len_ + (rows_ + 1) * 4 + 1024), Qt::Uninitialized);
    auto* o = reinterpret_cast<uint8_t*>(out.data());
    std::memcpy(o, in, rowsAt_);
    size_t from = rowsAt_, to = rowsAt_;
    for (size_t r = 0; r < rows_; ++r) {
        const bool current = inRow_ && r + 1 == rows_;
        // The current row's bitmap moves to the new buffer, so putNull must find it there.
        if (current) bitmapAt_ = to + 1;
        const uint8_t* bitmap = in + from + 1;
        std::memcpy(o + to, in + from, 1 + bitmapBytes_);
        from += 1 + bitmapBytes_;
        to += 1 + bitmapBytes_;
        const size_t written = current ? col_ : cols_.size();
        for (size_t i = 0; i < written; ++i) {
            const Column& c = cols_[i];
            // A cleared bit marks a Null, for which no bytes were written.
            if (c.nullBit >= 0 && !(bitmap[c.nullBit >> 3] & (0x80 >> (c.nullBit & 7)))) continue;
            size_t n, head = 0;
            if (c.width) {
                n = size_t(c.width);
            } else if (c.var.prefix == 0) {
                n = size_t(c.var.maxBytes);
            } else {
                head = size_t(c.var.prefix);
                // The length is read with the old prefix, either one byte or four.
                uint32_t len = in[from];
                if (head == 4) std::memcpy(&len, in + from, 4);
                n = len;
            }
            if (i != column) {
                std::memcpy(o + to, in + from, head + n);
                to += head + n;
            } else {
                const uint32_t len = uint32_t(n);
                if (prefix == 1)
                    o[to] = uint8_t(len);
                else
                    put32(o + to, len);
                std::memcpy(o + to + size_t(prefix), in + from + head, n);
                to += size_t(prefix) + n;
            }
            from += head + n;
        }
    }
    // A buffer taken from the room source is replaced here by this one.
    out_ = std::move(out);
    len_ = to;
}

// The source is asked once for a large buffer; see takeRoom.
void AdtgWriter::setRoomSource(std::function<QByteArray(size_t)> source) { roomSource_ = std::move(source); }

// Moves what is written into a buffer of the room source (once), when it has room for bytes.
void AdtgWriter::takeRoom(size_t bytes) {
    // The source is cleared before it is called, so it is used at most once. If it returns too
    // little, the current buffer is kept.
    const auto source = std::move(roomSource_);
    roomSource_ = nullptr;
    QByteArray room = source(bytes);
    if (size_t(room.capacity()) < bytes) return;
    // The whole capacity becomes usable size, so grow does not reserve again until it fills.
    room.resize(room.capacity());
    std::memcpy(room.data(), out_.constData(), len_);
    out_ = std::move(room);
}

void AdtgWriter::reserve(size_t bytes) {
    if (bytes <= size_t(out_.size())) return;
    // Only requests of kRoomFrom (1 MiB) or more go to the room source, and an ordinary resize
    // follows when none was taken.
    if (bytes >= kRoomFrom && roomSource_) takeRoom(bytes);
    if (bytes > size_t(out_.size())) out_.resize(qsizetype(bytes));
}

// Returns a pointer to n new bytes at the end of the buffer, doubling the size until they fit.
// Example: size 1024, len_ 1000 and n 100 give 2048. The pointer holds only until the next growth.
uint8_t* AdtgWriter::grow(size_t n) {
    if (len_ + n > size_t(out_.size())) {
        size_t cap = size_t(out_.size());
        while (cap < len_ + n) cap *= 2;
        reserve(cap);
    }
    uint8_t* p = reinterpret_cast<uint8_t*>(out_.data()) + len_;
    len_ += n;
    return p;
}

void AdtgWriter::beginRow() {
    if (finished_) throw std::logic_error("AdtgWriter: already finished");
    // The previous row must have a value for every column.
    if (inRow_ && col_ != cols_.size()) throw std::logic_error("AdtgWriter: short row");
    uint8_t* p = grow(1 + bitmapBytes_);
    p[0] = 0x07;
    // The row starts with every bit set, meaning not Null, and putNull clears bits one by one.
    std::memset(p + 1, 0xFF, bitmapBytes_);
    // An offset, not a pointer, because a later grow may move the buffer.
    bitmapAt_ = len_ - bitmapBytes_;
    col_ = 0;
    inRow_ = true;
    ++rows_;
}

AdtgWriter::Column& AdtgWriter::next() {
    // Columns are handed out in order. A put method that forwards to another one steps col_ back
    // first, so the same column is taken again.
    if (!inRow_ || col_ >= cols_.size()) throw std::logic_error("AdtgWriter: value outside a row");
    return cols_[col_++];
}

void AdtgWriter::putNull() {
    Column& c = next();
    if (c.nullBit < 0) refuse(*c.def, "Null in a column that cannot be null");
    uint8_t* bitmap = reinterpret_cast<uint8_t*>(out_.data()) + bitmapAt_;
    // Example: nullBit 10 clears mask 0x20 in bitmap byte 1.
    bitmap[c.nullBit >> 3] &= uint8_t(~(0x80 >> (c.nullBit & 7)));
}

void AdtgWriter::putBool(bool v) {
    Column& c = next();
    if (c.wire.dbType == kBool) {
        // A kBool column stores true as 0xFFFF and false as 0. Other columns get 1 or 0 through
        // putInt.
        put16(grow(2), v ? 0xFFFF : 0);
        return;
    }
    --col_;
    putInt(v ? 1 : 0);
}

void AdtgWriter::putInt(int64_t v) {
    Column& c = next();
    // Each type checks the range before its low bytes are stored.
    auto ranged = [&](int64_t lo, int64_t hi) {
        if (v < lo || v > hi) refuse(*c.def, "integer out of range");
    };
    switch (c.wire.dbType) {
    case kI1: ranged(INT8_MIN, INT8_MAX); *grow(1) = uint8_t(v); break;
    case kUI1: ranged(0, UINT8_MAX); *grow(1) = uint8_t(v); break;
    case kI2: ranged(INT16_MIN, INT16_MAX); put16(grow(2), uint16_t(v)); break;
    case kUI2: ranged(0, UINT16_MAX); put16(grow(2), uint16_t(v)); break;
    case kI4: ranged(INT32_MIN, INT32_MAX); put32(grow(4), uint32_t(v)); break;
    case kUI4: ranged(0, UINT32_MAX); put32(grow(4), uint32_t(v)); break;
    case kI8: std::memcpy(grow(8), &v, 8); break;
    // Through putInt, kUI8 takes only values up to INT64_MAX. Larger values come through
    // putDecimal.
    case kUI8: ranged(0, INT64_MAX); std::memcpy(grow(8), &v, 8); break;
    case kBool: put16(grow(2), v ? 0xFFFF : 0); break;
    case kR4: case kR8: --col_; putDouble(double(v)); break;
    case kCurrency:
        // Currency is stored in ten-thousandths, so 12 becomes 120,000. The bounds keep the
        // multiplication inside int64.
        ranged(INT64_MIN / 10000, INT64_MAX / 10000);
        v *= 10000;
        std::memcpy(grow(8), &v, 8);
        break;
    case kDecimal: case kNumeric: case kVarNumeric: putNumber(c, data::Decimal::fromInt(v)); break;
    default: refuse(*c.def, "not an integer column");
    }
}

void AdtgWriter::putDouble(double v) {
    Column& c = next();
    switch (c.wire.dbType) {
    case kR4: {
        const float f = float(v);
        std::memcpy(grow(4), &f, 4);
        break;
    }
    // An OLE date already is a double, so it is stored as given.
    case kR8: case kOleDate: std::memcpy(grow(8), &v, 8); break;
    case kCurrency: {
        // The bound keeps v*10000 below 9.2e18, inside int64. The negated comparison also rejects
        // NaN and infinities.
        if (!(std::fabs(v) < 9.2e14)) refuse(*c.def, "currency out of range");
        const int64_t cy = std::llround(v * 10000);
        std::memcpy(grow(8), &cy, 8);
        break;
    }
    case kDecimal: case kNumeric: case kVarNumeric:
        if (!std::isfinite(v)) refuse(*c.def, "number out of range");
        // The column's scale, clamped to 0–15, is passed to Decimal::fromDouble.
        putNumber(c, data::Decimal::fromDouble(v, std::clamp(c.def->scale, 0, 15)));
        break;
    default:
        // Integer and other columns get the rounded value through putInt, which refuses columns
        // that are not integers. The bound keeps llround inside int64.
        if (!(std::fabs(v) < 9.2e18)) refuse(*c.def, "number out of range");
        --col_;
        putInt(std::llround(v));
    }
}

void AdtgWriter::putDecimal(const data::Decimal& v) {
    Column& c = next();
    switch (c.wire.dbType) {
    case kDecimal: case kNumeric: case kVarNumeric: case kUI8: putNumber(c, v); break;
    case kCurrency: {
        // Currency takes the mantissa at scale 4 and refuses it outside int64.
        const __int128 m = v.rescaled(4).mantissa;
        if (m < INT64_MIN || m > INT64_MAX) refuse(*c.def, "currency out of range");
        const int64_t cy = int64_t(m);
        std::memcpy(grow(8), &cy, 8);
        break;
    }
    case kR4: case kR8: --col_; putDouble(v.toDouble()); break;
    default: {
        // Integer columns take the mantissa at scale 0, and putInt then checks each type's range.
        const __int128 m = v.rescaled(0).mantissa;
        if (m < INT64_MIN || m > INT64_MAX) refuse(*c.def, "integer out of range");
        --col_;
        putInt(int64_t(m));
    }
    }
}

void AdtgWriter::putNumber(Column& c, const data::Decimal& v) {
    // The wire scale byte is unsigned, so a negative scale is brought to 0 first. The magnitude
    // and the sign are then handled apart.
    data::Decimal d = v.scale < 0 ? v.rescaled(0) : v;
    const bool negative = d.mantissa < 0;
    unsigned __int128 m = negative ? -static_cast<unsigned __int128>(d.mantissa) : static_cast<unsigned __int128>(d.mantissa);
    switch (c.wire.dbType) {
    case kUI8: {
        d = d.rescaled(0);
        if (d.mantissa < 0 || d.mantissa > static_cast<__int128>(UINT64_MAX)) refuse(*c.def, "integer out of range");
        const uint64_t u = uint64_t(d.mantissa);
        std::memcpy(grow(8), &u, 8);
        return;
    }
    case kDecimal: {
        // wReserved, scale, sign, Hi32, Lo32, Mid32
        if (d.scale > 28 || (m >> 96)) refuse(*c.def, "decimal out of range");
        uint8_t* p = grow(16);
        put16(p, 0);
        p[2] = uint8_t(d.scale);
        p[3] = negative ? 0x80 : 0;
        // Bits 64–95, then bits 0–31, then bits 32–63 of the magnitude.
        put32(p + 4, uint32_t(m >> 64));
        put32(p + 8, uint32_t(m));
        put32(p + 12, uint32_t(m >> 32));
        return;
    }
    case kNumeric: {
        if (d.scale > kMaxScale) refuse(*c.def, "number out of range");
        uint8_t* p = grow(19);
        // The column's precision, capped at 38, or 38 when none is set.
        p[0] = uint8_t(c.wire.precision ? std::min<uint32_t>(c.wire.precision, 38) : 38);
        p[1] = uint8_t(d.scale);
        // The sign byte is 1 for positive and 0 for negative, the reverse of kDecimal's 0x80 flag.
        p[2] = negative ? 0 : 1;
        std::memcpy(p + 3, &m, 16);
        return;
    }
    default: {  // kVarNumeric: the magnitude's significant bytes, at least one
        if (d.scale > kMaxScale) refuse(*c.def, "number out of range");
        uint8_t mag[16];
        std::memcpy(mag, &m, 16);
        size_t n = 16;
        while (n > 1 && mag[n - 1] == 0) --n;
        uint8_t head[3] = {uint8_t(c.wire.precision ? std::min<uint32_t>(c.wire.precision, 38) : 38),
                           uint8_t(d.scale), uint8_t(negative ? 0 : 1)};
        char buf[19];
        std::memcpy(buf, head, 3);
        std::memcpy(buf + 3, mag, n);
        putVar(c, buf, 3 + n, 0);
    }
    }
}

void AdtgWriter::putVar(Column& c, const char* p, size_t n, char pad) {
    const uint64_t max = c.var.maxBytes;
    // An unlimited column skips the length check.
    if (n > max && c.wire.maxLength != kUnlimited) refuse(*c.def, "value longer than its column");
    if (c.var.prefix == 0) {
        // A prefix-0 column is always padded to exactly max bytes. Example: "abc" in a fixed kAnsi
        // column of 10 becomes abc followed by 7 spaces.
        uint8_t* q = grow(size_t(max));
        if (n) std::memcpy(q, p, n);
        if (c.wire.dbType == kWide) {
            // kWide padding is the pad character as 16-bit units.
            for (size_t i = n; i + 1 < max; i += 2) {
                q[i] = uint8_t(pad);
                q[i + 1] = 0;
            }
        } else {
            std::memset(q + n, pad, size_t(max) - n);
        }
        return;
    }
    if (n > 0xFFFFFFFFu) refuse(*c.def, "value too long");
    if (c.var.prefix == 1) {
        uint8_t* q = grow(1 + n);
        // Prefix 1 is chosen only when maxBytes is 255 or less, and the check above keeps n within
        // that, so n fits one byte.
        q[0] = uint8_t(n);
        if (n) std::memcpy(q + 1, p, n);
    } else {
        uint8_t* q = grow(4 + n);
        put32(q, uint32_t(n));
        if (n) std::memcpy(q + 4, p, n);
    }
}

void AdtgWriter::putText(QByteArrayView gbkBytes) {
    Column& c = next();
    switch (c.wire.dbType) {
    // The bytes are GBK and go into ANSI columns as given. Wide and GUID columns convert them from
    // GBK first.
    case kAnsi: putVar(c, gbkBytes.data(), size_t(gbkBytes.size()), ' '); break;
    case kWide: case kGuid: --col_; putWideText(text::fromGbk(gbkBytes)); break;
    default: refuse(*c.def, "not a text column");
    }
}

void AdtgWriter::putWideText(QStringView v) {
    Column& c = next();
    switch (c.wire.dbType) {
    // UTF-16 code units are written as they are, at two bytes per character.
    case kWide: putVar(c, reinterpret_cast<const char*>(v.utf16()), size_t(v.size()) * 2, ' '); break;
    case kAnsi: {
        const QByteArray b = text::toGbk(v);
        putVar(c, b.constData(), size_t(b.size()), ' ');
        break;
    }
    case kGuid:
        // The text is parsed straight into the 16 bytes taken by grow.
        if (!guidFromText(v, grow(16))) refuse(*c.def, "not a GUID");
        break;
    default: refuse(*c.def, "not a text column");
    }
}

void AdtgWriter::putBytes(QByteArrayView v) {
    Column& c = next();
    if (c.wire.dbType != kBytes) refuse(*c.def, "not a binary column");
    putVar(c, v.data(), size_t(v.size()), 0);
}

void AdtgWriter::putTimestamp(int y, int m, int d, int h, int mi, int s, uint32_t nanos) {
    Column& c = next();
    // The date and time are checked before any encoding. Only kDbTimeStamp keeps the full
    // nanoseconds; the other types get milliseconds truncated from them, so 123,456,789 ns gives
    // 123 ms.
    if (!QDate::isValid(y, m, d) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || nanos > 999999999)
        refuse(*c.def, "not a valid date-time");
    const DateTimeParts parts{y, m, d, h, mi, s, int(nanos / 1000000)};
    switch (c.wire.dbType) {
    case kDbTimeStamp: {
        uint8_t* p = grow(16);
        put16(p, uint16_t(y));
        put16(p + 2, uint16_t(m));
        put16(p + 4, uint16_t(d));
        put16(p + 6, uint16_t(h));
        put16(p + 8, uint16_t(mi));
        put16(p + 10, uint16_t(s));
        put32(p + 12, nanos);
        break;
    }
    case kOleDate: {
        const double v = partsToOleDate(parts);
        std::memcpy(grow(8), &v, 8);
        break;
    }
    case kFileTime: {
        // FILETIME counts from 1601, so earlier years are refused here rather than reaching
        // partsToFileTime.
        if (y < 1601) refuse(*c.def, "date before 1601");
        const uint64_t v = partsToFileTime(parts);
        std::memcpy(grow(8), &v, 8);
        break;
    }
    case kDbDate: {
        uint8_t* p = grow(6);
        // A date column stores only the date, and a time column below stores only the time.
        put16(p, uint16_t(y));
        put16(p + 2, uint16_t(m));
        put16(p + 4, uint16_t(d));
        break;
    }
    case kDbTime: {
        uint8_t* p = grow(6);
        put16(p, uint16_t(h));
        put16(p + 2, uint16_t(mi));
        put16(p + 4, uint16_t(s));
        break;
    }
    default: refuse(*c.def, "not a date column");
    }
}

void AdtgWriter::putDate(int y, int m, int d) { putTimestamp(y, m, d, 0, 0, 0, 0); }

// 1899-12-30 is OLE day 0, so an OLE date column stores just the time fraction.
void AdtgWriter::putTime(int h, int mi, int s) { putTimestamp(1899, 12, 30, h, mi, s, 0); }

// Appends the done marker and patches the row count. The buffer is then cut to len_ and moved out,
// and any later beginRow, finish or fresh throws.
QByteArray AdtgWriter::finish() {
    if (finished_) throw std::logic_error("AdtgWriter: already finished");
    if (inRow_ && col_ != cols_.size()) throw std::logic_error("AdtgWriter: short row");
    // The row count field on the wire is 32-bit.
    if (rows_ > 0xFFFFFFFFu) throw std::logic_error("AdtgWriter: too many rows");
    *grow(1) = 0x0F;
    put32(reinterpret_cast<uint8_t*>(out_.data()) + kRowCountAt, uint32_t(rows_));
    finished_ = true;
    out_.truncate(qsizetype(len_));
    return std::move(out_);
}

}  // namespace wire
