/*
 * The transfer document list is the shared stock document list with TransferKind. OpenEditor shows
 * a TfrmDbdEdit owned by the list, modally, with the requested mode and id.
 */
#include "stock/ufrmDbdList.h"

#include "forms/base/uBaseForms.h"
#include "stock/ufrmDbdEdit.h"

TfrmDbdList::TfrmDbdList(QWidget* owner)
    : TfrmStockDocList(owner, TransferKind(), QStringLiteral("调拨单管理"), QStringLiteral("DBD_LIST"),
                       {QStringLiteral("单据日期超过修改时限"), QString(), QStringLiteral("单据日期超过修改时限"), QString()})
{
}

void TfrmDbdList::OpenEditor(int Mode, const QString& Id)
{
    TfrmDbdEdit form(this);
    form.Mode = Mode;
    form.VoucherId = Id;
    ShowModal(form);
}
