// The dealer page ("经销商管理"): for the head office the region tree, the companies of the region and below
// it, and the selected company's yearly policies and review sheets; for any other company the plain list of
// its sub-dealers. The company hierarchy ("经销商层次图") is TfrmKh_Tree.
#pragma once

#include "forms/base/ufrmBaseCode.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

class TfrmKh : public TfrmBaseCode {
    Q_OBJECT
public:
    explicit TfrmKh(QWidget* owner = nullptr);

    CodeTableInfo TableInfo() const override { return CodeTables::Kh; }
    void InitFrame() override;
    void LoadClassTree() override;
    void LoadData() override;
    TfrmBaseCodeEdit* NewRecordEditor() override;
    void btnEditClick() override;

    void ApplyFilter();
    void LoadDealerDetails();
    void LoadPolicies();
    void LoadReviewSheets();

    void btnCzmmClick();
    void btnSpzlClick();
    void btnBatchUpdasteClick();
    void btnNewzcClick();
    void btnEdtzcClick();
    void btnDelzcClick();
    void btnNewSpbClick();
    void btnEditSpbClick();
    void btnDelSpbClick();
    void btnShspbClick();

    QLineEdit* edtCpbm;
    QLineEdit* edtCpmc;
    QComboBox* edtSCBZ;
    QComboBox* edtspbzt;
    QCheckBox* chkJgsh;
    QComboBox* edtType;
    QPointer<QToolButton> btnCzmm, btnSpzl, btnBatchUpdate;
    QTabWidget* pgDetail;
    QWidget* tbZc;
    QWidget* tbSpb;
    QWidget* tlbZc;
    QWidget* tlbSpb;
    QPointer<QToolButton> btnEdtzc;
    ui::DBGrid* grdzc;
    ui::DBGrid* grdspb;
    data::Query* rszc;
    data::Query* rsspb;

private:
    bool hasDealer() const;
    QString dealerId() const;
    void openSheet(const QString& SheetId);
};
