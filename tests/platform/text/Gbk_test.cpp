// GBK conversion: round trips, lengths and refusals of what GBK cannot map.
#include "platform/text/Gbk.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <vector>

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

// What CP936 makes of one text, straight from iconv.
std::optional<QByteArray> iconvGbk(const QString& s) {
    static const iconv_t cd = iconv_open("CP936", "UTF-16LE");
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    QByteArray out(s.size() * 2 + 4, '\0');
    char* in = reinterpret_cast<char*>(const_cast<QChar*>(s.data()));
    size_t inLeft = size_t(s.size()) * 2, outLeft = size_t(out.size());
    char* dst = out.data();
    if (iconv(cd, &in, &inLeft, &dst, &outLeft) == size_t(-1)) return std::nullopt;
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

// Every character of the basic plane, alone and between ASCII, encodes as iconv encodes it, refusals included.
TEST(Gbk, EncodesEveryCharacterAsIconvDoes) {
    int refused = 0;
    for (unsigned u = 0x80; u <= 0xFFFF; ++u) {
        const QChar ch{char16_t(u)};
        for (const QString& s : {QString(ch), QStringLiteral("a") + ch + QStringLiteral("b") + ch}) {
            const auto want = iconvGbk(s);
            const auto got = text::tryToGbk(s);
            ASSERT_EQ(got.has_value(), want.has_value()) << std::hex << u;
            if (got) {
                ASSERT_EQ(*got, *want) << std::hex << u;
            }
        }
        refused += iconvGbk(QString(ch)).has_value() ? 0 : 1;
    }
    EXPECT_GT(refused, 1000);  // the plane holds far more than GBK: the refusals were really tried
    EXPECT_EQ(text::toGbk(u"\u20AC"), QByteArray("\x80"));  // the euro sign is one byte in CP936
}

// What the QString road makes of UTF-8 bytes: the GBK bytes, or nullopt where it throws.
std::optional<QByteArray> viaQString(const QByteArray& utf8) {
    try {
        return text::toGbk(QString::fromUtf8(utf8));
    } catch (const text::EncodingError&) {
        return std::nullopt;
    }
}

std::optional<QByteArray> direct(const QByteArray& utf8, QByteArray& room) {
    try {
        text::utf8ToGbk(utf8, room);
        return room;
    } catch (const text::EncodingError&) {
        return std::nullopt;
    }
}

// UTF-8 straight to GBK gives what the QString road gives: every character of the basic plane, and the
// bytes that are no clean UTF-8; the room of a longer text before is reused, never shown.
TEST(Gbk, Utf8ToGbkMatchesTheQStringRoad) {
    std::vector<QByteArray> inputs = {
        "", "abc", "网络故障 abc", QByteArray("\xC0\x80", 2), "\xE0\x80\x80", "\xED\xA0\x80x", "\xEF\xBB\xBF" "abc",
        "a\xF0\x9F\x98\x80", "\xE4\xB8", "\x80", "\xC3", "\xE4\xB8\xAD\xFF",
    };
    for (unsigned u = 0x80; u <= 0xFFFF; ++u)
        if (!QChar::isSurrogate(char16_t(u))) {
            const QByteArray ch = QString(QChar(char16_t(u))).toUtf8();
            inputs.push_back(ch);
            inputs.push_back("a" + ch + "b" + ch);
        }
    QByteArray room(64, 'Z');
    int refused = 0;
    for (const QByteArray& in : inputs) {
        const auto want = viaQString(in);
        const auto got = direct(in, room);
        ASSERT_EQ(got.has_value(), want.has_value()) << in.toHex().constData();
        if (got) {
            ASSERT_EQ(*got, *want) << in.toHex().constData();
        }
        refused += want ? 0 : 1;
    }
    EXPECT_GT(refused, 1000);
}

TEST(Gbk, CountsChineseCharactersAsTwoBytes) {
    EXPECT_EQ(text::gbkLength(QString::fromUtf8("ab仓库")), 6);
    EXPECT_EQ(text::gbkLength(QString()), 0);
}

}  // namespace
