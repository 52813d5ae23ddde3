// The compression envelope around every POSTed request body and every reply body of the POST verbs.
//
// Layout (little-endian):
//   offset 0, 8 bytes   Int64 L: length of the plain body
//   offset 8, to end    zlib stream (RFC 1950, header and Adler-32 trailer) of exactly L bytes
// A reply whose first eight bytes are "<html><t" is the web server's busy page, not an envelope.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace wire {

// The busy page arrived instead of an envelope; what() is "服务器忙，稍候请重试" (UTF-8).
class BusyError : public std::runtime_error {
public:
    BusyError();
};

// The plain length cannot be allocated; what() is "解压缩" followed by the length in decimal (UTF-8).
class AllocError : public std::runtime_error {
public:
    explicit AllocError(int64_t length);
    int64_t length() const { return length_; }

private:
    int64_t length_;
};

// Largest plain body accepted; a larger claimed length is reported as AllocError.
inline constexpr int64_t kMaxPlainLength = int64_t{1} << 30;

// Plain length as Int64 followed by the zlib stream at level 1 (fastest).
QByteArray CompressEnvelope(QByteArrayView plain);

// The envelope of the plain body made of the pieces one after another, its zlib stream made of stored
// (uncompressed) deflate blocks: valid for every zlib reader, and costing writer and reader no more than a
// copy. For bodies that travel on loopback, where compressing costs more than the bytes it saves.
QByteArray StoreEnvelope(const std::vector<QByteArrayView>& pieces);
// Its size in bytes for a plain body of plainLength bytes.
int64_t StoredEnvelopeSize(int64_t plainLength);
// The same bytes handed to put in order, as spans of the pieces and of the framing between them, so that a
// big body can go to a socket without being copied; stops when put returns false (and returns false).
bool EmitStoredEnvelope(const std::vector<QByteArrayView>& pieces, const std::function<bool(const char*, size_t)>& put);

// zlib's Adler-32 of the bytes continuing from adler (1 for a fresh sum), computed several bytes at a time.
uint32_t Adler32(QByteArrayView bytes, uint32_t adler = 1);

// The plain body of an envelope. Throws BusyError for the busy page; AllocError when L exceeds
// kMaxPlainLength or cannot be allocated; DecodeError (Invalid) for a negative L, an L beyond what the
// compressed bytes can inflate to, damaged zlib data (zlib's message), output shorter or longer than L and
// bytes after the zlib stream; DecodeError (Truncated) when the body ends inside the length or the stream.
// The claimed length is checked before anything is allocated.
QByteArray DecompressEnvelope(QByteArrayView body);
// The same for a body the caller gives up: a stored-block envelope (StoreEnvelope's) is unpacked within its own
// bytes, without a second buffer of the plain length; any other goes through DecompressEnvelope. The same
// results and errors; when it throws, body is left as it was (it is what arrived, for the diagnostics).
QByteArray UnpackEnvelope(QByteArray&& body);

}  // namespace wire
