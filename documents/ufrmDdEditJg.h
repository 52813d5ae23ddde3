// The price dialog of a discount order ("订单价格修改"): writes ddmx.jgyh, ddmx.ssjg and dd.jehj.
#pragma once

#include "documents/uPriceEditDialog.h"

class TfrmDdEditJg : public TfrmPriceEditDialog {
    Q_OBJECT
public:
    explicit TfrmDdEditJg(QWidget* parent = nullptr);
    QString OrderId;
    QString OrderNo;

protected:
    QString DocumentNo() const override { return OrderNo; }
    QString LineIdField() const override { return QStringLiteral("ddmxid"); }
    QString LinesSql(const QString& BatchId) const override;
    QStringList SaveSql(const std::vector<LinePrice>& Lines) const override;
    QString Locked() override;
};
