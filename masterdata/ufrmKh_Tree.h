// The company hierarchy ("经销商层次图"): every live company under its parent, the head office on top.
#pragma once

#include "forms/base/ufrmBaseCode.h"

class TfrmKh_Tree : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmKh_Tree(QWidget* owner = nullptr);

    CodeTableInfo TableInfo() const override { return CodeTables::Kh; }
    void LoadClassTree() override;
};
