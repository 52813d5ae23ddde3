// The consumption detail reports: every line of the consumption documents (goods-out kind 6) of the span,
// one row per line, for the dealer itself (TfrmDXXHmxb) or for the back office over all or one dealer
// (TfrmJXS_DXXHmxb); a double click opens the document read-only.
#pragma once

#include "controls/RzBtnEdt.h"
#include "forms/base/ufrmBaseCx.h"
#include "stock/JckcSql.h"

class TfrmDXXHmxb : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmDXXHmxb(QWidget* owner = nullptr);
    void QueryData() override;
    void grdDblClick();

    TRzButtonEdit* edtCp;

protected:
    TfrmDXXHmxb(QWidget* owner, const QString& Title, const QString& Key);
    virtual QString ReportSql(const ConsumptionReportFilter& Filter) const { return DealerConsumptionReportSql(Filter); }
    virtual QString ReportDealer() const;
};

class TfrmJXS_DXXHmxb : public TfrmDXXHmxb {
    Q_OBJECT
public:
    explicit TfrmJXS_DXXHmxb(QWidget* owner = nullptr);

    TRzButtonEdit* edtKh;

protected:
    QString ReportSql(const ConsumptionReportFilter& Filter) const override { return BackOfficeConsumptionReportSql(Filter); }
    QString ReportDealer() const override { return edtKh->SID(); }
};
