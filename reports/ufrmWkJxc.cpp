/*
 * Shows one outside warehouse's movement over a date range by calling the server procedure. The
 * constructor builds the grid from kColumns and wires the button edit to the dealer picker.
 * QueryData checks the dealer and both dates, replaces rsData's SQL with the procedure call, and
 * opens it, so nothing is fetched until all three are set.
 */
#include "reports/ufrmWkJxc.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "reports/StockReportSql.h"

#include <QLabel>



using namespace Qt::StringLiterals;

namespace {

// One designed grid column: the result field, its caption, and whether the footer shows a sum.
struct DesignedColumn {
    const char16_t* field;
    const char16_t* title;
    bool sum;
};

// Every quantity column gets a footer sum; only the code columns DBM, CPBM and PH do not.
constexpr DesignedColumn kColumns[] = {
    {u"DBM", u"外库编码", false},      {u"CPBM", u"产品编码", false},   {u"PH", u"批号", false},
    {u"QCZKSL", u"期初在库", true},    {u"QCZTSL", u"期初在途", true},  {u"BQSHSL", u"收货", true},
    {u"BQFHSL", u"发货", true},        {u"BQFKSL", u"返库", true},      {u"BQXSSL", u"销售", true},
    {u"BQBSSL", u"报损", true},        {u"BQDCSL", u"调出", true},      {u"BQDCSHSL", u"调出收货", true},
    {u"BQPYSL", u"盘盈", true},        {u"BQPKSL", u"盘亏", true},      {u"BQCGTHSL", u"采购退货", true},
    {u"BQCGTHSLSL", u"采购退货受理", true}, {u"QMZTSL", u"期末在途", true}, {u"QMZKSL", u"期末在库", true},
};

}  // namespace

TfrmWkJxc::TfrmWkJxc(QWidget* owner) : TfrmBaseCx(owner)
{
    lblTitle->setText(u"外库进销存查询"_s);
    edtKh = AddEdit<TRzButtonEdit>(u"外库"_s);
    std::vector<ui::GridColumn> columns;
    for (const DesignedColumn& d : kColumns) {
        ui::GridColumn c;
        c.FieldName = QString::fromUtf16(d.field);
        c.Title = QString::fromUtf16(d.title);
        c.Width = 100;
        c.TitleAlignment = Qt::AlignCenter;
        if (d.sum) c.Footer.ValueType = ui::FooterKind::Sum;
        columns.push_back(c);
    }
    // The whole column list is replaced, dropping any columns the base set up. ColumnsChanged is
    // then called so the grid takes the new list.
    grd->Columns() = columns;
    grd->ColumnsChanged();
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
}

void TfrmWkJxc::QueryData()
{
    // Each check returns right after its warning, so only the first missing value is reported.
    if (edtKh->SID().isEmpty()) return ShowWarning(u"经销商不能为空"_s);
    if (!edtRq1->Date().isValid()) return ShowWarning(u"开始日期不能为空"_s);
    if (!edtRq2->Date().isValid()) return ShowWarning(u"截止日期不能为空"_s);
    // The dataset is closed before its SQL is swapped, and the old text is cleared before the
    // single call is set.
    rsData->Close();
    rsData->SQL.clear();
    rsData->SQL = QStringList{JxctjbCallSql(edtKh->SID(), edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenQuery(*rsData);
}

void TfrmWkJxc::edtKhButtonClick()
{
    PickRecord(DealerPicker, u"DEALER"_s, u"经销商"_s, 2, *edtKh);
}
