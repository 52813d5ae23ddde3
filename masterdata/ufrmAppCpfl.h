// The app's product classes ("APP产品分类", back office): the three-level class tree, the implant products
// filed under a small class in their order, the small class's pictures and description.
#pragma once

#include "forms/base/ufrmBaseCode.h"
#include "masterdata/uAppCatalog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TfrmAppCpfl : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmAppCpfl(QWidget* owner = nullptr);

    // The tree only; the candidates were loaded by the constructor.
    void InitFrame() override;
    void LoadClassTree() override;
    // The candidate products into rsData2.
    void LoadData() override;
    void btnCxClick() override;
    void btnNewClsClick() override;
    void btnEditClick() override;
    void tvClsChange() override;
    void tvClsClick();
    void tvClsDblClick();
    // "<": the selected candidates filed under the small class after its last position.
    void Button2Click();
    // ">": the current assigned product taken out of its class.
    void Button1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void btnCpsmClick();
    void edtCpbmChange();
    void LoadClassPictures();

    AppClassNode CurrentNode() const;

    QTabWidget* PageControl1;
    QLineEdit* edtCpbm;
    ui::DBGrid* grdcp0;
    ui::DBGrid* DBGridEh4;  // the base grid, on rsData
    QPushButton* Button1;
    QPushButton* Button2;
    TfrAppPictures* Pictures;
    QPlainTextEdit* edtcpsm;
    QPushButton* btnCpsm;
    data::Query* rsData2;

private:
    void reloadAssigned();
    // The mid-class (or small-class) dialog with the large class Dl and the mid class Zl where given; the tree
    // is reloaded when it closes with OK.
    void runClassDialog(bool SmallClass, int Mode, const QString& RecordId, const AppClassNode* Dl,
                        const AppClassNode* Zl);
    QString pictureClassId_;
};
