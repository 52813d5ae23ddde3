// Typing limits taken from the column an edit writes: the declared size of the text field in the recordset
// the page read (the server declares it), in GBK bytes. A smaller limit the layout already gives stays, so a
// page binds its edits once after its query and the editors bind theirs from the page's recordset.
#pragma once

#include "platform/data/DataSet.h"

#include <QStringView>

class TRzCustomEdit;
class TRzMemo;

// Declared size of the text field Field of Source; 0 when Source is closed, has no such field, the field is
// not text or declares no size.
int ColumnTextSize(const data::DataSet& Source, QStringView Field);

// Narrows the edit's typing limit to the column's size (nothing changes when ColumnTextSize is 0).
void LimitToColumn(TRzCustomEdit* Edit, const data::DataSet& Source, QStringView Field);
void LimitToColumn(TRzMemo* Memo, const data::DataSet& Source, QStringView Field);
