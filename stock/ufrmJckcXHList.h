// The consignment dealer's list of its monthly consumption vouchers: entered and changed inside the edit
// window before submission, submitted for approval, and printed as the consumption list once approved.
#pragma once

#include "stock/ufrmJckcApprovalList.h"

class TfrmJckcXHList : public TfrmJckcEntryList {
    Q_OBJECT
public:
    explicit TfrmJckcXHList(QWidget* owner = nullptr);
    void QueryData() override;
    // Both buttons show the consumption list of the current voucher in the preview.
    void PrintConsumptionList();

protected:
    void OpenVoucher(int Mode, const QString& Id) override;
    QString OutsideWindowText(bool Delete) const override;
    QStringList DeleteSql(const QString& Id) const override;
    QString DeleteLogText() const override { return QStringLiteral("删除代销库存消耗"); }
};
