// The price dialog of a discounted outside-warehouse shipment ("发货单价格修改"): writes fhdmx.jgyh,
// fhdmx.ssjg and the shipment's SLSUM and JESUM.
#pragma once

#include "documents/uPriceEditDialog.h"

class TfrmFhdEditJg : public TfrmPriceEditDialog {
    Q_OBJECT
public:
    explicit TfrmFhdEditJg(QWidget* parent = nullptr);
    QString ShipmentId;
    QString ShipmentNo;

protected:
    QString DocumentNo() const override { return ShipmentNo; }
    QString LineIdField() const override { return QStringLiteral("fhdmxid"); }
    QString LinesSql(const QString& BatchId) const override;
    QStringList SaveSql(const std::vector<LinePrice>& Lines) const override;
    QString Locked() override;
};
