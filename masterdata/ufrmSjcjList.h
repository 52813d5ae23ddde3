// Data collection of the back office ("数据采集"): tasks asking the dealers for a month's stock or sales,
// published to every live dealer, with the dealers' totals beside them and the Excel exports.
#pragma once

#include "forms/base/ufrmBaseList.h"
#include "masterdata/SjcjSql.h"

class TfrmSjcjList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmSjcjList(QWidget* owner = nullptr);

    void InitFrame() override {}
    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();
    void BtnOKClick();
    void BtnUndoClick();
    void BtnDownClick();
    void BtnDown1Click();
    void grdDblClick();

    QPointer<QToolButton> BtnOK, BtnDown, BtnDown1, BtnUndo;
    ui::DBGrid* grdmx;
    data::Query* rsData2;
    QLabel* lblsubtitle;

private:
    bool hasTask() const;
    bool published() const;
    CollectionTask currentTask();
    void exportRows(const QString& DealerId);
};
