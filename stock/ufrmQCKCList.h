// The list page of the 期初库存管理: the company's documents of the date range, opening its editor.
#pragma once

#include "stock/ufrmStockDocList.h"

class TfrmQCKCList : public TfrmStockDocList {
    Q_OBJECT
public:
    explicit TfrmQCKCList(QWidget* owner = nullptr);

protected:
    void OpenEditor(int Mode, const QString& Id) override;
};
