// The order editor: header dd, entered lines ddmx2 and detail lines ddmx. Side 1 is the dealer's own
// purchase order, side 2 an order received from a sub-dealer (always read-only). Saves end with the
// pricing block; the order blocks are checked first.
#pragma once

#include "forms/base/ufrmBaseVouch.h"

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class TfrmDd_addcp;
class TRzButtonEdit;

class TfrmDdEdit : public TfrmBaseVouch {
    Q_OBJECT
public:
    explicit TfrmDdEdit(QWidget* parent = nullptr);

    int Lx = 1;
    QString OrderDid;
    QString OrderSupplierId;
    bool SupplierIsOutWarehouse = false;
    double BaseStockQuota = 0;
    double BaseStockUsed = 0;
    bool QuotaKnown = false;

    void InitVoucher() override;
    void LoadVoucher() override;
    bool CheckVoucher() override;
    // No row rule when a line is posted: the save check decides; the amount is kept.
    void tbldtlBeforePost() override { tbldtlCalcFields(); }
    void btnNewClick();
    // True when the order was saved.
    bool btnSaveClick();
    void btnPrintClick(bool Preview);
    void edtWkButtonClick();
    void edtshrxmButtonClick();
    void edtYYButtonClick();
    void edtddlbClick();
    void edtzt_mxClick();
    // "导入": codes (A) and quantities (B) from row 2 on; the whole sheet is read before a line is removed,
    // the lines are then completed with product data, stock, shortage and price in one query.
    void btnImpExcelClick();
    // "导出": the visible columns with an amount column and the footer, under a row with date and number.
    void btnExportExcelClick();
    void SaveNewOrder();
    void SaveEditedOrder();
    int OrderCategory() const;
    void SetOrderCategory(int index);

    // How the add-product dialog is shown (ShowModal by default); tests type quantities and confirm.
    static std::function<int(TfrmDd_addcp&)> AddProductDialog;

    TRzEdit* edtKh;
    TRzButtonEdit* edtshrxm;
    TRzEdit* edtDh;
    TRzEdit* edtSj;
    TRzEdit* edtShdz;
    QButtonGroup* edtddlb;
    QComboBox* edtWlfs;
    QLabel* lblWlfs;
    QComboBox* edtSFDLD;
    QComboBox* edtSFDQXB;
    QComboBox* edtSFDHGZ;
    TRzButtonEdit* edtWk;
    QLabel* lblsfjy;
    QWidget* pnlJckcxx;
    QLabel* lblJckced;
    QLabel* lblJckc;
    QLabel* lblJckcdd;
    QWidget* rbzt_mx;
    QButtonGroup* edtzt_mx;
    TRzButtonEdit* edtYY;
    TRzEdit* edtYS;
    TRzEdit* edtBR;
    TRzEdit* edtZYH;
    TRzDateTimeEdit* edtSSRQ;

private:
    void loadLines(const QString& Table);
    void completeImportedLines();
    void presetSupplier();
    void removeSave();
    double amountSum();
    bool saveRemoved_ = false;  // for the rest of the editor's life
};

void OpenDdEdit(int Lx, int Mode, const QString& VoucherId);
