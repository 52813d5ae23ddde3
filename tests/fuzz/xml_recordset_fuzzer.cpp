// Fuzz target of the XML recordset reader.
#include "tests/fuzz/RecordsetRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    return FuzzRecordsetRoundTrip(bytes, size, &wire::LoadXmlRecordset);
}
