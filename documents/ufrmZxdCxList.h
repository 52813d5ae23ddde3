// TfrmZxdCxList "装箱单查询打印": the company's packing lists as the ERP holds them, previewed and printed as
// the packing-list report, with the upload of the stamped copy.
#pragma once

#include "forms/base/ufrmBaseList.h"

class TfrmZxdCxList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmZxdCxList(QWidget* owner = nullptr);
    void QueryData() override;

    void PrintPreviewClick() { printReport(true); }
    void PrintClick() { printReport(false); }
    void BtnUpClick();

    TRzEdit* edtddbm;
    TRzEdit* edtzxdh;
    QPointer<QToolButton> BtnUp;
    data::Query* rsmxdata;

private:
    void printReport(bool Preview);
};
