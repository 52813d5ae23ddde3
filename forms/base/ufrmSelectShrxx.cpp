// Consignee picker.
#include "forms/base/ufrmSelectShrxx.h"

#include "forms/base/uSelectSql.h"

TfrmSelectShrxx* ConsigneePicker = nullptr;
TfrmSelectShrxx* ConsigneePicker2 = nullptr;

namespace {

const bool kRegistered = (RegisterCachedPicker("ConsigneePicker2", ConsigneePicker2), true);

}  // namespace

TfrmSelectShrxx::TfrmSelectShrxx(QWidget* parent)
    : TfrmSelectQueried(parent, QStringLiteral("选择收货人信息"), QStringLiteral("SHR_LIST"),
                        QStringLiteral("请选择收货人信息"))
{
    (void)kRegistered;
}

QString TfrmSelectShrxx::ListSql() const
{
    return ConsigneeListSql(DealerId);
}
