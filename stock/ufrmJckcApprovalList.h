// The two lists through which a consignment voucher passes its approval, for both voucher kinds: the entry
// list (new, edit and delete before submission, 送审) and the approver's list (submitted and approved
// vouchers; 审核 through the approval dialog, 撤消审核, 退回). Every action reads the voucher again and
// judges its current state.
#pragma once

#include "controls/RzBtnEdt.h"
#include "forms/base/ufrmBaseList.h"
#include "stock/JckcSql.h"

#include <QComboBox>

class TfrmJckcEntryList : public TfrmBaseList {
    Q_OBJECT
public:
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();
    void btnSSClick();

    QPointer<QToolButton> btnSS;

protected:
    TfrmJckcEntryList(QWidget* owner, const ApprovalVoucher& Kind, const QString& Title, const QString& Key);
    virtual void OpenVoucher(int Mode, const QString& Id) = 0;
    // The edit window's refusal of the voucher read into rs (empty: inside it; the opening stock has none).
    virtual QString OutsideWindowText(bool Delete) const;
    virtual QStringList DeleteSql(const QString& Id) const = 0;
    virtual QString DeleteLogText() const = 0;
    // Reads the current row's voucher into rs; false on an empty list or a voucher gone meanwhile.
    bool ReadVoucher(QString& Id);
    int State() const;

    const ApprovalVoucher& kind_;
};

class TfrmJckcApproverList : public TfrmBaseList {
    Q_OBJECT
public:
    void BtnLeftClick();
    void BtnUndoClick();
    void BtnOKClick();
    void edtKhButtonClick();
    void OpenReadOnly();
    // The value of the state filter: "9" 全部, "3" 已审核, "2" 送审, "1" 填报.
    QString StateFilter() const;

    QPointer<QToolButton> BtnLeft, BtnUndo, BtnOK;
    TRzButtonEdit* edtKh;
    QComboBox* edtzt;

protected:
    TfrmJckcApproverList(QWidget* owner, const ApprovalVoucher& Kind, const QString& Title, const QString& Key);
    virtual void OpenVoucher(int Mode, const QString& Id) = 0;
    // Shows the approval dialog of the voucher modally.
    virtual void OpenDialog(const QString& Id, const QString& DealerId) = 0;
    bool ReadVoucher(QString& Id);
    int State() const;

    const ApprovalVoucher& kind_;
};
