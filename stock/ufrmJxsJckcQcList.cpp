/*
 * Implements the approver's list of opening-stock vouchers: it queries by date range, customer and
 * state filter, opens the opening-stock form in the given mode, and opens the approval dialog for
 * the chosen voucher and its dealer.
 */
#include "stock/ufrmJxsJckcQcList.h"

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "server/uWebDbTool.h"
#include "stock/ufrmJckcQc.h"
#include "stock/ufrmJckcSh.h"

TfrmJxsJckcQcList::TfrmJxsJckcQcList(QWidget* owner)
    : TfrmJckcApproverList(owner, OpeningApproval(), QStringLiteral("经销商基础期初库存"), QStringLiteral("JCQCKC_LIST"))
{
}

void TfrmJxsJckcQcList::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{OpeningApproverListSql(edtRq1->Date(), edtRq2->Date(), edtKh->SID(), StateFilter())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmJxsJckcQcList::OpenVoucher(int Mode, const QString& Id)
{
    TfrmJckcQc form(this);
    form.Mode = Mode;
    form.VoucherId = Id;
    ShowModal(form);
}

void TfrmJxsJckcQcList::OpenDialog(const QString& Id, const QString& DealerId)
{
    TfrmJckcqcSh dialog(this);
    dialog.VoucherId = Id;
    // The dialog gets the dealer the list passes with the voucher.
    dialog.VoucherDealerId = DealerId;
    ShowModal(dialog);
}
