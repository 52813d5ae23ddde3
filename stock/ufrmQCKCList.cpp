#include "stock/ufrmQCKCList.h"

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "stock/ufrmQckc.h"

TfrmQCKCList::TfrmQCKCList(QWidget* owner)
    : TfrmStockDocList(owner, OpeningStockKind(), QStringLiteral("期初库存管理"), QStringLiteral("QCKC_LIST"),
                       {QStringLiteral("单据日期超过修改时限"), QString(), QStringLiteral("单据日期超过修改时限"), QString()})
{
    // A head-level outside warehouse only looks at its opening stock (a double click still opens it).
    if (IsOutWarehouse && ParentDealerId == QLatin1String("0")) {
        delete btnNew.data();
        delete btnDel.data();
        btnEdit->hide();
    }
}

void TfrmQCKCList::OpenEditor(int Mode, const QString& Id)
{
    TfrmQckc form(this);
    form.Mode = Mode;
    form.VoucherId = Id;
    ShowModal(form);
}
