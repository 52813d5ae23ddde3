/*
 * Pins QuotedStr, which wraps text in single quotes and doubles each quote inside it. Also pins
 * SqlNum, which writes numbers as plain numerals with no exponent and throws std::invalid_argument
 * for NaN and infinity.
 */
#include "common/SqlText.h"

#include <gtest/gtest.h>
#include <limits>

TEST(QuotedStr, DoublesEveryQuote)
{
    struct Case {
        QString in;
        QString out;
    } cases[] = {
        {"", "''"},
        {"abc", "'abc'"},
        {"O'Brien", "'O''Brien'"},
        {"'", "''''"},
        {"a''b", "'a''''b'"},
        {"x'); delete from czy; --", "'x''); delete from czy; --'"},
        {QStringLiteral("系统登录"), QStringLiteral("'系统登录'")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuotedStr(c.in), c.out) << c.in.toStdString();
}

TEST(SqlNum, PlainNumerals)
{
    EXPECT_EQ(SqlNum(0), "0");
    EXPECT_EQ(SqlNum(-42), "-42");
    // 2^53+1 has no exact double, so this checks that the int64_t overload keeps every digit.
    EXPECT_EQ(SqlNum(int64_t(9007199254740993)), "9007199254740993");
    EXPECT_EQ(SqlNum(1.5), "1.5");
    EXPECT_EQ(SqlNum(-0.0), "0");
    EXPECT_EQ(SqlNum(0.1), "0.1");
    EXPECT_EQ(SqlNum(1e20), "100000000000000000000");
    EXPECT_EQ(SqlNum(1.25e-7), "0.000000125");
    EXPECT_THROW(SqlNum(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(SqlNum(std::numeric_limits<double>::infinity()), std::invalid_argument);
}
