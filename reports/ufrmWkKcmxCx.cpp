/*
 * Outside-warehouse stock at a cut-off. A radio pair chooses between a year-month and a single
 * date, and rgRqlbClick enables the matching editors. CallText packs every filter into WkKcmxArgs
 * for the stock procedure. QueryData checks the chosen cut-off, shows the batch column only when
 * grouping by batch, and opens the call on WebDbTool2 with its waiting display on. lastJzrq_ is
 * shared between the date edit's textChanged handler and CallText.
 */
#include "reports/ufrmWkKcmxCx.h"

#include "app/session/Session.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "reports/StockReportSql.h"

#include <QLabel>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TfrmWkKcmxCx::TfrmWkKcmxCx(QWidget* owner) : TfrmBaseCx(owner)
{
    DictKey = u"WK_KCMX"_s;
    lblTitle->setText(u"外库库存明细查询"_s);
    KeepOneDate(nullptr);
    edtKh = AddEdit<TRzButtonEdit>(u"外     库"_s);
    edtTjlb = AddValueCombo(u"统计类别"_s, {u"按产品编码"_s, u"按产品编码+批号"_s}, {u"1"_s, u"2"_s});
    edtXl = AddEdit<QComboBox>(u"产品类别"_s);
    edtDl = AddEdit<QComboBox>(u"产品大类"_s);
    StartFilterRow();
    edtCpbm = AddEdit<TRzEdit>(u"产品编码"_s);
    edtCPMC = AddEdit<TRzEdit>(u"产品名称"_s);
    edtPH = AddEdit<TRzEdit>(u"产品批号"_s);
    edtCklb = AddValueCombo(u" 仓库类别"_s, WarehouseClassItems(true));
    StartFilterRow();
    rgRqlb = new QButtonGroup(this);
    rbMonth = new QRadioButton(u"按截止年月"_s);
    rbDate = new QRadioButton(u"按截止日期"_s);
    // Ids 0 (month) and 1 (date) are what rgRqlbClick, CallText and QueryData read back.
    rgRqlb->addButton(rbMonth, 0);
    rgRqlb->addButton(rbDate, 1);
    rbMonth->setChecked(true);
    AddFilter(u"截止时间"_s, rbMonth);
    AddFilter(QString(), rbDate);
    edtnd = AddEdit<QComboBox>(QString());
    edtyf = AddEdit<QComboBox>(u"年"_s);
    AddFilter(u"月(推荐)"_s, new QWidget);
    edtJzrq = AddEdit<TRzDateTimeEdit>(QString());
    // Starts disabled because month mode is checked at start.
    edtJzrq->setEnabled(false);
    connect(rgRqlb, &QButtonGroup::idClicked, this, [this] { rgRqlbClick(); });
    // Only valid dates are kept, so clearing the edit does not lose the last date for CallText.
    connect(edtJzrq, &QLineEdit::textChanged, this, [this] {
        if (edtJzrq->Date().isValid()) lastJzrq_ = edtJzrq->Date();
    });
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
}

void TfrmWkKcmxCx::InitFrame()
{
    TfrmBaseCx::InitFrame();
    FillYearCombo(*edtnd);
    FillMonthCombo(*edtyf);
    // Index -1 leaves both combos unselected, so month mode fails QueryData's check until the user
    // picks a year and a month.
    edtnd->setCurrentIndex(-1);
    edtyf->setCurrentIndex(-1);
    FillClassCombos(edtXl, edtDl);
}

void TfrmWkKcmxCx::rgRqlbClick()
{
    const bool byMonth = rgRqlb->checkedId() == 0;
    edtnd->setEnabled(byMonth);
    edtyf->setEnabled(byMonth);
    edtJzrq->setEnabled(!byMonth);
    // Switching to month clears the date edit, though lastJzrq_ keeps its last date. Switching to
    // date puts both month combos on their first item, so a month value is still sent.
    if (byMonth) {
        edtJzrq->ClearEditorValue();
    } else {
        edtnd->setCurrentIndex(0);
        edtyf->setCurrentIndex(0);
    }
}

QString TfrmWkKcmxCx::CallText() const
{
    WkKcmxArgs a;
    // Combo index 0/1 becomes grouping 1/2, and checked id 0/1 becomes cut-off kind 1/2.
    a.Grouping = edtTjlb->currentIndex() + 1;
    a.CutOffKind = rgRqlb->checkedId() + 1;
    // An unselected class combo (-1) is sent as 0.
    a.WarehouseClass = std::max(0, edtCklb->currentIndex());
    const QString year = ComboValue(*edtnd), month = ComboValue(*edtyf);
    // Year 2024 with month 3 gives 202403. An empty year falls back to 1900, and an empty month's
    // toInt is 0, giving 190000.
    a.Month = QString::number((year.isEmpty() ? 1900 : year.toInt()) * 100 + month.toInt());
    // An emptied date edit still gives its last date, or the empty date's day.
    const QDate day = edtJzrq->Date().isValid() ? edtJzrq->Date() : lastJzrq_.isValid() ? lastJzrq_ : QDate(1899, 12, 30);
    a.Day = day.toString(u"yyyyMMdd"_s);
    a.Company = edtKh->SID();
    a.ProductLike = edtCpbm->text();
    a.NameLike = edtCPMC->text();
    a.LargeClass = edtDl->currentText().trimmed();
    a.SmallClass = edtXl->currentText().trimmed();
    a.BatchLike = edtPH->text();
    a.Flag = 0;
    return WkKcmxCallSql(a);
}

void TfrmWkKcmxCx::QueryData()
{
    // Only the active mode's input is checked; the inactive mode's value still goes into the call.
    if (rgRqlb->checkedId() == 0) {
        if (edtnd->currentText().trimmed().isEmpty() || edtyf->currentText().trimmed().isEmpty())
            return ShowError(u"截止年月不能为空"_s);
    } else if (!edtJzrq->Date().isValid()) {
        return ShowError(u"截止日期不能为空"_s);
    }
    // The ph column is visible only for grouping by code plus batch (index 1).
    for (auto& c : grd->Columns())
        if (c.FieldName.compare(u"ph"_s, Qt::CaseInsensitive) == 0) c.Visible = edtTjlb->currentIndex() == 1;
    grd->ColumnsChanged();
    rsData->Close();
    rsData->SQL = QStringList{CallText()};
    WebDbTool2->SetShowWaiting(true);
    WebDbTool2->OpenSql(*rsData);
    QApplication::processEvents();
}

void TfrmWkKcmxCx::edtKhButtonClick()
{
    PickRecord(OutsideWarehousePicker, u"DEALER"_s, u"外库"_s, 2, *edtKh);
}
