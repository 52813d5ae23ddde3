// Bounds-checked little-endian reader over a byte span, shared by the envelope, component and packet readers.
// Every read checks the bytes present first; a short span throws DecodeError(Truncated) at the read's offset.
#pragma once

#include "platform/wire/DecodeError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <cstring>

namespace wire {

// Reads over a view it does not own, so the underlying bytes must outlive the reader and every
// view it returns. Errors report base plus the local position, which lets a reader over a slice
// name offsets in the enclosing buffer: with base 8 after 3 bytes read, errors report offset 11.
class WireReader {
public:
    explicit WireReader(QByteArrayView bytes, size_t base = 0) : bytes_(bytes), base_(base) {}

    size_t pos() const { return base_ + static_cast<size_t>(pos_); }  // offset reported in errors
    qsizetype remaining() const { return bytes_.size() - pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

    [[noreturn]] void fail(DecodeFault fault, const std::string& what) const { throw DecodeError(fault, pos(), what); }
    [[noreturn]] void invalid(const std::string& what) const { fail(DecodeFault::Invalid, what); }

    // A negative n is Truncated as well, so a length read from the wire as negative fails here
    // before sliced sees it.
    void need(int64_t n, const char* what) const {
        if (n < 0 || n > remaining()) fail(DecodeFault::Truncated, std::string(what) + " runs past the end");
    }

    // The position advances only after the check, so a failed read throws with the offset where
    // the field starts.
    QByteArrayView bytes(int64_t n, const char* what) {
        need(n, what);
        QByteArrayView v = bytes_.sliced(pos_, static_cast<qsizetype>(n));
        pos_ += static_cast<qsizetype>(n);
        return v;
    }
    // Takes every byte left and leaves the reader at its end.
    QByteArrayView rest() { return bytes(remaining(), "rest"); }
    void skip(int64_t n, const char* what) { bytes(n, what); }

    uint8_t u8(const char* what) { return static_cast<uint8_t>(bytes(1, what)[0]); }
    // Reads the next byte without moving the position.
    uint8_t peek(const char* what) const {
        need(1, what);
        return static_cast<uint8_t>(bytes_[pos_]);
    }
    // Signed results reinterpret the unsigned bits as two's complement, so bytes FF FF give -1.
    int16_t i16(const char* what) { return static_cast<int16_t>(le<uint16_t>(what)); }
    int32_t i32(const char* what) { return static_cast<int32_t>(le<uint32_t>(what)); }
    int64_t i64(const char* what) { return static_cast<int64_t>(le<uint64_t>(what)); }
    uint64_t u64(const char* what) { return le<uint64_t>(what); }
    double f64(const char* what) {
        const uint64_t bits = le<uint64_t>(what);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    float f32(const char* what) {
        const uint32_t bits = le<uint32_t>(what);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }

private:
    // Assembles the value low byte first: bytes 01 02 give 0x0201. Each byte goes through uint8_t
    // so that a char with its top bit set is not sign-extended over the higher bytes.
    template <typename T>
    T le(const char* what) {
        QByteArrayView b = bytes(sizeof(T), what);
        T v = 0;
        for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<T>(static_cast<uint8_t>(b[i])) << (8 * i);
        return v;
    }

    QByteArrayView bytes_;
    size_t base_;
    qsizetype pos_ = 0;
};

// Little-endian writers for the encoders.
struct WireWrite {
    // Writes the low width bytes of v, lowest first, and drops any higher bits; i32 goes through
    // uint32_t, so -1 is written as FF FF FF FF.
    static void le(QByteArray& out, uint64_t v, int width) {
        for (int i = 0; i < width; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    static void i32(QByteArray& out, int32_t v) { le(out, static_cast<uint32_t>(v), 4); }
    static void i64(QByteArray& out, int64_t v) { le(out, static_cast<uint64_t>(v), 8); }
};

}  // namespace wire
