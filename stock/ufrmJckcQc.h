// The consignment opening-stock voucher (opening stock of kind 2): the stock a consignment dealer held in its
// consignment warehouse when it started, entered by the back office for the dealer picked in the voucher,
// priced at the dealer's ABC-class price and counted as stock once approved.
#pragma once

#include "controls/RzBtnEdt.h"
#include "stock/ufrmJckcVouch.h"

class TfrmJckcQc : public TfrmJckcVouch {
    Q_OBJECT
public:
    explicit TfrmJckcQc(QWidget* parent = nullptr);
    void InitVoucher() override;
    bool CheckVoucher() override;
    void btnSaveClick() override;
    void edtKhButtonClick();
    void edtTXMKeyPress() override;
    void tbldtlAfterInsert() override;

    TRzButtonEdit* edtKh;
    QString DealerCode;  // the picked dealer's code, the head of the voucher number

protected:
    QStringList LoadSql(const QString& Id) const override { return OpeningVoucherLoadSql(Id); }
    void LoadHeader(data::DataSet& Header) override;
    QString ImportCompany() const override { return edtKh->SID(); }
    QString ImportRefusal() const override { return QStringLiteral("经销商不能为空"); }
    SheetRows ReadSheet(const workbook::Sheet& Sheet) const override { return ReadOpeningSheet(Sheet); }
    QStringList StageSql(const QString& BatchId, const QString& Company, const std::vector<StagedRow>& Rows) const override {
        return OpeningImportStageSql(BatchId, Company, Rows);
    }
    QString ReadBackSql(const QString& BatchId, const QString& Company) const override {
        return OpeningImportReadSql(BatchId, Company);
    }
    QString TemplateFile() const override { return QStringLiteral("导入格式.xlsx"); }
    QString TemplateProposal() const override { return QStringLiteral("代销库存期初模板.xlsx"); }
};
