// The company's surgery-registration lines ("手术报台明细表") by hospital, doctor, patient and product.
#pragma once

#include "reports/ufrmDocReport.h"

class TfrmBtMxb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmBtMxb(QWidget* owner = nullptr);

    TRzButtonEdit *edtKh, *edtYS, *edtBr, *edtZyh, *edtFphm, *edtBm, *edtRy, *edtCp;

protected:
    QString ReportSql(const QString& filters) const override;
};
