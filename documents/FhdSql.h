// Goods-out documents (fhd, fhdmx, fhfy): the six kinds, the statements of the save batch, the checks before
// a save and the look-ups of the goods-out editor. Pure functions over plain records; every value placed in
// SQL goes through QuotedStr or SqlNum.
#pragma once

#include "common/uExpiry.h"
#include "forms/base/uVouchSql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// ---- kinds -------------------------------------------------------------------------------------------

// Goods-out kind (fhd.lx): 1 shipment to a dealer, 2 to a hospital, 3 purchase return, 4 loss report,
// 5 outside-warehouse transfer out, 6 consignment consumption.
inline constexpr int kFhdKindFirst = 1;
inline constexpr int kFhdKindLast = 6;

// Title of the editor ("发货单", "随货单" for an outside-warehouse login's shipments, ...).
QString FhdTitle(int Lx, bool OutWarehouse);
// Window caption: the title, "采购退货" for kind 3.
QString FhdCaption(int Lx, bool OutWarehouse);
// Number prefix: FHD (kinds 1, 2), CGTH, BSD, DHD, DXXH.
QString FhdNumberPrefix(int Lx);
// Caption of the counter-party label; empty for kinds 4 and 6 (no counter-party).
QString FhdCounterLabel(int Lx);
// The captions of the customer-kind radio: "经销商", "医院", then for kinds 3 to 6 one more per kind, so the
// index is always Lx - 1.
QStringList FhdRadioItems(int Lx);
// The radio index a new document of kinds 1 and 2 starts with: config.ini's fhdlx when exactly "0" or "1".
int FhdDefaultRadioIndex(const QString& ConfigFhdlx);

// The company's documents of the number group on the document date; the number is company code + "-" +
// prefix + yyyyMMdd + three digits.
DocNumberRule FhdNumberRule(int Lx, const QString& DealerId, const QString& DealerCode, const QDate& Date);

// ---- the save batch ------------------------------------------------------------------------------------

struct FhdHeader {
    QString Id;
    QString DealerId;    // issuing company
    QString CustomerId;  // counter-party; empty for kinds 4 and 6
    QString OperatorId;
    QDate Date;
    QString Number;
    QString Remark;
    QString Ghdw;  // supplier unit text
    int Lx = 1;    // the kind written (radio index + 1)
    QString BmId, RyId, Dhr;
    QString ShrXm, ShrDh, ShrSj, ShYb, ShDz, Wlfs, Wldh;
    bool OrderVisible = false;  // kind 1: the order edit is shown
    QString OrderId, OrderNo;
    bool ReturnVisible = false;  // kind 3
    QString ReturnId, ReturnNo;
    bool WithFees = false;  // kinds 1, 2 of outside-warehouse logins: fees and surgery
    QString FeeNames;
    double FeeTotal = 0;
    bool WithSurgery = false;  // the surgery tab is shown (with WithFees)
    QString YyId, Ys, Br, Zyh, Sfdld, Sfdqxb, Sfdhgz;
    QDate Ssrq;
    int Dxnd = 0, Dxyf = 0;  // kind 6
    bool Dxlsb = false;
};

struct FhdLine {
    QString Ckid, Cpbm, Ph, Xlh, Txm, Scrq, Yxq, Zczh;
    int Sl = 0;
    std::optional<double> Jg, Ssjg;
    QString Pp, Zjdm, Fhzbid, Cpfjxx, Scqy, Scxkz, Cctj;
    QString Dxkhmc;  // kind 6
    QDate Dxxhrq;
};

struct FhdFee {
    QString CategoryId, Category, Operator, Content;
    std::optional<int> Qty;  // none: the row is written with NULL quantity and amount
    double UnitPrice = 0;
};

// How the login prices and registers: an outside warehouse whose parent is the head office uses the *2
// discount and class tables and calls the notice procedure.
struct FhdSaveOptions {
    bool Edit = false;           // Mode 1: update, the lines rewritten
    bool UnderHeadOffice = false;  // outside-warehouse login whose parent company is "0"
};

// Fee names (categories with an amount, each followed by a blank) and their total.
void FhdFeeSummary(const std::vector<FhdFee>& Fees, QString& Names, double& Total);

// Insert (new) or update plus the removal of the old lines (edit): the statements before the log line.
QStringList FhdHeadSql(const FhdHeader& H, bool Edit);
// One insert per line, numbered from 1.
QStringList FhdLinesSql(const FhdHeader& H, const std::vector<FhdLine>& Lines);
// The shipped quantities of the order's lines from this company's goods-out lines.
QString FhdOrderLinkSql(const QString& OrderId, const QString& DealerId);
// The pricing steps: list/settlement price (with the ABC discount for dealer shipments and transfers),
// the customer's own price, its trauma and spine classes, xyjg, then the totals.
QStringList FhdPriceSql(const FhdHeader& H, const FhdSaveOptions& O);
// The transfer-taker register: the document's dhr for the customer when new.
QString FhdTransferTakerSql(const QString& DocId, const QString& CustomerId);
// The order marked shipped and every line's shipped quantity over all goods-out lines of the order.
QStringList FhdOrderShippedSql(const QString& OrderId);
// Fees rewritten (all categories, also those without quantity) and the shipment notice.
QStringList FhdFeesSql(const QString& DocId, const std::vector<FhdFee>& Fees, bool Edit);
QString FhdNoticeSql(const QString& DocId);
// Everything after the header and its log line, in the order of the save (without the stock request).
QStringList FhdBodySql(const FhdHeader& H, const std::vector<FhdLine>& Lines, const std::vector<FhdFee>& Fees,
                       const FhdSaveOptions& O);

// ---- loading -------------------------------------------------------------------------------------------

// Header (with khmc, khbm, bmmc, rymc, yymc by kind) and lines (with ysl and the product columns).
QStringList FhdLoadSql(int Lx, const QString& Id);
// One row per fee category with the document's quantity where it has one ("0": a new document).
QString FhdFeesLoadSql(const QString& Id);
QString FhdLogisticsWaysSql();
// Kind 6: the company's consignment warehouses and the server time.
QStringList FhdConsignmentInitSql(const QString& DealerId);

// ---- pickers and links ------------------------------------------------------------------------------

// Orders placed with the company with an unshipped line, with the customer's id, name and code.
QString FhdOrderPickerSql(const QString& DealerId);
// The company's accepted requests (not reversed) that no live purchase return other than CurrentId uses.
QString FhdReturnRequestPickerSql(const QString& DealerId, const QString& CurrentId);
QString FhdReturnRequestLinesSql(const QString& RequestId);
// Products shipped but not ordered, and ordered but not shipped (two selects).
QStringList FhdOrderMismatchSql(const QStringList& ProductCodes, const QString& OrderId);

// ---- imports ---------------------------------------------------------------------------------------------

inline constexpr char kConsumptionImportKind[] = "JCKCXH";
QString ConsumptionImportClearSql(const QString& DealerId);
QString ConsumptionImportRowSql(const QString& BatchId, const QString& DealerId, const QString& ProductCode,
                                const QString& Batch, double Qty);
// The staged rows of the batch joined to the products, with the discounted price and the quantity capped by
// the company's consignment stock.
QString ConsumptionImportSelectSql(const QString& BatchId, const QString& DealerId);

// ---- checks --------------------------------------------------------------------------------------------

// Whole months between two times, months as spans of 30.4375 days.
int WholeMonthsBetween(const QDateTime& From, const QDateTime& To);

// Kind 6: the refusal of the chosen year and month; empty when they may be saved.
QString ConsumptionMonthError(const QDateTime& ServerTime, int Year, int Month, bool ZeroTicked, bool HasLines);

// A line as the checks read it.
struct FhdCheckLine {
    QString Ckid, Yxq, Cpbm;
    int Sl = 0;
};
struct FhdLineVerdict {
    QString Stop;               // refuse at once with this message
    QStringList Warnings;       // one box per line (expiry within three months), then go on
    QString Collected;          // messages collected, each followed by CR
    bool InstrumentLineFound = false;
    bool OtherLineFound = false;
};
FhdLineVerdict CheckFhdLines(int Lx, const std::vector<FhdCheckLine>& Lines, const QDateTime& ServerTime);

// The codes among ProductCodes that have an ABC class.
QString FhdAbcClassesSql(const QStringList& ProductCodes);
// Dealer shipments: lines whose product has no ABC class (FoundCodes: the codes that have one), by row.
QString MissingAbcText(const std::vector<FhdCheckLine>& Lines, const QStringList& FoundCodes);

// The customer blocks of outside-warehouse logins under the head office: Q1-Q4 and, for an edit, Q5-Q7.
struct CustomerBlockQuery {
    QString CustomerId;
    QString Days;          // JXS_SHQRTS as the session holds it
    QString StartYmd;      // JXS_SHQR_KSSJ
    QDateTime ServerTime;
    QString ProvincePrefix, CompanyFragment;
    QString EditId;        // empty for a new document
};
// Empty list and Error set when the day count is no number.
QStringList CustomerBlockSql(const CustomerBlockQuery& Q, QString& Error);

// The saved document's lock fields.
struct FhdLockState {
    QDate Date;  // saved date
    int Yhbz = 0, Xsqrbz = 0, Tbk3 = 0;
    QString Fphm;
    int ReceivedLines = 0;  // lines with fksl or yssl
    int Reversals = 0;      // documents reversing it
};
// The customer-block messages (Q1 unreceived, Q2 unconfirmed, Q3 consumption) and, with Lock, the
// outside-warehouse edit locks, each followed by CR.
QString CustomerBlockText(int Unreceived, int Unconfirmed, int Missing, const std::optional<FhdLockState>& Lock,
                          const QDateTime& ServerTime);

// Edit locks of every login (kinds 1, 2, 5): header, received lines, reversals, max(bm) and count of shd.
QStringList FhdEditLockSql(const QString& Id);
QString FhdEditLockText(const FhdLockState& Lock, int Receipts, const QString& MaxReceiptNo);
// A receipt-side number (company code + "-" + prefix + ...) of a return to stock.
bool IsReturnToStockNumber(const QString& Number);

// The receivable check on the ERP database: one select for codes without "WK", two with it.
QStringList ReceivableSql(const QString& CustomerCode);
// The refusal for a code without "WK" and its sum, or for a "WK" code and its receivable and release;
// empty when the shipment may go.
QString ReceivableRefusal(const QString& CustomerCode, double Amount, const QString& Release);
