// The XML recordset reader on small documents: encodings, prefixes, pending changes, value forms, errors.
#include "platform/wire/Recordset.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

QByteArray doc(const QByteArray& columns, const QByteArray& data, const QByteArray& head = {}) {
    return head +
           "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
           "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' xmlns:rs='urn:schemas-microsoft-com:rowset' "
           "xmlns:z='#RowsetSchema'><s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>" +
           columns + "</s:ElementType></s:Schema><rs:data>" + data + "</rs:data></xml>";
}

const QByteArray kIdAndText =
    "<s:AttributeType name='ID' rs:number='1'><s:datatype dt:type='int' dt:maxLength='4' "
    "rs:fixedlength='true'/></s:AttributeType>"
    "<s:AttributeType name='T' rs:number='2' rs:nullable='true'><s:datatype dt:type='string' "
    "dt:maxLength='20'/></s:AttributeType>";

struct Rows {
    std::vector<data::Value> ids;
    std::vector<data::Value> texts;
};

Rows load(const QByteArray& bytes) {
    data::DataSet ds;
    wire::LoadRecordset(bytes, ds);
    Rows r;
    for (int i = 0; i < ds.RecordCount(); ++i) {
        r.ids.push_back(ds.ValueAt(i, 0));
        r.texts.push_back(ds.ValueAt(i, 1));
    }
    return r;
}

TEST(XmlRecordset, PendingChangesShowTheCurrentRows) {
    const Rows r = load(doc(kIdAndText,
                            "<z:row ID='1' T='a'/>"
                            "<rs:update><rs:original><z:row ID='2' T='old'/></rs:original><z:row T='new'/></rs:update>"
                            "<rs:update><rs:original><z:row ID='3' T='x'/></rs:original>"
                            "<z:row rs:forcenull='T'/></rs:update>"
                            "<rs:insert><z:row ID='4' T=''/></rs:insert>"
                            "<rs:delete><z:row ID='5' T='gone'/></rs:delete>"));
    EXPECT_EQ(r.ids, (std::vector<data::Value>{int64_t(1), int64_t(2), int64_t(3), int64_t(4)}));
    EXPECT_EQ(r.texts, (std::vector<data::Value>{QString("a"), QString("new"), data::Null{}, QString("")}));
}

TEST(XmlRecordset, EncodingsAndPrefixes) {
    const QByteArray utf8 = doc(kIdAndText, "<z:row ID='7' T='\xE4\xB8\xAD&#x27;'/>");
    // UTF-8 with a BOM and blanks before the root, and UTF-16LE with a BOM.
    const Rows a = load("\xEF\xBB\xBF \r\n" + utf8);
    QByteArray utf16("\xFF\xFE", 2);
    const QString text = QString::fromUtf8(utf8);
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const Rows b = load(utf16);
    for (const Rows* r : {&a, &b}) {
        ASSERT_EQ(r->texts.size(), 1u);
        EXPECT_EQ(std::get<QString>(r->texts[0]), QString::fromUtf8("中'"));
    }
    // Prefixes are whatever the root declares.
    QByteArray renamed = utf8;
    renamed.replace("xmlns:z=", "xmlns:q=").replace("z:row", "q:row");
    EXPECT_EQ(load(renamed).ids, (std::vector<data::Value>{int64_t(7)}));
}

TEST(XmlRecordset, ValueForms) {
    const QByteArray columns =
        "<s:AttributeType name='N' rs:number='1' rs:nullable='true'><s:datatype dt:type='number' "
        "rs:dbtype='numeric' rs:precision='18' rs:scale='4'/></s:AttributeType>"
        "<s:AttributeType name='C' rs:number='2' rs:nullable='true'><s:datatype dt:type='number' "
        "rs:dbtype='currency'/></s:AttributeType>"
        "<s:AttributeType name='D' rs:number='3' rs:nullable='true'><s:datatype dt:type='dateTime' "
        "rs:dbtype='timestamp'/></s:AttributeType>"
        "<s:AttributeType name='B' rs:number='4' rs:nullable='true'><s:datatype dt:type='bin.hex' "
        "dt:maxLength='8'/></s:AttributeType>"
        "<s:AttributeType name='L' rs:number='5' rs:nullable='true'><s:datatype dt:type='boolean'/></s:AttributeType>";
    data::DataSet ds;
    wire::LoadRecordset(doc(columns, "<z:row N='-.5000' C='.25' D='1999-12-31T23:59:58.250' B='00ff\n  10' L='True'/>"),
                        ds);
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(std::get<data::Decimal>(ds.ValueAt(0, 0)).toString(), "-0.5000");
    EXPECT_EQ(std::get<data::Decimal>(ds.ValueAt(0, 1)).toString(), "0.2500");
    EXPECT_EQ(std::get<QDateTime>(ds.ValueAt(0, 2)), QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58, 250)));
    EXPECT_EQ(std::get<QByteArray>(ds.ValueAt(0, 3)), QByteArray("\x00\xff\x10", 3));
    EXPECT_EQ(std::get<bool>(ds.ValueAt(0, 4)), true);
    EXPECT_EQ(ds.FieldDefAt(0).adoType, 0x83);
    EXPECT_EQ(ds.FieldDefAt(0).scale, 4);
    EXPECT_EQ(ds.FieldDefAt(2).adoType, 0x87);
}

TEST(XmlRecordset, Errors) {
    const QByteArray intColumn = "<s:AttributeType name='ID' rs:number='1'><s:datatype dt:type='int'/></s:AttributeType>";
    const struct {
        const char* name;
        QByteArray input;
        wire::DecodeFault fault;
    } cases[] = {
        {"document cut short", "<xml", wire::DecodeFault::Invalid},
        {"unclosed element", doc(kIdAndText, "<z:row ID='1'>"), wire::DecodeFault::Invalid},
        {"no schema", "<xml><rs:data/></xml>", wire::DecodeFault::Invalid},
        {"column numbers with a gap",
         doc("<s:AttributeType name='A' rs:number='2'><s:datatype dt:type='int'/></s:AttributeType>", ""),
         wire::DecodeFault::Invalid},
        {"unknown type", doc("<s:AttributeType name='A' rs:number='1'><s:datatype dt:type='money'/></s:AttributeType>", ""),
         wire::DecodeFault::Invalid},
        {"value not of its type", doc(intColumn, "<z:row ID='1x'/>"), wire::DecodeFault::Invalid},
        {"integer out of range", doc(intColumn, "<z:row ID='2147483648'/>"), wire::DecodeFault::Invalid},
        {"forcenull of an unknown column", doc(intColumn, "<rs:insert><z:row rs:forcenull='X'/></rs:insert>"),
         wire::DecodeFault::Invalid},
        {"changed row without its original", doc(intColumn, "<rs:update><z:row ID='1'/></rs:update>"),
         wire::DecodeFault::Invalid},
        {"unknown element in the data", doc(intColumn, "<z:other/>"), wire::DecodeFault::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::DataSet ds;
        try {
            wire::LoadRecordset(c.input, ds);
            ADD_FAILURE() << "no error";
        } catch (const wire::DecodeError& e) {
            EXPECT_EQ(int(e.fault()), int(c.fault)) << e.what();
        }
        EXPECT_FALSE(ds.Active());
    }
}

}  // namespace
