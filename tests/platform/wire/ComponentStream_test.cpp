// Component stream: bytes confirmed by an independent reader, each value tag, the tags a reader must accept,
// and one row per reader error.
#include "platform/wire/ComponentStream.h"

#include "platform/wire/DecodeError.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>

using wire::ComponentDesc;
using wire::DecodeFault;

namespace {

// Hex text to bytes; QByteArray::fromHex skips characters that are not hex digits, so spaced hex
// also works.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// A string literal's bytes without its terminating NUL, so embedded zero bytes count: raw("TPF")
// is 3 bytes.
template <size_t N>
QByteArray raw(const char (&s)[N]) {
    return QByteArray(s, N - 1);
}

// Reads a file under TEST_FIXTURES_DIR/wire; a missing file records a failure and yields an empty
// array.
QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(TEST_FIXTURES_DIR "/wire/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// A Parameter with a name, a type name and a value; all other members keep their defaults.
data::Parameter param(const char* name, const char* type, data::Value v) {
    data::Parameter p;
    p.Name = QString::fromUtf8(name);
    p.DataType = type;
    p.ParamValue = std::move(v);
    return p;
}

// Compares, in order, every member the stream carries, tracing each parameter by name.
void expectSameParams(const std::vector<data::Parameter>& got, const std::vector<data::Parameter>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(want[i].Name.toStdString());
        EXPECT_EQ(got[i].Name, want[i].Name);
        EXPECT_EQ(got[i].DataType, want[i].DataType);
        EXPECT_EQ(got[i].Direction, want[i].Direction);
        EXPECT_EQ(got[i].Size, want[i].Size);
        EXPECT_EQ(got[i].Precision, want[i].Precision);
        EXPECT_EQ(got[i].NumericScale, want[i].NumericScale);
        EXPECT_EQ(got[i].Attributes, want[i].Attributes);
        EXPECT_EQ(got[i].ParamValue, want[i].ParamValue);
    }
}

// Two SQL lines: Chinese text and a 300-character line.
ComponentDesc chineseQuery() {
    return {"TADOQuery", "qry", {QString::fromUtf8("select * from 客户 where 名称 like '%张%'"), QString(300, 'x')}, {}, {}};
}

// A return-value parameter with precision, a Chinese name with attributes and size, a float, two
// booleans, and integers from -300 to 5000000000, beyond 32 bits.
ComponentDesc storedProc() {
    data::Parameter ret = param("@RETURN_VALUE", "ftInteger", int64_t{0});
    ret.Direction = data::ParamDirection::ReturnValue;
    ret.Precision = 10;
    data::Parameter name = param("@名称", "ftString", QString::fromUtf8("张三"));
    name.Attributes = {"paNullable", "paSigned"};
    name.Size = 50;
    return {"TADOStoredProc", "sp", {}, "p_stock;1",
            {ret, name, param("@f", "ftFloat", 3.25), param("@b", "ftBoolean", true),
             param("@big", "ftLargeint", int64_t{5000000000}), param("@s", "ftSmallint", int64_t{-300}),
             param("@i", "ftInteger", int64_t{70000}), param("@x", "ftBoolean", false)}};
}

// -1.5e-310 is smaller in magnitude than the smallest normal double; ftWideString carries Chinese
// text.
ComponentDesc numbersQuery() {
    return {"TADOQuery", "qryNums", {"select 1"}, {},
            {param("@neg", "ftUnknown", -1.5e-310), param("@w", "ftWideString", QString::fromUtf8("宽字符"))}};
}

// The streams below were read back with Free Pascal's ObjectBinaryToText (texts beside them).
TEST(ComponentStream, WritesTheBytesAnIndependentReaderAccepts) {
    struct Case {
        const char* file;
        ComponentDesc desc;
    } cases[] = {
        {"query_empty.tpf0", {"TADOQuery", "", {}, {}, {}}},
        {"query_chinese.tpf0", chineseQuery()},
        {"storedproc_values.tpf0", storedProc()},
        {"query_numbers.tpf0", numbersQuery()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = fixture(c.file);
        // Compared as spaced hex so that a mismatch shows the bytes that differ.
        EXPECT_EQ(wire::WriteComponent(c.desc).toHex(' '), bytes.toHex(' '));
        // The same fixture then reads back to the description that wrote it.
        const ComponentDesc back = wire::ReadComponent(bytes);
        EXPECT_EQ(back.ClassName, c.desc.ClassName);
        EXPECT_EQ(back.Name, c.desc.Name);
        EXPECT_EQ(back.SQL, c.desc.SQL);
        EXPECT_EQ(back.ProcedureName, c.desc.ProcedureName);
        expectSameParams(back.Parameters, c.desc.Parameters);
    }
}

TEST(ComponentStream, EmptyQueryIsSignatureNamesAndAnEmptyCollection) {
    // Names carry a one-byte length before them: 9 for TADOQuery, 1 for q, 10 for Parameters. 0x0E
    // opens the collection, and the zero bytes after it close what is open.
    EXPECT_EQ(wire::WriteComponent(ComponentDesc{"TADOQuery", "q", {}, {}, {}}),
              raw("TPF0\x09TADOQuery\x01q\x0AParameters\x0E\x00\x00\x00"));
}

// Each value kind: the exact tagged bytes after "Value", and what reading them gives back.
TEST(ComponentStream, ValueTags) {
    // The smallest integer tag is picked: -128 fits one byte, 128 needs two, -32769 needs four and
    // 2147483648 needs eight. Currency stores value × 10^4 in eight bytes: -1.5 becomes -15000 (68
    // c5 ff…) and reads back as Decimal{-15000, 4}. Five decimals do not fit, so that value goes
    // as wide text "0.12345" and reads back as a QString.
    const QDateTime noon(QDate(2026, 1, 5), QTime(12, 0));
    // Dates are OLE day counts from 1899-12-30: noon adds .5 and 1899-12-30 is 0. 1899-12-29 06:00
    // is -1.25: one day back, with the fraction taken as a time of day.
    struct Case {
        const char* what;
        data::Value value;
        QByteArray bytes;
        data::Value back;
    } cases[] = {
        {"null", data::Null{}, hex("00"), data::Null{}},
        {"int8", int64_t{-128}, hex("0280"), int64_t{-128}},
        {"int16", int64_t{128}, hex("038000"), int64_t{128}},
        {"int32", int64_t{-32769}, hex("04ff7fffff"), int64_t{-32769}},
        {"int64", int64_t{2147483648}, hex("130000008000000000"), int64_t{2147483648}},
        {"false", false, hex("08"), false},
        {"true", true, hex("09"), true},
        {"currency", data::Decimal{-15, 1}, hex("1068c5ffffffffffff"), data::Decimal{-15000, 4}},
        {"decimal beyond currency", data::Decimal{12345, 5}, raw("\x12\x07\x00\x00\x00" "0\0.\0" "1\0" "2\0" "3\0" "4\0" "5\0"),
         QString("0.12345")},
        {"extended", 1.0, hex("050000000000000080ff3f"), 1.0},
        {"extended negative", -2.5, hex("0500000000000000a000c0"), -2.5},
        {"date", noon, hex("11000000007079e640"), noon},
        {"date only", QDate(1899, 12, 30), hex("110000000000000000"), QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {"before 1899", QDateTime(QDate(1899, 12, 29), QTime(6, 0)), hex("11") + hex("000000000000f4bf"),
         QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {"wide string", QString::fromUtf8("张"), hex("1201000000205f"), QString::fromUtf8("张")},
        {"binary", QByteArray("\x01\x02", 2), hex("0a020000000102"), QByteArray("\x01\x02", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ComponentDesc desc{"T", "", {}, {}, {param("p", "ftUnknown", c.value)}};
        // The fixed bytes before the value: the signature, class T, an empty name, the Parameters
        // collection, one item whose Name is the wide one-character "p", and then the Value
        // property name.
        const QByteArray head = raw("TPF0\x01T\x00\x0AParameters\x0E\x01\x04Name\x12\x01\x00\x00\x00p\x00\x05Value");
        // Four zero bytes close what head opened.
        const QByteArray want = head + c.bytes + raw("\x00\x00\x00\x00");
        EXPECT_EQ(wire::WriteComponent(desc).toHex(' '), want.toHex(' '));
        const auto back = wire::ReadComponent(want);
        ASSERT_EQ(back.Parameters.size(), 1u);
        EXPECT_EQ(back.Parameters[0].ParamValue, c.back);
    }
}

TEST(ComponentStream, RoundTripsEveryValueKindAndChineseSql) {
    ComponentDesc d = storedProc();
    d.ClassName = "TADOQuery";
    d.Name = QString::fromUtf8("查询");
    d.ProcedureName.clear();
    // SQL lines with a doubled quote, an empty line, and 256 copies of U+4E2D.
    d.SQL = {QString::fromUtf8("update 商品 set 名称='双''引号' where id=1"), QString(), QString(256, QChar(0x4E2D))};
    d.Parameters.push_back(param("@c", "ftCurrency", data::Decimal{123456789, 4}));
    d.Parameters.push_back(param("@d", "ftDateTime", QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59, 999))));
    d.Parameters.push_back(param("@n", "ftString", data::Null{}));
    d.Parameters.push_back(param("@e", "ftFloat", -0.1));
    // Int64 minimum as an Output parameter with scale 3, so direction and scale must round-trip
    // too.
    d.Parameters.push_back(param("@max", "ftLargeint", std::numeric_limits<int64_t>::min()));
    d.Parameters.back().Direction = data::ParamDirection::Output;
    d.Parameters.back().NumericScale = 3;
    const ComponentDesc back = wire::ReadComponent(wire::WriteComponent(d));
    EXPECT_EQ(back.ClassName, d.ClassName);
    EXPECT_EQ(back.Name, d.Name);
    EXPECT_EQ(back.SQL, d.SQL);
    expectSameParams(back.Parameters, d.Parameters);
}

// What the VCL or another writer may put where this writer puts something else.
TEST(ComponentStream, ReaderAcceptsOtherTagsAndSkipsWhatItDoesNotKnow) {
    // Uses tags this writer never writes. The three SQL lines, each in a different string tag,
    // decode to text; an unknown DataType name stays as given; and the unknown property, the
    // unknown collection and the child component are passed over.
    const QByteArray stream = raw(
        "TPF0"
        "\xF2\x02\x03"  // filer flags with a child position
        "\x01T\x01q"
        "\x0A" "Connection" "\x07\x04" "conn"                    // unknown property, identifier
        "\x03Tag" "\x0E\x01\x01" "a" "\x0B\x01x\x00" "\x00\x00"  // unknown collection with a set inside
        "\x0A" "Parameters" "\x0E"
        "\x02\x00\x01" "\x04Name\x14\x03\x00\x00\x00\xE4\xB8\x80" "\x05Value\x0F\x00\x00\xC0\x3F" "\x00"
        "\x01" "\x04Name\x06\x01" "b" "\x08" "DataType\x06\x05" "ftXYZ" "\x05Value\x15\x00\x00\x00\x00\x00\x00\x04\x40" "\x00"
        "\x01" "\x04Name\x0C\x01\x00\x00\x00" "c" "\x05Value\x0D" "\x00"
        "\x01" "\x04Name\x06\x01" "d" "\x05Value\x01\x02\x41\x02\x42\x00" "\x00"
        "\x00"
        "\x0B" "SQL.Strings" "\x01"
        "\x0C\x02\x00\x00\x00\xD5\xC5" "\x12\x01\x00\x00\x00\x09\x4E" "\x14\x03\x00\x00\x00\xE4\xB8\x89" "\x00"
        "\x00"
        "\x01X\x01y" "\x04Left\x03\x10\x01" "\x00" "\x00"  // a child component
        "\x00");
    const ComponentDesc d = wire::ReadComponent(stream);
    EXPECT_EQ(d.ClassName, "T");
    EXPECT_EQ(d.Name, "q");
    EXPECT_EQ(d.SQL, QStringList({QString::fromUtf8("张"), QString::fromUtf8("三"), QString::fromUtf8("三")}));
    // b keeps its DataType ftXYZ; the other items had none, so ftUnknown is expected for them.
    data::Parameter b = param("b", "ftXYZ", 2.5);
    expectSameParams(d.Parameters, {param("一", "ftUnknown", 1.5), b, param("c", "ftUnknown", data::Null{}),
                                    param("d", "ftUnknown", QByteArray("AB"))});
}

// One row per reader error, each with the smallest input that provokes it.
TEST(ComponentStream, ReaderErrors) {
    // Seven bytes; a property named X after it ends at 8, so its tag sits at 9.
    const QByteArray head = raw("TPF0\x01T\x00");  // class T, no name
    // Nineteen bytes, so after head + params the value tag is at 26 and its payload starts at 27.
    const QByteArray params = raw("\x0AParameters\x0E\x01\x05Value");  // an item's Value, tag follows
    // Offsets: "Parameters" ends at 17, so its tag is at 18 and the first item at 19. Direction's
    // value tag is at 30 and Size's at 25. In the nesting case the list tags start at 9, and the
    // one at 74, the 66th, is refused.
    struct Case {
        const char* what;
        QByteArray bytes;
        DecodeFault fault;
        // For the wide string case, the count 2 at 10 to 13 needs four bytes from 14, but only two
        // are there. For the SQL case, 21 is the bad line's length byte, right after its tag.
        size_t offset;
    } cases[] = {
        {"empty", QByteArray(), DecodeFault::Truncated, 0},
        {"short signature", "TPF", DecodeFault::Truncated, 0},
        {"wrong signature", raw("TPF1\x01T\x00\x00\x00"), DecodeFault::Invalid, 0},
        {"class name cut", raw("TPF0\x05TADO"), DecodeFault::Truncated, 5},
        {"no property end", head, DecodeFault::Truncated, 7},
        {"unknown tag", head + raw("\x01X\x7F"), DecodeFault::Invalid, 9},
        {"negative long string", head + raw("\x01X\x0C\xFF\xFF\xFF\xFF"), DecodeFault::Invalid, 10},
        {"wide string past the end", head + raw("\x01X\x12\x02\x00\x00\x00\x41\x00"), DecodeFault::Truncated, 14},
        {"SQL line not GBK", head + raw("\x0BSQL.Strings\x01\x06\x01\xFF\x00\x00\x00"), DecodeFault::Invalid, 21},
        {"SQL not a list", head + raw("\x0BSQL.Strings\x06\x00\x00\x00"), DecodeFault::Invalid, 19},
        {"Parameters not a collection", head + raw("\x0AParameters\x01\x00\x00\x00"), DecodeFault::Invalid, 18},
        {"item without list tag", head + raw("\x0AParameters\x0E\x09\x00\x00\x00"), DecodeFault::Invalid, 19},
        {"unknown direction", head + raw("\x0AParameters\x0E\x01\x09" "Direction\x07\x03" "pdX\x00\x00\x00\x00"),
         DecodeFault::Invalid, 30},
        {"size beyond Int32", head + raw("\x0AParameters\x0E\x01\x04Size\x13\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00"),
         DecodeFault::Invalid, 25},
        {"list value not bytes", head + params + raw("\x01\x03\x00\x01\x00\x00\x00\x00\x00"), DecodeFault::Invalid, 27},
        {"value of set tag", head + params + raw("\x0B\x00\x00\x00\x00\x00"), DecodeFault::Invalid, 26},
        {"date not finite", head + params + raw("\x11\x00\x00\x00\x00\x00\x00\xF0\x7F\x00\x00\x00\x00"),
         DecodeFault::Invalid, 27},
        {"nesting too deep", head + raw("\x01X") + QByteArray(70, '\x01') + QByteArray(72, '\x00'), DecodeFault::Invalid, 74},
        {"bytes after the component", raw("TPF0\x01T\x00\x00\x00\x00"), DecodeFault::Invalid, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Every case must throw DecodeError; reaching the next line means the input was
            // accepted.
            wire::ReadComponent(c.bytes);
            ADD_FAILURE() << "no error";
        } catch (const wire::DecodeError& e) {
            EXPECT_EQ(e.fault(), c.fault) << e.what();
            EXPECT_EQ(e.offset(), c.offset) << e.what();
        }
    }
}

}  // namespace
