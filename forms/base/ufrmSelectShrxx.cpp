// Consignee picker.
#include "forms/base/ufrmSelectShrxx.h"

#include <QLineEdit>

#include "forms/base/uSelectSql.h"

TfrmSelectShrxx* ConsigneePicker = nullptr;
TfrmSelectShrxx* ConsigneePicker2 = nullptr;

namespace {

// The comma expression registers ConsigneePicker2 during static initialisation and still yields
// true, so the call can initialise a const bool.
const bool kRegistered = (RegisterCachedPicker("ConsigneePicker2", ConsigneePicker2), true);

}  // namespace

// Naming kRegistered in the constructor keeps the registering variable referenced.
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

bool PickConsigneeInto(TfrmSelectShrxx*& Picker, const QString& DealerId, QLineEdit* Name, QLineEdit* Phone,
                       QLineEdit* Mobile, QLineEdit* Address, QLineEdit* Postcode) {
    TfrmSelectShrxx& p = EnsurePicker(Picker);
    // DealerId is rewritten on every pick because the cached instance keeps the previous caller's
    // value.
    p.DealerId = DealerId;
    if (p.ShowModal() != QDialog::Accepted) return false;
    // Each edit is paired with its shrxx column. A null edit is skipped and left untouched. A
    // column missing from the result clears its edit. For example, with Phone nullptr the dh value
    // is ignored, and without a yb column Postcode becomes empty.
    const std::pair<QLineEdit*, const char16_t*> fills[] = {
        {Name, u"shrxm"}, {Phone, u"dh"}, {Mobile, u"sj"}, {Address, u"shdz"}, {Postcode, u"yb"}};
    for (auto [edit, field] : fills)
        if (edit) edit->setText(p.rsData.FindField(field) ? p.rsData.FieldByName(field).AsString() : QString());
    return true;
}
