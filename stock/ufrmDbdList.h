// The list page of the 调拨单管理: the company's documents of the date range, opening its editor.
#pragma once

#include "stock/ufrmStockDocList.h"

class TfrmDbdList : public TfrmStockDocList {
    Q_OBJECT
public:
    explicit TfrmDbdList(QWidget* owner = nullptr);

protected:
    void OpenEditor(int Mode, const QString& Id) override;
};
