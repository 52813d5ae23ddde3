/*
 * The editor for one fee-settlement sheet is a maximized dialog with a header (service provider,
 * service period, application date), a tab of surgical follow-up rows, and two more tabs from
 * buildTab2 and buildTab3. FormShow loads the whole sheet through one multi-result query in
 * LoadSheet and then enables editing only when Mode is 1. Follow-up rows arrive either by
 * spreadsheet import or by bulk edit. An import checks every row before anything is sent, uploads
 * in batches and then prices the rows on the server. After either change the rows and the sheet's
 * kpje, khdj and cj totals are read back from the server. Saving builds one statement list from
 * the header figures, allocation rows, follow-up rows and promotion rows, and closing in edit mode
 * asks first and then saves.
 */
#include "finance/ufrmFyjsEdit.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/uGridExport.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "controls/RzEdit.h"
#include "finance/FyjsImport.h"
#include "finance/ufrmGtmxEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseVouch.h"
#include "platform/data/Query.h"
#include "platform/workbook/Workbook.h"
#include "server/uWebDbTool.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The name is converted as Latin-1, so field names must be ASCII. The size defaults to 0, which
// the date, integer and float fields below leave as is.
data::FieldDef Def(const char* name, data::FieldType type, int size = 0)
{
    data::FieldDef d;
    d.name = QString::fromLatin1(name);
    d.type = type;
    d.size = size;
    return d;
}

}  // namespace

// The three tables and the query are parented to the dialog, so they live exactly as long as it
// does. The layout stacks the toolbar, the header, the tabs, the progress bar and the status bar,
// in that order.
TfrmFyjsEdit::TfrmFyjsEdit(QWidget* parent)
    : QDialog(parent), Random(ClockSeededRandom()), tblgtmx(new data::DataSet(this)), tblfwmx(new data::DataSet(this)),
      tblft(new data::DataSet(this)), rs(new data::Query(this))
{
    setWindowTitle(u"费用结算"_s);
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    QWidget* bar = NewToolbar(this);
    BtnSave = AddToolButton(bar, u"保存"_s);
    BtnExit = AddToolButton(bar, u"关闭"_s);
    // Save and Close run through Guarded. closeEvent relies on the same wrapper to absorb a
    // failing call without leaving the dialog.
    connect(BtnSave, &QToolButton::clicked, this, [this] { Guarded([this] { BtnSaveClick(); }); });
    connect(BtnExit, &QToolButton::clicked, this, [this] { Guarded([this] { BtnExitClick(); }); });
    layout->addWidget(bar);

    auto* head = new QHBoxLayout;
    lblTitle = NewTitleLabel(u"结算单号:"_s, this);
    head->addWidget(lblTitle);
    head->addWidget(new QLabel(u"服务商"_s, this));
    edtFws = new QComboBox(this);
    // The field is editable, so any provider name can be typed. LoadSheet fills the drop-down with
    // the dealer's provider names while keeping the text already shown.
    edtFws->setEditable(true);
    edtFws->setMinimumWidth(200);
    head->addWidget(edtFws);
    head->addWidget(new QLabel(u"服务期间"_s, this));
    edtFwqj = new QLineEdit(this);
    head->addWidget(edtFwqj);
    head->addWidget(new QLabel(u"申请日期"_s, this));
    edtJsrq = new TRzDateTimeEdit(this);
    head->addWidget(edtJsrq);
    head->addStretch();
    layout->addLayout(head);

    pgc = new QTabWidget(this);
    // A stretch factor of 1 gives all spare height to the tabs; the progress and status bars keep
    // their natural height.
    layout->addWidget(pgc, 1);
    // All three tabs are built here, before FormShow, because applyMode enables buttons and grids
    // from every tab.
    buildTab1();
    buildTab2();
    buildTab3();
    pb = new QProgressBar(this);
    layout->addWidget(pb);
    StatusBar1 = new QStatusBar(this);
    layout->addWidget(StatusBar1);
}

TfrmFyjsEdit::~TfrmFyjsEdit() = default;

void TfrmFyjsEdit::buildTab1()
{
    auto* page = new QWidget(pgc);
    auto* v = new QVBoxLayout(page);
    QWidget* bar = NewToolbar(page);
    // This binds a caption to a member handler through a pointer-to-member. Only the buttons that
    // applyMode or importFollowUp toggle keep the returned pointer.
    auto add = [&](const QString& caption, void (TfrmFyjsEdit::*handler)()) {
        return addTool(bar, caption, [this, handler] { (this->*handler)(); });
    };
    add(u"下载模板"_s, &TfrmFyjsEdit::BtnDownClick);
    btnImpGtmx = add(u"导入"_s, &TfrmFyjsEdit::btnImpGtmxClick);
    add(u"下载模板(带价格)"_s, &TfrmFyjsEdit::btnDown2Click);
    btnImpGtmx2 = add(u"导入(带价格)"_s, &TfrmFyjsEdit::btnImpGtmx2Click);
    chkfg_gtmx = new QCheckBox(u"覆盖导入"_s, bar);
    bar->layout()->addWidget(chkfg_gtmx);
    add(u"刷新数据"_s, &TfrmFyjsEdit::btnRefreshGtmxClick);
    BtnEditGtmx = add(u"修改"_s, &TfrmFyjsEdit::BtnEditGtmxClick);
    add(u"预览"_s, &TfrmFyjsEdit::BtnPrintPreviewClick);
    add(u"打印"_s, &TfrmFyjsEdit::BtnPrintClick);
    add(u"导出EXCEL"_s, &TfrmFyjsEdit::BtnUpOneLevelClick);
    v->addWidget(bar);

    using T = data::FieldType;
    // Ids are 20-character strings, descriptive fields 200, the quantity an integer and money
    // values floats. CopyRowsByName fills the table by name, so these names must match the
    // server's result columns.
    for (const char* f : {"id", "did", "jsid", "yyid"})
        tblgtmx->AddField(Def(f, T::String, 20));
    tblgtmx->AddField(Def("ssrq", T::Date));
    for (const char* f : {"yymc", "br", "ywssry", "gtfwry", "zyh", "cpbm", "ph", "cply", "SFZS", "dl", "xl", "cpmc", "gg", "xho"})
        tblgtmx->AddField(Def(f, T::String, 200));
    tblgtmx->AddField(Def("sl", T::Integer));
    for (const char* f : {"jg", "je", "kpjg", "kpje", "ce"})
        tblgtmx->AddField(Def(f, T::Float));
    tblgtmx->CreateDataSet();
    // Every Post recomputes kpje, je and ce from sl, jg, kpjg and SFZS through FollowUpRowRule. As
    // a result, a bulk edit that posts a row also refreshes its amounts.
    tblgtmx->BeforePost = [](data::DataSet& d) {
        const FollowUpAmounts a = FollowUpRowRule(d.FieldByName(u"sl").AsFloat(), d.FieldByName(u"jg").AsFloat(),
                                                  d.FieldByName(u"kpjg").AsFloat(), d.FieldByName(u"SFZS").AsString());
        d.FieldByName(u"kpje").SetFloat(a.kpje);
        d.FieldByName(u"je").SetFloat(a.je);
        d.FieldByName(u"ce").SetFloat(a.ce);
    };

    grdgtmx = new ui::DBGrid(page);
    // Columns marked sum get a footer total formatted as 0.00. ssrq gets the date format and the
    // static 合计 footer label, and its sum flag is false, so its label is not replaced.
    const struct {
        const char* field;
        const char16_t* title;
        int width;
        bool sum;
    } cols[] = {{"ssrq", u"手术日期", 85, false},  {"yymc", u"医院名称", 140, false}, {"br", u"病人", 60, false},
                {"zyh", u"住院号", 70, false},     {"ywssry", u"业务实施人员", 80, false}, {"gtfwry", u"跟台服务人员", 80, false},
                {"cpbm", u"产品编码", 80, false},  {"dl", u"大类", 50, false},        {"xl", u"小类", 50, false},
                {"cpmc", u"产品名称", 120, false}, {"gg", u"规格", 70, false},        {"xho", u"型号", 70, false},
                {"ph", u"批号", 70, false},        {"sl", u"数量", 45, false},        {"jg", u"进货单价", 70, false},
                {"je", u"进货金额", 80, true},     {"kpjg", u"开票单价", 70, false},  {"kpje", u"开票金额", 80, true},
                {"SFZS", u"是否赠送", 55, false},  {"ce", u"差额", 80, true},         {"cply", u"货物来源", 60, false}};
    for (const auto& c : cols) {
        ui::GridColumn col;
        col.FieldName = QString::fromLatin1(c.field);
        col.Title = QString::fromUtf16(c.title);
        col.Width = c.width;
        if (col.FieldName == u"ssrq"_s) {
            col.DisplayFormat = u"YYYY-MM-DD"_s;
            col.Footer = {ui::FooterKind::StaticText, u"合计"_s, {}};
        }
        if (c.sum)
            col.Footer = {ui::FooterKind::Sum, {}, u"0.00"_s};
        grdgtmx->AddColumn(col);
    }
    // Columns are announced once, after all have been added, and before the data set is attached.
    grdgtmx->ColumnsChanged();
    grdgtmx->SetDataSet(tblgtmx);
    grdgtmx->SetReadOnly(true);
    // Freezing three columns keeps the date, hospital and patient in view while scrolling
    // horizontally.
    grdgtmx->SetFrozenCols(3);
    grdgtmx->SetFooterVisible(true);
    // Multi-select lets BtnEditGtmxClick apply one bulk edit to several selected rows at once.
    grdgtmx->SetMultiSelect(true);
    grdgtmx->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdgtmx->SetTitleSortMode(ui::TitleSortMode::Memory);
    BindTitleClick(*grdgtmx);
    v->addWidget(grdgtmx, 1);
    pgc->addTab(page, u"手术跟台明细"_s);
}

// The order of steps matters. The title needs SheetNo after the load, applyMode needs the loaded
// Mode state, and recalcShare runs last so shares come from the loaded figures.
void TfrmFyjsEdit::FormShow()
{
    pgc->setCurrentIndex(0);
    LoadSheet();
    lblTitle->setText(u"结算单号:"_s + SheetNo);
    applyMode();
    recalcShare();
}

// Mode 1 is the only editable mode; every other value leaves the buttons disabled and the grids
// read-only.
void TfrmFyjsEdit::applyMode()
{
    const bool edit = Mode == 1;
    for (QToolButton* b : {BtnSave, btnImpGtmx, btnImpGtmx2, BtnEditGtmx, btnImpFwmx, btnHzdr, btnAutoCalc})
        b->setEnabled(edit);
    grdfwmx->SetReadOnly(!edit);
    grdft->SetReadOnly(!edit);
}

// Loaded is false for the whole load, and the scope guard sets it back to true even when a query
// throws. The result-set indices 2 to 8 follow the statement order produced by LoadSheetSql; the
// follow-up rows are the first result and land in rs.
void TfrmFyjsEdit::LoadSheet()
{
    Loaded = false;
    const auto done = qScopeGuard([this] { Loaded = true; });
    rs->Close();
    rs->SQL = LoadSheetSql(SheetId, SheetDealerId, SheetNo);
    WebDbTool->OpenSql(*rs);
    data::Query tgfw, ft, sheet, dealer, cs, bl, previous;
    WebDbTool->SelectResult(2, tgfw);
    WebDbTool->SelectResult(3, ft);
    WebDbTool->SelectResult(4, sheet);
    WebDbTool->SelectResult(5, dealer);
    WebDbTool->SelectResult(6, cs);
    WebDbTool->SelectResult(7, bl);
    WebDbTool->SelectResult(8, previous);
    loadDealer(dealer);
    loadPercents(bl);
    // In Mode 1 the carried balance sqjy comes from the previous sheet's bqjy, or 0 when there is
    // none. Mode 2 instead keeps the value stored on this sheet, and any other mode leaves the
    // figure untouched.
    if (Mode == 1)
        SetFigure("sqjy", previous.Active() && !previous.IsEmpty() ? previous.FieldByName(u"bqjy").AsFloat() : 0.0);
    tblgtmx->EmptyTable();
    CopyRowsByName(*rs, *tblgtmx);
    // LoadingPromotion is true only while the stored promotion rows are copied into tblfwmx.
    LoadingPromotion = true;
    tblfwmx->EmptyTable();
    CopyRowsByName(tgfw, *tblfwmx);
    LoadingPromotion = false;
    tblft->EmptyTable();
    CopyRowsByName(ft, *tblft);
    if (sheet.Active() && !sheet.IsEmpty()) {
        edtFws->setEditText(sheet.FieldByName(u"fws").AsString());
        edtFwqj->setText(sheet.FieldByName(u"fwqj").AsString());
        loadFigures(sheet);
        if (Mode == 2)
            SetFigure("sqjy", sheet.FieldByName(u"sqjy").AsFloat());
    }
    // clear() would also wipe the provider text loaded from the sheet, so the text is saved first
    // and put back afterwards. The dealer's fws, fws2 and fws3 become the choices, and empty ones
    // are skipped.
    const QString fws = edtFws->currentText();
    edtFws->clear();
    if (dealer.Active() && !dealer.IsEmpty())
        for (const char* f : {"fws", "fws2", "fws3"}) {
            const QString v = dealer.FieldByName(QString::fromLatin1(f)).AsString();
            if (!v.isEmpty())
                edtFws->addItem(v);
        }
    edtFws->setEditText(fws);
    loadCandidates(cs);
}

// An inactive or empty dealer result leaves the unit amount, the dealer name and fwfl as they
// were. The unit amount is kept in the member and also copied to FyjsUnitAmount.
void TfrmFyjsEdit::loadDealer(data::DataSet& Dealer)
{
    if (!Dealer.Active() || Dealer.IsEmpty())
        return;
    unitAmount_ = FyjsUnitAmountFor(Dealer.FieldByName(u"qyid").AsString(), Dealer.FieldByName(u"sjids").AsString());
    FyjsUnitAmount = unitAmount_;
    SheetDealerName = Dealer.FieldByName(u"mc").AsString();
    SetFigure("fwfl", Dealer.FieldByName(u"fwfl").AsFloat());
}

void TfrmFyjsEdit::loadFigures(data::DataSet& Sheet)
{
    SetFigure("kpje", Sheet.FieldByName(u"kpje").AsFloat());
    SetFigure("khdj", Sheet.FieldByName(u"khdj").AsFloat());
    SetFigure("cj", Sheet.FieldByName(u"cj").AsFloat());
    // A null rq leaves the application date edit showing whatever it held before.
    if (!Sheet.FieldByName(u"rq").IsNull())
        edtJsrq->SetDate(Sheet.FieldByName(u"rq").AsDate());
}

// Two statements are sent: the rows come back in rs and the sheet header as result 2. The totals
// are refreshed because the server recomputes them from the rows.
void TfrmFyjsEdit::ReloadFollowUpRows()
{
    rs->Close();
    rs->SQL = QStringList{FollowUpRowsSql(SheetId, false), SheetSql(SheetId)};
    WebDbTool->OpenSql(*rs);
    data::Query sheet;
    WebDbTool->SelectResult(2, sheet);
    tblgtmx->EmptyTable();
    CopyRowsByName(*rs, *tblgtmx);
    if (sheet.Active() && !sheet.IsEmpty()) {
        SetFigure("kpje", sheet.FieldByName(u"kpje").AsFloat());
        SetFigure("khdj", sheet.FieldByName(u"khdj").AsFloat());
        SetFigure("cj", sheet.FieldByName(u"cj").AsFloat());
    }
}

// Only the header is reread here, and the follow-up table is left as it is. BtnSaveClick uses this
// to show the totals the server computed on save.
void TfrmFyjsEdit::ReloadSheetFigures()
{
    data::Query sheet;
    sheet.SQL = QStringList{SheetSql(SheetId)};
    WebDbTool->OpenSql(sheet);
    if (!sheet.IsEmpty()) {
        SetFigure("kpje", sheet.FieldByName(u"kpje").AsFloat());
        SetFigure("khdj", sheet.FieldByName(u"khdj").AsFloat());
        SetFigure("cj", sheet.FieldByName(u"cj").AsFloat());
    }
}

void TfrmFyjsEdit::step(int n)
{
    // The step is relative, so callers reset the bar to 0 before a phase begins.
    pb->setValue(pb->value() + n);
}

void TfrmFyjsEdit::status(const QString& Text)
{
    StatusBar1->showMessage(Text);
}

void TfrmFyjsEdit::downloadTemplate(const QString& Name)
{
    // No save-file hook, or a cancelled dialog, yields an empty path and nothing is downloaded.
    // The template is fetched only after a target has been chosen.
    const QString target = FileDialogs().SaveFile ? FileDialogs().SaveFile(Name, u"Excel文件|*.XLSX"_s) : QString();
    if (target.isEmpty())
        return;
    QByteArray bytes;
    WebDbTool->GetFile(Settings().TemplateFolder + Name, bytes);
    QFile f(target);
    // A save counts as failed when the file cannot be opened or fewer bytes are written than were
    // fetched.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ShowError(u"文件保存失败："_s + f.errorString());
}

void TfrmFyjsEdit::BtnDownClick()
{
    downloadTemplate(u"手术跟台明细模板.xlsx"_s);
}

void TfrmFyjsEdit::btnDown2Click()
{
    downloadTemplate(u"手术跟台明细模板(带价格).xlsx"_s);
}

void TfrmFyjsEdit::btnImpGtmxClick()
{
    if (importFollowUp(false))
        ShowInfo(u"上传完成"_s);
}

void TfrmFyjsEdit::btnImpGtmx2Click()
{
    if (importFollowUp(true))
        ShowInfo(u"上传完成"_s);
}

// Returns true only after an upload and reload. Declining the overwrite, a workbook that fails to
// load, a bad row or a failed check all return false. The scope guard re-enables the import
// buttons according to Mode and resets the bar on every exit.
bool TfrmFyjsEdit::importFollowUp(bool Priced)
{
    if (chkfg_gtmx->isChecked() && !AskYesNo(u"将覆盖此结算单的跟台明细数据!\r是否确认?"_s))
        return false;
    btnImpGtmx->setEnabled(false);
    btnImpGtmx2->setEnabled(false);
    const auto restore = qScopeGuard([this] {
        btnImpGtmx->setEnabled(Mode == 1);
        btnImpGtmx2->setEnabled(Mode == 1);
        pb->setValue(0);
    });
    workbook::Workbook book;
    if (!LoadImportWorkbookFile(book, 2000))
        return false;
    const workbook::Sheet& sheet = book.Sheets(0);
    const int end = ImportDataEnd(sheet);
    status(u"数据上传-正在校验..."_s);
    // The max with 1 avoids a 0..0 range, which QProgressBar shows as a busy indicator.
    pb->setRange(0, std::max(sheet.LastRow(), 1));
    pb->setValue(0);
    // Every row, quantity and prices included, is read before the first request: a bad row sends nothing.
    std::vector<FollowUpRow> rows;
    std::vector<ImportCheckRow> checks;
    // Row 0 is the header. n is the 1-based spreadsheet row used in the messages, so r = 1 is
    // reported as row 2.
    for (int r = 1; r < end; ++r) {
        const int n = r + 1;
        auto text = [&](int c) { return sheet.Cells(r, c).AsString().trimmed(); };
        FollowUpRow row;
        row.Row = n;
        try {
            row.ssrq = ImportDateText(sheet.Cells(r, 0));
            row.yymc = text(1);
            row.br = text(2);
            row.ywssry = text(3);
            row.gtfwry = text(4);
            row.cpbm = text(5);
            row.sl = ImportInteger(sheet.Cells(r, 6), n, false);
            // In the priced layout columns 7 and 8 are the two prices, followed by gift flag,
            // admission number and batch, with no source column. In the plain layout columns 7 to
            // 10 hold gift flag, admission number, batch and source.
            if (Priced) {
                row.jg = sheet.Cells(r, 7).AsFloat();
                row.kpjg = sheet.Cells(r, 8).AsFloat();
                row.sfzs = text(9);
                row.zyh = text(10);
                row.ph = text(11);
            } else {
                row.sfzs = text(7);
                row.zyh = text(8);
                row.ph = text(9);
                row.cply = text(10);
            }
        } catch (const workbook::WorkbookError& e) {
            ShowError(u"row:"_s + QString::number(r) + u" "_s + e.message());
            return false;
        } catch (const std::exception& e) {
            ShowError(Priced ? u"row:"_s + QString::number(r) + u" "_s + QString::fromUtf8(e.what()) : QString::fromUtf8(e.what()));
            return false;
        }
        if (row.sfzs.isEmpty())
            row.sfzs = u"否"_s;
        // Only the plain layout requires hospital, product code, batch and source, and the first
        // empty one in that order is reported. For example, a missing batch on sheet row 5 gives
        // 第5行，批号不能为空.
        if (!Priced) {
            const QString prefix = u"第"_s + QString::number(n) + u"行，"_s;
            const std::pair<bool, const char16_t*> empties[] = {{row.yymc.isEmpty(), u"医院不能为空"},
                                                                {row.cpbm.isEmpty(), u"产品编码不能为空"},
                                                                {row.ph.isEmpty(), u"批号不能为空"},
                                                                {row.cply.isEmpty(), u"货物来源不能为空"}};
            for (const auto& [empty, message] : empties)
                if (empty) {
                    ShowError(prefix + QString::fromUtf16(message));
                    return false;
                }
        }
        rows.push_back(row);
        checks.push_back({n, row.cpbm, row.yymc});
    }
    // An empty hospital of the priced layout is left to the sheet; a named one must be a live hospital.
    const auto hospitalPart = [](const ImportCheckRow& r) {
        return r.HospitalName.isEmpty() ? u" select 1 cnt from dual"_s : FollowUpHospitalCount(r);
    };
    // A failing check returns before any statement is built, so the server's rows stay as they
    // were.
    if (!RunCountChecks(ImportCountChecks(checks, hospitalPart), true, [this](int n) { step(n); }))
        return false;
    status(u"数据上传-正在上传..."_s);
    pb->setValue(0);
    const FyjsSheet target{SheetId, SheetDealerId};
    QStringList lines;
    // The delete is placed first in the list, so batching sends it before any insert of the new
    // rows.
    if (chkfg_gtmx->isChecked())
        lines << FollowUpDeleteSql(SheetId);
    for (const FollowUpRow& r : rows)
        lines << (Priced ? FollowUpPricedInsert(target, r) : FollowUpImportInsert(target, r));
    SendBatches(UploadBatches(lines), QString(), [this](int n) { step(n); });
    data::Query q;
    // Pricing runs on the server after all inserts. The reload then shows the priced rows and the
    // header totals.
    q.SQL = FollowUpPricingSql(SheetId, Priced);
    WebDbTool->ExecSql(q);
    status(u"上传完成."_s);
    ReloadFollowUpRows();
    return true;
}

void TfrmFyjsEdit::btnRefreshGtmxClick()
{
    ReloadFollowUpRows();
}

void TfrmFyjsEdit::BtnEditGtmxClick()
{
    if (tblgtmx->IsEmpty())
        return;
    TfrmGtmxEdit dlg(this);
    if (ShowModal(dlg) != QDialog::Accepted)
        return;
    std::vector<int> rows;
    // Grid rows are 0-based while RecNo is 1-based, hence the +1. With nothing selected, only the
    // current record is edited.
    for (const QModelIndex& i : grdgtmx->selectionModel()->selectedRows())
        rows.push_back(i.row() + 1);
    if (rows.empty())
        rows.push_back(tblgtmx->RecNo());
    for (int r : rows) {
        tblgtmx->SetRecNo(r);
        tblgtmx->Edit();
        // Only fields whose checkbox is ticked in the dialog are overwritten; the rest keep their
        // values.
        if (dlg.chk_ssrq->isChecked())
            tblgtmx->FieldByName(u"ssrq").SetDateTime(QDateTime(dlg.edtSsrq->Date(), QTime(0, 0)));
        if (dlg.chk_yy->isChecked()) {
            tblgtmx->FieldByName(u"yyid").SetString(dlg.edtYY->SID());
            tblgtmx->FieldByName(u"yymc").SetString(dlg.edtYY->text());
        }
        if (dlg.chk_br->isChecked())
            tblgtmx->FieldByName(u"br").SetString(dlg.edtBr->text().trimmed());
        if (dlg.chk_zyh->isChecked())
            tblgtmx->FieldByName(u"zyh").SetString(dlg.edtZyh->text().trimmed());
        tblgtmx->Post();
    }
    data::Query q;
    // Every row is saved, not just the edited ones, followed by the server-side pricing for this
    // sheet.
    q.SQL = SaveFollowUpRowsSql({SheetId, SheetDealerId}, followUpRows()) + BulkEditPricingSql(SheetId);
    WebDbTool->ExecSql(q);
    ReloadFollowUpRows();
}

std::vector<FollowUpRow> TfrmFyjsEdit::followUpRows()
{
    // CheckBrowseMode posts any pending edit first, so the last change is included. Values are
    // then read by row index without moving the cursor.
    tblgtmx->CheckBrowseMode();
    std::vector<FollowUpRow> rows;
    auto s = [&](int r, const char16_t* f) { return tblgtmx->StringAt(r, tblgtmx->FieldIndex(f)); };
    auto d = [&](int r, const char16_t* f) { return data::valueToDouble(tblgtmx->ValueAt(r, tblgtmx->FieldIndex(f))); };
    for (int r = 0; r < tblgtmx->RecordCount(); ++r) {
        FollowUpRow row;
        // Only the date part of ssrq is sent, formatted as yyyy-MM-dd.
        row.ssrq = data::valueToDateTime(tblgtmx->ValueAt(r, tblgtmx->FieldIndex(u"ssrq"))).date().toString(u"yyyy-MM-dd"_s);
        row.yyid = s(r, u"yyid");
        row.yymc = s(r, u"yymc");
        row.br = s(r, u"br");
        row.ywssry = s(r, u"ywssry");
        row.gtfwry = s(r, u"gtfwry");
        row.zyh = s(r, u"zyh");
        row.cpbm = s(r, u"cpbm");
        row.ph = s(r, u"ph");
        row.cply = s(r, u"cply");
        row.sfzs = s(r, u"SFZS");
        // The quantity is read as a double and truncated to an int.
        row.sl = int(d(r, u"sl"));
        row.kpjg = d(r, u"kpjg");
        row.kpje = d(r, u"kpje");
        row.jg = d(r, u"jg");
        row.je = d(r, u"je");
        row.ce = d(r, u"ce");
        rows.push_back(row);
    }
    return rows;
}

void TfrmFyjsEdit::BtnPrintPreviewClick()
{
    PrintGrid(grdgtmx, u"手术跟台服务明细"_s, QString(), QString(), true);
}

void TfrmFyjsEdit::BtnPrintClick()
{
    PrintGrid(grdgtmx, u"手术跟台服务明细"_s, QString(), QString(), false);
}

void TfrmFyjsEdit::BtnUpOneLevelClick()
{
    ExportToExcelWithTitle(grdgtmx, u"手术跟台明细"_s, lblTitle->text());
}

// ---- save and close ---------------------------------------------------------------------------------------

QStringList TfrmFyjsEdit::saveAllSql()
{
    // The header takes the provider, period and date from the edits and every money figure from
    // the figure store.
    const FyjsSheet sheet{SheetId, SheetDealerId};
    SheetHeader h;
    h.fws = edtFws->currentText();
    h.fwqj = edtFwqj->text();
    h.rq = edtJsrq->Date();
    h.kpje = Figure("kpje");
    h.khdj = Figure("khdj");
    h.cj = Figure("cj");
    h.fwfl = Figure("fwfl");
    h.bqfwf = Figure("bqfwf");
    h.sqjy = Figure("sqjy");
    h.bqkp = Figure("bqkp");
    h.bqjy = Figure("bqjy");
    QStringList sql = SaveSheetAndAllocationSql(sheet, h, allocationRows());
    // The rows' sums are taken again on the server after the header, so kpje, khdj and cj are the rows'.
    sql << SaveFollowUpRowsSql(sheet, followUpRows()) << PromotionDeleteSql(SheetId);
    // Promotion rows are deleted and then inserted again, so the stored set matches tblfwmx
    // exactly. An empty table leaves none stored.
    for (const PromotionRow& r : promotionRows())
        sql << PromotionInsert(sheet, r);
    return sql;
}

void TfrmFyjsEdit::BtnSaveClick()
{
    // Both checks ignore surrounding spaces, so a blank-looking provider or period is refused.
    if (edtFws->currentText().trimmed().isEmpty())
        return ShowInfo(u"请录入服务商"_s);
    if (edtFwqj->text().trimmed().isEmpty())
        return ShowInfo(u"请录入服务期间"_s);
    // The save is blocked only when the promotion sum is below need.Amount and the row count is
    // also below need.Rows. Enough amount or enough rows on its own lets it pass.
    const PromotionNeed need = PromotionNeedFor(Figure("bqfwf"), ControlPercent(u"tgfw"_s), unitAmount_);
    if (need.Amount > promotionSum() && tblfwmx->RecordCount() < need.Rows)
        return ShowWarning(u"推广服务明细至少要有"_s + QString::number(need.Rows) + u"条数据"_s);
    data::Query q;
    q.SQL = saveAllSql();
    WebDbTool->ExecSql(q);
    ReloadSheetFigures();
    ShowInfo(u"保存成功"_s);
}

void TfrmFyjsEdit::BtnExitClick()
{
    close();
}

void TfrmFyjsEdit::closeEvent(QCloseEvent* e)
{
    // Read-only modes, and a close already confirmed through closing_, close without asking.
    if (Mode != 1 || closing_) {
        QDialog::closeEvent(e);
        return;
    }
    if (!AskYesNo(u"退出之前请先保存数据!\r是否确认?"_s)) {
        e->ignore();
        return;
    }
    // This saves through saveAllSql directly, without the provider, period and promotion-row
    // checks that BtnSaveClick applies.
    bool saved = false;
    Guarded([&] {
        data::Query q;
        q.SQL = saveAllSql();
        WebDbTool->ExecSql(q);
        saved = true;
    });
    // Nothing typed is lost: a failed save keeps the editor open with the server's message.
    if (!saved) {
        e->ignore();
        return;
    }
    // closing_ is set before the base handler runs, so any further close request skips the
    // question and the save.
    closing_ = true;
    QDialog::closeEvent(e);
}
