// Small pieces the master-data pages add to their bases: a toolbar button at a position, bound to a guarded
// handler, and a grid column designed on the form.
#pragma once

#include "platform/ui/DBGrid.h"

#include <QString>
#include <functional>

class QToolButton;
class QWidget;

// Inserts a button into Toolbar's row (a QHBoxLayout) at Index; the handler runs guarded.
QToolButton* InsertToolButton(QWidget* Toolbar, int Index, const QString& Caption, std::function<void()> Handler);
// A fixed column: field, centred title, width, shown or hidden.
void AddFixedColumn(ui::DBGrid& Grid, const QString& Field, const QString& Title, int Width, bool Visible = true);
