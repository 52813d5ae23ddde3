// Receiving-side documents (shd/shdmx): receipts of a shipment (kind 1), sales returns (2) and returns to
// stock (3). The kind table, the number, the statements of the save batch and of the delete, the look-ups
// of the receipt editor and its line checks. Pure functions over plain records; every value placed in SQL
// goes through QuotedStr or SqlNum.
#pragma once

#include "documents/uDocLines.h"
#include "forms/base/uVouchSql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// ---- kinds -------------------------------------------------------------------------------------------

// Receipt kind (shd.lx): 1 receipt, 2 sales return (from a dealer customer), 3 return to stock (from a hospital).
QString ShdTitle(int Lx);          // "收货单", "销售退货单", "返库单"
QString ShdCaption(int Lx);        // window caption: "收货单", "销售退货", "返库单"
QString ShdCounterLabel(int Lx);   // "供货商", "客户", "医院"
QString ShdSourceLabel(int Lx);    // "卖家发货单", "发货单"
QString ShdNumberPrefix(int Lx);   // SHD, XSTH, FKD

// Company code + "-" + prefix + the document date yyyyMMdd + three digits, counted per company, kind and day.
DocNumberRule ShdNumberRule(int Lx, const QString& DealerId, const QString& DealerCode, const QDate& Date);

// ---- the save batch ------------------------------------------------------------------------------------

struct ShdHeader {
    QString Id;
    QString DealerId;
    QString CounterId;  // supplier (kind 1), customer dealer (2) or hospital (3)
    QString OperatorId;
    QDate Date;
    QString Number;
    QString FhdId, FhdBm;  // source shipment; empty for a receipt made by barcode import
    QString XsdId, XsdBm;  // the seller's sales note of that shipment
    QDate FhdDate;
    QString Wlfs, Wldh, Remark;
    QString Inspector;  // the inspector's name
    int Lx = 1;
};

using ShdLine = DocLine;

struct ShdSaveOptions {
    bool Edit = false;
    bool Ysdbz = false;               // the company keeps acceptance vouchers of its receipts
    bool HeadLevelOutWarehouse = false;  // outside-warehouse login whose parent is the head office
};

// New: (kinds 2, 3) the earlier notes of the source removed, the insert. Edit: the update and the removal of
// the old lines. The statements before the log line.
QStringList ShdHeadSql(const ShdHeader& H, bool Edit);
// One insert per line, numbered from 1.
QStringList ShdLinesSql(const ShdHeader& H, const std::vector<ShdLine>& Lines);
// Everything after the log line, in the order of the save, without the stock request: the lines, the
// order of the source, the source's running columns (or, kind 1 without a source, the prices), the totals
// and the server procedures.
QStringList ShdBodySql(const ShdHeader& H, const std::vector<ShdLine>& Lines, const ShdSaveOptions& O);

// ---- deleting --------------------------------------------------------------------------------------------

// A saved receipt-side document as its delete needs it.
struct ShdDeleteTarget {
    QString Id;
    QString DealerId;
    int Lx = 1;
    QString FhdId;      // source shipment, may be empty
    QString JckcShdId;  // the consignment receipt made from it, may be empty
};
// The quantities the document wrote into its source lines taken back (yssl for kind 1, fksl for kinds 2
// and 3) and, for a receipt, the buyer columns cleared; the acceptance vouchers the server made from it
// removed with their jysl taken back; lines and header (and the linked consignment receipt) deleted.
// Without the log line and the stock request.
QStringList ShdDeleteSql(const ShdDeleteTarget& T);

// ---- loading and pickers ----------------------------------------------------------------------------------

// Header (with khmc from dealer, or yy for kind 3) and lines (with ckmc and the product columns).
QStringList ShdLoadSql(int Lx, const QString& Id);
// Shipments addressed to the company that it has not received yet.
QString ShdShipmentPickerSql(const QString& DealerId);
// The open lines of a shipment: fhsl the open quantity, sl the same or 0 (StartAtZero); marker "QX" or
// "JCKC" puts every line into the company's warehouse whose id ends so.
QString ShdShipmentLinesSql(const QString& FhdId, const QString& DealerId, const QString& Tsbz, bool StartAtZero);
// cnt: the company's documents made from the source; EditId (when set) not counted.
QString ShdDuplicateSql(const QString& DealerId, const QString& FhdId, const QString& EditId);

// ---- checks --------------------------------------------------------------------------------------------

struct ShdCheckLine {
    QString Ckid, Yxq;
    int Sl = 0;
    std::optional<int> Fhsl;  // present when the lines carry the open quantity
};
struct ShdLineVerdict {
    QString Stop;            // refuse at once with this warning
    QStringList Warnings;    // one box per line, then go on
    QString Collected;       // messages collected, each followed by CR
};
// The walk over the lines: a consignment warehouse stops; for kind 1 of an outside warehouse with the open
// quantity, expiry within three months warns, expiry at or before the server time and a received quantity
// other than the open one are collected.
ShdLineVerdict CheckShdLines(int Lx, bool OutWarehouse, const std::vector<ShdCheckLine>& Lines,
                             const QDateTime& ServerTime);
// The duplicate message of a count above 0: "该发货单已经返库" for kinds 2 and 3, "该发货单已经收货" for
// kind 1 when the source number contains "DHD"; empty otherwise.
QString ShdDuplicateText(int Lx, const QString& FhdBm, int Count);
