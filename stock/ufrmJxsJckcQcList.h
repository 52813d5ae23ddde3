// The approver's list of consignment opening-stock vouchers: the submitted and approved vouchers of all
// dealers, approved, rejected, un-approved or returned for changes from here.
#pragma once

#include "stock/ufrmJckcApprovalList.h"

class TfrmJxsJckcQcList : public TfrmJckcApproverList {
    Q_OBJECT
public:
    explicit TfrmJxsJckcQcList(QWidget* owner = nullptr);
    void QueryData() override;

protected:
    void OpenVoucher(int Mode, const QString& Id) override;
    void OpenDialog(const QString& Id, const QString& DealerId) override;
};
