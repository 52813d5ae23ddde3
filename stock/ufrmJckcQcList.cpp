/*
 * Fills the entry list with the opening vouchers dated within the two date edits, and opens each
 * in a modal opening-stock window of the requested mode.
 */
#include "stock/ufrmJckcQcList.h"

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "server/uWebDbTool.h"
#include "stock/ufrmJckcQc.h"

TfrmJckcQcList::TfrmJckcQcList(QWidget* owner)
    : TfrmJckcEntryList(owner, OpeningApproval(), QStringLiteral("基础库存期初"), QStringLiteral("JCKCQC_LIST"))
{
}

void TfrmJckcQcList::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{OpeningEntryListSql(edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmJckcQcList::OpenVoucher(int Mode, const QString& Id)
{
    TfrmJckcQc form(this);
    form.Mode = Mode;
    form.VoucherId = Id;
    ShowModal(form);
}
