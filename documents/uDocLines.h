// A line of the documents made from a shipment (receipts, returns, sales notes) as their editors read it
// from the detail table, and the two field reads the editors share.
#pragma once

#include "platform/data/DataSet.h"

#include <QString>
#include <optional>

struct DocLine {
    QString Ckid, Cpbm, Ph, Xlh, Txm, Scrq, Yxq;
    int Sl = 0;
    std::optional<double> Jg, Ssjg;
    QString FhdId, FhdmxId, Fhzbid, Ddbm, Cpfjxx;  // source shipment and line, its order, the product's extras
};

// A field's text of a row; empty when the field is absent or null.
QString FieldText(const data::DataSet& Rows, int Row, QStringView Field);
// A field's number of a row; none when the field is absent or null.
std::optional<double> FieldNumber(const data::DataSet& Rows, int Row, QStringView Field);
// Row of Rows as a line; absent fields stay empty or 0.
DocLine ReadDocLine(const data::DataSet& Rows, int Row);
