// SQL of the return requests (thd/thdmx): the editor's load and save, the stock picker, both lists, the
// acceptance, its undo, the date correction, deletion, reversal and the packing list; and the rules that
// decide which of those a request in its state allows. Every value goes through QuotedStr or SqlNum.
#pragma once

#include "forms/base/uVouchSql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Return-request states (thd.zt); the red request that reverses another has a state of its own.
inline constexpr int kThdApplied = 1;
inline constexpr int kThdAccepted = 2;
inline constexpr int kThdReversed = 7;
inline constexpr int kThdRed = 0;

// ---- editor ------------------------------------------------------------------------------------------

// The header, then the lines with ysl (the saved quantity) and the product columns.
QStringList ThsqdLoadSql(const QString& Id);
// "THD" + the server date + the day's next three digits + "-" + the company code.
DocNumberRule ThsqdNumberRule(const QString& DealerId, const QString& DealerCode);

struct ThsqdHeader {
    QString Id;
    QString DealerId;
    QString OperatorId;
    QDate Date;
    QString Number;
    QString Reason;
    int Thlx = 1;  // 1 another size (规格), 2 the same size (with a consignee)
    QString ShrXm, ShrDh, ShrSj, ShYb, ShDz;
};

struct ThsqdLine {
    QString Ckid, Cpbm, Ph, Xlh, Txm, Scrq, Yxq;
    int Sl = 0;
    std::optional<double> Jg, Ssjg;
    QString Lyid, Lymxid, Fhzbid;
};

// The header insert (new) or update with the removal of the old lines (Edit).
QStringList ThsqdHeadSql(const ThsqdHeader& H, bool Edit);
// The lines numbered from 1, the consignee memory (WithConsignee), then the price rules: list price with
// the ABC discount where no price is set, the company's own price, the trauma price class.
QStringList ThsqdBodySql(const ThsqdHeader& H, const std::vector<ThsqdLine>& Lines, bool WithConsignee);

// The stock picker: stock by batch (kc), then by barcode (kcmx), of the company.
QStringList KcspSql(const QString& DealerId);

// ---- lists -------------------------------------------------------------------------------------------

// The company's own requests (purchase side), dates optional (null: no bound).
QString CgThsqdListSql(const QString& DealerId, const QDate& From, const QDate& To);
struct XsThsqdFilter {
    QDate From, To;
    QString DealerCode, DealerName, Number;
};
// The requests addressed to the company (supplier side).
QString XsThsqdListSql(const QString& DealerId, const XsThsqdFilter& F);

// The request and the red requests that reverse it, read again before a decision; with its state name
// (ztmc) and, last, the numbers of the purchase returns made from it.
QStringList ThsqdCurrentSql(const QString& Id);
QStringList ThsqdDeleteSql(const QString& Id);
QString ThsqdReverseSql(const QString& Id);
QStringList ThsqdAcceptSql(const QString& Id);
QStringList ThsqdUndoSql(const QString& Id);
// The requesting company (id) with its closed month (jzny), and the latest month of the monthly stock (ny).
QStringList ThsqdClosedMonthsSql(const QString& Id);
// cnt: the company's other requests holding Number.
QString ThsqdNumberTakenSql(const QString& Id, const QString& Number);
// The new number, document date and acceptance date of a request, header and lines.
QStringList ThsqdRedateSql(const QString& Id, const QString& Number, const QDate& Date, const QDate& Accepted);
// The lines with their product columns, then the quantity total slhj.
QStringList ThsqdPackingSql(const QString& Id);

// ---- rules -------------------------------------------------------------------------------------------

// A request as the decisions read it.
struct ThsqdState {
    int Zt = kThdApplied;
    int Hzbz = 0;
    QString Ztmc;
    QString RedNumber;     // the number of a red request that reverses it, empty when none
    QString ReturnNumber;  // the number of a purchase return made from it, empty when none
};
enum class ThsqdAction { Delete, Reverse, Accept, Undo, Redate };
struct ThsqdRefusal {
    QString Text;
    bool Error = false;  // an error box rather than a warning
};
// Why the request's state refuses Action; empty Text: allowed (as far as its state goes).
ThsqdRefusal ThsqdStateRefusal(ThsqdAction Action, const ThsqdState& S);
// A request dated after the server's calendar day cannot be accepted yet.
bool ThsqdDateAcceptable(const QDateTime& Date, const QDateTime& ServerTime);
// yyyyMM of Date is after the company's closed month and after the monthly stock's latest month.
bool MonthOpen(const QDate& Date, int ClosedMonth, int StockMonth);
int YearMonth(const QDate& Date);
// Whether the operator may correct acceptance dates: head-office mode and a name of the setting.
bool MayRedate(bool BackOffice, const QString& OperatorName, const QStringList& Operators);
