// Fuzz target: the request packet reader of the stand-in server.
#include "platform/wire/DecodeError.h"
#include "platform/wire/RequestPacket.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const QByteArrayView plain(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const wire::DecodedRequest r = wire::UnpackRequest(plain);
        // A 16-byte head, 8 bytes per blob, and the component bytes. For example, blobs of 3 and 5
        // bytes with 10 component bytes give 16+16+10+8 = 50.
        qsizetype total = 16 + 8 * static_cast<qsizetype>(r.blobs.size()) + r.componentBytes.size();
        for (const QByteArray& b : r.blobs) total += b.size();
        // Each file costs 12 bytes besides its name and content.
        for (const wire::UploadFile& f : r.files) total += 12 + f.name.size() + f.content.size();
        // With secondCopy set, the component bytes are counted twice.
        if (r.secondCopy) total += r.componentBytes.size();
        if (total != plain.size()) std::abort();  // every byte accounted for
    } catch (const wire::DecodeError&) {
    }
    return 0;
}
