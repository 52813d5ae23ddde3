// GBK conversion: round trips, lengths and refusals of what GBK cannot map.
#include "platform/text/Gbk.h"

#include <gtest/gtest.h>

namespace {

TEST(Gbk, RoundTripsChineseAndAscii) {
    const QString s = QString::fromUtf8("网络故障，请检查网络是否畅通 abc 123");
    const QByteArray b = text::toGbk(s);
    EXPECT_EQ(b.left(2), QByteArray("\xCD\xF8"));  // 网
    EXPECT_EQ(text::fromGbk(b), s);
}

TEST(Gbk, RefusesUnmappableInput) {
    EXPECT_FALSE(text::tryFromGbk(QByteArray("\x81", 1)).has_value());       // lead byte without trail
    EXPECT_FALSE(text::tryFromGbk(QByteArray("\xFF\xFF", 2)).has_value());    // not a GBK pair
    EXPECT_FALSE(text::tryToGbk(QString::fromUtf8("😀")).has_value());        // outside GBK
    EXPECT_THROW(text::fromGbk(QByteArray("\xA1", 1)), text::EncodingError);
}

TEST(Gbk, CountsChineseCharactersAsTwoBytes) {
    EXPECT_EQ(text::gbkLength(QString::fromUtf8("ab仓库")), 6);
    EXPECT_EQ(text::gbkLength(QString()), 0);
}

}  // namespace
