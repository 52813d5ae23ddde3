// The back-office document queries over every dealer and outside warehouse: shipment and receipt lines of a
// company or of all outside warehouses under the head office (a month at most), the outside warehouses'
// shipping fees, the transfers between outside warehouses, and their sales-confirmed shipments.
#pragma once

#include "reports/ufrmDocReport.h"

class QCheckBox;
class QComboBox;

// A company is needed unless the box asks for every outside warehouse, and then the span is a month at most.
class TfrmCompanyDocReport : public TfrmDocReport {
    Q_OBJECT
public:
    TRzButtonEdit* edtKh;
    QCheckBox* chkwk;

protected:
    TfrmCompanyDocReport(QWidget* owner, const QString& dictKey, const QString& title, const QString& boxCaption);
    bool MayQuery() override;
    // The company's condition while the box is clear.
    void AddCompanyCondition(const QString& head);
};

class TfrmJxsFhmxb : public TfrmCompanyDocReport {
    Q_OBJECT
public:
    explicit TfrmJxsFhmxb(QWidget* owner = nullptr);
    void InitFrame() override;
    // Ticking the box clears the company.
    void chkwkClick();

    TRzButtonEdit *edtCk, *edtBm, *edtRy, *edtCp;
    QComboBox *edtXsqr, *edtXl;

protected:
    QString ReportSql(const QString& filters) const override;
    void OpenRow() override;
};

class TfrmJxsShmxb : public TfrmCompanyDocReport {
    Q_OBJECT
public:
    explicit TfrmJxsShmxb(QWidget* owner = nullptr);
    void InitFrame() override;

    TRzButtonEdit *edtCk, *edtCp;
    QComboBox* edtXl;

protected:
    QString ReportSql(const QString& filters) const override;
};

class TfrmWkFhFyHzb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmWkFhFyHzb(QWidget* owner = nullptr);

    TRzButtonEdit* edtKh;

protected:
    QString ReportSql(const QString& filters) const override;
};

class TfrmWkDhMxb_hz : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmWkDhMxb_hz(QWidget* owner = nullptr);
    // After the picker closes, picked or not: the sending outside warehouse's live warehouses, none chosen.
    void edtWk1ButtonClick();

    TRzButtonEdit *edtWk1, *edtWk2, *edtCpbm, *edtCPMC, *edtPH, *edtTXM;
    TRzDateTimeEdit *edtshrq1, *edtshrq2;
    QComboBox* edtCk1;

protected:
    QString ReportSql(const QString& filters) const override;
};

class TfrmCkXsqrmxb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmCkXsqrmxb(QWidget* owner = nullptr);
    void InitFrame() override;

    TRzDateTimeEdit *edtqrsj1, *edtqrsj2;
    TRzButtonEdit *edtKh, *edtCk, *edtBm, *edtRy, *edtCp;
    QComboBox* edtXl;

protected:
    QString ReportSql(const QString& filters) const override;
};
