/*
 * Manages the app product classes: a class tree, and two tabs on the detail panel. The products
 * tab shows candidate products in grdcp0 (rsData2, filtered by code as the user types) beside the
 * base grid's products assigned to the current tree node (rsData). "<" files the selected
 * candidates under a small class, ">" removes the current assigned product, and both then reload
 * both grids. The pictures tab shows a small class's pictures and description, and the description
 * is saved only while the open pictures belong to the selected small class. Reloading the tree
 * closes the pictures and disables saving.
 */
#include "masterdata/ufrmAppCpfl.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "controls/RzEdit.h"
#include "controls/RzMemo.h"
#include "forms/base/uBaseForms.h"
#include "masterdata/ufrmCpfl_Add.h"
#include "masterdata/uPageTools.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

TfrmAppCpfl::TfrmAppCpfl(QWidget* owner) : TfrmBaseCode(owner), rsData2(new data::Query(this))
{
    lblTitle->setText(u"APP产品分类"_s);
    // The page has no detail-new, delete, preview, print or export actions, so those toolbar
    // buttons are removed.
    for (QToolButton* b : {btnNewDtl.data(), btnDel.data(), btnPreview.data(), btnPrint.data(), btnExp.data()})
        delete b;
    btnEdit->setText(u"修改类别"_s);
    StatusBar1->hide();

    // DBGridEh4 is only another name for the base grid, which shows the assigned products on
    // rsData.
    DBGridEh4 = grd;
    PageControl1 = new QTabWidget(pnlDetail);
    pnlDetail->layout()->addWidget(PageControl1);

    auto* products = new QWidget(PageControl1);
    auto* row = new QHBoxLayout(products);
    auto* left = new QVBoxLayout;
    edtCpbm = new QLineEdit(products);
    edtCpbm->setPlaceholderText(u"产品编码"_s);
    grdcp0 = new ui::DBGrid(products);
    grdcp0->SetReadOnly(true);
    grdcp0->SetMultiSelect(true);
    grdcp0->SetDataSet(rsData2);
    BindTitleClick(*grdcp0);
    AddFixedColumn(*grdcp0, u"cpbm"_s, u"产品编码"_s, 100);
    AddFixedColumn(*grdcp0, u"cpmc"_s, u"产品名称"_s, 160);
    AddFixedColumn(*grdcp0, u"dl"_s, u"大类"_s, 70);
    AddFixedColumn(*grdcp0, u"xl"_s, u"小类"_s, 70);
    AddFixedColumn(*grdcp0, u"gg"_s, u"规格"_s, 90);
    AddFixedColumn(*grdcp0, u"xh"_s, u"型号"_s, 90);
    left->addWidget(edtCpbm);
    left->addWidget(grdcp0, 1);
    row->addLayout(left, 1);
    auto* buttons = new QVBoxLayout;
    Button2 = new QPushButton(u"<"_s, products);
    Button1 = new QPushButton(u">"_s, products);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    buttons->addStretch();
    row->addLayout(buttons);
    // The base grid is moved into the products tab, to the right of the "<" and ">" buttons.
    grd->setParent(products);
    AddFixedColumn(*grd, u"dlmc"_s, u"大类"_s, 70);
    AddFixedColumn(*grd, u"zlmc"_s, u"中类"_s, 70);
    AddFixedColumn(*grd, u"xlmc"_s, u"小类"_s, 100);
    AddFixedColumn(*grd, u"cpbm"_s, u"产品编码"_s, 100);
    AddFixedColumn(*grd, u"cpmc"_s, u"产品名称"_s, 160);
    AddFixedColumn(*grd, u"gg"_s, u"规格"_s, 90);
    AddFixedColumn(*grd, u"xh"_s, u"型号"_s, 90);
    row->addWidget(grd, 1);
    PageControl1->addTab(products, u"产品"_s);

    auto* pictures = new QWidget(PageControl1);
    auto* prow = new QHBoxLayout(pictures);
    Pictures = new TfrAppPictures(pictures);
    prow->addWidget(Pictures, 2);
    auto* desc = new QVBoxLayout;
    edtcpsm = new QPlainTextEdit(pictures);
    btnCpsm = new QPushButton(u"保存产品说明"_s, pictures);
    btnCpsm->setEnabled(false);
    desc->addWidget(edtcpsm, 1);
    desc->addWidget(btnCpsm);
    prow->addLayout(desc, 1);
    PageControl1->addTab(pictures, u"产品图片_说明"_s);

    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Pictures->BitBtn1, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn1Click(); }); });
    connect(Pictures->BitBtn2, &QPushButton::clicked, this, [this] { Guarded([this] { BitBtn2Click(); }); });
    connect(btnCpsm, &QPushButton::clicked, this, [this] { Guarded([this] { btnCpsmClick(); }); });
    // Filtering runs on every keystroke without Guarded; it only changes the filter on the
    // candidates already loaded.
    connect(edtCpbm, &QLineEdit::textChanged, this, [this] { edtCpbmChange(); });
    // A double click on a candidate opens the edit dialog for the tree's current class, the same
    // as 修改类别.
    connect(grdcp0, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(tvCls, &QTreeWidget::itemClicked, this, [this] { Guarded([this] { tvClsClick(); }); });
    // The base handler for tree double clicks is disconnected first, so that only tvClsDblClick
    // runs.
    disconnect(tvCls, &QTreeWidget::itemDoubleClicked, this, nullptr);
    connect(tvCls, &QTreeWidget::itemDoubleClicked, this, [this] { Guarded([this] { tvClsDblClick(); }); });
    // Candidates load here, which is why InitFrame loads only the tree.
    LoadData();
}

void TfrmAppCpfl::InitFrame()
{
    LoadClassTree();
    Loading = false;
}

void TfrmAppCpfl::LoadClassTree()
{
    LoadAppClassTree(*rs, *tvCls, AppClassTreeSql(), true);
    tvClsChange();  // the selection went with the old tree
}

void TfrmAppCpfl::LoadData()
{
    rsData2->Close();
    rsData2->SQL = QStringList{AppCandidatesSql()};
    WebDbTool->OpenSql(*rsData2);
    // Reapplies the current code filter to the freshly opened candidates.
    edtCpbmChange();
}

void TfrmAppCpfl::btnCxClick()
{
    LoadClassTree();
}

AppClassNode TfrmAppCpfl::CurrentNode() const
{
    return AppNodeOf(tvCls->currentItem());
}

void TfrmAppCpfl::edtCpbmChange()
{
    const QString text = edtCpbm->text();
    if (text.isEmpty()) {
        rsData2->SetFiltered(false);
        return;
    }
    // Typing 12, for example, gives the filter CPBM LIKE '%12%' with the pattern quoted by
    // QuotedStr, matching any code that contains 12.
    rsData2->SetFilter(u"CPBM LIKE "_s + QuotedStr(u"%"_s + text + u"%"_s));
    rsData2->SetFiltered(true);
}

void TfrmAppCpfl::reloadAssigned()
{
    const AppClassNode n = CurrentNode();
    // A negative level means no usable node is selected, and the assigned grid keeps its previous
    // rows.
    if (n.Level < 0) return;
    LoadRecords(AppAssignedSql(AppClassLevel(n.Level), n.Id));
}

void TfrmAppCpfl::tvClsClick()
{
    reloadAssigned();
    LoadClassPictures();
}

void TfrmAppCpfl::tvClsChange()
{
    Pictures->Close();
    pictureClassId_.clear();
    btnCpsm->setEnabled(false);
}

void TfrmAppCpfl::tvClsDblClick()
{
    LoadClassPictures();
}

void TfrmAppCpfl::LoadClassPictures()
{
    const AppClassNode n = CurrentNode();
    // Only small classes have pictures and a description. At other levels the pictures tab is left
    // as it is.
    if (n.Level != int(AppClassLevel::Small)) return;
    Pictures->Open(AppPictureOwner::SmallClass, n.Id,
                   {AppPicturesSql(AppPictureOwner::SmallClass, n.Id), AppSmallClassSql(n.Id)});
    // Result 2 of the pictures query is the small-class row, read for its description; the text is
    // empty when that row is missing.
    WebDbTool->SelectResult(2, *rs);
    edtcpsm->setPlainText(rs->RecordCount() > 0 ? rs->FieldByName(u"cpsm").AsString() : QString());
    rs->Close();
    // Recording which class's pictures are open lets btnCpsmClick refuse to save a description
    // into another class after the tree selection moves.
    pictureClassId_ = n.Id;
    btnCpsm->setEnabled(true);
}

void TfrmAppCpfl::Button2Click()
{
    const AppClassNode n = CurrentNode();
    if (n.Level != int(AppClassLevel::Small)) {
        ShowWarning(u"请选择正确的小类"_s);
        return;
    }
    // After the highest position listed, whatever the grid's order.
    int last = 0;
    // For example, listed num values 3, 7 and 5 give last = 7, and the new products are numbered
    // after 7. num is read as text and truncated to an integer, and a closed or empty list starts
    // from 0.
    if (rsData->Active())
        for (int r = 0; r < rsData->RecordCount(); ++r)
            last = std::max(last, int(rsData->StringAt(r, rsData->FieldIndex(u"num")).toDouble()));
    QStringList codes;
    const int code = rsData2->FieldIndex(u"cpbm");
    // Collects the code of every selected candidate row.
    for (int r : grdcp0->SelectedRows()) codes << rsData2->StringAt(r, code);
    const QStringList sql = AppAssignSql(codes, n.Id, last);
    // When AppAssignSql returns no statements, for example with nothing selected, nothing is
    // executed, but both grids still reload.
    if (!sql.isEmpty()) {
        rs->Close();
        rs->SQL = sql;
        WebDbTool->ExecSql(*rs);
    }
    reloadAssigned();
    // Both grids are reread so the assigned and candidate lists show the change.
    LoadData();
}

void TfrmAppCpfl::Button1Click()
{
    if (!rsData->Active() || rsData->RecordCount() == 0) return;
    if (!AskYesNo(u"确认去除？"_s)) return;
    rs->Close();
    // Removal goes by the product code of the assigned grid's current row.
    rs->SQL = QStringList{AppRemoveSql(rsData->FieldByName(u"cpbm").AsString())};
    WebDbTool->ExecSql(*rs);
    reloadAssigned();
    LoadData();
}

void TfrmAppCpfl::BitBtn1Click()
{
    if (CurrentNode().Level != int(AppClassLevel::Small)) {
        ShowWarning(u"请选择正确的小类"_s);
        return;
    }
    // Opens the selected small class's pictures first if none are open, so the new picture has an
    // owner.
    if (!Pictures->IsOpen()) LoadClassPictures();
    Pictures->AddPicture(u"全部|*.*"_s);
}

void TfrmAppCpfl::BitBtn2Click()
{
    Pictures->DeleteCurrent();
}

void TfrmAppCpfl::btnCpsmClick()
{
    const AppClassNode n = CurrentNode();
    // Saves only when the open pictures belong to the selected small class; otherwise it returns
    // without a message.
    if (n.Level != int(AppClassLevel::Small) || !Pictures->IsOpen() || pictureClassId_ != n.Id) return;
    rs->Close();
    rs->SQL = QStringList{AppSaveDescriptionSql(n.Id, edtcpsm->toPlainText())};
    WebDbTool->ExecSql(*rs);
    ShowInfo(u"保存成功"_s);
}

void TfrmAppCpfl::runClassDialog(bool SmallClass, int Mode, const QString& RecordId, const AppClassNode* Dl,
                                 const AppClassNode* Zl)
{
    std::unique_ptr<TfrmCpfl_Add> dlg;
    // The small-class dialog, which sits under a mid class, or the mid-class dialog, which sits
    // under a large class.
    if (SmallClass) dlg = std::make_unique<TfrmCpfl_Add_xl>(this);
    else dlg = std::make_unique<TfrmCpfl_Add_zl>(this);
    dlg->Mode = Mode;
    dlg->RecordId = RecordId;
    if (Dl) {
        dlg->DlId = Dl->Id;
        dlg->DlBm = Dl->Bm;
        dlg->DlMc = Dl->Mc;
        dlg->edtdl->setText(AppClassCaption(Dl->Bm, Dl->Mc));
    }
    // The mid class is passed only when the dialog has an edtzl field.
    if (Zl && dlg->edtzl) {
        dlg->ZlId = Zl->Id;
        dlg->ZlBm = Zl->Bm;
        dlg->ZlMc = Zl->Mc;
        dlg->edtzl->setText(AppClassCaption(Zl->Bm, Zl->Mc));
    }
    dlg->FormShow();
    // A cancelled dialog leaves the tree unchanged.
    if (ShowModal(*dlg) == QDialog::Accepted) LoadClassTree();
}

void TfrmAppCpfl::btnNewClsClick()
{
    QTreeWidgetItem* item = tvCls->currentItem();
    if (!item) {
        ShowWarning(u"请选择正确的分类级别"_s);
        return;
    }
    const AppClassNode n = AppNodeOf(item);
    // New on a large class adds a mid class. New on a mid class adds a small class, with the
    // parent large class as Dl. On a small class nothing happens.
    if (n.Level == int(AppClassLevel::Large)) {
        runClassDialog(false, 0, QString(), &n, nullptr);
    } else if (n.Level == int(AppClassLevel::Mid)) {
        const AppClassNode dl = AppNodeOf(item->parent());
        runClassDialog(true, 0, QString(), &dl, &n);
    }
}

void TfrmAppCpfl::btnEditClick()
{
    QTreeWidgetItem* item = tvCls->currentItem();
    if (!item) {
        ShowWarning(u"请选择正确的分类级别"_s);
        return;
    }
    const AppClassNode n = AppNodeOf(item);
    // Editing a mid class passes no parents, and editing a small class passes its mid class. A
    // large class can't be edited here.
    if (n.Level == int(AppClassLevel::Mid)) {
        runClassDialog(false, 1, n.Id, nullptr, nullptr);
    } else if (n.Level == int(AppClassLevel::Small)) {
        const AppClassNode zl = AppNodeOf(item->parent());
        runClassDialog(true, 1, n.Id, nullptr, &zl);
    }
}
