// The ADTG reader on hand-built inputs: every error it reports with the smallest input that provokes it,
// and tiny valid recordsets with their values, pending changes included.
#include "platform/wire/Recordset.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <cstring>
#include <initializer_list>

namespace {

// Writes v as two little-endian bytes, the byte order the decoder reads every length and field in;
// le32 below does the same with four bytes.
QByteArray le16(uint16_t v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le32(uint32_t v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
// Takes ints so byte tables can mix small numbers and chars; char(x) keeps the low eight bits, so
// values 0x80 to 0xFF land as those byte values.
QByteArray bytes(std::initializer_list<int> v) {
    QByteArray b;
    for (int x : v) b.append(char(x));
    return b;
}

// The nine bytes every accepted input starts with; the signature case changes one of them and
// expects Invalid at offset 0.
const QByteArray kHeader("\x01\x07\x54\x47\x21\0\0\0\0", 9);

// Frames a body as one token byte, a two-byte body length and the body, so a section is 3 bytes
// longer than its body; the length is cast to uint16_t, so bodies must stay under 65536 bytes.
QByteArray section(uint8_t token, const QByteArray& body) { return char(token) + le16(uint16_t(body.size())) + body; }

// Builds the 0x03 section with a 33-byte body (19 zero bytes, five two-byte fields, one four-byte
// field), 36 bytes framed; the error cases vary visible, columns and tables.
QByteArray resultDescriptor(uint16_t columns, uint16_t visible, uint16_t tables = 0) {
    return section(0x03, QByteArray(19, '\0') + le16(visible) + le16(columns) + le16(0) + le16(tables) + le16(0) +
                             le32(1));
}

// Builds a 0x06 section for a column named "A" with a 29-byte body, 32 bytes framed. Counted from
// the section start, the ordinal is at 6, the name length at 8, the name at 10 and the type at 12;
// the error offsets below count on these positions.
QByteArray column(uint16_t ordinal, uint16_t type, uint32_t maxLength, uint32_t flags) {
    return section(0x06, bytes({0x80, 0, 0}) + le16(ordinal) + le16(1) + bytes({'A', 0}) + le16(type) +
                             le32(maxLength) + le32(0) + le32(0) + le32(flags) + le16(0xFFFF));
}

// A recordset of one column (nullable unless flags say otherwise) followed by the given row bytes.
QByteArray oneColumn(uint16_t type, uint32_t maxLength, uint32_t flags, const QByteArray& rows) {
    // Header 9 + descriptor 36 + column 32 puts the rows at byte 77, the value rows takes in the
    // error test.
    return kHeader + resultDescriptor(1, 1) + column(1, type, maxLength, flags) + rows;
}
// With flags 0x30 each row has a bitmap byte before the value; ValueEncodings uses 0x10, which has
// none. The prefix has no done token, so callers append rows and then 0x0F.
const QByteArray kIntPrefix = oneColumn(0x03, 4, 0x30, {});  // nullable fixed int

// One error row: the fault the decoder must throw and the byte offset it must report, which is
// where the bad or missing bytes begin.
struct ErrorCase {
    const char* name;
    QByteArray input;
    wire::DecodeFault fault;
    size_t offset;
};

TEST(AdtgDecode, EveryErrorWithItsSmallestInput) {
    using F = wire::DecodeFault;
    const size_t rows = size_t(kIntPrefix.size());
    // 9 header bytes, 3 frame bytes and the 33-byte descriptor body: the offset of whatever
    // follows the descriptor, where the column-count checks point.
    const size_t afterDescriptor = 9 + 3 + 33;
    // A nullable column of type 0x83 and length 19, so each numeric case supplies 19 bytes:
    // precision, scale, sign and 16 value bytes, e.g. 18, 0, 2 and sixteen zeros for the bad-sign
    // case.
    const QByteArray numeric = oneColumn(0x83, 19, 0x30, {});
    const ErrorCase cases[] = {
        {"empty input", {}, F::Truncated, 0},
        {"not the ADTG signature", QByteArray("\x01\x07\x54\x47\x22\0\0\0\0", 9), F::Invalid, 0},
        {"header only", kHeader, F::Truncated, 9},
        {"result descriptor missing", kHeader + column(1, 3, 4, 0x10), F::Invalid, 9},
        {"section size past the input", kHeader + bytes({0x03, 100, 0, 0}), F::Truncated, 12},
        {"descriptor shorter than its fields", kHeader + section(0x03, QByteArray(10, '\0')), F::Truncated, 12},
        {"more visible columns than columns", kHeader + resultDescriptor(1, 2), F::Invalid, afterDescriptor},
        {"table count differs", kHeader + resultDescriptor(0, 0, 1) + bytes({0x0F}), F::Invalid, afterDescriptor},
        {"fewer columns than declared", kHeader + resultDescriptor(2, 2) + column(1, 3, 4, 0x10) + bytes({0x0F}),
         F::Invalid, rows},
        {"more columns than declared", kIntPrefix + column(2, 3, 4, 0x10), F::Invalid, rows},
        {"column ordinal out of order", kHeader + resultDescriptor(1, 1) + column(2, 3, 4, 0x10), F::Invalid,
         afterDescriptor + 6},
        {"unknown column type", oneColumn(0x4003, 4, 0x10, {}), F::Invalid, afterDescriptor + 12},
        {"fixed column of no bytes", oneColumn(0x81, 0, 0x10, {}), F::Invalid, afterDescriptor + 12},
        {"column name past its section",
         kHeader + resultDescriptor(1, 1) + section(0x06, bytes({0x80, 0, 0, 1, 0, 9, 0})), F::Truncated,
         afterDescriptor + 10},
        {"column named with blanks only",
         kHeader + resultDescriptor(1, 1) +
             section(0x06, bytes({0x80, 0, 0}) + le16(1) + le16(2) + bytes({' ', 0, '\t', 0}) + le16(3) + le32(4) +
                               le32(0) + le32(0) + le32(0x30) + le16(0xFFFF)),
         F::Invalid, afterDescriptor + 8},
        {"unknown row token", kIntPrefix + bytes({0x99}), F::Invalid, rows},
        {"change without a row", kIntPrefix + bytes({0x0A, 0, 0}), F::Invalid, rows},
        {"no done token", kIntPrefix + bytes({0x07, 0x80, 1, 0, 0, 0}), F::Truncated, rows + 6},
        {"bytes after done", kIntPrefix + bytes({0x0F, 0}), F::Invalid, rows + 1},
        {"value cut short", kIntPrefix + bytes({0x07, 0x80, 1, 0}), F::Truncated, rows + 2},
        {"text longer than its column", oneColumn(0x81, 4, 0x20, bytes({0x07, 0x80, 5}) + "abcde"), F::Invalid,
         rows + 2},
        {"long value past the input", oneColumn(0x81, 0xFFFFFFFF, 0xA0, bytes({0x07, 0x80, 0xFF, 0xFF, 0xFF, 0xFF})),
         F::Truncated, rows + 6},
        {"wide text of odd length", oneColumn(0x82, 4, 0x20, bytes({0x07, 0x80, 3}) + "abc"), F::Invalid, rows + 2},
        {"numeric sign not 0 or 1", numeric + bytes({0x07, 0x80, 18, 0, 2}) + QByteArray(16, '\0'), F::Invalid,
         rows + 2},
        {"numeric of more than 38 digits", numeric + bytes({0x07, 0x80, 38, 0, 1}) + QByteArray(16, '\xFF'),
         F::Invalid, rows + 2},
        {"numeric scale beyond 38", numeric + bytes({0x07, 0x80, 38, 39, 1}) + QByteArray(16, '\0'), F::Invalid,
         rows + 2},
        {"decimal scale beyond 28", oneColumn(0x0E, 16, 0x30, bytes({0x07, 0x80, 0, 0, 29, 0}) + QByteArray(12, '\0')),
         F::Invalid, rows + 2},
        {"variable numeric of two bytes", oneColumn(0x8B, 20, 0x20, bytes({0x07, 0x80, 2, 5, 0})), F::Invalid,
         rows + 2},
        {"date in month 13", oneColumn(0x85, 6, 0x30, bytes({0x07, 0x80, 0xD0, 0x07, 13, 0, 1, 0})), F::Invalid,
         rows + 2},
        {"time at hour 24", oneColumn(0x86, 6, 0x30, bytes({0x07, 0x80, 24, 0, 0, 0, 0, 0})), F::Invalid, rows + 2},
        {"timestamp fraction of a second or more",
         oneColumn(0x87, 16, 0x30, bytes({0x07, 0x80, 0xD0, 0x07, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}) + le32(1000000000)),
         F::Invalid, rows + 2},
        {"OLE date that is not a number",
         oneColumn(0x07, 8, 0x30, bytes({0x07, 0x80, 0, 0, 0, 0, 0, 0, 0xF8, 0x7F})), F::Invalid, rows + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dataset for each case, so the checks after the try see only what this failed load
        // left behind.
        data::DataSet ds;
        try {
            wire::LoadRecordset(c.input, ds);
            // Reached only when the input was accepted; the dataset checks below still run.
            ADD_FAILURE() << "no error";
        } catch (const wire::DecodeError& e) {
            // Faults are compared as ints so gtest can print them without a printer for the enum.
            EXPECT_EQ(int(e.fault()), int(c.fault)) << e.what();
            EXPECT_EQ(e.offset(), c.offset) << e.what();
        }
        // A failed load must leave the dataset inactive and without fields, not half filled.
        EXPECT_FALSE(ds.Active());
        EXPECT_EQ(ds.FieldCount(), 0);
    }
}

// Loads input and returns column 0 of the given row; if the row is missing, it records a failure
// and returns a default-constructed Value.
data::Value only(const QByteArray& input, int row = 0) {
    data::DataSet ds;
    wire::LoadRecordset(input, ds);
    EXPECT_GT(ds.RecordCount(), row);
    return ds.RecordCount() > row ? ds.ValueAt(row, 0) : data::Value{};
}

// Wraps the row bytes between kIntPrefix and the 0x0F done token and lists column 0 of every
// current row. Null becomes -1, so no case may store -1 itself.
std::vector<int64_t> ints(const QByteArray& rows) {
    data::DataSet ds;
    wire::LoadRecordset(kIntPrefix + rows + bytes({0x0F}), ds);
    std::vector<int64_t> out;
    for (int r = 0; r < ds.RecordCount(); ++r)
        out.push_back(ds.IsNullAt(r, 0) ? -1 : std::get<int64_t>(ds.ValueAt(r, 0)));
    return out;
}

TEST(AdtgDecode, RowsAndPendingChanges) {
    struct Case {
        const char* name;
        QByteArray rows;
        std::vector<int64_t> values;  // -1 for Null
    };
    // The byte after 0x07 is the bitmap: 0x80 followed by four bytes gives 7, and 0x7F alone gives
    // Null. A change (0x0A) or insert (0x0D) carries two such bytes: the first marks the values
    // that follow, the second forces Nulls. As the deleted and changed-then-deleted cases show,
    // 0x0C drops the row before it.
    const Case cases[] = {
        {"no rows", {}, {}},
        {"present and null", bytes({0x07, 0x80, 7, 0, 0, 0, 0x07, 0x7F}), {7, -1}},
        {"changed row shows the new value", bytes({0x07, 0x80, 1, 0, 0, 0, 0x0A, 0x80, 0x00, 2, 0, 0, 0}), {2}},
        {"changed to null", bytes({0x07, 0x80, 1, 0, 0, 0, 0x0A, 0x00, 0x80}), {-1}},
        {"deleted row is gone", bytes({0x07, 0x80, 1, 0, 0, 0, 0x0C, 0x07, 0x80, 3, 0, 0, 0}), {3}},
        {"changed then deleted", bytes({0x07, 0x80, 1, 0, 0, 0, 0x0A, 0x80, 0, 2, 0, 0, 0, 0x0C}), {}},
        {"inserted row", bytes({0x0D, 0x80, 0x00, 5, 0, 0, 0}), {5}},
        {"inserted without values", bytes({0x0D, 0x00, 0x00}), {-1}},
        {"inserted forced null", bytes({0x0D, 0x00, 0x80}), {-1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ints(c.rows), c.values);
    }
}

// Traces: FE FF FF FF read little-endian is 0xFFFFFFFE, which is -2. For the variable numeric,
// length 4 is followed by precision 5, scale byte 0xFE (-2), sign 1 and value 7, giving 700. For
// adNumeric, precision 10, scale 2 and sign 0 are followed by 39 30, which reads as 0x3039 =
// 12345; at scale 2 and negated this is -123.45.
TEST(AdtgDecode, ValueEncodings) {
    // A column that cannot be null has no bitmap byte.
    EXPECT_EQ(std::get<int64_t>(only(oneColumn(0x03, 4, 0x10, bytes({0x07, 0xFE, 0xFF, 0xFF, 0xFF, 0x0F})))), -2);
    // Fixed text of up to 255 bytes: no length.
    EXPECT_EQ(std::get<QString>(only(oneColumn(0x81, 3, 0x10, bytes({0x07}) + "abc" + bytes({0x0F})))), "abc");
    // Long text: four-byte length; a long column of few bytes keeps the one-byte length.
    EXPECT_EQ(std::get<QString>(only(oneColumn(0x82, 0xFFFFFFFF, 0xA0,
                                               bytes({0x07, 0x80, 4, 0, 0, 0, 'h', 0, 'i', 0, 0x0F})))),
              "hi");
    // Binary column with flags 0xA0 and length 64 keeps the one-byte length: 2, then the bytes DE
    // AD.
    EXPECT_EQ(std::get<QByteArray>(only(oneColumn(0x80, 64, 0xA0, bytes({0x07, 0x80, 2, 0xDE, 0xAD, 0x0F})))),
              QByteArray("\xDE\xAD"));
    // Length 0 with the bitmap bit 0x80 set reads as an empty string, not Null.
    EXPECT_EQ(std::get<QString>(only(oneColumn(0x81, 10, 0x20, bytes({0x07, 0x80, 0, 0x0F})))), "");
    // GBK bytes stay GBK: "中文".
    EXPECT_EQ(std::get<QString>(only(oneColumn(0x81, 10, 0x20, bytes({0x07, 0x80, 4, 0xD6, 0xD0, 0xCE, 0xC4, 0x0F})))),
              QString::fromUtf8("中文"));
    // Variable numeric with a negative scale: 7 x 10^2.
    EXPECT_EQ(std::get<data::Decimal>(only(oneColumn(0x8B, 20, 0x20, bytes({0x07, 0x80, 4, 5, 0xFE, 1, 7, 0x0F}))))
                  .toString(),
              "700");
    // adDecimal: scale 1, negative, Lo32 = 15.
    EXPECT_EQ(std::get<data::Decimal>(only(oneColumn(0x0E, 16, 0x10, bytes({0x07, 0, 0, 1, 0x80, 0, 0, 0, 0, 15, 0, 0,
                                                                               0, 0, 0, 0, 0, 0x0F}))))
                  .toString(),
              "-1.5");
    // adNumeric: sign 0 is negative.
    EXPECT_EQ(std::get<data::Decimal>(only(oneColumn(0x83, 19, 0x10, bytes({0x07, 10, 2, 0, 0x39, 0x30}) +
                                                                          QByteArray(14, '\0') + bytes({0x0F}))))
                  .toString(),
              "-123.45");
    // FILETIME 2000-01-01 00:00:01 and an OLE date with a time of day.
    EXPECT_EQ(std::get<QDateTime>(only(oneColumn(0x40, 8, 0x10,
                                                 bytes({0x07, 0x80, 0xD6, 0x05, 0x26, 0xEB, 0x53, 0xBF, 0x01, 0x0F})))),
              QDateTime(QDate(2000, 1, 1), QTime(0, 0, 1)));
    // As an OLE date, 36526 days after 1899-12-30 is 2000-01-01, and the fraction .75 of a day is
    // 18:00.
    double ole = 36526.75;
    QByteArray oleBytes(8, '\0');
    std::memcpy(oleBytes.data(), &ole, 8);
    EXPECT_EQ(std::get<QDateTime>(only(oneColumn(0x07, 8, 0x10, bytes({0x07}) + oleBytes + bytes({0x0F})))),
              QDateTime(QDate(2000, 1, 1), QTime(18, 0)));
    // The first three groups are stored little-endian (67 45 23 01 gives 01234567, AB 89 gives
    // 89AB, EF CD gives CDEF) and the last eight bytes in order; the result is braced upper-case
    // text.
    EXPECT_EQ(std::get<QString>(only(oneColumn(0x48, 16, 0x10, bytes({0x07, 0x67, 0x45, 0x23, 0x01, 0xAB, 0x89, 0xEF,
                                                                        0xCD, 1, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD,
                                                                        0xEF, 0x0F})))),
              "{01234567-89AB-CDEF-0123-456789ABCDEF}");
    // Eight 0xFF bytes, read unsigned, are 18446744073709551615, beyond int64_t, so the value
    // comes back as a Decimal.
    EXPECT_EQ(std::get<data::Decimal>(only(oneColumn(0x15, 8, 0x10, bytes({0x07}) + QByteArray(8, '\xFF') +
                                                                          bytes({0x0F}))))
                  .toString(),
              "18446744073709551615");
}

TEST(AdtgDecode, FieldsCarryTheirWireAttributes) {
    data::DataSet ds;
    // Column 1 is text of 40 bytes (0x81, flags 0x24) and column 2 is wide text of length
    // 0xFFFFFFFF; 0x0F straight after the columns gives a set with no rows.
    wire::LoadRecordset(kHeader + resultDescriptor(2, 2) + column(1, 0x81, 40, 0x24) + column(2, 0x82, 0xFFFFFFFF, 0xA4) +
                            bytes({0x0F}),
                        ds);
    ASSERT_EQ(ds.FieldCount(), 2);
    const data::FieldDef& s = ds.FieldDefAt(0);
    EXPECT_EQ(int(s.type), int(data::FieldType::String));
    EXPECT_EQ(s.size, 40);
    // Flags 0x24 leave the column nullable.
    EXPECT_FALSE(s.required);
    EXPECT_EQ(s.adoType, 0x81);
    EXPECT_EQ(s.columnFlags, 0x24u);
    // 0x82 with an unbounded length maps to Memo, while maxLength keeps the raw 0xFFFFFFFF.
    EXPECT_EQ(int(ds.FieldDefAt(1).type), int(data::FieldType::Memo));
    EXPECT_EQ(ds.FieldDefAt(1).maxLength, 0xFFFFFFFFu);
    EXPECT_EQ(ds.RecordCount(), 0);

    // A column without a name (an unnamed expression) is named after its ordinal.
    wire::LoadRecordset(kHeader + resultDescriptor(1, 1) +
                            section(0x06, bytes({0, 0, 0}) + le16(1) + le16(3) + le32(4) + le32(0) + le32(0) + le32(0x10) +
                                              le16(0xFFFF)) +
                            bytes({0x0F}),
                        ds);
    // Unlike column(), this body starts with 0 instead of 0x80 and has no name length or name,
    // going from the ordinal straight to the type; the name is then COLUMN plus the ordinal. The
    // same ds is reused, so this load replaces the two fields it held.
    EXPECT_EQ(ds.FieldDefAt(0).name, "COLUMN1");
}

}  // namespace
