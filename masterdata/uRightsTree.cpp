/*
 * Builds the rights check tree from the groups and reads back the codes of the checked nodes.
 */
#include "masterdata/uRightsTree.h"

#include <QTreeWidget>

void FillRightsTree(QTreeWidget& tree, const std::vector<RightsGroup>& groups)
{
    tree.clear();
    for (const RightsGroup& g : groups) {
        auto* top = new QTreeWidgetItem(&tree, QStringList{RightsNodeText(g.group)});
        top->setFlags(top->flags() | Qt::ItemIsUserCheckable);
        top->setCheckState(0, g.group.granted ? Qt::Checked : Qt::Unchecked);
        // Only groups with entries get auto-tristate, so their state follows the children. An
        // empty group keeps the check state set from granted.
        if (!g.items.empty()) top->setFlags(top->flags() | Qt::ItemIsAutoTristate);
        for (const MenuEntry& e : g.items) {
            auto* child = new QTreeWidgetItem(top, QStringList{RightsNodeText(e)});
            child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
            child->setCheckState(0, e.granted ? Qt::Checked : Qt::Unchecked);
        }
        top->setExpanded(true);
    }
    if (tree.topLevelItemCount() > 0) tree.setCurrentItem(tree.topLevelItem(0));
}

QStringList CheckedRightsCodes(const QTreeWidget& tree)
{
    QStringList codes;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = tree.topLevelItem(i);
        // A partly checked group is not collected; codes are read back from the captions through
        // RightsNodeCode.
        if (top->checkState(0) == Qt::Checked) codes << RightsNodeCode(top->text(0));
        for (int j = 0; j < top->childCount(); ++j)
            if (top->child(j)->checkState(0) == Qt::Checked) codes << RightsNodeCode(top->child(j)->text(0));
    }
    return codes;
}
