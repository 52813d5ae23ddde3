// TfrmTzdList "发货通知单": the company's shipment notices, shown read-only in TfrmTzdEdit. The first query
// covers the month; the date edits then show today, so the next "查询" covers that day.
// TfrmTzdEdit "发货通知单": one notice with its lines; nothing is saved or printed from it.
#pragma once

#include "forms/base/ufrmBaseList.h"
#include "forms/base/ufrmBaseVouch.h"

class TfrmTzdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmTzdList(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;
    void btnEditClick();

private:
    bool narrowToToday_ = false;
};

class TfrmTzdEdit : public TfrmBaseVouch {
    Q_OBJECT
public:
    explicit TfrmTzdEdit(QWidget* parent = nullptr);

    int Lx = 1;  // 1 dealer customer, 2 hospital customer

    void InitVoucher() override;
    void LoadVoucher() override;
    bool CheckVoucher() override { return true; }

    TRzButtonEdit* edtKh;
};
