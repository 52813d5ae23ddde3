// The sales-note lines of the outside warehouses directly under the head office ("外库销售明细表"), on
// designed columns; the dealer customers can be narrowed to a sales or area manager.
#pragma once

#include "reports/ufrmDocReport.h"

class QCheckBox;
class QComboBox;

class TfrmWkXsmxb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmWkXsmxb(QWidget* owner = nullptr);
    void InitFrame() override;
    // After the picker closes, picked or not: the outside warehouse's live warehouses, none chosen.
    void edtWkButtonClick();

    TRzButtonEdit *edtKh, *edtWk, *edtCp, *edtCpbm, *edtCpmc, *edtPh, *edtqyjl, *edtdqjl;
    QComboBox *edtCk, *edtXl, *edtDl;

protected:
    QString ReportSql(const QString& filters) const override;
    void OpenRow() override;
};
