// Fee settlement: the rules of a sheet's rows and figures, the batching of its imports and the SQL of the
// sheet editor, the sheet lists and the hospital invoice prices. Every value goes through QuotedStr or SqlNum.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// ---- rules -------------------------------------------------------------------------------------------------

// v rounded to 2 decimals on its decimal value, halves to the even neighbour.
double FyjsR2(double v);

// The amounts a follow-up row derives: kpje = sl x kpjg, je = sl x jg, ce = 0 on a gift row ("是"), else
// kpje - je; each computed in decimal and rounded by FyjsR2.
struct FollowUpAmounts {
    double kpje = 0;
    double je = 0;
    double ce = 0;
};
FollowUpAmounts FollowUpRowRule(double sl, double jg, double kpjg, const QString& sfzs);

// The worth of one promotion service for a dealer: 500 when its region is "983" or "983" is one of the
// elements of its path (sjids), else 300.
int FyjsUnitAmountFor(const QString& qyid, const QString& sjids);

// The fee of the period, r2(cj x fwfl / 100), and the balance r2(sqjy + bqfwf - bqkp).
double PeriodFee(double cj, double fwfl);
double PeriodBalance(double sqjy, double bqfwf, double bqkp);
// A service column's control count: fee x percent / 100 rounded to an integer, halves to even.
long long ControlCount(double fee, double percent);
// A := Ceil(fee x p / 100) and N := Ceil(A / unit): the promotion amount the fee asks for and the rows
// needed to reach it.
struct PromotionNeed {
    long long Amount = 0;
    long long Rows = 0;
};
PromotionNeed PromotionNeedFor(double fee, double percent, int unit);

// ---- automatic allocation -----------------------------------------------------------------------------------

// Draws a uniform integer from 0 to Bound - 1 (Bound >= 1).
using RandomSource = std::function<int(int Bound)>;
// The editor's source: one generator seeded once from the clock.
RandomSource ClockSeededRandom();

// One candidate of List for the track-bar position P (0..10), drawing with Random; nullopt when the list
// cannot serve (empty, or a single candidate right of the centre).
std::optional<int> DrawCandidate(const std::vector<int>& List, int P, const RandomSource& Random);

// ---- import batching ----------------------------------------------------------------------------------------

// The row numbers a check request covers and the two union texts it sends.
struct CountCheck {
    int FirstRow = 0;  // sheet row number (1-based) of the first row of the group
    QString ProductSql;
    QString HospitalSql;
    QString BatchSql{};  // a third union (batch or barcode counts) where the import has one
};
inline constexpr int kImportCheckGroup = 100;
inline constexpr int kImportUploadLines = 100;
// Groups of kImportCheckGroup rows: per row " select count(*) cnt from cp where bm=" + code and
// HospitalPart(row) joined by " union all ".
struct ImportCheckRow {
    int Row = 0;  // sheet row number (1-based)
    QString ProductCode;
    QString HospitalName;
};
std::vector<CountCheck> ImportCountChecks(const std::vector<ImportCheckRow>& Rows,
                                          const std::function<QString(const ImportCheckRow&)>& HospitalPart);
// " select count(*) cnt from yy where scbz=0 and mc=" + name (the follow-up import's count).
QString FollowUpHospitalCount(const ImportCheckRow& Row);
// The invoice-price import's count: live hospitals, not categories.
QString PriceHospitalCount(const ImportCheckRow& Row);

// Lines cut into requests of at most PerRequest lines, in order.
std::vector<QStringList> UploadBatches(const QStringList& Lines, int PerRequest = kImportUploadLines);

// ---- follow-up rows -----------------------------------------------------------------------------------------

// One follow-up row as an import reads it (strings trimmed, sfzs "否" when empty).
struct FollowUpRow {
    int Row = 0;  // sheet row number
    QString ssrq;  // yyyy-MM-dd
    QString yymc, br, ywssry, gtfwry, zyh, cpbm, ph, cply, sfzs;
    int sl = 0;
    double jg = 0, kpjg = 0;  // the import with prices only
    QString yyid;             // the saves only
    double je = 0, kpje = 0, ce = 0;
};

struct FyjsSheet {
    QString SheetId;
    QString SheetDealerId;
};

// The eight selects of LoadSheet, in order.
QStringList LoadSheetSql(const QString& SheetId, const QString& SheetDealerId, const QString& SheetNo);
// The follow-up rows of a sheet with their product columns (ordered for LoadSheet, unordered for reloads).
QString FollowUpRowsSql(const QString& SheetId, bool Ordered);
QString SheetSql(const QString& SheetId);
QString DealerSql(const QString& DealerId);

QString FollowUpDeleteSql(const QString& SheetId);
QString FollowUpImportInsert(const FyjsSheet& Sheet, const FollowUpRow& Row);
QString FollowUpPricedInsert(const FyjsSheet& Sheet, const FollowUpRow& Row);
// The price updates after the plain import (all eight) or the import with prices (the sheet's prices kept).
QStringList FollowUpPricingSql(const QString& SheetId, bool KeepImportedPrices);
// The sheet's kpje, khdj and cj from its rows.
QString SheetSumsSql(const QString& SheetId);
// The whole rewrite of the rows (SaveFollowUpRows), every column written back.
QStringList SaveFollowUpRowsSql(const FyjsSheet& Sheet, const std::vector<FollowUpRow>& Rows);
// After the bulk edit: the invoice prices of the head office ("0"), amounts and sums.
QStringList BulkEditPricingSql(const QString& SheetId);

// ---- promotion rows and allocation --------------------------------------------------------------------------

struct PromotionRow {
    QString rq, tgry, fwdx, fwnr;
    long long je = 0;
};
QString PromotionInsert(const FyjsSheet& Sheet, const PromotionRow& Row);
QString PromotionDeleteSql(const QString& SheetId);
// After the promotion import: the Subtotal row's tgfw.
QString PromotionSubtotalSql(const QString& SheetId);

inline constexpr int kServiceColumns = 9;
// dyzx_kh, dyzx_jp, tgfw, xxsj, brjy, shhdcs, gtfy, nqfz, sxqf.
const QStringList& ServiceColumns();
// The six columns the automatic allocation fills (xxsj .. sxqf).
const QStringList& DrawnColumns();

struct AllocationRow {
    QString br, yyid, yymc, cpx;
    long long amounts[kServiceColumns] = {};
    long long hj = 0;
    double sshj = 0;
    long long xh = 0;
    int sfxj = 0;
};
struct SheetHeader {
    QString fws, fwqj;
    QDate rq;
    double kpje = 0, khdj = 0, cj = 0, fwfl = 0, bqfwf = 0, sqjy = 0, bqkp = 0, bqjy = 0;
};
// The header update, the allocation rewrite (yyid and yymc kept).
QStringList SaveSheetAndAllocationSql(const FyjsSheet& Sheet, const SheetHeader& Header,
                                      const std::vector<AllocationRow>& Rows);
// "select count(*) cnt ..." of follow-up rows without a patient.
QString MissingPatientSql(const QString& SheetId);
// The summary import: patient rows grouped by patient and hospital, numbered, and a new Subtotal row.
QStringList SummaryImportSql(const FyjsSheet& Sheet, bool Overwrite, long long PromotionSum);
QStringList ReloadAllocationSql(const QString& SheetId, const QString& SheetDealerId);

// ---- lists and review ---------------------------------------------------------------------------------------

// Review-state filter values: 9 all, 2 reviewed, 1 submitted, 0 being filled (also returned sheets).
QString ReviewStateCondition(int Value);
struct FyjsListFilter {
    QDate From, To;  // null: no bound
    int State = 9;
    QString DealerId;  // the dealer page: the login; the back office: the picked dealer or empty
};
QString DealerSheetsSql(const FyjsListFilter& Filter);
QString BackOfficeSheetsSql(const FyjsListFilter& Filter);

// The sheet number draw: bm (dealer code-yy-MM-nn) and seq over the dealer's live sheets of the month.
QString SheetNumberSql(const QString& DealerId, const QString& DealerCode, const QDate& Date);
inline constexpr int kSheetNumberLast = 99;
// The refusal of a sequence past 99; empty while it fits.
QString SheetNumberRefusal(int Seq);
QString NewSheetSql(const QString& DealerId, const QDate& Date, const QString& Number, const QString& OperatorId,
                    const QString& OperatorName);

// What a state change does with a sheet in state Shzt (empty = 0).
enum class SheetAction { Edit, Delete, Submit, ReviewPass, ReviewFail, Undo, Return, BackOfficeEdit };
struct StateStep {
    bool Allowed = false;
    QString Refusal;   // information shown when refused (or, for Edit, before opening it read-only)
    QString Question;  // asked before the change
    QString Sql;       // the one statement
    int ViewMode = 1;  // for the edits: 1 edit, 2 view
};
StateStep SheetStateStep(SheetAction Action, int Shzt, const QString& SheetId, const QString& OperatorId = {},
                         const QString& OperatorName = {}, const QString& Comment = {});

// ---- reports ------------------------------------------------------------------------------------------------

QString FyjsCx1Sql(const QString& SheetId);
QString FyjsCx2Sql(const QString& SheetId, bool WithPatientCopy);
struct FyjsTjFilter {
    QDate From, To;
    QString DealerId;
    QString RegionId, RegionPath;  // the region and its path (sjids + "." + id)
    int State = 9;
};
QString FyjsStatisticsSql(const FyjsTjFilter& Filter);
// The five selects of the one-click print.
QStringList OneClickPrintSql(const QString& SheetId);
QString AllocationRowsSql(const QString& SheetId);

// ---- hospital invoice prices --------------------------------------------------------------------------------

QString KpjgRegionsSql();
QString KpjgHospitalsSql(const QString& CategoryId, const QString& CategoryPath, const QString& NameFilter);
QString KpjgPricesSql(const QString& DealerId, const QString& HospitalId);
QString KpjgUpdateSql(const QString& DealerId, const QString& HospitalId, const QString& ProductCode, double Price);
struct KpjgRow {
    int Row = 0;
    QString yymc, cpbm;
    double jg = 0;
};
// Per row the delete by the resolved hospital and the insert under it.
QStringList KpjgUploadLines(const QString& DealerId, const KpjgRow& Row);
// Ends every upload request: rows still without a hospital id take the lowest live one of their name.
QString KpjgHospitalIdSql(const QString& DealerId);
