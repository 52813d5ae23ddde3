// Hospitals ("医院信息"): the shared hospital register by region (regions of every company), with a name
// filter; doctors ("医生信息"): region tree, hospitals of the region, the company's doctors of the hospital;
// surgery BOMs ("手术BOM管理"): surgery kinds and their kit products.
#pragma once

#include "forms/base/ufrmBaseCode.h"

class QCheckBox;
class QLineEdit;

class TfrmYY : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmYY(QWidget* owner = nullptr);

    CodeTableInfo TableInfo() const override { return CodeTables::YY; }
    void LoadClassTree() override;
    void LoadData() override;
    TfrmBaseCodeEdit* NewRecordEditor() override;
    // Rows of the grid only; the regions are kept on the region page.
    void btnEditClick() override;
    void btnDelClick() override;

    QLineEdit* edtYYmc;
};

class TfrmYS : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmYS(QWidget* owner = nullptr);

    CodeTableInfo TableInfo() const override { return CodeTables::YS; }
    void InitFrame() override;
    void LoadClassTree() override;
    // The hospitals of the selected region (and below it); the doctor grid emptied.
    void LoadData() override;
    void grdyyCellClick();
    void btnNewDtlClick() override;
    void btnEditClick() override;
    void btnDelClick() override;
    void chkUsedClick();
    void FrameResize();

    ui::DBGrid* grdyy;
    data::Query* rsData2;
    QCheckBox* chkUsed;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void editDoctor(uint8_t mode, const QString& id, const QString& hospitalId, const QString& path);
    void loadDoctors();
};

class TfrmBOM : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmBOM(QWidget* owner = nullptr);

    CodeTableInfo TableInfo() const override { return CodeTables::BOM; }
};
