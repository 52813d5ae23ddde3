// Regions ("区域管理"): the region tree alone, edited with TfrmQyEdit; and provinces and cities ("省市管理")
// filed under the regions.
#pragma once

#include "forms/base/ufrmBaseCode.h"

class TfrmQY : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmQY(QWidget* owner = nullptr);

    CodeTableInfo TableInfo() const override { return CodeTables::QY; }
    // Both act only while the tree has the focus.
    void btnNewClsClick() override;
    void btnEditClick() override;
    // A leaf region that no live dealer, hospital or province names.
    void btnDelClick() override;

private:
    void editRegion(uint8_t mode, const TvNode& node);
};

class TfrmSS : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmSS(QWidget* owner = nullptr);

    CodeTableInfo TableInfo() const override { return CodeTables::SS; }
    void LoadClassTree() override;
    // Regions are kept on the region page: with the tree focused these do nothing.
    void btnEditClick() override;
    void btnDelClick() override;
};
