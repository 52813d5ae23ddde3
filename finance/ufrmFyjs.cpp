/*
 * Implements the fee-settlement sheet lists and their two dialogs. TfrmFyjsListBase holds what the
 * dealer list (TfrmFyjs) and the back-office list (TfrmJxsFyjsList) share: the review-state
 * filter, reading the current sheet's state, opening the sheet editor and running a state step.
 * Most state changes go through SheetStateStep. Given an action, the state read from the server
 * and the sheet id, it says whether the action is allowed, what to ask and which SQL to run. The
 * dealer list creates, submits, deletes and prints sheets, with TfrmFyjsNew choosing a new sheet's
 * date. The back-office list reviews through TfrmFyjsSh, undoes, returns and prints approval
 * forms.
 */
#include "finance/ufrmFyjs.h"

#include "app/session/Session.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "finance/FyjsPrint.h"
#include "finance/FyjsSql.h"
#include "finance/ufrmFyjsEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectGrid.h"
#include "platform/report/Report.h"
#include "server/uWebDbTool.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

bool HasRow(data::DataSet& d)
{
    return d.Active() && !d.IsEmpty();
}

QString RowDate(data::DataSet& d)
{
    // The row's rq date as yyyy-MM-dd, the form used by the editor and the report variables.
    return d.FieldByName(u"rq").AsDate().toString(u"yyyy-MM-dd"_s);
}

}  // namespace

// ---- shared -------------------------------------------------------------------------------------------------

TfrmFyjsListBase::TfrmFyjsListBase(QWidget* owner) : TfrmBaseList(owner)
{
    FilterLayout->addWidget(new QLabel(u"审核状态"_s, Panel1));
    edtzt = new QComboBox(Panel1);
    // Each item's data is its state value (9 all, 2 approved, 1 submitted, 0 being filled in), and
    // stateFilter returns it unchanged.
    for (auto [caption, value] : {std::pair{u"全部", 9}, {u"已审核", 2}, {u"送审", 1}, {u"填报", 0}})
        edtzt->addItem(QString::fromUtf16(caption), value);
    FilterLayout->addWidget(edtzt);
    grd->SetFooterVisible(false);
}

void TfrmFyjsListBase::addColumns(const std::vector<std::pair<const char*, const char16_t*>>& Columns)
{
    for (const auto& [field, title] : Columns) {
        ui::GridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.Title = QString::fromUtf16(title);
        // Every column is read-only; bm, dmc and fws are 130 wide and all others 80.
        c.Width = c.FieldName == u"bm"_s || c.FieldName == u"dmc"_s || c.FieldName == u"fws"_s ? 130 : 80;
        c.ReadOnly = true;
        // Any field ending in rq, for example shrq, gets a date display format.
        if (c.FieldName.endsWith(u"rq"_s))
            c.DisplayFormat = u"YYYY-MM-DD"_s;
        grd->AddColumn(c);
    }
    grd->ColumnsChanged();
}

int TfrmFyjsListBase::stateFilter() const
{
    return edtzt->currentData().toInt();
}

QString TfrmFyjsListBase::CurrentId() const
{
    // Empty when the list has no open row.
    return HasRow(*rsData) ? rsData->FieldByName(u"id").AsString() : QString();
}

bool TfrmFyjsListBase::ReadCurrentSheet()
{
    // The sheet is read again from the server instead of from the list row, so the steps judge its
    // current state. Returns false when there is no row or the sheet no longer exists.
    if (!HasRow(*rsData))
        return false;
    rs->Close();
    rs->SQL = QStringList{SheetSql(CurrentId())};
    WebDbTool->OpenSql(*rs);
    if (rs->IsEmpty())
        return false;
    // Kept in state_ for the step checks that follow the read.
    state_ = rs->FieldByName(u"shzt").AsInteger();
    return true;
}

void TfrmFyjsListBase::OpenEditor(int Mode)
{
    // Fields come from the list's current row, not the re-read sheet. FormShow runs before
    // ShowModal, as in the registered opener.
    TfrmFyjsEdit e(this);
    e.SheetNo = rsData->FieldByName(u"bm").AsString();
    e.SheetId = CurrentId();
    e.SheetDealerId = rsData->FieldByName(u"did").AsString();
    e.SheetDate = RowDate(*rsData);
    e.Mode = Mode;
    e.FormShow();
    ShowModal(e);
}

// In order, this re-reads the state, asks SheetStateStep, shows a refusal and stops, then asks the
// step's question if it has one. Only then does it run the step's SQL. Returns true only when the
// SQL ran, which callers use to requery. Action arrives as an int and is cast back to SheetAction.
bool TfrmFyjsListBase::RunStep(int Action)
{
    if (!ReadCurrentSheet())
        return false;
    const StateStep st = SheetStateStep(SheetAction(Action), state_, CurrentId());
    if (!st.Allowed) {
        ShowInfo(st.Refusal);
        return false;
    }
    if (!st.Question.isEmpty() && !AskYesNo(st.Question))
        return false;
    data::Query q;
    q.SQL = QStringList{st.Sql};
    WebDbTool->ExecSql(q);
    return true;
}

// ---- dealer list ---------------------------------------------------------------------------------------------

TfrmFyjs::TfrmFyjs(QWidget* owner) : TfrmFyjsListBase(owner)
{
    lblTitle->setText(u"费用结算"_s);
    btnNew->setText(u"新增申请单"_s);
    PrintPreview->hide();
    Print->hide();
    UpOneLevel->setText(u"导出到EXCEL"_s);
    BtnSs = addButton(u"送审"_s, 4);
    BtnPrintPreview = addButton(u"一键套打"_s);
    addColumns({{"rq", u"申请日期"}, {"bm", u"结算单号"}, {"shztmc", u"审核状态"}, {"shyj", u"审核意见"},
                {"czymc", u"申请人"}, {"kpje", u"开票金额"}, {"khdj", u"Orvane底价"}, {"cj", u"差价"},
                {"fwfl", u"服务费率(%)"}, {"bqfwf", u"本期服务费"}, {"sqjy", u"上期结余"}, {"bqkp", u"本期开票"},
                {"bqjy", u"本期结余"}});
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(btnDel, &QToolButton::clicked, this, [this] { Guarded([this] { btnDelClick(); }); });
    connect(BtnSs, &QToolButton::clicked, this, [this] { Guarded([this] { BtnSsClick(); }); });
    connect(BtnPrintPreview, &QToolButton::clicked, this, [this] { Guarded([this] { BtnPrintPreviewClick(); }); });
}

void TfrmFyjs::QueryData()
{
    rsData->Close();
    // The query is limited to the logged-in DealerId.
    rsData->SQL = QStringList{DealerSheetsSql({edtRq1->Date(), edtRq2->Date(), stateFilter(), DealerId})};
    WebDbTool->OpenSql(*rsData);
}

void TfrmFyjs::btnNewClick()
{
    TfrmFyjsNew dlg(this);
    if (ShowModal(dlg) != QDialog::Accepted)
        return;
    const QDate d = dlg.edtRQ->Date();
    rs->Close();
    rs->SQL = QStringList{SheetNumberSql(DealerId, DealerCode, d)};
    WebDbTool->OpenSql(*rs);
    // The next number for the chosen date comes from the server. A seq that SheetNumberRefusal
    // rejects stops here with its warning, and no sheet is made.
    const QString refusal = SheetNumberRefusal(rs->FieldByName(u"seq").AsInteger());
    if (!refusal.isEmpty())
        return ShowWarning(refusal);
    data::Query q;
    // The sheet is created with the bm just read, then the list is requeried.
    q.SQL = QStringList{NewSheetSql(DealerId, d, rs->FieldByName(u"bm").AsString(), OperatorId, OperatorName)};
    WebDbTool->ExecSql(q);
    QueryData();
    ShowInfo(u"新增成功"_s);
}

void TfrmFyjs::btnEditClick()
{
    if (!ReadCurrentSheet())
        return;
    // A refusal is only shown, not a stop: the editor still opens in the view mode the step chose.
    const StateStep st = SheetStateStep(SheetAction::Edit, CurrentState(), CurrentId());
    if (!st.Refusal.isEmpty())
        ShowInfo(st.Refusal);
    OpenEditor(st.ViewMode);
}

void TfrmFyjs::btnDelClick()
{
    if (RunStep(int(SheetAction::Delete)))
        QueryData();
}

void TfrmFyjs::BtnSsClick()
{
    if (RunStep(int(SheetAction::Submit)))
        QueryData();
}

void TfrmFyjs::BtnPrintPreviewClick()
{
    if (!ReadCurrentSheet())
        return;
    // A sheet below state 2, not yet approved, prints only after a confirmation.
    if (CurrentState() < 2 && !AskYesNo(u"该结算单还没有审核！\r是否确认打印？"_s))
        return;
    data::Query gtmx, tgfw, ft, cx1, cx2;
    // One call returns five result sets: the first opens into gtmx, and sets 2 to 5 go to the
    // other four in order.
    gtmx.SQL = OneClickPrintSql(CurrentId());
    WebDbTool->OpenSql(gtmx);
    WebDbTool->SelectResult(2, tgfw);
    WebDbTool->SelectResult(3, ft);
    WebDbTool->SelectResult(4, cx1);
    WebDbTool->SelectResult(5, cx2);
    report::Report r = report::LoadLayoutJson(FeeSheetLayoutJson());
    r.SetDataSet(u"gtmx"_s, &gtmx);
    r.SetDataSet(u"tgfw"_s, &tgfw);
    r.SetDataSet(u"ft"_s, &ft);
    r.SetDataSet(u"cx1"_s, &cx1);
    r.SetDataSet(u"cx2"_s, &cx2);
    const QString jsdh = rsData->FieldByName(u"bm").AsString();
    const QString rq = RowDate(*rsData);
    // The layout's jsdh and rq take the list row's number and date; any other name returns
    // nullopt.
    r.OnGetValue = [jsdh, rq](const QString& name) -> std::optional<QString> {
        if (name == u"jsdh"_s)
            return jsdh;
        if (name == u"rq"_s)
            return rq;
        return std::nullopt;
    };
    SendReport(r.Prepare(), true, window());
}

// ---- back-office list ----------------------------------------------------------------------------------------

TfrmJxsFyjsList::TfrmJxsFyjsList(QWidget* owner) : TfrmFyjsListBase(owner)
{
    lblTitle->setText(u"两票制服务费用结算"_s);
    btnNew->setText(u"新增申请单"_s);
    // New and delete are hidden on this list. The dealer filter is read-only and is filled only
    // through its picker.
    btnNew->hide();
    btnDel->hide();
    UpOneLevel->setText(u"导出到EXCEL"_s);
    FilterLayout->addWidget(new QLabel(u"经销商"_s, Panel1));
    edtKh = new TRzButtonEdit(Panel1);
    edtKh->setReadOnly(true);
    FilterLayout->addWidget(edtKh);
    BtnSh = addButton(u"审核"_s);
    BtnCxsh = addButton(u"撤消审核"_s);
    BtnLeft = addButton(u"退回"_s);
    BtnPrintAll = addButton(u"全部打印"_s);
    addColumns({{"dbm", u"经销商编码"}, {"dmc", u"经销商"}, {"fws", u"服务商"}, {"rq", u"申请日期"}, {"shrq", u"审核日期"},
                {"bm", u"结算单号"}, {"shztmc", u"审核状态"}, {"czymc", u"申请人"}, {"kpje", u"开票金额"},
                {"khdj", u"Orvane底价"}, {"cj", u"差价"}, {"fwfl", u"服务费率(%)"}, {"bqfwf", u"本期服务费"},
                {"sqjy", u"上期结余"}, {"bqkp", u"本期开票"}, {"bqjy", u"本期结余"}, {"bgf1", u"报告费1"},
                {"bgf2", u"报告费2"}});
    // The base's preview and print buttons print the approval form of the current sheet.
    disconnect(PrintPreview, nullptr, this, nullptr);
    // Drops every connection from these two buttons to this list before the approval-form handlers
    // are connected, so a click doesn't also run the base's print.
    disconnect(Print, nullptr, this, nullptr);
    connect(PrintPreview, &QToolButton::clicked, this, [this] { Guarded([this] { ApprovalForm(true); }); });
    connect(Print, &QToolButton::clicked, this, [this] { Guarded([this] { ApprovalForm(false); }); });
    connect(edtKh->Button(), &QToolButton::clicked, this, [this] {
        Guarded([this] {
            TfrmSelectBaseCode& p = EnsurePicker(DealerPicker);
            p.TableKey = u"DEALER"_s;
            p.ItemCaption = u"经销商"_s;
            p.SelectMode = 2;
            p.PickInto(*edtKh);
        });
    });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(BtnSh, &QToolButton::clicked, this, [this] { Guarded([this] { BtnShClick(); }); });
    connect(BtnCxsh, &QToolButton::clicked, this, [this] { Guarded([this] { BtnCxshClick(); }); });
    connect(BtnLeft, &QToolButton::clicked, this, [this] { Guarded([this] { BtnLeftClick(); }); });
    connect(BtnPrintAll, &QToolButton::clicked, this, [this] { Guarded([this] { BtnPrintClick(); }); });
}

void TfrmJxsFyjsList::QueryData()
{
    rsData->Close();
    // An empty dealer SID is passed when no dealer has been picked.
    rsData->SQL = QStringList{BackOfficeSheetsSql({edtRq1->Date(), edtRq2->Date(), stateFilter(), edtKh->SID()})};
    WebDbTool->OpenSql(*rsData);
}

void TfrmJxsFyjsList::btnEditClick()
{
    if (!ReadCurrentSheet())
        return;
    // Follows the dealer list's edit, but the view mode comes from the BackOfficeEdit rule.
    const StateStep st = SheetStateStep(SheetAction::BackOfficeEdit, CurrentState(), CurrentId());
    if (!st.Refusal.isEmpty())
        ShowInfo(st.Refusal);
    OpenEditor(st.ViewMode);
}

void TfrmJxsFyjsList::BtnShClick()
{
    if (!HasRow(*rsData))
        return;
    // The review dialog runs its own SQL; the list is requeried however the dialog closed.
    TfrmFyjsSh dlg(this);
    dlg.SheetId = CurrentId();
    ShowModal(dlg);
    QueryData();
}

void TfrmJxsFyjsList::BtnCxshClick()
{
    if (!RunStep(int(SheetAction::Undo)))
        return;
    ShowInfo(u"撤消成功"_s);
    QueryData();
}

void TfrmJxsFyjsList::BtnLeftClick()
{
    if (!RunStep(int(SheetAction::Return)))
        return;
    ShowInfo(u"退回成功"_s);
    QueryData();
}

void TfrmJxsFyjsList::btnDelClick()
{
    // Unlike the dealer delete, this skips the state read and the step's check. It asks its own
    // question and runs the Delete SQL built with state 0.
    if (!HasRow(*rsData) || !AskYesNo(u"将删除经结算单所有数据!\r是否确认?"_s))
        return;
    data::Query q;
    q.SQL = QStringList{SheetStateStep(SheetAction::Delete, 0, CurrentId()).Sql};
    WebDbTool->ExecSql(q);
    QueryData();
}

namespace {

// The approval form of the list's current row.
report::PreparedReport ApprovalOf(data::DataSet& Row)
{
    // The sheet's allocation rows fill the ft data set, and the list row's own fields fill the
    // variables.
    data::Query ft;
    ft.SQL = QStringList{AllocationRowsSql(Row.FieldByName(u"id").AsString())};
    WebDbTool->OpenSql(ft);
    report::Report r = report::LoadLayoutJson(ApprovalLayoutJson());
    r.SetDataSet(u"ft"_s, &ft);
    std::map<QString, QString> vars{{u"jsdh"_s, Row.FieldByName(u"bm").AsString()},
                                    {u"rq"_s, RowDate(Row)},
                                    {u"fwqj"_s, Row.FieldByName(u"fwqj").AsString()},
                                    {u"fws"_s, Row.FieldByName(u"fws").AsString()},
                                    {u"pss"_s, Row.FieldByName(u"dmc").AsString()}};
    // Each money field is passed through FyjsR2 and printed with exactly two decimals; for
    // example, 1234.5 prints as 1234.50.
    for (const char* f : {"sqjy", "bqfwf", "bqkp", "bqjy"})
        vars[QString::fromLatin1(f)] = QString::number(FyjsR2(Row.FieldByName(QString::fromLatin1(f)).AsFloat()), 'f', 2);
    // vars is copied into the lambda, so lookups don't depend on this function's locals.
    r.OnGetValue = [vars](const QString& name) -> std::optional<QString> {
        const auto it = vars.find(name);
        return it == vars.end() ? std::nullopt : std::optional<QString>(it->second);
    };
    return r.Prepare();
}

}  // namespace

void TfrmJxsFyjsList::ApprovalForm(bool Preview)
{
    if (!HasRow(*rsData))
        return;
    SendReport(ApprovalOf(*rsData), Preview, window());
}

void TfrmJxsFyjsList::BtnPrintClick()
{
    if (!HasRow(*rsData) || !AskYesNo(u"是否确定打印全部?"_s))
        return;
    // Walks every row from the first and prints each form without a dialog. Afterwards the cursor
    // goes back to the row that was current before the walk.
    const int keep = rsData->RecNo();
    for (rsData->First(); !rsData->Eof(); rsData->Next())
        SendReportWithoutDialog(ApprovalOf(*rsData));
    rsData->SetRecNo(keep);
}

// ---- dialogs ---------------------------------------------------------------------------------------------------

TfrmFyjsNew::TfrmFyjsNew(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"新增结算单"_s);
    auto* v = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(u"申请日期"_s, this));
    edtRQ = new TRzDateTimeEdit(this);
    // The server's date, not the computer's.
    edtRQ->SetDate(ServerTime.date());
    row->addWidget(edtRQ);
    v->addLayout(row);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(u"确定"_s, this);
    auto* cancel = new QPushButton(u"取消"_s, this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFyjsNew::Button1Click()
{
    // An invalid date keeps the dialog open.
    if (!edtRQ->Date().isValid()) {
        ShowWarning(u"日期不能为空"_s);
        return;
    }
    accept();
}

TfrmFyjsSh::TfrmFyjsSh(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"结算单审核"_s);
    auto* v = new QVBoxLayout(this);
    shtg = new QRadioButton(u"审核通过"_s, this);
    shbtg = new QRadioButton(u"审核不通过，退回修改"_s, this);
    v->addWidget(shtg);
    v->addWidget(shbtg);
    v->addWidget(new QLabel(u"审核意见"_s, this));
    edtShyj = new QTextEdit(this);
    v->addWidget(edtShyj);
    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(u"保存"_s, this);
    auto* close = new QPushButton(u"关闭"_s, this);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    v->addLayout(buttons);
    connect(shtg, &QRadioButton::clicked, this, [this] { shtgClick(); });
    connect(shbtg, &QRadioButton::clicked, this, [this] { shbtgClick(); });
    connect(save, &QPushButton::clicked, this, [this] { Guarded([this] { RzButton1Click(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmFyjsSh::shtgClick()
{
    // The opinion is replaced only when it is empty or holds the other choice's stock text, so a
    // typed opinion survives a switch.
    const QString t = edtShyj->toPlainText();
    if (t.isEmpty() || t == u"审核不通过，退回修改"_s)
        edtShyj->setPlainText(u"审核通过"_s);
}

void TfrmFyjsSh::shbtgClick()
{
    // Same rule as shtgClick, the other way round.
    const QString t = edtShyj->toPlainText();
    if (t.isEmpty() || t == u"审核通过"_s)
        edtShyj->setPlainText(u"审核不通过，退回修改"_s);
}

void TfrmFyjsSh::RzButton1Click()
{
    // One of the two choices is required. The SQL is built with state 0, the operator and the
    // opinion text, and the dialog accepts once it has run.
    if (!shtg->isChecked() && !shbtg->isChecked()) {
        ShowWarning(u"请选择审核通过或审核不通过"_s);
        return;
    }
    const SheetAction a = shtg->isChecked() ? SheetAction::ReviewPass : SheetAction::ReviewFail;
    data::Query q;
    q.SQL = QStringList{SheetStateStep(a, 0, SheetId, OperatorId, OperatorName, edtShyj->toPlainText()).Sql};
    WebDbTool->ExecSql(q);
    ShowInfo(u"审核成功"_s);
    accept();
}
