// Column types of the persisted ADO recordset, shared by the ADTG and XML codecs.
#include "platform/wire/AdtgTypes.h"

#include "platform/wire/DecodeError.h"

#include <QDate>
#include <climits>
#include <cmath>

namespace wire::adtg {
namespace {

// Julian day numbers of the two epochs: day 0 of an OLE date and day 0 of a FILETIME, counted the
// same way QDate counts days.
constexpr qint64 kJulianOf18991230 = 2415019;
constexpr qint64 kJulianOf16010101 = 2305814;
// A time of day is kept as a millisecond count in the range [0, kMsecPerDay).
constexpr int64_t kMsecPerDay = 86400000;
// FILETIME ticks per day: 86,400 seconds times 10,000,000 ticks of 100 ns each.
constexpr uint64_t kFileTimePerDay = 864000000000ULL;

// Splits a Julian day and a millisecond offset into calendar and clock fields. It returns false
// when QDate rejects the day or the offset is outside one day. Example: msec 45,296,789 gives hour
// 12 (43,200,000), minute 754 % 60 = 34, second 45,296 % 60 = 56 and millisecond 789.
bool partsFromDayAndMsec(qint64 julian, int64_t msec, DateTimeParts& out) {
    const QDate date = QDate::fromJulianDay(julian);
    if (!date.isValid() || msec < 0 || msec >= kMsecPerDay) return false;
    out.y = date.year();
    out.m = date.month();
    out.d = date.day();
    out.h = static_cast<int>(msec / 3600000);
    out.mi = static_cast<int>(msec / 60000 % 60);
    out.s = static_cast<int>(msec / 1000 % 60);
    out.msec = static_cast<int>(msec % 1000);
    return true;
}

// The inverse of the split. It does no range check, so an hour of 24 or a negative field yields a
// count outside one day.
int64_t msecOfDay(const DateTimeParts& p) {
    return ((p.h * 3600LL + p.mi * 60LL + p.s) * 1000LL) + p.msec;
}

// Gives the value of one hex digit in either case. Any other character gives -1, which
// guidFromText turns into a false result.
int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

}  // namespace

// Bytes per value on the wire. kNumeric is 3 bytes of precision, scale and sign plus a 16-byte
// magnitude. kDbDate and kDbTime are three 16-bit parts each. kDbTimeStamp is six 16-bit parts
// plus 32-bit nanoseconds. A 0 marks both the variable-length types and any unknown code, and
// isKnownDbType depends on that.
int fixedWidth(uint16_t t) {
    switch (t) {
    case kI1: case kUI1: return 1;
    case kI2: case kUI2: case kBool: return 2;
    case kI4: case kUI4: case kR4: return 4;
    case kI8: case kUI8: case kR8: case kCurrency: case kOleDate: case kFileTime: return 8;
    case kDecimal: case kGuid: return 16;
    case kNumeric: return 19;
    case kDbDate: case kDbTime: return 6;
    case kDbTimeStamp: return 16;
    default: return 0;
    }
}

bool fitsExact(uint16_t dbType, const data::Decimal& v) {
    // 10^38 is computed once. A magnitude at or above it has 39 or more digits.
    static const unsigned __int128 kTen38 = [] {
        unsigned __int128 x = 1;
        for (int i = 0; i < 38; ++i) x *= 10;
        return x;
    }();
    // The magnitude is taken in unsigned 128-bit arithmetic, so even the most negative mantissa
    // has one.
    const unsigned __int128 m = v.mantissa < 0 ? -static_cast<unsigned __int128>(v.mantissa)
                                               : static_cast<unsigned __int128>(v.mantissa);
    // These are the general limits. After them, each type adds its own wire limits.
    if (v.scale < 0 || v.scale > kMaxScale || m >= kTen38) return false;
    switch (dbType) {
    // adDecimal allows a scale of at most 28 and a 96-bit magnitude, so any bit above bit 95
    // fails.
    case kDecimal: return v.scale <= 28 && !(m >> 96);
    case kCurrency: {
        // Currency is a 64-bit count at scale 4, so the mantissa at that scale must fit in int64.
        const __int128 cy = v.rescaled(4).mantissa;
        return v.scale <= 4 + 18 && cy >= INT64_MIN && cy <= INT64_MAX;
    }
    // kUI8 takes only non-negative whole numbers at scale 0, up to 2^64−1.
    case kUI8: return v.scale == 0 && v.mantissa >= 0 && m <= UINT64_MAX;
    // kNumeric, kVarNumeric and every other type accept anything within the general limits.
    default: return true;
    }
}

bool isKnownDbType(uint16_t t) {
    // Known types are those with a fixed width plus the four variable-length ones.
    return fixedWidth(t) != 0 || t == kBytes || t == kAnsi || t == kWide || t == kVarNumeric;
}

VarLayout varLayout(const WireColumn& c) {
    // A kWide maxLength counts characters, so its byte limit is twice that. kUnlimited therefore
    // becomes a limit no real input reaches.
    const uint64_t maxBytes = c.dbType == kWide ? uint64_t(c.maxLength) * 2 : uint64_t(c.maxLength);
    // A fixed, non-long column of up to 255 bytes is padded to exactly maxBytes and has no prefix.
    // Example: kWide with maxLength 100 gives {200, 0}. Without kFlagFixed it gives {200, 1}, and
    // with maxLength 200 it gives {400, 4}.
    if ((c.flags & kFlagFixed) && !(c.flags & kFlagLong) && maxBytes <= 255) return {maxBytes, 0};
    return {maxBytes, maxBytes <= 255 ? 1 : 4};  // a long column of few bytes still has a one-byte length
}

data::FieldDef fieldDefFor(QString name, const WireColumn& c) {
    using data::FieldType;
    data::FieldDef f;
    f.name = std::move(name);
    // The wire attributes are kept on the field so that wireColumnFor can rebuild the same column
    // from it.
    f.adoType = c.dbType;
    f.maxLength = c.maxLength;
    f.columnFlags = c.flags;
    f.required = !c.canBeNull();
    // Declared size for text and bytes. It is 0 when the column is unlimited or longer than an int
    // can hold.
    const int declared = c.maxLength == kUnlimited || c.maxLength > uint32_t(INT_MAX) ? 0 : int(c.maxLength);
    switch (c.dbType) {
    case kI1: case kUI1: case kI2: case kUI2: case kI4: f.type = FieldType::Integer; break;
    case kUI4: case kI8: f.type = FieldType::LargeInt; break;
    case kUI8:
        f.type = FieldType::Decimal;
        // A kUI8 value can exceed int64, so it becomes a 20-digit decimal, enough for 2^64−1.
        f.precision = 20;
        break;
    case kR4: case kR8: f.type = FieldType::Float; break;
    case kCurrency: f.type = FieldType::Currency; break;
    case kBool: f.type = FieldType::Boolean; break;
    case kDecimal: case kNumeric: case kVarNumeric:
        f.type = FieldType::Decimal;
        // kNotGiven maps to 0 for both precision and scale.
        f.precision = c.precision == kNotGiven ? 0 : int(c.precision);
        f.scale = c.scale == int32_t(kNotGiven) ? 0 : c.scale;
        break;
    case kOleDate: case kFileTime: case kDbTimeStamp: f.type = FieldType::DateTime; break;
    case kDbDate: f.type = FieldType::Date; break;
    case kDbTime: f.type = FieldType::Time; break;
    case kGuid:
        f.type = FieldType::String;
        // A GUID appears as the 38-character braced text that guidToText produces.
        f.size = 38;
        break;
    case kBytes:
        f.type = FieldType::Blob;
        f.size = declared;
        break;
    default:  // kAnsi, kWide
        // Text becomes Memo when the column is long or unlimited; otherwise it is a String of the
        // declared size.
        f.type = (c.flags & kFlagLong) || c.maxLength == kUnlimited ? FieldType::Memo : FieldType::String;
        f.size = declared;
        break;
    }
    return f;
}

WireColumn wireColumnFor(const data::FieldDef& f) {
    using data::FieldType;
    WireColumn c;
    // A precision of zero or below becomes 0. For kNumeric and kVarNumeric, the writer then puts
    // 38 on the wire.
    c.precision = f.precision > 0 ? uint32_t(f.precision) : 0;
    c.scale = f.scale;
    // A field that came from the wire (adoType nonzero) keeps its wire attributes as they were.
    // Other fields get attributes derived from their type and are marked writable.
    if (f.adoType != 0) {
        c.dbType = f.adoType;
        c.maxLength = f.maxLength;
        c.flags = f.columnFlags;
    } else {
        switch (f.type) {
        case FieldType::String:
            c.dbType = kAnsi;
            // A String with no positive size becomes unlimited and long, which is a Memo in all
            // but name.
            c.maxLength = f.size > 0 ? uint32_t(f.size) : kUnlimited;
            if (f.size <= 0) c.flags |= kFlagLong;
            break;
        case FieldType::Memo:
            c.dbType = kAnsi;
            c.flags |= kFlagLong;
            break;
        case FieldType::Blob:
            c.dbType = kBytes;
            c.flags |= kFlagLong;
            break;
        case FieldType::Integer: c.dbType = kI4; break;
        case FieldType::LargeInt: c.dbType = kI8; break;
        case FieldType::Float: c.dbType = kR8; break;
        case FieldType::Currency: c.dbType = kCurrency; break;
        case FieldType::Decimal:
            c.dbType = kNumeric;
            if (c.precision == 0) c.precision = 38;
            break;
        case FieldType::Boolean: c.dbType = kBool; break;
        case FieldType::Date: c.dbType = kDbDate; break;
        case FieldType::Time: c.dbType = kDbTime; break;
        case FieldType::DateTime: c.dbType = kDbTimeStamp; break;
        }
        c.flags |= kFlagWrite;
    }
    // For a fixed type, the width overrides any maxLength taken from the field. Example: kI4 gets
    // maxLength 4 and kFlagFixed.
    const int width = fixedWidth(c.dbType);
    if (width != 0) {
        c.maxLength = uint32_t(width);
        c.flags |= kFlagFixed;
    } else if (c.maxLength == 0) {
        c.maxLength = kUnlimited;
        c.flags |= kFlagLong;
    }
    if (!f.required) c.flags |= kFlagNullable;
    return c;
}

bool oleDateToParts(double v, DateTimeParts& out) {
    // The range of an OLE date: years 100 to 9999.
    if (!(v >= -657434.0 && v < 2958466.0)) return false;
    // The range check above also rejects NaN, because every comparison with NaN fails. The whole
    // part counts days from the base, and the fraction's absolute value is the time of day.
    // Example: -1.25 gives day -1 and fraction 0.25, which is the day before the base at 06:00.
    const double days = std::trunc(v);
    int64_t msec = std::llround(std::fabs(v - days) * kMsecPerDay);
    // Rounding can reach a whole day when the fraction is just under 1. It is clamped to the last
    // millisecond instead of rolling into the next day.
    if (msec >= kMsecPerDay) msec = kMsecPerDay - 1;
    return partsFromDayAndMsec(kJulianOf18991230 + qint64(days), msec, out);
}

double partsToOleDate(const DateTimeParts& p) {
    const double days = double(QDate(p.y, p.m, p.d).toJulianDay() - kJulianOf18991230);
    const double frac = double(msecOfDay(p)) / kMsecPerDay;
    // Before the base, the fraction is subtracted so that the magnitude grows, matching how
    // oleDateToParts reads it. Example: day -1 at 06:00 gives -1.25.
    return days >= 0 ? days + frac : days - frac;
}

bool fileTimeToParts(uint64_t v, DateTimeParts& out) {
    // Whole days since the FILETIME base, plus the remaining ticks divided by 10,000 to get
    // milliseconds. Sub-millisecond ticks are dropped.
    return partsFromDayAndMsec(kJulianOf16010101 + qint64(v / kFileTimePerDay), int64_t(v % kFileTimePerDay / 10000),
                               out);
}

uint64_t partsToFileTime(const DateTimeParts& p) {
    const qint64 days = QDate(p.y, p.m, p.d).toJulianDay() - kJulianOf16010101;
    // A date before the base gives 0, not a wrapped unsigned value.
    if (days < 0) return 0;
    return uint64_t(days) * kFileTimePerDay + uint64_t(msecOfDay(p)) * 10000;
}

// Writes 38 characters of upper-case braced text from 16 bytes at b.
QByteArray guidToText(const uint8_t* b) {
    static const char hex[] = "0123456789ABCDEF";
    // Data1, Data2 and Data3 are little-endian; the last eight bytes print in order.
    static const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    QByteArray out(38, '-');
    out[0] = '{';
    out[37] = '}';
    int at = 1;
    for (int i = 0; i < 16; ++i) {
        // Skipping one position before bytes 4, 6, 8 and 10 leaves the '-' fill at positions 9,
        // 14, 19 and 24. This gives groups of 8-4-4-4-12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) ++at;
        out[at++] = hex[b[order[i]] >> 4];
        out[at++] = hex[b[order[i]] & 15];
    }
    return out;
}

bool guidFromText(QStringView text, uint8_t* b) {
    static const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    // Accepts either the 38-character braced form or the bare 36-character form, with hex digits
    // in either case.
    if (text.size() == 38 && text.front() == u'{' && text.back() == u'}') text = text.mid(1, 36);
    if (text.size() != 36) return false;
    int at = 0;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            if (text[at] != u'-') return false;
            ++at;
        }
        const int hi = hexDigit(text[at]);
        const int lo = hexDigit(text[at + 1]);
        if (hi < 0 || lo < 0) return false;
        // Bytes are stored as they are parsed, so a false result can leave b partly written.
        b[order[i]] = uint8_t(hi << 4 | lo);
        at += 2;
    }
    return true;
}

void loadRows(data::DataSet& ds, std::vector<data::FieldDef>&& defs, size_t rowHint,
              const std::function<void(data::DataSet::Loader&)>& rows) {
    // The dataset is closed before its fields change. ReuseFields is tried first, and only when it
    // refuses are the fields cleared and added one by one, moved out of defs.
    ds.Close();
    if (!ds.ReuseFields(defs)) {
        ds.ClearFields();
        try {
            for (auto& def : defs) ds.AddField(std::move(def));
        } catch (const data::DataSetError& e) {  // a field the dataset refuses is damage of the recordset
            // The fields are cleared so that a refused field leaves no partial field list behind.
            ds.ClearFields();
            throw DecodeError(DecodeFault::Invalid, 0, std::string("recordset field: ") + e.what());
        }
    }
    data::DataSet::Loader loader = ds.BeginLoad(rowHint);
    try {
        rows(loader);
    } catch (...) {
        try {
            // A failure in EndLoad is swallowed so that the rethrow below carries the exception
            // from rows().
            ds.EndLoad();
        } catch (...) {
        }
        ds.Close();
        ds.ClearFields();
        throw;
    }
    ds.EndLoad();
}

}  // namespace wire::adtg
