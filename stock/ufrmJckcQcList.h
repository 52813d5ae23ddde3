// The back office's list of consignment opening-stock vouchers of all dealers: entered, edited and deleted
// before submission, and submitted for approval.
#pragma once

#include "stock/ufrmJckcApprovalList.h"

class TfrmJckcQcList : public TfrmJckcEntryList {
    Q_OBJECT
public:
    explicit TfrmJckcQcList(QWidget* owner = nullptr);
    void QueryData() override;

protected:
    void OpenVoucher(int Mode, const QString& Id) override;
    QStringList DeleteSql(const QString& Id) const override { return OpeningVoucherDeleteSql(Id); }
    QString DeleteLogText() const override { return QStringLiteral("删除基础库存期初"); }
};
