// Tabs 2 and 3 of the fee sheet: the promotion rows, the figures of the period and the allocation.
#include "finance/ufrmFyjsEdit.h"

#include "common/uGridExport.h"
#include "common/uGridPrint.h"
#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "finance/FyjsImport.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseVouch.h"
#include "platform/data/Query.h"
#include "platform/workbook/Workbook.h"
#include "server/uWebDbTool.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The position of each name here is its slot in figures_, and buildTab3 and SetFigure list the
// nine edits in this same order, so the three lists must change together.
const char* const kFigures[] = {"kpje", "khdj", "fwfl", "bqfwf", "cj", "sqjy", "bqkp", "bqjy", "q5zb"};

// Linear search by string compare; an unknown name throws std::invalid_argument, so a misspelt
// figure name fails at the call instead of reading another slot.
int FigureIndex(const char* name)
{
    for (int i = 0; i < 9; ++i)
        if (qstrcmp(kFigures[i], name) == 0)
            return i;
    throw std::invalid_argument(name);
}

// One title per service column in ServiceColumns() order; btnAutoCalcClick names drawn column i by
// entry i + 3, so the six drawn columns must stay the last six here.
const char16_t* const kServiceTitles[kServiceColumns] = {u"调研咨询＿Orvane", u"调研咨询_竞品", u"推广服务",
                                                         u"信息收集",         u"病人教育",      u"术后核对催收",
                                                         u"跟台费用",         u"内勤辅助",      u"送消清返"};

// Size only matters for string fields; numeric fields take the default 0.
data::FieldDef Def(const QString& name, data::FieldType type, int size = 0)
{
    data::FieldDef d;
    d.name = name;
    d.type = type;
    d.size = size;
    return d;
}

}  // namespace

void TfrmFyjsEdit::buildTab2()
{
    auto* page = new QWidget(pgc);
    auto* v = new QVBoxLayout(page);
    QWidget* bar = NewToolbar(page);
    auto add = [&](const QString& caption, std::function<void()> handler) { return addTool(bar, caption, std::move(handler)); };
    add(u"下载模板"_s, [this] { BtnDown1Click(); });
    btnImpFwmx = add(u"导入"_s, [this] { btnImpFwmxClick(); });
    chkfg_fwmx = new QCheckBox(u"覆盖导入"_s, bar);
    bar->layout()->addWidget(chkfg_fwmx);
    add(u"刷新数据"_s, [this] { BtnRefreshFwmxClick(); });
    add(u"预览"_s, [this] { PrintGrid(grdfwmx, u"推广服务实施记录表"_s, QString(), QString(), true); });
    add(u"打印"_s, [this] { PrintGrid(grdfwmx, u"推广服务实施记录表"_s, QString(), QString(), false); });
    add(u"导出EXCEL"_s, [this] { ExportToExcelWithTitle(grdfwmx, u"推广服务明细表"_s, lblTitle->text()); });
    lblfwmxcs = new QLabel(bar);
    lblfwmxcs->setStyleSheet(u"color: red; font-weight: bold"_s);
    bar->layout()->addWidget(lblfwmxcs);
    v->addWidget(bar);

    using T = data::FieldType;
    for (const char* f : {"id", "did", "jsid"})
        tblfwmx->AddField(Def(QString::fromLatin1(f), T::String, 20));
    tblfwmx->AddField(Def(u"rq"_s, T::String, 20));
    for (const char* f : {"TGRY", "FWDX", "FWNR"})
        tblfwmx->AddField(Def(QString::fromLatin1(f), T::String, 200));
    tblfwmx->AddField(Def(u"JE"_s, T::LargeInt));
    tblfwmx->CreateDataSet();
    // New rows start at JE 0, so they count as 0 in promotionSum and in the footer sum.
    tblfwmx->AfterInsert = [](data::DataSet& d) { d.FieldByName(u"JE").SetInteger(0); };
    // Keeps the Subtotal row's tgfw equal to the sum of JE after each edit; skipped while
    // ReloadPromotionRows fills the table, which updates once at the end, and while the allocation
    // is empty.
    tblfwmx->AfterPost = [this](data::DataSet&) {
        if (!LoadingPromotion && !tblft->IsEmpty())
            setSubtotalPromotion();
    };
    // Deleting a row shares the handler, so the Subtotal's tgfw also drops when a promotion row is
    // removed.
    tblfwmx->AfterDelete = tblfwmx->AfterPost;

    grdfwmx = new ui::DBGrid(page);
    const struct {
        const char* field;
        const char16_t* title;
        int width;
    } cols[] = {{"rq", u"日期", 90}, {"TGRY", u"推广人员", 90}, {"FWDX", u"服务对象", 180}, {"FWNR", u"服务内容", 260},
                {"JE", u"服务价格", 80}};
    for (const auto& c : cols) {
        ui::GridColumn col;
        col.FieldName = QString::fromLatin1(c.field);
        col.Title = QString::fromUtf16(c.title);
        col.Width = c.width;
        if (col.FieldName == u"rq"_s)
            col.Footer = {ui::FooterKind::StaticText, u"合计"_s, {}};
        if (col.FieldName == u"JE"_s) {
            // JE cannot be typed: imported rows carry unitAmount_ and inserted rows start at 0.
            col.ReadOnly = true;
            col.Footer = {ui::FooterKind::Sum, {}, {}};
        }
        grdfwmx->AddColumn(col);
    }
    grdfwmx->ColumnsChanged();
    grdfwmx->SetDataSet(tblfwmx);
    grdfwmx->SetFooterVisible(true);
    v->addWidget(grdfwmx, 1);
    pgc->addTab(page, u"推广服务费用"_s);
}

void TfrmFyjsEdit::buildTab3()
{
    auto* page = new QWidget(pgc);
    auto* v = new QVBoxLayout(page);
    QWidget* bar = NewToolbar(page);
    auto add = [&](const QString& caption, std::function<void()> handler) { return addTool(bar, caption, std::move(handler)); };
    btnHzdr = add(u"汇总导入"_s, [this] { btnHzdrClick(); });
    chkfg_ft = new QCheckBox(u"覆盖导入"_s, bar);
    // Passed to SummaryImportSql as the overwrite flag; unlike the promotion import it starts
    // checked and asks no confirmation.
    chkfg_ft->setChecked(true);
    bar->layout()->addWidget(chkfg_ft);
    btnAutoCalc = add(u"自动分摊"_s, [this] { btnAutoCalcClick(); });
    // The summary's header names the sheet's company, not the login's.
    auto header = [this] {
        return u"配送商:"_s + SheetDealerName + u"       日期:"_s + SheetDate + u"             结算单号:"_s + SheetNo + u"\r"_s;
    };
    add(u"预览"_s, [this, header] {
        PrintGrid(grdft, SheetDealerName + u"医疗器械技术、推广、服务费用汇总表"_s, header(), QString(), true);
    });
    add(u"打印"_s, [this, header] {
        PrintGrid(grdft, SheetDealerName + u"医疗器械技术、推广、服务费用汇总表"_s, header(), QString(), false);
    });
    add(u"导出EXCEL"_s, [this] { ExportToExcelWithTitle(grdft, u"医疗器械技术、推广、服务费用汇总表"_s, lblTitle->text()); });
    v->addWidget(bar);

    auto* figures = new QGridLayout;
    // Same order as kFigures; i / 5 gives the row and (i % 5) * 2 the label column, so i = 7
    // (bqjy) lands at row 1, columns 4 and 5, leaving columns 8 and 9 of row 1 for the slider.
    QLineEdit** edits[] = {&edtkpje, &edtKhdj, &edtfwfl, &edtbqfwf, &edtcj, &edtsqjy, &edtbqkp, &edtbqjy, &edtq5zb};
    const char16_t* captions[] = {u"两票制开票价", u"Orvane底价", u"服务费率(%)", u"本期服务费", u"差价",
                                  u"上期结余",     u"本期开票",   u"本期结余",     u"前5项占比%"};
    for (int i = 0; i < 9; ++i) {
        *edits[i] = new QLineEdit(page);
        (*edits[i])->setReadOnly(true);
        (*edits[i])->setAlignment(Qt::AlignRight);
        (*edits[i])->setText(u"0.00"_s);
        figures->addWidget(new QLabel(QString::fromUtf16(captions[i]), page), i / 5, (i % 5) * 2);
        figures->addWidget(*edits[i], i / 5, (i % 5) * 2 + 1);
    }
    // Its value, 0 to 10, is handed to DrawCandidate for every draw of the automatic allocation.
    tb = new QSlider(Qt::Horizontal, page);
    tb->setRange(0, 10);
    tb->setValue(5);
    tb->setTickPosition(QSlider::TicksBelow);
    auto* track = new QHBoxLayout;
    track->addWidget(new QLabel(u"0"_s, page));
    track->addWidget(tb);
    track->addWidget(new QLabel(u"10"_s, page));
    figures->addLayout(track, 1, 8, 1, 2);
    v->addLayout(figures);

    using T = data::FieldType;
    for (const char* f : {"id", "did", "jsid", "yyid", "cpx"})
        tblft->AddField(Def(QString::fromLatin1(f), T::String, 20));
    for (const char* f : {"br", "yymc"})
        tblft->AddField(Def(QString::fromLatin1(f), T::String, 200));
    // One whole-number field per service column; hj is their sum, filled by allocationBeforePost,
    // and sfxj 1 marks the Subtotal row.
    for (const QString& c : ServiceColumns())
        tblft->AddField(Def(c, T::LargeInt));
    tblft->AddField(Def(u"hj"_s, T::LargeInt));
    tblft->AddField(Def(u"sshj"_s, T::Float));
    tblft->AddField(Def(u"sfxj"_s, T::Integer));
    tblft->AddField(Def(u"xh"_s, T::LargeInt));
    tblft->CreateDataSet();
    tblft->BeforePost = [this](data::DataSet& d) { allocationBeforePost(d); };
    tblft->AfterPost = [this](data::DataSet& d) { allocationAfterPost(d); };

    grdft = new ui::DBGrid(page);
    ui::GridColumn br;
    br.FieldName = u"br"_s;
    br.Title = u"病人"_s;
    br.Width = 80;
    br.ReadOnly = true;
    br.Footer = {ui::FooterKind::StaticText, u"控制比例"_s, {}};
    br.Footer2 = {ui::FooterKind::StaticText, u"控制数"_s, {}};
    grdft->AddColumn(br);
    // i / 3 gives three columns to each colour: columns 0 to 2, 3 to 5 and 6 to 8.
    const QColor groups[] = {QColor(0xFF, 0xF2, 0xCC), QColor(0xDD, 0xEB, 0xF7), QColor(0xE2, 0xEF, 0xDA)};
    for (int i = 0; i < kServiceColumns; ++i) {
        ui::GridColumn col;
        col.FieldName = ServiceColumns()[i];
        col.Title = QString::fromUtf16(kServiceTitles[i]);
        col.Width = 80;
        col.Alignment = Qt::AlignRight;
        col.Color = groups[i / 3];
        col.HideZero = true;
        // tgfw is filled from the promotion rows by setSubtotalPromotion, so it is never typed.
        col.ReadOnly = col.FieldName == u"tgfw"_s;
        // Placeholders: loadPercents replaces Footer with the control percent and recalcFee
        // replaces Footer2 with the control count.
        col.Footer = {ui::FooterKind::StaticText, u"0%"_s, {}};
        col.Footer2 = {ui::FooterKind::StaticText, u"0"_s, {}};
        grdft->AddColumn(col);
    }
    ui::GridColumn hj;
    hj.FieldName = u"hj"_s;
    hj.Title = u"合计"_s;
    hj.Width = 80;
    hj.ReadOnly = true;
    hj.HideZero = true;
    hj.Alignment = Qt::AlignRight;
    grdft->AddColumn(hj);
    grdft->ColumnsChanged();
    grdft->SetDataSet(tblft);
    grdft->SetFooterVisible(true);
    grdft->SetRowColours([this](int row) {
        ui::RowColours c;
        // The Subtotal row, sfxj 1, is drawn with a lighter highlight colour.
        if (data::valueToInt(tblft->ValueAt(row, tblft->FieldIndex(u"sfxj"))) == 1)
            c.Background = palette().color(QPalette::Highlight).lighter(160);
        return c;
    });
    // Typed characters, in the grid and inside an open cell, go only where the row takes them.
    grdft->SetKeyFilter([this](const QKeyEvent& k) {
        // Returning true swallows the key; only printable characters are checked, so arrows, Enter
        // and Backspace always pass.
        return !k.text().isEmpty() && k.text().at(0).isPrint() && !grdftAcceptsKey(grdft->CurrentColumn());
    });
    // Lets eventFilter catch Enter on the grid.
    grdft->installEventFilter(this);
    v->addWidget(grdft, 1);
    pgc->addTab(page, u"汇总分摊"_s);
}

QToolButton* TfrmFyjsEdit::addTool(QWidget* Bar, const QString& Caption, std::function<void()> Handler)
{
    QToolButton* b = AddToolButton(Bar, Caption);
    // The handler is moved into the slot and runs through Guarded on every click.
    connect(b, &QToolButton::clicked, this, [h = std::move(Handler)] { Guarded(h); });
    return b;
}

// ---- figures ------------------------------------------------------------------------------------------------

double TfrmFyjsEdit::Figure(const char* Name) const
{
    return figures_[FigureIndex(Name)];
}

void TfrmFyjsEdit::SetFigure(const char* Name, double Value)
{
    const int i = FigureIndex(Name);
    figures_[i] = Value;
    QLineEdit* edits[] = {edtkpje, edtKhdj, edtfwfl, edtbqfwf, edtcj, edtsqjy, edtbqkp, edtbqjy, edtq5zb};
    // figures_ keeps the raw value while the edit shows it rounded by FyjsR2 to two decimals.
    edits[i]->setText(QString::number(FyjsR2(Value), 'f', 2));
    const QByteArray name(Name);
    // Dependent figures follow: cj or fwfl recompute the fee, which then recomputes the balance;
    // sqjy or bqkp recompute only the balance. Other names update just their own slot.
    if (name == "cj" || name == "fwfl")
        recalcFee();
    else if (name == "sqjy" || name == "bqkp")
        recalcBalance();
}

void TfrmFyjsEdit::recalcFee()
{
    // bqfwf is written straight into figures_ rather than through SetFigure, and the control
    // counts below read it, so it must be stored before they are computed.
    const double fee = PeriodFee(Figure("cj"), Figure("fwfl"));
    figures_[FigureIndex("bqfwf")] = fee;
    edtbqfwf->setText(QString::number(fee, 'f', 2));
    for (int i = 0; i < kServiceColumns; ++i)
        grdft->Columns()[size_t(i + 1)].Footer2.Value = QString::number(ControlCountOf(ServiceColumns()[i]));
    grdft->RefreshFooter();
    // The suggested number of promotion rows is derived from the fee, the tgfw control percent and
    // unitAmount_.
    const PromotionNeed need = PromotionNeedFor(fee, ControlPercent(u"tgfw"_s), unitAmount_);
    lblfwmxcs->setText(u"建议导入数据行数:"_s + QString::number(need.Rows));
    recalcBalance();
}

void TfrmFyjsEdit::recalcBalance()
{
    // bqjy is derived from the previous balance, this period's fee and this period's invoicing.
    const double balance = PeriodBalance(Figure("sqjy"), Figure("bqfwf"), Figure("bqkp"));
    figures_[FigureIndex("bqjy")] = balance;
    edtbqjy->setText(QString::number(balance, 'f', 2));
}

double TfrmFyjsEdit::ControlPercent(const QString& Column) const
{
    const int i = ServiceColumns().indexOf(Column);
    // A name outside ServiceColumns() yields 0 rather than failing.
    return i >= 0 ? percents_[i] : 0.0;
}

long long TfrmFyjsEdit::ControlCountOf(const QString& Column) const
{
    // Without loaded percents every control count is 0.
    return hasPercents_ ? ControlCount(Figure("bqfwf"), ControlPercent(Column)) : 0;
}

void TfrmFyjsEdit::loadPercents(data::DataSet& Percents)
{
    // An inactive or empty dataset resets every percent to 0, so the footers read "0%".
    hasPercents_ = Percents.Active() && !Percents.IsEmpty();
    for (int i = 0; i < kServiceColumns; ++i) {
        percents_[i] = hasPercents_ ? Percents.FieldByName(ServiceColumns()[i]).AsFloat() : 0.0;
        // QString::number drops trailing zeros, so 12.5 shows as "12.5%".
        grdft->Columns()[size_t(i + 1)].Footer.Value = QString::number(percents_[i]) + u"%"_s;
    }
    grdft->ColumnsChanged();
    // Refreshes the control counts in Footer2 and the suggested promotion row count from the new
    // percents.
    recalcFee();
}

void TfrmFyjsEdit::loadCandidates(data::DataSet& Rows)
{
    // All six lists are cleared first, so an inactive dataset leaves them empty rather than stale.
    for (auto& l : Candidates)
        l.clear();
    if (!Rows.Active())
        return;
    for (Rows.First(); !Rows.Eof(); Rows.Next())
        for (int i = 0; i < 6; ++i) {
            const int v = Rows.FieldByName(DrawnColumns()[i]).AsInteger();
            // Only positive amounts become candidates and duplicates are kept: xxsj values 200, 0,
            // 200 over three rows give Candidates[0] = {200, 200}.
            if (v > 0)
                Candidates[size_t(i)].push_back(v);
        }
}

void TfrmFyjsEdit::recalcShare()
{
    const int sub = subtotalRow();
    // No Subtotal row or bqkp of 0 or less leaves q5zb unchanged, which also keeps the division
    // below off zero.
    if (sub < 0 || Figure("bqkp") <= 0)
        return;
    double first5 = 0;
    for (int i = 0; i < 5; ++i)
        first5 += data::valueToDouble(tblft->ValueAt(sub, tblft->FieldIndex(ServiceColumns()[i])));
    // Sum of the first five service columns of the Subtotal row as a percentage of bqkp: 3000 over
    // 12000 gives 25.00.
    const double share = FyjsR2(first5 / Figure("bqkp") * 100);
    figures_[FigureIndex("q5zb")] = share;
    edtq5zb->setText(QString::number(share, 'f', 2));
}

// ---- promotion rows -----------------------------------------------------------------------------------------

long long TfrmFyjsEdit::promotionSum() const
{
    long long sum = 0;
    const int je = tblfwmx->FieldIndex(u"JE");
    for (int r = 0; r < tblfwmx->RecordCount(); ++r)
        sum += data::valueToInt(tblfwmx->ValueAt(r, je));
    return sum;
}

void TfrmFyjsEdit::setSubtotalPromotion()
{
    const int sub = subtotalRow();
    if (sub < 0)
        return;
    const int keep = tblft->RecNo();
    // RecNo is 1-based while sub is 0-based; this Post runs allocationBeforePost and
    // allocationAfterPost, so hj and bqkp follow the new tgfw.
    tblft->SetRecNo(sub + 1);
    tblft->Edit();
    tblft->FieldByName(u"tgfw").SetInteger(promotionSum());
    tblft->Post();
    // The previous cursor is restored only when it was positive.
    if (keep > 0)
        tblft->SetRecNo(keep);
}

std::vector<PromotionRow> TfrmFyjsEdit::promotionRows()
{
    // The table is put back into browse mode before its rows are read.
    tblfwmx->CheckBrowseMode();
    std::vector<PromotionRow> rows;
    for (int r = 0; r < tblfwmx->RecordCount(); ++r) {
        auto s = [&](const char16_t* f) { return tblfwmx->StringAt(r, tblfwmx->FieldIndex(f)); };
        rows.push_back({s(u"rq"), s(u"TGRY"), s(u"FWDX"), s(u"FWNR"), data::valueToInt(tblfwmx->ValueAt(r, tblfwmx->FieldIndex(u"JE")))});
    }
    return rows;
}

void TfrmFyjsEdit::ReloadPromotionRows()
{
    // Suppresses the per-row AfterPost while rows are copied; the scope guard clears the flag even
    // if the query throws.
    LoadingPromotion = true;
    const auto done = qScopeGuard([this] { LoadingPromotion = false; });
    data::Query q;
    q.SQL = QStringList{u"select * from tgfwmx where jsid="_s + QuotedStr(SheetId)};
    WebDbTool->OpenSql(q);
    tblfwmx->EmptyTable();
    CopyRowsByName(q, *tblfwmx);
    if (!tblft->IsEmpty())
        setSubtotalPromotion();
}

void TfrmFyjsEdit::BtnDown1Click()
{
    downloadTemplate(u"推广服务记录模板.xlsx"_s);
}

void TfrmFyjsEdit::BtnRefreshFwmxClick()
{
    ReloadPromotionRows();
}

void TfrmFyjsEdit::btnImpFwmxClick()
{
    if (importPromotion())
        ShowInfo(u"保存成功"_s);
}

bool TfrmFyjsEdit::importPromotion()
{
    // Overwrite asks first; declining returns before anything is disabled or sent.
    if (chkfg_fwmx->isChecked() && !AskYesNo(u"将覆盖此结算单的服务明细数据!\r是否确认?"_s))
        return false;
    btnImpFwmx->setEnabled(false);
    // Re-enables the button only in edit mode and clears the progress bar on every return path,
    // including a failed workbook load.
    const auto restore = qScopeGuard([this] {
        btnImpFwmx->setEnabled(Mode == 1);
        pb->setValue(0);
    });
    workbook::Workbook book;
    if (!LoadImportWorkbookFile(book, 2000))
        return false;
    const workbook::Sheet& sheet = book.Sheets(0);
    const int end = ImportDataEnd(sheet);
    status(u"数据上传-正在上传..."_s);
    // max(end, 1) keeps the range non-empty when the sheet has no data rows.
    pb->setRange(0, std::max(end, 1));
    pb->setValue(0);
    const FyjsSheet target{SheetId, SheetDealerId};
    QStringList lines;
    // The delete goes first in the list, so it runs before the new rows are inserted.
    if (chkfg_fwmx->isChecked())
        lines << PromotionDeleteSql(SheetId);
    // Row 0 is the header; every imported row is priced at unitAmount_, so with end 11 and 300 per
    // row ten rows total 3000.
    for (int r = 1; r < end; ++r)
        lines << PromotionInsert(target, {ImportDateText(sheet.Cells(r, 0)).left(10), sheet.Cells(r, 1).AsString().trimmed(),
                                          sheet.Cells(r, 2).AsString().trimmed(), sheet.Cells(r, 3).AsString().trimmed(),
                                          unitAmount_});
    SendBatches(UploadBatches(lines), QString(), [this](int n) { step(n); });
    data::Query q;
    // After the upload the server runs PromotionSubtotalSql, and the reload below refreshes the
    // grid and the Subtotal's tgfw.
    q.SQL = QStringList{PromotionSubtotalSql(SheetId)};
    WebDbTool->ExecSql(q);
    status(u"上传完成."_s);
    ReloadPromotionRows();
    return true;
}

// ---- allocation ---------------------------------------------------------------------------------------------

int TfrmFyjsEdit::subtotalRow() const
{
    // The first row with sfxj 1 wins; the result is 0-based.
    const int f = tblft->FieldIndex(u"sfxj");
    for (int r = 0; r < tblft->RecordCount(); ++r)
        if (data::valueToInt(tblft->ValueAt(r, f)) == 1)
            return r;
    return -1;
}

void TfrmFyjsEdit::allocationBeforePost(data::DataSet& d)
{
    // hj is the sum of all service columns of the posted row.
    long long hj = 0;
    for (const QString& c : ServiceColumns())
        hj += d.FieldByName(c).AsLargeInt();
    d.FieldByName(u"hj").SetInteger(hj);
    // Posting the Subtotal row makes its hj the period's invoicing, which through SetFigure also
    // recomputes the balance.
    if (d.FieldByName(u"sfxj").AsInteger() == 1)
        SetFigure("bqkp", double(hj));
}

void TfrmFyjsEdit::allocationAfterPost(data::DataSet& d)
{
    // Loaded blocks re-entry: the Subtotal Post below fires AfterPost again, and ReloadAllocation
    // clears it so bulk copying does not recalculate for each row.
    if (!Loaded)
        return;
    Loaded = false;
    const auto done = qScopeGuard([this] { Loaded = true; });
    const int keep = d.RecNo();
    long long sums[6] = {};
    const int sfxj = d.FieldIndex(u"sfxj");
    // Sums the six drawn columns over every row except the Subtotal: rows with xxsj 200 and 300
    // give the Subtotal 500.
    for (int r = 0; r < d.RecordCount(); ++r) {
        if (data::valueToInt(d.ValueAt(r, sfxj)) == 1)
            continue;
        for (int i = 0; i < 6; ++i)
            sums[i] += data::valueToInt(d.ValueAt(r, d.FieldIndex(DrawnColumns()[i])));
    }
    // The Subtotal row is the one marked sfxj 1, wherever its xh puts it.
    const int sub = subtotalRow();
    if (sub >= 0) {
        d.SetRecNo(sub + 1);
        d.Edit();
        for (int i = 0; i < 6; ++i)
            d.FieldByName(DrawnColumns()[i]).SetInteger(sums[i]);
        // This Post goes through allocationBeforePost, so the Subtotal's hj and bqkp follow the
        // new sums.
        d.Post();
        recalcShare();
    }
    if (keep > 0)
        d.SetRecNo(keep);
}

std::vector<AllocationRow> TfrmFyjsEdit::allocationRows()
{
    tblft->CheckBrowseMode();
    std::vector<AllocationRow> rows;
    for (int r = 0; r < tblft->RecordCount(); ++r) {
        auto s = [&](const char16_t* f) { return tblft->StringAt(r, tblft->FieldIndex(f)); };
        auto n = [&](const QString& f) { return data::valueToInt(tblft->ValueAt(r, tblft->FieldIndex(f))); };
        AllocationRow row;
        row.br = s(u"br");
        row.yyid = s(u"yyid");
        row.yymc = s(u"yymc");
        row.cpx = s(u"cpx");
        for (int i = 0; i < kServiceColumns; ++i)
            row.amounts[i] = n(ServiceColumns()[i]);
        row.hj = n(u"hj"_s);
        row.sshj = data::valueToDouble(tblft->ValueAt(r, tblft->FieldIndex(u"sshj")));
        row.xh = n(u"xh"_s);
        row.sfxj = int(n(u"sfxj"_s));
        rows.push_back(row);
    }
    return rows;
}

void TfrmFyjsEdit::ReloadAllocation()
{
    // Clears Loaded so the copied rows do not trigger allocationAfterPost; recalcShare at the end
    // makes up for the skipped recalculation.
    Loaded = false;
    const auto done = qScopeGuard([this] { Loaded = true; });
    data::Query ft, sheet, dealer;
    // A single request returns the rows, then the sheet figures as result 2 and the dealer as
    // result 3.
    ft.SQL = ReloadAllocationSql(SheetId, SheetDealerId);
    WebDbTool->OpenSql(ft);
    WebDbTool->SelectResult(2, sheet);
    WebDbTool->SelectResult(3, dealer);
    tblft->EmptyTable();
    CopyRowsByName(ft, *tblft);
    if (sheet.Active() && !sheet.IsEmpty())
        loadFigures(sheet);
    if (dealer.Active() && !dealer.IsEmpty())
        SetFigure("fwfl", dealer.FieldByName(u"fwfl").AsFloat());
    recalcShare();
}

void TfrmFyjsEdit::btnHzdrClick()
{
    const FyjsSheet sheet{SheetId, SheetDealerId};
    data::Query save;
    // The current follow-up and promotion rows are saved first, promotion rows by delete then
    // reinsert, so the server-side summary works from what the grids show.
    save.SQL = SaveFollowUpRowsSql(sheet, followUpRows()) << PromotionDeleteSql(SheetId);
    for (const PromotionRow& r : promotionRows())
        save.SQL << PromotionInsert(sheet, r);
    WebDbTool->ExecSql(save);
    ReloadSheetFigures();
    data::Query count;
    count.SQL = QStringList{MissingPatientSql(SheetId)};
    WebDbTool->OpenSql(count);
    // Any follow-up row without a patient stops the import before the summary runs.
    if (count.FieldByName(u"cnt").AsInteger() > 0)
        return ShowWarning(u"手术跟台明细--->病人不能为空"_s);
    data::Query q;
    // The promotion sum goes with the summary so the Subtotal's tgfw matches the promotion rows.
    q.SQL = SummaryImportSql(sheet, chkfg_ft->isChecked(), promotionSum());
    WebDbTool->ExecSql(q);
    ReloadAllocation();
}

void TfrmFyjsEdit::btnAutoCalcClick()
{
    if (tblft->IsEmpty())
        return;
    const int keep = tblft->RecNo();
    QStringList unserved;
    const int sfxj = tblft->FieldIndex(u"sfxj");
    for (int r = 0; r < tblft->RecordCount(); ++r) {
        // The Subtotal row is skipped; each ordinary row's Post refreshes it through
        // allocationAfterPost.
        if (data::valueToInt(tblft->ValueAt(r, sfxj)) == 1)
            continue;
        tblft->SetRecNo(r + 1);
        tblft->Edit();
        for (int i = 0; i < 6; ++i) {
            const auto v = DrawCandidate(Candidates[size_t(i)], tb->value(), Random);
            // A column without a candidate keeps its old amount, and its title is listed once in
            // the warning however many rows miss.
            if (v)
                tblft->FieldByName(DrawnColumns()[i]).SetInteger(*v);
            else if (!unserved.contains(QString::fromUtf16(kServiceTitles[i + 3])))
                unserved << QString::fromUtf16(kServiceTitles[i + 3]);
        }
        tblft->Post();
    }
    tblft->SetRecNo(keep);
    if (!unserved.isEmpty())
        ShowWarning(u"以下项目的候选金额不足，未自动分摊："_s + unserved.join(u"、"_s));
}

bool TfrmFyjsEdit::grdftAcceptsKey(int Column) const
{
    // Out-of-range columns and an empty table take no keys.
    if (Column < 0 || size_t(Column) >= grdft->Columns().size() || tblft->IsEmpty())
        return false;
    const QString field = grdft->Columns()[size_t(Column)].FieldName;
    const bool manual = field == u"dyzx_kh"_s || field == u"dyzx_jp"_s || field == u"tgfw"_s;
    const bool subtotal = tblft->FieldByName(u"sfxj").AsInteger() == 1;
    // Ordinary rows take the six drawn columns, the Subtotal row the two consulting columns.
    if (subtotal)
        return manual && field != u"tgfw"_s;
    return DrawnColumns().contains(field);
}

void TfrmFyjsEdit::grdftEnter()
{
    // Enter does nothing unless the current row is being edited or inserted.
    if (tblft->State() != data::DataSetState::Edit && tblft->State() != data::DataSetState::Insert)
        return;
    tblft->Post();
    const int next = grdft->CurrentColumn() + 1;
    // Moves right only while a next column exists and it is not "合计".
    if (size_t(next) < grdft->Columns().size() && grdft->Columns()[size_t(next)].FieldName != u"hj"_s)
        grdft->SetCurrentColumn(next);
}

bool TfrmFyjsEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdft && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Enter and Return are consumed after running grdftEnter guarded; every other event goes
        // to the base class.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Guarded([this] { grdftEnter(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
