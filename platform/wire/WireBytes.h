// Little-endian field writers of the packet and component encoders, and byte views taken through ByteCursor.
#pragma once

#include "platform/wire/ByteCursor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace wire {

struct LeWrite {
    static void le(QByteArray& out, uint64_t v, int width) {
        for (int i = 0; i < width; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    static void i32(QByteArray& out, int32_t v) { le(out, static_cast<uint32_t>(v), 4); }
    static void i64(QByteArray& out, int64_t v) { le(out, static_cast<uint64_t>(v), 8); }
};

// The next n bytes as a view (valid while the span lives); Truncated when fewer are present.
inline QByteArrayView takeView(ByteCursor& c, size_t n, const char* what) {
    return QByteArrayView(reinterpret_cast<const char*>(c.take(n, what)), static_cast<qsizetype>(n));
}

}  // namespace wire
