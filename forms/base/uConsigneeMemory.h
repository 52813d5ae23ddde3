// The consignee memory: a document's consignee (name, address, mobile, phone, post code) becomes one of the
// customer's consignees (shrxx) unless the customer already has one with the same name, address and mobile.
// Goods-out, order and return-request saves end with it.
#pragma once

#include <QString>

// The insert for the document DocId of HeaderTable (columns shrxm, shdz, shrdh, shrsj, shyb); nothing is
// added when name, address or mobile is empty.
QString ConsigneeMemorySql(const QString& HeaderTable, const QString& DocId, const QString& CustomerId);
