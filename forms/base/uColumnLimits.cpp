/*
 * Limits an edit or memo to the declared size of a text column of a recordset, returning 0 (no
 * narrowing) whenever that size cannot be found.
 */
#include "forms/base/uColumnLimits.h"

#include "controls/RzEdit.h"
#include "controls/RzMemo.h"

int ColumnTextSize(const data::DataSet& Source, QStringView Field)
{
    if (!Source.Active())
        return 0;
    const int index = Source.FieldIndex(Field);
    if (index < 0)
        return 0;
    const data::FieldDef& def = Source.FieldDefAt(index);
    if (def.type != data::FieldType::String && def.type != data::FieldType::Memo)
        return 0;
    // A declared size of zero or below counts as none.
    return def.size > 0 ? def.size : 0;
}

void LimitToColumn(TRzCustomEdit* Edit, const data::DataSet& Source, QStringView Field)
{
    // A null edit is skipped.
    if (Edit)
        Edit->NarrowTypingLimit(ColumnTextSize(Source, Field));
}

void LimitToColumn(TRzMemo* Memo, const data::DataSet& Source, QStringView Field)
{
    if (Memo)
        Memo->NarrowTypingLimit(ColumnTextSize(Source, Field));
}
