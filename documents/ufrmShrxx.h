// The order submission dialog ("收货信息"): consignee from the saved addresses or typed, order category,
// remark and supplier, the amount to pay and the base-stock quota; "提交订单" refuses the order while an
// order block holds.
#pragma once

#include "platform/data/Query.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TRzButtonEdit;

class TfrmShrxx : public QDialog {
    Q_OBJECT
public:
    explicit TfrmShrxx(QWidget* parent = nullptr);

    // FormShow, then the modal loop (the shared runner, which tests replace).
    int ShowModal();

    void FormShow();
    void LoadConsignees();
    void rddzClick(int index);
    // Accepts the dialog when nothing is refused; false (after the warning) otherwise.
    bool Button1Click();
    void Button3Click();
    void edtWkButtonClick();
    void edtddlbClick();

    // The order category: 0 普通订单, 1 返利订单, 2 base-stock order (not offered); -1 none.
    int OrderCategory() const;
    void SetOrderCategory(int index);
    // The amount to pay, set by the caller.
    void SetAmount(double amount);
    double Amount() const { return amount_; }

    bool SupplierIsOutWarehouse = false;
    double BaseStockQuota = 0;
    double BaseStockUsed = 0;
    bool QuotaKnown = false;  // false when the ERP database could not be asked
    data::Query rsShrxx;

    QWidget* rddzBox;
    QButtonGroup* rddz;
    QLineEdit* edtShrxm;
    QLineEdit* edtDh;
    QLineEdit* edtSj;
    QLineEdit* edtYb;
    QLineEdit* edtShdz;
    QButtonGroup* edtddlb;
    QLineEdit* edtHj;
    QLineEdit* edtBZ;
    TRzButtonEdit* edtWk;
    QWidget* pnlJckcxx;
    QLabel* lblJckced;
    QLabel* lblJckc;
    QLabel* lblJckcdd;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

private:
    QVBoxLayout* rddzLayout_;
    double amount_ = 0;
};
