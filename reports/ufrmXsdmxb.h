// The company's sales-note lines ("销售明细表"): dealer customers with their associated main dealer's region
// and managers, hospital customers, the hospital of each sale; a double click opens the sales note.
#pragma once

#include "reports/ufrmDocReport.h"

class QComboBox;

class TfrmXsdmxb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmXsdmxb(QWidget* owner = nullptr);
    void InitFrame() override;

    TRzButtonEdit *edtKh, *edtCk, *edtBm, *edtRy, *edtCp, *edtXsdbm;
    QComboBox* edtDl;

protected:
    QString ReportSql(const QString& filters) const override;
    void OpenRow() override;
};
