/*
 * Finance variant that works in months rather than days. The constructor drops the date pair
 * through KeepOneDate(nullptr) and adds the warehouse, batch, code and grouping filters plus a
 * month span. InitFrame fills the year and month combos. QueryData checks the dealer and both
 * year-month pairs, then sends the procedure call with each year and month joined into one value.
 */
#include "reports/ufrmWkJxc_cw.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "reports/StockReportSql.h"

#include <QLabel>
#include <QComboBox>

using namespace Qt::StringLiterals;

TfrmWkJxc_cw::TfrmWkJxc_cw(QWidget* owner) : TfrmBaseCx(owner)
{
    DictKey = u"JXCTJB_CW"_s;
    lblTitle->setText(u"外库进销存统计表(财务)"_s);
    KeepOneDate(nullptr);
    edtKh = AddEdit<TRzButtonEdit>(u"外库"_s);
    edtPH = AddEdit<TRzEdit>(u"批  号"_s);
    edtCpbm = AddEdit<TRzEdit>(u"产品编码"_s);
    // The grouping values 1 and 2 reach the call as integers through toInt.
    edtTjlb = AddValueCombo(u"统计类别"_s, {u"按产品编码"_s, u"按产品编码+批号"_s}, {u"1"_s, u"2"_s});
    StartFilterRow();
    AddMonthSpan(edtnd1, edtyf1, edtnd2, edtyf2);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
}

void TfrmWkJxc_cw::InitFrame()
{
    TfrmBaseCx::InitFrame();
    // The inherited date edits are cleared here because this page filters by the year-month span,
    // not by days.
    edtRq1->ClearEditorValue();
    edtRq2->ClearEditorValue();
    for (QComboBox* year : {edtnd1, edtnd2}) FillYearCombo(*year);
    for (QComboBox* month : {edtyf1, edtyf2}) FillMonthCombo(*month, true);
}

void TfrmWkJxc_cw::QueryData()
{
    if (edtKh->SID().isEmpty()) return ShowWarning(u"经销商不能为空"_s);
    if (edtnd1->currentText().trimmed().isEmpty() || edtyf1->currentText().trimmed().isEmpty())
        return ShowWarning(u"开始年月不能为空"_s);
    if (edtnd2->currentText().trimmed().isEmpty() || edtyf2->currentText().trimmed().isEmpty())
        return ShowWarning(u"终止年月不能为空"_s);
    rsData->Close();
    rsData->SQL.clear();
    // Year and month values are concatenated as strings: "2023" and "05" give "202305". The result
    // therefore depends on the width of the month combo's values. Code and batch are passed as
    // typed, untrimmed.
    rsData->SQL = QStringList{JxctjbCwCallSql(ComboValue(*edtTjlb).toInt(), edtKh->SID(),
                                              ComboValue(*edtnd1) + ComboValue(*edtyf1),
                                              ComboValue(*edtnd2) + ComboValue(*edtyf2), edtCpbm->text(),
                                              edtPH->text())};
    WebDbTool->OpenQuery(*rsData);
}

void TfrmWkJxc_cw::edtKhButtonClick()
{
    PickRecord(DealerPicker, u"DEALER"_s, u"经销商"_s, 2, *edtKh);
}
