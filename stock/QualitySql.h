// SQL of the quality records: the loss-report list, the quality acceptance records with their list,
// shipment picker, save and report, and the maintenance records. Every value goes through QuotedStr or SqlNum.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// ---- loss reports (goods-out kind 4) ------------------------------------------------------------------

// The company's kind-4 documents in the date range (a null date leaves that end open), ordered by number.
QString LossReportListSql(const QString& DealerId, const QDate& From, const QDate& To);
QString LossReportHeaderSql(const QString& Id);
QStringList LossReportDeleteSql(const QString& Id);

// ---- quality acceptance --------------------------------------------------------------------------------

// The company's records with lines, their supplier's name, total quantity and amount.
QString YsdListSql(const QString& DealerId, const QDate& From, const QDate& To);
// Takes the record's quantities back from its shipment's lines (WithShipment), then removes it.
QStringList YsdDeleteSql(const QString& DealerId, const QString& Id, bool WithShipment);
// Header (with supplier, department and salesman names) and lines of a saved record.
QStringList YsdLoadSql(const QString& Id);
// Shipments of kinds 1, 2 and 5 addressed to the company with an open line, newest number first.
QString YsdShipmentPickerSql(const QString& DealerId);
// The open lines of a shipment, each with its open quantity as sl and hgsl.
QString YsdShipmentLinesSql(const QString& FhdId);
// id and open quantity (sl - jysl) of the shipment's lines.
QString YsdOpenQuantitySql(const QString& FhdId);

struct YsdHeader {
    QString Id, Number, DealerId, SupplierId, OperatorId, Inspector, DepartmentId, SalesmanId, FhdId, FhdNumber;
    QDate Date, ArrivalDate;  // an arrival date never entered is stored as NULL
};
struct YsdLine {
    QString ckid, cpbm, ph, xlh, txm, scrq, yxq, fhdid, fhdmxid, baoz, wg, hgz, ysjg, bhgsx, czcs, scqy;
    int sl = 0, hgsl = 0, bhgsl = 0;
    double jg = 0, ssjg = 0;
};
// Header, lines numbered 1..n, the accepted quantities added to the shipment lines, then a guard that
// fails the batch when a shipment line is now covered beyond its quantity (another record took it).
QStringList YsdSaveSql(const YsdHeader& Header, const std::vector<YsdLine>& Lines);

// Report of the company's acceptance lines; an empty warehouse or product sets no condition.
QString YsmxbSql(const QString& DealerId, const QDate& From, const QDate& To, const QString& WarehouseId,
                 const QString& ProductCode);

// ---- acceptance rules ----------------------------------------------------------------------------------

// The producer of a line: SName for codes starting with "S", Other for every other code.
QString ProducerOf(const QString& ProductCode, const QString& SName, const QString& Other);
// The double click on an inspection cell: "不合格" and empty become "合格", any other text "不合格".
QString ToggledInspection(const QString& Value);

enum class ExpiryVerdict { NotExamined, Fine, Warn, Expired };
// An expiry text (as ParseExpiry reads it) against Today: on or before today expired; within three
// calendar months a warning; "不适用", empty or unreadable texts are not examined.
ExpiryVerdict ExpiryOf(const QString& Yxq, const QDate& Today);

// ---- maintenance records -------------------------------------------------------------------------------

struct YhjlRecord {
    QString Id, DealerId, Content, Method, Result, Person;
    QDate Date;  // a date never entered is stored as NULL
};
QString YhjlListSql(const QString& DealerId, const QDate& From, const QDate& To);
QString YhjlInsertSql(const YhjlRecord& R);
QString YhjlUpdateSql(const YhjlRecord& R);
QString YhjlDeleteSql(const QString& Id);

// "to_date('yyyyMMdd', 'yyyyMMdd')" of Day, or null for a date never entered.
QString SqlDateOrNull(const QDate& Day);
