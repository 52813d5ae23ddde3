/*
 * Implements the dealer's page of its consumption vouchers: it queries the dealer's vouchers of
 * the date range, opens the consumption voucher form modally, and refuses changes or deletion
 * outside the previous-month window. Its two print buttons are rewired to print the consumption
 * list. That printout needs the current voucher to be past the submitted state, and it takes its
 * title from the voucher row and the list row and its lines from a separate query.
 */
#include "stock/ufrmJckcXHList.h"

#include "app/session/Session.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "server/uWebDbTool.h"
#include "stock/uJckcReport.h"
#include "stock/ufrmJckcxh.h"

TfrmJckcXHList::TfrmJckcXHList(QWidget* owner)
    : TfrmJckcEntryList(owner, ConsumptionApproval(), QStringLiteral("代销库存消耗"), QStringLiteral("JCKCXH_LIST"))
{
    // The page prints the consumption list, not the grid.
    for (QToolButton* b : {PrintPreview.data(), Print.data()}) {
        // Removes every slot this form had connected to the button, so the base grid printing no
        // longer runs alongside the new handler.
        disconnect(b, &QToolButton::clicked, this, nullptr);
        connect(b, &QToolButton::clicked, this, [this] { Guarded([this] { PrintConsumptionList(); }); });
    }
}

void TfrmJckcXHList::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{ConsumptionEntryListSql(DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmJckcXHList::OpenVoucher(int Mode, const QString& Id)
{
    TfrmJckcxh form(this);
    form.Mode = Mode;
    form.VoucherId = Id;
    ShowModal(form);
}

QString TfrmJckcXHList::OutsideWindowText(bool Delete) const
{
    // An empty text lets the change go ahead, because the voucher date still lies in the
    // previous-month window of the server time.
    if (InPrevMonthWindow(ServerTime, rs->FieldByName(u"rq").AsDateTime())) return {};
    return Delete ? QStringLiteral("超过修改时限不能删除\r") : QStringLiteral("超过修改时限不能修改\r");
}

QStringList TfrmJckcXHList::DeleteSql(const QString& Id) const { return ConsumptionDeleteSql(DealerId, Id); }

void TfrmJckcXHList::PrintConsumptionList()
{
    QString id;
    if (!ReadVoucher(id)) return;
    // States up to and including kSubmitted are refused, so only vouchers in a later state print.
    if (State() <= kSubmitted) return ShowInfo(QStringLiteral("清单还没有审核,不能打印"));
    // Year, month and date come from the voucher row rs, while the dealer name dmc comes from the
    // list dataset rsData.
    const ConsumptionListTitle title{rs->FieldByName(u"nd").AsInteger(), rs->FieldByName(u"yf").AsInteger(),
                                     rsData->FieldByName(u"dmc").AsString(), rs->FieldByName(u"rq").AsDateTime().date()};
    data::Query lines;
    lines.SQL = QStringList{ConsumptionPrintSql(id)};
    WebDbTool->OpenSql(lines);
    SendReport(PrepareConsumptionList(lines, title), true, this);
}
