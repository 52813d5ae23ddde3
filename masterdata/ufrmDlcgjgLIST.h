// The price lists of the purchase-price classes ("创伤带采价格明细管理", "脊柱带采价格明细管理"): one price
// per product and class, filtered by class, product classes, code and name, and filled by the price-sheet
// import (overwrite or merge).
#pragma once

#include "forms/base/ufrmBaseList.h"

#include "masterdata/uProductClasses.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class TfrmDlcgjgLIST : public TfrmBaseList {
    Q_OBJECT
public:
    explicit TfrmDlcgjgLIST(QWidget* owner = nullptr);

    void InitFrame() override;
    void QueryData() override;
    void edtDlChange();
    void btnUploadClick();

    QComboBox* edtDcjgid;  // item data: the class id
    QComboBox* edtDl;
    QComboBox* edtXl;
    QLineEdit* edtCpbm;
    QLineEdit* edtCpmc;
    QCheckBox* chk_overwrite;
    QPointer<QToolButton> btnUpload;

protected:
    TfrmDlcgjgLIST(QWidget* owner, const QString& ClassTable, const QString& ListTable, const QString& Title);

private:
    QString classTable_;
    QString listTable_;
    ProductClasses classes_;
};

class TfrmDlcgjg2LIST : public TfrmDlcgjgLIST {
    Q_OBJECT
public:
    explicit TfrmDlcgjg2LIST(QWidget* owner = nullptr);
};
