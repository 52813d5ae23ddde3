/*
 * Drives a master-data page over one code table. The constructor builds a toolbar, a title panel
 * and a splitter that holds the category tree and a read-only grid bound to rsData. initialize()
 * then runs InitFrame, which takes the table and captions from TableInfo and loads either the tree
 * or, when the tree is hidden, every record. Selecting a tree node sets CategoryId and
 * CategoryPath and reloads the grid. Toolbar handlers act on the tree when it last held focus and
 * on rsData's current record otherwise. Editors open modally and reload the tree or grid when they
 * close, while deletes and tree loading share the scratch query rs.
 */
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
#include <QScopeGuard>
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


// rsData holds the grid's records for the page's whole life, while rs is a scratch query that is
// closed after each tree load or delete. Both queries and the popup menu are parented to the page.
TfrmBaseCode::TfrmBaseCode(QWidget* owner)
    : QWidget(owner), rsData(new data::Query(this)), rs(new data::Query(this)), PopupMenu1(new QMenu(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The buttons are created in this order, which is also their toolbar order because addButton
    // appends by default. Every click runs under Guarded.
    RzToolbar1 = NewToolbar(this);
    btnCx = addButton(u"查询"_s, [this] { btnCxClick(); });
    btnNewCls = addButton(u"新增类别"_s, [this] { btnNewClsClick(); });
    btnNewDtl = addButton(u"新增明细"_s, [this] { btnNewDtlClick(); });
    btnEdit = addButton(u"修改"_s, [this] { btnEditClick(); });
    btnDel = addButton(u"删除"_s, [this] { btnDelClick(); });
    btnPreview = addButton(u"预览"_s, [this] { btnPreviewClick(); });
    btnPrint = addButton(u"打印"_s, [this] { btnPrintClick(); });
    btnExp = addButton(u"导出Excel"_s, [this] { btnExpClick(); });
    layout->addWidget(RzToolbar1);

    pnlTitle = new QFrame(this);
    auto* title = new QHBoxLayout(pnlTitle);
    lblTitle = NewTitleLabel(u"基本信息"_s, pnlTitle);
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
    // StatusPanels has three labels, each given stretch 1. Only the first one is written here,
    // with the record count set in tvClsChange.
    for (auto& panel : StatusPanels) {
        panel = new QLabel(StatusBar1);
        StatusBar1->addWidget(panel, 1);
    }
    detail->addWidget(StatusBar1);
    // Stretch factor 1 on the detail side gives any extra splitter width to the grid, so the tree
    // keeps its width.
    Splitter1->setStretchFactor(1, 1);
    layout->addWidget(Splitter1, 1);

    // Tree and grid signals run their handlers under Guarded, in the same way as the toolbar
    // buttons.
    connect(tvCls, &QTreeWidget::currentItemChanged, this, [this] { Guarded([this] { tvClsChange(); }); });
    connect(tvCls, &QTreeWidget::itemDoubleClicked, this, [this] { Guarded([this] { tvClsDblClick(); }); });
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
    // Both widgets report their focus-in events through eventFilter, so TreeFocused can tell which
    // of the two held focus last.
    tvCls->installEventFilter(this);
    grd->installEventFilter(this);
}

TfrmBaseCode::~TfrmBaseCode()
{
    // The layout is saved only when a database tool and a shared query exist and the grid's Hint
    // is not empty. Exceptions are swallowed so that destruction never throws.
    if (!WebDbTool || !SharedQuery || grd->Hint.isEmpty())
        return;
    try {
        SaveGridLayout(*grd);
    } catch (...) {
        // A page closing while the server is away keeps the old layout.
    }
}

QToolButton* TfrmBaseCode::addButton(const QString& caption, std::function<void()> handler, int Index)
{
    QToolButton* b = AddToolButton(RzToolbar1, caption, Index);
    // The handler is moved into the lambda, so each button keeps its own copy of it.
    connect(b, &QToolButton::clicked, this, [h = std::move(handler)] { Guarded(h); });
    return b;
}

void TfrmBaseCode::initialize()
{
    // Only LoadRecords clears Loading. When the tree is shown, InitFrame loads only the tree, so
    // Loading stays true until the first selection or query loads records.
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
    // treeFocused_ keeps its answer after focus leaves both widgets, for example when a toolbar
    // button is clicked, which is when the handlers ask.
    return TreeVisible() && (tvCls->hasFocus() || treeFocused_);
}

bool TfrmBaseCode::eventFilter(QObject* watched, QEvent* event)
{
    // Any focus-in sets the flag: true when the tree gains focus, false when the grid does.
    if (event->type() == QEvent::FocusIn)
        treeFocused_ = watched == tvCls;
    return QWidget::eventFilter(watched, event);
}

TvNode TfrmBaseCode::NodeOf(const QTreeWidgetItem* item)
{
    return item ? ::NodeOf(*item) : TvNode{};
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
    // If the returned info has an empty TableName, the fields keep whatever the subclass set.
    const CodeTableInfo info = TableInfo();
    if (!info.TableName.isEmpty()) {
        TableName = info.TableName;
        CategoryTable = info.CategoryTable;
        RecordCaption = info.RecordCaption;
        CategoryCaption = info.CategoryCaption;
    }
    // Selection restarts at the root: CategoryId "0" means all categories, and the path is left
    // empty.
    CategoryId = u"0"_s;
    CategoryPath.clear();
    if (btnNewCls)
        btnNewCls->setVisible(TreeVisible());
    if (btnNewDtl)
        btnNewDtl->setVisible(GridVisible());
    // The column-dictionary key is the upper-cased table name plus "_LIST", so table "ys" gives
    // "YS_LIST".
    if (GridVisible())
        SetupGridColumns(TableName.toUpper() + u"_LIST"_s, *grd, PopupMenu1);
    // When the tree is shown, the grid stays empty until a node is selected or the query runs,
    // because the tree fill blocks the tree's signals.
    if (TreeVisible())
        LoadClassTree();
    else
        LoadData();
    if (btnExp)
        btnExp->setVisible(GridVisible());
}

void TfrmBaseCode::LoadClassTree()
{
    // Only category table "qy", compared case-insensitively, is loaded one level open.
    LoadTree(ClassTreeSql(TableName, DealerId), CategoryTable.toLower() == u"qy");
}

void TfrmBaseCode::LoadTree(const QString& Sql, bool OneLevel)
{
    {
        // Controls bound to rs stay disabled while it reopens. The scope guard re-enables them
        // even if OpenSql throws.
        rs->DisableControls();
        const auto enable = qScopeGuard([this] { rs->EnableControls(); });
        rs->Close();
        rs->SQL = QStringList{Sql};
        WebDbTool->OpenSql(*rs);
    }
    // Signals are blocked during the fill so that rebuilding the items does not fire
    // currentItemChanged and reload the grid.
    const QSignalBlocker block(tvCls);
    FillCategoryTree(*tvCls, *rs, CategoryCaption, OneLevel);
    // rs is closed once the tree is filled, because the items carry their node data.
    rs->Close();
}

void TfrmBaseCode::LoadData()
{
    // With the tree shown, the records are filtered by the selected CategoryId and CategoryPath.
    // Otherwise every record of the table for DealerId is loaded.
    LoadRecords(TreeVisible() ? CategoryRecordsSql(TableName, DealerId, CategoryId, CategoryPath)
                              : AllRecordsSql(TableName, DealerId));
}

void TfrmBaseCode::LoadRecords(const QString& Sql)
{
    Loading = true;
    rsData->DisableControls();
    // The guard re-enables controls and clears Loading on every exit, including when OpenSql
    // throws.
    const auto done = qScopeGuard([this] {
        rsData->EnableControls();
        Loading = false;
    });
    rsData->Close();
    rsData->SQL = QStringList{Sql};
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
    // Node "-1" is the root and sets both the category and the path to "0". Any other node takes
    // its path from ChildPath of its id and sjids.
    if (n.id == u"-1") {
        CategoryId = u"0"_s;
        CategoryPath = u"0"_s;
    } else {
        CategoryId = n.id;
        CategoryPath = ChildPath(n.id, n.sjids);
    }
    LoadData();
    // The count is read after the reload, so it matches what the grid now shows.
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
    // The handler acts only when the tree held focus last and a node is current. The new category
    // goes under that node, and the root "-1" is passed as parent id "0".
    if (!TreeFocused() || !item)
        return;
    const TvNode n = NodeOf(item);
    editCategory(0, QString(), n.id == u"-1" ? u"0"_s : n.id, ChildPath(n.id, n.sjids), n.mc);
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
        // For table "ys", records may be added only under a leaf node.
        if (TableName.toLower() == u"ys" && item->childCount() > 0) {
            ShowWarning(u"请选择末级节点。"_s);
            return;
        }
        const TvNode n = NodeOf(item);
        // Under the root, id and path stay "0".
        if (n.id != u"-1") {
            id = n.id;
            path = ChildPath(n.id, n.sjids);
        }
    }
    editRecord(0, QString(), id, path);
}

void TfrmBaseCode::btnEditClick()
{
    QTreeWidgetItem* item = tvCls->currentItem();
    if (TreeFocused() && item) {
        const TvNode n = NodeOf(item);
        // This is a string comparison, so ids sorting at or before "0", such as the root "-1", are
        // skipped.
        if (n.id <= u"0"_s)
            return;  // the root
        if (CategoryTable.toLower() == u"yy" && TableName.toLower() == u"ys")
            return;  // hospitals are edited on their own page
        // Mode 1 is edit. The node's own parent id and sjids are passed as the parent, and no
        // parent name is given.
        editCategory(1, n.id, n.sjid, n.sjids, QString());
        return;
    }
    // Without an open, non-empty recordset there is no current record to edit.
    if (!GridVisible() || !rsData->Active() || rsData->RecordCount() == 0)
        return;
    // id and sjids are read from rsData's current record.
    editRecord(1, rsData->FieldByName(u"id").AsString(), QString(), rsData->FieldByName(u"sjids").AsString());
}

void TfrmBaseCode::btnDelClick()
{
    if (TreeFocused()) {
        QTreeWidgetItem* item = tvCls->currentItem();
        if (!item)
            return;
        const TvNode n = NodeOf(item);
        // Only a leaf category with no records in the grid may be deleted. The grid holds the
        // records loaded for the current node.
        if (item->childCount() > 0) {
            ShowWarning(u"请先选择末级节点"_s);
            return;
        }
        if (GridVisible() && rsData->Active() && rsData->RecordCount() > 0) {
            ShowError(u"已经有明细数据,不能删除"_s);
            return;
        }
        // Categories of "ys" and the root are never deleted. They return silently, after the leaf
        // and record checks have passed.
        if (TableName.toLower() == u"ys" || n.id == u"-1")
            return;
        if (!AskYesNo(u"确实要删除"_s + CategoryCaption + u" 类别‘"_s + n.mc + u"‘ 吗?"_s))
            return;
        // The tree is reloaded with its signals blocked, so the grid keeps its previous records
        // until the next selection.
        softDelete(n.id, CategoryCaption);
        LoadClassTree();
        return;
    }
    if (!GridVisible() || !rsData->Active() || rsData->RecordCount() == 0)
        return;
    if (!AskYesNo(u"确实要删除该"_s + RecordCaption + u"吗?"_s))
        return;
    softDelete(rsData->FieldByName(u"id").AsString(), RecordCaption);
    LoadData();
}

void TfrmBaseCode::editCategory(uint8_t mode, const QString& id, const QString& parentId, const QString& parentPath,
                                const QString& parentName)
{
    // The dialog is owned by the unique_ptr and destroyed before the reload. The tree reloads
    // whether the dialog was accepted or cancelled.
    std::unique_ptr<TfrmBaseClassEdit> dlg(NewCategoryEditor());
    dlg->Mode = mode;
    dlg->RecordId = id;
    dlg->ParentId = parentId;
    dlg->ParentPath = parentPath;
    dlg->edtfl->setText(parentName);
    dlg->TableName = TableName;
    dlg->CategoryCaption = CategoryCaption;
    // Column sizes come from rsData, the records' recordset, for the category editor as well.
    dlg->BindColumnLimits(*rsData);
    ShowModal(*dlg);
    dlg.reset();
    LoadClassTree();
}

void TfrmBaseCode::editRecord(uint8_t mode, const QString& id, const QString& categoryId, const QString& categoryPath)
{
    std::unique_ptr<TfrmBaseCodeEdit> dlg(NewRecordEditor());
    dlg->Mode = mode;
    dlg->RecordId = id;
    dlg->CategoryId = categoryId;
    dlg->CategoryPath = categoryPath;
    dlg->TableName = TableName;
    dlg->RecordCaption = RecordCaption;
    dlg->BindColumnLimits(*rsData);
    ShowModal(*dlg);
    dlg.reset();
    // The grid reloads whatever the result, because in mode 0 the editor may save several records
    // before it closes.
    LoadData();
}

void TfrmBaseCode::softDelete(const QString& id, const QString& caption)
{
    rs->Close();
    rs->SQL = QStringList{SoftDeleteSql(TableName, id)};
    // The log entry is added to rs next to the update, so ExecSql sends both statements together.
    AddSysLog(*rs, SessionLogEntry(u"删除"_s + caption, id, TableName));
    WebDbTool->ExecSql(*rs);
}

void TfrmBaseCode::btnPreviewClick()
{
    // Preview and print both use the title label's text and font size 10, and differ only in the
    // Preview flag.
    PrintGridSigned(grd, /*Title=*/lblTitle->text(), /*HeaderText=*/QString(), /*Preview=*/true, /*FontSize=*/10);
}

void TfrmBaseCode::btnPrintClick()
{
    PrintGridSigned(grd, /*Title=*/lblTitle->text(), /*HeaderText=*/QString(), /*Preview=*/false, /*FontSize=*/10);
}

void TfrmBaseCode::btnExpClick()
{
    ExportToExcel(grd);
}

void TfrmBaseCode::tvClsDblClick()
{
    // Double-click edits only while btnEdit still exists. Subclasses may delete it, and the
    // QPointer then reads null.
    if (btnEdit)
        btnEditClick();
}

void TfrmBaseCode::grdDblClick()
{
    if (btnEdit)
        btnEditClick();
}
