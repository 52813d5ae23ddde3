// Hospital invoice prices ("医院开票价格导入"): the regions of every company, their hospitals, a hospital's
// prices of the logged-in company, one price changed in a small dialog, and the Excel import of prices.
#pragma once

#include "forms/base/ufrmBaseCode.h"

#include <QDialog>

class QLineEdit;
class QDoubleSpinBox;
class QProgressBar;

class TfrmKpjg : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmKpjg(QWidget* owner = nullptr);

    void InitFrame() override;
    void LoadClassTree() override;
    void LoadData() override;
    void btnExpClick() override;
    void BtnDownClick();
    void btnImpClick();
    // The hospital's prices into the price grid.
    void grdDblClickPrices();
    void grdjgDblClick();

    QLineEdit* edtYYmc;
    ui::DBGrid* grdjg;
    data::Query* rsjg;
    QProgressBar* pb;
    QToolButton* btnDown;
    QToolButton* btnImp;

private:
    // Reads, checks and uploads the sheet; false when it stopped on a message.
    bool importSheet();
};

// "编辑价格": one invoice price of a hospital and product.
class TfrmKpjgEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKpjgEdit(QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();

    QString HospitalId;
    QLineEdit* edtyy;
    QLineEdit* edtcpbm;
    QDoubleSpinBox* edtjg;
};
