// The company's service packages for the app ("APP服务包管理"): the large and mid classes of the app
// catalogue, the company's packages of a class, their products and pictures; new and edited packages go
// through TfrmAppFwbEdit.
#pragma once

#include "forms/base/ufrmBaseCode.h"
#include "masterdata/uAppCatalog.h"

class QTabWidget;

class TfrmAppFwb : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmAppFwb(QWidget* owner = nullptr);

    void InitFrame() override;
    void LoadClassTree() override;
    void LoadData() override {}
    void btnCxClick() override;
    // 新增服务包.
    void btnNewDtlClick() override;
    void tvClsChange() override;
    void tvClsClick();
    void tvClsDblClick();
    // The current package's products and pictures.
    void grdCellClick();
    void grdDblClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void LoadPackagePictures();

    QTabWidget* PageControl1;
    ui::DBGrid* DBGridEh3;
    TfrAppPictures* Pictures;
    data::Query* rsData2;

private:
    bool hasPackage() const;
    // Opens the editor in Mode with the selected mid class; false when no mid class is selected.
    bool openEditor(int Mode, const QString& PackageId);
};
