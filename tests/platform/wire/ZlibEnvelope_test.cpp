// Compression envelope: exact bytes of the empty body, round trips, the busy page and one row per error.
#include "platform/wire/ZlibEnvelope.h"

#include "platform/wire/DecodeError.h"

#include <gtest/gtest.h>

#include <QString>

using wire::DecodeFault;

namespace {

QByteArray withLength(int64_t length, QByteArrayView zlib) {
    QByteArray out;
    for (int i = 0; i < 8; ++i) out.append(static_cast<char>((static_cast<uint64_t>(length) >> (8 * i)) & 0xFF));
    return out + zlib.toByteArray();
}

TEST(ZlibEnvelope, EmptyBodyIsZeroLengthAndTheStreamOfNoBytes) {
    const QByteArray env = wire::CompressEnvelope({});
    EXPECT_EQ(env.toHex(' '), QByteArray("00 00 00 00 00 00 00 00 78 01 03 00 00 00 00 01"));
    EXPECT_TRUE(wire::DecompressEnvelope(env).isEmpty());
}

TEST(ZlibEnvelope, RoundTrips) {
    const QByteArray chinese = QString::fromUtf8("服务器返回的数据").toUtf8();
    QByteArray big;
    for (int i = 0; i < 200000; ++i) big.append(static_cast<char>(i * 7 % 251));
    for (const QByteArray& plain : {QByteArray("x"), chinese, big, QByteArray(3 << 20, 'a')}) {
        const QByteArray env = wire::CompressEnvelope(plain);
        EXPECT_EQ(env.first(8), withLength(plain.size(), {}));
        EXPECT_EQ(env.at(8), '\x78');
        EXPECT_EQ(env.at(9), '\x01');  // level 1
        EXPECT_EQ(wire::DecompressEnvelope(env), plain);
    }
}

TEST(ZlibEnvelope, BusyPageIsRecognisedByItsFirstEightBytes) {
    for (const QByteArray& page : {QByteArray("<html><t"), QByteArray("<html><title>503</title>\xFF\xFF")}) {
        try {
            wire::DecompressEnvelope(page);
            ADD_FAILURE() << "no error";
        } catch (const wire::BusyError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("服务器忙，稍候请重试"));
        }
    }
    EXPECT_THROW(wire::DecompressEnvelope("<html><b>"), wire::AllocError);  // not busy: read as a length
}

TEST(ZlibEnvelope, LengthBeyondTheCapIsAnAllocationError) {
    try {
        wire::DecompressEnvelope(withLength(int64_t{2147483648}, QByteArray::fromHex("7801030000000001")));
        ADD_FAILURE() << "no error";
    } catch (const wire::AllocError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("解压缩2147483648"));
        EXPECT_EQ(e.length(), 2147483648);
    }
}

TEST(ZlibEnvelope, DecodeErrors) {
    const QByteArray empty = QByteArray::fromHex("7801030000000001");
    const QByteArray abc = wire::CompressEnvelope("abc").mid(8);
    struct Case {
        const char* what;
        QByteArray body;
        DecodeFault fault;
        size_t offset;
    } cases[] = {
        {"length cut", QByteArray(7, '\0'), DecodeFault::Truncated, 0},
        {"negative length", withLength(-1, empty), DecodeFault::Invalid, 0},
        {"length beyond what deflate can expand to", withLength(1 << 20, empty), DecodeFault::Invalid, 0},
        {"bad zlib header", withLength(0, QByteArray::fromHex("7800030000000001")), DecodeFault::Invalid, 10},
        {"bad checksum", withLength(0, QByteArray::fromHex("7801030000000002")), DecodeFault::Invalid, 16},
        {"stream shorter than the length", withLength(5, empty), DecodeFault::Invalid, 16},
        {"stream longer than the length", withLength(2, abc), DecodeFault::Invalid, 14},
        {"bytes after the stream", withLength(0, empty + "X"), DecodeFault::Invalid, 16},
        {"stream cut", withLength(3, abc.chopped(2)), DecodeFault::Truncated, size_t(8 + abc.size() - 2)},
        {"no stream at all", withLength(0, {}), DecodeFault::Truncated, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            wire::DecompressEnvelope(c.body);
            ADD_FAILURE() << "no error";
        } catch (const wire::DecodeError& e) {
            EXPECT_EQ(e.fault(), c.fault) << e.what();
            EXPECT_EQ(e.offset(), c.offset) << e.what();
        }
    }
}

}  // namespace
