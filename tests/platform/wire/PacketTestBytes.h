// Shared helpers of the envelope, component and packet tests: little-endian fields and the error-table check.
#pragma once

#include "platform/wire/DecodeError.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace packet_test {

inline QByteArray le(uint64_t v, int width) {
    QByteArray out;
    for (int i = 0; i < width; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}

// One row of an error table: the smallest input that provokes the error, and the error expected.
struct DecodeCase {
    const char* what;
    QByteArray bytes;
    wire::DecodeFault fault;
    size_t offset;
};

template <typename Decode>
void expectDecodeErrors(const std::vector<DecodeCase>& cases, Decode decode) {
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            decode(c.bytes);
            ADD_FAILURE() << "no error";
        } catch (const wire::DecodeError& e) {
            EXPECT_EQ(e.fault(), c.fault) << e.what();
            EXPECT_EQ(e.offset(), c.offset) << e.what();
        }
    }
}

}  // namespace packet_test
