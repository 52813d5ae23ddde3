// The detail reports of the company's documents, one row per line: shipments ("发货明细表"), purchase and
// sales orders, purchase and sales returns, receipts, and the shipments its suppliers addressed to it.
// A double click opens the line's document read-only where the page has one to open.
#pragma once

#include "reports/ufrmDocReport.h"

class QComboBox;
class QRadioButton;

class TfrmFhmxb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmFhmxb(QWidget* owner = nullptr);
    void InitFrame() override;

    TRzButtonEdit *edtKh, *edtCk, *edtBm, *edtRy, *edtCp, *edtfhdbm, *edtDdbm;
    QComboBox *edtXsqr, *edtXl, *edtDl;

protected:
    QString ReportSql(const QString& filters) const override;
    void OpenRow() override;
};

class TfrmCgddMxb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmCgddMxb(QWidget* owner = nullptr);

    TRzButtonEdit *edtCp, *edtddbm;

protected:
    QString ReportSql(const QString& filters) const override;
    void OpenRow() override;
};

class TfrmXsDdMxb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmXsDdMxb(QWidget* owner = nullptr);

    TRzButtonEdit *edtKh, *edtCp, *edtddBM;
    QRadioButton *rbAll, *rbShipped, *rbOpen;

protected:
    QString ReportSql(const QString& filters) const override;
    void OpenRow() override;
};

class TfrmCgthMxb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmCgthMxb(QWidget* owner = nullptr);

protected:
    QString ReportSql(const QString& filters) const override;
};

class TfrmXsthMxb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmXsthMxb(QWidget* owner = nullptr);

protected:
    QString ReportSql(const QString& filters) const override;
};

class TfrmShmxb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmShmxb(QWidget* owner = nullptr);
    void InitFrame() override;

    TRzButtonEdit *edtCk, *edtCp, *edtddbm;
    QComboBox* edtXl;

protected:
    QString ReportSql(const QString& filters) const override;
    void OpenRow() override;
};

class TfrmGysFhmxb : public TfrmDocReport {
    Q_OBJECT
public:
    explicit TfrmGysFhmxb(QWidget* owner = nullptr);
    void InitFrame() override;

    TRzButtonEdit *edtKh, *edtCp, *edtfhdbm, *edtDdbm;
    QComboBox* edtXl;

protected:
    QString ReportSql(const QString& filters) const override;
    // The note read-only, then the query again.
    void OpenRow() override;
};
