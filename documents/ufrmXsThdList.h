// TfrmXsThdList: the company's sales returns and returns to stock by date and customer; the note and its
// source shipment are viewed read-only (returns are undone through the shipment list).
#pragma once

#include "forms/base/ufrmBaseList.h"

class TRzButtonEdit;

class TfrmXsThdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmXsThdList(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;
    void btnEditClick();
    void N2Click();  // 查看发货单
    void edtKhButtonClick();

    TRzButtonEdit* edtKh;
    QMenu* Pm_fhd;
};
