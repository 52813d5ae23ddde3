// Fuzz target: the compression envelope reader. A body that decompresses must survive a round trip, and the
// in-place unpacking must give the same plain body, or refuse it and leave it as it was.
#include "platform/wire/DecodeError.h"
#include "platform/wire/ZlibEnvelope.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

std::optional<QByteArray> decompressed(QByteArrayView body) {
    try {
        return wire::DecompressEnvelope(body);
    } catch (const wire::BusyError&) {
    } catch (const wire::AllocError&) {
    } catch (const wire::DecodeError&) {
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const QByteArrayView body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QByteArray> plain = decompressed(body);
    if (plain && wire::DecompressEnvelope(wire::CompressEnvelope(*plain)) != *plain) std::abort();
    QByteArray own = body.toByteArray();
    try {
        if (wire::UnpackEnvelope(std::move(own)) != plain) std::abort();
    } catch (const std::exception&) {
        if (plain || own != body) std::abort();
    }
    return 0;
}
