/*
 * Builds the dealers' stock detail page. The cut-off is the date edit's value, or, once both year
 * and month are picked, the last day of that month; without any cut-off QueryData refuses. The
 * other filters go into a DealerStockFilter, the batch column shows only when counting by batch,
 * and the SQL opens on WebDbTool2 with its waiting display. The "仅查询经销商" box stays ticked and
 * disabled, so DealersOnly depends on the login alone.
 */
#include "reports/ufrmJxsKcmxCx.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "reports/StockReportSql.h"

#include <QLabel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>

using namespace Qt::StringLiterals;

TfrmJxsKcMxCx::TfrmJxsKcMxCx(QWidget* owner) : TfrmBaseCx(owner)
{
    DictKey = u"DEALER_KCMX"_s;
    lblTitle->setText(u"经销商库存明细查询"_s);
    KeepOneDate(edtRq1, u"截止日期"_s);
    // The captions are arranged so the row reads 截止年月 [year] 年 [month] 月; the empty widget only
    // carries the last caption.
    edtnd = AddEdit<QComboBox>(u"截止年月"_s);
    edtyf = AddEdit<QComboBox>(u"年"_s);
    AddFilter(u"月"_s, new QWidget);
    edtKh = AddEdit<TRzButtonEdit>(u"经销商"_s);
    edtCp = AddEdit<TRzButtonEdit>(u"产  品"_s);
    StartFilterRow();
    // Value "2" means counting by code and batch; QueryData compares against it.
    edtLB = AddValueCombo(u"统计类别"_s, {u"按产品编码"_s, u"按产品编码+批号"_s}, {u"1"_s, u"2"_s});
    edtXl = AddEdit<QComboBox>(u"产品类别"_s);
    edtCpbm = AddEdit<TRzEdit>(u"产品编码"_s);
    edtCPMC = AddEdit<TRzEdit>(u"产品名称"_s);
    edtPH = AddEdit<TRzEdit>(u"产品批号"_s);
    edtck2 = AddValueCombo(u" 仓库"_s, WarehouseClassItems(true));
    chkwk = new QCheckBox(u"仅查询经销商"_s);
    chkwk->setChecked(true);
    chkwk->setEnabled(false);
    AddFilter(QString(), chkwk);
    edtRq1->SetDate(ServerTime.date());
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
    connect(edtCp, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtCpButtonClick(); }); });
}

void TfrmJxsKcMxCx::InitFrame()
{
    // The cut-off date is saved before the base set-up and put back after it.
    const QString day = edtRq1->text();
    TfrmBaseCx::InitFrame();
    edtRq1->setText(day);  // the cut-off date, not the month's first day
    FillYearCombo(*edtnd);
    FillMonthCombo(*edtyf);
    // Both combos start with nothing chosen, so the month cut-off is used only once the user picks
    // both.
    edtnd->setCurrentIndex(-1);
    edtyf->setCurrentIndex(-1);
    FillClassCombos(edtXl);
}

void TfrmJxsKcMxCx::QueryData()
{
    DealerStockFilter f;
    f.CutOff = edtRq1->Date();
    if (!edtnd->currentText().trimmed().isEmpty() && !edtyf->currentText().trimmed().isEmpty()) {
        // The year and month combine as year × 100 + month; month 2 of year Y gives Y × 100 + 2
        // and a cut-off on the last day of February, found as the first of the next month minus
        // one day.
        f.CutOffMonth = ComboValue(*edtnd).toInt() * 100 + ComboValue(*edtyf).toInt();
        const QDate first(f.CutOffMonth / 100, f.CutOffMonth % 100, 1);
        // When the pair is not a real date, CutOffMonth is still set but CutOff stays the edit's
        // date.
        if (first.isValid()) f.CutOff = first.addMonths(1).addDays(-1);
    }
    // Without a cut-off the goods in transit have no day to be counted at.
    if (!f.CutOff.isValid()) return ShowWarning(u"截止日期不能为空"_s);
    f.Company = edtKh->SID();
    f.Product = edtCp->SID();
    f.ProductLike = edtCpbm->text();
    f.NameLike = edtCPMC->text();
    f.BatchLike = edtPH->text();
    f.SmallClass = edtXl->currentText().trimmed();
    f.ByBatch = ComboValue(*edtLB) == u"2"_s;
    f.Class = WarehouseClassOfItem(edtck2->currentIndex(), true);
    // The login '1' looks at the outside warehouses of the head office, as on its other pages; everyone
    // else with "仅查询经销商" at the companies that are not such warehouses.
    f.OutsideWarehouses = DealerId == u"1"_s;
    f.DealersOnly = chkwk->isChecked() && !f.OutsideWarehouses;
    // Every column whose field name is "ph", in any case, shows only when counting by batch; the
    // grid is refreshed before the data opens.
    for (auto& c : grd->Columns())
        if (c.FieldName.compare(u"ph"_s, Qt::CaseInsensitive) == 0) c.Visible = f.ByBatch;
    grd->ColumnsChanged();
    rsData->Close();
    rsData->SQL = QStringList{DealerStockDetailSql(f)};
    WebDbTool2->SetShowWaiting(true);
    WebDbTool2->OpenSql(*rsData);
    QApplication::processEvents();
}

void TfrmJxsKcMxCx::edtKhButtonClick()
{
    PickRecord(DealerPicker, u"DEALER"_s, u"经销商"_s, 2, *edtKh);
}

void TfrmJxsKcMxCx::edtCpButtonClick()
{
    PickProduct(*edtCp);
}
