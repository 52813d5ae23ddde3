// Column storage: appends, typed reads, conversions of set values, and the comparisons behind sort,
// filter and locate.
#include "platform/data/Columns.h"

#include "platform/data/DataSet.h"
#include "platform/text/Gbk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace data::detail {

// Integer, LargeInt, Boolean, Currency, Date, Time and DateTime all land in the int64 store.
// Currency keeps four implied decimals, Date keeps a Julian day, Time keeps milliseconds since
// midnight, and DateTime keeps Julian day times kMsPerDay plus milliseconds.
Kind kindOf(FieldType t) {
    switch (t) {
    case FieldType::Float: return Kind::F64;
    case FieldType::Decimal: return Kind::Dec;
    case FieldType::String:
    case FieldType::Memo: return Kind::Text;
    case FieldType::Blob: return Kind::Bytes;
    default: return Kind::I64;
    }
}

namespace {

// Only the ASCII letters A-Z of a single-byte character are lowered. A GBK trail byte can fall in
// 0x41-0x5A, so folding it would change the two-byte character.
inline unsigned char foldAt(unsigned char c, bool trail) {
    return (!trail && c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

// A byte of 0x81 or more starts a two-byte character, unless it is the last byte, which then
// counts alone.
inline size_t gbkCharLen(std::string_view s, size_t i) {
    return (static_cast<unsigned char>(s[i]) >= 0x81 && i + 1 < s.size()) ? 2 : 1;
}

// Compares one character of len bytes, folding only its first byte.
inline bool sameChar(std::string_view a, size_t i, std::string_view b, size_t j, size_t len) {
    for (size_t k = 0; k < len; ++k) {
        const bool trail = k > 0;
        if (foldAt(static_cast<unsigned char>(a[i + k]), trail) != foldAt(static_cast<unsigned char>(b[j + k]), trail))
            return false;
    }
    return true;
}

template <typename T>
int cmp(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// NaN before every number, so that sorting sees a strict weak order.
int cmpDouble(double a, double b) {
    const bool na = std::isnan(a), nb = std::isnan(b);
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    return cmp(a, b);
}

// Currency gives its int64 with scale 4, so 12345 reads as 1.2345. The other int64 types give
// scale 0.
Decimal numericOf(const Column& c, uint32_t r) {
    switch (c.def.type) {
    case FieldType::Currency: return Decimal{c.i64[r], 4};
    case FieldType::Decimal: return Decimal{c.dec[r], c.decScale[r]};
    default: return Decimal{c.i64[r], 0};
    }
}

bool isNumeric(FieldType t) {
    return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Currency || t == FieldType::Decimal;
}

QDate dateOf(int64_t jd) { return QDate::fromJulianDay(jd); }

// The division is floored for negative values: v = -1 gives day -1 at 23:59:59.999.
QDateTime dateTimeOf(int64_t v) {
    int64_t days = v / kMsPerDay, ms = v % kMsPerDay;
    if (ms < 0) ms += kMsPerDay, --days;
    return QDateTime(dateOf(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

int64_t rawDateTime(const QDateTime& t) {
    return t.date().toJulianDay() * kMsPerDay + t.time().msecsSinceStartOfDay();
}

}  // namespace

// Trail state is followed on a's bytes. It is the same for b while the bytes match, because only
// ASCII is folded. When one string is a prefix of the other, the shorter one sorts first, so "ab"
// comes before "AbC".
int compareGbkFold(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    bool trail = false;
    for (size_t i = 0; i < n; ++i) {
        const auto ca = foldAt(static_cast<unsigned char>(a[i]), trail);
        const auto cb = foldAt(static_cast<unsigned char>(b[i]), trail);
        if (ca != cb) return ca < cb ? -1 : 1;
        // The next byte is a trail only if this one was a lead byte and not itself a trail.
        trail = !trail && static_cast<unsigned char>(a[i]) >= 0x81;
    }
    return cmp(a.size(), b.size());
}

// Both '*' and '%' match any run, including an empty one, and there is no single-character
// wildcard. On a mismatch, the match goes back to the last star and lets it take one more text
// character. For pattern "a*c" and text "abbc", the star takes "b", fails at "bc", then takes "bb"
// and matches.
bool likeGbk(std::string_view text, std::string_view pat) {
    const auto wild = [&](size_t p) { return pat[p] == '*' || pat[p] == '%'; };
    size_t p = 0, t = 0;
    size_t starP = std::string_view::npos, starT = 0;
    while (t < text.size()) {
        if (p < pat.size() && wild(p)) {
            starP = ++p;
            starT = t;
            continue;
        }
        if (p < pat.size()) {
            const size_t pl = gbkCharLen(pat, p), tl = gbkCharLen(text, t);
            if (pl == tl && sameChar(pat, p, text, t, pl)) {
                p += pl;
                t += tl;
                continue;
            }
        }
        if (starP == std::string_view::npos) return false;
        // The star grows by whole characters, so it never swallows half of a two-byte character.
        starT += gbkCharLen(text, starT);
        t = starT;
        p = starP;
    }
    while (p < pat.size() && wild(p)) ++p;
    return p == pat.size();
}

// The match is case-sensitive byte for byte. It steps by characters, so a match never starts on a
// trail byte. An empty needle is always found.
bool containsGbk(std::string_view text, std::string_view needle) {
    if (needle.empty()) return true;
    const size_t n = needle.size();
    for (size_t t = 0; t + n <= text.size(); t += gbkCharLen(text, t))
        if (text[t] == needle[0] && std::memcmp(text.data() + t, needle.data(), n) == 0) return true;
    return false;
}

// Text that GBK can represent compares by its GBK bytes. Anything else falls back to UTF-8 bytes.
std::string comparisonBytes(const QString& s) {
    if (auto g = text::tryToGbk(s)) return g->toStdString();
    return s.toUtf8().toStdString();
}

// Only the vectors of this column's kind grow. The arena is sized separately by reserveArena.
void Column::reserve(size_t n) {
    flags.reserve(n);
    switch (kind) {
    case Kind::I64: i64.reserve(n); break;
    case Kind::F64: f64.reserve(n); break;
    case Kind::Dec:
        dec.reserve(n);
        decScale.reserve(n);
        break;
    case Kind::Text:
    case Kind::Bytes: ends.reserve(n); break;
    }
}

void Column::reserveArena(size_t bytes) {
    // This only ever grows the arena and never shrinks it.
    if (bytes > arena.capacity()) arena.reserve(bytes);
}

void Column::clear() {
    // A new empty vector each: "v = {}" picks the initializer-list assignment, which keeps the room.
    flags = decltype(flags)();
    i64 = decltype(i64)();
    f64 = decltype(f64)();
    dec = decltype(dec)();
    decScale = decltype(decScale)();
    arena = decltype(arena)();
    ends = decltype(ends)();
    overlay.clear();
}

// If the flag capacity is far above the expected row count, everything is freed instead: with rows
// 1000 and capacity 10000, 10000 > 2*1000+4096, so clear() runs. Otherwise the sizes drop to zero
// and the capacity is kept.
void Column::truncate(size_t rows) {
    constexpr size_t kSmall = 4096;
    if (flags.capacity() > 2 * rows + kSmall) return clear();
    flags.clear();
    i64.clear();
    f64.clear();
    dec.clear();
    decScale.clear();
    arena.clear();
    ends.clear();
    if (!overlay.empty()) overlay.clear();  // clear() wipes the buckets even of an empty map
}

// Moves old's buffers in to reuse their capacity, with their contents emptied. A column of another
// kind gives nothing. The overlay is not taken.
void Column::takeRoom(Column& old) {
    if (old.kind != kind) return;
    auto take = [](auto& to, auto& from) {
        to = std::move(from);
        to.clear();  // keeps the capacity
    };
    take(flags, old.flags);
    take(i64, old.i64);
    take(f64, old.f64);
    take(dec, old.dec);
    take(decScale, old.decScale);
    take(arena, old.arena);
    take(ends, old.ends);
}

// This needs at least one row. For text kinds, the arena shrinks back to the previous row's end,
// which drops the last row's bytes.
void Column::popBack() {
    const auto r = static_cast<uint32_t>(rows() - 1);
    overlay.erase(r);
    flags.pop_back();
    switch (kind) {
    case Kind::I64: i64.pop_back(); break;
    case Kind::F64: f64.pop_back(); break;
    case Kind::Dec:
        dec.pop_back();
        decScale.pop_back();
        break;
    case Kind::Text:
    case Kind::Bytes:
        ends.pop_back();
        arena.resize(ends.empty() ? 0 : ends.back());
        break;
    }
}

// The estimate is based on capacity. Each overlay entry counts a flat 64 bytes, plus 2 bytes per
// QString unit or 1 byte per QByteArray byte.
size_t Column::memory() const {
    size_t m = flags.capacity() + i64.capacity() * 8 + f64.capacity() * 8 + dec.capacity() * 16 +
               decScale.capacity() + arena.capacity() + ends.capacity() * 4;
    for (const auto& [row, v] : overlay) {
        m += 64;
        if (auto s = std::get_if<QString>(&v)) m += static_cast<size_t>(s->capacity()) * 2;
        if (auto b = std::get_if<QByteArray>(&v)) m += static_cast<size_t>(b->capacity());
    }
    return m;
}

// Adds a value slot without a flag. A text slot is an empty span ending where the previous row
// ends.
void Column::pushSlot() {
    switch (kind) {
    case Kind::I64: i64.push_back(0); break;
    case Kind::F64: f64.push_back(0); break;
    case Kind::Dec:
        dec.push_back(0);
        decScale.push_back(0);
        break;
    case Kind::Text:
    case Kind::Bytes: ends.push_back(ends.empty() ? 0 : ends.back()); break;
    }
}

// A non-text column gets the bytes wrapped as a QString (from UTF-16) or a QByteArray, and
// pushValue converts them to the field type.
void Column::pushBytes(const char* p, size_t n, bool utf16) {
    if (kind != Kind::Text && kind != Kind::Bytes) {
        const QByteArray b(p, static_cast<qsizetype>(n));
        pushValue(utf16 ? Value(QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2))
                        : Value(b));
        return;
    }
    // Row ends are 32-bit offsets, so the arena must stay within 4 GiB. The check throws before
    // any flag or byte is pushed.
    if (arena.size() + n > std::numeric_limits<uint32_t>::max())
        throw DataSetError("Field '" + def.name.toStdString() + "': more than 4 GiB of text");
    // Only Text rows are marked UTF-16. Bytes rows never carry the flag.
    flags.push_back(utf16 && kind == Kind::Text ? kUtf16 : 0);
    if (n) arena.insert(arena.end(), p, p + n);
    ends.push_back(static_cast<uint32_t>(arena.size()));
}

// Copies raw bytes only into the last row, and only when it is a fresh null slot with an empty
// span at the arena's end. Any other case returns false so the caller takes another path. A null
// or overlaid source also returns false.
bool Column::copyBytes(uint32_t r, const Column& from, uint32_t fr) {
    if ((kind != Kind::Text && kind != Kind::Bytes) || from.kind != kind) return false;
    if (from.flags[fr] & (kNull | kOverlay)) return false;
    if (r + 1 != rows() || flags[r] != kNull || ends[r] != arena.size() || (r ? ends[r - 1] : 0) != ends[r]) return false;
    const std::string_view b = from.arenaBytes(fr);
    if (arena.size() + b.size() > std::numeric_limits<uint32_t>::max())
        throw DataSetError("Field '" + def.name.toStdString() + "': more than 4 GiB of text");
    arena.insert(arena.end(), b.begin(), b.end());
    ends[r] = static_cast<uint32_t>(arena.size());
    // Only the UTF-16 mark is kept, which also clears the slot's null flag.
    flags[r] = from.flags[fr] & kUtf16;
    return true;
}

// The scale is forced into 0..38, so 40 becomes 38 and -2 becomes 0. A rescale failure is rethrown
// with the field's name.
void Column::pushOddScale(__int128 m, int scale) {
    Decimal d;
    try {
        d = Decimal{m, scale}.rescaled(std::clamp(scale, 0, 38));
    } catch (const std::exception& e) {
        fail(e);
    }
    pushDec(d.mantissa, d.scale);
}

void Column::fail(const std::exception& e) const {
    throw DataSetError("Field '" + def.name.toStdString() + "': " + e.what());
}

// The value is converted to the field type first. Null appends a null row. Text and bytes go
// straight into the arena, with text as UTF-16. Every other kind appends a null slot, and store
// then overwrites that last row.
void Column::pushValue(const Value& v) {
    Value n;
    try {
        n = normalize(v);
    } catch (const std::exception& e) {
        fail(e);
    }
    if (data::isNull(n)) return pushNull();
    if (kind == Kind::Text) {
        const auto& s = std::get<QString>(n);
        return pushBytes(reinterpret_cast<const char*>(s.utf16()), static_cast<size_t>(s.size()) * 2, true);
    }
    if (kind == Kind::Bytes) {
        const auto& b = std::get<QByteArray>(n);
        return pushBytes(b.constData(), static_cast<size_t>(b.size()), false);
    }
    pushNull();
    store(static_cast<uint32_t>(rows() - 1), n);
}

// Overlaid cells go through their decoded value. Identical types are copied raw, and decimals also
// need the same precision and scale. The listed date and numeric conversions are done directly,
// and everything else is converted by pushValue.
void Column::pushCell(const Column& src, uint32_t r) {
    const uint8_t f = src.flags[r];
    if (f & kOverlay) return pushValue(src.value(r));
    if (f & kNull) return pushNull();
    const FieldType from = src.def.type, to = def.type;
    const bool sameShape = from == to && (kind != Kind::Dec || (src.def.precision == def.precision && src.def.scale == def.scale));
    if (sameShape) {
        switch (kind) {
        case Kind::I64: return pushI64(src.i64[r]);
        case Kind::F64: return pushF64(src.f64[r]);
        case Kind::Dec: return pushDec(src.dec[r], src.decScale[r]);
        case Kind::Text:
        case Kind::Bytes: {
            const std::string_view b = src.arenaBytes(r);
            return pushBytes(b.data(), b.size(), f & kUtf16);
        }
        }
    }
    if (from == FieldType::DateTime && to == FieldType::Date) {
        const int64_t v = src.i64[r];
        // Floored days, so a negative v still lands on its own day: v = -1 gives -1.
        return pushI64(v / kMsPerDay - (v % kMsPerDay < 0 ? 1 : 0));
    }
    if (from == FieldType::Date && to == FieldType::DateTime) return pushI64(src.i64[r] * kMsPerDay);
    if (to == FieldType::Float && isNumeric(from)) return pushF64(numericOf(src, r).toDouble());
    pushValue(src.value(r));
}

// A blank or whitespace-only string becomes null for numbers, booleans and decimals, but stays
// text for String and Memo. Invalid dates and times become null.
Value Column::normalize(const Value& v) const {
    if (data::isNull(v)) return Null{};
    const auto* s = std::get_if<QString>(&v);
    const bool blank = s && s->trimmed().isEmpty();
    switch (def.type) {
    case FieldType::String:
    case FieldType::Memo: return valueToString(v);
    case FieldType::Blob:
        if (auto b = std::get_if<QByteArray>(&v)) return *b;
        return QByteArray::fromStdString(comparisonBytes(valueToString(v)));
    case FieldType::Integer:
    case FieldType::LargeInt:
        if (blank) return Null{};
        return valueToInt(v);
    case FieldType::Boolean:
        if (blank) return Null{};
        return valueToBool(v);
    case FieldType::Float:
        if (blank) return Null{};
        return valueToDouble(v);
    case FieldType::Currency:
    case FieldType::Decimal: {
        if (blank) return Null{};
        Decimal d;
        if (auto x = std::get_if<Decimal>(&v)) d = *x;
        else if (auto i = std::get_if<int64_t>(&v)) d = Decimal::fromInt(*i);
        else if (auto b = std::get_if<bool>(&v)) d = Decimal::fromInt(*b ? 1 : 0);
        else if (auto f = std::get_if<double>(&v)) d = Decimal::fromDouble(*f);
        else if (s) {
            auto p = Decimal::fromString(*s);
            // set and pushValue catch this and add the field's name.
            if (!p) throw std::invalid_argument("'" + s->toStdString() + "' is not a valid number");
            d = *p;
        } else
            d = Decimal::fromDouble(valueToDouble(v));
        // Currency is held at scale 4 and must fit an int64 mantissa. A Decimal with a declared
        // precision is set to its declared scale. Without one, only a scale outside 0..38 is
        // brought back into range.
        if (def.type == FieldType::Currency) {
            d = d.rescaled(4);
            if (d.mantissa > INT64_MAX || d.mantissa < INT64_MIN) throw std::overflow_error("currency out of range");
        } else if (def.precision > 0 && d.scale != def.scale) {
            d = d.rescaled(std::clamp(def.scale, 0, 38));
        } else if (d.scale < 0 || d.scale > 38) {
            d = d.rescaled(std::clamp(d.scale, 0, 38));
        }
        return d;
    }
    case FieldType::Date: {
        if (auto d = std::get_if<QDate>(&v)) return *d;
        const QDateTime t = valueToDateTime(v);
        if (!t.isValid()) return Null{};
        return t.date();
    }
    case FieldType::Time: {
        if (auto t = std::get_if<QTime>(&v)) return *t;
        const QDateTime t = valueToDateTime(v);
        if (!t.isValid()) return Null{};
        return t.time();
    }
    case FieldType::DateTime: {
        const QDateTime t = valueToDateTime(v);
        if (!t.isValid()) return Null{};
        return t;
    }
    }
    return Null{};
}

// The old overlay entry goes first. A set String, Memo or Blob value is always kept in the
// overlay, and the arena is written only when rows are appended.
void Column::store(uint32_t r, const Value& n) {
    overlay.erase(r);
    if (data::isNull(n)) {
        flags[r] = kNull;
        return;
    }
    flags[r] = 0;
    switch (def.type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Blob:
        flags[r] = kOverlay;
        overlay.emplace(r, n);
        return;
    case FieldType::Integer:
    case FieldType::LargeInt: i64[r] = std::get<int64_t>(n); return;
    case FieldType::Boolean: i64[r] = std::get<bool>(n) ? 1 : 0; return;
    case FieldType::Float: f64[r] = std::get<double>(n); return;
    // normalize has already checked that the mantissa fits an int64.
    case FieldType::Currency: i64[r] = static_cast<int64_t>(std::get<Decimal>(n).mantissa); return;
    case FieldType::Decimal: {
        const Decimal& d = std::get<Decimal>(n);
        dec[r] = d.mantissa;
        decScale[r] = static_cast<int8_t>(d.scale);
        return;
    }
    case FieldType::Date: i64[r] = std::get<QDate>(n).toJulianDay(); return;
    case FieldType::Time: i64[r] = std::get<QTime>(n).msecsSinceStartOfDay(); return;
    case FieldType::DateTime: i64[r] = rawDateTime(std::get<QDateTime>(n)); return;
    }
}

void Column::set(uint32_t r, const Value& v) {
    Value n;
    try {
        n = normalize(v);
    } catch (const std::exception& e) {
        fail(e);
    }
    store(r, n);
}

Value Column::decodeText(uint32_t r) const {
    const std::string_view b = arenaBytes(r);
    // An empty span gives an empty non-null string or byte array, not Null, so that Null keeps to
    // the null flag.
    if (b.empty()) return kind == Kind::Bytes ? Value(QByteArray("")) : Value(QStringLiteral(""));
    if (kind == Kind::Bytes) return QByteArray(b.data(), static_cast<qsizetype>(b.size()));
    if (flags[r] & kUtf16) {
        QString s(static_cast<qsizetype>(b.size() / 2), Qt::Uninitialized);
        std::memcpy(s.data(), b.data(), static_cast<size_t>(s.size()) * 2);
        return s;
    }
    return text::fromGbk(QByteArrayView(b.data(), static_cast<qsizetype>(b.size())));
}

Value Column::value(uint32_t r) const {
    const uint8_t f = flags[r];
    if (f & kNull) return Null{};
    // A kOverlay flag always has an entry, because store and restore set the two together.
    if (f & kOverlay) return overlay.at(r);
    switch (def.type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Blob: return decodeText(r);
    case FieldType::Integer:
    case FieldType::LargeInt: return i64[r];
    case FieldType::Boolean: return i64[r] != 0;
    case FieldType::Float: return f64[r];
    case FieldType::Currency: return Decimal{i64[r], 4};
    case FieldType::Decimal: return Decimal{dec[r], decScale[r]};
    case FieldType::Date: return dateOf(i64[r]);
    case FieldType::Time: return QTime::fromMSecsSinceStartOfDay(static_cast<int>(i64[r]));
    case FieldType::DateTime: return dateTimeOf(i64[r]);
    }
    return Null{};
}

namespace {
// "yyyy-MM-dd" and "hh:mm:ss" written directly: QDateTime's formatter costs more than the rest of a read.
char* putDate(char* p, int64_t jd) {
    int y, m, d;
    QDate::fromJulianDay(jd).getDate(&y, &m, &d);
    // Years outside 0..9999 go through snprintf so that their digits are not cut off.
    if (y < 0 || y > 9999) return p + std::snprintf(p, 16, "%d-%02d-%02d", y, m, d);
    const auto two = [&](int v) { *p++ = static_cast<char>('0' + v / 10), *p++ = static_cast<char>('0' + v % 10); };
    two(y / 100), two(y % 100), *p++ = '-', two(m), *p++ = '-', two(d);
    return p;
}
char* putTime(char* p, int64_t ms) {
    // An in-range time below one day gives hours 00 to 23, so 3723000 ms prints "01:02:03".
    const auto sec = static_cast<int>(ms / 1000);
    const auto two = [&](int v) { *p++ = static_cast<char>('0' + v / 10), *p++ = static_cast<char>('0' + v % 10); };
    two(sec / 3600), *p++ = ':', two(sec / 60 % 60), *p++ = ':', two(sec % 60);
    return p;
}
}  // namespace

QString Column::string(uint32_t r) const {
    const uint8_t f = flags[r];
    if (f & kNull) return {};
    // Overlaid text and every type not listed below, such as Float, Decimal, Currency, Boolean and
    // Blob, go through valueToString.
    if (kind == Kind::Text && !(f & kOverlay)) return std::get<QString>(decodeText(r));
    char buf[48];
    char* p = buf;
    switch (def.type) {
    case FieldType::Integer:
    case FieldType::LargeInt: return QString::number(i64[r]);
    case FieldType::Date: p = putDate(p, i64[r]); break;
    case FieldType::Time: p = putTime(p, i64[r]); break;
    case FieldType::DateTime: {
        // A DateTime is split with floored days, giving "yyyy-MM-dd hh:mm:ss" in at most 48
        // characters.
        int64_t days = i64[r] / kMsPerDay, ms = i64[r] % kMsPerDay;
        if (ms < 0) ms += kMsPerDay, --days;
        p = putDate(p, days);
        *p++ = ' ';
        p = putTime(p, ms);
        break;
    }
    default: return valueToString(value(r));
    }
    return QString::fromLatin1(buf, p - buf);
}

// n must already be in the column's type, or std::get throws. All four numeric types compare as
// Decimal, so an integer key matches a currency value of the same amount.
Key Column::keyOf(const Value& n) const {
    Key k;
    k.kind = kind;
    if (isNumeric(def.type)) {
        k.kind = Kind::Dec;
        if (auto d = std::get_if<Decimal>(&n)) k.dec = *d;
        else k.dec = Decimal::fromInt(std::get<int64_t>(n));
        return k;
    }
    switch (def.type) {
    case FieldType::String:
    case FieldType::Memo: k.bytes = comparisonBytes(std::get<QString>(n)); break;
    case FieldType::Blob: k.bytes = std::get<QByteArray>(n).toStdString(); break;
    case FieldType::Boolean: k.i = std::get<bool>(n) ? 1 : 0; break;
    case FieldType::Float: k.f = std::get<double>(n); break;
    case FieldType::Date: k.i = std::get<QDate>(n).toJulianDay(); break;
    case FieldType::Time: k.i = std::get<QTime>(n).msecsSinceStartOfDay(); break;
    case FieldType::DateTime: k.i = rawDateTime(std::get<QDateTime>(n)); break;
    default: break;
    }
    return k;
}

// The result points into the arena or into scratch, so scratch must outlive it. Overlaid and
// UTF-16 text are converted with comparisonBytes so they compare like the arena's GBK bytes.
std::string_view Column::textKey(uint32_t r, std::string& scratch) const {
    const uint8_t f = flags[r];
    if (f & kOverlay) {
        const Value& v = overlay.at(r);
        if (auto b = std::get_if<QByteArray>(&v)) scratch.assign(b->constData(), static_cast<size_t>(b->size()));
        else scratch = comparisonBytes(std::get<QString>(v));
        return scratch;
    }
    if (f & kUtf16) {
        scratch = comparisonBytes(std::get<QString>(decodeText(r)));
        return scratch;
    }
    return arenaBytes(r);
}

int Column::compareKey(uint32_t r, const Key& k) const {
    // A numeric key compares by value whatever the column's storage.
    if (k.kind == Kind::Dec) return numericOf(*this, r).compare(k.dec);
    switch (kind) {
    case Kind::I64: return cmp(i64[r], k.i);
    case Kind::F64: return cmpDouble(f64[r], k.f);
    case Kind::Dec: return numericOf(*this, r).compare(k.dec);
    case Kind::Text: {
        std::string scratch;
        // Text keys compare case-folded in the GBK sense. Bytes keys below compare exactly.
        return compareGbkFold(textKey(r, scratch), k.bytes);
    }
    case Kind::Bytes: {
        std::string scratch;
        const std::string_view b = textKey(r, scratch);
        return b.compare(k.bytes) < 0 ? -1 : (b == k.bytes ? 0 : 1);
    }
    }
    return 0;
}

int Column::compareRows(uint32_t a, uint32_t b) const {
    const bool na = isNull(a), nb = isNull(b);
    // Null sorts before every value, and two nulls are equal.
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    switch (kind) {
    case Kind::I64: return cmp(i64[a], i64[b]);
    case Kind::F64: return cmpDouble(f64[a], f64[b]);
    case Kind::Dec: return numericOf(*this, a).compare(numericOf(*this, b));
    case Kind::Text:
    case Kind::Bytes: {
        std::string sa, sb;
        return compareGbkFold(textKey(a, sa), textKey(b, sb));
    }
    }
    return 0;
}

// Takes a snapshot of one cell for a later restore. Arena bytes are not copied. This works because
// store never rewrites them and only adds an overlay entry.
Column::Raw Column::raw(uint32_t r) const {
    Raw x;
    x.flags = flags[r];
    switch (kind) {
    case Kind::I64: x.i = i64[r]; break;
    case Kind::F64: x.f = f64[r]; break;
    case Kind::Dec:
        x.m = dec[r];
        x.s = decScale[r];
        break;
    default: break;
    }
    if (x.flags & kOverlay) x.over = overlay.at(r);
    return x;
}

void Column::restore(uint32_t r, const Raw& x) {
    flags[r] = x.flags;
    switch (kind) {
    case Kind::I64: i64[r] = x.i; break;
    case Kind::F64: f64[r] = x.f; break;
    case Kind::Dec:
        dec[r] = x.m;
        decScale[r] = x.s;
        break;
    default: break;
    }
    // Any overlay entry added since the snapshot goes away, and the saved one comes back only if
    // the snapshot had the overlay flag.
    overlay.erase(r);
    if (x.flags & kOverlay) overlay.emplace(r, x.over);
}

}  // namespace data::detail
