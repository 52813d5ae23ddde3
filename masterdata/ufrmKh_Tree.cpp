/*
 * Shows the company hierarchy as a tree, from the rows that the hierarchy query returns for
 * DealerId. Each row gives an id, a parent id ("did") and a code and name, shown as 【code】name.
 * The row with id "0" is the only top-level item. Rows whose parent chain never reaches "0" are
 * dropped. The grid, the detail panel and the new, edit, delete, preview and print buttons of the
 * base code form are removed or hidden, so only the tree is left.
 */
#include "masterdata/ufrmKh_Tree.h"

#include "app/session/Session.h"
#include "masterdata/KhListSql.h"
#include "server/uWebDbTool.h"

#include <QHash>
#include <QLabel>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

TfrmKh_Tree::TfrmKh_Tree(QWidget* owner) : TfrmBaseCode(owner)
{
    for (auto* b : {btnNewCls.data(), btnNewDtl.data(), btnEdit.data(), btnDel.data(), btnPreview.data(), btnPrint.data()})
        delete b;
    lblTitle->setText(u"经销商层次图"_s);
    grd->hide();
    pnlDetail->hide();
}

void TfrmKh_Tree::LoadClassTree()
{
    rs->Close();
    rs->SQL = QStringList{DealerHierarchySql(DealerId)};
    WebDbTool->OpenSql(*rs);
    // Clearing and refilling the tree sends no selection or current-item signals to the base
    // form's handlers.
    const QSignalBlocker block(tvCls);
    tvCls->clear();
    // Every row first, then each under its parent: a child is placed whatever its id sorts like.
    QHash<QString, QTreeWidgetItem*> items;
    QList<std::pair<QTreeWidgetItem*, QString>> rows;
    for (rs->First(); !rs->Eof(); rs->Next()) {
        const QString id = rs->FieldByName(u"id").AsString();
        auto* item = new QTreeWidgetItem(QStringList{u"【"_s + rs->FieldByName(u"bm").AsString() + u"】"_s
                                                     + rs->FieldByName(u"mc").AsString()});
        item->setData(0, Qt::UserRole, id);
        items.insert(id, item);
        rows << std::pair{item, rs->FieldByName(u"did").AsString()};
    }
    rs->Close();
    QTreeWidgetItem* top = items.value(u"0"_s);
    if (!top) {
        // None of the items has been added to the tree yet, so they must be freed here.
        qDeleteAll(items);
        return;
    }
    tvCls->addTopLevelItem(top);
    QHash<QString, QString> parentOf;
    for (const auto& [item, parentId] : rows)
        parentOf.insert(item->data(0, Qt::UserRole).toString(), parentId);
    // A row whose chain of parents does not reach the head office (a parent missing, a loop) is left out.
    const auto reachesTop = [&](QString id) {
        // A chain longer than the number of rows must contain a loop, so the walk gives up after
        // rows.size() + 1 steps.
        for (qsizetype steps = 0; steps <= rows.size(); ++steps) {
            if (id == u"0")
                return true;
            if (!parentOf.contains(id))
                return false;
            id = parentOf.value(id);
        }
        return false;
    };
    for (const auto& [item, parentId] : rows) {
        if (item == top)
            continue;
        // If reachesTop(parentId) holds, parentId is either "0" or a row id, so items.value never
        // returns null here. For example, with rows 0, 5 (parent 0), 7 (parent 5) and 9 (parent 8,
        // missing), item 7 goes under 5 and item 9 is deleted.
        if (reachesTop(parentId))
            items.value(parentId)->addChild(item);
        else
            delete item;
    }
    top->setExpanded(true);
    tvCls->expandAll();
}
