#include "forms/base/ufrmBaseCode.h"

#include "app/session/Session.h"
#include "common/uColumnDict.h"
#include "common/uGridExport.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "controls/RzEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uSubtree.h"
#include "forms/base/ufrmBaseClassEdit.h"
#include "forms/base/ufrmBaseCodeEdit.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

enum NodeRole { RoleId = Qt::UserRole, RoleBm, RoleZjm, RoleSjid, RoleSjids, RoleMc };

void setNode(QTreeWidgetItem* item, const TvNode& n)
{
    item->setData(0, RoleId, n.id);
    item->setData(0, RoleBm, n.bm);
    item->setData(0, RoleZjm, n.zjm);
    item->setData(0, RoleSjid, n.sjid);
    item->setData(0, RoleSjids, n.sjids);
    item->setData(0, RoleMc, n.mc);
}

// Loading stays true while the records load, whatever happens.
class LoadingFlag {
public:
    explicit LoadingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~LoadingFlag() { flag_ = false; }
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;

private:
    bool& flag_;
};

class ControlsOff {
public:
    explicit ControlsOff(data::DataSet& ds) : ds_(ds) { ds_.DisableControls(); }
    ~ControlsOff() { ds_.EnableControls(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    data::DataSet& ds_;
};

}  // namespace

TfrmBaseCode::TfrmBaseCode(QWidget* owner)
    : QWidget(owner), rsData(new data::Query(this)), rs(new data::Query(this)), PopupMenu1(new QMenu(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    RzToolbar1 = new QWidget(this);
    RzToolbar1->setObjectName(u"RzToolbar1"_s);
    RzToolbar1->setAutoFillBackground(true);
    auto* bar = new QHBoxLayout(RzToolbar1);
    bar->setContentsMargins(2, 2, 2, 2);
    btnCx = addButton(u"查询"_s, &TfrmBaseCode::btnCxClick);
    btnNewCls = addButton(u"新增类别"_s, &TfrmBaseCode::btnNewClsClick);
    btnNewDtl = addButton(u"新增明细"_s, &TfrmBaseCode::btnNewDtlClick);
    btnEdit = addButton(u"修改"_s, &TfrmBaseCode::btnEditClick);
    btnDel = addButton(u"删除"_s, &TfrmBaseCode::btnDelClick);
    btnPreview = addButton(u"预览"_s, &TfrmBaseCode::btnPreviewClick);
    btnPrint = addButton(u"打印"_s, &TfrmBaseCode::btnPrintClick);
    btnExp = addButton(u"导出Excel"_s, &TfrmBaseCode::btnExpClick);
    bar->addStretch();
    layout->addWidget(RzToolbar1);

    pnlTitle = new QFrame(this);
    auto* title = new QHBoxLayout(pnlTitle);
    lblTitle = new QLabel(u"基本信息"_s, pnlTitle);
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    title->addWidget(lblTitle);
    layout->addWidget(pnlTitle);

    Splitter1 = new QSplitter(this);
    tvCls = new QTreeWidget(Splitter1);
    tvCls->setHeaderHidden(true);
    tvCls->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvCls->setSelectionBehavior(QAbstractItemView::SelectRows);
    pnlDetail = new QWidget(Splitter1);
    auto* detail = new QVBoxLayout(pnlDetail);
    detail->setContentsMargins(0, 0, 0, 0);
    grd = new ui::DBGrid(pnlDetail);
    grd->SetReadOnly(true);
    grd->setSelectionBehavior(QAbstractItemView::SelectRows);
    grd->setToolTip(u"直接输入定位内容或Ctrl+F 查询"_s);
    grd->SetDataSet(rsData);
    grd->SetPopupMenu(PopupMenu1);
    BindTitleClick(*grd);
    detail->addWidget(grd);
    StatusBar1 = new QStatusBar(pnlDetail);
    for (auto& panel : StatusPanels) {
        panel = new QLabel(StatusBar1);
        StatusBar1->addWidget(panel, 1);
    }
    detail->addWidget(StatusBar1);
    Splitter1->setStretchFactor(1, 1);
    layout->addWidget(Splitter1, 1);

    connect(tvCls, &QTreeWidget::currentItemChanged, this, [this] { Guarded([this] { tvClsChange(); }); });
    connect(tvCls, &QTreeWidget::itemDoubleClicked, this, [this] { Guarded([this] { tvClsDblClick(); }); });
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
    tvCls->installEventFilter(this);
    grd->installEventFilter(this);
}

TfrmBaseCode::~TfrmBaseCode()
{
    if (!WebDbTool || !SharedQuery || grd->Hint.isEmpty())
        return;
    try {
        SaveGridLayout(*grd);
    } catch (...) {
        // A page closing while the server is away keeps the old layout.
    }
}

QToolButton* TfrmBaseCode::addButton(const QString& caption, void (TfrmBaseCode::*handler)())
{
    auto* b = new QToolButton(RzToolbar1);
    b->setText(caption);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    RzToolbar1->layout()->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    return b;
}

void TfrmBaseCode::initialize()
{
    Loading = true;
    InitFrame();
    ApplyFrameController(pnlTitle);
}

bool TfrmBaseCode::TreeVisible() const
{
    return !tvCls->isHidden();
}

bool TfrmBaseCode::GridVisible() const
{
    return !grd->isHidden();
}

bool TfrmBaseCode::TreeFocused() const
{
    return TreeVisible() && (tvCls->hasFocus() || treeFocused_);
}

bool TfrmBaseCode::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        treeFocused_ = watched == tvCls;
    return QWidget::eventFilter(watched, event);
}

TvNode TfrmBaseCode::NodeOf(const QTreeWidgetItem* item)
{
    if (!item)
        return {};
    return {item->data(0, RoleId).toString(),   item->data(0, RoleBm).toString(),
            item->data(0, RoleZjm).toString(),  item->data(0, RoleSjid).toString(),
            item->data(0, RoleSjids).toString(), item->data(0, RoleMc).toString()};
}

TfrmBaseCodeEdit* TfrmBaseCode::NewRecordEditor()
{
    return new TfrmBaseCodeEdit(this);
}

TfrmBaseClassEdit* TfrmBaseCode::NewCategoryEditor()
{
    return new TfrmBaseClassEdit(this);
}

void TfrmBaseCode::InitFrame()
{
    const CodeTableInfo info = TableInfo();
    if (!info.TableName.isEmpty()) {
        TableName = info.TableName;
        CategoryTable = info.CategoryTable;
        RecordCaption = info.RecordCaption;
        CategoryCaption = info.CategoryCaption;
    }
    CategoryId = u"0"_s;
    CategoryPath.clear();
    if (btnNewCls)
        btnNewCls->setVisible(TreeVisible());
    if (btnNewDtl)
        btnNewDtl->setVisible(GridVisible());
    if (GridVisible())
        SetupGridColumns(TableName.toUpper() + u"_LIST"_s, *grd, PopupMenu1);
    if (TreeVisible())
        LoadClassTree();
    else
        LoadData();
    if (btnExp)
        btnExp->setVisible(GridVisible());
}

void TfrmBaseCode::LoadClassTree()
{
    {
        ControlsOff off(*rs);
        rs->Close();
        rs->SQL = QStringList{ClassTreeSql(TableName, DealerId)};
        WebDbTool->OpenSql(*rs);
    }
    const QSignalBlocker block(tvCls);
    tvCls->clear();
    auto* root = new QTreeWidgetItem(tvCls, QStringList{CategoryCaption});
    setNode(root, {u"-1"_s, {}, {}, u"0"_s, {}, {}});
    std::vector<QTreeWidgetItem*> added;
    for (rs->First(); !rs->Eof(); rs->Next()) {
        TvNode n{rs->FieldByName(u"id").AsString(),   rs->FieldByName(u"bm").AsString(),
                 rs->FieldByName(u"zjm").AsString(),  rs->FieldByName(u"sjid").AsString(),
                 rs->FieldByName(u"sjids").AsString(), rs->FieldByName(u"mc").AsString()};
        QTreeWidgetItem* parent = nullptr;
        if (n.sjid == u"0")
            parent = root;
        else
            for (auto it = added.rbegin(); it != added.rend() && !parent; ++it)
                if (NodeOf(*it).id == n.sjid)
                    parent = *it;
        if (!parent)
            continue;  // its parent is deleted or not the company's: the branch stays hidden
        auto* item = new QTreeWidgetItem(parent, QStringList{u"【"_s + n.bm + u"】"_s + n.mc});
        setNode(item, n);
        added.push_back(item);
    }
    rs->Close();
    if (CategoryTable.toLower() == u"qy")
        root->setExpanded(true);
    else
        tvCls->expandAll();
}

void TfrmBaseCode::LoadData()
{
    LoadingFlag loading(Loading);
    ControlsOff off(*rsData);
    rsData->Close();
    rsData->SQL = QStringList{TreeVisible() ? CategoryRecordsSql(TableName, DealerId, CategoryId, CategoryPath)
                                            : AllRecordsSql(TableName, DealerId)};
    WebDbTool->OpenSql(*rsData);
}

void TfrmBaseCode::tvClsChange()
{
    if (!GridVisible())
        return;
    QTreeWidgetItem* item = tvCls->currentItem();
    if (!item)
        return;
    const TvNode n = NodeOf(item);
    if (n.id == u"-1") {
        CategoryId = u"0"_s;
        CategoryPath = u"0"_s;
    } else {
        CategoryId = n.id;
        CategoryPath = ChildPath(n.id, n.sjids);
    }
    LoadData();
    StatusPanels[0]->setText(u"记录数："_s + QString::number(rsData->RecordCount()));
}

void TfrmBaseCode::btnCxClick()
{
    if (TreeVisible())
        LoadClassTree();
    if (GridVisible())
        LoadData();
}

void TfrmBaseCode::btnNewClsClick()
{
    QTreeWidgetItem* item = tvCls->currentItem();
    if (!TreeFocused() || !item)
        return;
    const TvNode n = NodeOf(item);
    std::unique_ptr<TfrmBaseClassEdit> dlg(NewCategoryEditor());
    dlg->Mode = 0;
    dlg->ParentId = n.id == u"-1" ? u"0"_s : n.id;
    dlg->ParentPath = ChildPath(n.id, n.sjids);
    dlg->edtfl->setText(n.mc);
    dlg->TableName = TableName;
    dlg->CategoryCaption = CategoryCaption;
    ShowModal(*dlg);
    dlg.reset();
    LoadClassTree();
}

void TfrmBaseCode::btnNewDtlClick()
{
    QString id = u"0"_s;
    QString path = u"0"_s;
    if (TreeVisible()) {
        QTreeWidgetItem* item = tvCls->currentItem();
        if (!item) {
            ShowWarning(u"请选择的节点。"_s);
            return;
        }
        if (TableName.toLower() == u"ys" && item->childCount() > 0) {
            ShowWarning(u"请选择末级节点。"_s);
            return;
        }
        const TvNode n = NodeOf(item);
        if (n.id != u"-1") {
            id = n.id;
            path = ChildPath(n.id, n.sjids);
        }
    }
    std::unique_ptr<TfrmBaseCodeEdit> dlg(NewRecordEditor());
    dlg->Mode = 0;
    dlg->CategoryId = id;
    dlg->CategoryPath = path;
    dlg->TableName = TableName;
    dlg->RecordCaption = RecordCaption;
    ShowModal(*dlg);
    dlg.reset();
    LoadData();
}

void TfrmBaseCode::btnEditClick()
{
    QTreeWidgetItem* item = tvCls->currentItem();
    if (TreeFocused() && item) {
        const TvNode n = NodeOf(item);
        if (n.id <= u"0"_s)
            return;  // the root
        if (CategoryTable.toLower() == u"yy" && TableName.toLower() == u"ys")
            return;  // hospitals are edited on their own page
        std::unique_ptr<TfrmBaseClassEdit> dlg(NewCategoryEditor());
        dlg->Mode = 1;
        dlg->RecordId = n.id;
        dlg->ParentId = n.sjid;
        dlg->ParentPath = n.sjids;
        dlg->TableName = TableName;
        dlg->CategoryCaption = CategoryCaption;
        ShowModal(*dlg);
        dlg.reset();
        LoadClassTree();
        return;
    }
    if (!GridVisible() || !rsData->Active() || rsData->RecordCount() == 0)
        return;
    std::unique_ptr<TfrmBaseCodeEdit> dlg(NewRecordEditor());
    dlg->Mode = 1;
    dlg->RecordId = rsData->FieldByName(u"id").AsString();
    dlg->CategoryPath = rsData->FieldByName(u"sjids").AsString();
    dlg->TableName = TableName;
    dlg->RecordCaption = RecordCaption;
    ShowModal(*dlg);
    dlg.reset();
    LoadData();
}

void TfrmBaseCode::btnDelClick()
{
    if (TreeFocused()) {
        QTreeWidgetItem* item = tvCls->currentItem();
        if (!item)
            return;
        const TvNode n = NodeOf(item);
        if (item->childCount() > 0) {
            ShowWarning(u"请先选择末级节点"_s);
            return;
        }
        if (GridVisible() && rsData->Active() && rsData->RecordCount() > 0) {
            ShowError(u"已经有明细数据,不能删除"_s);
            return;
        }
        if (TableName.toLower() == u"ys" || n.id == u"-1")
            return;
        if (!AskYesNo(u"确实要删除"_s + CategoryCaption + u" 类别‘"_s + n.mc + u"‘ 吗?"_s))
            return;
        rs->Close();
        rs->SQL = QStringList{SoftDeleteSql(TableName, n.id)};
        AddSysLog(*rs, SessionLogEntry(u"删除"_s + CategoryCaption, n.id, TableName));
        WebDbTool->ExecSql(*rs);
        LoadClassTree();
        return;
    }
    if (!GridVisible() || !rsData->Active() || rsData->RecordCount() == 0)
        return;
    if (!AskYesNo(u"确实要删除该"_s + RecordCaption + u"吗?"_s))
        return;
    const QString id = rsData->FieldByName(u"id").AsString();
    rs->Close();
    rs->SQL = QStringList{SoftDeleteSql(TableName, id)};
    AddSysLog(*rs, SessionLogEntry(u"删除"_s + RecordCaption, id, TableName));
    WebDbTool->ExecSql(*rs);
    LoadData();
}

void TfrmBaseCode::btnPreviewClick()
{
    PrintGridSigned(grd, lblTitle->text(), QString(), true, 10);
}

void TfrmBaseCode::btnPrintClick()
{
    PrintGridSigned(grd, lblTitle->text(), QString(), false, 10);
}

void TfrmBaseCode::btnExpClick()
{
    ExportToExcel(grd);
}

void TfrmBaseCode::tvClsDblClick()
{
    if (btnEdit)
        btnEditClick();
}

void TfrmBaseCode::grdDblClick()
{
    if (btnEdit)
        btnEditClick();
}
