// The captions of a page toolbar's row in layout order, "|" standing for the stretch.
#pragma once

#include <QLayout>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

inline QStringList ToolbarCaptions(QWidget* Toolbar)
{
    QStringList out;
    QLayout* row = Toolbar->layout();
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem* item = row->itemAt(i);
        if (auto* b = qobject_cast<QToolButton*>(item->widget()))
            out << b->text();
        else if (item->spacerItem())
            out << QStringLiteral("|");
    }
    return out;
}
