// TfrmTsList "投诉管理": the complaints addressed to the company, answered through TfrmTscl.
#pragma once

#include "forms/base/ufrmBaseList.h"

class QComboBox;

class TfrmTsList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmTsList(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;

    void btnEditClick();
    void RzToolButton1Click();

    QComboBox* edtclbz;
    QPointer<QToolButton> RzToolButton1;
};
