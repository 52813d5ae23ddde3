// Fuzz target: the reply packet readers. Block selection must agree with the full parse.
#include "platform/wire/DecodeError.h"
#include "platform/wire/ReplyPacket.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const QByteArrayView plain(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        // Called only for the decode errors it may throw; its result is discarded.
        wire::FileBytes(plain);
        const std::optional<QByteArray> message = wire::ReplyMessage(plain);
        const wire::ReplyView v = wire::ParseReply(plain);
        if (v.message != message) std::abort();
        // Blocks are numbered from 1. Running n from 0 to one past the count checks both
        // out-of-range ends as well as every block.
        for (int n = 0; n <= static_cast<int>(v.blocks.size()) + 1; ++n) {
            const auto block = wire::ResultBlock(plain, n);
            const bool inRange = n >= 1 && n <= static_cast<int>(v.blocks.size());
            if (block.has_value() != inRange) std::abort();
            // The block must point at the same bytes of plain as the full parse's block, not
            // merely hold equal bytes.
            if (inRange && (block->data() != v.blocks[n - 1].data() || block->size() != v.blocks[n - 1].size()))
                std::abort();
        }
    } catch (const wire::DecodeError&) {
    }
    return 0;
}
