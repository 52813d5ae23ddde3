// The service-package editor ("服务包定义"): code, name, size (规格) and description of a package and its
// product lines with quantities. Each save stays open; new mode clears code, name and lines for the next.
#pragma once

#include "masterdata/AppCatalogSql.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrid.h"

#include <QDialog>

class QMenu;
class QPushButton;
class QTabWidget;
class TRzEdit;
class TRzMemo;

class TfrmAppFwbEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAppFwbEdit(QWidget* parent = nullptr);

    // Lines from the dictionary key "FWBMX"; edit mode reads the package and its lines.
    void FormShow();
    // The product picker on the CPBM column.
    void grdEditButtonClick(int Column);
    void RzDialogButtons1ClickOk();

    int Mode = 0;  // 0 new, 1 edit
    QString PackageId;
    QString DlId, ZlId;

    QTabWidget* PageControl1;
    TRzEdit* edtBM;
    TRzEdit* edtMc;
    TRzEdit* edtggxh;
    TRzMemo* edtcpsm;
    ui::DBGrid* grdmx;
    data::DataSet* tbldtl;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    std::vector<PackageLine> lines();
    QMenu* menu_;
    data::Query* rs_;
};
