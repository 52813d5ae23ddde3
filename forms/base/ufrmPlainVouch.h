// The plain voucher form of the opening-stock and consignment vouchers: the document editor base's grid,
// row rules and pickers under a shorter toolbar (删行, 保存, 导出, 关闭), a scan that matches lines by
// product, batch and serial, a product-code locator, the line count, the imports by barcode and quantity
// and by code, batch and quantity, and the question before closing. The subclass loads and saves; after
// the first save it is in mode 1, so further saves update the same voucher.
#pragma once

#include "forms/base/ufrmBaseVouch.h"

class TfrmPlainVouch : public TfrmBaseVouch {
    Q_OBJECT
public:
    void InitVoucher() override;
    void SetReadOnly(bool ReadOnly) override;
    void reject() override;
    virtual void btnSaveClick() = 0;
    void btnImp1Click();
    void btnImp2Click();
    void edtCpKeyPress();
    void UpdateRecordCount();

    TRzEdit* edtCp;
    QLabel* lblRc;
    QPushButton* btnImp1;
    QPushButton* btnImp2;

protected:
    TfrmPlainVouch(QWidget* parent, const QString& Caption, const QString& Heading);
    QStringList ScanKeyFields() const override;
    QString ScanMissingText() const override { return QStringLiteral("条码不存在"); }
    QString ScanAddedText() const override { return QStringLiteral("扫描成功"); }
};
