// Field types and cell values of the program's one dataset (the ADO recordset and in-memory table roles).
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <optional>
#include <variant>

namespace data {

enum class FieldType {
    String,    // text with a declared size (characters)
    Integer,   // 32-bit and smaller integers
    LargeInt,  // 64-bit integer
    Float,     // IEEE double (single is widened)
    Currency,  // fixed 4 decimals (ADO currency, int64 x 10000)
    Decimal,   // exact decimal with precision and scale (NUMBER)
    Boolean,
    Date,
    Time,
    DateTime,
    Memo,      // long text
    Blob,      // bytes
};

// Exact decimal: value = mantissa / 10^scale. Up to 38 significant digits.
struct Decimal {
    __int128 mantissa = 0;
    int scale = 0;

    static std::optional<Decimal> fromString(QStringView s);  // "-12.340", "1e3" not accepted
    static Decimal fromDouble(double v, int scale);  // rounds the shortest decimal text of v; throws std::invalid_argument when not finite
    static Decimal fromDouble(double v);  // the shortest decimal text of v, at the scale that text needs
    static Decimal fromInt(int64_t v) { return Decimal{v, 0}; }
    QString toString() const;  // plain numeral, no exponent; keeps the scale's trailing zeros
    double toDouble() const;
    Decimal rescaled(int newScale) const;  // rounds half away from zero when shortening; std::overflow_error when too large
    int compare(const Decimal& o) const;
    bool operator==(const Decimal& o) const { return compare(o) == 0; }
};

struct Null {
    bool operator==(const Null&) const { return true; }
};

// A cell value. Currency travels as Decimal with scale 4.
using Value = std::variant<Null, bool, int64_t, double, Decimal, QDate, QTime, QDateTime, QString, QByteArray>;

inline bool isNull(const Value& v) { return std::holds_alternative<Null>(v); }

// Conversions used by the typed getters; Null converts to the empty/zero value.
QString valueToString(const Value& v);
int64_t valueToInt(const Value& v);
double valueToDouble(const Value& v);
bool valueToBool(const Value& v);
QDateTime valueToDateTime(const Value& v);
// The conversions above throw std::invalid_argument for a text that is not a number, boolean or date.

// Reads "yyyy-MM-dd", "yyyy/M/d", either followed by " hh:mm[:ss[.zzz]]" (or 'T'), or a bare "hh:mm[:ss]"
// (on 1899-12-30, the day of a time-only value). nullopt when the text is none of these.
std::optional<QDateTime> parseDateTime(QStringView s);
// Shortest text that reads back as the same double ("%.15g" style, no trailing zeros).
QString formatFloat(double v);

// Field definition. The wire attributes let a codec write back the column it read.
struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;          // String: characters; Blob/Memo: 0 or the declared maximum
    int precision = 0;     // Decimal
    int scale = 0;         // Decimal
    bool required = false; // NOT NULL for edits (Post refuses a Null)

    // Wire attributes (0 = derive from type).
    uint16_t adoType = 0;       // DBTYPE as in the ADTG column descriptor
    uint32_t maxLength = 0;     // as declared on the wire
    uint32_t columnFlags = 0;   // ADTG column flags (0x10 fixed, 0x20 nullable, 0x40 may be null, 0x80 long)

    bool operator==(const FieldDef&) const = default;
};

}  // namespace data
