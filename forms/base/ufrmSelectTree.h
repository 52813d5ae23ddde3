// Category trees of the pickers and the code pages: nodes built from code-table rows (parents first, found
// by id from the most recently added backwards; orphans left out) and the record data each node carries.
#pragma once

#include "platform/data/DataSet.h"

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// The record behind a tree node. The root has id "-1", sjid "0" and empty other strings.
struct CategoryNode {
    QString id, bm, zjm, sjid, sjids, mc;
};

// Clears Tree and fills it from the rows of Rows (ordered by sjids, id): a root captioned RootCaption, each
// row captioned "【" + bm + "】" + mc under its parent. The root is expanded completely, or one level only
// when OneLevel.
void FillCategoryTree(QTreeWidget& Tree, data::DataSet& Rows, const QString& RootCaption, bool OneLevel);

CategoryNode NodeOf(const QTreeWidgetItem& Item);
