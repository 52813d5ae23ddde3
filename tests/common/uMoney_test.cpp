/*
 * Pins RoundMoney. Ties go to the even neighbour, judged on the exact decimal value; results are
 * padded to the requested places, and a carry can run through every digit. Doubles are rounded by
 * their shortest decimal text rather than their binary value. The file also covers the place
 * counts and values RoundMoney refuses.
 */
#include "common/uMoney.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

TEST(RoundMoney, HalvesGoToTheEvenNeighbourOnTheDecimalValue)
{
    struct Case {
        const char* in;
        int decimals;
        const char* out;
    } cases[] = {
        {"2.345", 2, "2.34"},    // tie, 4 is even
        {"2.355", 2, "2.36"},    // tie, 5 is odd
        {"2.3451", 2, "2.35"},   // above the tie
        {"2.3449", 2, "2.34"},
        {"-2.345", 2, "-2.34"},
        {"-2.355", 2, "-2.36"},
        {"-2.3451", 2, "-2.35"},
        {"0.5", 0, "0"},
        {"1.5", 0, "2"},
        {"2.5", 0, "2"},
        {"-0.5", 0, "0"},
        {"-1.5", 0, "-2"},
        {"0.0005", 3, "0.000"},
        {"0.0015", 3, "0.002"},
        {"12.1", 3, "12.100"},   // widened, not rounded
        {"7", 2, "7.00"},
        {"99.995", 2, "100.00"}, // carry through every place
        {"-99.995", 2, "-100.00"},
        {"0.00000000000000000000000000000000000005", 2, "0.00"},  // 38 places dropped at once
        {"0.99999999999999999999999999999999999999", 0, "1"},
        {"12345678901234567890.125", 2, "12345678901234567890.12"},
    };
    // For example, 99.995 at 2 places is a tie on odd 9, so it rounds up and the carry runs
    // through every place to 100.00.
    for (const Case& c : cases) {
        const auto d = data::Decimal::fromString(QString::fromLatin1(c.in));
        ASSERT_TRUE(d) << c.in;
        EXPECT_EQ(RoundMoney(*d, c.decimals).toString(), QString::fromLatin1(c.out)) << c.in << " @" << c.decimals;
    }
}

TEST(RoundMoney, DoublesRoundAsTheirShortestText)
{
    struct Case {
        double in;
        int decimals;
        double out;
    } cases[] = {
        {2.675, 2, 2.68},   // the binary value lies below 2.675; the text is a tie with odd 7
        {2.665, 2, 2.66},
        {1.005, 2, 1.00},
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {-0.125, 2, -0.12},
        {1234.5, 0, 1234},
        {0.1 + 0.2, 2, 0.30},
        {1e-30, 2, 0},
    };
    // 0.1 + 0.2 has the shortest text 0.30000000000000004, which is above the tie at 2 places, so
    // it gives 0.30.
    for (const Case& c : cases)
        EXPECT_EQ(RoundMoney(c.in, c.decimals), c.out) << c.in << " @" << c.decimals;
}

TEST(RoundMoney, RefusesWhatItCannotRound)
{
    // Place counts must lie between 0 and 18.
    EXPECT_THROW(RoundMoney(1.0, -1), std::invalid_argument);
    EXPECT_THROW(RoundMoney(1.0, 19), std::invalid_argument);
    EXPECT_THROW(RoundMoney(std::numeric_limits<double>::quiet_NaN(), 2), std::invalid_argument);
    EXPECT_THROW(RoundMoney(std::numeric_limits<double>::infinity(), 2), std::invalid_argument);
    const auto big = data::Decimal::fromString(u"12345678901234567890123456789012345678");
    ASSERT_TRUE(big);
    // A 38-digit integer rounded to 2 places throws overflow_error instead of returning a
    // shortened value.
    EXPECT_THROW(RoundMoney(*big, 2), std::overflow_error);
}
