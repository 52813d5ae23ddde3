/*
 * Shows the dealer's app service packages by class. A click on a tree node loads that class's
 * packages into the base grid, and a click on a package loads its products into DBGridEh3 and its
 * pictures into the second tab. New and edited packages go through TfrmAppFwbEdit, which needs a
 * mid class selected. Reloading the tree closes the pictures.
 */
#include "masterdata/ufrmAppFwb.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "masterdata/ufrmAppFwbEdit.h"
#include "masterdata/uPageTools.h"

#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmAppFwb::TfrmAppFwb(QWidget* owner) : TfrmBaseCode(owner), rsData2(new data::Query(this))
{
    lblTitle->setText(u"APP服务包管理"_s);
    // Of the editing buttons only 新增服务包 remains; a package is edited by double-clicking it.
    for (QToolButton* b : {btnNewCls.data(), btnEdit.data(), btnDel.data(), btnPreview.data(), btnPrint.data(),
                           btnExp.data()})
        delete b;
    btnNewDtl->setText(u"新增服务包"_s);
    StatusBar1->hide();
    AddFixedColumn(*grd, u"bm"_s, u"服务包编码"_s, 120);
    AddFixedColumn(*grd, u"mc"_s, u"服务包名称"_s, 220);

    PageControl1 = new QTabWidget(pnlDetail);
    DBGridEh3 = new ui::DBGrid(PageControl1);
    DBGridEh3->SetReadOnly(true);
    DBGridEh3->SetDataSet(rsData2);
    BindTitleClick(*DBGridEh3);
    AddFixedColumn(*DBGridEh3, u"cpbm"_s, u"产品编码"_s, 100);
    AddFixedColumn(*DBGridEh3, u"cpmc"_s, u"产品名称"_s, 180);
    AddFixedColumn(*DBGridEh3, u"gg"_s, u"规格"_s, 100);
    AddFixedColumn(*DBGridEh3, u"xho"_s, u"型号"_s, 100);
    AddFixedColumn(*DBGridEh3, u"sl"_s, u"数量"_s, 60);
    PageControl1->addTab(DBGridEh3, u"包含产品"_s);
    Pictures = new TfrAppPictures(PageControl1);
    PageControl1->addTab(Pictures, u"产品图片_说明"_s);
    // Places the package grid and the tabs in a vertical splitter on the detail panel.
    SplitBesideGrid(*pnlDetail, grd, PageControl1, Qt::Vertical);

    connect(grd, &QAbstractItemView::clicked, this, [this] { Guarded([this] { grdCellClick(); }); });
    // The base double-click handler is disconnected, so a double click on a package only opens the
    // editor.
    disconnect(grd, &ui::DBGrid::CellDblClick, this, nullptr);
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
    connect(tvCls, &QTreeWidget::itemClicked, this, [this] { Guarded([this] { tvClsClick(); }); });
    disconnect(tvCls, &QTreeWidget::itemDoubleClicked, this, nullptr);
    connect(tvCls, &QTreeWidget::itemDoubleClicked, this, [this] { Guarded([this] { tvClsDblClick(); }); });
    connect(Pictures->BitBtn1, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn1Click(); }); });
    connect(Pictures->BitBtn2, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn2Click(); }); });
    // A double click on a picture row shows that picture.
    connect(Pictures->DBGridEh1, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { Pictures->ShowCurrent(); }); });
}

void TfrmAppFwb::InitFrame()
{
    LoadClassTree();
    Loading = false;
}

void TfrmAppFwb::LoadClassTree()
{
    LoadAppClassTree(*rs, *tvCls, PackageTreeSql(), false);
    tvClsChange();  // the selection went with the old tree
}

void TfrmAppFwb::btnCxClick()
{
    LoadClassTree();
}

void TfrmAppFwb::tvClsClick()
{
    const AppClassNode n = AppNodeOf(tvCls->currentItem());
    if (n.Level < 0) return;
    // Packages are read for the session's DealerId and the node's level and id.
    LoadRecords(PackagesSql(DealerId, AppClassLevel(n.Level), n.Id));
}

void TfrmAppFwb::tvClsChange()
{
    Pictures->Close();
}

void TfrmAppFwb::tvClsDblClick()
{
    if (hasPackage()) LoadPackagePictures();
}

bool TfrmAppFwb::hasPackage() const
{
    return rsData->Active() && rsData->RecordCount() > 0;
}

void TfrmAppFwb::grdCellClick()
{
    if (!hasPackage()) return;
    rsData2->Close();
    // The products are read by the current package's id, and then its pictures are opened.
    rsData2->SQL = QStringList{PackageProductsSql(rsData->FieldByName(u"id").AsString())};
    WebDbTool->OpenSql(*rsData2);
    LoadPackagePictures();
}

void TfrmAppFwb::LoadPackagePictures()
{
    const QString id = rsData->FieldByName(u"id").AsString();
    // A package's pictures are opened with the pictures query alone, with no second result like a
    // small class's description row.
    Pictures->Open(AppPictureOwner::Package, id, {AppPicturesSql(AppPictureOwner::Package, id)});
}

void TfrmAppFwb::BitBtn1Click()
{
    if (!hasPackage()) return;
    const AppClassNode n = AppNodeOf(tvCls->currentItem());
    if (n.Level < 0) {
        ShowWarning(u"请选择正确的产品分类"_s);
        return;
    }
    // Pictures can be added only while a mid class is selected, and the file dialog offers only
    // JPG files.
    if (n.Level != int(AppClassLevel::Mid)) {
        ShowWarning(u"请选择一个产品中类"_s);
        return;
    }
    if (!Pictures->IsOpen()) LoadPackagePictures();
    Pictures->AddPicture(u"JPG文件|*.jpg;*.jpeg"_s);
}

void TfrmAppFwb::BitBtn2Click()
{
    Pictures->DeleteCurrent();
}

bool TfrmAppFwb::openEditor(int Mode, const QString& PackageId)
{
    QTreeWidgetItem* item = tvCls->currentItem();
    const AppClassNode n = AppNodeOf(item);
    if (n.Level != int(AppClassLevel::Mid)) {
        ShowWarning(u"请选择一个中类"_s);
        return false;
    }
    TfrmAppFwbEdit dlg(this);
    dlg.Mode = Mode;
    dlg.PackageId = PackageId;
    // DlId is the id of the mid node's parent, the large class.
    dlg.DlId = AppNodeOf(item->parent()).Id;
    dlg.ZlId = n.Id;
    dlg.FormShow();
    ShowModal(dlg);
    return true;
}

void TfrmAppFwb::btnNewDtlClick()
{
    // With no mid class selected, the user gets a warning and the editor doesn't open.
    openEditor(0, QString());
}

void TfrmAppFwb::grdDblClick()
{
    if (!hasPackage()) return;
    openEditor(1, rsData->FieldByName(u"id").AsString());
}
