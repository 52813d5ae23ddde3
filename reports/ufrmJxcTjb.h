// The stock movement summary ("进销存统计表"): per product of a company the opening, in (with its returned
// part), out and closing figures of a span of months; a double click opens the ledger of the product with
// the same filters. TfrmJxsJxcTjb is the back-office page of a picked dealer, with a warehouse class and
// the span's confirmed sales, shipments, receipts and return requests.
#pragma once

#include "forms/base/ufrmBaseCx.h"

class QComboBox;
class QLabel;
class TRzButtonEdit;
class TRzEdit;
class TfrmJxcMxb;

class TfrmJxcTjb : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmJxcTjb(QWidget* owner = nullptr);

    void InitFrame() override;
    void QueryData() override;
    void grdDblClick();
    void edtCpButtonClick();
    void edtCkButtonClick();
    void edtKhClick();

    QComboBox *edtnd1, *edtyf1, *edtnd2, *edtyf2;
    TRzButtonEdit* edtCp;
    TRzEdit* edtPH;
    TRzButtonEdit* edtCk;
    QLabel* lblCk;
    TRzButtonEdit* edtKh;  // back-office page only
    QLabel* lblKh;
    QComboBox* edtck2;     // back-office page only: the warehouse class
    QLabel* lblCk2;
    data::DataSet* tblmain;

protected:
    TfrmJxcTjb(QWidget* owner, bool backOffice);
    const bool BackOffice;

private:
    // The ledger page of the drill-down: reused when open, else a new page.
    TfrmJxcMxb* ledgerPage(const QString& product);
};

class TfrmJxsJxcTjb : public TfrmJxcTjb {
    Q_OBJECT
public:
    explicit TfrmJxsJxcTjb(QWidget* owner = nullptr);
};
