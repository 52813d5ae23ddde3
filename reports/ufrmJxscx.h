// The back office's dealer master query ("经销商查询") by region, code and name, and the shipping-quota query
// ("经销商发货额度查询") of the companies a company serves.
#pragma once

#include "reports/ufrmDocReport.h"

class TfrmJxscx : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmJxscx(QWidget* owner = nullptr);
    // No dates and no dictionary: the designed columns stay.
    void InitFrame() override {}

    TRzButtonEdit *edtQY, *edtjxsbm, *edtJxsmc;

protected:
    QString ReportSql(const QString& filters) const override;
};

class TfrmJxsFhedCx : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmJxsFhedCx(QWidget* owner = nullptr);

    TRzButtonEdit* edtJxsbm;

protected:
    QString ReportSql(const QString& filters) const override;
};
