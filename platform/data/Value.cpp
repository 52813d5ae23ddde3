// Exact decimals and the conversions between cell values that the typed getters and setters use.
#include "platform/data/Value.h"

#include "platform/text/Gbk.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace data {
namespace {

using i128 = __int128;
// 10^38 still fits in a signed 128-bit integer, whose largest value is about 1.7e38, but 10^39
// would not. So 38 digits is the most a mantissa can hold.
constexpr int kMaxDigits = 38;

// The table is filled once, on first use, through the static initializer.
const i128* pow10Table() {
    static const auto table = [] {
        static i128 t[kMaxDigits + 1];
        t[0] = 1;
        for (int i = 1; i <= kMaxDigits; ++i) t[i] = t[i - 1] * 10;
        return t;
    }();
    return table;
}
// n must be between 0 and kMaxDigits inclusive.
i128 pow10(int n) { return pow10Table()[n]; }

// Divides by 10^n rounding half away from zero; n may exceed the digits a mantissa can hold.
i128 divRound(i128 m, int n) {
    if (n <= 0) return m;
    // Any mantissa is below half of 10^39, so dividing by 10^39 or more rounds to 0.
    if (n > kMaxDigits) return 0;
    const i128 p = pow10(n);
    // Division truncates toward zero and the remainder takes the sign of m, so only the magnitude
    // of r is compared. For example, m=-125 and n=1 give q=-12 and r=5; since 10>=10, q becomes
    // -13.
    i128 q = m / p;
    i128 r = m % p;
    if (r < 0) r = -r;
    if (r * 2 >= p) q += (m < 0 ? -1 : 1);
    return q;
}

// n must not be negative. Above 38 digits, only a zero mantissa survives the multiplication. Below
// that, the compiler builtin reports overflow instead of wrapping.
bool mulPow10(i128 m, int n, i128& out) {
    if (n > kMaxDigits) {
        if (m != 0) return false;
        out = 0;
        return true;
    }
    return !__builtin_mul_overflow(m, pow10(n), &out);
}

// Digits and decimal exponent of the shortest text that reads back as v.
Decimal shortest(double v) {
    if (!std::isfinite(v)) throw std::invalid_argument("not a finite number");
    char buf[64];
    // Scientific format with no precision gives the shortest text that reads back as v. For
    // example, 1234.5 becomes 1.2345e+03.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view t(buf, static_cast<size_t>(res.ptr - buf));
    bool neg = false;
    size_t i = 0;
    if (t[i] == '-') neg = true, ++i;
    i128 m = 0;
    int digits = 0;
    for (; i < t.size() && t[i] != 'e'; ++i) {
        if (t[i] == '.') continue;
        m = m * 10 + (t[i] - '0');
        ++digits;
    }
    // atoi accepts the signed exponent such as +03.
    const int exp = std::atoi(std::string(t.substr(i + 1)).c_str());
    // Continuing the example, 5 digits and exponent 3 give scale 1 with mantissa 12345. For 1e+20,
    // the scale is -20, so the mantissa is multiplied by 10^20 and the scale becomes 0.
    int scale = digits - 1 - exp;
    if (scale < 0) {
        // An exponent too large to hold as digits fails here, for example 1e300.
        if (!mulPow10(m, -scale, m)) throw std::invalid_argument("number out of range");
        scale = 0;
    }
    while (scale > 0 && m % 10 == 0) m /= 10, --scale;
    return Decimal{neg ? -m : m, scale};
}

}  // namespace

// Accepts an optional sign, digits and at most one dot, with no exponent and no grouping. ".5" and
// "5." are both valid, while "", "-" and "." are not. Trailing zeros after the dot are kept in the
// scale, so "1.50" gives mantissa 150 and scale 2.
std::optional<Decimal> Decimal::fromString(QStringView s) {
    s = s.trimmed();
    qsizetype i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) neg = s[i] == u'-', ++i;
    i128 m = 0;
    int digits = 0, significant = 0, scale = 0;
    bool dot = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'.') {
            if (dot) return std::nullopt;
            dot = true;
            continue;
        }
        if (c < u'0' || c > u'9') return std::nullopt;
        ++digits;
        // Leading zeros do not count toward the 38-digit limit, so the mantissa can never
        // overflow.
        if (significant > 0 || c != u'0') ++significant;
        if (significant > kMaxDigits) return std::nullopt;
        m = m * 10 + (c.unicode() - u'0');
        if (dot) ++scale;
    }
    if (digits == 0) return std::nullopt;
    return Decimal{neg ? -m : m, scale};
}

Decimal Decimal::fromDouble(double v) { return shortest(v); }

Decimal Decimal::fromDouble(double v, int scale) { return shortest(v).rescaled(scale); }

// Builds the digits in reverse and then flips them. For mantissa 5 and scale 3, the digits 5, 0, 0
// are followed by the dot, and the trailing dot gets a 0, giving 0.005. For -1234 and scale 2, the
// result is -12.34.
QString Decimal::toString() const {
    i128 m = mantissa;
    const bool neg = m < 0;
    std::string r;  // digits in reverse
    for (int z = scale; z < 0; ++z) r += '0';  // a negative scale stands for trailing zeros
    int produced = 0;
    do {
        const int digit = static_cast<int>(m % 10);
        // The remainder of a negative mantissa is negative, so its magnitude is taken digit by
        // digit instead of negating the whole mantissa.
        r += static_cast<char>('0' + (digit < 0 ? -digit : digit));
        m /= 10;
        ++produced;
        if (produced == scale) r += '.';
    } while (m != 0 || produced < scale);
    if (r.back() == '.') r += '0';
    if (neg) r += '-';
    return QString::fromLatin1(std::string(r.rbegin(), r.rend()));
}

double Decimal::toDouble() const {
    // A mantissa of at most 53 bits and a power of ten up to 1e22 are both exact doubles, so their quotient
    // is the correctly rounded value (the fast path of decimal reading).
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr i128 kExact = i128(1) << 53;
    // A negative scale or a large mantissa falls through to the text path.
    if (scale >= 0 && scale <= 22 && mantissa <= kExact && mantissa >= -kExact)
        return static_cast<double>(static_cast<int64_t>(mantissa)) / kPow10[scale];
    // Otherwise strtod of the exact text rounds correctly, which dividing two doubles does not.
    const QByteArray t = toString().toLatin1();
    return std::strtod(t.constData(), nullptr);
}

Decimal Decimal::rescaled(int newScale) const {
    if (newScale == scale) return *this;
    // Lowering the scale rounds half away from zero. For example, 125 at scale 2 rescaled to scale
    // 1 gives 13, that is 1.25 becomes 1.3.
    if (newScale < scale) return Decimal{divRound(mantissa, scale - newScale), newScale};
    i128 out;
    if (!mulPow10(mantissa, newScale - scale, out)) throw std::overflow_error("decimal out of range");
    return Decimal{out, newScale};
}

// Returns -1, 0 or 1. Equal scales compare mantissas directly. Otherwise, different signs, or a
// zero on this side, are decided by sign alone, so two zeros at different scales are equal.
int Decimal::compare(const Decimal& o) const {
    const auto sign = [](i128 m) { return m < 0 ? -1 : (m > 0 ? 1 : 0); };
    if (scale == o.scale || sign(mantissa) != sign(o.mantissa) || mantissa == 0) {
        if (scale == o.scale) return mantissa < o.mantissa ? -1 : (mantissa > o.mantissa ? 1 : 0);
        return sign(mantissa) < sign(o.mantissa) ? -1 : (sign(mantissa) > sign(o.mantissa) ? 1 : 0);
    }
    // Same sign, different scales: bring the smaller scale up; if that overflows its magnitude is larger.
    const bool mineUp = scale < o.scale;
    i128 a = mantissa, b = o.mantissa;
    i128& up = mineUp ? a : b;
    // The unscaled side fits in 128 bits, so an overflow means the scaled-up side has the larger
    // magnitude. That makes it the greater value when positive and the lesser when negative.
    if (!mulPow10(up, mineUp ? o.scale - scale : scale - o.scale, up)) {
        const int s = sign(mineUp ? mantissa : o.mantissa);
        return mineUp ? s : -s;
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Uses up to 15 significant digits in %g style, and a negative zero prints as 0.
QString formatFloat(double v) {
    if (std::isnan(v)) return QStringLiteral("NAN");
    if (std::isinf(v)) return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    QString s = QString::number(v, 'g', 15);
    return s == u"-0" ? QStringLiteral("0") : s;
}

// Accepts a time alone (H:MM with optional :SS and .fff), or Y-M-D or Y/M/D using the same
// separator twice. A date may be followed by spaces or T and then a time. A time alone is placed
// on day zero, and a year may have fewer than 4 digits.
std::optional<QDateTime> parseDateTime(QStringView s) {
    s = s.trimmed();
    qsizetype i = 0;
    const auto number = [&](int maxDigits, int& out) {
        int n = 0;
        out = 0;
        while (i < s.size() && n < maxDigits && s[i] >= u'0' && s[i] <= u'9') out = out * 10 + (s[i++].unicode() - u'0'), ++n;
        return n > 0;
    };
    const auto parseTime = [&](QTime& t) {
        int h, mi, sec = 0, ms = 0;
        if (!number(2, h) || i >= s.size() || s[i] != u':') return false;
        ++i;
        if (!number(2, mi)) return false;
        if (i < s.size() && s[i] == u':') {
            ++i;
            if (!number(2, sec)) return false;
            if (i < s.size() && s[i] == u'.') {
                ++i;
                int frac, before = static_cast<int>(i);
                if (!number(3, frac)) return false;
                // Pads the fraction to milliseconds, so .5 gives 500 and .05 gives 50. A fourth
                // fraction digit is left unread, and the whole text then fails.
                for (int n = static_cast<int>(i) - before; n < 3; ++n) frac *= 10;
                ms = frac;
            }
        }
        t = QTime(h, mi, sec, ms);
        return t.isValid();
    };
    QTime t(0, 0);
    // A colon at index 1 or 2 can only come from the hour field, because a date starts with its
    // year.
    if (s.size() >= 3 && (s[1] == u':' || s[2] == u':')) {
        if (!parseTime(t) || i != s.size()) return std::nullopt;
        return QDateTime(QDate(1899, 12, 30), t);
    }
    int y, m, d;
    if (!number(4, y) || i >= s.size() || (s[i] != u'-' && s[i] != u'/')) return std::nullopt;
    const QChar sep = s[i++];
    if (!number(2, m) || i >= s.size() || s[i] != sep) return std::nullopt;
    ++i;
    if (!number(2, d)) return std::nullopt;
    // QDate and QTime validity reject values such as month 13 or hour 24.
    const QDate date(y, m, d);
    if (!date.isValid()) return std::nullopt;
    if (i < s.size()) {
        if (s[i] != u' ' && s[i] != u'T') return std::nullopt;
        while (i < s.size() && (s[i] == u' ' || s[i] == u'T')) ++i;
        if (!parseTime(t)) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    return QDateTime(date, t);
}

namespace {
// Day zero of the day counts used by the conversions below.
const QDate kDelphiEpoch(1899, 12, 30);

[[noreturn]] void badText(const QString& s, const char* what) {
    throw std::invalid_argument("'" + s.toStdString() + "' is not a valid " + what);
}

// Whole days since day zero plus the time of day as a fraction, so noon one day after day zero
// gives 1.5.
double toDelphiDays(const QDateTime& dt) {
    return static_cast<double>(kDelphiEpoch.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}
}  // namespace

QString valueToString(const Value& v) {
    struct Visitor {
        QString operator()(const Null&) const { return {}; }
        QString operator()(bool b) const { return b ? QStringLiteral("True") : QStringLiteral("False"); }
        QString operator()(int64_t i) const { return QString::number(i); }
        QString operator()(double d) const { return formatFloat(d); }
        QString operator()(const Decimal& d) const { return d.toString(); }
        QString operator()(const QDate& d) const { return d.toString(u"yyyy-MM-dd"); }
        QString operator()(const QTime& t) const { return t.toString(u"hh:mm:ss"); }
        QString operator()(const QDateTime& t) const { return t.toString(u"yyyy-MM-dd hh:mm:ss"); }
        QString operator()(const QString& s) const { return s; }
        QString operator()(const QByteArray& b) const {
            // Bytes that are valid GBK are decoded as such, and anything else is read as Latin-1.
            auto s = text::tryFromGbk(b);
            return s ? *s : QString::fromLatin1(b);
        }
    };
    return std::visit(Visitor{}, v);
}

int64_t valueToInt(const Value& v) {
    struct Visitor {
        int64_t operator()(const Null&) const { return 0; }
        int64_t operator()(bool b) const { return b ? 1 : 0; }
        int64_t operator()(int64_t i) const { return i; }
        int64_t operator()(double d) const {
            // The limit of 9.2e18 stays below the int64 maximum of about 9.22e18, so llround
            // cannot overflow. llround rounds halves away from zero, so 2.5 gives 3.
            if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) throw std::invalid_argument("number out of range");
            return std::llround(d);
        }
        int64_t operator()(const Decimal& d) const {
            // rescaled(0) rounds half away from zero, so 12.5 gives 13.
            const __int128 m = d.rescaled(0).mantissa;
            if (m > INT64_MAX || m < INT64_MIN) throw std::invalid_argument("number out of range");
            return static_cast<int64_t>(m);
        }
        int64_t operator()(const QDate& d) const { return kDelphiEpoch.daysTo(d); }
        int64_t operator()(const QTime&) const { return 0; }
        int64_t operator()(const QDateTime& t) const { return kDelphiEpoch.daysTo(t.date()); }
        // Blank text counts as 0. Other text must be a plain decimal, so "12.5" gives 13 and "1e3"
        // is refused.
        int64_t operator()(const QString& s) const {
            if (s.trimmed().isEmpty()) return 0;
            auto d = Decimal::fromString(s);
            if (!d) badText(s, "integer value");
            return (*this)(*d);
        }
        int64_t operator()(const QByteArray& b) const { return (*this)(valueToString(b)); }
    };
    return std::visit(Visitor{}, v);
}

double valueToDouble(const Value& v) {
    struct Visitor {
        double operator()(const Null&) const { return 0; }
        double operator()(bool b) const { return b ? 1 : 0; }
        double operator()(int64_t i) const { return static_cast<double>(i); }
        double operator()(double d) const { return d; }
        double operator()(const Decimal& d) const { return d.toDouble(); }
        double operator()(const QDate& d) const { return static_cast<double>(kDelphiEpoch.daysTo(d)); }
        double operator()(const QTime& t) const { return t.msecsSinceStartOfDay() / 86400000.0; }
        double operator()(const QDateTime& t) const { return toDelphiDays(t); }
        double operator()(const QString& s) const {
            const QString t = s.trimmed();
            if (t.isEmpty()) return 0;
            bool ok = false;
            const double d = t.toDouble(&ok);
            if (!ok) badText(s, "floating point value");
            return d;
        }
        double operator()(const QByteArray& b) const { return (*this)(valueToString(b)); }
    };
    return std::visit(Visitor{}, v);
}

bool valueToBool(const Value& v) {
    struct Visitor {
        bool operator()(const Null&) const { return false; }
        bool operator()(bool b) const { return b; }
        bool operator()(int64_t i) const { return i != 0; }
        bool operator()(double d) const { return d != 0; }
        bool operator()(const Decimal& d) const { return d.mantissa != 0; }
        bool operator()(const QDate&) const { return true; }
        bool operator()(const QTime&) const { return true; }
        bool operator()(const QDateTime&) const { return true; }
        // Yes and no words are matched without regard to case. Any other text must be a decimal
        // and is true when nonzero, so "0.00" is false.
        bool operator()(const QString& s) const {
            const QString t = s.trimmed();
            if (t.isEmpty()) return false;
            for (const char* yes : {"true", "t", "yes", "y"})
                if (t.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0) return true;
            for (const char* no : {"false", "f", "no", "n"})
                if (t.compare(QLatin1String(no), Qt::CaseInsensitive) == 0) return false;
            auto d = Decimal::fromString(t);
            if (!d) badText(s, "boolean value");
            return d->mantissa != 0;
        }
        bool operator()(const QByteArray& b) const { return (*this)(valueToString(b)); }
    };
    return std::visit(Visitor{}, v);
}

QDateTime valueToDateTime(const Value& v) {
    struct Visitor {
        QDateTime operator()(const Null&) const { return {}; }
        QDateTime operator()(bool) const { throw std::invalid_argument("a boolean is not a date"); }
        QDateTime operator()(int64_t i) const { return QDateTime(kDelphiEpoch.addDays(i), QTime(0, 0)); }
        QDateTime operator()(double d) const {
            // The bound of 3.0e6 days keeps the day count and the millisecond value within range.
            if (!std::isfinite(d) || std::fabs(d) > 3.0e6) throw std::invalid_argument("date out of range");
            // floor keeps the fraction non-negative, so -0.25 becomes day -1 at 18:00. A fraction
            // that rounds to a full day carries into the next day through addMSecs.
            const double days = std::floor(d);
            const auto ms = static_cast<int>(std::llround((d - days) * 86400000.0));
            return QDateTime(kDelphiEpoch.addDays(static_cast<qint64>(days)), QTime(0, 0)).addMSecs(ms);
        }
        // A decimal goes through double, so it takes the same range check and rounding as a
        // double.
        QDateTime operator()(const Decimal& d) const { return (*this)(d.toDouble()); }
        QDateTime operator()(const QDate& d) const { return QDateTime(d, QTime(0, 0)); }
        // A time alone is placed on day zero, which matches the time-only case of parseDateTime.
        QDateTime operator()(const QTime& t) const { return QDateTime(kDelphiEpoch, t); }
        QDateTime operator()(const QDateTime& t) const { return t; }
        QDateTime operator()(const QString& s) const {
            if (s.trimmed().isEmpty()) return {};
            auto dt = parseDateTime(s);
            if (!dt) badText(s, "date and time");
            return *dt;
        }
        QDateTime operator()(const QByteArray& b) const { return (*this)(valueToString(b)); }
    };
    return std::visit(Visitor{}, v);
}

}  // namespace data
