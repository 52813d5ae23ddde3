// Column types of the persisted ADO recordset: DBTYPE codes, column flags, how a column maps to a dataset
// field, and the value conversions shared by the binary (ADTG) and XML codecs.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Value.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace wire::adtg {

enum DbType : uint16_t {
    kI2 = 0x02,
    kI4 = 0x03,
    kR4 = 0x04,
    kR8 = 0x05,
    kCurrency = 0x06,
    kOleDate = 0x07,
    kBool = 0x0B,
    kDecimal = 0x0E,
    kI1 = 0x10,
    kUI1 = 0x11,
    kUI2 = 0x12,
    kUI4 = 0x13,
    kI8 = 0x14,
    kUI8 = 0x15,
    kFileTime = 0x40,
    kGuid = 0x48,
    kBytes = 0x80,
    kAnsi = 0x81,
    kWide = 0x82,
    kNumeric = 0x83,
    kDbDate = 0x85,
    kDbTime = 0x86,
    kDbTimeStamp = 0x87,
    kVarNumeric = 0x8B,
};

// Column flags (DBCOLUMNFLAGS).
constexpr uint32_t kFlagWrite = 0x04;
constexpr uint32_t kFlagFixed = 0x10;
constexpr uint32_t kFlagNullable = 0x20;
constexpr uint32_t kFlagMayBeNull = 0x40;
constexpr uint32_t kFlagLong = 0x80;
constexpr uint32_t kUnlimited = 0xFFFFFFFFu;

// Largest scale of an exact number; the dataset's Decimal holds 38 digits.
constexpr int kMaxScale = 38;
// A precision or scale of 255 is ADO's "not given"; the field then takes the scale of each value.
constexpr uint32_t kNotGiven = 255;

bool isKnownDbType(uint16_t t);
// Whether an exact number fits the column's wire form (digits, scale, and the 96 bits of adDecimal).
bool fitsExact(uint16_t dbType, const data::Decimal& v);
// Bytes of a fixed-width value; 0 for the variable-length types (0x80, 0x81, 0x82, 0x8B).
int fixedWidth(uint16_t t);

// The column as the wire declares it.
struct WireColumn {
    uint16_t dbType = 0;
    uint32_t maxLength = 0;
    uint32_t precision = 0;
    int32_t scale = 0;
    uint32_t flags = 0;
    bool canBeNull() const { return (flags & (kFlagNullable | kFlagMayBeNull)) != 0; }
};

// How a variable-length value is framed: prefix 0 (exactly maxBytes bytes), 1 or 4 bytes of length.
struct VarLayout {
    uint64_t maxBytes;  // kUnlimited-derived values stay above any real input size
    int prefix;
};
VarLayout varLayout(const WireColumn& c);

// The dataset field for a wire column (required = the column cannot be null).
data::FieldDef fieldDefFor(QString name, const WireColumn& c);
// The wire column for a field: its own wire attributes, or those derived from its type when adoType is 0.
WireColumn wireColumnFor(const data::FieldDef& f);

// OLE automation date (days since 1899-12-30, fraction = time of day) <-> parts; false when out of range.
struct DateTimeParts {
    int y = 0, m = 0, d = 0, h = 0, mi = 0, s = 0, msec = 0;
};
bool oleDateToParts(double v, DateTimeParts& out);
double partsToOleDate(const DateTimeParts& p);
// FILETIME (100 ns units since 1601-01-01) <-> parts.
bool fileTimeToParts(uint64_t v, DateTimeParts& out);
uint64_t partsToFileTime(const DateTimeParts& p);

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" from the 16 wire bytes, and back (false on bad text).
QByteArray guidToText(const uint8_t* b16);
bool guidFromText(QStringView text, uint8_t* b16);

// Closes the dataset, gives it the fields (taken from defs), and runs rows() between BeginLoad and EndLoad.
// When rows() throws, the dataset is left closed and without fields, and the exception goes on.
void loadRows(data::DataSet& ds, std::vector<data::FieldDef>&& defs, size_t rowHint,
              const std::function<void(data::DataSet::Loader&)>& rows);

}  // namespace wire::adtg
