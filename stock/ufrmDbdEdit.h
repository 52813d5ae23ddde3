// The transfer editor: each line moves a quantity from its warehouse (ckid) to a second one (ckid2); the
// group box's warehouses fill every line that is posted; instrument warehouses only among themselves and
// no consignment warehouse at all.
#pragma once

#include "stock/ufrmStockVouchEdit.h"

class QGroupBox;

class TfrmDbdEdit : public TfrmStockVouchEdit {
    Q_OBJECT
public:
    explicit TfrmDbdEdit(QWidget* parent = nullptr);

    void grdEditButtonClick(int Column) override;
    void tbldtlBeforePost() override;
    void RzToolButton1Click();
    void btnPrintPreviewClick();
    void btnPrintClick();

    QGroupBox* GroupBox1;
    TRzButtonEdit* edtCk1;
    TRzButtonEdit* edtCK2;
    QPushButton* RzToolButton1;

protected:
    QString LinesSql() const override;
    bool CheckLines() override;

private:
    void PrintDocument(bool Preview);
};
