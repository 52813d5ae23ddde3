// Data upload of a dealer ("数据上传"): the tasks published to the company with its uploaded rows, the
// upload dialogs with and without batch, and the two workbook templates.
#pragma once

#include "forms/base/ufrmBaseList.h"

class TfrmSjscList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmSjscList(QWidget* owner = nullptr);

    void InitFrame() override {}
    void QueryData() override;
    // Exports the detail grid.
    void UpOneLevelClick() override;
    void BtnUpClick();
    void BtnUp1Click();
    void BtnDownClick();
    void BtnDown1Click();
    void grdDblClick();

    QPointer<QToolButton> BtnUp, BtnUp1, BtnDown, BtnDown1;
    ui::DBGrid* grdmx;
    data::Query* rsData2;

private:
    void upload(bool WithBatch);
    void downloadTemplate(const QString& ServerFile, const QString& Proposed);
};
