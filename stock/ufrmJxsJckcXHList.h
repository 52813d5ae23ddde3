// The approver's list of the dealers' monthly consumption vouchers: approved, rejected, un-approved (until
// the dealer uploads the signed list) or returned for changes, with the goods-out document made from the
// voucher removed on return.
#pragma once

#include "stock/ufrmJckcApprovalList.h"

class TfrmJxsJckcXHList : public TfrmJckcApproverList {
    Q_OBJECT
public:
    explicit TfrmJxsJckcXHList(QWidget* owner = nullptr);
    void QueryData() override;

protected:
    void OpenVoucher(int Mode, const QString& Id) override;
    void OpenDialog(const QString& Id, const QString& DealerId) override;
};
