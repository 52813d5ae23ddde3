/*
 * Lists the money rows of one table for the company and date range, and drives their editors. New
 * and edit open the subclass's editor modally in mode 0 or 1. Delete asks the table's question and
 * runs DeleteSql. After an editor closes or a delete runs, the list is queried again.
 */
#include "finance/ufrmMoneyList.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "finance/ufrmCgFpEdit.h"
#include "finance/ufrmSkEdit.h"
#include "finance/ufrmXsFpEdit.h"
#include "forms/base/uBaseForms.h"
#include "server/uWebDbTool.h"

#include <QLabel>

using namespace Qt::StringLiterals;

TfrmMoneyList::TfrmMoneyList(MoneyTable Table, const QString& Key, const QString& Title,
                             const QString& DeleteQuestion, QWidget* owner)
    : TfrmBaseList(owner), Table_(Table), deleteQuestion_(DeleteQuestion)
{
    DictKey = Key;
    lblTitle->setText(Title);
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(btnDel, &QToolButton::clicked, this, [this] { Guarded([this] { btnDelClick(); }); });
}

void TfrmMoneyList::QueryData()
{
    rsData->Close();
    rsData->SQL = QStringList{MoneyDocListSql(Table_, DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmMoneyList::openEditor(uint8_t Mode, const QString& Id)
{
    // NewEditor belongs to each subclass, so the same list code opens the sales invoice, purchase
    // invoice, receipt or payment editor.
    std::unique_ptr<TfrmMoneyEdit> e = NewEditor();
    e->Mode = Mode;
    e->Id = Id;
    ShowModal(*e);
    // The editor is destroyed before the requery, and the list is queried again even when nothing
    // was saved, since the editor can save several rows before it closes.
    e.reset();
    QueryData();
}

void TfrmMoneyList::btnNewClick() { openEditor(0, QString()); }

void TfrmMoneyList::btnEditClick()
{
    if (!rsData->Active() || rsData->IsEmpty()) return;
    // Edit passes the current row's id with mode 1; without a row nothing opens.
    openEditor(1, rsData->FieldByName(u"id").AsString());
}

QStringList TfrmMoneyList::DeleteSql() const
{
    return {MoneyDocDeleteSql(Table_, rsData->FieldByName(u"id").AsString())};
}

void TfrmMoneyList::btnDelClick()
{
    // Nothing is deleted without a current row or after a No to the question.
    if (!rsData->Active() || rsData->IsEmpty()) return;
    if (!AskYesNo(deleteQuestion_)) return;
    data::Query q;
    q.SQL = DeleteSql();
    WebDbTool->ExecSql(q);
    QueryData();
}

TfrmXsFpList::TfrmXsFpList(QWidget* owner)
    : TfrmMoneyList(MoneyTable::Xsfp, u"FP_LIST"_s, u"销售开票管理"_s, u"确认要删除该发票？"_s, owner)
{
}

std::unique_ptr<TfrmMoneyEdit> TfrmXsFpList::NewEditor() { return std::make_unique<TfrmXsFpEdit>(this); }

QStringList TfrmXsFpList::DeleteSql() const
{
    // A sales invoice is deleted by both its id and its xsdid, and the statements returned are
    // sent together in one Query.
    return SalesInvoiceDeleteSql(rsData->FieldByName(u"id").AsString(), rsData->FieldByName(u"xsdid").AsString());
}

TfrmCgFpList::TfrmCgFpList(QWidget* owner)
    : TfrmMoneyList(MoneyTable::Cgfp, u"FP_LIST"_s, u"采购发票管理"_s, u"确认要删除该发票？"_s, owner)
{
}

std::unique_ptr<TfrmMoneyEdit> TfrmCgFpList::NewEditor() { return std::make_unique<TfrmCgFpEdit>(this); }

TfrmSkList::TfrmSkList(QWidget* owner)
    : TfrmMoneyList(MoneyTable::Sk, u"SK_LIST"_s, u"收款管理"_s, u"确认要删除该收款单？"_s, owner)
{
}

std::unique_ptr<TfrmMoneyEdit> TfrmSkList::NewEditor() { return std::make_unique<TfrmSkEdit>(this); }

TfrmFkList::TfrmFkList(QWidget* owner)
    : TfrmMoneyList(MoneyTable::Fk, u"FK_LIST"_s, u"付款管理"_s, u"确认要删除该付款单？"_s, owner)
{
}

std::unique_ptr<TfrmMoneyEdit> TfrmFkList::NewEditor() { return std::make_unique<TfrmFkEdit>(this); }
