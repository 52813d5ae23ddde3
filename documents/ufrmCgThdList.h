// TfrmCgThdList: the company's purchase returns (goods-out kind 3), opened in the goods-out editor.
#pragma once

#include "forms/base/ufrmBaseList.h"

class TfrmCgThdList : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmCgThdList(QWidget* owner = nullptr);
    void QueryData() override;
    void btnNewClick();
    void btnEditClick();
    void btnDelClick();
};
