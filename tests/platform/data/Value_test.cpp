// Exact decimals (parsing, formatting, rounding, comparison) and the value conversions of the getters.
#include "platform/data/Value.h"

#include "QtPrint.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace data;

namespace {
// Parses a literal, records a test failure if it is refused, and falls back to a default Decimal
// so the caller keeps running.
Decimal dec(const char* s) {
    auto d = Decimal::fromString(QString::fromLatin1(s));
    EXPECT_TRUE(d.has_value()) << s;
    return d.value_or(Decimal{});
}
}  // namespace

// A '+' sign, surrounding spaces and leading zeros are dropped. Trailing fraction zeros are kept
// and counted in the scale, so "-12.340" has scale 3. "5." has scale 0, and ".5" gains a leading
// 0. Thirty-eight digits are accepted, either as an integer or as a scale-38 fraction.
TEST(Decimal, ParsesAndFormatsKeepingScale) {
    struct Case {
        const char* in;
        const char* out;
        int scale;
    } cases[] = {
        {"0", "0", 0},          {"-12.340", "-12.340", 3}, {"+7", "7", 0},       {".5", "0.5", 1},
        {"5.", "5", 0},         {"-0.05", "-0.05", 2},     {" 3.10 ", "3.10", 2}, {"000123.4500", "123.4500", 4},
        {"99999999999999999999999999999999999999", "99999999999999999999999999999999999999", 0},
        {"-0.00000000000000000000000000000000000001", "-0.00000000000000000000000000000000000001", 38},
    };
    for (const auto& c : cases) {
        const Decimal d = dec(c.in);
        EXPECT_EQ(d.toString(), QString::fromLatin1(c.out)) << c.in;
        EXPECT_EQ(d.scale, c.scale) << c.in;
    }
}

// Thirty-nine nines are one digit more than the 38 accepted above. Exponents, commas, repeated
// signs and a bare sign or point are refused as well.
TEST(Decimal, RefusesWhatIsNotAPlainNumeral) {
    for (const char* s : {"", "-", ".", "1e3", "1.2.3", "12a", "1,5", "--1", "999999999999999999999999999999999999999"})
        EXPECT_FALSE(Decimal::fromString(QString::fromLatin1(s)).has_value()) << s;
}

// A dropped half rounds away from zero: 2.345 at scale 2 gives 2.35 and -2.345 gives -2.35. A
// negative scale rounds to tens, so 123.456 at -1 gives 120. A larger scale pads zeros, so 1.5 at
// 3 gives 1.500.
TEST(Decimal, RescaleRoundsHalfAwayFromZero) {
    struct Case {
        const char* in;
        int scale;
        const char* out;
    } cases[] = {
        {"2.345", 2, "2.35"}, {"-2.345", 2, "-2.35"}, {"2.344", 2, "2.34"}, {"0.5", 0, "1"},
        {"-0.5", 0, "-1"},    {"0.49", 0, "0"},       {"1.5", 3, "1.500"},  {"123.456", -1, "120"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dec(c.in).rescaled(c.scale).toString(), QString::fromLatin1(c.out)) << c.in << " @" << c.scale;
    // A scale far below the number's magnitude rounds to a zero mantissa instead of failing.
    EXPECT_EQ(dec("0.4").rescaled(-45).mantissa, 0);
    // Raising a 38-digit mantissa by two places would need 40 digits, so it throws instead of
    // wrapping.
    EXPECT_THROW(dec("99999999999999999999999999999999999999").rescaled(2), std::overflow_error);
}

TEST(Decimal, CompareAcrossScales) {
    // Comparison is by value, not by representation: 1.50 and 1.5 compare equal, and operator==
    // agrees.
    EXPECT_EQ(dec("1.50").compare(dec("1.5")), 0);
    EXPECT_EQ(dec("1.5"), dec("1.500"));
    EXPECT_LT(dec("-2").compare(dec("-1.99")), 0);
    EXPECT_GT(dec("0.001").compare(dec("0")), 0);
    EXPECT_LT(dec("-0.001").compare(dec("0")), 0);
    // Scaling the smaller-scale side up would overflow: its magnitude is the larger one.
    EXPECT_GT(dec("99999999999999999999999999999999999999").compare(dec("0.5")), 0);
    // This mirrors the previous case for negatives, where scaling up would overflow on the other
    // side.
    EXPECT_LT(dec("-99999999999999999999999999999999999999").compare(dec("-0.5")), 0);
}

TEST(Decimal, DoubleConversions) {
    EXPECT_EQ(Decimal::fromDouble(1.005, 2).toString(), "1.01");  // the decimal the user typed, not 1.00499...
    // -2.5 at scale 0 rounds away from zero, giving -3.
    EXPECT_EQ(Decimal::fromDouble(-2.5, 0).toString(), "-3");
    // 0.1 + 0.2 is not exactly 0.3 as a double, yet at scale 4 it comes out as 0.3000.
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2, 4).toString(), "0.3000");
    // With no scale given, these cases come out as plain decimals: 1e20 as 21 digits and 0.000125
    // at scale 6.
    EXPECT_EQ(Decimal::fromDouble(1e20).toString(), "100000000000000000000");
    EXPECT_EQ(Decimal::fromDouble(0.000125).toString(), "0.000125");
    // Infinity has no decimal, so it is refused rather than turned into a number.
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::infinity(), 2), std::invalid_argument);
    EXPECT_DOUBLE_EQ(dec("12.34").toDouble(), 12.34);
    EXPECT_DOUBLE_EQ(dec("-0.1").toDouble(), -0.1);
}

// The double of a decimal is the one nearest to it, whichever way it is computed: the same as reading its text.
// Cases lie either side of the bounds of the quick conversion: 2^53 and 1e22.
TEST(Decimal, ToDoubleIsTheNearestDouble) {
    const char* const cases[] = {"0", "-0.00", "-0.000", "0.1", "-0.1", "-0.3", "0.3", "12.34", "1234.5600", "2.675",
                                 "-1024.5", "1.005", "12345.6789",
                                 "9007199254740991",   // 2^53 - 1
                                 "9007199254740992", "-9007199254740992",
                                 "9007199254740993",   // 2^53 + 1: not a double, rounds to even
                                 "-9007199254740993", "900719925474.0993", "90071992547409.93",
                                 "0.0000000000000000000001",   // scale 22
                                 "0.00000000000000000000001",  // scale 23
                                 "1.0000000000000000000001", "-123456789.0123456789012",
                                 "123456789012345678901234567.89", "99999999999999999999999999999999999999",
                                 "0.12345678901234567890123456789012345678", "0.1000000000000000055511151231257827"};
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        // strtod of the same text is the reference, compared exactly rather than within a
        // tolerance.
        EXPECT_EQ(dec(c).toDouble(), std::strtod(c, nullptr));
    }
}

// valueToInt trims spaces, rounds "2.5" up to 3, turns empty text into 0 and throws on letters. A
// comma is not a decimal point for valueToDouble. Impossible dates such as Feb 30 throw.
// Formatting drops milliseconds, prints 0.1 + 0.2 as "0.3", shows Decimal{100, 2} as "1.00",
// writes true as "True" and writes Null as empty text.
TEST(ValueConversion, TextToNumbersBooleansAndDates) {
    EXPECT_EQ(valueToInt(QString("  42 ")), 42);
    EXPECT_EQ(valueToInt(QString("2.5")), 3);
    EXPECT_EQ(valueToInt(QString("")), 0);
    EXPECT_THROW(valueToInt(QString("abc")), std::invalid_argument);
    EXPECT_DOUBLE_EQ(valueToDouble(QString("1.25")), 1.25);
    EXPECT_THROW(valueToDouble(QString("1,25")), std::invalid_argument);
    EXPECT_TRUE(valueToBool(QString("True")));
    EXPECT_FALSE(valueToBool(QString("0")));
    EXPECT_THROW(valueToBool(QString("maybe")), std::invalid_argument);
    EXPECT_EQ(valueToDateTime(QString("2024-03-01")), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_EQ(valueToDateTime(QString("2024/3/1 8:05:06")), QDateTime(QDate(2024, 3, 1), QTime(8, 5, 6)));
    EXPECT_THROW(valueToDateTime(QString("2024-02-30")), std::invalid_argument);
    EXPECT_EQ(valueToString(Value(QDateTime(QDate(2024, 3, 1), QTime(8, 5, 6, 700)))), "2024-03-01 08:05:06");
    EXPECT_EQ(valueToString(Value(0.1 + 0.2)), "0.3");
    EXPECT_EQ(valueToString(Value(Decimal{100, 2})), "1.00");
    EXPECT_EQ(valueToString(Value(true)), "True");
    EXPECT_EQ(valueToString(Value(Null{})), "");
}

// Accepted forms are a date alone, a date with a space or 'T' and a time with optional fraction,
// slashes with unpadded fields, and a time alone. A time alone is placed on 1899-12-30.
TEST(ValueConversion, ParseDateTimeForms) {
    struct Case {
        const char* in;
        QDateTime out;
    } cases[] = {
        {"2020-01-02", QDateTime(QDate(2020, 1, 2), QTime(0, 0))},
        {"2020-01-02 03:04:05", QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5))},
        {"2020-01-02T03:04:05.5", QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5, 500))},
        {"2020/1/2 3:04", QDateTime(QDate(2020, 1, 2), QTime(3, 4))},
        {"13:30:00", QDateTime(QDate(1899, 12, 30), QTime(13, 30))},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDateTime(QString::fromLatin1(c.in)), c.out) << c.in;
    // Refused: empty text, a partial date, trailing junk, month 13, hour 25, mixed separators and
    // compact digits.
    for (const char* bad : {"", "2020-1", "2020-01-02x", "2020-13-01", "25:00", "2020-01/02", "20200102"})
        EXPECT_FALSE(parseDateTime(QString::fromLatin1(bad)).has_value()) << bad;
}
