// The line reports of opening stock ("期初库存明细表"), stocktakes ("盘点单明细表") and transfers ("调拨单明细表"),
// their back-office versions over every outside warehouse, the outside-warehouse transfer-out report
// ("外库调出明细表"), and the stock summary form ("库存统计表"), which has no query of its own.
#pragma once

#include "reports/ufrmDocReport.h"

class QComboBox;

// Date range, an optional picked outside warehouse, and product code, name, batch and barcode as typed.
class TfrmStockLinesReport : public TfrmDocReport {
    Q_OBJECT
public:
    TRzButtonEdit* edtKh = nullptr;  // back-office pages only
    TRzButtonEdit *edtCpbm, *edtCPMC, *edtPH, *edtTXM;

protected:
    // lineAlias: the line table's alias in the conditions (mx, dbdmx); outsideHead: the picked outside
    // warehouse's condition on the back-office pages, empty on the others.
    TfrmStockLinesReport(QWidget* owner, const QString& dictKey, const QString& title, const QString& dateColumn,
                         const QString& lineAlias, const QString& outsideCaption = {},
                         const QString& outsideHead = {});
};

class TfrmQckcMxb : public TfrmStockLinesReport {
    Q_OBJECT
public:
    explicit TfrmQckcMxb(QWidget* owner = nullptr);

protected:
    QString ReportSql(const QString& filters) const override;
};

class TfrmQckcMxb_HZCX : public TfrmStockLinesReport {
    Q_OBJECT
public:
    explicit TfrmQckcMxb_HZCX(QWidget* owner = nullptr);

protected:
    QString ReportSql(const QString& filters) const override;
};

class TfrmPddMxb : public TfrmStockLinesReport {
    Q_OBJECT
public:
    explicit TfrmPddMxb(QWidget* owner = nullptr);

protected:
    QString ReportSql(const QString& filters) const override;
};

class TfrmPddMxb_HZCX : public TfrmStockLinesReport {
    Q_OBJECT
public:
    explicit TfrmPddMxb_HZCX(QWidget* owner = nullptr);

protected:
    QString ReportSql(const QString& filters) const override;
};

class TfrmDbdMxb : public TfrmStockLinesReport {
    Q_OBJECT
public:
    explicit TfrmDbdMxb(QWidget* owner = nullptr);

protected:
    QString ReportSql(const QString& filters) const override;
};

class TfrmWkDhMxb : public TfrmStockLinesReport {
    Q_OBJECT
public:
    explicit TfrmWkDhMxb(QWidget* owner = nullptr);

protected:
    QString ReportSql(const QString& filters) const override;
};

// The warehouse choice and an empty grid: "查询" runs the base's empty query.
class TfrmKcTjb : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmKcTjb(QWidget* owner = nullptr);

    QComboBox* edtck2;
};
