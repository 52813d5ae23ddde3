// Serial picker.
#include "forms/base/ufrmSelectXlh.h"

#include "app/session/Session.h"
#include "forms/base/uSelectSql.h"

// Stays null until EnsurePicker first creates the dialog.
TfrmSelectXlh* SerialPicker = nullptr;

TfrmSelectXlh::TfrmSelectXlh(QWidget* parent)
    : TfrmSelectQueried(parent, QStringLiteral("选择序列号"), QStringLiteral("XLH_LIST"), QStringLiteral("请先选择批号"))
{
}

QString TfrmSelectXlh::ListSql() const
{
    // All four filters go into the query; an empty WarehouseId or BatchNo means any.
    return SerialListSql(DealerId, ProductCode, WarehouseId, BatchNo);
}

// BatchNo is overwritten with the chosen row's ph. A later ShowModal that does not reset BatchNo
// is therefore filtered by that batch, which is why pickSerial sets it on every call.
void TfrmSelectXlh::TakeRow()
{
    BatchNo = rsData.FieldByName(u"ph").AsString();
}
