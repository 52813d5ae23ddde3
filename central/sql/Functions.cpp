// SQLite user functions with Oracle's (and SQL Server's) meaning, called by the translated text.
// Dates are text 'YYYY-MM-DD HH:MM:SS'; an empty text result is NULL, as in Oracle.
#include "central/sql/SqlAdapter.h"

#include "platform/text/Gbk.h"

#include <QDate>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace sqladapter {

namespace {

// Thrown by any helper below to abandon a call. `guarded` catches it and hands `msg` to SQLite as
// the statement's error text, so a function body can report an Oracle-style error from any depth
// without returning codes.
struct Fail {
    QString msg;
};

// Error texts shared by several functions, so every path that hits the same condition reports the
// same ORA code.
const QString kInvalidNumber = QStringLiteral("ORA-01722: 无效数字");
const QString kTooManyRows = QStringLiteral("ORA-01427: 单行子查询返回多个行");
const QString kYearRange = QStringLiteral("ORA-01841: (完整) 年份值必须介于 -4713 和 +9999 之间, 且不为 0");

// 15 significant digits in scientific form: sign, digits, exponent of the first digit.
struct Decimal {
    // A double broken into sign, a 15-digit mantissa and a base-10 exponent, so rounding can be
    // done on decimal digits rather than on binary fractions.
    bool neg = false;
    QByteArray digits;   // 15 digits
    int exp = 0;
};

// Prints with "%.14e", which gives one digit before the point and 14 after, and keeps only the
// digits. For example, -1234.5 becomes "-1.23450000000000e+03", then neg true, digits
// "123450000000000" and exp 3.
Decimal decimalOf(double v)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    Decimal d;
    const char* p = buf;
    if (*p == '-') { d.neg = true; ++p; }
    for (; *p && *p != 'e'; ++p) if (*p >= '0' && *p <= '9') d.digits += *p;
    if (*p == 'e') d.exp = std::atoi(p + 1);
    return d;
}

double roundSignificant(double v)
{
    if (!std::isfinite(v) || v == 0) return v;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    return std::strtod(buf, nullptr);
}

// Rounds (or truncates) to d decimals the way a decimal NUMBER does, halves away from zero.
double roundDecimal(double v, int d, bool truncate)
{
    // keep counts the mantissa digits that stay. That is the digits before the point (exp+1) plus
    // d. Trace 2.345 with d=2: its digits are "234500000000000" and exp is 0, so keep is 3, kept
    // is "234", and the next digit '5' rounds it up to "235"; the value is then rebuilt as 235e-2
    // = 2.35. Working on the decimal digits means halves go away from zero, even where the binary
    // value sits just below the half.
    if (!std::isfinite(v) || v == 0) return v;
    const Decimal x = decimalOf(v);
    const int keep = x.exp + 1 + d;
    // When 15 or more digits would be kept, the value has no more decimal precision than that, so
    // it only needs the 15-digit rounding.
    if (keep >= 15) return roundSignificant(v);
    // The first digit that is dropped is already beyond one rounding step, so the result is 0. For
    // example, 0.04 with d=0 gives keep -1.
    if (keep < 0) return 0;
    QByteArray kept = x.digits.left(keep);
    bool up = !truncate && x.digits[keep] >= '5';
    if (kept.isEmpty()) kept = "0";
    // The carry runs right to left and turns 9s into 0s. For 9.995 with d=2, "999" becomes "000"
    // and then a leading '1' is added, which gives "1000"e-2 = 10.
    if (up) {
        int i = kept.size() - 1;
        for (; i >= 0; --i) {
            if (kept[i] == '9') { kept[i] = '0'; continue; }
            kept[i] = char(kept[i] + 1);
            break;
        }
        if (i < 0) kept.prepend('1');
    }
    const QByteArray s = (x.neg ? QByteArray("-") : QByteArray()) + kept + 'e' + QByteArray::number(x.exp + 1 - keep);
    // The sign is written before kept even when kept is "0", so the text can parse as -0.0. Adding
    // +0.0 turns that into +0.
    return std::strtod(s.constData(), nullptr) + 0.0;
}

// A number as SQLite gave it. Integers stay exact as qint64 while both operands are integers; a
// double is used otherwise.
struct Num {
    bool isInt = true;
    qint64 i = 0;
    double d = 0;
    double value() const { return isInt ? double(i) : d; }
};

// Integer text is tried first, so "42" stays an exact integer. Anything else must match the
// decimal/exponent pattern, which rejects "1,000", hex, "inf" and "nan". Integer text too long for
// qint64 fails the first test and is read as a double. Blank text after trimming is not a number.
bool parseNumber(QString s, Num& out)
{
    s = s.trimmed();
    if (s.isEmpty()) return false;
    bool ok = false;
    const qint64 i = s.toLongLong(&ok);
    if (ok) { out = Num{true, i, 0}; return true; }
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!re.match(s).hasMatch()) return false;
    out = Num{false, 0, s.toDouble(&ok)};
    return ok;
}

// True only for SQL NULL. An empty TEXT value is not counted as null here.
bool isNull(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

QString rawText(sqlite3_value* v)
{
    // Reads by byte count, so the text can contain NUL characters and is not cut at the first one.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// The value as Oracle would show it. A float goes through `oracleNumberText`, so 0.5 reads ".5".
// NULL gives a null QString, which callers append as nothing and `resultText` turns back into
// NULL.
QString text(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return oracleNumberText(sqlite3_value_double(v));
    case SQLITE_NULL: return {};
    default: return rawText(v);
    }
}

// TEXT and BLOB values must parse as a number, or the call fails with ORA-01722. NULL also reaches
// the default case and fails, so callers test for NULL before calling this.
Num number(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Num{true, sqlite3_value_int64(v), 0};
    case SQLITE_FLOAT: return Num{false, 0, sqlite3_value_double(v)};
    default: {
        Num n;
        if (!parseNumber(rawText(v), n)) throw Fail{kInvalidNumber};
        return n;
    }
    }
}

// An argument used as a count or position, truncated toward zero and kept in a range where casts are safe.
qint64 whole(sqlite3_value* v, qint64 limit = 1000000000)
{
    // The value is truncated toward zero and then clamped, so 2.7 gives 2 and -2.7 gives -2. With
    // the default limit, 5e12 gives 1e9. This keeps later casts to int or qsizetype inside their
    // range.
    const double d = std::trunc(number(v).value());
    if (std::isnan(d)) throw Fail{kInvalidNumber};
    return qint64(std::clamp(d, double(-limit), double(limit)));
}

void resultNum(sqlite3_context* c, double d)
{
    // Infinities and NaN are passed through as doubles. They cannot be rounded or stored as
    // integers.
    if (!std::isfinite(d)) { sqlite3_result_double(c, d); return; }
    d = roundSignificant(d);
    // After 15-digit rounding, a whole value below 9e15 is stored as INTEGER, so 2.5*2 comes back
    // as 5 and not 5.0. Larger values stay REAL because a qint64 cast could not show them exactly.
    if (d == std::floor(d) && std::fabs(d) < 9e15) sqlite3_result_int64(c, qint64(d));
    else sqlite3_result_double(c, d);
}

void resultNum(sqlite3_context* c, const Num& n)
{
    if (n.isInt) sqlite3_result_int64(c, n.i);
    else resultNum(c, n.d);
}

void resultText(sqlite3_context* c, const QString& s, bool emptyIsNull = true)
{
    // Both a null and an empty result become SQL NULL, following Oracle's rule that '' is NULL.
    // SQL Server paths pass emptyIsNull false to keep ''. SQLITE_TRANSIENT makes SQLite copy the
    // bytes before the local QByteArray goes away.
    if (s.isNull() || (emptyIsNull && s.isEmpty())) { sqlite3_result_null(c); return; }
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(c, b.constData(), b.size(), SQLITE_TRANSIENT);
}

// A moment as day number and seconds of the day: no time zone, no daylight saving.
struct Moment {
    // jd is the Julian day number; secs is the second of that day, from 0 to 86399.
    qint64 jd = 0;
    int secs = 0;
    // Seconds since the Julian epoch. Adding and subtracting this value is how date arithmetic is
    // done.
    qint64 total() const { return jd * 86400 + secs; }
    static Moment of(qint64 t)
    {
        Moment m;
        // Floor division, so a negative t still gives secs in 0..86399. For example, t=-1 gives jd
        // -1 and secs 86399.
        m.jd = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
        m.secs = int(t - m.jd * 86400);
        return m;
    }
    QDate date() const { return QDate::fromJulianDay(jd); }
    static Moment of(const QDate& d, int secs) { return Moment{d.toJulianDay(), secs}; }
};

bool parseMoment(const QString& s, Moment& m)
{
    // Only three lengths are accepted: 10 for the date alone, 16 with hours and minutes, and 19
    // with seconds. Each field has a fixed width, so "2024-3-5" is not a date.
    const int n = s.size();
    if (n != 10 && n != 16 && n != 19) return false;
    auto dig = [&](int from, int len, int& out) {
        out = 0;
        for (int i = from; i < from + len; ++i) {
            if (!s[i].isDigit()) return false;
            out = out * 10 + s[i].digitValue();
        }
        return true;
    };
    int y, mo, d, h = 0, mi = 0, se = 0;
    // Dashes are required at the fixed offsets. The time part may be separated by a space or by
    // 'T'.
    if (!dig(0, 4, y) || s[4] != u'-' || !dig(5, 2, mo) || s[7] != u'-' || !dig(8, 2, d)) return false;
    if (n > 10) {
        if ((s[10] != u' ' && s[10] != u'T') || !dig(11, 2, h) || s[13] != u':' || !dig(14, 2, mi)) return false;
        if (n == 19 && (s[16] != u':' || !dig(17, 2, se))) return false;
    }
    const QDate date(y, mo, d);
    // QDate rejects days that do not exist, such as "2023-02-30". Hours, minutes and seconds are
    // range-checked by hand.
    if (!date.isValid() || h > 23 || mi > 59 || se > 59) return false;
    m = Moment::of(date, h * 3600 + mi * 60 + se);
    return true;
}

bool momentOf(sqlite3_value* v, Moment& m)
{
    // Only TEXT values can be dates. A number such as 20240101 is never read as one, which is how
    // the arithmetic functions tell dates from numbers.
    return sqlite3_value_type(v) == SQLITE_TEXT && parseMoment(rawText(v), m);
}

QString momentText(const Moment& m)
{
    const QDate d = m.date();
    // Results outside years 1..9999 are refused with ORA-01841 instead of being written with a
    // wrong width or sign.
    if (d.year() < 1 || d.year() > 9999) throw Fail{kYearRange};
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), m.secs / 3600,
                             m.secs / 60 % 60, m.secs % 60);
}

// For functions whose argument must be a date. Text that is not in the canonical form fails with
// ORA-01861.
Moment needMoment(sqlite3_value* v)
{
    Moment m;
    if (!momentOf(v, m)) throw Fail{QStringLiteral("ORA-01861: 文字与格式字符串不匹配")};
    return m;
}

using Fn = void (*)(sqlite3_context*, int, sqlite3_value**);

// Wraps every callback so a thrown Fail becomes a SQLite error instead of unwinding through
// SQLite's C frames. Allocation failure is reported as SQLite's out-of-memory error.
template <Fn F>
void guarded(sqlite3_context* c, int n, sqlite3_value** v)
{
    try {
        F(c, n, v);
    } catch (const Fail& f) {
        const QByteArray b = f.msg.toUtf8();
        sqlite3_result_error(c, b.constData(), b.size());
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(c);
    }
}

// One table row per scalar function. min and max bound the argument count, and the Def itself
// becomes the function's user data, so it must outlive the connection.
struct Def {
    const char* name;
    int min;
    int max;
    Fn fn;
    bool deterministic;
};

// Argument count checked against the function's definition (its user data) before F runs.
template <Fn F>
void checked(sqlite3_context* c, int n, sqlite3_value** v)
{
    // Functions with a variable argument count are registered as taking any count (-1), so SQLite
    // does not check them. This check supplies Oracle's ORA-00909 instead.
    const auto* d = static_cast<const Def*>(sqlite3_user_data(c));
    if (n < d->min || n > d->max) {
        sqlite3_result_error(c, "ORA-00909: 参数个数无效", -1);
        return;
    }
    guarded<F>(c, n, v);
}

// Most functions return NULL when any argument is NULL. This helper makes that a single early
// test.
bool anyNull(int n, sqlite3_value** v)
{
    for (int i = 0; i < n; ++i) if (isNull(v[i])) return true;
    return false;
}

// ---- text and arithmetic ----

void fConcat(sqlite3_context* c, int n, sqlite3_value** v)
{
    // NULL parts add nothing, as Oracle's || treats NULL as ''. So 'a'||NULL is 'a', while
    // NULL||NULL is empty and therefore NULL.
    QString s;
    for (int i = 0; i < n; ++i) s += text(v[i]);
    resultText(c, s);
}

Num add(const Num& a, const Num& b, bool minus)
{
    // The sum stays an exact integer unless it overflows. INT64_MAX+1 falls through to the double
    // sum instead of wrapping.
    if (a.isInt && b.isInt) {
        qint64 r;
        if (!(minus ? __builtin_sub_overflow(a.i, b.i, &r) : __builtin_add_overflow(a.i, b.i, &r))) return Num{true, r, 0};
    }
    return Num{false, 0, minus ? a.value() - b.value() : a.value() + b.value()};
}

void dateAdd(sqlite3_context* c, const Moment& m, double days)
{
    // The test is written as !(x < limit) so that NaN also fails. About four million days is more
    // than the year range can hold, so llround never overflows and `momentText` reports the range
    // error.
    if (!(std::fabs(days) < 4000000)) throw Fail{kYearRange};
    // Days become whole seconds. For example, '2024-01-31 00:00:00' plus 1.5 moves 129600 seconds
    // to '2024-02-01 12:00:00'.
    resultText(c, momentText(Moment::of(m.total() + std::llround(days * 86400))));
}

void daysBetween(sqlite3_context* c, const Moment& a, const Moment& b)
{
    // A whole number of days is returned as an INTEGER. Otherwise it is a fraction: 36 hours gives
    // 1.5.
    const qint64 s = a.total() - b.total();
    if (s % 86400 == 0) sqlite3_result_int64(c, s / 86400);
    else resultNum(c, double(s) / 86400.0);
}

void fAdd(sqlite3_context* c, int n, sqlite3_value** v)
{
    // Either operand may be the date, so both are tested. Text that is not a date is read as a
    // number, so '5' + 3 is 8, and 'abc' + 3 raises ORA-01722.
    if (anyNull(n, v)) return sqlite3_result_null(c);
    Moment a, b;
    const bool ad = momentOf(v[0], a), bd = momentOf(v[1], b);
    if (ad && bd) throw Fail{QStringLiteral("ORA-00975: 不允许日期 + 日期")};
    if (ad) return dateAdd(c, a, number(v[1]).value());
    if (bd) return dateAdd(c, b, number(v[0]).value());
    resultNum(c, add(number(v[0]), number(v[1]), false));
}

void fSub(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    Moment a, b;
    const bool ad = momentOf(v[0], a), bd = momentOf(v[1], b);
    // date - date gives days, date - number goes back in time, and number - date is a type error,
    // matching the three cases of Oracle's minus.
    if (ad && bd) return daysBetween(c, a, b);
    if (ad) return dateAdd(c, a, -number(v[1]).value());
    if (bd) throw Fail{QStringLiteral("ORA-00932: 数据类型不一致: 应为 NUMBER, 但却获得 DATE")};
    resultNum(c, add(number(v[0]), number(v[1]), true));
}

void fDateAdd(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    dateAdd(c, needMoment(v[0]), number(v[1]).value());
}

void fDaysBetween(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    daysBetween(c, needMoment(v[0]), needMoment(v[1]));
}

void fDiv(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    const Num a = number(v[0]), b = number(v[1]);
    if (b.value() == 0) throw Fail{QStringLiteral("ORA-01476: 除数为 0")};
    // An exact integer quotient stays an INTEGER, so 6/3 gives 2 while 7/2 gives 3.5. A divisor of
    // -1 is excluded because INT64_MIN / -1 overflows; that case goes through double division.
    if (a.isInt && b.isInt && b.i != -1 && a.i % b.i == 0) return sqlite3_result_int64(c, a.i / b.i);
    // Kept at full precision: 1/3*3 is 1, as with Oracle's 40 digits once delivered.
    sqlite3_result_double(c, a.value() / b.value());
}

// ---- formats ----

QString dateFormat(const Moment& m, const QString& fmt)
{
    // Tokens are matched on an upper-cased copy, so 'yyyy' and 'YYYY' both work. Literal text is
    // copied from the original format so it keeps its case. Longer tokens are tried first (YYYY
    // before YY, DDD before DD, HH24 before HH). For example, '2024-03-05 14:07:09' with 'FMDD/MM
    // HH12' gives "5/3 2".
    const QDate d = m.date();
    const int h = m.secs / 3600, mi = m.secs / 60 % 60, s = m.secs % 60;
    QString out;
    bool fm = false;
    const QString f = fmt.toUpper();
    // FM turns zero-padding off, and a second FM turns it back on. Padding otherwise fills each
    // field to its fixed width.
    auto num = [&](int v, int width) { out += fm ? QString::number(v) : QString::number(v).rightJustified(width, u'0'); };
    for (int i = 0; i < f.size();) {
        auto at = [&](const char* t) { return f.mid(i).startsWith(QLatin1String(t)); };
        if (f[i] == u'"') {
            // A double-quoted run is copied verbatim. An unclosed quote copies the rest of the
            // format.
            const int e = f.indexOf(u'"', i + 1);
            out += fmt.mid(i + 1, (e < 0 ? f.size() : e) - i - 1);
            i = e < 0 ? f.size() : e + 1;
        } else if (at("FM")) { fm = !fm; i += 2; }
        else if (at("YYYY")) { num(d.year(), 4); i += 4; }
        else if (at("YYY")) { num(d.year() % 1000, 3); i += 3; }
        else if (at("YY")) { num(d.year() % 100, 2); i += 2; }
        else if (at("MM")) { num(d.month(), 2); i += 2; }
        else if (at("DDD")) { num(d.dayOfYear(), 3); i += 3; }
        else if (at("DD")) { num(d.day(), 2); i += 2; }
        else if (at("HH24")) { num(h, 2); i += 4; }
        else if (at("HH12")) { num(h % 12 == 0 ? 12 : h % 12, 2); i += 4; }
        else if (at("HH")) { num(h % 12 == 0 ? 12 : h % 12, 2); i += 2; }
        else if (at("MI")) { num(mi, 2); i += 2; }
        else if (at("SS")) { num(s, 2); i += 2; }
        else if (at("Q")) { out += QString::number((d.month() + 2) / 3); i += 1; }
        else if (at("D")) { out += QString::number(d.dayOfWeek() % 7 + 1); i += 1; }
        else { out += fmt[i]; ++i; }
    }
    // Q is the quarter: month 5 gives (5+2)/3 = 2. D counts Sunday as 1 through Saturday as 7,
    // shifted from Qt's Monday=1..Sunday=7.
    return out;
}

QString numberFormat(double v, QString fmt)
{
    bool fm = false;
    if (fmt.startsWith(QLatin1String("fm"), Qt::CaseInsensitive)) { fm = true; fmt = fmt.mid(2); }
    // The decimal point may be written as '.' or as D. Either way the output shows '.'.
    int point = fmt.indexOf(u'.');
    if (point < 0) point = fmt.indexOf(u'D', 0, Qt::CaseInsensitive);
    const QString intMask = point < 0 ? fmt : fmt.left(point);
    const QString fracMask = point < 0 ? QString() : fmt.mid(point + 1);
    int fracDigits = 0, intDigits = 0;
    for (QChar ch : fracMask) if (ch == u'9' || ch == u'0') ++fracDigits;
    for (QChar ch : intMask) if (ch == u'9' || ch == u'0') ++intDigits;
    // The value is rounded to the mask's number of decimal places first, with halves going away
    // from zero, so the digit strings below already fit the mask.
    const double r = roundDecimal(v, fracDigits, false);
    const bool neg = r < 0;
    QString body = QString::number(std::fabs(r), 'f', fracDigits);
    const int dot = body.indexOf(u'.');
    QString ip = dot < 0 ? body : body.left(dot);
    const QString fp = dot < 0 ? QString() : body.mid(dot + 1);
    // A zero integer part prints no digit, as in Oracle, so 0.5 with '9.99' shows "  .50".
    if (ip == QLatin1String("0")) ip.clear();
    // More integer digits than the mask has slots fills the whole field with '#'. There is one '#'
    // per mask character plus one for the sign, so 12345 with '999' gives "####".
    if (ip.size() > intDigits) return QString(fmt.size() + 1, u'#');
    // Every slot from the first '0' in the mask to the right is forced. Once the digits run out
    // these slots show 0 rather than blank, so 5 with '0999' gives " 0005".
    const int firstZero = intMask.indexOf(u'0');
    QString ints;
    int di = ip.size() - 1;
    for (int k = intMask.size() - 1; k >= 0; --k) {
        const QChar m = intMask[k];
        const bool forced = firstZero >= 0 && firstZero <= k;
        if (m == u'9' || m == u'0') {
            if (di >= 0) ints.prepend(ip[di--]);
            else ints.prepend(forced ? u'0' : u' ');
        } else if (m == u',' || m == u'G' || m == u'g') {
            // A group separator shows only when digits or forced zeros remain to its left.
            // Otherwise it becomes padding.
            ints.prepend(di >= 0 || forced ? u',' : u' ');
        } else {
            ints.prepend(m);
        }
    }
    // A value that rounds to zero with no decimals would otherwise print as all blanks. The last
    // slot gets a '0', so 0 with '999' gives "   0".
    if (ip.isEmpty() && fracDigits == 0 && !ints.isEmpty() && ints.back() == u' ') ints.back() = u'0';
    int lead = 0;
    while (lead < ints.size() && ints[lead] == u' ') ++lead;
    // The sign goes right before the first digit, after the leading blanks, rather than at the
    // start of the field.
    QString out = ints.left(lead) + (neg ? QStringLiteral("-") : QStringLiteral(" ")) + ints.mid(lead);
    if (point >= 0) {
        QString frac;
        int fi = 0;
        int lastZeroMask = -1;
        for (QChar m : fracMask) {
            if (m == u'9' || m == u'0') {
                // Records the position of the last '0' in the fraction mask. FM may strip trailing
                // zeros only to the right of it: 1.5 with 'FM9.99' gives "1.5", but with 'FM9.90'
                // it keeps "1.50".
                if (m == u'0') lastZeroMask = frac.size();
                frac += fp[fi++];
            }
        }
        if (fm) {
            while (!frac.isEmpty() && frac.back() == u'0' && frac.size() - 1 > lastZeroMask) frac.chop(1);
        }
        out += u'.' + frac;
    }
    // FM also removes the padding and the space kept for the sign.
    if (fm) out = out.trimmed();
    return out;
}

void fToChar(sqlite3_context* c, int n, sqlite3_value** v)
{
    // With one argument the value is shown as Oracle would. With a format, date text goes through
    // `dateFormat`. Anything else must be a number, or the call raises ORA-01722.
    if (isNull(v[0])) return sqlite3_result_null(c);
    const int t = sqlite3_value_type(v[0]);
    if (n < 2 || isNull(v[1])) return resultText(c, text(v[0]));
    const QString fmt = rawText(v[1]);
    Moment m;
    if (t == SQLITE_TEXT && momentOf(v[0], m)) return resultText(c, dateFormat(m, fmt));
    resultText(c, numberFormat(number(v[0]).value(), fmt));
}

Moment parseWithFormat(const QString& in, const QString& fmt)
{
    // Reads fields in the order the format gives them and skips spaces before each number. Trace
    // '5/3/2024' with 'DD/MM/YYYY': d=5, each '/' in the format skips the '/' in the input, then
    // mo=3 and y=2024.
    const QString f = fmt.toUpper();
    const QString bad = QStringLiteral("ORA-01861: 文字与格式字符串不匹配");
    int y = 0, mo = 1, d = 1, h = 0, mi = 0, s = 0;
    bool pm = false, twelve = false;
    int p = 0;
    // Reads up to maxLen digits, so a field may be shorter than its width, as in '5' for DD. Zero
    // digits is ORA-01861.
    auto digits = [&](int maxLen) {
        while (p < in.size() && in[p] == u' ') ++p;
        int v = 0, len = 0;
        while (p < in.size() && len < maxLen && in[p].isDigit()) { v = v * 10 + in[p].digitValue(); ++p; ++len; }
        if (len == 0) throw Fail{bad};
        return v;
    };
    for (int i = 0; i < f.size();) {
        auto at = [&](const char* t) { return f.mid(i).startsWith(QLatin1String(t)); };
        // Once the input is used up, the rest of the format is ignored. Fields it did not reach
        // keep their defaults.
        if (p >= in.size()) break;
        if (at("FM") || at("FX")) { i += 2; continue; }
        if (at("YYYY")) { y = digits(4); i += 4; }
        else if (at("RRRR")) { y = digits(4); i += 4; }
        else if (at("YY") || at("RR")) { y = 2000 + digits(2); i += 2; }
        else if (at("MM")) { mo = digits(2); i += 2; }
        else if (at("DD")) { d = digits(2); i += 2; }
        else if (at("HH24")) { h = digits(2); i += 4; }
        else if (at("HH12")) { h = digits(2); twelve = true; i += 4; }
        else if (at("HH")) { h = digits(2); twelve = true; i += 2; }
        else if (at("MI")) { mi = digits(2); i += 2; }
        else if (at("SS")) { s = digits(2); i += 2; }
        else if (at("AM") || at("PM")) {
            // Two characters are taken from the input here. PM decides whether the 12-hour value
            // is moved past noon.
            pm = in.mid(p, 2).compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
            p += 2; i += 2;
        } else if (f[i].isLetterOrNumber()) {
            throw Fail{QStringLiteral("ORA-01821: 日期格式无法识别")};
        } else {
            // Punctuation in the format matches any punctuation (or none) in the text.
            ++i;
            while (p < in.size() && !in[p].isLetterOrNumber()) ++p;
        }
    }
    while (p < in.size() && in[p].isSpace()) ++p;
    // Input left over after the format ends, other than trailing spaces, raises ORA-01830.
    if (p < in.size()) throw Fail{QStringLiteral("ORA-01830: 日期格式图片在转换整个输入字符串之前结束")};
    if (twelve) {
        if (h < 1 || h > 12) throw Fail{QStringLiteral("ORA-01849: 小时值必须介于 1 和 12 之间")};
        // Converts a 12-hour value: 12 AM gives 0, 12 PM gives 12, and 1 PM gives 13.
        h = h % 12 + (pm ? 12 : 0);
    }
    if (mo < 1 || mo > 12) throw Fail{QStringLiteral("ORA-01843: 无效的月份")};
    // The first of the month is built only to learn the month's length, so days such as 31 April
    // are rejected with ORA-01847.
    const QDate date(y, mo, 1);
    if (d < 1 || d > date.daysInMonth()) throw Fail{QStringLiteral("ORA-01847: 月份中日的值必须介于 1 和当月最后一日之间")};
    if (h > 23) throw Fail{QStringLiteral("ORA-01850: 小时值必须介于 0 和 23 之间")};
    if (mi > 59) throw Fail{QStringLiteral("ORA-01851: 分钟值必须介于 0 和 59 之间")};
    if (s > 59) throw Fail{QStringLiteral("ORA-01852: 秒值必须介于 0 和 59 之间")};
    return Moment::of(QDate(y, mo, d), h * 3600 + mi * 60 + s);
}

void fToDate(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (isNull(v[0])) return sqlite3_result_null(c);
    // Numbers are accepted through their text, so 20240305 with 'YYYYMMDD' parses. Canonical date
    // text is taken as it is even when a format is given; only other text goes through the format.
    const QString in = text(v[0]).trimmed();
    Moment m;
    if (n < 2 || isNull(v[1])) {
        if (!parseMoment(in, m)) throw Fail{QStringLiteral("ORA-01861: 文字与格式字符串不匹配")};
    } else if (!(sqlite3_value_type(v[0]) == SQLITE_TEXT && parseMoment(in, m))) {
        m = parseWithFormat(in, rawText(v[1]));
    }
    resultText(c, momentText(m));
}

void fToNumber(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (isNull(v[0])) return sqlite3_result_null(c);
    const int t = sqlite3_value_type(v[0]);
    // Numeric values pass through unchanged. With a format argument, commas are removed, so
    // '1,234' becomes 1234. The format is not otherwise applied.
    if (t == SQLITE_INTEGER || t == SQLITE_FLOAT) return sqlite3_result_value(c, v[0]);
    QString s = rawText(v[0]);
    if (n > 1) s.remove(u',');
    Num x;
    if (!parseNumber(s, x)) throw Fail{kInvalidNumber};
    resultNum(c, x);
}

Moment truncMoment(const Moment& m, const QString& fmtIn)
{
    // Unit names are matched without regard to case. An empty unit truncates to the day.
    const QString f = fmtIn.toUpper().trimmed();
    const QDate d = m.date();
    if (f.isEmpty() || f == QLatin1String("DD") || f == QLatin1String("DDD") || f == QLatin1String("J"))
        return Moment{m.jd, 0};
    if (f == QLatin1String("MM") || f == QLatin1String("MON") || f == QLatin1String("MONTH"))
        return Moment::of(QDate(d.year(), d.month(), 1), 0);
    if (f.startsWith(u'Y') || f == QLatin1String("RRRR") || f == QLatin1String("RR"))
        return Moment::of(QDate(d.year(), 1, 1), 0);
    // Goes to the first month of the quarter: May gives (5-1)/3*3+1 = 4, which is April.
    if (f == QLatin1String("Q")) return Moment::of(QDate(d.year(), (d.month() - 1) / 3 * 3 + 1, 1), 0);
    if (f == QLatin1String("HH") || f == QLatin1String("HH24") || f == QLatin1String("HH12"))
        return Moment{m.jd, m.secs / 3600 * 3600};
    if (f == QLatin1String("MI")) return Moment{m.jd, m.secs / 60 * 60};
    // The dayOfWeek()%7 value counts days since Sunday, so this goes back to the Sunday that
    // starts the week. IW goes back to Monday instead.
    if (f == QLatin1String("D") || f == QLatin1String("DY") || f == QLatin1String("DAY"))
        return Moment{m.jd - d.dayOfWeek() % 7, 0};
    if (f == QLatin1String("IW")) return Moment{m.jd - (d.dayOfWeek() - 1), 0};
    // Any other unit raises ORA-01898.
    throw Fail{QStringLiteral("ORA-01898: 精度说明符过多")};
}

void fTrunc(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (isNull(v[0])) return sqlite3_result_null(c);
    Moment m;
    // Date text is truncated by unit. Numbers are truncated by decimal places, and the places are
    // clamped to ±1000 by `whole`.
    if (momentOf(v[0], m)) return resultText(c, momentText(truncMoment(m, n > 1 && !isNull(v[1]) ? rawText(v[1]) : QString())));
    if (n > 1 && isNull(v[1])) return sqlite3_result_null(c);
    const Num x = number(v[0]);
    const int d = n > 1 ? int(whole(v[1], 1000)) : 0;
    // An integer with zero or positive places is already exact. Negative places go through
    // `roundDecimal`: 1234 with -2 keeps "12" with exponent 2, which gives 1200.
    if (x.isInt && d >= 0) return sqlite3_result_int64(c, x.i);
    resultNum(c, roundDecimal(x.value(), d, true));
}

void fRound(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (isNull(v[0])) return sqlite3_result_null(c);
    Moment m;
    // A date rounds to the day: noon or later moves to the next midnight.
    if (momentOf(v[0], m)) return resultText(c, momentText(Moment{m.jd + (m.secs >= 43200 ? 1 : 0), 0}));
    if (n > 1 && isNull(v[1])) return sqlite3_result_null(c);
    const Num x = number(v[0]);
    const int d = n > 1 ? int(whole(v[1], 1000)) : 0;
    if (x.isInt && d >= 0) return sqlite3_result_int64(c, x.i);
    resultNum(c, roundDecimal(x.value(), d, false));
}

// ---- strings ----

void fSubstr(sqlite3_context* c, int n, sqlite3_value** v)
{
    // Position 0 counts as 1, and a negative position counts from the end. 'abcdef' with -2 starts
    // at index 4 and gives "ef". A start outside the text, or a length below 1, gives NULL.
    if (anyNull(n, v)) return sqlite3_result_null(c);
    const QString s = text(v[0]);
    qint64 pos = whole(v[1]);
    const qint64 len = s.size();
    if (pos == 0) pos = 1;
    const qint64 start = pos > 0 ? pos - 1 : len + pos;
    if (start < 0 || start >= len) return sqlite3_result_null(c);
    if (n > 2) {
        const qint64 l = whole(v[2]);
        if (l < 1) return sqlite3_result_null(c);
        // The length is capped at the text's size before the int cast, so a huge length from
        // `whole` stays in range.
        return resultText(c, s.mid(int(start), int(std::min<qint64>(l, len))));
    }
    resultText(c, s.mid(int(start)));
}

void fInstr(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    const QString s = text(v[0]), sub = text(v[1]);
    // Raises ORA-01428 when occ is below 1. A start of 0, or one past either end, finds nothing
    // and returns 0.
    const qint64 pos = n > 2 ? whole(v[2]) : 1;
    const qint64 occ = n > 3 ? whole(v[3]) : 1;
    if (occ < 1) throw Fail{QStringLiteral("ORA-01428: 参数 '%1' 超出范围").arg(occ)};
    if (pos == 0 || std::llabs(pos) > s.size()) return sqlite3_result_int64(c, 0);
    qsizetype at = -1;
    if (pos > 0) {
        qsizetype from = pos - 1;
        for (qint64 k = 0; k < occ; ++k) {
            at = s.indexOf(sub, from);
            if (at < 0) break;
            from = at + 1;
        }
    } else {
        // A negative start searches backwards from that offset. 'abcabc' with 'b' and -1 starts at
        // index 5, finds index 4 and returns 5. Each further occurrence searches again from one
        // before the last match.
        qsizetype from = s.size() + pos;
        for (qint64 k = 0; k < occ; ++k) {
            at = from < 0 ? -1 : s.lastIndexOf(sub, from);
            if (at < 0) break;
            from = at - 1;
        }
    }
    sqlite3_result_int64(c, at < 0 ? 0 : at + 1);
}

void fLength(sqlite3_context* c, int, sqlite3_value** v)
{
    if (isNull(v[0])) return sqlite3_result_null(c);
    const QString s = text(v[0]);
    // An empty text is NULL in Oracle, so its length is NULL rather than 0. The length counts
    // QString units, which are UTF-16 code units.
    if (s.isEmpty()) return sqlite3_result_null(c);
    sqlite3_result_int64(c, s.size());
}

void pad(sqlite3_context* c, int n, sqlite3_value** v, bool left)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    const QString s = text(v[0]);
    const qint64 len = whole(v[1]);
    // Raises ORA-01489 for a target length above 4000, Oracle's limit for a string result.
    if (len < 1) return sqlite3_result_null(c);
    if (len > 4000) throw Fail{QStringLiteral("ORA-01489: 字符串连接的结果过长")};
    const QString p = n > 2 ? text(v[2]) : QStringLiteral(" ");
    if (p.isEmpty()) return sqlite3_result_null(c);
    // Text that is already long enough is cut to the target, so lpad('abcdef', 3) gives "abc".
    if (s.size() >= len) return resultText(c, s.left(int(len)));
    QString fill;
    while (fill.size() < len - s.size()) fill += p;
    fill.truncate(int(len - s.size()));
    resultText(c, left ? fill + s : s + fill);
}

void fLpad(sqlite3_context* c, int n, sqlite3_value** v) { pad(c, n, v, true); }
void fRpad(sqlite3_context* c, int n, sqlite3_value** v) { pad(c, n, v, false); }

void fUpper(sqlite3_context* c, int, sqlite3_value** v)
{
    if (isNull(v[0])) return sqlite3_result_null(c);
    resultText(c, text(v[0]).toUpper());
}

void fLower(sqlite3_context* c, int, sqlite3_value** v)
{
    if (isNull(v[0])) return sqlite3_result_null(c);
    resultText(c, text(v[0]).toLower());
}

void trimSides(sqlite3_context* c, int n, sqlite3_value** v, bool left, bool right)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    const QString s = text(v[0]);
    // The second argument is a set of characters, not a substring. Each end loses any run of those
    // characters, and a result that is emptied becomes NULL.
    const QString set = n > 1 ? text(v[1]) : QStringLiteral(" ");
    int b = 0, e = s.size();
    if (left) while (b < e && set.contains(s[b])) ++b;
    if (right) while (e > b && set.contains(s[e - 1])) --e;
    resultText(c, s.mid(b, e - b));
}

void fTrim(sqlite3_context* c, int n, sqlite3_value** v) { trimSides(c, n, v, true, true); }
void fLtrim(sqlite3_context* c, int n, sqlite3_value** v) { trimSides(c, n, v, true, false); }
void fRtrim(sqlite3_context* c, int n, sqlite3_value** v) { trimSides(c, n, v, false, true); }

void fReplace(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (isNull(v[0])) return sqlite3_result_null(c);
    QString s = text(v[0]);
    const QString from = text(v[1]);
    // An empty or NULL search string leaves the text as it is. A missing or NULL replacement
    // deletes every match.
    if (from.isEmpty()) return resultText(c, s);
    const QString to = n > 2 ? text(v[2]) : QString();
    resultText(c, s.replace(from, to));
}

// ---- dates ----

void fAddMonths(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    const Moment m = needMoment(v[0]);
    const QDate d = m.date();
    // Counts months from year zero, adds k and splits the total back into year and month. The
    // clamp keeps k within about 10000 years.
    const int k = int(whole(v[1], 120000));
    const int months = d.year() * 12 + d.month() - 1 + k;
    const QDate first(months / 12, months % 12 + 1, 1);
    // The last day of a month maps to the last day of the target month, and any other day is
    // capped at the target's length. So 2024-02-29 plus 1 month is 2024-03-31, and 2024-01-31 plus
    // 1 is 2024-02-29.
    const int day = d.day() == d.daysInMonth() ? first.daysInMonth() : std::min(d.day(), first.daysInMonth());
    resultText(c, momentText(Moment::of(QDate(first.year(), first.month(), day), m.secs)));
}

void fMonthsBetween(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    const Moment a = needMoment(v[0]), b = needMoment(v[1]);
    const QDate x = a.date(), y = b.date();
    const int months = (x.year() - y.year()) * 12 + x.month() - y.month();
    // Same day of the month, or both days at month end, gives a whole number of months. Otherwise
    // the rest, time included, is a fraction of a 31-day month. '2024-03-15' against '2024-01-01'
    // gives 2 + 14/31, about 2.45161290322581.
    if (x.day() == y.day() || (x.day() == x.daysInMonth() && y.day() == y.daysInMonth()))
        return sqlite3_result_int64(c, months);
    const double frac = (double(x.day() - y.day()) * 86400 + a.secs - b.secs) / (31.0 * 86400);
    resultNum(c, months + frac);
}

void fLastDay(sqlite3_context* c, int, sqlite3_value** v)
{
    if (isNull(v[0])) return sqlite3_result_null(c);
    const Moment m = needMoment(v[0]);
    const QDate d = m.date();
    // Keeps the time of day and moves only the day to the month's last day.
    resultText(c, momentText(Moment::of(QDate(d.year(), d.month(), d.daysInMonth()), m.secs)));
}

// ---- numbers ----

void extreme(sqlite3_context* c, int n, sqlite3_value** v, bool greatest)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    // The first argument's type decides how values compare. If it is a number, every later
    // argument must also parse as one. Otherwise all arguments compare as text, by UTF-16 code
    // units.
    const int t = sqlite3_value_type(v[0]);
    if (t == SQLITE_INTEGER || t == SQLITE_FLOAT) {
        Num best = number(v[0]);
        for (int i = 1; i < n; ++i) {
            const Num x = number(v[i]);
            if (greatest ? x.value() > best.value() : x.value() < best.value()) best = x;
        }
        return resultNum(c, best);
    }
    QString best = text(v[0]);
    for (int i = 1; i < n; ++i) {
        const QString x = text(v[i]);
        if (greatest ? x > best : x < best) best = x;
    }
    resultText(c, best);
}

void fGreatest(sqlite3_context* c, int n, sqlite3_value** v) { extreme(c, n, v, true); }
void fLeast(sqlite3_context* c, int n, sqlite3_value** v) { extreme(c, n, v, false); }

template <double (*Op)(double)>
void unaryMath(sqlite3_context* c, int, sqlite3_value** v)
{
    if (isNull(v[0])) return sqlite3_result_null(c);
    const Num x = number(v[0]);
    if (x.isInt && (Op == static_cast<double (*)(double)>(std::ceil) || Op == static_cast<double (*)(double)>(std::floor)))
        return sqlite3_result_int64(c, x.i);
    resultNum(c, Op(x.value()));
}

double signOf(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }
double absOf(double x) { return std::fabs(x); }
// Rounding to 15 digits before ceil or floor stops binary noise from crossing an integer. For
// example, 2.0000000000000004 ceils to 2, not 3.
double ceilOf(double x) { return std::ceil(roundSignificant(x)); }
double floorOf(double x) { return std::floor(roundSignificant(x)); }

void fMod(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    const Num a = number(v[0]), b = number(v[1]);
    // MOD with a zero divisor returns the dividend unchanged, as Oracle does.
    if (b.value() == 0) return resultNum(c, a);
    // A divisor of -1 always gives 0, and skipping the % keeps INT64_MIN % -1 from overflowing.
    // fmod keeps the dividend's sign, as Oracle's MOD does.
    if (a.isInt && b.isInt) return sqlite3_result_int64(c, b.i == -1 ? 0 : a.i % b.i);
    resultNum(c, std::fmod(a.value(), b.value()));
}

void fPower(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    // Takes its two arguments as numbers and passes the power through `resultNum`, so a whole
    // result such as 2 to the power 10 is stored as INTEGER 1024.
    resultNum(c, std::pow(number(v[0]).value(), number(v[1]).value()));
}

// ---- sequences ----

struct Session {
    // The last NEXTVAL value for each lower-cased sequence name on one connection. It is what
    // CURRVAL reads.
    std::map<QString, qint64> current;
};

void fNextval(sqlite3_context* c, int, sqlite3_value** v)
{
    auto* session = static_cast<Session*>(sqlite3_user_data(c));
    const QString name = text(v[0]).toLower();
    sqlite3* db = sqlite3_context_db_handle(c);
    sqlite3_stmt* st = nullptr;
    const QString missing = QStringLiteral("ORA-02289: 序列不存在");
    // A single UPDATE ... RETURNING statement both increments and reads the value, so nothing can
    // slip in between. A prepare failure, such as a missing ora_sequences table, is reported as a
    // missing sequence.
    if (sqlite3_prepare_v2(db, "UPDATE ora_sequences SET value = value + 1 WHERE lower(name) = ?1 RETURNING value", -1,
                           &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        throw Fail{missing};
    }
    const QByteArray b = name.toUtf8();
    sqlite3_bind_text(st, 1, b.constData(), b.size(), SQLITE_TRANSIENT);
    qint64 value = 0;
    bool found = false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        value = sqlite3_column_int64(st, 0);
        found = true;
    }
    // The error text is read before finalize, while the connection's error message still describes
    // this step.
    const QString err = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    if (!err.isEmpty()) throw Fail{err};
    // No row was updated, so no sequence has that name.
    if (!found) throw Fail{missing};
    session->current[name] = value;
    sqlite3_result_int64(c, value);
}

void fCurrval(sqlite3_context* c, int, sqlite3_value** v)
{
    auto* session = static_cast<Session*>(sqlite3_user_data(c));
    const QString name = text(v[0]).toLower();
    const auto it = session->current.find(name);
    // Only a NEXTVAL on the same connection defines CURRVAL. Before that the call raises
    // ORA-08002.
    if (it == session->current.end())
        throw Fail{QStringLiteral("ORA-08002: 序列 %1.CURRVAL 尚未在此会话中定义").arg(name.toUpper())};
    sqlite3_result_int64(c, it->second);
}

// ---- order of text ----

// Oracle stores this system's text in GBK and sorts it by those bytes (Chinese in pinyin order), where UTF-8
// would sort by code point. ASCII is the same in both, so only the rest from the first differing character
// on is converted.
int gbkCompare(const char* a, int na, const char* b, int nb)
{
    // Skips the common prefix. If one string ends inside it, the shorter one sorts first.
    int i = 0;
    const int n = std::min(na, nb);
    while (i < n && a[i] == b[i]) ++i;
    if (i == n) return na == nb ? 0 : (na < nb ? -1 : 1);
    const auto ua = static_cast<unsigned char>(a[i]), ub = static_cast<unsigned char>(b[i]);
    // GBK lead bytes start at 0x81, so an ASCII byte sorts the same way against any other byte in
    // both encodings. Only two non-ASCII bytes need conversion.
    if (ua < 0x80 || ub < 0x80) return ua < ub ? -1 : 1;
    while (i > 0 && (static_cast<unsigned char>(a[i]) & 0xC0) == 0x80) --i;
    const auto ga = text::tryToGbk(QString::fromUtf8(a + i, na - i));
    const auto gb = text::tryToGbk(QString::fromUtf8(b + i, nb - i));
    // If either suffix cannot be written in GBK, the order falls back to the UTF-8 bytes that
    // differ.
    if (!ga || !gb) return ua < ub ? -1 : 1;
    const int r = std::memcmp(ga->constData(), gb->constData(), size_t(std::min(ga->size(), gb->size())));
    if (r != 0) return r < 0 ? -1 : 1;
    // When the shorter GBK text is a prefix of the longer, the shorter sorts first.
    return ga->size() == gb->size() ? 0 : (ga->size() < gb->size() ? -1 : 1);
}

// Connects `gbkCompare` to SQLite's collation interface. It is registered as ora_gbk, and its
// user-data pointer is not used.
int gbkCollation(void*, int na, const void* a, int nb, const void* b)
{
    return gbkCompare(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

// ---- aggregates ----

struct Key {
    // One ORDER BY value inside LISTAGG. Integers and floats both become doubles, so they compare
    // with each other.
    int type = SQLITE_NULL;
    double d = 0;
    QString s;
};

Key keyOf(sqlite3_value* v)
{
    Key k;
    k.type = sqlite3_value_type(v);
    if (k.type == SQLITE_INTEGER || k.type == SQLITE_FLOAT) k.d = sqlite3_value_double(v);
    else if (k.type != SQLITE_NULL) k.s = rawText(v);
    return k;
}

// Oracle's order: numbers, then text; NULL as the largest value.
int compareKeys(const Key& a, const Key& b)
{
    // Ranks numbers, then text, then NULL. Text compares in GBK order, the same as the ora_gbk
    // collation.
    auto rank = [](const Key& k) { return k.type == SQLITE_NULL ? 2 : (k.type == SQLITE_INTEGER || k.type == SQLITE_FLOAT ? 0 : 1); };
    if (rank(a) != rank(b)) return rank(a) < rank(b) ? -1 : 1;
    if (rank(a) == 0) return a.d < b.d ? -1 : (a.d > b.d ? 1 : 0);
    if (rank(a) == 1) {
        const QByteArray x = a.s.toUtf8(), y = b.s.toUtf8();
        return gbkCompare(x.constData(), x.size(), y.constData(), y.size());
    }
    return 0;
}

struct Concat {
    // sep joins the values. dirs holds one letter per sort key, and 'd' reverses that key. rows
    // keeps each value with its sort keys.
    QString sep;
    QString dirs;
    std::vector<std::pair<QString, std::vector<Key>>> rows;
};

Concat* concatState(sqlite3_context* c, bool create)
{
    // The aggregate context holds only a pointer. The Concat is created with new on the first step
    // and deleted in `concatFinal`. With create false, a group with no steps gets back null.
    auto** p = static_cast<Concat**>(sqlite3_aggregate_context(c, create ? int(sizeof(Concat*)) : 0));
    if (!p) return nullptr;
    if (!*p && create) *p = new Concat;
    return *p;
}

void listaggStep(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (n < 1) throw Fail{QStringLiteral("ORA-00909: 参数个数无效")};
    Concat* s = concatState(c, true);
    if (!s) return sqlite3_result_error_nomem(c);
    // Arguments are: the value, the separator, the direction letters, then the sort keys from
    // index 3 on. The separator and directions are read while no row has been stored.
    if (n > 1 && s->rows.empty()) s->sep = text(v[1]);
    if (n > 2 && s->rows.empty()) s->dirs = text(v[2]);
    // NULL values are left out of the list, as in LISTAGG.
    if (isNull(v[0])) return;
    std::vector<Key> keys;
    for (int i = 3; i < n; ++i) keys.push_back(keyOf(v[i]));
    s->rows.emplace_back(text(v[0]), std::move(keys));
}

void wmConcatStep(sqlite3_context* c, int, sqlite3_value** v)
{
    Concat* s = concatState(c, true);
    if (!s) return sqlite3_result_error_nomem(c);
    // WM_CONCAT always joins with a comma and has no sort keys, so rows stay in arrival order.
    s->sep = QStringLiteral(",");
    if (!isNull(v[0])) s->rows.emplace_back(text(v[0]), std::vector<Key>{});
}

void concatFinal(sqlite3_context* c)
{
    // The unique_ptr deletes the state when this returns, on every path.
    std::unique_ptr<Concat> s(concatState(c, false));
    if (!s) return sqlite3_result_null(c);
    const QString dirs = s->dirs;
    // A stable sort keeps arrival order for rows whose keys tie. It also leaves rows with no keys
    // unsorted.
    std::stable_sort(s->rows.begin(), s->rows.end(), [&](const auto& a, const auto& b) {
        for (size_t i = 0; i < a.second.size() && i < b.second.size(); ++i) {
            int r = compareKeys(a.second[i], b.second[i]);
            if (int(i) < dirs.size() && dirs[int(i)] == u'd') r = -r;
            if (r != 0) return r < 0;
        }
        return false;
    });
    QStringList parts;
    for (const auto& r : s->rows) parts << r.first;
    // A joined result longer than 4000 characters raises ORA-01489, the same limit as the pad
    // functions.
    if (parts.join(s->sep).size() > 4000) {
        sqlite3_result_error(c, "ORA-01489: 字符串连接的结果过长", -1);
        return;
    }
    resultText(c, parts.join(s->sep));
}

// ---- SQL Server ----

void fMssLen(sqlite3_context* c, int, sqlite3_value** v)
{
    if (isNull(v[0])) return sqlite3_result_null(c);
    QString s = text(v[0]);
    while (!s.isEmpty() && s.back() == u' ') s.chop(1);
    sqlite3_result_int64(c, s.size());
}

void fMssCharindex(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    // The argument order is CHARINDEX(needle, haystack[, start]), the reverse of INSTR. A start
    // below 1 counts as 1, and a miss gives -1+1 = 0.
    const qint64 start = n > 2 ? std::max<qint64>(1, whole(v[2])) : 1;
    sqlite3_result_int64(c, text(v[1]).indexOf(text(v[0]), start - 1) + 1);
}

void fMssConvert(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (n < 2 || isNull(v[1])) return sqlite3_result_null(c);
    // The first argument is the target type's name as text, such as 'VARCHAR(10)' or 'INT'.
    const QString type = text(v[0]).toUpper();
    Moment m;
    const bool isDate = momentOf(v[1], m);
    if (type.contains(QLatin1String("CHAR"))) {
        const int style = n > 2 ? int(whole(v[2], 100000)) : 0;
        QString s = text(v[1]);
        if (isDate) {
            const char* f = "yyyy-mm-dd hh24:mi:ss";
            // SQL Server style codes are mapped to date masks. Any other style gives the full date
            // and time.
            switch (style) {
            case 23: case 126: f = "yyyy-mm-dd"; break;
            case 112: f = "yyyymmdd"; break;
            case 108: f = "hh24:mi:ss"; break;
            case 111: f = "yyyy/mm/dd"; break;
            case 102: f = "yyyy.mm.dd"; break;
            // The quoted part is literal text in `dateFormat`, so style 121 adds ".000" for
            // milliseconds that are always zero.
            case 121: f = "yyyy-mm-dd hh24:mi:ss\".000\""; break;
            default: break;
            }
            s = dateFormat(m, QString::fromLatin1(f));
        }
        static const QRegularExpression len(QStringLiteral("\\((\\d+)\\)"));
        const auto match = len.match(type);
        // The length comes from "(n)" in the type name, with 30 when none is given. The result is
        // cut to it and keeps '', since SQL Server does not treat empty text as NULL.
        const int max = match.hasMatch() ? match.captured(1).toInt() : 30;
        return resultText(c, s.left(max), false);
    }
    if (type.startsWith(QLatin1String("DATE"))) {
        if (!isDate) throw Fail{QStringLiteral("从字符串转换日期和/或时间时，转换失败。")};
        // Plain DATE drops the time of day. Other types whose names start with DATE keep it.
        return resultText(c, momentText(type == QLatin1String("DATE") ? Moment{m.jd, 0} : m));
    }
    Num x;
    if (sqlite3_value_type(v[1]) == SQLITE_TEXT ? !parseNumber(rawText(v[1]), x) : false)
        throw Fail{QStringLiteral("在将 varchar 值 '%1' 转换成数据类型 %2 时失败。").arg(rawText(v[1]), type.toLower())};
    if (sqlite3_value_type(v[1]) != SQLITE_TEXT) x = number(v[1]);
    // Integer types truncate toward zero. Other numeric types keep the value and go through
    // `resultNum`.
    if (type.contains(QLatin1String("INT"))) return sqlite3_result_int64(c, x.isInt ? x.i : qint64(std::trunc(x.d)));
    resultNum(c, x);
}

void fMssAdd(sqlite3_context* c, int n, sqlite3_value** v)
{
    if (anyNull(n, v)) return sqlite3_result_null(c);
    const bool at = sqlite3_value_type(v[0]) == SQLITE_TEXT, bt = sqlite3_value_type(v[1]) == SQLITE_TEXT;
    // Two texts concatenate and keep '', as SQL Server's + does. Otherwise both sides must be
    // numbers, and text that does not parse raises SQL Server's conversion error.
    if (at && bt) return resultText(c, rawText(v[0]) + rawText(v[1]), false);
    Num a, b;
    for (int i = 0; i < 2; ++i) {
        Num& x = i == 0 ? a : b;
        if (sqlite3_value_type(v[i]) == SQLITE_TEXT && !parseNumber(rawText(v[i]), x))
            throw Fail{QStringLiteral("在将 varchar 值 '%1' 转换成数据类型 int 时失败。").arg(rawText(v[i]))};
        if (sqlite3_value_type(v[i]) != SQLITE_TEXT) x = number(v[i]);
    }
    resultNum(c, add(a, b, false));
}

void define(sqlite3* db, const Def& d)
{
    // Only deterministic functions get SQLITE_DETERMINISTIC, which lets SQLite reuse their results
    // inside a statement.
    const int flags = SQLITE_UTF8 | (d.deterministic ? SQLITE_DETERMINISTIC : 0);
    // A fixed count lets SQLite enforce it. A range registers as -1, and `checked` enforces it.
    // The Def's address is the user data that `checked` reads back.
    sqlite3_create_function_v2(db, d.name, d.min == d.max ? d.min : -1, flags, const_cast<Def*>(&d), d.fn, nullptr,
                               nullptr, nullptr);
}

} // namespace

QVariant oracleNumber(double value)
{
    // Converts a double for Qt callers by the same rule as `resultNum`. A whole value under 9e15
    // becomes qint64.
    const double r = roundSignificant(value);
    if (std::isfinite(r) && r == std::floor(r) && std::fabs(r) < 9e15) return QVariant(qint64(r));
    return QVariant(r);
}

QString oracleNumberText(double value)
{
    const double r = roundSignificant(value);
    // Infinities are written as "~" and "-~".
    if (!std::isfinite(r)) return r > 0 ? QStringLiteral("~") : (r < 0 ? QStringLiteral("-~") : QString());
    // Whole values below 1e18 print as integers, without an exponent or a decimal point.
    if (r == std::floor(r) && std::fabs(r) < 1e18) return QString::number(qint64(r));
    const Decimal d = decimalOf(r);
    // Gives 15 significant digits in fixed notation. For 1/3 the exponent is -1, so 15 decimals
    // print "0.333333333333333", and this becomes ".333333333333333" once the leading zero is
    // dropped.
    const int decimals = std::max(0, 14 - d.exp);
    QString s = QString::number(r, 'f', decimals);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    // Oracle shows a fraction without the zero before the point: 0.5 prints ".5" and -0.5 prints
    // "-.5".
    if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0."))) s.remove(1, 1);
    return s;
}

// ora_single(v): the value of a scalar sub-query's only row; NULL for none; a second row is Oracle's
// ORA-01427, where SQLite would take the first.
struct Single {
    // rows counts the rows stepped so far. value holds a copy of the only one.
    int rows = 0;
    sqlite3_value* value = nullptr;
};

void singleStep(sqlite3_context* c, int, sqlite3_value** v)
{
    auto* s = static_cast<Single*>(sqlite3_aggregate_context(c, sizeof(Single)));
    if (!s) return sqlite3_result_error_nomem(c);
    // A second row ends the query with ORA-01427. The first row's copy stays in value until
    // `singleFinal` frees it.
    if (++s->rows > 1) throw Fail{kTooManyRows};
    // Argument values last only for the step call, so the value is duplicated to survive until the
    // final call.
    s->value = sqlite3_value_dup(v[0]);
    if (!s->value) sqlite3_result_error_nomem(c);
}

// ora_single_row(n): true for a row count n of at most one, else ORA-01427 (a sub-query of several columns).
void fSingleRow(sqlite3_context* c, int, sqlite3_value** v)
{
    // The argument is a row count computed by the translated query. Any count above 1 raises the
    // same error as `singleStep`.
    if (sqlite3_value_int64(v[0]) > 1) throw Fail{kTooManyRows};
    sqlite3_result_int(c, 1);
}

void singleFinal(sqlite3_context* c)
{
    auto* s = static_cast<Single*>(sqlite3_aggregate_context(c, 0));
    // No rows, or an allocation failure, gives NULL.
    if (!s || !s->value) return sqlite3_result_null(c);
    // sqlite3_result_value copies the value, so the duplicate can be freed right after.
    if (s->rows == 1) sqlite3_result_value(c, s->value);
    sqlite3_value_free(s->value);
    s->value = nullptr;
}

// ora_sysdate(): the caller's clock, to the second. Not deterministic, so SQLite never folds it.
void fSysdate(sqlite3_context* c, int, sqlite3_value**)
{
    // The user data is the std::function handed to `registerFunctions`. An empty function or an
    // invalid time raises an error instead of returning a date.
    const auto* now = static_cast<const std::function<QDateTime()>*>(sqlite3_user_data(c));
    const QDateTime t = *now ? (*now)() : QDateTime();
    if (!t.isValid()) throw Fail{QStringLiteral("centrald: no clock for sysdate")};
    // Written in the canonical date-text form, so the other date functions accept the result
    // directly.
    resultText(c, t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), false);
}

void registerFunctions(sqlite3* db, Dialect dialect, std::function<QDateTime()> now)
{
    // The table is static because each Def's address becomes a function's user data and must stay
    // valid while the connection lives.
    static const Def common[] = {
        {"ora_concat", 0, 255, checked<fConcat>, true},
        {"ora_add", 2, 2, checked<fAdd>, true},
        {"ora_sub", 2, 2, checked<fSub>, true},
        {"ora_date_add", 2, 2, checked<fDateAdd>, true},
        {"ora_days_between", 2, 2, checked<fDaysBetween>, true},
        {"ora_div", 2, 2, checked<fDiv>, true},
        {"ora_to_char", 1, 3, checked<fToChar>, true},
        {"ora_to_date", 1, 3, checked<fToDate>, true},
        {"ora_to_number", 1, 3, checked<fToNumber>, true},
        {"ora_trunc", 1, 2, checked<fTrunc>, true},
        {"ora_round", 1, 2, checked<fRound>, true},
        {"ora_substr", 2, 3, checked<fSubstr>, true},
        {"ora_instr", 2, 4, checked<fInstr>, true},
        {"ora_length", 1, 1, checked<fLength>, true},
        {"ora_lpad", 2, 3, checked<fLpad>, true},
        {"ora_rpad", 2, 3, checked<fRpad>, true},
        {"ora_add_months", 2, 2, checked<fAddMonths>, true},
        {"ora_months_between", 2, 2, checked<fMonthsBetween>, true},
        {"ora_last_day", 1, 1, checked<fLastDay>, true},
        {"ora_greatest", 1, 255, checked<fGreatest>, true},
        {"ora_least", 1, 255, checked<fLeast>, true},
        {"ora_upper", 1, 1, checked<fUpper>, true},
        {"ora_lower", 1, 1, checked<fLower>, true},
        {"ora_trim", 1, 2, checked<fTrim>, true},
        {"ora_ltrim", 1, 2, checked<fLtrim>, true},
        {"ora_rtrim", 1, 2, checked<fRtrim>, true},
        {"ora_replace", 2, 3, checked<fReplace>, true},
        {"ora_ceil", 1, 1, checked<unaryMath<ceilOf>>, true},
        {"ora_floor", 1, 1, checked<unaryMath<floorOf>>, true},
        {"ora_abs", 1, 1, checked<unaryMath<absOf>>, true},
        {"ora_sign", 1, 1, checked<unaryMath<signOf>>, true},
        {"ora_mod", 2, 2, checked<fMod>, true},
        {"ora_power", 2, 2, checked<fPower>, true},
        {"ora_single_row", 1, 1, checked<fSingleRow>, true},
        {"mss_len", 1, 1, checked<fMssLen>, true},
        {"mss_charindex", 2, 3, checked<fMssCharindex>, true},
        {"mss_convert", 2, 3, checked<fMssConvert>, true},
        {"mss_add", 2, 2, checked<fMssAdd>, true},
    };
    for (const Def& d : common) define(db, d);
    // One Session per connection, so CURRVAL acts per session. It is shared by nextval and
    // currval. Only nextval's registration has a destructor, so the Session is deleted exactly
    // once.
    auto* session = new Session;
    // Registered without SQLITE_DETERMINISTIC, so every call advances the sequence.
    sqlite3_create_function_v2(db, "ora_nextval", 1, SQLITE_UTF8, session, guarded<fNextval>, nullptr, nullptr,
                               [](void* p) { delete static_cast<Session*>(p); });
    sqlite3_create_function_v2(db, "ora_currval", 1, SQLITE_UTF8, session, guarded<fCurrval>, nullptr, nullptr, nullptr);
    // Takes any argument count, so `listaggStep` checks the count itself. `concatFinal` serves
    // both LISTAGG and WM_CONCAT.
    sqlite3_create_function_v2(db, "ora_listagg", -1, SQLITE_UTF8, nullptr, nullptr, guarded<listaggStep>, concatFinal, nullptr);
    sqlite3_create_function_v2(db, "ora_single", 1, SQLITE_UTF8, nullptr, nullptr, guarded<singleStep>, singleFinal, nullptr);
    sqlite3_create_function_v2(db, "ora_wm_concat", 1, SQLITE_UTF8, nullptr, nullptr, guarded<wmConcatStep>, concatFinal, nullptr);
    // The clock is moved to the heap so it lives as long as the function. The destructor deletes
    // it when the connection drops the function.
    sqlite3_create_function_v2(db, "ora_sysdate", 0, SQLITE_UTF8, new std::function<QDateTime()>(std::move(now)),
                               guarded<fSysdate>, nullptr, nullptr,
                               [](void* p) { delete static_cast<std::function<QDateTime()>*>(p); });
    sqlite3_create_collation_v2(db, "ora_gbk", SQLITE_UTF8, nullptr, gbkCollation, nullptr);
    // SQLite's LIKE ignores ASCII case by default. Oracle's LIKE is case-sensitive, so Oracle
    // connections turn that off.
    if (dialect == Dialect::Oracle) sqlite3_exec(db, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr);
}

} // namespace sqladapter

namespace sqladapter {

std::function<ColumnType(QStringView, QStringView)> schemaColumnTypes(sqlite3* db)
{
    // The cache is shared by every copy of the returned function. Each table name's columns are
    // read once and not reread. db is captured as a raw pointer, so the function must not be used
    // after the connection closes.
    auto cache = std::make_shared<std::map<QString, std::map<QString, ColumnType>>>();
    return [db, cache](QStringView table, QStringView column) {
        const QString t = table.toString().toLower();
        auto it = cache->find(t);
        if (it == cache->end()) {
            std::map<QString, ColumnType> cols;
            sqlite3_stmt* st = nullptr;
            // The lower-cased table name is quoted as an identifier, with embedded quotes doubled.
            const QByteArray sql = "PRAGMA table_info(\"" + t.toUtf8().replace('"', "\"\"") + "\")";
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
                while (sqlite3_step(st) == SQLITE_ROW) {
                    // table_info gives the column name in column 1 and the declared type in column
                    // 2. Names are lower-cased so lookups ignore case.
                    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))).toLower();
                    const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2))).toUpper();
                    ColumnType ct = ColumnType::Unknown;
                    // Checks run in order: text words first, then date words, then numeric words.
                    // A declared type such as DATETIME or TIMESTAMP becomes Date, and anything
                    // unmatched stays Unknown.
                    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) || type.contains(QLatin1String("TEXT")))
                        ct = ColumnType::Text;
                    else if (type.contains(QLatin1String("DATE")) || type.contains(QLatin1String("TIME")))
                        ct = ColumnType::Date;
                    else if (type.contains(QLatin1String("NUM")) || type.contains(QLatin1String("INT")) || type.contains(QLatin1String("DEC"))
                             || type.contains(QLatin1String("FLOA")) || type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("DOUB"))
                             || type.contains(QLatin1String("MONEY")))
                        ct = ColumnType::Number;
                    cols[name] = ct;
                }
            }
            sqlite3_finalize(st);
            it = cache->emplace(t, std::move(cols)).first;
        }
        const auto c = it->second.find(column.toString().toLower());
        // Column names are lower-cased for lookup. A name the table does not have gives Unknown.
        return c == it->second.end() ? ColumnType::Unknown : c->second;
    };
}

} // namespace sqladapter
