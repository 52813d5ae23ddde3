// Column dictionary: grids built from the company's `userdict` rows, the in-memory table's fields made from
// them, and the user's column layout written back.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/ui/DBGrid.h"

#include <QMenu>
#include <functional>

// The main window's column menu handler: shows or hides the grid column of the clicked item and stores it.
// Until the main window installs it, a click only toggles the column.
extern std::function<void(QAction* item, ui::DBGrid* grid)> ColumnMenuHandler;

// Editors whose rows live in an in-memory table: grid columns, menu items, field definitions; opens the
// table. Raises the server client's error, or the zero-length string error of AddFieldDef.
void SetupGridFromDict(const QString& DictKey, data::DataSet& DataSet, ui::DBGrid& Grid, QMenu& Menu);
// Lists, queries and pickers: grid columns and menu items only (Menu may be null). Nothing for an empty key.
void SetupGridColumns(const QString& DictKey, ui::DBGrid& Grid, QMenu* Menu);
// One field definition of the in-memory table by the dictionary's type letter.
void AddFieldDef(data::DataSet& DataSet, const QString& Name, const QString& FldType, int Size, bool Required);
// Writes widths, order (renumbered 0, 1, ...) and visibility of the grid's columns back to userdict.
void SaveGridLayout(ui::DBGrid& Grid);

// The statements of SaveGridLayout, one per column in view order.
QStringList GridLayoutSql(const ui::DBGrid& Grid, const QString& dealerId);
