// The shipment summary ("发货统计表") by product, customer or salesman, the receipt summary ("收货统计表")
// by product, and the shipping-fee summary ("发货费用汇总表") of the company's goods-out notes.
#pragma once

#include "reports/ufrmDocReport.h"

class QComboBox;

class TfrmFhTjb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmFhTjb(QWidget* owner = nullptr);
    void InitFrame() override;
    // The columns of the chosen grouping (by its text); the rows change on the next query.
    void edtLBChange();

    QComboBox* edtLB;
    TRzButtonEdit *edtKh, *edtCk, *edtBm, *edtRy, *edtCp;

protected:
    QString ReportSql(const QString& filters) const override;
};

class TfrmShTjb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmShTjb(QWidget* owner = nullptr);

    QComboBox* edtLB;
    TRzButtonEdit *edtCk, *edtCp;

protected:
    QString ReportSql(const QString& filters) const override;
};

class TfrmFhdFyhzb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmFhdFyhzb(QWidget* owner = nullptr);

    TRzButtonEdit* edtKh;

protected:
    QString ReportSql(const QString& filters) const override;
};
