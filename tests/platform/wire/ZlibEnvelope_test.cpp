// Compression envelope: exact bytes of the empty body, round trips, the busy page and one row per error.
#include "platform/wire/ZlibEnvelope.h"

#include "platform/wire/DecodeError.h"

#include "PacketTestBytes.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <zlib.h>

using wire::DecodeFault;

namespace {

QByteArray withLength(int64_t length, QByteArrayView zlib) {
    return packet_test::le(static_cast<uint64_t>(length), 8) + zlib.toByteArray();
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

// Stored envelopes: sizes around the 65,535-byte block limit, bodies given in uneven pieces.
TEST(ZlibEnvelope, StoredEnvelopeReadsBackWhateverThePieces) {
    QByteArray big;
    for (int i = 0; i < 200000; ++i) big.append(static_cast<char>(i * 7 % 251));
    for (const qsizetype size : {0, 1, 65534, 65535, 65536, 131070, 131071, 200000}) {
        const QByteArrayView plain = QByteArrayView(big).first(size);
        std::vector<QByteArrayView> pieces;
        for (qsizetype at = 0, step = 1; at < size; at += step, step = step * 3 + 1)
            pieces.push_back(plain.sliced(at, std::min(step, size - at)));
        pieces.insert(pieces.begin(), QByteArrayView());  // empty pieces are nothing
        const QByteArray env = wire::StoreEnvelope(pieces);
        EXPECT_EQ(env.size(), wire::StoredEnvelopeSize(size)) << size;
        EXPECT_EQ(env.first(8), withLength(size, {})) << size;
        EXPECT_EQ(wire::DecompressEnvelope(env), plain.toByteArray()) << size;
    }
    EXPECT_EQ(wire::StoreEnvelope({}).toHex(' '), QByteArray("00 00 00 00 00 00 00 00 78 01 01 00 00 ff ff 00 00 00 01"));
}

TEST(ZlibEnvelope, StoredEnvelopeStopsWhenItsReceiverRefuses) {
    const QByteArray plain(100000, 'z');
    int calls = 0;
    EXPECT_FALSE(wire::EmitStoredEnvelope({plain}, [&](const char*, size_t) { return ++calls < 3; }));
    EXPECT_EQ(calls, 3);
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
    const std::vector<packet_test::DecodeCase> cases = {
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
    packet_test::expectDecodeErrors(cases, [](const QByteArray& b) { wire::DecompressEnvelope(b); });
}

// Against zlib's own sum: lengths around the 32-byte steps and the 5,536-byte reduction interval, bytes of
// all 0xFF (the largest sums) and mixed bytes, continued from a running sum.
TEST(ZlibEnvelope, Adler32MatchesZlib) {
    QByteArray mixed(40000, Qt::Uninitialized);
    for (qsizetype i = 0; i < mixed.size(); ++i) mixed[i] = char((i * 2654435761u) >> 13);
    const QByteArray ones(40000, '\xFF');
    for (const QByteArray& data : {mixed, ones})
        for (const qsizetype n : {0, 1, 31, 32, 33, 5535, 5536, 5537, 11072, 11073, 39999, 40000}) {
            const QByteArrayView v = QByteArrayView(data).first(n);
            const auto* p = reinterpret_cast<const Bytef*>(v.data());
            EXPECT_EQ(wire::Adler32(v), adler32_z(1, p, size_t(n))) << n;
            EXPECT_EQ(wire::Adler32(v, 0xFFF0FFF0u), adler32_z(0xFFF0FFF0u, p, size_t(n))) << n;
        }
}

// UnpackEnvelope reads what DecompressEnvelope reads, stored or deflated; a body shared with another owner
// is copied first, never changed under it.
TEST(ZlibEnvelope, UnpackInPlaceReadsWhatDecompressReads) {
    QByteArray big;
    for (int i = 0; i < 200000; ++i) big.append(static_cast<char>(i * 7 % 251));
    std::vector<QByteArray> envelopes;
    for (const qsizetype size : {0, 1, 65535, 65536, 131071, 200000})
        envelopes.push_back(wire::StoreEnvelope(
            {QByteArrayView(big).first(size / 3), QByteArrayView(big).sliced(size / 3, size - size / 3)}));
    envelopes.push_back(wire::CompressEnvelope(big));
    envelopes.push_back(wire::CompressEnvelope({}));
    for (const QByteArray& env : envelopes) {
        SCOPED_TRACE(env.size());
        const QByteArray plain = wire::DecompressEnvelope(env);
        QByteArray own = env;
        own.detach();
        EXPECT_EQ(wire::UnpackEnvelope(std::move(own)), plain);
        QByteArray kept = env;
        kept.detach();
        QByteArray shared = env;
        EXPECT_EQ(wire::UnpackEnvelope(std::move(shared)), plain);
        EXPECT_EQ(env, kept);  // the other owner's bytes stay as they were
    }
}

// An envelope of stored blocks of a few bytes each, as a writer that flushes often makes them.
QByteArray smallBlockEnvelope(const QByteArray& plain) {
    z_stream zs{};
    EXPECT_EQ(deflateInit(&zs, 0), Z_OK);
    QByteArray out(qsizetype(plain.size() * 8 + 64), Qt::Uninitialized);
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    for (qsizetype at = 0; at < plain.size(); at += 7) {
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData() + at));
        zs.avail_in = uInt(std::min<qsizetype>(7, plain.size() - at));
        EXPECT_EQ(deflate(&zs, Z_FULL_FLUSH), Z_OK);
    }
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    out.truncate(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return withLength(plain.size(), out);
}

// Many tiny blocks go the careful way; good or damaged, the result is what inflate says, and a refused body
// is left as it arrived.
TEST(ZlibEnvelope, UnpackOfManySmallStoredBlocks) {
    QByteArray plain;
    for (int i = 0; i < 5000; ++i) plain.append(static_cast<char>(i * 13 % 251));
    const QByteArray good = smallBlockEnvelope(plain);
    QByteArray damaged = good;
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x40);
    QByteArray body = good;
    body.detach();
    EXPECT_EQ(wire::UnpackEnvelope(std::move(body)), plain);
    body = damaged;
    body.detach();
    EXPECT_THROW(wire::UnpackEnvelope(std::move(body)), wire::DecodeError);
    EXPECT_EQ(body, damaged);
}

// Stored envelopes are unpacked without inflate; damaged ones must still fail as inflate fails them, and the
// in-place unpacking leaves a refused body as it arrived (it goes to the diagnostic file).
TEST(ZlibEnvelope, DamagedStoredEnvelopeErrors) {
    const QByteArray env = wire::StoreEnvelope({"abcdef"});  // length, 78 01, 01 06 00 f9 ff, abcdef, Adler-32
    auto with = [&env](int at, char byte) {
        QByteArray b = env;
        b[at] = byte;
        return b;
    };
    QByteArray second = wire::StoreEnvelope({QByteArray(70000, 'q')});  // blocks of 65,535 and 4,465 bytes
    second[8 + 2 + 5 + 65535 + 5 + 100] = 'r';
    const std::vector<packet_test::DecodeCase> cases = {
        {"bad checksum", with(24, char(env[24] ^ 1)), DecodeFault::Invalid, 25},
        {"bad data", with(17, 'X'), DecodeFault::Invalid, 25},
        {"block lengths that disagree", with(13, '\x00'), DecodeFault::Invalid, 15},
        {"block longer than the plain length", withLength(5, env.mid(8)), DecodeFault::Invalid, 20},
        {"block shorter than the plain length", withLength(7, env.mid(8)), DecodeFault::Invalid, 25},
        {"bytes after the stream", env + "X", DecodeFault::Invalid, 25},
        {"stream cut in the data", env.first(18), DecodeFault::Truncated, 18},
        {"stream cut in the checksum", env.first(23), DecodeFault::Truncated, 23},
        {"second block damaged after a good first", second, DecodeFault::Invalid, size_t(second.size())},
    };
    packet_test::expectDecodeErrors(cases, [](const QByteArray& b) { wire::DecompressEnvelope(b); });
    packet_test::expectDecodeErrors(cases, [](const QByteArray& b) {
        QByteArray body = b;
        body.detach();
        try {
            wire::UnpackEnvelope(std::move(body));
        } catch (...) {
            EXPECT_EQ(body, b);
            throw;
        }
    });
}

}  // namespace
