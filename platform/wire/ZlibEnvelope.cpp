// Compression envelope: Int64 plain length + zlib stream.
#include "platform/wire/ZlibEnvelope.h"

#include "platform/wire/DecodeError.h"
#include "platform/wire/WireBytes.h"

#include <zlib.h>

#if defined(__x86_64__)
#include <tmmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

namespace wire {

namespace {

constexpr char kBusyPrefix[] = "<html><t";
// Deflate cannot expand data by more than about 1032:1; the slack covers tiny streams.
constexpr int64_t kMaxRatio = 1032;
constexpr int64_t kRatioSlack = 1024;
// zlib counts in uInt; feed big spans in pieces.
constexpr size_t kChunk = size_t{1} << 30;

struct Inflater {
    z_stream zs{};
    Inflater() {
        if (inflateInit(&zs) != Z_OK) throw std::bad_alloc();
    }
    ~Inflater() { inflateEnd(&zs); }
};

// Level 1; memLevel 8 is zlib's default. A smaller one has a smaller hash table, which each reset clears:
// for a request of a few KiB it finds nearly the same matches.
struct Deflater {
    z_stream zs{};
    explicit Deflater(int memLevel) {
        if (deflateInit2(&zs, 1, Z_DEFLATED, 15, memLevel, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
    }
    ~Deflater() { deflateEnd(&zs); }
};
constexpr qsizetype kSmallPlain = qsizetype{1} << 16;

// One stream per thread, reset before each use: a fresh deflate state is some 300 KiB of allocation and
// clearing on every request; a reset clears only what the next stream reads.
z_stream& threadInflater() {
    thread_local Inflater inf;
    if (inflateReset(&inf.zs) != Z_OK) throw std::bad_alloc();
    return inf.zs;
}

z_stream& threadDeflater(qsizetype plainSize) {
    thread_local Deflater small(3);
    thread_local Deflater big(8);
    z_stream& zs = plainSize < kSmallPlain ? small.zs : big.zs;
    if (deflateReset(&zs) != Z_OK) throw std::bad_alloc();
    return zs;
}

#if defined(__x86_64__)
// zlib's Adler-32 takes a byte at a time; this one takes 32 bytes per step with SSSE3 (the sums of a step
// are psadbw for s1 and weighted pmaddubsw for s2), reducing modulo 65521 before the 32-bit lanes overflow.
[[gnu::target("ssse3")]] uLong adler32Ssse3(uLong adler, const uint8_t* buf, size_t len) {
    constexpr uint32_t kBase = 65521;
    constexpr size_t kBlock = 32, kMaxBlocks = 5552 / kBlock;
    uint32_t s1 = uint32_t(adler & 0xFFFF), s2 = uint32_t(adler >> 16);
    size_t blocks = len / kBlock;
    len -= blocks * kBlock;
    const __m128i tap1 = _mm_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17);
    const __m128i tap2 = _mm_setr_epi8(16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi16(1);
    auto lanesSum = [](__m128i v) {
        v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
        v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
        return uint32_t(_mm_cvtsi128_si32(v));
    };
    while (blocks) {
        size_t n = std::min(blocks, kMaxBlocks);
        blocks -= n;
        __m128i ps = _mm_set_epi32(0, 0, 0, int(s1 * uint32_t(n)));  // s1 carried into each step
        __m128i v2 = _mm_set_epi32(0, 0, 0, int(s2));
        __m128i v1 = zero;
        do {
            const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf));
            const __m128i b2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf + 16));
            ps = _mm_add_epi32(ps, v1);
            v1 = _mm_add_epi32(v1, _mm_sad_epu8(b1, zero));
            v2 = _mm_add_epi32(v2, _mm_madd_epi16(_mm_maddubs_epi16(b1, tap1), ones));
            v1 = _mm_add_epi32(v1, _mm_sad_epu8(b2, zero));
            v2 = _mm_add_epi32(v2, _mm_madd_epi16(_mm_maddubs_epi16(b2, tap2), ones));
            buf += kBlock;
        } while (--n);
        v2 = _mm_add_epi32(v2, _mm_slli_epi32(ps, 5));
        s1 = (s1 + lanesSum(v1)) % kBase;
        s2 = lanesSum(v2) % kBase;
    }
    for (; len; --len) {
        s1 += *buf++;
        s2 += s1;
    }
    return uLong(s1 % kBase) | uLong(s2 % kBase) << 16;
}
#endif

// Walks the stored-block stream that StoreEnvelope writes (what centrald sends on loopback), handing each
// block to take(bytes, length, offset in the plain body, adler so far), which returns the sum after the block.
// False for any other stream or any fault (the caller then hands it to inflate for its verdict and message).
// With checkSum false only the framing is checked (the payload is never read).
template <class Take>
bool walkStored(const uint8_t* in, size_t n, size_t length, Take&& take, bool checkSum = true) {
    if (n < 2) return false;
    const unsigned cmf = in[0], flg = in[1];
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || (flg & 0x20) || ((cmf << 8) | flg) % 31 != 0) return false;
    size_t pos = 2, done = 0;
    uint32_t adler = 1;
    for (bool last = false; !last;) {
        if (n - pos < 5) return false;
        const uint8_t head = in[pos];
        if (head & 0x06) return false;  // a compressed block
        last = head & 0x01;
        const size_t len = size_t(in[pos + 1]) | size_t(in[pos + 2]) << 8;
        const size_t nlen = size_t(in[pos + 3]) | size_t(in[pos + 4]) << 8;
        if (len != (~nlen & 0xFFFF)) return false;
        pos += 5;
        if (len > n - pos || len > length - done) return false;
        if (len) adler = take(in + pos, len, done, adler);
        pos += len;
        done += len;
    }
    if (done != length || n - pos != 4) return false;
    if (!checkSum) return true;
    const uint32_t want = uint32_t(in[pos]) << 24 | uint32_t(in[pos + 1]) << 16 | uint32_t(in[pos + 2]) << 8 | in[pos + 3];
    return adler == want;
}

uint32_t adlerOf(const void* p, size_t n, uint32_t adler) {
    return Adler32(QByteArrayView(static_cast<const char*>(p), qsizetype(n)), adler);
}

// Into out: each block is copied and its checksum taken while it is still in cache.
bool unpackStored(const uint8_t* in, size_t n, char* out, size_t length) {
    return walkStored(in, n, length, [out](const uint8_t* p, size_t len, size_t at, uint32_t adler) {
        std::memcpy(out + at, p, len);
        return adlerOf(out + at, len, adler);
    });
}

// Checks the length field and that the stream can hold it; the length.
int64_t plainLength(QByteArrayView body) {
    if (body.size() >= 8 && body.first(8) == QByteArrayView(kBusyPrefix, 8)) throw BusyError();
    ByteCursor r(body);
    const int64_t length = r.i64("plain length");
    if (length < 0) throw DecodeError(DecodeFault::Invalid, 0, "negative plain length");
    if (length > kMaxPlainLength) throw AllocError(length);
    if (length > static_cast<int64_t>(r.remaining()) * kMaxRatio + kRatioSlack)
        throw DecodeError(DecodeFault::Invalid, 0, "plain length beyond what the compressed bytes can hold");
    return length;
}

}  // namespace

uint32_t Adler32(QByteArrayView bytes, uint32_t adler) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
#if defined(__x86_64__)
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3) return uint32_t(adler32Ssse3(adler, p, size_t(bytes.size())));
#endif
    return uint32_t(adler32_z(adler, p, size_t(bytes.size())));
}

BusyError::BusyError() : std::runtime_error("服务器忙，稍候请重试") {}

AllocError::AllocError(int64_t length)
    : std::runtime_error("解压缩" + std::to_string(length)), length_(length) {}

QByteArray CompressEnvelope(QByteArrayView plain) {
    QByteArray out;
    LeWrite::i64(out, plain.size());
    z_stream& zs = threadDeflater(plain.size());
    const uLong bound = deflateBound(&zs, static_cast<uLong>(plain.size()));
    out.resize(8 + static_cast<qsizetype>(bound));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    zs.next_out = reinterpret_cast<Bytef*>(out.data() + 8);
    size_t inLeft = static_cast<size_t>(plain.size());
    size_t outLeft = bound;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        const size_t inStep = std::min(inLeft, kChunk), outStep = std::min(outLeft, kChunk);
        zs.avail_in = static_cast<uInt>(inStep);
        zs.avail_out = static_cast<uInt>(outStep);
        rc = deflate(&zs, inStep == inLeft ? Z_FINISH : Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
        inLeft -= inStep - zs.avail_in;
        outLeft -= outStep - zs.avail_out;
    }
    out.resize(8 + static_cast<qsizetype>(bound - outLeft));
    return out;
}

// zlib header 78 01 (deflate, 32 KiB window, no dictionary); then stored blocks, each: one header byte
// (BFINAL in bit 0, BTYPE 00), LEN and NLEN as 16-bit little-endian, LEN bytes; then the Adler-32 of the
// plain bytes, big-endian. An empty body is one empty final block.
constexpr int64_t kStoredMax = 65535;

int64_t StoredEnvelopeSize(int64_t plainLength) {
    const int64_t blocks = std::max<int64_t>(1, (plainLength + kStoredMax - 1) / kStoredMax);
    return 8 + 2 + plainLength + 5 * blocks + 4;
}

bool EmitStoredEnvelope(const std::vector<QByteArrayView>& pieces, const std::function<bool(const char*, size_t)>& put) {
    int64_t left = 0;
    for (const auto& p : pieces) left += p.size();
    if (left > kMaxPlainLength) throw std::length_error("envelope body too long");
    char head[10];
    for (int i = 0; i < 8; ++i) head[i] = char((uint64_t(left) >> (8 * i)) & 0xFF);
    head[8] = 0x78;
    head[9] = 0x01;
    if (!put(head, sizeof head)) return false;
    auto blockHeader = [&put](int64_t len, bool last) {
        const char h[5] = {char(last ? 0x01 : 0x00), char(len & 0xFF), char((len >> 8) & 0xFF), char(~len & 0xFF),
                           char((~len >> 8) & 0xFF)};
        return put(h, sizeof h);
    };
    if (left == 0 && !blockHeader(0, true)) return false;
    uint32_t adler = 1;
    int64_t blockLeft = 0;
    for (const auto& piece : pieces) {
        const char* p = piece.data();
        int64_t n = piece.size();
        while (n > 0) {
            if (blockLeft == 0) {
                blockLeft = std::min(left, kStoredMax);
                if (!blockHeader(blockLeft, blockLeft == left)) return false;
            }
            const int64_t step = std::min(n, blockLeft);
            adler = Adler32(QByteArrayView(p, qsizetype(step)), adler);
            if (!put(p, size_t(step))) return false;
            p += step;
            n -= step;
            blockLeft -= step;
            left -= step;
        }
    }
    char tail[4];
    for (int i = 0; i < 4; ++i) tail[i] = char((adler >> (24 - 8 * i)) & 0xFF);
    return put(tail, sizeof tail);
}

QByteArray StoreEnvelope(const std::vector<QByteArrayView>& pieces) {
    int64_t plain = 0;
    for (const auto& p : pieces) plain += p.size();
    if (plain > kMaxPlainLength) throw std::length_error("envelope body too long");
    QByteArray out(qsizetype(StoredEnvelopeSize(plain)), Qt::Uninitialized);
    char* at = out.data();
    EmitStoredEnvelope(pieces, [&at](const char* p, size_t n) {
        std::memcpy(at, p, n);
        at += n;
        return true;
    });
    return out;
}

QByteArray DecompressEnvelope(QByteArrayView body) {
    const int64_t length = plainLength(body);
    const int64_t compressed = body.size() - 8;
    QByteArray plain;
    try {
        plain.resize(static_cast<qsizetype>(length));
    } catch (const std::bad_alloc&) {
        throw AllocError(length);
    }
    if (unpackStored(reinterpret_cast<const uint8_t*>(body.data() + 8), static_cast<size_t>(compressed), plain.data(),
                     static_cast<size_t>(length)))
        return plain;
    z_stream& zs = threadInflater();
    unsigned char spare = 0;  // zlib wants a non-null output pointer even for L = 0
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data() + 8));
    zs.next_out = length ? reinterpret_cast<Bytef*>(plain.data()) : &spare;
    size_t inLeft = static_cast<size_t>(compressed);
    size_t outLeft = static_cast<size_t>(length);
    for (;;) {
        const size_t inStep = std::min(inLeft, kChunk), outStep = std::min(outLeft, kChunk);
        zs.avail_in = static_cast<uInt>(inStep);
        zs.avail_out = static_cast<uInt>(outStep);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        inLeft -= inStep - zs.avail_in;
        outLeft -= outStep - zs.avail_out;
        const size_t at = 8 + static_cast<size_t>(compressed) - inLeft;
        if (rc == Z_STREAM_END) {
            if (outLeft != 0) throw DecodeError(DecodeFault::Invalid, at, "zlib stream shorter than the plain length");
            if (inLeft != 0) throw DecodeError(DecodeFault::Invalid, at, "bytes after the zlib stream");
            return plain;
        }
        if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_STREAM_ERROR)
            throw DecodeError(DecodeFault::Invalid, at, zs.msg ? zs.msg : "damaged zlib data");
        if (rc == Z_MEM_ERROR) throw AllocError(length);
        if (rc == Z_BUF_ERROR) {  // no progress possible: out of input, or out of room for more output
            if (inLeft == 0) throw DecodeError(DecodeFault::Truncated, at, "zlib stream runs past the end");
            throw DecodeError(DecodeFault::Invalid, at, "zlib stream longer than the plain length");
        }
    }
}

// Each block slides down over the framing before it and is summed while it is still in cache: one pass over
// the body. A stream that turns out damaged (or is no stored stream) is first put back as it arrived, block
// by block in reverse, so that DecompressEnvelope gives its verdict on the bytes that came.
QByteArray UnpackEnvelope(QByteArray&& body) {
    const int64_t length = plainLength(body);
    const size_t n = size_t(body.size() - 8);
    char* out = body.data();  // a shared body is copied here, never changed under its other owners
    struct Moved {
        size_t from, to, len;
        char head[5];
    };
    // The framing first: it tells how many blocks there are to remember.
    size_t blocks = 0;
    if (!walkStored(reinterpret_cast<const uint8_t*>(out + 8), n, size_t(length),
                    [&blocks](const uint8_t*, size_t, size_t, uint32_t adler) {
                        ++blocks;
                        return adler;
                    },
                    false))
        return DecompressEnvelope(QByteArrayView(body));
    if (blocks > size_t(length) / 4096 + 2) {
        // Many small blocks: checked whole first, then moved, without a list that could outgrow the body.
        if (!walkStored(reinterpret_cast<const uint8_t*>(out + 8), n, size_t(length),
                        [](const uint8_t* p, size_t len, size_t, uint32_t adler) { return adlerOf(p, len, adler); }))
            return DecompressEnvelope(QByteArrayView(body));
        walkStored(reinterpret_cast<const uint8_t*>(out + 8), n, size_t(length),
                   [out](const uint8_t* p, size_t len, size_t at, uint32_t adler) {
                       std::memmove(out + at, p, len);
                       return adler;
                   });
        body.truncate(qsizetype(length));
        return std::move(body);
    }
    std::vector<Moved> moved;
    moved.reserve(blocks);
    char start[10];
    std::memcpy(start, out, std::min<size_t>(10, size_t(body.size())));
    const bool ok = walkStored(reinterpret_cast<const uint8_t*>(out + 8), n, size_t(length),
                               [out, &moved](const uint8_t* p, size_t len, size_t at, uint32_t adler) {
                                   Moved m{size_t(reinterpret_cast<const char*>(p) - out), at, len, {}};
                                   std::memcpy(m.head, out + m.from - 5, 5);
                                   moved.push_back(m);
                                   std::memmove(out + at, p, len);  // never over framing not yet read: at < p - out
                                   return adlerOf(out + at, len, adler);
                               });
    if (!ok) {
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
            std::memmove(out + it->from, out + it->to, it->len);
            std::memcpy(out + it->from - 5, it->head, 5);
        }
        std::memcpy(out, start, std::min<size_t>(10, size_t(body.size())));
        return DecompressEnvelope(QByteArrayView(body));
    }
    body.truncate(qsizetype(length));
    return std::move(body);
}

}  // namespace wire
