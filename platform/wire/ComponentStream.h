// Binary component stream ("TPF0") of a query or stored-procedure component: what the server reads to learn
// the SQL lines, the procedure and the parameters of a request.
//
// Layout:
//   "TPF0"; [filer flags byte F0..FF, with a tagged integer child position when flag 2 is set];
//   class name and component name as short strings (length byte + bytes);
//   properties: short-string name (nested ones dotted: "SQL.Strings") + one tagged value, ended by 00;
//   child components, ended by 00.
// Value tags:
//   00 Null (and list end)  01 list of values until 00  02/03/04/13 integer in 1/2/4/8 bytes
//   05 10-byte extended  0F single  15 double  06 short string  0C long string (Int32 length)
//   07 identifier  08/09 False/True  0A binary (Int32 length)  0B set of short strings ended by an empty one
//   0D nil  0E collection of items (optional integer, 01, properties, 00) until 00
//   10 currency (Int64 x 10000)  11 date (double, days since 1899-12-30)
//   12 wide string (Int32 count of UTF-16 units + UTF-16LE)  14 UTF-8 string (Int32 length)
// Written properties, in this order, each only when not default: ProcedureName (wide string),
// Parameters (always; an empty one as 0E 00), SQL.Strings (one 06/0C GBK string per line; not for a
// component with a ProcedureName, which has no SQL property).
// Parameter items: Name (wide string), Attributes (set), DataType and Direction (identifiers),
// NumericScale, Precision, Size (integers, Size only when positive), Value (always).
#pragma once

#include "platform/data/Query.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

namespace wire {

// What the stream carries of a component.
struct ComponentDesc {
    QString ClassName;  // TADOQuery or TADOStoredProc
    QString Name;       // component name, may be empty
    QStringList SQL;
    QString ProcedureName;
    std::vector<data::Parameter> Parameters;
};

ComponentDesc DescribeComponent(const data::Query& q);

// Writes the stream. Value kinds: Null 00, bool 08/09, integers in the smallest of 02/03/04/13, double 05,
// Decimal as currency 10 when it holds in 4 decimals (else a wide string of its numeral), QDate/QTime/QDateTime
// as date 11, QString as wide string 12, QByteArray as binary 0A. Throws text::EncodingError for an SQL line
// or a name that GBK cannot hold, std::length_error for a name over 255 bytes and std::invalid_argument for a
// DataType that is not an identifier.
QByteArray WriteComponent(const ComponentDesc& c);
QByteArray WriteComponent(const data::Query& q);

// Reads a stream written by the above or by the VCL. Accepts every string tag for strings and every value tag
// above for Value (date 11 comes back as QDateTime, currency 10 as Decimal with scale 4, a list of byte-sized
// integers as QByteArray); skips unknown properties and child components by their tags.
// Throws DecodeError: Truncated when the bytes end early, Invalid for a bad signature, unknown tag, negative
// length, text that is not of its encoding, nesting deeper than 64, or bytes after the component.
ComponentDesc ReadComponent(QByteArrayView bytes);

}  // namespace wire
