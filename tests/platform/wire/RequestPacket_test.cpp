// Request packet: layouts built byte by byte, blobs moved out of the component, file entries, and one row per
// unpacking error.
#include "platform/wire/RequestPacket.h"

#include "platform/wire/DecodeError.h"

#include <gtest/gtest.h>

using wire::ComponentDesc;
using wire::DecodeFault;
using wire::UploadFile;

namespace {

// Writes the lowest byte first, e.g. le(0x0102, 4) gives 02 01 00 00.
QByteArray le(uint64_t v, int width) {
    QByteArray out;
    for (int i = 0; i < width; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}
// Signed values pass through the unsigned type, so negatives come out in two's complement, e.g.
// i32(-1) is FF FF FF FF and i64(-1) is eight FF bytes.
QByteArray i32(int32_t v) { return le(static_cast<uint32_t>(v), 4); }
QByteArray i64(int64_t v) { return le(static_cast<uint64_t>(v), 8); }

data::Parameter param(const char* name, data::Value v) {
    data::Parameter p;
    p.Name = name;
    p.ParamValue = std::move(v);
    return p;
}

// A query component whose single SQL line holds non-ASCII text; the empty braces fill the field
// that sits between SQL and the parameters.
ComponentDesc query(std::vector<data::Parameter> params = {}) {
    return {"TADOQuery", "qry", {QString::fromUtf8("select * from 客户 where id=:id")}, {}, std::move(params)};
}

// The head is an 8-byte component length, a 4-byte blob count and a 4-byte file count, then the
// component; passing true appends a second identical copy, which UnpackRequest reports as
// secondCopy while keeping the first copy's raw bytes in componentBytes.
TEST(RequestPacket, NoBlobsNoFilesIsLengthsComponentAndItsCopy) {
    ComponentDesc c = query();
    const QByteArray comp = wire::WriteComponent(c);
    const QByteArray head = i64(comp.size()) + i32(0) + i32(0);
    EXPECT_EQ(wire::PackRequest(c, {}, true).toHex(' '), (head + comp + comp).toHex(' '));
    EXPECT_EQ(wire::PackRequest(c, {}, false).toHex(' '), (head + comp).toHex(' '));

    const wire::DecodedRequest d = wire::UnpackRequest(head + comp + comp);
    EXPECT_TRUE(d.secondCopy);
    EXPECT_EQ(d.component.SQL, c.SQL);
    EXPECT_EQ(d.componentBytes, comp);
    EXPECT_TRUE(d.blobs.empty());
    EXPECT_TRUE(d.files.empty());
    EXPECT_FALSE(wire::UnpackRequest(head + comp).secondCopy);
}

// Byte-array parameters, the empty one included, leave the component in parameter order and are
// replaced by Null, so the expected component is the one written from nulled; the head then
// carries count 3, the lengths 2, 0 and 3, the file count, the component and the blob bytes joined
// as ABXYZ.
TEST(RequestPacket, BlobParametersMoveOutInOrderAndBecomeNull) {
    ComponentDesc c = query({param("a", int64_t{1}), param("b", QByteArray("AB")), param("n", data::Null{}),
                             param("e", QByteArray()), param("x", QByteArray("XYZ"))});
    ComponentDesc nulled = query({param("a", int64_t{1}), param("b", data::Null{}), param("n", data::Null{}),
                                  param("e", data::Null{}), param("x", data::Null{})});
    const QByteArray comp = wire::WriteComponent(nulled);
    const QByteArray packet = wire::PackRequest(c, {}, false);
    EXPECT_EQ(packet.toHex(' '),
              (i64(comp.size()) + i32(3) + i64(2) + i64(0) + i64(3) + i32(0) + comp + "ABXYZ").toHex(' '));
    // Indices 1, 3 and 4 held byte arrays and are now Null in the caller's own component; index 0
    // keeps its integer.
    for (int i : {1, 3, 4}) EXPECT_TRUE(data::isNull(c.Parameters[i].ParamValue)) << i;
    EXPECT_EQ(std::get<int64_t>(c.Parameters[0].ParamValue), 1);

    const wire::DecodedRequest d = wire::UnpackRequest(packet);
    // Decoding hands back the blobs in order, including the empty one, while the parameters they
    // came from stay Null.
    EXPECT_EQ(d.blobs, (std::vector<QByteArray>{"AB", "", "XYZ"}));
    ASSERT_EQ(d.component.Parameters.size(), 5u);
    EXPECT_TRUE(data::isNull(d.component.Parameters[4].ParamValue));
}

// A data::Query is sent as a TADOQuery named qry; a data::StoredProc is sent as a TADOStoredProc
// with its procedure name, and its SQL is dropped even when it is set.
TEST(RequestPacket, PacksQueryAndStoredProcComponents) {
    data::Query q;
    q.SQL = {"insert into t(pic) values(:pic)"};
    // The length argument keeps the leading zero byte, which would otherwise end the literal.
    q.Parameters = {param("pic", QByteArray("\x00\xFF", 2))};
    const wire::DecodedRequest d = wire::UnpackRequest(wire::PackRequest(q, {}, true));
    EXPECT_TRUE(data::isNull(q.Parameters[0].ParamValue));  // the caller's query holds Null afterwards
    EXPECT_EQ(d.component.ClassName, "TADOQuery");
    EXPECT_EQ(d.component.Name, "qry");
    EXPECT_EQ(d.component.SQL, q.SQL);
    EXPECT_EQ(d.blobs, std::vector<QByteArray>{QByteArray("\x00\xFF", 2)});
    EXPECT_TRUE(d.secondCopy);

    data::StoredProc sp;
    sp.Procedure = "p_stock";
    sp.SQL = {"ignored"};
    sp.Parameters = {param("@id", int64_t{7})};
    const wire::DecodedRequest p = wire::UnpackRequest(wire::PackRequest(sp, {}, false));
    EXPECT_EQ(p.component.ClassName, "TADOStoredProc");
    EXPECT_EQ(p.component.ProcedureName, "p_stock");
    EXPECT_TRUE(p.component.SQL.isEmpty());
    ASSERT_EQ(p.component.Parameters.size(), 1u);
    EXPECT_EQ(p.component.Parameters[0].ParamValue, data::Value(int64_t{7}));
}

// Each file entry is a 4-byte name length, the name bytes, an 8-byte size and the contents; the
// empty file has size 0 and no content bytes, and the entries come straight after the component
// because there are no blobs.
TEST(RequestPacket, FileEntriesIncludingAnEmptyFile) {
    ComponentDesc c = query();
    const QByteArray comp = wire::WriteComponent(c);
    const QByteArray name = QByteArray::fromHex("443a5cd5c52e747874");  // D:\张.txt in GBK
    const std::vector<UploadFile> files{{name, QByteArray()}, {"b", "hello"}};
    const QByteArray packet = wire::PackRequest(c, files, false);
    EXPECT_EQ(packet.toHex(' '), (i64(comp.size()) + i32(0) + i32(2) + comp + i32(9) + name + i64(0) + i32(1) + "b" +
                                  i64(5) + "hello")
                                     .toHex(' '));
    EXPECT_EQ(wire::UnpackRequest(packet).files, files);
}

// One row per unpacking error, each with the smallest input that provokes it.
TEST(RequestPacket, UnpackErrors) {
    // Offsets count from the packet start: the blob count is at 8, and the first blob length or
    // the file count at 12; with no blob lengths the component starts at 16, so file entries start
    // at 16 + c; with one blob length the blob bytes start at 24 + size.
    const QByteArray comp = wire::WriteComponent(query());
    const QByteArray withNull = wire::WriteComponent(query({param("n", data::Null{})}));
    const qsizetype c = comp.size();
    const QByteArray ok = i64(c) + i32(0) + i32(0) + comp;
    struct Case {
        const char* what;
        QByteArray bytes;
        DecodeFault fault;
        size_t offset;
    } cases[] = {
        {"empty", {}, DecodeFault::Truncated, 0},
        {"negative component length", i64(-1) + i32(0) + i32(0), DecodeFault::Invalid, 0},
        {"negative blob count", i64(0) + i32(-1), DecodeFault::Invalid, 8},
        {"blob lengths missing", i64(0) + i32(1) + i32(0), DecodeFault::Truncated, 12},
        {"negative blob length", i64(0) + i32(1) + i64(-1) + i32(0), DecodeFault::Invalid, 12},
        {"blob length beyond the packet", i64(0) + i32(1) + i64(int64_t{1} << 40) + i32(0), DecodeFault::Truncated, 12},
        {"file count missing", i64(0) + i32(0), DecodeFault::Truncated, 12},
        {"negative file count", i64(0) + i32(0) + i32(-1), DecodeFault::Invalid, 12},
        {"component beyond the packet", i64(c + 1) + i32(0) + i32(0) + comp, DecodeFault::Truncated, 16},
        {"component damaged", i64(4) + i32(0) + i32(0) + "TPFX", DecodeFault::Invalid, 16},
        {"more blobs than Null parameters", i64(c) + i32(1) + i64(0) + i32(0) + comp, DecodeFault::Invalid, 8},
        {"blob bytes missing", i64(withNull.size()) + i32(1) + i64(3) + i32(0) + withNull + "AB", DecodeFault::Truncated,
         size_t(24 + withNull.size())},
        {"file entries missing", i64(c) + i32(0) + i32(1) + comp, DecodeFault::Truncated, 12},
        {"huge file count", i64(c) + i32(0) + i32(0x7FFFFFFF) + comp + QByteArray(12, '\0'), DecodeFault::Truncated, 12},
        {"negative name length", i64(c) + i32(0) + i32(1) + comp + i32(-1) + i64(0), DecodeFault::Invalid, size_t(16 + c)},
        {"name beyond the packet", i64(c) + i32(0) + i32(1) + comp + i32(9) + i64(0), DecodeFault::Truncated,
         size_t(20 + c)},
        {"negative file size", i64(c) + i32(0) + i32(1) + comp + i32(0) + i64(-1), DecodeFault::Invalid, size_t(20 + c)},
        {"file beyond the packet", i64(c) + i32(0) + i32(1) + comp + i32(0) + i64(1), DecodeFault::Truncated,
         size_t(28 + c)},
        {"trailing bytes not a copy", ok + comp.chopped(1) + "X", DecodeFault::Invalid, size_t(16 + c)},
        {"copy cut short", ok + comp.chopped(1), DecodeFault::Invalid, size_t(16 + c)},
    };
    // Each row must throw DecodeError whose fault and offset both match; a row that decodes
    // without error is recorded as a failure.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        try {
            wire::UnpackRequest(k.bytes);
            ADD_FAILURE() << "no error";
        } catch (const wire::DecodeError& e) {
            EXPECT_EQ(e.fault(), k.fault) << e.what();
            EXPECT_EQ(e.offset(), k.offset) << e.what();
        }
    }
}

}  // namespace
