// The operator page's check tree of menu rights: one top-level node per menu group, one child per entry,
// "【code】name" captions; a group shows checked when all its entries are, partly checked when some are.
#pragma once

#include "masterdata/CzySql.h"

#include <QStringList>
#include <vector>

class QTreeWidget;

// Rebuilds the tree: groups expanded, the first node selected.
void FillRightsTree(QTreeWidget& tree, const std::vector<RightsGroup>& groups);
// The codes of every fully checked node, groups included, in tree order.
QStringList CheckedRightsCodes(const QTreeWidget& tree);
