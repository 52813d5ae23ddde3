// The stock ledger ("存货明细账"): a company's movement lines of a span of months, product by product behind
// an opening row, with a running balance of quantity and amount; a double click opens the source document.
// TfrmJxsJxcMxb is the back-office page of one dealer, filled by its summary's drill-down.
#pragma once

#include "forms/base/ufrmBaseCx.h"

class QComboBox;
class QLabel;
class TRzButtonEdit;
class TRzEdit;

// Fills the ledger's table from the query's rows with the running balance per product: from the opening row,
// or from 0 for a product without one; the product's code, name, size (规格) and model show on its first row only.
void LoadStockLedger(data::DataSet& rows, data::DataSet& table);

class TfrmJxcMxb : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmJxcMxb(QWidget* owner = nullptr);

    // Grid and memory table from "JXCMXB", title sorting off, the date edits emptied.
    void InitFrame() override;
    void QueryData() override;
    void grdDblClick();
    void edtCpButtonClick();
    void edtCkButtonClick();

    // The company a head-office login looks at (no opener sets it).
    QString CompanyId;

    QComboBox *edtnd1, *edtyf1, *edtnd2, *edtyf2;
    TRzButtonEdit* edtCp;
    TRzEdit* edtPH;
    TRzButtonEdit* edtCk;
    QLabel* lblCk;
    TRzButtonEdit* edtKh;  // back-office page only
    QLabel* lblKh;
    data::DataSet* tblmain;

protected:
    virtual QString ledgerCompany() const;
    // The page's checks; true when the query may run.
    virtual bool mayQuery() { return true; }
};

class TfrmJxsJxcMxb : public TfrmJxcMxb {
    Q_OBJECT
public:
    explicit TfrmJxsJxcMxb(QWidget* owner = nullptr);

protected:
    QString ledgerCompany() const override;
    bool mayQuery() override;
};
