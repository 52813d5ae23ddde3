// Batch picker.
#include "forms/base/ufrmSelectPh.h"

#include "app/session/Session.h"
#include "forms/base/uSelectSql.h"

// Stays null until EnsurePicker first creates the dialog.
TfrmSelectPh* BatchPicker = nullptr;

TfrmSelectPh::TfrmSelectPh(QWidget* parent)
    : TfrmSelectQueried(parent, QStringLiteral("选择批号"), QStringLiteral("PH_LIST"), QStringLiteral("请先选择批号"))
{
}

QString TfrmSelectPh::ListSql() const
{
    // DealerId comes from the base class; ProductCode and WarehouseId are whatever the caller set
    // before ShowModal.
    return BatchListSql(DealerId, ProductCode, WarehouseId);
}

void TfrmSelectPh::TakeRow()
{
    // Called on the chosen row, so ResultPh holds that row's ph.
    ResultPh = rsData.FieldByName(u"ph").AsString();
}
