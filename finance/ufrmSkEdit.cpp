/*
 * Receipt and payment editors whose new rows are numbered on save: in Mode 0 the save goes through
 * SaveNewDocument, which draws a number and id and builds the insert, with one retry when the
 * number turns out taken. Any other mode uses TfrmMoneyEdit::SaveDoc. TfrmFkEdit goes through the
 * protected constructor with MoneyTable::Fk, so it shares the remark row and the whole save path.
 */
#include "finance/ufrmSkEdit.h"

#include "app/session/Session.h"
#include "forms/base/uDocNumber.h"
#include "server/uWebDbTool.h"

using namespace Qt::StringLiterals;

TfrmSkEdit::TfrmSkEdit(QWidget* parent)
    : TfrmSkEdit(MoneyTable::Sk, {u"收款"_s, u"收款单"_s, u"收款日期"_s, u"客  户"_s, u"收款金额"_s}, parent)
{
}

TfrmSkEdit::TfrmSkEdit(MoneyTable Table, const Captions& Texts, QWidget* parent) : TfrmMoneyEdit(Table, Texts, parent)
{
    AddRemarkRow();
}

bool TfrmSkEdit::SaveDoc(MoneyDoc& Doc)
{
    // Only a new row (Mode 0) draws a number; other modes update through the base save.
    if (Mode != 0) return TfrmMoneyEdit::SaveDoc(Doc);
    data::Query q;
    DrawnNumber drawn;
    const bool saved = SaveNewDocument(*WebDbTool, q, MoneyNumberRule(Table_, DealerId),
                                       [&](const DrawnNumber& n) {
                                           // The builder fills a copy, so Doc keeps its old Id and
                                           // Bm if the save fails. It runs again on a retry, and
                                           // edtBm then shows the later number.
                                           MoneyDoc d = Doc;
                                           d.Id = n.Id;
                                           d.Bm = n.Number;
                                           edtBm->setText(n.Number);
                                           return QStringList{MoneyDocInsertSql(Table_, d)};
                                       },
                                       drawn);
    // Doc takes the drawn id and number only after the request went through.
    if (saved) {
        Doc.Id = drawn.Id;
        Doc.Bm = drawn.Number;
    }
    return saved;
}

TfrmFkEdit::TfrmFkEdit(QWidget* parent)
    : TfrmSkEdit(MoneyTable::Fk, {u"付款"_s, u"付款单"_s, u"付款日期"_s, u"供应商"_s, u"付款金额"_s}, parent)
{
}
