// Component stream writer and reader for query and stored-procedure components.
#include "platform/wire/ComponentStream.h"

#include "platform/text/Gbk.h"
#include "platform/wire/WireBytes.h"

#include <QDate>
#include <QDateTime>
#include <QStringDecoder>
#include <QTime>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

namespace wire {

namespace {

// Each value in the stream starts with one of these tag bytes. The writer picks a tag for each
// value kind and the reader switches on it. Tag 0x00 also ends lists, sets, property lists,
// collections and the child list, so a lone zero byte ends whatever list is open.
enum Tag : uint8_t {
    vaNull = 0x00, vaList = 0x01, vaInt8 = 0x02, vaInt16 = 0x03, vaInt32 = 0x04, vaExtended = 0x05,
    vaString = 0x06, vaIdent = 0x07, vaFalse = 0x08, vaTrue = 0x09, vaBinary = 0x0A, vaSet = 0x0B,
    vaLString = 0x0C, vaNil = 0x0D, vaCollection = 0x0E, vaSingle = 0x0F, vaCurrency = 0x10, vaDate = 0x11,
    vaWString = 0x12, vaInt64 = 0x13, vaUtf8String = 0x14, vaDouble = 0x15,
};

// deeper() throws Invalid once lists, collections, property lists or child components nest more
// than 64 levels, so deeply nested input ends in a DecodeError instead of deep recursion.
constexpr int kMaxDepth = 64;
constexpr int64_t kMsPerDay = 86400000;
// A date is a double counting days from this epoch, with the time of day as the fraction.
// kMsPerDay turns that fraction into milliseconds and back, so 0.5 is 43200000 ms, which is noon.
const QDate kDelphiEpoch(1899, 12, 30);

// The index of each name is the integer value of data::ParamDirection. putParameter indexes this
// array by the enum and direction() casts the index back, so the order here must match the enum.
const char* const kDirections[] = {"pdInput", "pdOutput", "pdInputOutput", "pdReturnValue"};

// ---- writing ------------------------------------------------------------------------------------

void putShortBytes(QByteArray& out, QByteArrayView b) {
    // The length is a single byte, so 255 bytes is the most a short string can hold. Longer input
    // throws instead of being cut.
    if (b.size() > 255) throw std::length_error("component stream: short string over 255 bytes");
    out.append(static_cast<char>(b.size()));
    out.append(b);
}

// The text is converted to GBK first, so the 255 limit counts encoded bytes, not characters.
void putShortString(QByteArray& out, const QString& s) { putShortBytes(out, text::toGbk(s)); }

void putIdent(QByteArray& out, const QString& s) {
    // An identifier must be non-empty, must not start with a digit, and may hold only ASCII
    // letters, digits and underscores. Because every character is below 0x80, toLatin1 below loses
    // nothing.
    bool ok = !s.isEmpty() && !s[0].isDigit();
    for (QChar c : s) ok = ok && c.unicode() < 0x80 && (c.isLetterOrNumber() || c == '_');
    if (!ok) throw std::invalid_argument("component stream: not an identifier: " + s.toStdString());
    out.append(char(vaIdent));
    putShortBytes(out, s.toLatin1());
}

void putInteger(QByteArray& out, int64_t v) {
    // Picks the narrowest integer tag that holds the value. For example, -5 goes as vaInt8 with
    // one byte, 200 is above INT8_MAX and goes as vaInt16 with two bytes, and 70000 takes vaInt32.
    if (v >= INT8_MIN && v <= INT8_MAX) {
        out.append(char(vaInt8));
        LeWrite::le(out, static_cast<uint64_t>(v), 1);
    } else if (v >= INT16_MIN && v <= INT16_MAX) {
        out.append(char(vaInt16));
        LeWrite::le(out, static_cast<uint64_t>(v), 2);
    } else if (v >= INT32_MIN && v <= INT32_MAX) {
        out.append(char(vaInt32));
        LeWrite::le(out, static_cast<uint64_t>(v), 4);
    } else {
        out.append(char(vaInt64));
        LeWrite::i64(out, v);
    }
}

void putWideString(QByteArray& out, const QString& s) {
    out.append(char(vaWString));
    // The count is in UTF-16 code units, not bytes. Each unit takes two bytes, matching stringOf,
    // which rebuilds each unit from the low byte first.
    LeWrite::i32(out, static_cast<int32_t>(s.size()));
    for (QChar c : s) LeWrite::le(out, c.unicode(), 2);
}

void putAnsiString(QByteArray& out, const QString& s) {
    const QByteArray b = text::toGbk(s);
    // Up to 255 GBK bytes use vaString with a one-byte length. Anything longer uses vaLString with
    // an int32 length, which is why anything past INT32_MAX is refused.
    if (b.size() <= 255) {
        out.append(char(vaString));
        out.append(static_cast<char>(b.size()));
    } else {
        if (b.size() > INT32_MAX) throw std::length_error("component stream: string over 2 GiB");
        out.append(char(vaLString));
        LeWrite::i32(out, static_cast<int32_t>(b.size()));
    }
    out.append(b);
}

// 80-bit x87 extended: 64-bit mantissa with explicit integer bit, 15-bit exponent (bias 16383), sign.
void putExtended(QByteArray& out, double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    const uint16_t sign = static_cast<uint16_t>((bits >> 63) << 15);
    const int exp = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t frac = bits & ((uint64_t{1} << 52) - 1);
    uint64_t mantissa = 0;
    int e = 0;
    // For infinity and NaN the exponent is all ones. The fraction is kept under the explicit
    // integer bit, so a NaN keeps nonzero fraction bits and infinity has only the integer bit set.
    if (exp == 0x7FF) {
        mantissa = (uint64_t{1} << 63) | (frac << 11);
        e = 0x7FFF;
    } else if (exp != 0) {
        mantissa = (uint64_t{1} << 63) | (frac << 11);
        e = exp - 1023 + 16383;
    } else if (frac != 0) {  // subnormal double: normal in extended
        int shift = 0;
        while (!(frac & (uint64_t{1} << 52))) {
            frac <<= 1;
            ++shift;
        }
        mantissa = frac << 11;
        e = 1 - 1023 - shift + 16383;
    }
    out.append(char(vaExtended));
    LeWrite::le(out, mantissa, 8);
    // The last 16-bit word carries the sign in bit 15 and the biased exponent in the low 15 bits.
    LeWrite::le(out, sign | static_cast<uint16_t>(e), 2);
}

void putDate(QByteArray& out, const QDate& date, const QTime& time) {
    const double days = static_cast<double>(kDelphiEpoch.daysTo(date));
    // An invalid time counts as midnight, so a bare date has no fraction.
    const double frac = static_cast<double>(time.isValid() ? time.msecsSinceStartOfDay() : 0) / kMsPerDay;
    // Before the epoch the whole part counts back while the fraction still counts forward.
    const double v = days >= 0 ? days + frac : days - frac;
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    out.append(char(vaDate));
    LeWrite::le(out, bits, 8);
}

// Currency holds int64 x 10000: a decimal of at most 4 places that fits.
std::optional<int64_t> currencyUnits(const data::Decimal& d) {
    // A negative scale or more than four places can't be a currency. rescaled(4) throwing
    // overflow_error also means no fit. For example, 12.34 (mantissa 1234, scale 2) becomes 123400
    // units.
    if (d.scale < 0 || d.scale > 4) return std::nullopt;
    __int128 m = 0;
    try {
        m = d.rescaled(4).mantissa;
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
    if (m < INT64_MIN || m > INT64_MAX) return std::nullopt;
    return static_cast<int64_t>(m);
}

void putValue(QByteArray& out, const data::Value& v) {
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, data::Null>) {
                out.append(char(vaNull));
            } else if constexpr (std::is_same_v<T, bool>) {
                out.append(char(x ? vaTrue : vaFalse));
            } else if constexpr (std::is_same_v<T, int64_t>) {
                putInteger(out, x);
            } else if constexpr (std::is_same_v<T, double>) {
                putExtended(out, x);
            } else if constexpr (std::is_same_v<T, data::Decimal>) {
                // A decimal that doesn't fit the currency form is written as its text in a wide
                // string. ReadComponent then gives back a QString, not a Decimal.
                if (const auto units = currencyUnits(x)) {
                    out.append(char(vaCurrency));
                    LeWrite::i64(out, *units);
                } else {
                    putWideString(out, x.toString());
                }
            } else if constexpr (std::is_same_v<T, QDate>) {
                // A bare date is written with a midnight time, and a bare time with the epoch
                // date, so its whole part is 0.
                putDate(out, x, QTime(0, 0));
            } else if constexpr (std::is_same_v<T, QTime>) {
                putDate(out, kDelphiEpoch, x);
            } else if constexpr (std::is_same_v<T, QDateTime>) {
                putDate(out, x.date(), x.time());
            } else if constexpr (std::is_same_v<T, QString>) {
                putWideString(out, x);
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                if (x.size() > INT32_MAX) throw std::length_error("component stream: binary over 2 GiB");
                out.append(char(vaBinary));
                LeWrite::i32(out, static_cast<int32_t>(x.size()));
                out.append(x);
            }
        },
        v);
}

// Property names are short strings with no tag byte before them.
void putProperty(QByteArray& out, const char* name) { putShortBytes(out, QByteArrayView(name)); }

void putParameter(QByteArray& out, const data::Parameter& p) {
    // Each parameter is a vaList collection item closed by vaNull. Defaults are left out: no
    // attributes, ftUnknown type, Input direction, zero scale and precision, and size at or below
    // 0. Value is always written.
    out.append(char(vaList));
    putProperty(out, "Name");
    putWideString(out, p.Name);
    if (!p.Attributes.isEmpty()) {
        putProperty(out, "Attributes");
        out.append(char(vaSet));
        for (const QString& a : p.Attributes) putShortBytes(out, a.toLatin1());
        // A set ends with an empty member, a zero length byte. set() and skipValue stop on that.
        out.append(char(0));
    }
    if (p.DataType != QLatin1String("ftUnknown")) {
        putProperty(out, "DataType");
        putIdent(out, p.DataType);
    }
    if (p.Direction != data::ParamDirection::Input) {
        putProperty(out, "Direction");
        putIdent(out, kDirections[static_cast<int>(p.Direction)]);
    }
    if (p.NumericScale != 0) {
        putProperty(out, "NumericScale");
        putInteger(out, p.NumericScale);
    }
    if (p.Precision != 0) {
        putProperty(out, "Precision");
        putInteger(out, p.Precision);
    }
    if (p.Size > 0) {
        putProperty(out, "Size");
        putInteger(out, p.Size);
    }
    putProperty(out, "Value");
    putValue(out, p.ParamValue);
    out.append(char(vaNull));
}

// ---- reading ------------------------------------------------------------------------------------

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : r_(bytes) {}

    ComponentDesc read() {
        // The first four bytes must equal this signature, reported at offset 0. After the one root
        // component the input must end exactly, or the trailing bytes are rejected.
        if (bytes(4, "signature") != QByteArrayView("TPF0"))
            throw DecodeError(DecodeFault::Invalid, 0, "not a component stream");
        ComponentDesc desc;
        component(&desc, 0);
        if (!r_.atEnd()) r_.invalid("bytes after the component");
        return desc;
    }

private:
    void deeper(int depth) const {
        if (depth > kMaxDepth) r_.invalid("nesting too deep");
    }

    QByteArrayView bytes(size_t n, const char* what) { return takeView(r_, n, what); }
    int16_t i16(const char* what) { return static_cast<int16_t>(r_.u16(what)); }
    // A one-byte length followed by that many bytes; the length byte alone caps it at 255.
    QByteArrayView shortBytes(const char* what) { return bytes(r_.u8(what), what); }

    size_t length(const char* what) {
        const int32_t n = r_.i32(what);
        // A negative int32 length is rejected, and the error offset points back at the length's
        // first byte rather than past it.
        if (n < 0) r_.invalidAt(r_.pos() - 4, std::string("negative length of ") + what);
        return static_cast<size_t>(n);
    }

    // The offset passed in is where the string's bytes begin, so an encoding error names that
    // position.
    QString gbk(QByteArrayView b, size_t at) {
        auto s = text::tryFromGbk(b);
        if (!s) throw DecodeError(DecodeFault::Invalid, at, "text is not GBK");
        return *s;
    }

    // A string of any of the string tags (and an identifier, where a name is expected).
    QString stringOf(uint8_t tag, bool identOk) {
        // The tag is already consumed, so the offset here is just past it. The fallback error at
        // at - 1 names the tag byte itself. identOk is true only for DataType. Anywhere else an
        // identifier falls through to that error.
        const size_t at = r_.offset();
        switch (tag) {
        case vaString: return gbk(shortBytes("string"), at);
        case vaLString: return gbk(bytes(length("string"), "string"), at);
        case vaIdent:
            if (!identOk) break;
            return gbk(shortBytes("identifier"), at);
        case vaWString: {
            const size_t n = length("wide string");
            QByteArrayView b = bytes(n * 2, "wide string");
            QString s(static_cast<qsizetype>(n), Qt::Uninitialized);
            for (qsizetype i = 0; i < s.size(); ++i)
                s[i] = QChar(static_cast<char16_t>(static_cast<uint8_t>(b[2 * i]) | static_cast<uint8_t>(b[2 * i + 1]) << 8));
            return s;
        }
        case vaUtf8String: {
            QByteArrayView b = bytes(length("UTF-8 string"), "UTF-8 string");
            QStringDecoder dec(QStringDecoder::Utf8);
            QString s = dec(b);
            if (dec.hasError()) throw DecodeError(DecodeFault::Invalid, at, "text is not UTF-8");
            return s;
        }
        default: break;
        }
        throw DecodeError(DecodeFault::Invalid, at - 1, "string expected");
    }

    // The caller has already read the tag. An error at offset - 1 points at that tag byte, and
    // integers of any width widen to int64.
    int64_t integerOf(uint8_t tag) {
        switch (tag) {
        case vaInt8: return static_cast<int8_t>(r_.u8("integer"));
        case vaInt16: return i16("integer");
        case vaInt32: return r_.i32("integer");
        case vaInt64: return r_.i64("integer");
        default: throw DecodeError(DecodeFault::Invalid, r_.offset() - 1, "integer expected");
        }
    }

    int int32Of(uint8_t tag) {
        // The tag offset is taken before the value is read, so an out-of-range error names the
        // tag, not the end of the payload.
        const size_t at = r_.offset() - 1;
        const int64_t v = integerOf(tag);
        if (v < INT32_MIN || v > INT32_MAX) throw DecodeError(DecodeFault::Invalid, at, "integer out of range");
        return static_cast<int>(v);
    }

    double extended() {
        const uint64_t m = r_.u64("extended");
        const uint16_t se = static_cast<uint16_t>(i16("extended"));
        const bool neg = se & 0x8000;
        const int e = se & 0x7FFF;
        double d;
        // Shifting the mantissa left by one drops the explicit integer bit. Any remaining fraction
        // bit means NaN, and none means infinity.
        if (e == 0x7FFF) d = (m << 1) ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
        else d = std::ldexp(static_cast<double>(m), (e == 0 ? 1 : e) - 16383 - 63);
        return neg ? -d : d;
    }

    QDateTime date() {
        const size_t at = r_.offset();
        const double v = r_.f64("date");
        // Non-finite values and magnitudes over three million days are rejected before conversion,
        // so the day and millisecond arithmetic below stays in range.
        if (!std::isfinite(v) || std::fabs(v) > 3e6) throw DecodeError(DecodeFault::Invalid, at, "date out of range");
        const double whole = std::trunc(v);
        int64_t ms = std::llround(std::fabs(v - whole) * kMsPerDay);
        int64_t days = static_cast<int64_t>(whole);
        // For example, a fraction just under a whole day can round to 86400000 ms. That carries
        // into the day count: forward for positive values, backward for negative ones, matching
        // how putDate counts back.
        if (ms >= kMsPerDay) {  // rounding reached the next day
            ms -= kMsPerDay;
            days += v >= 0 ? 1 : -1;
        }
        return QDateTime(kDelphiEpoch.addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
    }

    data::Value valueOf(uint8_t tag, int depth) {
        switch (tag) {
        case vaNull:
        // Both null tags read as Null, and currency comes back as a Decimal at scale 4.
        // Identifiers, sets and collections are not values here and end in the error below.
        case vaNil: return data::Null{};
        case vaFalse: return false;
        case vaTrue: return true;
        case vaInt8:
        case vaInt16:
        case vaInt32:
        case vaInt64: return integerOf(tag);
        case vaExtended: return extended();
        case vaSingle: return static_cast<double>(r_.f32("single"));
        case vaDouble: return r_.f64("double");
        case vaCurrency: return data::Decimal{r_.i64("currency"), 4};
        case vaDate: return date();
        case vaString:
        case vaLString:
        case vaWString:
        case vaUtf8String: return stringOf(tag, false);
        case vaBinary: return bytes(length("binary"), "binary").toByteArray();
        // Each item must be an integer from 0 to 255 in any integer width. For example, items 1
        // and 200 (the second sent as vaInt16) give a two-byte array. Anything else is rejected at
        // that item's tag.
        case vaList: {  // a byte array as the VCL streams a variant array
            deeper(depth + 1);
            QByteArray b;
            for (uint8_t t = r_.u8("list"); t != vaNull; t = r_.u8("list")) {
                const size_t at = r_.offset() - 1;
                const data::Value item = valueOf(t, depth + 1);
                const int64_t* n = std::get_if<int64_t>(&item);
                if (!n || *n < 0 || *n > 255) throw DecodeError(DecodeFault::Invalid, at, "list value is not a byte array");
                b.append(static_cast<char>(*n));
            }
            return b;
        }
        default: break;
        }
        throw DecodeError(DecodeFault::Invalid, r_.offset() - 1, "value of this tag expected");
    }

    // Moves past a value without building it, reading the same payload sizes as valueOf.
    // Identifiers, sets and collections, which valueOf refuses, are skipped too.
    void skipValue(uint8_t tag, int depth) {
        deeper(depth);
        switch (tag) {
        case vaNull:
        case vaNil:
        case vaFalse:
        case vaTrue: return;
        case vaInt8: r_.skip(1, "integer"); return;
        case vaInt16: r_.skip(2, "integer"); return;
        case vaInt32:
        case vaSingle: r_.skip(4, "number"); return;
        case vaInt64:
        case vaDouble:
        case vaCurrency:
        case vaDate: r_.skip(8, "number"); return;
        case vaExtended: r_.skip(10, "extended"); return;
        case vaString:
        case vaIdent: shortBytes("string"); return;
        case vaLString:
        case vaBinary:
        case vaUtf8String: r_.skip(length("string"), "string"); return;
        case vaWString: r_.skip(length("wide string") * 2, "wide string"); return;
        case vaList:
            for (uint8_t t = r_.u8("list"); t != vaNull; t = r_.u8("list")) skipValue(t, depth + 1);
            return;
        case vaSet:
            // Set members are read and dropped until the empty member that ends the set.
            while (!shortBytes("set member").isEmpty()) {
            }
            return;
        case vaCollection:
            // Each collection item is a property list whose values are all skipped, recursing as
            // deep as deeper() allows.
            collection(depth + 1, [&](int d) { properties(d, [&](QByteArrayView, uint8_t t, int dd) { skipValue(t, dd); }); });
            return;
        default: break;
        }
        throw DecodeError(DecodeFault::Invalid, r_.offset() - 1, "unknown value tag");
    }

    // Properties until 00: each a name and a tagged value, handed to onProperty(name, tag, depth).
    template <typename F>
    void properties(int depth, F&& onProperty) {
        deeper(depth);
        // The end byte is only peeked here, so a zero first byte ends the list. It is consumed
        // after the loop, and every value tag goes to the callback already read.
        while (r_.peek("property") != vaNull) {
            QByteArrayView name = shortBytes("property name");
            onProperty(name, r_.u8("value"), depth + 1);
        }
        r_.u8("property list end");
    }

    // Collection items until 00: [integer order] 01 properties 00, each handed to onItem(depth).
    template <typename F>
    void collection(int depth, F&& onItem) {
        deeper(depth);
        while (r_.peek("collection") != vaNull) {
            uint8_t t = r_.u8("collection item");
            // An item may start with an integer order value. It is read and dropped, and only
            // int8, int16 and int32 are accepted in that position.
            if (t == vaInt8 || t == vaInt16 || t == vaInt32) {
                integerOf(t);
                t = r_.u8("collection item");
            }
            if (t != vaList) throw DecodeError(DecodeFault::Invalid, r_.offset() - 1, "collection item expected");
            onItem(depth + 1);
        }
        r_.u8("collection end");
    }

    QStringList stringList(uint8_t tag, int depth) {
        // SQL.Strings must be a list whose items are strings. An identifier or any other tag
        // inside fails in stringOf.
        if (tag != vaList) throw DecodeError(DecodeFault::Invalid, r_.offset() - 1, "list expected");
        deeper(depth);
        QStringList lines;
        for (uint8_t t = r_.u8("list"); t != vaNull; t = r_.u8("list")) lines.append(stringOf(t, false));
        return lines;
    }

    data::ParamDirection direction(uint8_t tag) {
        const size_t at = r_.offset() - 1;
        if (tag != vaIdent) throw DecodeError(DecodeFault::Invalid, at, "direction expected");
        QByteArrayView id = shortBytes("direction");
        // The identifier must match one of the four direction names exactly. Its index becomes the
        // enum value.
        for (int i = 0; i < 4; ++i)
            if (id == QByteArrayView(kDirections[i])) return static_cast<data::ParamDirection>(i);
        throw DecodeError(DecodeFault::Invalid, at, "unknown direction");
    }

    QStringList set(uint8_t tag) {
        if (tag != vaSet) throw DecodeError(DecodeFault::Invalid, r_.offset() - 1, "set expected");
        QStringList members;
        // Members are read as Latin-1, the same way putParameter writes them, until the empty
        // member.
        for (QByteArrayView m = shortBytes("set member"); !m.isEmpty(); m = shortBytes("set member"))
            members.append(QString::fromLatin1(m));
        return members;
    }

    data::Parameter parameter(int depth) {
        data::Parameter p;
        // Unknown properties are skipped, not refused. A property that appears twice keeps its
        // last value.
        properties(depth, [&](QByteArrayView name, uint8_t tag, int d) {
            if (name == "Name") p.Name = stringOf(tag, false);
            else if (name == "DataType") p.DataType = stringOf(tag, true);
            else if (name == "Direction") p.Direction = direction(tag);
            else if (name == "NumericScale") p.NumericScale = int32Of(tag);
            else if (name == "Precision") p.Precision = int32Of(tag);
            else if (name == "Size") p.Size = int32Of(tag);
            else if (name == "Attributes") p.Attributes = set(tag);
            else if (name == "Value") p.ParamValue = valueOf(tag, d);
            else skipValue(tag, d);
        });
        return p;
    }

    // A component; desc receives the root's properties, children are skipped (desc null).
    void component(ComponentDesc* desc, int depth) {
        deeper(depth);
        // A first byte with the high nibble all ones is taken as a filer flags byte rather than
        // the class name's length. Flag 0x02 means a child position integer follows, which is read
        // and dropped.
        if ((r_.peek("component") & 0xF0) == 0xF0) {
            const uint8_t flags = r_.u8("filer flags");
            if (flags & 0x02) integerOf(r_.u8("child position"));
        }
        size_t at = r_.offset();
        const QString cls = gbk(shortBytes("class name"), at);
        at = r_.offset();
        const QString name = gbk(shortBytes("component name"), at);
        if (desc) {
            desc->ClassName = cls;
            desc->Name = name;
        }
        properties(depth, [&](QByteArrayView prop, uint8_t tag, int d) {
            if (!desc) skipValue(tag, d);
            else if (prop == "SQL.Strings") desc->SQL = stringList(tag, d);
            else if (prop == "ProcedureName") desc->ProcedureName = stringOf(tag, false);
            else if (prop == "Parameters") {
                if (tag != vaCollection) throw DecodeError(DecodeFault::Invalid, r_.offset() - 1, "collection expected");
                // Clearing first means a repeated Parameters property replaces the earlier list
                // instead of adding to it.
                desc->Parameters.clear();
                collection(d, [&](int dd) { desc->Parameters.push_back(parameter(dd)); });
            } else skipValue(tag, d);
        });
        while (r_.peek("child component") != vaNull) component(nullptr, depth + 1);
        r_.u8("children end");
    }

    ByteCursor r_;
};

}  // namespace

ComponentDesc DescribeComponent(const data::Query& q) {
    return ComponentDesc{q.ClassName(), q.Name, q.SQL, q.ProcedureName(), q.Parameters};
}

// The order is: signature, class and name, ProcedureName if set, the Parameters collection
// (written even when empty), then SQL. Two closing zeros follow. No filer flags or children are
// ever written, and ReadComponent reads this output back.
QByteArray WriteComponent(const ComponentDesc& c) {
    QByteArray out("TPF0");
    putShortString(out, c.ClassName);
    putShortString(out, c.Name);
    if (!c.ProcedureName.isEmpty()) {
        putProperty(out, "ProcedureName");
        putWideString(out, c.ProcedureName);
    }
    putProperty(out, "Parameters");
    out.append(char(vaCollection));
    for (const data::Parameter& p : c.Parameters) putParameter(out, p);
    out.append(char(vaNull));
    if (!c.SQL.isEmpty() && c.ProcedureName.isEmpty()) {  // a stored-procedure component has no SQL property
        putProperty(out, "SQL.Strings");
        out.append(char(vaList));
        // SQL lines go as GBK ANSI strings. ProcedureName and parameter names go as wide strings,
        // and stringOf accepts both kinds.
        for (const QString& line : c.SQL) putAnsiString(out, line);
        out.append(char(vaNull));
    }
    out.append(char(vaNull));  // end of properties
    out.append(char(vaNull));  // end of children
    return out;
}

QByteArray WriteComponent(const data::Query& q) { return WriteComponent(DescribeComponent(q)); }

// Every failure in a short or malformed input comes out as a DecodeError from the Reader.
ComponentDesc ReadComponent(QByteArrayView bytes) { return Reader(bytes).read(); }

}  // namespace wire
