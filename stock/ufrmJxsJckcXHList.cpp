/*
 * Implements the approver's list of consumption vouchers: it queries by date range, customer and
 * state filter, opens the consumption form in the given mode, and opens the consumption approval
 * dialog for the chosen voucher and its dealer.
 */
#include "stock/ufrmJxsJckcXHList.h"

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "server/uWebDbTool.h"
#include "stock/ufrmJckcSh.h"
#include "stock/ufrmJckcxh.h"

TfrmJxsJckcXHList::TfrmJxsJckcXHList(QWidget* owner)
    : TfrmJckcApproverList(owner, ConsumptionApproval(), QStringLiteral("经销商代销库存消耗管理"), QStringLiteral("JXSJCKCXH_LIST"))
{
}

void TfrmJxsJckcXHList::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{ConsumptionApproverListSql(edtRq1->Date(), edtRq2->Date(), edtKh->SID(), StateFilter())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmJxsJckcXHList::OpenVoucher(int Mode, const QString& Id)
{
    TfrmJckcxh form(this);
    form.Mode = Mode;
    form.VoucherId = Id;
    ShowModal(form);
}

void TfrmJxsJckcXHList::OpenDialog(const QString& Id, const QString& DealerId)
{
    TfrmJckcXhSh dialog(this);
    dialog.VoucherId = Id;
    // The dialog gets the dealer the list passes with the voucher.
    dialog.VoucherDealerId = DealerId;
    ShowModal(dialog);
}
