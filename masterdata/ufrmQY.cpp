/*
 * Two code-table pages built on TfrmBaseCode. TfrmQY keeps only the class tree for regions: the
 * detail grid, panel and print buttons are hidden, and new and edit open TfrmQyEdit modally,
 * reloading the tree afterwards. TfrmSS keeps the base page for provinces and cities but loads its
 * tree from the dealer's regions, and passes edit and delete to the base class only when the tree
 * is not focused.
 */
#include "masterdata/ufrmQY.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uSubtree.h"
#include "masterdata/RegionSql.h"
#include "masterdata/ufrmQyEdit.h"

#include <QLabel>
#include <QTreeWidget>
#include <memory>

using namespace Qt::StringLiterals;

TfrmQY::TfrmQY(QWidget* owner) : TfrmBaseCode(owner)
{
    // Deleting through the QPointer leaves it reading null once the widget is gone.
    delete btnNewDtl.data();
    btnNewCls->setText(u"新增区域"_s);
    btnPreview->hide();
    btnPrint->hide();
    grd->hide();
    pnlDetail->hide();
    lblTitle->setText(u"区域管理"_s);
}

// Mode 0 adds a region under node, mode 1 edits node itself; the root id "-1" becomes parent "0"
// for a new region.
void TfrmQY::editRegion(uint8_t mode, const TvNode& node)
{
    std::unique_ptr<TfrmQyEdit> dlg(new TfrmQyEdit(this));
    dlg->Mode = mode;
    dlg->TableName = TableName;
    dlg->RecordCaption = CategoryCaption;
    if (mode == 0) {
        dlg->CategoryId = node.id == u"-1" ? u"0"_s : node.id;
        dlg->CategoryPath = ChildPath(node.id, node.sjids);
        dlg->edtfl->setText(node.mc);
    } else {
        dlg->RecordId = node.id;
        dlg->CategoryId = node.sjid;
        dlg->CategoryPath = node.sjids;
    }
    ShowModal(*dlg);
    // The dialog is freed as soon as it closes, and the tree is reloaded whether it was saved or
    // cancelled.
    dlg.reset();
    LoadClassTree();
}

void TfrmQY::btnNewClsClick()
{
    QTreeWidgetItem* item = tvCls->currentItem();
    if (!TreeFocused() || !item)
        return;
    editRegion(0, NodeOf(item));
}

void TfrmQY::btnEditClick()
{
    QTreeWidgetItem* item = tvCls->currentItem();
    if (!TreeFocused() || !item)
        return;
    const TvNode n = NodeOf(item);
    // String comparison: "-1" and "0" both sort at or below "0" ('-' precedes '0'), so the root is
    // never edited.
    if (n.id <= u"0"_s)
        return;  // the root
    editRegion(1, n);
}

void TfrmQY::btnDelClick()
{
    QTreeWidgetItem* item = tvCls->currentItem();
    if (!TreeFocused() || !item)
        return;
    const TvNode n = NodeOf(item);
    // The root is never deleted, and only leaves get past the next check.
    if (n.id == u"-1")
        return;
    if (item->childCount() > 0) {
        ShowWarning(u"请先选择末级节点"_s);
        return;
    }
    // Dealers, hospitals and provinces find their region by id: a deleted one would orphan them.
    rs->Close();
    rs->SQL = QStringList{RegionUseCountSql(n.id)};
    WebDbTool->OpenSql(*rs);
    const int used = rs->FieldByName(u"cnt").AsInteger();
    rs->Close();
    // Any count above zero blocks the delete.
    if (used > 0) {
        ShowError(u"已经有明细数据,不能删除"_s);
        return;
    }
    if (!AskYesNo(u"确实要删除"_s + CategoryCaption + u" 类别‘"_s + n.mc + u"‘ 吗?"_s))
        return;
    softDelete(n.id, CategoryCaption);
    LoadClassTree();
}

TfrmSS::TfrmSS(QWidget* owner) : TfrmBaseCode(owner)
{
    delete btnNewCls.data();
    btnNewDtl->setText(u"新增省市"_s);
    delete btnExp.data();
    lblTitle->setText(u"省市管理"_s);
}

void TfrmSS::LoadClassTree()
{
    // The tree comes from the regions of the current DealerId.
    LoadTree(CompanyRegionsSql(DealerId), false);
}

void TfrmSS::btnEditClick()
{
    // Only the non-tree side reaches the base handler.
    if (!TreeFocused())
        TfrmBaseCode::btnEditClick();
}

void TfrmSS::btnDelClick()
{
    if (!TreeFocused())
        TfrmBaseCode::btnDelClick();
}
