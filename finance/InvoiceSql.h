// SQL of the invoices, money receipts and payments: one row each, no lines. Sales invoices (xsfp) go to a
// dealer or a hospital and may mark a sales note invoiced; purchase invoices (cgfp) and payments (fk) name
// a supplier, receipts (sk) a customer. Every value goes through QuotedStr or SqlNum.
#pragma once

#include "forms/base/uVouchSql.h"

#include <QDate>
#include <QString>
#include <QStringList>

enum class MoneyTable { Xsfp, Cgfp, Sk, Fk };

QString MoneyTableName(MoneyTable Table);

// One row as the editors write it; the last five fields are the sales invoice's own.
struct MoneyDoc {
    QString Id;  // empty for a new purchase invoice: the insert draws it (did.nextval)
    QString Bm;
    QDate Rq;
    QString DealerId;
    QString PartyId;  // did2: customer or supplier
    double Je = 0;
    QString Bmid;
    QString Ryid;
    QString Bz;
    QString XsdId;
    QString XsdBm;
    int Lx = 1;    // 1 dealer, 2 hospital
    int Hzbz = 0;  // 0 blue, 1 red
    QString Dmc;
};

QString MoneyDocInsertSql(MoneyTable Table, const MoneyDoc& Doc);
QString MoneyDocUpdateSql(MoneyTable Table, const MoneyDoc& Doc);
// The row with its party's, department's and person's names (dealermc, bmmc, rymc); the party a dealer.
QString MoneyDocLoadSql(MoneyTable Table, const QString& Id);
// A sales invoice's load: the row alone, then with the dealer's name, then with the hospital's name.
QStringList SalesInvoiceLoadSql(const QString& Id);
// The company's rows of a date range (an invalid date leaves that bound out); sales invoices of both kinds
// with the customer's name as dealermc.
QString MoneyDocListSql(MoneyTable Table, const QString& DealerId, const QDate& From, const QDate& To);
QString MoneyDocDeleteSql(MoneyTable Table, const QString& Id);

// The save of a sales invoice: its insert or update and, for an invoice of a sales note, the note's mark.
QStringList SalesInvoiceSaveSql(const MoneyDoc& Doc, bool Edit, const QString& OperatorId);
// Deleting a sales invoice: its note loses the mark (when the note still carries this invoice), then the row.
QStringList SalesInvoiceDeleteSql(const QString& Id, const QString& NoteId);

// Receipts "SK", payments "FK": the server date and the day's next sequence of the company.
DocNumberRule MoneyNumberRule(MoneyTable Table, const QString& DealerId);

// The checks of a save, each message followed by a line break but the last; empty when it may be saved.
struct MoneyCheck {
    QDate Rq;
    QString DateText;      // "开票日期不能为空", "收款日期不能为空", ...
    bool NeedsNumber = false;
    QString Bm;
    bool NeedsParty = false;
    QString PartyId;
    double Je = 0;
};
QString MoneyCheckText(const MoneyCheck& Check);
