/*
 * Current-stock query. QueryData takes one of two paths: the stock procedure through WkKcmxArgs
 * when procedurePath holds, or CurrentStockSql over CurrentStockScope otherwise. Both paths show
 * the batch and serial columns according to the grouping and open rsData on WebDbTool2. The export
 * button writes whatever rsData currently holds into the consumption-import workbook.
 */
#include "reports/ufrmXclcx2.h"

#include "app/session/Session.h"
#include "common/StockLegs.h"
#include "common/uGridExport.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "platform/workbook/XlsxWriter.h"
#include "reports/StockReportSql.h"

#include <QLabel>
#include <QApplication>
#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

// Fill colour for the columns the user fills in on the exported sheet.
constexpr int kYellow = 0xFFFF00;  // palette colour 13

// True only for an outside warehouse whose parent dealer id is "0".
bool procedurePath()
{
    return IsOutWarehouse && ParentDealerId == u"0"_s;
}

}  // namespace

TfrmXclcx2::TfrmXclcx2(QWidget* owner) : TfrmBaseCx(owner)
{
    DictKey = u"XCLCX"_s;
    lblTitle->setText(u"产品现存量查询"_s);
    KeepOneDate(nullptr);
    edtLB = AddValueCombo(u"统计类别"_s, {u"按产品编码"_s, u"按产品编码+批号"_s, u"按产品编码+批号+序列号"_s},
                          {u"1"_s, u"2"_s, u"3"_s});
    edtCK = AddEdit<TRzButtonEdit>(u"仓库"_s);
    edtCP = AddEdit<TRzButtonEdit>(QString());
    // Hidden, yet its id still feeds s.Product on the composed path.
    edtCP->hide();
    StartFilterRow();
    edtCpbm = AddEdit<TRzEdit>(u"产品编码"_s);
    edtCPMC = AddEdit<TRzEdit>(u"产品名称"_s);
    edtPH = AddEdit<TRzEdit>(u"产品批号"_s);
    edtCpx = AddValueCombo(u"产品线"_s, {u"全部"_s, u"Orvane"_s, u"Belmira"_s, u"口腔医学"_s}, {u"0"_s, u"1"_s, u"2"_s, u"3"_s});
    edtXl = AddEdit<QComboBox>(u"产品类别"_s);
    edtDl = AddEdit<QComboBox>(u"产品大类"_s);
    RzToolButton1 = addButton(u"按代销导入格式导出"_s);
    connect(RzToolButton1, &QToolButton::clicked, this, [this] { Guarded([this] { RzToolButton1Click(); }); });
    connect(edtCK, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtCKButtonClick(); }); });
    connect(edtCP, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtCPButtonClick(); }); });
}

void TfrmXclcx2::InitFrame()
{
    TfrmBaseCx::InitFrame();
    for (auto& c : grd->Columns()) c.HideZero = false;  // a zero stock is worth seeing here
    grd->ColumnsChanged();
    FillClassCombos(edtXl, edtDl);
}

void TfrmXclcx2::showGroupingColumns(int grouping)
{
    for (auto& c : grd->Columns()) {
        const QString f = c.FieldName.toLower();
        // Grouping 1 hides batch, serial and barcode; grouping 2 shows batch; grouping 3 shows all
        // three.
        if (f == u"ph"_s) c.Visible = grouping >= 2;
        if (f == u"xlh"_s || f == u"txm"_s) c.Visible = grouping >= 3;
    }
    grd->ColumnsChanged();
}

void TfrmXclcx2::QueryData()
{
    const int grouping = edtLB->currentIndex() + 1;
    if (procedurePath()) {
        // The server time is refreshed first, so the month and day sent are those of the moment of
        // the query.
        RefreshServerTime();
        showGroupingColumns(grouping);
        WkKcmxArgs a;
        a.Grouping = grouping;
        // Cut-off kind 1 with the server's current month and day, and warehouse class 0.
        a.CutOffKind = 1;
        a.WarehouseClass = 0;
        a.Month = ServerTime.date().toString(u"yyyyMM"_s);
        a.Day = ServerTime.date().toString(u"yyyyMMdd"_s);
        // The company is always the logged-in one, not a picked dealer.
        a.Company = DealerId;
        a.Warehouse = edtCK->SID();
        a.ProductLike = edtCpbm->text();
        a.NameLike = edtCPMC->text();
        a.LargeClass = edtDl->currentText().trimmed();
        a.SmallClass = edtXl->currentText().trimmed();
        a.BatchLike = edtPH->text();
        a.ProductLine = ComboValue(*edtCpx);
        // Flag 1 here, where the outside-stock page sends 0.
        a.Flag = 1;
        rsData->Close();
        rsData->SQL = QStringList{WkKcmxCallSql(a)};
        WebDbTool2->SetShowWaiting(true);
        WebDbTool2->OpenSql(*rsData);
        QApplication::processEvents();
        // The return keeps the composed path below from running after the procedure call.
        return;
    }
    showGroupingColumns(grouping);
    CurrentStockScope s;
    s.Company = DealerId;
    s.Grouping = grouping;
    s.Warehouse = edtCK->SID();
    s.Product = edtCP->SID();
    s.ProductLike = edtCpbm->text();
    s.NameLike = edtCPMC->text();
    s.BatchLike = edtPH->text();
    s.ProductLine = ComboValue(*edtCpx);
    s.LargeClass = edtDl->currentText().trimmed();
    s.SmallClass = edtXl->currentText().trimmed();
    rsData->Close();
    rsData->SQL = QStringList{CurrentStockSql(s)};
    WebDbTool2->SetShowWaiting(true);
    WebDbTool2->OpenSql(*rsData);
}

void TfrmXclcx2::edtCKButtonClick()
{
    PickRecord(WarehousePicker, u"CK"_s, u"仓库"_s, 2, *edtCK);
}

void TfrmXclcx2::edtCPButtonClick()
{
    PickProduct(*edtCP);
}

void TfrmXclcx2::RzToolButton1Click()
{
    // An empty path writes nothing.
    const QString path = AskExportFileName(QString());
    if (path.isEmpty()) return;
    WriteConsumptionImportWorkbook(*rsData, path);
}

// The row count is read at call time; an inactive dataset gives only the title row.
void WriteConsumptionImportWorkbook(data::DataSet& ds, const QString& path)
{
    using workbook::CellFormat;
    workbook::XlsxWriter w(path, u"Sheet1"_s);
    const int rows = ds.Active() ? ds.RecordCount() : 0;
    // Borders run from cell (0,0) to (rows, 8), covering the title row plus each data row over all
    // nine columns.
    w.setBorderArea(0, 0, rows, 8);
    CellFormat plain;
    plain.border = true;
    CellFormat yellow = plain;
    yellow.fill = kYellow;
    const QStringList titles{u"消耗日期(yyyy-MM-dd)"_s, u"产品编码"_s, u"批号"_s, u"消耗数量"_s, u"客户"_s,
                             u"产品名称"_s, u"规格"_s, u"型号"_s, u"库存数量"_s};
    // Columns 0, 3 and 4 (consumption date, quantity, customer) are the ones the user fills.
    const auto filled = [](int col) { return col == 0 || col == 3 || col == 4; };
    for (int c = 0; c < titles.size(); ++c) w.writeText(0, c, titles[c], filled(c) ? yellow : plain);
    if (rows > 0) {
        // A pending edit or insert is cancelled first, so the rows read carry no unposted changes.
        if (ds.State() == data::DataSetState::Edit || ds.State() == data::DataSetState::Insert) ds.Cancel();
        ds.DisableControls();
        // Re-enables controls on every exit from this block, including an exception thrown by the
        // writer.
        struct Enable {
            data::DataSet& ds;
            ~Enable() { ds.EnableControls(); }
        } enable{ds};
        // nullptr marks a column left empty; the positions match the title list.
        const char16_t* fields[] = {nullptr, u"cpbm", u"ph", nullptr, nullptr, u"cpmc", u"gg", u"xh", u"sl"};
        std::vector<int> at;
        // A field missing from ds gets -1 and writes empty text instead of failing.
        for (const char16_t* f : fields) at.push_back(f ? ds.FieldIndex(QStringView(f)) : -1);
        // Data starts at row 1, under the titles. Every cell is bordered, and the filled columns
        // are also yellow.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 9; ++c)
                w.writeText(r + 1, c, at[size_t(c)] >= 0 ? ds.StringAt(r, at[size_t(c)]) : QString(),
                            filled(c) ? yellow : plain);
    }
    w.close();
}
