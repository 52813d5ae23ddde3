// Return requests addressed to the head office by the companies directly under it, line by line; at start
// only the outside warehouses' requests.
#pragma once

#include "reports/ufrmDocReport.h"

class QCheckBox;
class QComboBox;

class TfrmThdMxb_HZCX : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmThdMxb_HZCX(QWidget* owner = nullptr);

    TRzButtonEdit *edtKh, *edtCpbm, *edtCpmc, *edtPh, *edtTxm;
    QComboBox* edtzt;
    QCheckBox* chkwk;

protected:
    QString ReportSql(const QString& filters) const override;
};
