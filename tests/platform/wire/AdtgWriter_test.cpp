// The streaming ADTG writer: every field type round-trips through the reader with the DBTYPE derived from
// it, and misuse is refused instead of producing a file that does not read back.
#include "platform/text/Gbk.h"
#include "platform/wire/Recordset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using data::FieldDef;
using data::FieldType;

// Builds a FieldDef from name, type and size; Decimal fields also get precision 18 and scale 2,
// which putDecimal of Decimal{-1999, 2} below fits.
FieldDef field(const char* name, FieldType type, int size = 0) {
    FieldDef f{name, type, size};
    if (type == FieldType::Decimal) {
        f.precision = 18;
        f.scale = 2;
    }
    return f;
}

TEST(AdtgWriter, EveryTypeRoundTripsWithItsDerivedType) {
    // Each case is a field with no wire type set, the adoType the writer must derive for it, the
    // put call for row 0 and the value the reader must return.
    const struct {
        FieldDef def;
        uint16_t adoType;
        std::function<void(wire::AdtgWriter&)> put;
        data::Value expected;
    } cases[] = {
        {field("S", FieldType::String, 10), 0x81, [](auto& w) { w.putText(text::toGbk(u"医院")); }, QString("医院")},
        {field("W", FieldType::String, 10), 0x81, [](auto& w) { w.putWideText(u"器械"); }, QString("器械")},
        {field("I", FieldType::Integer), 0x03, [](auto& w) { w.putInt(-123456); }, int64_t(-123456)},
        {field("L", FieldType::LargeInt), 0x14, [](auto& w) { w.putInt(INT64_MIN); }, int64_t(INT64_MIN)},
        {field("F", FieldType::Float), 0x05, [](auto& w) { w.putDouble(0.1); }, 0.1},
        {field("C", FieldType::Currency), 0x06, [](auto& w) { w.putDouble(12.3456); }, data::Decimal{123456, 4}},
        {field("D", FieldType::Decimal), 0x83, [](auto& w) { w.putDecimal(data::Decimal{-1999, 2}); },
         data::Decimal{-1999, 2}},
        {field("B", FieldType::Boolean), 0x0B, [](auto& w) { w.putBool(true); }, true},
        {field("DA", FieldType::Date), 0x85, [](auto& w) { w.putDate(2024, 2, 29); }, QDate(2024, 2, 29)},
        {field("TI", FieldType::Time), 0x86, [](auto& w) { w.putTime(23, 59, 58); }, QTime(23, 59, 58)},
        {field("DT", FieldType::DateTime), 0x87, [](auto& w) { w.putTimestamp(2001, 2, 3, 4, 5, 6, 7000000); },
         QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6, 7))},
        {field("M", FieldType::Memo), 0x81, [](auto& w) { w.putText(QByteArray(300, 'x')); },
         QString(300, QChar('x'))},
        {field("BL", FieldType::Blob), 0x80, [](auto& w) { w.putBytes(QByteArray("\0\1\2", 3)); },
         QByteArray("\0\1\2", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.def.name.toStdString());
        // One writer per case over one column: row 0 takes the case's value and row 1 a Null, so
        // every type must also accept Null.
        wire::AdtgWriter w({c.def});
        w.beginRow();
        c.put(w);
        w.beginRow();
        w.putNull();
        data::DataSet ds;
        // finish returns the bytes of the whole recordset, which LoadRecordset reads back.
        wire::LoadRecordset(w.finish(), ds);
        ASSERT_EQ(ds.RecordCount(), 2);
        EXPECT_EQ(ds.FieldDefAt(0).adoType, c.adoType);
        EXPECT_EQ(int(ds.FieldDefAt(0).type), int(c.def.type));
        // Values are compared with ==, and StringAt supplies readable text on failure. Currency
        // written as 12.3456 reads back as Decimal 123456 at scale 4, the timestamp fraction
        // 7000000 reads back as 7 ms, and 300 bytes of Memo come back as 0x81 text.
        EXPECT_TRUE(ds.ValueAt(0, 0) == c.expected) << ds.StringAt(0, 0).toStdString();
        EXPECT_TRUE(ds.IsNullAt(1, 0));
    }
}

TEST(AdtgWriter, KeepsGivenWireAttributes) {
    FieldDef fixed = field("CODE", FieldType::String, 4);
    // A caller-given adoType wins over the derived one: this String column stays 0x82, and flags
    // 0x14 and required are kept.
    fixed.adoType = 0x82;
    fixed.maxLength = 4;
    fixed.columnFlags = 0x14;
    fixed.required = true;
    wire::AdtgWriter w({fixed});
    w.beginRow();
    w.putWideText(u"ab");
    data::DataSet ds;
    wire::LoadRecordset(w.finish(), ds);
    EXPECT_EQ(ds.FieldDefAt(0).columnFlags, 0x14u);
    EXPECT_TRUE(ds.FieldDefAt(0).required);
    EXPECT_EQ(ds.StringAt(0, 0), "ab  ");  // a fixed column is padded to its length
}

// Widening as the values come: within the one-byte length, and past it (rows re-laid, mid-row included).
TEST(AdtgWriter, WidenedColumnsReadBackWithTheirValues) {
    FieldDef t = field("T", FieldType::String, 5);
    t.adoType = 0x81;
    t.maxLength = 5;
    t.columnFlags = 0x60;
    // Columns are T, N, T. For each row the loop writes column 0; at c == 2 it writes the counter
    // into column 1 before column 2. row[c / 2] picks row[0] for column 0 and row[1] for column 2.
    wire::AdtgWriter w({t, field("N", FieldType::Integer), t});
    const QByteArray longer(300, 'x');
    // Row 1's 8 bytes still fit the one-byte length. Row 2 widens column 2 to 300 after columns 0
    // and 1 of that row are written, which is the mid-row case. Row 3 widens column 0 to 301 at
    // the start of a row. A null QByteArray asks for Null.
    const QByteArray values[][2] = {{"abc", "de"}, {"abcdefgh", {}}, {"a", longer}, {longer + "y", "z"}};
    int n = 0;
    for (const auto& row : values) {
        w.beginRow();
        for (size_t c : {0u, 2u}) {
            if (c == 2) w.putInt(++n);
            const QByteArray& v = row[c / 2];
            if (v.isNull()) {
                w.putNull();
                continue;
            }
            // The width never goes below the declared 5, and widen comes before putText so the
            // text fits; the refusal test shows that longer text is otherwise rejected.
            w.widen(c, uint32_t(std::max<qsizetype>(v.size(), 5)));
            w.putText(v);
        }
    }
    data::DataSet ds;
    wire::LoadRecordset(w.finish(), ds);
    // Each column ends at its widest value: 300 + 1 bytes for column 0, 300 bytes for column 2.
    EXPECT_EQ(ds.FieldDefAt(0).maxLength, 301u);
    EXPECT_EQ(ds.FieldDefAt(2).maxLength, 300u);
    ASSERT_EQ(ds.RecordCount(), 4);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(ds.StringAt(r, 0), QString::fromLatin1(values[r][0])) << r;
        EXPECT_EQ(ds.ValueAt(r, 1), data::Value(int64_t(r + 1))) << r;
        // fromLatin1 of a null QByteArray is a null QString, which compares equal to the empty
        // text StringAt gives for a Null.
        EXPECT_EQ(ds.IsNullAt(r, 2), values[r][1].isNull()) << r;
        EXPECT_EQ(ds.StringAt(r, 2), QString::fromLatin1(values[r][1])) << r;
    }
}

// A statement's writer is copied for each of its results: every copy writes the bytes of a writer made anew,
// and what one copy widens stays out of the prototype and the copies after it.
TEST(AdtgWriter, FreshCopiesWriteAsNewWriters) {
    FieldDef t = field("T", FieldType::String, 5);
    t.adoType = 0x81;
    t.maxLength = 5;
    t.columnFlags = 0x60;
    const std::vector<FieldDef> fields = {t, field("N", FieldType::Integer)};
    // Writes one row per text, widening column 0 to at least 5 and putting the text's length in
    // column 1, then returns the finished bytes.
    auto write = [](wire::AdtgWriter& w, const std::vector<QByteArray>& texts) {
        for (const QByteArray& v : texts) {
            w.beginRow();
            w.widen(0, uint32_t(std::max<qsizetype>(v.size(), 5)));
            w.putText(v);
            w.putInt(v.size());
        }
        return w.finish();
    };
    // Three results: one that widens column 0 to 400, past the one-byte length, a short one, and
    // an empty one.
    const std::vector<std::vector<QByteArray>> results = {{"ab", QByteArray(400, 'x'), "c"}, {"abc"}, {}};
    const wire::AdtgWriter prototype(fields);
    for (const auto& texts : results) {
        // fresh() is called on a const prototype and must give the same bytes as a writer built
        // from the same fields.
        wire::AdtgWriter fresh = prototype.fresh();
        wire::AdtgWriter anew(fields);
        EXPECT_EQ(write(fresh, texts), write(anew, texts)) << texts.size();
    }
    // The widen to 400 in the first copy left the prototype's column 0 at 5.
    EXPECT_EQ(prototype.fields()[0].maxLength, 5u);
    wire::AdtgWriter spent(fields);
    spent.finish();
    // A finished writer can no longer be copied: fresh() throws std::logic_error.
    EXPECT_THROW(spent.fresh(), std::logic_error);
}

// A big recordset moves into the room source's buffer: whatever that buffer held or however big it is, the
// bytes are those of a writer without one, and a buffer too small for what is asked is not used.
TEST(AdtgWriter, RoomSourceBuffersGiveTheSameBytes) {
    // Writes 120000 rows of two columns. With a source, every request is logged in asked and
    // served by source, so the cases can count the requests and check their size.
    auto write = [](std::function<QByteArray(size_t)> source, std::vector<size_t>* asked) {
        FieldDef t = field("T", FieldType::String, 4);
        wire::AdtgWriter w({t, field("N", FieldType::Integer)});
        if (source)
            w.setRoomSource([source, asked](size_t bytes) {
                asked->push_back(bytes);
                return source(bytes);
            });
        for (int r = 0; r < 120000; ++r) {
            w.beginRow();
            const QByteArray text = QByteArray::number(r);
            w.widen(0, uint32_t(std::max<qsizetype>(4, text.size())));
            w.putText(text);
            w.putInt(r);
        }
        return w.finish();
    };
    // Without a room source: the reference bytes, over 1 MiB.
    const QByteArray plain = write(nullptr, nullptr);
    ASSERT_GT(plain.size(), 1 << 20);
    const struct {
        const char* what;
        std::function<QByteArray(size_t)> source;
    } cases[] = {
        {"bigger, full of old bytes", [](size_t n) { return QByteArray(qsizetype(n) * 3, '\xAB'); }},
        {"just the size asked", [](size_t n) { return QByteArray(qsizetype(n), '\x0F'); }},
        {"too small", [](size_t n) { return QByteArray(qsizetype(n) / 2, 'x'); }},
        {"empty", [](size_t) { return QByteArray(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<size_t> asked;
        // Whatever the buffer, the bytes must equal plain: the old fill (0xAB or 0x0F) must not
        // show through, and the half-size and empty buffers must be passed over.
        EXPECT_EQ(write(c.source, &asked), plain);
        // Exactly one request per write, of at least 1 MiB.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_GE(asked[0], size_t(1) << 20);
    }
    // The reference itself reads back: 120000 rows, with "119999" as the last text.
    data::DataSet ds;
    wire::LoadRecordset(plain, ds);
    ASSERT_EQ(ds.RecordCount(), 120000);
    EXPECT_EQ(ds.StringAt(119999, 0), QStringLiteral("119999"));
}

TEST(AdtgWriter, RefusesWhatWouldNotReadBack) {
    // required serves both the Null case and, as a plain integer column, the bytes and call-order
    // cases.
    FieldDef required = field("ID", FieldType::Integer);
    required.required = true;
    // An Integer field given adoType 0x02 by the caller; putInt(40000) into it is refused.
    FieldDef small = field("N", FieldType::Integer);
    small.adoType = 0x02;
    const struct {
        const char* name;
        std::vector<FieldDef> fields;
        std::function<void(wire::AdtgWriter&)> misuse;
        bool logic;  // std::logic_error rather than std::invalid_argument
    } cases[] = {
        {"Null in a required column", {required}, [](auto& w) { w.beginRow(); w.putNull(); }, false},
        {"text longer than its column", {field("S", FieldType::String, 2)},
         [](auto& w) { w.beginRow(); w.putText("abc"); }, false},
        {"bytes into an integer column", {required}, [](auto& w) { w.beginRow(); w.putBytes("a"); }, false},
        {"integer beyond the column", {small}, [](auto& w) { w.beginRow(); w.putInt(40000); }, false},
        {"invalid date", {field("D", FieldType::Date)}, [](auto& w) { w.beginRow(); w.putDate(2023, 2, 29); }, false},
        {"value past the last column", {required},
         [](auto& w) { w.beginRow(); w.putInt(1); w.putInt(2); }, true},
        {"short row", {required, required}, [](auto& w) { w.beginRow(); w.putInt(1); w.finish(); }, true},
        {"value before any row", {required}, [](auto& w) { w.putInt(1); }, true},
    };
    // Each case gets a new writer. Call-order misuse (a value past the last column, a short row at
    // finish, a value before beginRow) must throw std::logic_error; bad values must throw
    // std::invalid_argument.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wire::AdtgWriter w(c.fields);
        if (c.logic) EXPECT_THROW(c.misuse(w), std::logic_error);
        else EXPECT_THROW(c.misuse(w), std::invalid_argument);
    }
}

TEST(AdtgWriter, SavedRecordsetAdaptsColumnsToItsValues) {
    // An XML recordset need not keep its own declarations: a text longer than its column, a Null in a column
    // that cannot be null, Korean text in an ANSI column. The saved file still reads back to the same values.
    const QByteArray xml =
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' "
        "xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'><s:Schema id='RowsetSchema'>"
        "<s:ElementType name='row'>"
        "<s:AttributeType name='NAME' rs:number='1'><s:datatype dt:type='string' rs:dbtype='str' dt:maxLength='2'/>"
        "</s:AttributeType>"
        "<s:AttributeType name='ID' rs:number='2'><s:datatype dt:type='int' rs:maybenull='false'/></s:AttributeType>"
        "<s:AttributeType name='KO' rs:number='3'><s:datatype dt:type='string' rs:dbtype='str' dt:maxLength='20'/>"
        "</s:AttributeType>"
        "</s:ElementType></s:Schema><rs:data><z:row NAME='\xE5\x8C\xBB\xE7\x96\x97\xE5\x99\xA8' KO='\xED\x95\x9C'/>"
        "</rs:data></xml>";
    data::DataSet src;
    wire::LoadRecordset(xml, src);
    // src keeps the XML's declarations: ID stays required although the row has no ID.
    ASSERT_TRUE(src.FieldDefAt(1).required);
    data::DataSet back;
    wire::LoadRecordset(wire::SaveRecordsetAdtg(src), back);
    ASSERT_EQ(back.RecordCount(), 1);
    // NAME declares 2 bytes, but its three characters take six bytes in GBK, so the saved column
    // grows to 6.
    EXPECT_EQ(back.StringAt(0, 0), QString::fromUtf8("医疗器"));
    EXPECT_EQ(back.FieldDefAt(0).maxLength, 6u);
    EXPECT_TRUE(back.IsNullAt(0, 1));
    // The saved ID column becomes nullable so that its Null reads back.
    EXPECT_FALSE(back.FieldDefAt(1).required);
    EXPECT_EQ(back.StringAt(0, 2), QString::fromUtf8("한"));
    // Korean text cannot stay GBK, so the ANSI column is saved as 0x82 wide text.
    EXPECT_EQ(back.FieldDefAt(2).adoType, 0x82);
}

}  // namespace
