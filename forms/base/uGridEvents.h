// The grid's column-exit event of the editors: the cursor left a column for another column of the same
// row. The view has written the open cell editor's value to the data set before the handler runs.
#pragma once

#include "platform/ui/DBGrid.h"

#include <QItemSelectionModel>
#include <functional>

// Handler gets the column left (in the grid's column list).
inline void OnColExit(ui::DBGrid* Grid, QObject* Context, std::function<void(int)> Handler) {
    QObject::connect(Grid->selectionModel(), &QItemSelectionModel::currentChanged, Context,
                     [Handler = std::move(Handler)](const QModelIndex& Now, const QModelIndex& Before) {
                         if (Before.isValid() && Now.isValid() && Now.row() == Before.row() &&
                             Now.column() != Before.column())
                             Handler(Before.column());
                     });
}
