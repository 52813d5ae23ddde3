// Bounds-checked little-endian reader over a byte span: every read of outside bytes goes through it, so a
// short or damaged input ends in a wire::DecodeError carrying the absolute offset, never in a stray read.
#pragma once

#include "platform/wire/DecodeError.h"

#include <QByteArrayView>
#include <cstdint>
#include <cstring>
#include <string>

namespace wire {

class ByteCursor {
public:
    // base: absolute offset of the span's first byte, so errors of a nested cursor name the outer position.
    explicit ByteCursor(QByteArrayView bytes, size_t base = 0)
        : p_(reinterpret_cast<const uint8_t*>(bytes.data())), size_(static_cast<size_t>(bytes.size())), base_(base) {}
    ByteCursor(const uint8_t* p, size_t size, size_t base) : p_(p), size_(size), base_(base) {}

    size_t offset() const { return base_ + pos_; }
    size_t pos() const { return pos_; }
    size_t size() const { return size_; }
    size_t remaining() const { return size_ - pos_; }
    bool atEnd() const { return pos_ == size_; }
    const uint8_t* here() const { return p_ + pos_; }

    // Throws Truncated unless n more bytes are present.
    void need(size_t n, const char* what) const {
        if (n > size_ - pos_) truncated(what);
    }

    uint8_t peek(const char* what) const {
        need(1, what);
        return p_[pos_];
    }
    uint8_t u8(const char* what) {
        need(1, what);
        return p_[pos_++];
    }
    uint16_t u16(const char* what) { return fixed<uint16_t>(what); }
    uint32_t u32(const char* what) { return fixed<uint32_t>(what); }
    int32_t i32(const char* what) { return fixed<int32_t>(what); }
    uint64_t u64(const char* what) { return fixed<uint64_t>(what); }
    int64_t i64(const char* what) { return fixed<int64_t>(what); }
    double f64(const char* what) { return fixed<double>(what); }
    float f32(const char* what) { return fixed<float>(what); }

    // The next n bytes (valid while the span lives); advances past them.
    const uint8_t* take(size_t n, const char* what) {
        need(n, what);
        const uint8_t* at = p_ + pos_;
        pos_ += n;
        return at;
    }
    void skip(size_t n, const char* what) { take(n, what); }

    // A cursor over the next n bytes; this cursor moves past them.
    ByteCursor sub(size_t n, const char* what) {
        const size_t at = offset();
        const uint8_t* q = take(n, what);
        return ByteCursor(q, n, at);
    }

    [[noreturn]] void truncated(const char* what) const {
        throw DecodeError(DecodeFault::Truncated, offset(), std::string(what) + ": input ends early");
    }
    [[noreturn]] void invalid(const std::string& what) const { invalidAt(pos_, what); }
    // pos relative to this cursor's span.
    [[noreturn]] void invalidAt(size_t pos, const std::string& what) const {
        throw DecodeError(DecodeFault::Invalid, base_ + pos, what);
    }

private:
    template <class T>
    T fixed(const char* what) {
        need(sizeof(T), what);
        T v;
        std::memcpy(&v, p_ + pos_, sizeof(T));  // the formats are little-endian, as is every target we build for
        pos_ += sizeof(T);
        return v;
    }

    const uint8_t* p_;
    size_t size_;
    size_t base_;
    size_t pos_ = 0;
};

}  // namespace wire
