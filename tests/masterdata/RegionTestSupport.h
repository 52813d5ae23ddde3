// Tree and grid helpers of the region, hospital and doctor page tests.
#pragma once

#include "forms/base/ufrmBaseCode.h"

#include <QApplication>
#include <QFocusEvent>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

// Sends a synthetic focus-in event straight to the widget, so it sees focus without its window
// being shown or active.
inline void FocusIn(QWidget* w)
{
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(w, &in);
}

inline QTreeWidgetItem* FindNode(QTreeWidget* tree, const QString& id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (TfrmBaseCode::NodeOf(*it).id == id)
            return *it;
    return nullptr;
}

// Selects the node with the tree focused, as a click does.
inline void SelectNode(TfrmBaseCode& page, const QString& id)
{
    QTreeWidgetItem* item = FindNode(page.tvCls, id);
    // A fatal assertion here returns only from this helper. The calling test goes on unless it
    // checks HasFatalFailure.
    ASSERT_NE(item, nullptr) << id.toStdString();
    FocusIn(page.tvCls);
    page.tvCls->setCurrentItem(item);
}

inline QStringList ColumnOf(data::DataSet& ds, const char16_t* field)
{
    QStringList values;
    if (!ds.Active())
        return values;
    // Records are numbered from 1, and SetRecNo moves the cursor, so the data set is left on its
    // last row. An inactive data set gives an empty list.
    for (int r = 1; r <= ds.RecordCount(); ++r) {
        ds.SetRecNo(r);
        values << ds.FieldByName(field).AsString();
    }
    return values;
}

inline void MoveToRow(data::DataSet& ds, const char16_t* field, const QString& value)
{
    for (int r = 1; r <= ds.RecordCount(); ++r) {
        ds.SetRecNo(r);
        if (ds.FieldByName(field).AsString() == value)
            return;
    }
    // Reaching this point means no row matched, and the cursor is left on the last record.
    FAIL() << value.toStdString();
}
