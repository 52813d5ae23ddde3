// Reader of the XML persisted ADO recordset into a DataSet.
//
//   <xml xmlns:s=... xmlns:dt=... xmlns:rs=... xmlns:z=...>
//     <s:Schema id='RowsetSchema'><s:ElementType name='row'>
//       <s:AttributeType name='COL' rs:number='n' [rs:nullable] [rs:name] [rs:write]>
//         <s:datatype dt:type [rs:dbtype] dt:maxLength [rs:scale] [rs:precision] [rs:fixedlength] [rs:long]
//                     [rs:maybenull]/>
//     <rs:data>
//       <z:row COL='v' .../>                                     an absent attribute is Null
//       <rs:insert><z:row .../></rs:insert>                      pending inserts
//       <rs:update><rs:original><z:row/></rs:original><z:row rs:forcenull='A B'/></rs:update>
//       <rs:delete><z:row/></rs:delete>                          pending deletes (left out)
// Prefixes are taken from the root's namespace declarations, falling back to ADO's own.
#include "platform/wire/AdtgTypes.h"
#include "platform/wire/Recordset.h"

#include <pugixml.hpp>

#include <QDate>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <vector>

namespace wire {
namespace {

using namespace adtg;

// Namespace URIs that namesOf compares exactly against the root's xmlns declarations, to learn the
// prefix each part of the format uses in this document.
constexpr const char* kUriS = "uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882";
constexpr const char* kUriDt = "uuid:C2F41010-65B3-11d1-A29F-00AA00C14882";
constexpr const char* kUriRs = "urn:schemas-microsoft-com:rowset";
constexpr const char* kUriZ = "#RowsetSchema";

// Schema and row faults go through here as Invalid, with the node's byte offset in the document;
// offset_debug gives -1 when pugixml has no offset, which is clamped to 0.
[[noreturn]] void invalid(const pugi::xml_node& at, const std::string& what) {
    throw DecodeError(DecodeFault::Invalid, size_t(std::max<ptrdiff_t>(0, at.offset_debug())), what);
}

struct Names {
    std::string s = "s", dt = "dt", rs = "rs", z = "z";
    // Builds the qualified name as written in the document, e.g. "rs" and "number" give
    // "rs:number"; all lookups compare these strings rather than resolved namespaces.
    std::string q(const std::string& prefix, const char* local) const { return prefix + ":" + local; }
};

// Only attributes starting with "xmlns:" count, so a default xmlns declaration is ignored. A
// prefix bound to one of the four URIs replaces the built-in one, a later declaration of the same
// URI wins, and prefixes bound to other URIs are skipped.
Names namesOf(const pugi::xml_node& root) {
    Names n;
    for (const auto& a : root.attributes()) {
        const std::string name = a.name();
        if (name.rfind("xmlns:", 0) != 0) continue;
        const std::string prefix = name.substr(6);
        const std::string uri = a.value();
        if (uri == kUriS) n.s = prefix;
        else if (uri == kUriDt) n.dt = prefix;
        else if (uri == kUriRs) n.rs = prefix;
        else if (uri == kUriZ) n.z = prefix;
    }
    return n;
}

// Whole-string parse: empty text, a sign, trailing characters or a value beyond uint64 all fail,
// so "12a" and "-1" are rejected.
bool parseUnsigned(const char* s, uint64_t& out) {
    const char* end = s + std::strlen(s);
    auto r = std::from_chars(s, end, out);
    return r.ec == std::errc() && r.ptr == end && r.ptr != s;
}

// An absent attribute reads as the empty string and counts as false, as does any other spelling
// such as "TRUE".
bool flag(const pugi::xml_node& n, const std::string& name) {
    const char* v = n.attribute(name.c_str()).value();
    return std::strcmp(v, "true") == 0 || std::strcmp(v, "True") == 0 || std::strcmp(v, "1") == 0;
}

// Returns 0 for an unknown dt:type, which readSchema rejects. For "number" and "dateTime" the
// dbtype picks the variant, e.g. number with currency gives kCurrency and number without a dbtype
// kNumeric; for "string" only dbtype "str" gives kAnsi, anything else kWide.
uint16_t dbTypeOf(const std::string& type, const std::string& dbtype) {
    static const std::map<std::string, uint16_t> plain = {
        {"i1", kI1}, {"ui1", kUI1}, {"i2", kI2}, {"ui2", kUI2}, {"int", kI4}, {"i4", kI4}, {"ui4", kUI4},
        {"i8", kI8}, {"ui8", kUI8}, {"r4", kR4}, {"float", kR8}, {"r8", kR8}, {"boolean", kBool},
        {"date", kDbDate}, {"time", kDbTime}, {"uuid", kGuid}, {"bin.hex", kBytes}, {"bin.base64", kBytes},
    };
    if (type == "number") {
        if (dbtype == "currency") return kCurrency;
        if (dbtype == "decimal") return kDecimal;
        if (dbtype == "varnumeric") return kVarNumeric;
        return kNumeric;
    }
    if (type == "dateTime") {
        if (dbtype == "variantdate") return kOleDate;
        if (dbtype == "filetime") return kFileTime;
        return kDbTimeStamp;
    }
    if (type == "string") return dbtype == "str" ? kAnsi : kWide;
    const auto it = plain.find(type);
    return it == plain.end() ? 0 : it->second;
}

// attr is the key for cell lookup in rows and forcenull lists, and may differ from the field name
// taken from rs:name; base64 picks the binary text form for kBytes.
struct XmlColumn {
    std::string attr;  // attribute name in the rows
    WireColumn wire;
    bool base64 = false;
};

// Fills defs in step with the returned columns, so column i of the result is field i of the
// dataset; columns are ordered by rs:number, not by their order in the document.
std::vector<XmlColumn> readSchema(const pugi::xml_node& schema, const Names& ns, std::vector<data::FieldDef>& defs) {
    const pugi::xml_node element = schema.child(ns.q(ns.s, "ElementType").c_str());
    if (!element) invalid(schema, "schema without a row type");
    std::vector<std::pair<uint64_t, pugi::xml_node>> numbered;
    const std::string attributeType = ns.q(ns.s, "AttributeType");  // the iteration keeps the pointer
    for (const auto& a : element.children(attributeType.c_str())) {
        uint64_t number = 0;
        if (!parseUnsigned(a.attribute(ns.q(ns.rs, "number").c_str()).value(), number) || number == 0 ||
            number > 0xFFFF)
            invalid(a, "column without a valid number");
        numbered.emplace_back(number, a);
    }
    // After sorting, position i must hold number i+1, which rejects gaps and duplicates: numbers
    // 2, 1, 3 pass as 1, 2, 3, while 1, 1, 2 fail at the second entry.
    std::sort(numbered.begin(), numbered.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<XmlColumn> cols;
    for (size_t i = 0; i < numbered.size(); ++i) {
        const pugi::xml_node a = numbered[i].second;
        if (numbered[i].first != i + 1) invalid(a, "column numbers are not 1 to n");
        pugi::xml_node type = a.child(ns.q(ns.s, "datatype").c_str());
        if (!type) type = a;  // the type attributes may sit on the column itself
        XmlColumn c;
        c.attr = a.attribute("name").value();
        const char* realName = a.attribute(ns.q(ns.rs, "name").c_str()).value();
        // The row attribute name stands in as field name when rs:name is absent or empty; a name
        // of only whitespace is rejected.
        const QString fieldName = QString::fromUtf8(*realName ? realName : c.attr.c_str());
        if (fieldName.trimmed().isEmpty()) invalid(a, "column without a name");
        const std::string dtType = type.attribute(ns.q(ns.dt, "type").c_str()).value();
        c.wire.dbType = dbTypeOf(dtType, type.attribute(ns.q(ns.rs, "dbtype").c_str()).value());
        if (c.wire.dbType == 0) invalid(type, "unknown column type " + dtType);
        c.base64 = dtType == "bin.base64";
        uint64_t v = 0;
        const char* maxLength = type.attribute(ns.q(ns.dt, "maxLength").c_str()).value();
        // A nonzero width from fixedWidth overrides any dt:maxLength; otherwise a given maxLength
        // must parse and not exceed kUnlimited, and an absent one means kUnlimited.
        const int width = fixedWidth(c.wire.dbType);
        if (width) {
            c.wire.maxLength = uint32_t(width);  // the text form declares its own width for dates
        } else if (*maxLength) {
            if (!parseUnsigned(maxLength, v) || v > kUnlimited) invalid(type, "bad maxLength");
            c.wire.maxLength = uint32_t(v);
        } else {
            c.wire.maxLength = kUnlimited;
        }
        // Precision may go up to kNotGiven; scale must be at most kMaxScale unless it is exactly
        // kNotGiven. Absent attributes leave the WireColumn defaults.
        const char* precision = type.attribute(ns.q(ns.rs, "precision").c_str()).value();
        if (*precision) {
            if (!parseUnsigned(precision, v) || v > kNotGiven) invalid(type, "bad precision");
            c.wire.precision = uint32_t(v);
        }
        const char* scale = type.attribute(ns.q(ns.rs, "scale").c_str()).value();
        if (*scale) {
            if (!parseUnsigned(scale, v) || (v > uint64_t(kMaxScale) && v != kNotGiven)) invalid(type, "bad scale");
            c.wire.scale = int32_t(v);
        }
        // rs:write and rs:nullable are read from the column element, rs:fixedlength, rs:long and
        // rs:maybenull from the datatype element, or from the column itself when it has none.
        if (flag(a, ns.q(ns.rs, "write"))) c.wire.flags |= kFlagWrite;
        if (flag(type, ns.q(ns.rs, "fixedlength"))) c.wire.flags |= kFlagFixed;
        if (flag(a, ns.q(ns.rs, "nullable"))) c.wire.flags |= kFlagNullable;
        // ADO writes rs:maybenull only when it is false.
        const pugi::xml_attribute maybeNull = type.attribute(ns.q(ns.rs, "maybenull").c_str());
        // So an absent rs:maybenull sets the flag, and a present one sets it only when it reads as
        // true.
        if (!maybeNull || flag(type, ns.q(ns.rs, "maybenull"))) c.wire.flags |= kFlagMayBeNull;
        if (flag(type, ns.q(ns.rs, "long"))) c.wire.flags |= kFlagLong;
        defs.push_back(fieldDefFor(fieldName, c.wire));
        cols.push_back(std::move(c));
    }
    // An ElementType with no AttributeType children passes the numbering loop untouched and fails
    // here.
    if (cols.empty()) invalid(element, "schema without columns");
    return cols;
}

// "2001-02-03", "04:05:06", "2001-02-03T04:05:06[.fraction]"
bool digits(const char*& s, int n, int& out) {
    out = 0;
    for (int i = 0; i < n; ++i, ++s) {
        if (*s < '0' || *s > '9') return false;
        out = out * 10 + (*s - '0');
    }
    return true;
}

// A leading '-' negates the year; QDate::isValid rejects impossible days such as 2001-02-30. s is
// left just after the day, so callers decide what may follow.
bool parseDate(const char*& s, int& y, int& m, int& d) {
    bool negative = *s == '-';
    if (negative) ++s;
    if (!digits(s, 4, y) || *s++ != '-' || !digits(s, 2, m) || *s++ != '-' || !digits(s, 2, d)) return false;
    if (negative) y = -y;
    return QDate::isValid(y, m, d);
}

// Fraction digits are weighted from 100 down: ".5" gives 500 ms, ".25" 250, and ".1239" 123
// because the fourth digit is multiplied by 0. A '.' with no digit after it fails, and the range
// check rejects "24:00:00" and "23:59:60".
bool parseTime(const char*& s, int& h, int& mi, int& sec, int& msec) {
    msec = 0;
    if (!digits(s, 2, h) || *s++ != ':' || !digits(s, 2, mi) || *s++ != ':' || !digits(s, 2, sec)) return false;
    if (*s == '.') {
        ++s;
        int scale = 100;
        if (*s < '0' || *s > '9') return false;
        for (; *s >= '0' && *s <= '9'; ++s, scale /= 10) msec += (*s - '0') * scale;
    }
    return h < 24 && mi < 60 && sec < 60;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends to out, pairing digits high nibble first and skipping whitespace anywhere: "0a 1B" gives
// 0A 1B and "0 a" gives 0A. An odd digit count fails, as does any other character.
bool parseHex(const char* s, QByteArray& out) {
    int hi = -1;
    for (; *s; ++s) {
        if (*s == ' ' || *s == '\t' || *s == '\r' || *s == '\n') continue;
        const int v = hexValue(*s);
        if (v < 0) return false;
        if (hi < 0) {
            hi = v;
        } else {
            out.append(char(hi << 4 | v));
            hi = -1;
        }
    }
    return hi < 0;
}

// Trims whitespace and adds the missing leading zero, so ".5" becomes "0.5" and "-.5" becomes
// "-0.5" before Decimal::fromString reads it.
bool parseDecimal(const char* s, data::Decimal& out) {
    QString text = QString::fromLatin1(s).trimmed();
    if (text.startsWith(u'.')) text.prepend(u'0');
    else if (text.startsWith(u"-.")) text.insert(1, u'0');
    const auto d = data::Decimal::fromString(text);
    if (!d) return false;
    out = *d;
    return true;
}

// One cell: its text (nullptr for Null) to a typed value; false when the text is not of the column's type.
bool parseValue(const XmlColumn& c, const char* s, data::Value& out) {
    // nullptr comes from an absent attribute or a forcenull name; an empty string is not Null and
    // is parsed by the column's type, so an empty integer cell fails.
    if (!s) {
        out = data::Null{};
        return true;
    }
    const char* end = s + std::strlen(s);
    switch (c.wire.dbType) {
    // Narrower types are parsed as int64 and range-checked by type: "256" fails for kUI1 and "-1"
    // for kUI4, and a leading '+' or trailing text fails.
    case kI1: case kI2: case kI4: case kI8: case kUI1: case kUI2: case kUI4: {
        int64_t v = 0;
        auto r = std::from_chars(s, end, v);
        if (r.ec != std::errc() || r.ptr != end) return false;
        static const std::map<uint16_t, std::pair<int64_t, int64_t>> ranges = {
            {kI1, {INT8_MIN, INT8_MAX}}, {kI2, {INT16_MIN, INT16_MAX}}, {kI4, {INT32_MIN, INT32_MAX}},
            {kI8, {INT64_MIN, INT64_MAX}}, {kUI1, {0, UINT8_MAX}}, {kUI2, {0, UINT16_MAX}}, {kUI4, {0, UINT32_MAX}}};
        const auto& range = ranges.at(c.wire.dbType);
        if (v < range.first || v > range.second) return false;
        out = v;
        return true;
    }
    // kUI8 values can exceed INT64_MAX, so they are kept as a Decimal with scale 0;
    // "18446744073709551615" is accepted.
    case kUI8: {
        uint64_t v = 0;
        if (!parseUnsigned(s, v)) return false;
        out = data::Decimal{static_cast<__int128>(v), 0};
        return true;
    }
    // Parsed at float precision and then widened, so "0.1" yields the float nearest 0.1, not the
    // double nearest it.
    case kR4: {
        float f = 0;
        auto r = std::from_chars(s, end, f);
        if (r.ec != std::errc() || r.ptr != end) return false;
        out = double(f);
        return true;
    }
    case kR8: {
        double d = 0;
        auto r = std::from_chars(s, end, d);
        if (r.ec != std::errc() || r.ptr != end) return false;
        out = d;
        return true;
    }
    // A value that fitsExact rejects for the column's type fails; currency values are then passed
    // through rescaled(4).
    case kCurrency: case kDecimal: case kNumeric: case kVarNumeric: {
        data::Decimal d;
        if (!parseDecimal(s, d) || !fitsExact(c.wire.dbType, d)) return false;
        out = c.wire.dbType == kCurrency ? d.rescaled(4) : d;
        return true;
    }
    case kBool:
        if (!std::strcmp(s, "True") || !std::strcmp(s, "true") || !std::strcmp(s, "1")) out = true;
        else if (!std::strcmp(s, "False") || !std::strcmp(s, "false") || !std::strcmp(s, "0")) out = false;
        else return false;
        return true;
    case kDbDate: {
        int y, m, d;
        // Anything after the day, such as a time part, fails for a date-only column.
        if (!parseDate(s, y, m, d) || *s) return false;
        out = QDate(y, m, d);
        return true;
    }
    case kDbTime: {
        int h, mi, sec, msec;
        if (!parseTime(s, h, mi, sec, msec) || *s) return false;
        out = QTime(h, mi, sec, msec);
        return true;
    }
    // The time part is optional, so "2001-02-03" gives midnight. The year must be at least 1;
    // further, OLE dates need 100 to 9999 and FILETIME columns 1601 or later, so "1600-12-31"
    // fails for kFileTime.
    case kOleDate: case kFileTime: case kDbTimeStamp: {
        int y, m, d, h = 0, mi = 0, sec = 0, msec = 0;
        if (!parseDate(s, y, m, d)) return false;
        if (*s == 'T' && !parseTime(++s, h, mi, sec, msec)) return false;
        if (*s || y < 1) return false;
        // What the binary form of the column can hold.
        if (c.wire.dbType == kOleDate && (y < 100 || y > 9999)) return false;
        if (c.wire.dbType == kFileTime && y < 1601) return false;
        out = QDateTime(QDate(y, m, d), QTime(h, mi, sec, msec));
        return true;
    }
    case kBytes: {
        QByteArray b;
        if (c.base64) {
            // An invalid base64 character fails the cell rather than being skipped.
            auto r = QByteArray::fromBase64Encoding(QByteArray(s), QByteArray::AbortOnBase64DecodingErrors);
            if (!r) return false;
            b = *r;
        } else if (!parseHex(s, b)) {
            return false;
        }
        out = b;
        return true;
    }
    case kGuid: {
        uint8_t b[16];
        // The text itself becomes the value; guidFromText only decides whether it is accepted.
        out = QString::fromUtf8(s, end - s);
        return guidFromText(std::get<QString>(out), b);
    }
    // Every other type, kAnsi and kWide included, keeps the text decoded as UTF-8.
    default:
        out = QString::fromUtf8(s, end - s);
        return true;
    }
}

// Dispatches on the value's variant alternative to the matching Loader call for field f; text is
// handed over as UTF-16 code units, two bytes each.
void append(data::DataSet::Loader& l, int f, const data::Value& v) {
    struct Put {
        data::DataSet::Loader& l;
        int f;
        void operator()(const data::Null&) const { l.appendNull(f); }
        void operator()(bool b) const { l.appendBool(f, b); }
        void operator()(int64_t i) const { l.appendInt(f, i); }
        void operator()(double d) const { l.appendDouble(f, d); }
        void operator()(const data::Decimal& d) const { l.appendDecimal(f, d); }
        void operator()(const QDate& d) const { l.appendDate(f, d.year(), d.month(), d.day()); }
        void operator()(const QTime& t) const { l.appendTime(f, t.hour(), t.minute(), t.second(), t.msec()); }
        void operator()(const QDateTime& dt) const {
            const QDate d = dt.date();
            const QTime t = dt.time();
            l.appendDateTime(f, d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec());
        }
        void operator()(const QString& s) const {
            l.appendText(f, reinterpret_cast<const char*>(s.utf16()), size_t(s.size()) * 2,
                         s.isEmpty() ? data::DataSet::TextEncoding::Gbk : data::DataSet::TextEncoding::Utf16);
        }
        void operator()(const QByteArray& b) const { l.appendBytes(f, b.constData(), size_t(b.size())); }
    };
    std::visit(Put{l, f}, v);
}

class RowReader {
public:
    // cols is held by reference and must outlive the reader; cells_ points into the pugixml
    // document's attribute values, so the document must outlive them too.
    RowReader(const std::vector<XmlColumn>& cols, const Names& ns)
        : cols_(cols), forceNull_(ns.q(ns.rs, "forcenull")), row_(ns.q(ns.z, "row")), cells_(cols.size()) {}

    const std::string& rowName() const { return row_; }

    // The cell texts of a row element; with keep, columns the element does not name keep their texts.
    void read(const pugi::xml_node& row, bool keep) {
        // Columns the element lacks become Null, or with keep retain the text of the previous
        // read, which is how an update's changed row inherits its original's values.
        for (size_t i = 0; i < cols_.size(); ++i) {
            const pugi::xml_attribute a = row.attribute(cols_[i].attr.c_str());
            if (a) cells_[i] = a.value();
            else if (!keep) cells_[i] = nullptr;
        }
        // forcenull is a space-separated list of attribute names applied after the copy above, so
        // it wins over a value on the same element; empty tokens from repeated spaces are skipped,
        // e.g. "A  B" nulls A and B.
        const std::string names = row.attribute(forceNull_.c_str()).value();
        size_t at = 0;
        while (at < names.size()) {
            size_t end = names.find(' ', at);
            if (end == std::string::npos) end = names.size();
            const std::string name = names.substr(at, end - at);
            at = end + 1;
            if (name.empty()) continue;
            auto it = std::find_if(cols_.begin(), cols_.end(), [&](const XmlColumn& c) { return c.attr == name; });
            if (it == cols_.end()) invalid(row, "forcenull names an unknown column " + name);
            cells_[size_t(it - cols_.begin())] = nullptr;
        }
    }

    // Parses the whole row before the dataset sees any of it.
    void commitRow(data::DataSet::Loader& l, const pugi::xml_node& at) {
        // Every cell is parsed before any append, so a bad cell throws before the loader receives
        // part of a row; values_ is reused from row to row.
        values_.resize(cols_.size());
        for (size_t i = 0; i < cols_.size(); ++i)
            if (!parseValue(cols_[i], cells_[i], values_[i]))
                invalid(at, "value of column " + cols_[i].attr + " is not of its type");
        for (size_t i = 0; i < cols_.size(); ++i) append(l, int(i), values_[i]);
        l.endRow();
    }

private:
    const std::vector<XmlColumn>& cols_;
    std::string forceNull_;
    std::string row_;
    std::vector<const char*> cells_;
    std::vector<data::Value> values_;
};

}  // namespace

void LoadXmlRecordset(QByteArrayView bytes, data::DataSet& ds) {
    pugi::xml_document doc;
    // Without attribute whitespace conversion and end-of-line normalisation: ADO writes tabs, CR and LF
    // literally inside values, and the binary form keeps them.
    constexpr unsigned kParse = pugi::parse_default & ~(pugi::parse_wconv_attribute | pugi::parse_eol);
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), size_t(bytes.size()), kParse);
    if (!parsed)  // pugixml cannot tell a cut document from a malformed one
        throw DecodeError(DecodeFault::Invalid, size_t(std::max<ptrdiff_t>(0, parsed.offset)),
                          std::string("XML recordset: ") + parsed.description());
    const pugi::xml_node root = doc.document_element();
    // The root must be named exactly "xml", without a prefix, before its namespace declarations
    // are read.
    if (std::strcmp(root.name(), "xml") != 0) invalid(root, "not an XML recordset");
    const Names ns = namesOf(root);
    const pugi::xml_node schema = root.child(ns.q(ns.s, "Schema").c_str());
    if (!schema) invalid(root, "XML recordset without a schema");
    std::vector<data::FieldDef> defs;
    const std::vector<XmlColumn> cols = readSchema(schema, ns, defs);
    // A missing rs:data gives a null node with no children, so the dataset gets the schema and no
    // rows.
    const pugi::xml_node rows = root.child(ns.q(ns.rs, "data").c_str());

    const std::string insertName = ns.q(ns.rs, "insert"), updateName = ns.q(ns.rs, "update"),
                      deleteName = ns.q(ns.rs, "delete"), originalName = ns.q(ns.rs, "original");
    // Rows reach the loader in document order, pending inserts and updated rows mixed with plain
    // ones, one endRow each.
    loadRows(ds, std::move(defs), 0, [&](data::DataSet::Loader& l) {
        RowReader r(cols, ns);
        for (const auto& n : rows.children()) {
            if (n.type() != pugi::node_element) continue;
            const std::string name = n.name();
            if (name == r.rowName()) {
                r.read(n, false);
                r.commitRow(l, n);
            } else if (name == insertName) {
                for (const auto& row : n.children(r.rowName().c_str())) {
                    r.read(row, false);
                    r.commitRow(l, row);
                }
            } else if (name == updateName) {
                // rs:original holds the row as it was; the z:row after it holds the changed columns.
                bool haveOriginal = false;
                for (const auto& part : n.children()) {
                    if (part.type() != pugi::node_element) continue;
                    if (originalName == part.name()) {
                        const pugi::xml_node original = part.child(r.rowName().c_str());
                        if (!original) invalid(part, "update without its original row");
                        r.read(original, false);
                        haveOriginal = true;
                    } else if (r.rowName() == part.name()) {
                        if (!haveOriginal) invalid(part, "changed row without its original");
                        r.read(part, true);
                        r.commitRow(l, part);
                        haveOriginal = false;
                    } else {
                        invalid(part, std::string("unknown element ") + part.name());
                    }
                }
            } else if (name != deleteName) {
                invalid(n, "unknown element " + name);
            }
        }
    });
}

}  // namespace wire
