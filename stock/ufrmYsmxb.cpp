/*
 * Builds the acceptance detail report: a warehouse picker and a product picker sit beside the base
 * query form's date range. QueryData sends the two dates and the ids selected in both pickers to
 * YsmxbSql, and only clicking the buttons fills those pickers.
 */
#include "stock/ufrmYsmxb.h"

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "server/uWebDbTool.h"
#include "stock/QualitySql.h"

#include <QLabel>

TfrmYsmxb::TfrmYsmxb(QWidget* owner) : TfrmBaseCx(owner)
{
    DictKey = QStringLiteral("YSDMXB");
    lblTitle->setText(QStringLiteral("质量验收明细表"));
    edtCk = AddEdit<TRzButtonEdit>(QStringLiteral("仓库"));
    edtCk->setObjectName(QStringLiteral("edtCk"));
    edtCp = AddEdit<TRzButtonEdit>(QStringLiteral("产品"));
    edtCp->setObjectName(QStringLiteral("edtCp"));
    connect(edtCk, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtCkButtonClick(); }); });
    connect(edtCp, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtCpButtonClick(); }); });
}

void TfrmYsmxb::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{YsmxbSql(DealerId, edtRq1->Date(), edtRq2->Date(), edtCk->SID(), edtCp->SID())};
    WebDbTool->OpenSql(*rsData);
}

// The warehouse comes from the CK code table through the shared record picker, held in
// WarehousePicker.
void TfrmYsmxb::edtCkButtonClick() { PickRecord(WarehousePicker, QStringLiteral("CK"), QStringLiteral("仓库"), 2, *edtCk); }

// Products are chosen through PickProduct rather than a code table.
void TfrmYsmxb::edtCpButtonClick() { PickProduct(*edtCp); }
