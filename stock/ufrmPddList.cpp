/*
 * Sets up the stocktake list page: the base list with refusal texts for editing and deleting
 * outside the time window or after finance sync, opening the stocktake editor modally with the
 * given mode and id.
 */
#include "stock/ufrmPddList.h"

#include "forms/base/uBaseForms.h"
#include "stock/ufrmPddEdit.h"

TfrmPddList::TfrmPddList(QWidget* owner)
    : TfrmStockDocList(owner, StocktakeKind(), QStringLiteral("盘点单管理"), QStringLiteral("PDD_LIST"),
                       {QStringLiteral("超过修改时限不能修改"), QStringLiteral("单据已经同步到财务系统，不能修改。"),
                        QStringLiteral("单据日期超过修改时限不能删除"), QStringLiteral("单据已经同步到财务系统，不能删除。")})
{
}

void TfrmPddList::OpenEditor(int Mode, const QString& Id)
{
    TfrmPddEdit form(this);
    form.Mode = Mode;
    // An empty id together with the mode lets the editor start a new document.
    form.VoucherId = Id;
    ShowModal(form);
}
