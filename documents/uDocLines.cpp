// Reading document lines from a detail table.
#include "documents/uDocLines.h"

// A field missing from the row set gives an index below 0 and is treated like null.
QString FieldText(const data::DataSet& Rows, int Row, QStringView Field) {
    const int f = Rows.FieldIndex(Field);
    return f < 0 || Rows.IsNullAt(Row, f) ? QString() : Rows.StringAt(Row, f);
}

std::optional<double> FieldNumber(const data::DataSet& Rows, int Row, QStringView Field) {
    const int f = Rows.FieldIndex(Field);
    if (f < 0 || Rows.IsNullAt(Row, f)) return std::nullopt;
    // The value converts through data::valueToDouble, so a numeric field read as text still yields
    // a number.
    return data::valueToDouble(Rows.ValueAt(Row, f));
}

DocLine ReadDocLine(const data::DataSet& t, int r) {
    DocLine l;
    l.Ckid = FieldText(t, r, u"ckid");
    l.Cpbm = FieldText(t, r, u"cpbm");
    l.Ph = FieldText(t, r, u"ph");
    l.Xlh = FieldText(t, r, u"xlh");
    l.Txm = FieldText(t, r, u"txm");
    l.Scrq = FieldText(t, r, u"scrq");
    l.Yxq = FieldText(t, r, u"yxq");
    // A missing or null quantity becomes 0, and the int cast truncates, so 2.7 becomes 2.
    l.Sl = int(FieldNumber(t, r, u"sl").value_or(0));
    // The prices keep "none" rather than 0, so a missing price stays distinct from a zero price.
    l.Jg = FieldNumber(t, r, u"jg");
    l.Ssjg = FieldNumber(t, r, u"ssjg");
    l.FhdId = FieldText(t, r, u"fhdid");
    l.FhdmxId = FieldText(t, r, u"fhdmxid");
    l.Fhzbid = FieldText(t, r, u"fhzbid");
    l.Ddbm = FieldText(t, r, u"ddbm");
    l.Cpfjxx = FieldText(t, r, u"cpfjxx");
    return l;
}
