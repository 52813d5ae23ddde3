// The monthly consumption voucher of a consignment dealer: what the login's company consumed of its
// consignment stock in a month, imported from Excel with the settlement and confirmed quantities capped by
// that stock, numbered per consumption month and sent for approval from its list. It moves no stock.
#pragma once

#include "stock/ufrmJckcVouch.h"

#include <QCheckBox>
#include <QSpinBox>

class TfrmJckcxh : public TfrmJckcVouch {
    Q_OBJECT
public:
    explicit TfrmJckcxh(QWidget* parent = nullptr);
    void InitVoucher() override;
    bool CheckVoucher() override;
    void btnSaveClick() override;
    void ApplyDetailFilter();

    QSpinBox* edtND;
    QSpinBox* edtYF;
    TRzEdit* edtXH;
    TRzEdit* edtPh;
    TRzEdit* edtBz2;
    QCheckBox* chkError;

protected:
    QStringList LoadSql(const QString& Id) const override { return ConsumptionLoadSql(Id); }
    void LoadHeader(data::DataSet& Header) override;
    QString ImportCompany() const override;
    SheetRows ReadSheet(const workbook::Sheet& Sheet) const override { return ReadConsumptionSheet(Sheet); }
    QStringList StageSql(const QString& BatchId, const QString& Company, const std::vector<StagedRow>& Rows) const override {
        return ConsumptionImportStageSql(BatchId, Company, Rows);
    }
    QString ReadBackSql(const QString& BatchId, const QString& Company) const override {
        return ConsumptionImportReadSql(BatchId, Company);
    }
    QString TemplateFile() const override { return QStringLiteral("代销消耗模板.xlsx"); }
    QString TemplateProposal() const override { return QStringLiteral("代销库存消耗模板.xlsx"); }
};
