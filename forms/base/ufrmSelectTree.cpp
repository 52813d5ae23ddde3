// Category trees of the pickers.
#include "forms/base/ufrmSelectTree.h"

#include <QTreeWidget>
#include <vector>

namespace {

// The roles are consecutive values from Qt::UserRole, one per CategoryNode string, so they cannot
// clash with the display role that holds the caption.
enum Role { RoleId = Qt::UserRole, RoleBm, RoleZjm, RoleSjid, RoleSjids, RoleMc };

void setNode(QTreeWidgetItem& item, const CategoryNode& n)
{
    item.setData(0, RoleId, n.id);
    item.setData(0, RoleBm, n.bm);
    item.setData(0, RoleZjm, n.zjm);
    item.setData(0, RoleSjid, n.sjid);
    item.setData(0, RoleSjids, n.sjids);
    item.setData(0, RoleMc, n.mc);
}

// A column missing from the rows gives an empty string instead of failing.
QString text(data::DataSet& ds, QStringView name)
{
    const auto f = ds.FindField(name);
    return f ? f->AsString() : QString();
}

}  // namespace

// A row whose sjid is "0" goes under the root. Any other row searches the items already added,
// newest first, for one whose id equals its sjid. A row whose parent is absent or not yet added is
// skipped, and so are all of its descendants, because they can never find it. For example, with
// rows (5, sjid 0), (7, sjid 5) and (9, sjid 8), row 7 goes under 5 and row 9 is dropped. The
// search makes the fill quadratic in the row count.
void FillCategoryTree(QTreeWidget& Tree, data::DataSet& Rows, const QString& RootCaption, bool OneLevel)
{
    Tree.clear();
    auto* root = new QTreeWidgetItem(&Tree, QStringList{RootCaption});
    // The root carries id "-1" and sjid "0", so NodeOf on it tells it apart from any real row.
    setNode(*root, CategoryNode{QStringLiteral("-1"), {}, {}, QStringLiteral("0"), {}, {}});
    std::vector<QTreeWidgetItem*> added;
    for (Rows.First(); !Rows.Eof(); Rows.Next()) {
        const CategoryNode n{text(Rows, u"id"),   text(Rows, u"bm"),    text(Rows, u"zjm"),
                             text(Rows, u"sjid"), text(Rows, u"sjids"), text(Rows, u"mc")};
        QTreeWidgetItem* parent = nullptr;
        if (n.sjid == u"0") {
            parent = root;
        } else {
            for (auto it = added.rbegin(); it != added.rend() && !parent; ++it)
                if ((*it)->data(0, RoleId).toString() == n.sjid)
                    parent = *it;
        }
        if (!parent)
            continue;
        auto* item = new QTreeWidgetItem(parent, QStringList{QStringLiteral("【") + n.bm + QStringLiteral("】") + n.mc});
        setNode(*item, n);
        added.push_back(item);
    }
    // With OneLevel only the root opens, showing the top-level rows. Otherwise every node is
    // expanded.
    if (OneLevel)
        root->setExpanded(true);
    else
        Tree.expandRecursively(Tree.indexFromItem(root));
}

// Reads back the roles written by setNode. An item never filled that way yields empty strings.
CategoryNode NodeOf(const QTreeWidgetItem& Item)
{
    return {Item.data(0, RoleId).toString(),   Item.data(0, RoleBm).toString(),    Item.data(0, RoleZjm).toString(),
            Item.data(0, RoleSjid).toString(), Item.data(0, RoleSjids).toString(), Item.data(0, RoleMc).toString()};
}
