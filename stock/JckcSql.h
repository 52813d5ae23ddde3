// SQL of the consignment stock: the consignment opening-stock voucher (qczb/qckc of kind 2), the monthly
// consumption voucher (jckcxh/jckcxhmx), the approval state both share, their lists, the consumption entry
// over the goods-out documents of kind 6 and its reports. Every value goes through QuotedStr or SqlNum.
#pragma once

#include "forms/base/uVouchSql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// ---- approval state -------------------------------------------------------------------------------------

// The states of a voucher: 1 填报, 2 已送审, 3 已审核, -1 审核退回; a missing state counts as below 2.
enum ApprovalState { kFilled = 1, kSubmitted = 2, kApproved = 3, kRejected = -1 };

// What the two voucher kinds differ in under the approval.
struct ApprovalVoucher {
    QString Header;             // "qczb", "jckcxh"
    QString Lines;              // "qckc", "jckcxhmx"
    bool LinesFollow;           // the lines' zt follows the decision (qckc)
    bool UndoRequestsStock;     // undoing an approval asks for the stock again
    bool UndoGuardsUpload;      // an uploaded signed copy (scwjbz) stops the undo
};
const ApprovalVoucher& OpeningApproval();
const ApprovalVoucher& ConsumptionApproval();

// The state name shown by the lists, as the column shztmc.
QString ApprovalStateNameSql();

// How an action answers a voucher's state: Proceed (the question follows), or the box and its text.
struct ApprovalVerdict {
    enum Box { Proceed, Info, Warning, Error };
    Box Kind = Proceed;
    QString Text;
    bool operator==(const ApprovalVerdict&) const = default;
};
// The entry list: editing and deleting stop from state 2 on; 送审 stops at 2 and 3.
ApprovalVerdict EditVerdict(int State);
ApprovalVerdict SubmitVerdict(int State);
// The approver's list: 审核 only at 2, 撤消审核 only at 3 (and, for consumption, before the upload), 退回
// except at 3.
ApprovalVerdict ApproveVerdict(int State);
ApprovalVerdict UndoVerdict(const ApprovalVoucher& Kind, int State, int Uploaded);
ApprovalVerdict ReturnVerdict(int State);

QString ApprovalReadSql(const ApprovalVoucher& Kind, const QString& Id);
QString ApprovalSubmitSql(const ApprovalVoucher& Kind, const QString& Id);
// The decision of the dialog (Approve true: 3, false: -1) with approver, time and opinion.
QStringList ApprovalDecisionSql(const ApprovalVoucher& Kind, const QString& Id, bool Approve, const QString& Opinion,
                                const QString& OperatorId, const QString& OperatorName);
QStringList ApprovalUndoSql(const ApprovalVoucher& Kind, const QString& Id);
QString ApprovalReturnSql(const ApprovalVoucher& Kind, const QString& Id);
// The consumption voucher's goods-out document (kind 6 rows naming the voucher), removed by 退回, with the
// voucher's marks of it cleared.
QStringList ConsumptionGoodsOutDeleteSql(const QString& DealerId, const QString& Id);

// The state filter of the approver's lists: "9" 全部, "3", "2", "1" (填报: below 2).
QString ApprovalStateFilterSql(const QString& Table, const QString& Value);
// The date conditions of the lists on Column (a null date leaves that end open).
QString DateRangeSql(const QString& Column, const QDate& From, const QDate& To);

// ---- consignment opening stock --------------------------------------------------------------------------

// The dealer's consignment warehouse (first row: id, mc).
QString ConsignmentWarehouseSql(const QString& DealerId);
QStringList OpeningVoucherLoadSql(const QString& Id);
// The header of the voucher as the list of vouchers reads it again.
struct OpeningVoucherHeader {
    QString Id;
    QString DealerId;
    QString Number;
    QDate Date;
    QString Remark;
    QString OperatorId;
    QString WarehouseId;  // the consignment warehouse of every line
};
struct OpeningVoucherLine {
    QString cpbm, ph, xlh, txm, scrq, yxq, fhzbid, bz;
    int sl = 0;
    double jg = 0;
};
// Numbered by the voucher date: the dealer's opening vouchers of both kinds of that date count.
DocNumberRule OpeningNumberRule(const QString& DealerId, const QDate& Date);
// Header (insert for Mode 0, else update and removal of the lines), the lines numbered 1..n and the ABC
// price of every line.
QStringList OpeningVoucherSaveSql(const OpeningVoucherHeader& Header, int Mode,
                                  const std::vector<OpeningVoucherLine>& Lines);
QStringList OpeningVoucherDeleteSql(const QString& Id);
QString OpeningEntryListSql(const QDate& From, const QDate& To);
QString OpeningApproverListSql(const QDate& From, const QDate& To, const QString& DealerId, const QString& State);

// The staging of an import (imp_ph) of Kind for the company; a row's values already read from the sheet.
struct StagedRow {
    QString Date;  // yyyy-MM-dd, consumption only
    QString Code, Batch, Customer;
    double Quantity = 0;
};
QStringList OpeningImportStageSql(const QString& BatchId, const QString& DealerId, const std::vector<StagedRow>& Rows);
QString OpeningImportReadSql(const QString& BatchId, const QString& DealerId);

// ---- monthly consumption voucher ------------------------------------------------------------------------

struct ConsumptionHeader {
    QString Id;
    QString DealerId;
    QString Number;
    QDate Date;
    int Year = 0;
    int Month = 0;
    QString Remark;
    QString OperatorId;
    QString WarehouseId;
};
struct ConsumptionLine {
    QDate rq;
    QString kh, cpbm, ph, xlh, txm, scrq, yxq, bz;
    int sl = 0, jssl = 0, qrsl = 0;
};
QStringList ConsumptionLoadSql(const QString& Id);
// Numbered per company and consumption month: "JCKCXH" + yyyy + MM + nnn.
DocNumberRule ConsumptionNumberRule(const QString& DealerId, int Year, int Month);
QStringList ConsumptionSaveSql(const ConsumptionHeader& Header, int Mode, const std::vector<ConsumptionLine>& Lines);
QStringList ConsumptionDeleteSql(const QString& DealerId, const QString& Id);
QStringList ConsumptionImportStageSql(const QString& BatchId, const QString& DealerId, const std::vector<StagedRow>& Rows);
// The staged rows with names, the discounted price and jssl/qrsl capped by the company's consignment stock
// of product and batch summed over its consignment warehouses.
QString ConsumptionImportReadSql(const QString& BatchId, const QString& DealerId);
QString ConsumptionEntryListSql(const QString& DealerId, const QDate& From, const QDate& To);
QString ConsumptionApproverListSql(const QDate& From, const QDate& To, const QString& DealerId, const QString& State);
// The lines of an approved voucher as the consumption list prints them.
QString ConsumptionPrintSql(const QString& Id);
// Saving stops from the 28th of the server's month on.
bool ConsumptionUploadClosed(const QDateTime& ServerTime);
// The sheet row's refusal of an empty cell (Column 0..4: date, code, batch, quantity, customer); Row counted
// from 0 as the sheet's.
QString ConsumptionEmptyCellText(int Row, int Column);
// The line filter of the voucher's grid over the typed texts (quoted); empty when nothing is typed.
struct LineFilter {
    QString Xh, Cpbm, Ph, Bz;
    bool ErrorsOnly = false;
};
QString ConsumptionLineFilter(const LineFilter& Filter);

// ---- consumption entry (goods-out kind 6) ---------------------------------------------------------------

// One row per month of dxny between the bounds (year * 100 + month), newest first, with the dealer's kind-6
// documents of the month and their sums.
QString ConsumptionMonthListSql(const QString& DealerId, int From, int To);
QString GoodsOutLinesSql(const QString& FhdId);
// The document, its received or returned lines and its red documents (three statements).
QStringList GoodsOutStateSql(const QString& FhdId);
QStringList GoodsOutDeleteSql(const QString& FhdId);
// The document and the red document naming it.
QStringList GoodsOutVoidReadSql(const QString& FhdId);
QString GoodsOutVoidSql(const QString& FhdId);
// The red document's undo: its sales note, return note, then itself.
QStringList GoodsOutUndoVoidSql(const QString& FhdId, const QString& XsdId, const QString& FkdId);

// What stops a change or a delete of a kind-6 document, one text per line (empty: nothing stops it).
struct GoodsOutState {
    QDateTime Date;       // fhd.rq (null for a month without document)
    QDateTime ServerTime;
    int Xsqrbz = 0;
    int Tbk3 = 0;
    QString Fphm;
    int ReceivedLines = 0;
    int RedDocuments = 0;
};
QString GoodsOutEditReasons(const GoodsOutState& State);
QString GoodsOutDeleteReasons(const GoodsOutState& State);
// The void's day window: up to the 27th, in February up to the 24th, of the server's own month.
struct VoidCheck {
    int Hzbz = 0;
    int Lx = 0;
    int Xsqrbz = 0;
    QDateTime Date;
    QDateTime ServerTime;
};
ApprovalVerdict GoodsOutVoidVerdict(const VoidCheck& Check);

// ---- consumption reports --------------------------------------------------------------------------------

struct ConsumptionReportFilter {
    QString DealerId;  // the dealer's own page: the login; the back office: the picked one or empty
    QDate From, To;
    QString Product;
};
QString DealerConsumptionReportSql(const ConsumptionReportFilter& Filter);
QString BackOfficeConsumptionReportSql(const ConsumptionReportFilter& Filter);
