// TfrmJxsZxdList "经销商装箱单查询": the back office's query over every dealer's packing lists and whether the
// stamped copy is uploaded.
#pragma once

#include "forms/base/ufrmBaseList.h"

class QComboBox;
class TRzButtonEdit;

class TfrmJxsZxdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmJxsZxdList(QWidget* owner = nullptr);
    void InitFrame() override;
    void QueryData() override;

    void edtKhButtonClick();
    void grdDblClick();

    TRzButtonEdit* edtKh;
    QComboBox* edtzt;
};
