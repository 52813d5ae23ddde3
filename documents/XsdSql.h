// Sales notes (xsd/xsdmx): the seller's confirmation of what of its shipment is sold. The number, the save
// batch with the shipment's sold quantities and confirmation columns, the look-ups of the sales-note
// editor and the month-end rule. Pure functions over plain records; values through QuotedStr or SqlNum.
#pragma once

#include "documents/uDocLines.h"
#include "forms/base/uVouchSql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Sales-note kind (xsd.lx): 1 the customer is a dealer, 2 a hospital. Both share one number sequence:
// "XSD" + the date yyyyMMdd + three digits per company and day, behind company code + "-" for outside
// warehouses (CodePrefix).
DocNumberRule XsdNumberRule(const QString& DealerId, const QString& DealerCode, bool CodePrefix, const QDate& Date);

struct XsdHeader {
    QString Id;
    QString DealerId;
    QString CustomerId;
    QString OperatorId;
    QDate Date;
    QString Number;
    QString Remark;
    int Lx = 1;
    QString BmId, RyId, YyId;
    QString FhdId, FhdBm;
    std::optional<int> Ssts;  // surgery count; none: NULL
};

struct XsdLine : DocLine {
    QString Id;  // the saved line; empty for a line not saved yet
};

// New: the earlier notes of the shipment removed, the insert. Edit: the update of the header.
QStringList XsdHeadSql(const XsdHeader& H, bool Edit);
// The lines: saved lines updated in place (their id, and what surgery registrations keep on them, stay),
// lines no longer in the note deleted, new lines inserted; then, with a shipment, its sold quantities from
// all of this seller's note lines, its confirmation columns and its fees tied to the note; the totals.
QStringList XsdBodySql(const XsdHeader& H, const std::vector<XsdLine>& Lines, bool Edit);

// Header (customer from dealer for kind 1, yy for kind 2; department, salesman, hospital), lines, fees.
QStringList XsdLoadSql(int Lx, const QString& Id);
// The seller's shipments (customer kind by radio index: 0 dealer, 1 hospital) with a line still open.
QString XsdShipmentPickerSql(const QString& DealerId, int RadioIndex);
// The shipment's lines less returned and sold, and its fees.
QStringList XsdShipmentLinesSql(const QString& FhdId);
// The shipment as a confirming opener presets the note: did2, khmc, yyid, yymc, bz, lx.
QString XsdShipmentHeadSql(const QString& FhdId);
QString XsdDuplicateSql(const QString& DealerId, const QString& FhdId, const QString& EditId);
// The shipment's fee amount for the print.
QString XsdPrintFeeSql(const QString& NoteId);

// Head-level outside warehouses may not confirm on the last day of the server's month or the day before,
// except for the exempt customer.
bool MonthEndBlocked(const QDateTime& ServerTime, bool HeadLevelOutWarehouse, const QString& CustomerId,
                     const QString& ExemptCustomer);
