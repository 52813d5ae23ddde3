// Compression envelope: Int64 plain length + zlib stream.
#include "platform/wire/ZlibEnvelope.h"

#include "platform/wire/DecodeError.h"
#include "platform/wire/WireBytes.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>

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

struct Deflater {
    z_stream zs{};
    Deflater() {
        if (deflateInit(&zs, 1) != Z_OK) throw std::bad_alloc();
    }
    ~Deflater() { deflateEnd(&zs); }
};

// The stored-block body that StoreEnvelope writes (what centrald sends on loopback), unpacked without
// inflate: each block is copied and its checksum taken while it is still in cache. False for any other
// stream or any fault, which the caller then hands to inflate for its verdict and message.
bool unpackStored(const uint8_t* in, size_t n, char* out, size_t length) {
    if (n < 2) return false;
    const unsigned cmf = in[0], flg = in[1];
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || (flg & 0x20) || ((cmf << 8) | flg) % 31 != 0) return false;
    size_t pos = 2, done = 0;
    uLong adler = adler32(0, nullptr, 0);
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
        if (len) {
            std::memcpy(out + done, in + pos, len);
            adler = adler32_z(adler, reinterpret_cast<const Bytef*>(out + done), len);
        }
        pos += len;
        done += len;
    }
    if (done != length || n - pos != 4) return false;
    const uLong want = uLong(in[pos]) << 24 | uLong(in[pos + 1]) << 16 | uLong(in[pos + 2]) << 8 | uLong(in[pos + 3]);
    return adler == want;
}

}  // namespace

BusyError::BusyError() : std::runtime_error("服务器忙，稍候请重试") {}

AllocError::AllocError(int64_t length)
    : std::runtime_error("解压缩" + std::to_string(length)), length_(length) {}

QByteArray CompressEnvelope(QByteArrayView plain) {
    QByteArray out;
    LeWrite::i64(out, plain.size());
    Deflater d;
    const uLong bound = deflateBound(&d.zs, static_cast<uLong>(plain.size()));
    out.resize(8 + static_cast<qsizetype>(bound));
    d.zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    d.zs.next_out = reinterpret_cast<Bytef*>(out.data() + 8);
    size_t inLeft = static_cast<size_t>(plain.size());
    size_t outLeft = bound;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        const size_t inStep = std::min(inLeft, kChunk), outStep = std::min(outLeft, kChunk);
        d.zs.avail_in = static_cast<uInt>(inStep);
        d.zs.avail_out = static_cast<uInt>(outStep);
        rc = deflate(&d.zs, inStep == inLeft ? Z_FINISH : Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
        inLeft -= inStep - d.zs.avail_in;
        outLeft -= outStep - d.zs.avail_out;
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
    uLong adler = adler32(0, nullptr, 0);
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
            adler = adler32_z(adler, reinterpret_cast<const Bytef*>(p), size_t(step));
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
    if (body.size() >= 8 && body.first(8) == QByteArrayView(kBusyPrefix, 8)) throw BusyError();
    ByteCursor r(body);
    const int64_t length = r.i64("plain length");
    if (length < 0) throw DecodeError(DecodeFault::Invalid, 0, "negative plain length");
    if (length > kMaxPlainLength) throw AllocError(length);
    const int64_t compressed = static_cast<int64_t>(r.remaining());
    if (length > compressed * kMaxRatio + kRatioSlack)
        throw DecodeError(DecodeFault::Invalid, 0, "plain length beyond what the compressed bytes can hold");

    QByteArray plain;
    try {
        plain.resize(static_cast<qsizetype>(length));
    } catch (const std::bad_alloc&) {
        throw AllocError(length);
    }
    if (unpackStored(reinterpret_cast<const uint8_t*>(body.data() + 8), static_cast<size_t>(compressed), plain.data(),
                     static_cast<size_t>(length)))
        return plain;
    Inflater inf;
    unsigned char spare = 0;  // zlib wants a non-null output pointer even for L = 0
    inf.zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data() + 8));
    inf.zs.next_out = length ? reinterpret_cast<Bytef*>(plain.data()) : &spare;
    size_t inLeft = static_cast<size_t>(compressed);
    size_t outLeft = static_cast<size_t>(length);
    for (;;) {
        const size_t inStep = std::min(inLeft, kChunk), outStep = std::min(outLeft, kChunk);
        inf.zs.avail_in = static_cast<uInt>(inStep);
        inf.zs.avail_out = static_cast<uInt>(outStep);
        const int rc = inflate(&inf.zs, Z_NO_FLUSH);
        inLeft -= inStep - inf.zs.avail_in;
        outLeft -= outStep - inf.zs.avail_out;
        const size_t at = 8 + static_cast<size_t>(compressed) - inLeft;
        if (rc == Z_STREAM_END) {
            if (outLeft != 0) throw DecodeError(DecodeFault::Invalid, at, "zlib stream shorter than the plain length");
            if (inLeft != 0) throw DecodeError(DecodeFault::Invalid, at, "bytes after the zlib stream");
            return plain;
        }
        if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_STREAM_ERROR)
            throw DecodeError(DecodeFault::Invalid, at, inf.zs.msg ? inf.zs.msg : "damaged zlib data");
        if (rc == Z_MEM_ERROR) throw AllocError(length);
        if (rc == Z_BUF_ERROR) {  // no progress possible: out of input, or out of room for more output
            if (inLeft == 0) throw DecodeError(DecodeFault::Truncated, at, "zlib stream runs past the end");
            throw DecodeError(DecodeFault::Invalid, at, "zlib stream longer than the plain length");
        }
    }
}

}  // namespace wire
