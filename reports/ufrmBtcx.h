// The back office's surgery-registration query ("手术报台查询") over every company, by hospital and doctor as
// typed, patient, product, company, the company's region with the regions below it, and small class.
#pragma once

#include "reports/ufrmDocReport.h"

class TfrmBtcx : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmBtcx(QWidget* owner = nullptr);

    TRzButtonEdit *edtYY, *edtYS, *edtBr, *edtZyh, *edtFphm, *edtCp, *edtJxs, *edtQY, *edtXl;

protected:
    QString ReportSql(const QString& filters) const override;
};
