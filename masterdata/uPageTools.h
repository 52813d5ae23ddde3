// Small pieces the master-data pages add to their bases: a grid column designed on the form, and the end of a
// record editor's save.
#pragma once

#include "platform/ui/DBGrid.h"

#include <QString>

class QLabel;
class QSplitter;
class TfrmBaseCodeEdit;
class TfrmBaseGridPage;

// A fixed column: field, centred title, width, shown or hidden.
void AddFixedColumn(ui::DBGrid& Grid, const QString& Field, const QString& Title, int Width, bool Visible = true);

// After a record editor's batch went through (editors already reset): "保存成功"; an edit closes the editor,
// a new record keeps it open with the focus in the code for the next one.
void FinishRecordSave(TfrmBaseCodeEdit& Editor);

// Puts Second beside (Horizontal) or below (Vertical) the page's Grid, in a splitter taking the grid's
// place in the page's layout.
QSplitter* SplitBesideGrid(QWidget& Page, QWidget* Grid, QWidget* Second, Qt::Orientation Orientation);

// Lists that use no filter of the title panel: every direct child of Panel but Title is hidden.
void KeepOnlyTitle(QWidget& Panel, QLabel* Title);

// A captioned filter on the page's filter row, after the others (Caption empty: the widget alone).
void AddFilter(TfrmBaseGridPage& Page, const QString& Caption, QWidget* Filter);
