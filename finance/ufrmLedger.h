// The receivable and payable ledgers and their summaries: per other party of the company, the opening
// balance, invoices as increases and money as decreases of a date range. The ledgers keep their rows in a
// memory table with the running balance; a double click on a summary row opens that party's ledger.
#pragma once

#include "finance/LedgerSql.h"
#include "forms/base/ufrmBaseCx.h"

class TRzButtonEdit;

class TfrmLedgerMxb : public TfrmBaseCx {
    Q_OBJECT
public:
    // Grid and memory table from the key, title sorting off.
    void InitFrame() override;
    void QueryData() override;
    void edtKhButtonClick();

    TRzButtonEdit* edtKh;
    data::DataSet* tblmain;

protected:
    TfrmLedgerMxb(const QString& Key, const QString& Title, const QString& PartyCaption, LedgerKind Kind,
                  QWidget* owner);
    LedgerKind Kind_;
    QString partyCaption_;
};

class TfrmYskMxb : public TfrmLedgerMxb {
    Q_OBJECT
public:
    explicit TfrmYskMxb(QWidget* owner = nullptr);
};

// The supplier is the head office unless a summary row names another.
class TfrmYfkMxb : public TfrmLedgerMxb {
    Q_OBJECT
public:
    explicit TfrmYfkMxb(QWidget* owner = nullptr);
};

class TfrmLedgerTjb : public TfrmBaseCx {
    Q_OBJECT
public:
    void QueryData() override;
    virtual void grdDblClick() = 0;

protected:
    TfrmLedgerTjb(const QString& Key, const QString& Title, LedgerKind Kind, QWidget* owner);
    // The ledger gets the row's party, this page's dates, and runs its query.
    void FillLedger(TfrmLedgerMxb& Ledger);
    LedgerKind Kind_;
};

class TfrmYskTjb : public TfrmLedgerTjb {
    Q_OBJECT
public:
    explicit TfrmYskTjb(QWidget* owner = nullptr);
    void grdDblClick() override;
};

class TfrmYfkTjb : public TfrmLedgerTjb {
    Q_OBJECT
public:
    explicit TfrmYfkTjb(QWidget* owner = nullptr);
    void grdDblClick() override;
};
