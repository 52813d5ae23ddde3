/*
 * Shows the regions as a tree, the hospitals of the chosen node in the main grid and, after a
 * double click, that hospital's prices for the logged-in company in a second grid. A double click
 * on a price opens TfrmKpjgEdit to write one new price. The import reads a whole Excel sheet,
 * checks it on the server, then uploads it in batches while a progress bar runs.
 */
#include "finance/ufrmKpjg.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/uColumnDict.h"
#include "common/uGridExport.h"
#include "finance/FyjsImport.h"
#include "finance/FyjsSql.h"
#include "forms/base/uBaseForms.h"
#include "common/upublic.h"
#include "forms/base/ufrmBaseVouch.h"
#include "platform/workbook/Workbook.h"
#include "server/uWebDbTool.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmKpjg::TfrmKpjg(QWidget* owner) : TfrmBaseCode(owner), rsjg(new data::Query(this))
{
    // Hospitals are kept on the hospital page; this page only prices them.
    for (QPointer<QToolButton>* b : {&btnNewCls, &btnNewDtl, &btnEdit, &btnDel, &btnPreview, &btnPrint})
        delete b->data();
    // The base buttons for new, edit, delete and printing are deleted above, which nulls their
    // QPointer fields; download and import take their place.
    btnDown = addButton(u"下载模板"_s, [this] { BtnDownClick(); });
    btnImp = addButton(u"导入excel"_s, [this] { btnImpClick(); });
    lblTitle->setText(u"医院开票价格导入"_s);
    auto* title = static_cast<QHBoxLayout*>(pnlTitle->layout());
    title->addWidget(new QLabel(u"医院名称"_s, pnlTitle));
    edtYYmc = new QLineEdit(pnlTitle);
    edtYYmc->setMaximumWidth(200);
    title->addWidget(edtYYmc);
    pb = new QProgressBar(pnlTitle);
    pb->setMaximumWidth(240);
    pb->setVisible(false);
    title->addWidget(pb);
    title->addStretch();

    grdjg = new ui::DBGrid(Splitter1);
    grdjg->SetReadOnly(true);
    grdjg->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdjg->SetDataSet(rsjg);
    BindTitleClick(*grdjg);
    const struct {
        const char* field;
        const char16_t* title;
        int width;
    } columns[] = {{"cpbm", u"产品编码", 100}, {"cpmc", u"产品名称", 160}, {"jg", u"价格", 80}, {"gg", u"规格", 90},
                   {"xh", u"型号", 90}};
    for (const auto& c : columns) {
        ui::GridColumn col;
        col.FieldName = QString::fromLatin1(c.field);
        col.Title = QString::fromUtf16(c.title);
        col.Width = c.width;
        grdjg->AddColumn(col);
    }
    grdjg->ColumnsChanged();
    Splitter1->addWidget(grdjg);
    // The base page's double-click handler on the hospital grid is removed first, so only the
    // price loader below answers a double click.
    disconnect(grd, &ui::DBGrid::CellDblClick, this, nullptr);
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClickPrices(); }); });
    connect(grdjg, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdjgDblClick(); }); });
}

void TfrmKpjg::InitFrame()
{
    CategoryId = u"0"_s;
    CategoryPath.clear();
    SetupGridColumns(u"YY_LIST"_s, *grd, PopupMenu1);
    LoadClassTree();
    btnExp->setVisible(true);
}

void TfrmKpjg::LoadClassTree()
{
    LoadTree(KpjgRegionsSql(), true);
}

void TfrmKpjg::LoadData()
{
    // The hospital list follows the chosen tree node and the name typed in the title bar.
    LoadRecords(KpjgHospitalsSql(CategoryId, CategoryPath, edtYYmc->text()));
}

void TfrmKpjg::grdDblClickPrices()
{
    // This needs a current hospital row, and rsjg is closed and reopened each time so that the
    // price grid shows only this hospital.
    if (!rsData->Active() || rsData->IsEmpty())
        return;
    rsjg->Close();
    rsjg->SQL = QStringList{KpjgPricesSql(DealerId, rsData->FieldByName(u"id").AsString())};
    WebDbTool->OpenSql(*rsjg);
}

void TfrmKpjg::grdjgDblClick()
{
    // This needs both a hospital row and a price row; the dialog gets the hospital's id and name
    // and the row's product code and price, and only the price can be changed there.
    if (!rsData->Active() || rsData->IsEmpty() || !rsjg->Active() || rsjg->IsEmpty())
        return;
    TfrmKpjgEdit dlg(this);
    dlg.HospitalId = rsData->FieldByName(u"id").AsString();
    dlg.edtyy->setText(rsData->FieldByName(u"mc").AsString());
    dlg.edtcpbm->setText(rsjg->FieldByName(u"cpbm").AsString());
    dlg.edtjg->setValue(rsjg->FieldByName(u"jg").AsFloat());
    ShowModal(dlg);
}

void TfrmKpjg::btnExpClick()
{
    ExportToExcel(grdjg);
}

void TfrmKpjg::BtnDownClick()
{
    SaveServerTemplate(u"医院开票价格模板.xlsx"_s, u"医院开票价格模板.xlsx"_s);
}

void TfrmKpjg::btnImpClick()
{
    // The hospital grid is disabled during the import; the scope guard re-enables it and resets
    // and hides the bar on every exit, whether importSheet returns false or true or throws.
    grd->setEnabled(false);
    pb->setVisible(true);
    const auto restore = qScopeGuard([this] {
        grd->setEnabled(true);
        pb->setValue(0);
        pb->setVisible(false);
    });
    if (importSheet())
        ShowInfo(u"保存成功"_s);
}

bool TfrmKpjg::importSheet()
{
    workbook::Workbook book;
    if (!LoadImportWorkbookFile(book, 2000))
        return false;
    const workbook::Sheet& sheet = book.Sheets(0);
    const int end = ImportDataEnd(sheet);
    // Every row is read, its price included, before the first request.
    std::vector<KpjgRow> rows;
    std::vector<ImportCheckRow> checks;
    // Row 0 of the sheet is skipped, and Row keeps the 1-based sheet row for messages, so r = 1 is
    // reported as row 2; columns 0, 1 and 2 hold the product code, hospital name and price.
    for (int r = 1; r < end; ++r) {
        KpjgRow row{r + 1, sheet.Cells(r, 0).AsString().trimmed(), sheet.Cells(r, 1).AsString().trimmed(), 0};
        try {
            row.jg = sheet.Cells(r, 2).AsFloat();
        } catch (const workbook::WorkbookError& e) {
            // One bad price ends the whole import here, before any check or upload is sent.
            ShowError(u"第"_s + QString::number(r + 1) + u"行，价格不正确:"_s + e.message());
            return false;
        }
        rows.push_back(row);
        checks.push_back({row.Row, row.cpbm, row.yymc});
    }
    // The bar spans twice the row count, for example 0 to 20 for 10 rows; the checks advance it by
    // their own steps, and the upload by half of each count it reports.
    pb->setRange(0, int(rows.size()) * 2);
    pb->setValue(0);
    auto step = [this](int n) { pb->setValue(pb->value() + n); };
    if (!RunCountChecks(ImportCountChecks(checks, PriceHospitalCount), true, step))
        return false;
    QStringList lines;
    for (const KpjgRow& r : rows)
        lines << KpjgUploadLines(DealerId, r);
    // The lines of all rows are grouped by UploadBatches and sent together with KpjgHospitalIdSql,
    // both scoped to the company's DealerId.
    SendBatches(UploadBatches(lines), KpjgHospitalIdSql(DealerId), [&](int n) { step(n / 2); });
    return true;
}

TfrmKpjgEdit::TfrmKpjgEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"编辑价格"_s);
    auto* form = new QFormLayout(this);
    edtyy = new QLineEdit(this);
    edtyy->setReadOnly(true);
    edtcpbm = new QLineEdit(this);
    edtcpbm->setReadOnly(true);
    edtjg = new QDoubleSpinBox(this);
    edtjg->setRange(0, 1e9);
    edtjg->setDecimals(2);
    edtjg->setGroupSeparatorShown(true);
    form->addRow(u"医院"_s, edtyy);
    form->addRow(u"产品编码"_s, edtcpbm);
    form->addRow(u"价格"_s, edtjg);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(u"保存"_s, this);
    auto* cancel = new QPushButton(u"取消"_s, this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TfrmKpjgEdit::Button1Click()
{
    data::Query q;
    q.SQL = QStringList{KpjgUpdateSql(DealerId, HospitalId, edtcpbm->text(), edtjg->value())};
    WebDbTool->ExecSql(q);
    ShowInfo(u"保存成功"_s);
    accept();
}

void TfrmKpjgEdit::Button2Click()
{
    reject();
}
