// Small pieces the master-data pages add to their bases: a toolbar button at a position, bound to a guarded
// handler, a grid column designed on the form, and the end of a record editor's save.
#pragma once

#include "platform/ui/DBGrid.h"

#include <QString>
#include <functional>

class QToolButton;
class TfrmBaseCodeEdit;
class QWidget;

// Inserts a button into Toolbar's row (a QHBoxLayout) at Index; the handler runs guarded.
QToolButton* InsertToolButton(QWidget* Toolbar, int Index, const QString& Caption, std::function<void()> Handler);
// A fixed column: field, centred title, width, shown or hidden.
void AddFixedColumn(ui::DBGrid& Grid, const QString& Field, const QString& Title, int Width, bool Visible = true);

// After a record editor's batch went through (editors already reset): "保存成功"; an edit closes the editor,
// a new record keeps it open with the focus in the code for the next one.
void FinishRecordSave(TfrmBaseCodeEdit& Editor);
