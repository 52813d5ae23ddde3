/*
 * Builds the purchase-invoice editor on the shared money editor and adds a remark row.
 */
#include "finance/ufrmCgFpEdit.h"

using namespace Qt::StringLiterals;

TfrmCgFpEdit::TfrmCgFpEdit(QWidget* parent)
    : TfrmMoneyEdit(MoneyTable::Cgfp, {u"发票"_s, u"采购发票"_s, u"开票日期"_s, u"供应商"_s, u"发票金额"_s}, parent)
{
    AddRemarkRow();
}
