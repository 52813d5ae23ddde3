// Fuzz target: the component stream reader. What it reads must read back the same after writing it again.
#include "platform/text/Gbk.h"
#include "platform/wire/ComponentStream.h"
#include "platform/wire/DecodeError.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    wire::ComponentDesc d;
    try {
        d = wire::ReadComponent(bytes);
    } catch (const wire::DecodeError&) {
        return 0;
    }
    QByteArray again;
    try {
        again = wire::WriteComponent(d);
    } catch (const text::EncodingError&) {
        return 0;  // wide strings may hold what GBK cannot
    } catch (const std::invalid_argument&) {
        return 0;  // a DataType read from a string need not be an identifier
    }
    const wire::ComponentDesc back = wire::ReadComponent(again);
    if (back.ClassName != d.ClassName || back.Name != d.Name || back.SQL != d.SQL ||
        back.ProcedureName != d.ProcedureName || back.Parameters.size() != d.Parameters.size())
        std::abort();
    for (size_t i = 0; i < d.Parameters.size(); ++i)
        if (back.Parameters[i].Name != d.Parameters[i].Name || back.Parameters[i].DataType != d.Parameters[i].DataType)
            std::abort();
    return 0;
}
