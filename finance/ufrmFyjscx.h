// The fee-settlement reports: one sheet of the dealer split by patient for the information, education and
// reconciliation services ("信息收集、病人教育等") and for the follow-up, office and cleaning services
// ("跟台服务、内勤辅助等"), and the back office's statistics of all sheets ("费用结算统计查询").
#pragma once

#include "forms/base/ufrmBaseCx.h"

class QComboBox;
class TRzButtonEdit;

// The two sheet reports: a sheet picked from the company's live sheets, printed with its number.
class TfrmFyjsSheetReport : public TfrmBaseCx {
    Q_OBJECT
public:
    TfrmFyjsSheetReport(QWidget* owner, const QString& Title);

    void InitFrame() override;
    void QueryData() override;
    void UpOneLevelClick() override;
    void edtJsdhButtonClick();
    void printSheet(bool Preview);

    TRzButtonEdit* edtJsdh;

protected:
    virtual QString SheetReportSql(const QString& SheetId) const = 0;
};

class TfrmFyjscx1 : public TfrmFyjsSheetReport {
    Q_OBJECT
public:
    explicit TfrmFyjscx1(QWidget* owner = nullptr);

protected:
    QString SheetReportSql(const QString& SheetId) const override;
};

class TfrmFyjsCx2 : public TfrmFyjsSheetReport {
    Q_OBJECT
public:
    explicit TfrmFyjsCx2(QWidget* owner = nullptr);

protected:
    QString SheetReportSql(const QString& SheetId) const override;
};

class TfrmFyjsTjcx : public TfrmBaseCx {
    Q_OBJECT
public:
    explicit TfrmFyjsTjcx(QWidget* owner = nullptr);

    void InitFrame() override;
    void QueryData() override;

    TRzButtonEdit* edtQY;
    TRzButtonEdit* edtJxs;
    QComboBox* edtzt;
};
