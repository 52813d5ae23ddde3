// Fuzz target: the compression envelope reader. A body that decompresses must survive a round trip.
#include "platform/wire/DecodeError.h"
#include "platform/wire/ZlibEnvelope.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const QByteArrayView body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QByteArray plain = wire::DecompressEnvelope(body);
        if (wire::DecompressEnvelope(wire::CompressEnvelope(plain)) != plain) std::abort();
    } catch (const wire::BusyError&) {
    } catch (const wire::AllocError&) {
    } catch (const wire::DecodeError&) {
    }
    return 0;
}
