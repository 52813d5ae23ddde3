/*
 * Three read-only report pages over fee-settlement sheets, all built on TfrmBaseCx.
 * TfrmFyjsSheetReport replaces the date filter with a sheet picker and routes preview, print and
 * export through the chosen sheet number; TfrmFyjscx1 and TfrmFyjsCx2 add only their columns and
 * their SQL through SheetReportSql. TfrmFyjsTjcx filters sheets by date range, region, dealer and
 * review state. In each, QueryData closes rsData, puts in the SQL built from the filters and opens
 * it through WebDbTool.
 */
#include "finance/ufrmFyjscx.h"

#include "app/session/Session.h"
#include "common/uGridExport.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "finance/FyjsSql.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectGrid.h"
#include "server/uWebDbTool.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

using ColumnList = std::vector<std::tuple<const char*, const char16_t*, bool>>;

// Every column is read-only and 90 wide; a field whose name ends in "rq" is shown as a date.
void AddColumns(ui::DBGrid& grd, const ColumnList& Columns, bool TotalCaption)
{
    bool first = true;
    for (const auto& [field, title, sum] : Columns) {
        ui::GridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.Title = QString::fromUtf16(title);
        c.Width = 90;
        c.ReadOnly = true;
        if (c.FieldName.endsWith(u"rq"_s))
            c.DisplayFormat = u"YYYY-MM-DD"_s;
        // A summed column gets a sum footer; the first column, when not summed, gets the "合计"
        // caption only if TotalCaption is set, and the footer row is shown only then.
        if (sum)
            c.Footer = {ui::FooterKind::Sum, {}, {}};
        else if (first && TotalCaption)
            c.Footer = {ui::FooterKind::StaticText, u"合计"_s, {}};
        first = false;
        grd.AddColumn(c);
    }
    grd.ColumnsChanged();
    grd.SetFooterVisible(TotalCaption);
}

// The first and last day of the server date's month; the inspection-report button stays.
void MonthRange(TfrmBaseCx& page)
{
    const QDate today = ServerTime.date();
    const QDate first(today.year(), today.month(), 1);
    page.edtRq1->SetDate(first);
    // Adding one month to the first day and stepping back one day gives the last day whatever the
    // month's length.
    page.edtRq2->SetDate(first.addMonths(1).addDays(-1));
}

void PickInto(TfrmSelectBaseCode*& cache, const QString& key, const QString& caption, uint8_t mode, TRzButtonEdit& edit)
{
    // The picker is created once in the cache and reused on later clicks.
    TfrmSelectBaseCode& p = EnsurePicker(cache);
    p.TableKey = key;
    p.ItemCaption = caption;
    p.SelectMode = mode;
    // Cancelling leaves the edit unchanged.
    if (p.ShowModal() != QDialog::Accepted)
        return;
    edit.SetSID(p.ResultId);
    edit.SetMC(p.ResultMc);
    // For regions the path goes into BM, which TfrmFyjsTjcx passes on as RegionPath; other tables
    // store the code.
    edit.SetBM(key == u"QY"_s ? p.ResultPath : p.ResultBm);
}

}  // namespace

// ---- sheet reports --------------------------------------------------------------------------------------------

TfrmFyjsSheetReport::TfrmFyjsSheetReport(QWidget* owner, const QString& Title) : TfrmBaseCx(owner)
{
    lblTitle->setText(Title);
    // No date range: the sheet is the only filter.
    for (QLabel* l : Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l != lblTitle)
            l->hide();
    edtRq1->hide();
    edtRq2->hide();
    edtJsdh = new TRzButtonEdit(Panel1);
    edtJsdh->setReadOnly(true);
    edtJsdh->setMinimumWidth(160);
    AddFilter(u"结算单号"_s, edtJsdh);
    connect(edtJsdh->Button(), &QToolButton::clicked, this, [this] { Guarded([this] { edtJsdhButtonClick(); }); });
    // The base class's print handlers are dropped before new ones are connected, so one click
    // prints once, with the sheet number in the header.
    disconnect(PrintPreview, nullptr, this, nullptr);
    disconnect(Print, nullptr, this, nullptr);
    connect(PrintPreview, &QToolButton::clicked, this, [this] { Guarded([this] { printSheet(true); }); });
    connect(Print, &QToolButton::clicked, this, [this] { Guarded([this] { printSheet(false); }); });
}

void TfrmFyjsSheetReport::InitFrame()
{
    // The date range is still set though its edits are hidden.
    MonthRange(*this);
}

void TfrmFyjsSheetReport::edtJsdhButtonClick()
{
    PickInto(FeeSettlementPicker, u"FYJS"_s, u"费用结算"_s, 1, *edtJsdh);
}

void TfrmFyjsSheetReport::QueryData()
{
    // Without a chosen sheet the query is not run and rsData keeps its old rows.
    if (edtJsdh->SID().isEmpty()) {
        ShowInfo(u"请首先选择结算单"_s);
        return;
    }
    rsData->Close();
    // The SQL comes from each subclass's SheetReportSql.
    rsData->SQL = QStringList{SheetReportSql(edtJsdh->SID())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmFyjsSheetReport::printSheet(bool Preview)
{
    PrintGrid(grd, lblTitle->text(), u"结算单号:"_s + edtJsdh->text() + u"\r"_s, QString(), Preview);
}

void TfrmFyjsSheetReport::UpOneLevelClick()
{
    // Exports with the sheet number as the title line.
    ExportToExcelWithTitle(grd, lblTitle->text(), u"结算单号:"_s + edtJsdh->text());
}

TfrmFyjscx1::TfrmFyjscx1(QWidget* owner) : TfrmFyjsSheetReport(owner, u"信息收集、病人教育、账务核对情况表"_s)
{
    AddColumns(*grd,
               {{"br", u"病人", false}, {"yymc", u"医院", false}, {"xxsj", u"信息收集", true}, {"brjy", u"病人教育", true},
                {"shhdcs", u"术后核对催收", true}, {"ywssry", u"业务实施人员", false}},
               true);
}

QString TfrmFyjscx1::SheetReportSql(const QString& SheetId) const
{
    return FyjsCx1Sql(SheetId);
}

TfrmFyjsCx2::TfrmFyjsCx2(QWidget* owner) : TfrmFyjsSheetReport(owner, u"跟台服务、内勤辅助服务、商品送销清返服务明细表"_s)
{
    AddColumns(*grd,
               {{"ssrq", u"实施日期", false}, {"br", u"病人", false}, {"gtfy", u"跟台费用", true}, {"nqfz", u"内勤辅助", true},
                {"sxqf", u"送消清返", true}, {"gtfwry", u"业务实施人员", false}},
               true);
}

QString TfrmFyjsCx2::SheetReportSql(const QString& SheetId) const
{
    return FyjsCx2Sql(SheetId, false);
}

// ---- statistics ----------------------------------------------------------------------------------------------

TfrmFyjsTjcx::TfrmFyjsTjcx(QWidget* owner) : TfrmBaseCx(owner)
{
    lblTitle->setText(u"费用结算统计查询"_s);
    edtQY = new TRzButtonEdit(Panel1);
    edtQY->setReadOnly(true);
    AddFilter(u"所属区域"_s, edtQY);
    edtJxs = new TRzButtonEdit(Panel1);
    edtJxs->setReadOnly(true);
    AddFilter(u"经销商"_s, edtJxs);
    edtzt = new QComboBox(Panel1);
    // Each item carries the state value handed to FyjsTjFilter.State: 9 for all, then 2, 1 and 0.
    for (auto [caption, value] : {std::pair{u"全部", 9}, {u"已审核", 2}, {u"送审", 1}, {u"填报", 0}})
        edtzt->addItem(QString::fromUtf16(caption), value);
    AddFilter(u"审核状态"_s, edtzt);
    connect(edtQY->Button(), &QToolButton::clicked, this,
            [this] { Guarded([this] { PickInto(RegionPicker, u"QY"_s, u"区域"_s, 0, *edtQY); }); });
    connect(edtJxs->Button(), &QToolButton::clicked, this,
            [this] { Guarded([this] { PickInto(DealerPicker, u"DEALER"_s, u"经销商"_s, 2, *edtJxs); }); });
    // Passing false leaves the statistics grid with no footer row and no sums.
    AddColumns(*grd,
               {{"bm", u"结算单号", false},    {"rq", u"申请日期", false},       {"dbm", u"经销商编码", false},
                {"dmc", u"经销商", false},     {"fws", u"服务商", false},        {"fwqj", u"服务期间", false},
                {"kpje", u"开票金额", false},  {"khdj", u"底价", false},         {"cj", u"差额", false},
                {"fwfl", u"服务费率", false},  {"bqfwf", u"本期服务费", false},  {"bqkp", u"本期开票", false},
                {"bqjy", u"本期结余", false},  {"sqjy", u"上期结余", false},     {"dyzx_kh", u"调研咨询_Orvane", false},
                {"dyzx_jp", u"调研咨询_竞品", false}, {"tgfw", u"推广服务", false}, {"xxsj", u"信息收集", false},
                {"brjy", u"病人教育", false},  {"shhdcs", u"术后核对催收", false}, {"gtfy", u"跟台费用", false},
                {"nqfz", u"内勤辅助", false},  {"sxqf", u"消杀清返", false},      {"hj", u"合计", false}},
               false);
}

void TfrmFyjsTjcx::InitFrame()
{
    MonthRange(*this);
}

void TfrmFyjsTjcx::QueryData()
{
    FyjsTjFilter f;
    f.From = edtRq1->Date();
    f.To = edtRq2->Date();
    // An empty region or dealer SID is handed to FyjsStatisticsSql as it is.
    f.DealerId = edtJxs->SID();
    f.RegionId = edtQY->SID();
    f.RegionPath = edtQY->BM();
    f.State = edtzt->currentData().toInt();
    rsData->Close();
    rsData->SQL = QStringList{FyjsStatisticsSql(f)};
    WebDbTool->OpenSql(*rsData);
}
