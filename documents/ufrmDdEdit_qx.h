// The device-order editor ("器械订单"): instrument products only, at most 10 pieces a line, the central
// warehouse as supplier, the company's or the list price. Side 1 is the orderer's purchase order, side 2
// the supplier's read-only view. After a save the editor starts the next order.
#pragma once

#include "forms/base/ufrmBaseVouch.h"

class QComboBox;
class TRzButtonEdit;

class TfrmDdEdit_qx : public TfrmBaseVouch {
    Q_OBJECT
public:
    explicit TfrmDdEdit_qx(QWidget* parent = nullptr);

    int Lx = 1;

    void InitVoucher() override;
    void LoadVoucher() override;
    bool CheckVoucher() override;
    // The consignee fields sit in a header panel of their own; they follow the view mode with the rest.
    void SetReadOnly(bool ReadOnly) override;
    // New lines get no defaults and no row rule: the save check decides.
    void tbldtlAfterInsert() override {}
    void tbldtlBeforePost() override {}

    void btnNewClick();
    // True when the order was saved.
    bool btnSaveClick();
    void btnPrintClick(bool Preview);
    void btnImpExcelClick();
    void btnExportExcelClick();
    void edtshrxmButtonClick();
    // Leaving the product-code cell fills the line from the catalogue.
    void grdmxColExit(int Row, int Column);
    // Enter or Tab: the line into edit mode, then the next column, from the last back to the first.
    void grdmxKeyPress();
    // The export's workbook, written to Path.
    void ExportTo(const QString& Path);

    TRzEdit* edtKh;
    TRzButtonEdit* edtshrxm;
    TRzEdit* edtDh;
    TRzEdit* edtSj;
    TRzEdit* edtYb;
    TRzEdit* edtShdz;
    QComboBox* edtddlb;
    TRzButtonEdit* edtWk;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void presetHeader();
    void removeSave();
    bool saveRemoved_ = false;
};
