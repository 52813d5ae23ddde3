// The XML recordset reader on small documents: encodings, prefixes, pending changes, value forms, errors.
#include "platform/wire/Recordset.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// Wraps column definitions and row data in the ADO XML rowset skeleton, with the s, dt, rs and z
// prefixes declared on the root element; head puts bytes such as a byte-order mark in front of the
// document.
QByteArray doc(const QByteArray& columns, const QByteArray& data, const QByteArray& head = {}) {
    return head +
           "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' "
           "xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' xmlns:rs='urn:schemas-microsoft-com:rowset' "
           "xmlns:z='#RowsetSchema'><s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>" +
           columns + "</s:ElementType></s:Schema><rs:data>" + data + "</rs:data></xml>";
}

// Two columns: ID, numbered 1, is a fixed-length 4-byte int without rs:nullable, and T, numbered
// 2, is a nullable string of up to 20 characters.
const QByteArray kIdAndText =
    "<s:AttributeType name='ID' rs:number='1'><s:datatype dt:type='int' dt:maxLength='4' "
    "rs:fixedlength='true'/></s:AttributeType>"
    "<s:AttributeType name='T' rs:number='2' rs:nullable='true'><s:datatype dt:type='string' "
    "dt:maxLength='20'/></s:AttributeType>";

struct Rows {
    std::vector<data::Value> ids;
    std::vector<data::Value> texts;
};

// Reads columns 0 and 1 of every record, so it fits only documents with at least two columns, such
// as those built on kIdAndText.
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

// The current rows are the plain row, each update's original with the changed attributes laid over
// it (ID 2 keeps its ID and T becomes new), the forcenull update that sets T to Null, and the
// inserted row; the deleted row is dropped, and T='' reads as an empty string, not Null.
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

// The text is a UTF-8 character followed by the entity &#x27;, which must come back as the
// apostrophe in the expected value.
TEST(XmlRecordset, EncodingsAndPrefixes) {
    const QByteArray utf8 = doc(kIdAndText, "<z:row ID='7' T='\xE4\xB8\xAD&#x27;'/>");
    // UTF-8 with a BOM and blanks before the root, and UTF-16LE with a BOM.
    const Rows a = load("\xEF\xBB\xBF \r\n" + utf8);
    // The same document is encoded as UTF-16 behind the FF FE mark, two bytes per code unit, so
    // the reader has to pick the encoding from the mark rather than assume UTF-8.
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
    // Renaming both the declaration and every use of z to q keeps the document valid, so rows are
    // matched through the namespace the root binds and not by the literal prefix.
    renamed.replace("xmlns:z=", "xmlns:q=").replace("z:row", "q:row");
    EXPECT_EQ(load(renamed).ids, (std::vector<data::Value>{int64_t(7)}));
}

// These are the number forms ADO writes: -.5000 with scale 4 reads as -0.5000, currency .25 comes
// back with four decimal places as 0.2500, timestamps keep their milliseconds, whitespace inside
// bin.hex is skipped (00ff, newline, 10 gives three bytes), and True is a boolean.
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
    // The numeric and timestamp columns are expected to carry these type codes, and the numeric
    // one keeps scale 4 from rs:scale.
    EXPECT_EQ(ds.FieldDefAt(0).adoType, 0x83);
    EXPECT_EQ(ds.FieldDefAt(0).scale, 4);
    EXPECT_EQ(ds.FieldDefAt(2).adoType, 0x87);
}

// Every row here fails with Invalid, even the cut-short document: column numbers must start at 1
// with no gaps, values must parse as their type and fit it (2147483648 is one past the 32-bit int
// maximum), forcenull must name a known column, an update needs its original, and the data may
// hold only rows and change elements.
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
        // Whatever the failure, the dataset must be left inactive, so a failed load never leaves a
        // half-built dataset open.
        EXPECT_FALSE(ds.Active());
    }
}

}  // namespace

namespace {

// The same data as the project's own binary writer puts it: a dataset of the given fields and rows, written
// as ADTG and read back.
void binaryTwin(const std::vector<data::FieldDef>& fields, const std::vector<std::vector<data::Value>>& rows,
                data::DataSet& twin) {
    // Fields are added before CreateDataSet, and each row is appended, filled by position and
    // posted, so the source holds exactly the given values.
    data::DataSet src;
    for (const auto& f : fields) src.AddField(f);
    src.CreateDataSet();
    for (const auto& row : rows) {
        src.Append();
        for (size_t i = 0; i < row.size(); ++i) src.Fields(int(i)).SetValue(row[i]);
        src.Post();
    }
    // The twin is whatever the ADTG reader makes of the saved bytes, so field types, precision,
    // scale and the required flag are as the binary path produces them.
    wire::LoadAdtg(wire::SaveRecordsetAdtg(src), twin);
}

// The ASSERTs stop the comparison when the field or record counts differ, since the loops below
// index both datasets with the same bounds.
void expectSameAsTwin(data::DataSet& xml, data::DataSet& twin) {
    ASSERT_EQ(xml.FieldCount(), twin.FieldCount());
    for (int f = 0; f < xml.FieldCount(); ++f) {
        const auto &x = xml.FieldDefAt(f), &y = twin.FieldDefAt(f);
        SCOPED_TRACE(x.name.toStdString());
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(int(x.type), int(y.type));
        EXPECT_EQ(x.precision, y.precision);
        EXPECT_EQ(x.scale, y.scale);
        EXPECT_EQ(x.required, y.required);
    }
    ASSERT_EQ(xml.RecordCount(), twin.RecordCount());
    for (int r = 0; r < xml.RecordCount(); ++r)
        for (int f = 0; f < xml.FieldCount(); ++f)
            EXPECT_EQ(xml.ValueAt(r, f), twin.ValueAt(r, f)) << "row " << r << " field " << f;
}

}  // namespace

// Each case gives one column as ADO's XML writes it, along with the fields and values that go
// through the binary round trip; the XML reader must produce the same definitions and values the
// binary reader does.
TEST(XmlRecordset, ReadsWhatAdoWritesAsItsBinaryTwinDoes) {
    using data::FieldType;
    const data::Value null = data::Null{};
    // Dereferences the parsed decimal, so every literal passed to it must parse.
    const auto dec = [](const char* s) { return data::Value(*data::Decimal::fromString(QString::fromLatin1(s))); };
    struct Case {
        const char* name;
        QByteArray columns;
        QByteArray rows;
        std::vector<data::FieldDef> fields;
        std::vector<std::vector<data::Value>> values;
    } cases[] = {
        {"no rs:maybenull: the column may hold Null",
         "<s:AttributeType name='T' rs:number='1'><s:datatype dt:type='string' dt:maxLength='20'/></s:AttributeType>",
         "<z:row T='a'/><z:row/>",
         {{"T", FieldType::String, 20}},
         {{QString("a")}, {null}}},
        {"rs:maybenull='false' without rs:nullable: the column is required",
         "<s:AttributeType name='T' rs:number='1'><s:datatype dt:type='string' dt:maxLength='20' "
         "rs:maybenull='false'/></s:AttributeType>",
         "<z:row T='a'/>",
         {{"T", FieldType::String, 20, 0, 0, true}},
         {{QString("a")}}},
        {"tabs, CR and LF written literally are kept",
         "<s:AttributeType name='T' rs:number='1' rs:nullable='true'><s:datatype dt:type='string' "
         "dt:maxLength='40'/></s:AttributeType>",
         "<z:row T='a\tb\r\nc\nd\re'/><z:row T='  lead and trail\t'/><z:row T='&#9;&#13;&#10;'/>",
         {{"T", FieldType::String, 40}},
         {{QString("a\tb\r\nc\nd\re")}, {QString("  lead and trail\t")}, {QString("\t\r\n")}}},
        {"scale 255 is not given",
         "<s:AttributeType name='N' rs:number='1' rs:nullable='true'><s:datatype dt:type='number' "
         "rs:dbtype='numeric' dt:maxLength='19' rs:precision='38' rs:scale='255'/></s:AttributeType>",
         "<z:row N='12.5'/><z:row N='-.125'/><z:row N='7'/>",
         {{"N", FieldType::Decimal, 0, 0, 255}},
         {{dec("12.5")}, {dec("-0.125")}, {dec("7")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data::DataSet xml;
        wire::LoadXmlRecordset(doc(c.columns, c.rows), xml);
        data::DataSet twin;
        binaryTwin(c.fields, c.values, twin);
        expectSameAsTwin(xml, twin);
    }
}

// With precision and scale both 255 the field reports 0 for each, and values keep exactly the
// digits written (123.456 and -1), unlike ValueForms, where scale 4 pads -.5 to -0.5000.
TEST(XmlRecordset, PrecisionAndScale255AreNotGiven) {
    data::DataSet ds;
    wire::LoadXmlRecordset(doc("<s:AttributeType name='N' rs:number='1'><s:datatype dt:type='number' "
                               "rs:dbtype='decimal' rs:precision='255' rs:scale='255'/></s:AttributeType>",
                               "<z:row N='123.456'/><z:row N='-1'/>"),
                           ds);
    EXPECT_EQ(ds.FieldDefAt(0).precision, 0);
    EXPECT_EQ(ds.FieldDefAt(0).scale, 0);
    ASSERT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(std::get<data::Decimal>(ds.ValueAt(0, 0)).toString(), "123.456");
    EXPECT_EQ(std::get<data::Decimal>(ds.ValueAt(1, 0)).toString(), "-1");
}

// Names made only of blanks or tabs, in name or rs:name, are rejected even when they follow a
// valid column, and so is a schema with no columns; in every case the dataset stays inactive with
// no fields, so the valid first column is not kept either.
TEST(XmlRecordset, ColumnsWithoutNamesAreDecodingErrors) {
    const struct {
        const char* name;
        QByteArray columns;
    } cases[] = {
        {"name of blanks", "<s:AttributeType name='  ' rs:number='1'><s:datatype dt:type='int'/></s:AttributeType>"},
        {"real name of blanks", "<s:AttributeType name='A' rs:name=' \t' rs:number='1'><s:datatype dt:type='int'/>"
                                "</s:AttributeType>"},
        {"blank second column after a good one",
         "<s:AttributeType name='A' rs:number='1'><s:datatype dt:type='int'/></s:AttributeType>"
         "<s:AttributeType name=' ' rs:number='2'><s:datatype dt:type='int'/></s:AttributeType>"},
        {"schema without columns", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::DataSet ds;
        EXPECT_THROW(wire::LoadRecordset(doc(c.columns, "<z:row A='1'/>"), ds), wire::DecodeError);
        EXPECT_FALSE(ds.Active());
        EXPECT_EQ(ds.FieldCount(), 0);  // no field of the damaged schema is left behind
    }
}
