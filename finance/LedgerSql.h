// SQL of the receivable and payable ledgers: opening balance, invoices as increases and money as decreases,
// of one company per other party. An empty start date means from the beginning: the opening balance is the
// server's opening row alone and every document up to the end date is a movement.
#pragma once

#include <QDate>
#include <QString>

struct LedgerKind {
    QString Opening;       // "yskqc"
    QString Invoices;      // "xsfp"
    QString Money;         // "sk"
    QString InvoiceText;   // "开票"
    QString MoneyText;     // "收款"
    QString InvoiceParty;  // condition of the invoices booked to a dealer party (hospital invoices are not)
};
LedgerKind ReceivablesLedger();
LedgerKind PayablesLedger();

// dealerbm, dealermc, did2, zy '期初余额', ye of one party; no row when the party is no dealer row or has
// no opening balance and no earlier document.
QString LedgerOpeningSql(const LedgerKind& Kind, const QString& DealerId, const QString& Party, const QDate& Start);
// id, did2, rq, bz (the remark, else the kind's text), bqzj, bqjs of the period, ordered by date, then id.
QString LedgerMovementSql(const LedgerKind& Kind, const QString& DealerId, const QString& Party, const QDate& Start,
                          const QDate& End);
// Per party with a dealer row: dealerbm, dealermc, did2, qcje, bqzj, bqjs, ye = qcje + bqzj - bqjs.
QString LedgerSummarySql(const LedgerKind& Kind, const QString& DealerId, const QDate& Start, const QDate& End);
