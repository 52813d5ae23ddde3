// Product ABC classes ("产品ABC分类"): every live product with its class, filtered on the client by code,
// name, large and small class and class (空白: no class yet); 修改 sets the class of the current product.
#pragma once

#include "forms/base/ufrmBaseList.h"
#include "masterdata/uProductClasses.h"

class QComboBox;
class QLineEdit;
class TfrmCPabcEdit;

class TfrmCpABC_LIST : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmCpABC_LIST(QWidget* owner = nullptr);

    // The base set-up, then the large and small classes and the class filter, read once.
    void InitFrame() override;
    // The products, with the filter boxes' filter kept in force.
    void QueryData() override;
    void btnEditClick();
    void edtDlChange();
    void edtXlChange() { ApplyProductFilter(); }
    void edtCpmcChange() { ApplyProductFilter(); }
    void edtABCChange() { ApplyProductFilter(); }
    void ApplyProductFilter();

    QLineEdit* edtCpbm;
    QLineEdit* edtCpmc;
    QComboBox* edtDl;
    QComboBox* edtXl;
    QComboBox* edtABC;
    // Created on first use and kept until the page closes, so its class list is the one read then.
    TfrmCPabcEdit* frmCPabcEdit = nullptr;

private:
    ProductClasses classes_;
};
