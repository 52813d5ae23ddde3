/*
 * Sets up the warehouse code page with no class tree and no class button, and opens TfrmCkEdit for
 * new and changed records. Edit and delete are refused for system warehouses before the base
 * handlers run.
 */
#include "masterdata/ufrmCk.h"

#include "common/upublic.h"
#include "masterdata/CkSql.h"
#include "masterdata/ufrmCkEdit.h"

#include <QLabel>
#include <QTreeWidget>

TfrmCk::TfrmCk(QWidget* owner) : TfrmBaseCode(owner)
{
    tvCls->hide();
    delete btnNewCls.data();
    btnNewDtl->setText(QStringLiteral("新增仓库"));
    lblTitle->setText(QStringLiteral("仓库管理"));
}

void TfrmCk::InitFrame()
{
    TfrmBaseCode::InitFrame();
    // ColumnOfField returns a value below zero when the grid has no mrbz column, and then nothing
    // is changed.
    if (const int c = grd->ColumnOfField(u"mrbz"); c >= 0) {
        grd->Columns()[size_t(c)].HideZero = true;
        grd->Columns()[size_t(c)].Alignment = Qt::AlignCenter;
        // This call makes the grid apply the changed column settings.
        grd->ColumnsChanged();
    }
}

TfrmBaseCodeEdit* TfrmCk::NewRecordEditor()
{
    return new TfrmCkEdit(this);
}

bool TfrmCk::currentIsSystem()
{
    // The check stops early, so no id is read from a closed or empty list.
    return rsData->Active() && rsData->RecordCount() > 0 && IsSystemWarehouse(rsData->FieldByName(u"id").AsString());
}

void TfrmCk::btnEditClick()
{
    if (currentIsSystem()) {
        ShowWarning(QStringLiteral("此仓库不能修改"));
        return;
    }
    TfrmBaseCode::btnEditClick();
}

void TfrmCk::btnDelClick()
{
    if (currentIsSystem()) {
        ShowWarning(QStringLiteral("此仓库不能删除"));
        return;
    }
    TfrmBaseCode::btnDelClick();
}
