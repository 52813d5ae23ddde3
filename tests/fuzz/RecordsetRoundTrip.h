// Shared body of the recordset fuzz targets: any input loads or fails with a decode error, and whatever
// loads is written back as ADTG and reads again to the same number of rows and fields.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/text/Gbk.h"
#include "platform/wire/Recordset.h"

#include <cstdint>
#include <cstdlib>

inline int FuzzRecordsetRoundTrip(const uint8_t* bytes, size_t size, void (*load)(QByteArrayView, data::DataSet&)) {
    if (size > (1u << 20)) return 0;
    const QByteArrayView input(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    try {
        data::DataSet ds;
        load(input, ds);
        const QByteArray again = wire::SaveRecordsetAdtg(ds);
        data::DataSet back;
        wire::LoadAdtg(again, back);
        if (back.RecordCount() != ds.RecordCount() || back.FieldCount() != ds.FieldCount()) std::abort();
    } catch (const wire::DecodeError&) {
    } catch (const data::DataSetError&) {
    } catch (const text::EncodingError&) {
    }
    return 0;
}
