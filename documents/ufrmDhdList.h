// TfrmDhdList "外库货物调出单": the company's outside-warehouse transfer-out documents (goods-out kind 5),
// made, edited and viewed in the goods-out editor, deleted here while nobody has received them.
#pragma once

#include "forms/base/ufrmBaseList.h"

class TfrmDhdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmDhdList(QWidget* owner = nullptr);
    void QueryData() override;

    void btnNewClick();
    void btnEditClick();
    void btnDelClick();
};
