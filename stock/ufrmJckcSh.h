// The approval dialog of a consignment voucher: the approver's opinion and the choice between "审核通过"
// (state 3; opening-stock lines start to count as stock) and "审核不通过，退回修改" (state -1). The opener
// sets the voucher and its dealer; a save without a choice is refused.
#pragma once

#include "controls/RzEdit.h"
#include "stock/JckcSql.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

class TfrmJckcSh : public QDialog {
    Q_OBJECT
public:
    void RadioClick(QRadioButton* Clicked, QRadioButton* Other);
    void RzButton1Click();
    void RzButton2Click() { reject(); }

    QString VoucherId;
    QString VoucherDealerId;
    TRzEdit* edtShyj;
    QRadioButton* shtg;
    QRadioButton* shbtg;
    QPushButton* RzButton1;
    QPushButton* RzButton2;

protected:
    TfrmJckcSh(QWidget* parent, const ApprovalVoucher& Kind, const QString& Caption);

private:
    const ApprovalVoucher& kind_;
};

class TfrmJckcqcSh : public TfrmJckcSh {
    Q_OBJECT
public:
    explicit TfrmJckcqcSh(QWidget* parent = nullptr) : TfrmJckcSh(parent, OpeningApproval(), QStringLiteral("基础库存期实审核")) {}
};

class TfrmJckcXhSh : public TfrmJckcSh {
    Q_OBJECT
public:
    explicit TfrmJckcXhSh(QWidget* parent = nullptr) : TfrmJckcSh(parent, ConsumptionApproval(), QStringLiteral("基础库存消耗审核")) {}
};
