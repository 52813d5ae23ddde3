// The stocktake editor: book and counted quantity per line with the gain and loss kept from them, the
// warehouse of the group box as every new line's default, and the import by barcode of gains and losses.
#pragma once

#include "stock/ufrmStockVouchEdit.h"

class QGroupBox;

class TfrmPddEdit : public TfrmStockVouchEdit {
    Q_OBJECT
public:
    explicit TfrmPddEdit(QWidget* parent = nullptr);

    void tbldtlAfterInsert() override;
    void tbldtlBeforePost() override;
    void btnImport_txmClick();

    QGroupBox* GroupBox1;
    TRzButtonEdit* edtMrck;
    QPushButton* btnImport_txm;

protected:
    QString LinesSql() const override;
    bool CheckLines() override;

private:
    void KeepGainLoss();
};
