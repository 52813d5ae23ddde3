// Delivery addresses (consignees of a company, table shrxx): the dialog's check and the page's SQL.
#pragma once

#include <QString>
#include <QStringList>

struct ConsigneeRecord {
    QString Name;      // shrxm
    QString Address;   // shdz
    QString Phone;     // dh
    QString Mobile;    // sj
    QString PostCode;  // yb
};
// One line per empty field, each ending in a line break; empty when all five are filled (blanks count as
// filled).
QString CheckConsignee(const ConsigneeRecord& r);

QString InsertConsigneeSql(const QString& DealerId, const ConsigneeRecord& r);
QString UpdateConsigneeSql(const QString& Id, const ConsigneeRecord& r);
// A hard delete; no log line.
QString DeleteConsigneeSql(const QString& Id);
