// The list page of the 盘点单管理: the company's documents of the date range, opening its editor.
#pragma once

#include "stock/ufrmStockDocList.h"

class TfrmPddList : public TfrmStockDocList {
    Q_OBJECT
public:
    explicit TfrmPddList(QWidget* owner = nullptr);

protected:
    void OpenEditor(int Mode, const QString& Id) override;
};
