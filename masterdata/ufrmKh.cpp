/*
 * Shows the company list with its filters and, for the selected company, its yearly business
 * policies and review sheets in two tabs. For the head office the list follows the region tree.
 * For any other company InitFrame removes the tree, the editing buttons and the policy toolbar,
 * and loads the list at once. LoadData fetches rows from the server, ApplyFilter narrows them on
 * the client, and a click on a row loads both detail tabs in one request. Each write goes through
 * ExecLogged and then reloads the affected tab.
 */
#include "masterdata/ufrmKh.h"

#include "app/session/Session.h"
#include "common/Des.h"
#include "common/Settings.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "masterdata/KhListSql.h"
#include "masterdata/ufrmKhBatchUpdate.h"
#include "masterdata/ufrmKhEdit.h"
#include "masterdata/ufrmKh_ZcEdit.h"
#include "masterdata/ufrmKh_infoEdit.h"
#include "server/uWebDbTool.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// True only for an open data set with at least one row; each action that reads a current row
// checks this first.
bool HasRow(data::DataSet& DataSet)
{
    return DataSet.Active() && DataSet.RecordCount() > 0;
}

// Each entry pairs a caption with the value kept as item data, which ApplyFilter reads through
// currentData.
QComboBox* NewValueCombo(QWidget* Parent, std::initializer_list<std::pair<const char*, const char*>> Entries)
{
    auto* box = new QComboBox(Parent);
    for (const auto& [caption, value] : Entries)
        box->addItem(QString::fromUtf8(caption), QString::fromUtf8(value));
    return box;
}

ui::DBGrid* NewDetailGrid(QWidget* Parent, data::Query* DataSet)
{
    auto* g = new ui::DBGrid(Parent);
    g->SetReadOnly(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->SetDataSet(DataSet);
    return g;
}

// One entry of the system log with the request.
void ExecLogged(const QStringList& Sql, const QString& Operation, const QString& DocId, const QString& Table)
{
    // The log entry is added to the same query, so the change and its log line go to the server in
    // one request.
    data::Query q;
    q.SQL = Sql;
    AddSysLog(q, SessionLogEntry(Operation, DocId, Table));
    WebDbTool->ExecSql(q);
}

}  // namespace

TfrmKh::TfrmKh(QWidget* owner)
    : TfrmBaseCode(owner), rszc(new data::Query(this)), rsspb(new data::Query(this))
{
    // Companies are never deleted here, and the regions are kept on their own page.
    delete btnNewCls.data();
    delete btnDel.data();
    lblTitle->setText(u"经销商管理"_s);
    // The three new buttons go right after Print, in the order reset password, review sheet, batch
    // update.
    const int after = RzToolbar1->findChildren<QToolButton*>().indexOf(btnPrint.data());
    btnCzmm = addButton(u"重置密码"_s, [this] { btnCzmmClick(); }, after + 1);
    btnSpzl = addButton(u"评审表"_s, [this] { btnSpzlClick(); }, after + 2);
    btnBatchUpdate = addButton(u"数据更新"_s, [this] { btnBatchUpdasteClick(); }, after + 3);

    auto* title = static_cast<QHBoxLayout*>(pnlTitle->layout());
    auto addFilter = [this, title](const QString& caption, QWidget* w) {
        title->addWidget(new QLabel(caption, pnlTitle));
        title->addWidget(w);
    };
    edtCpbm = new QLineEdit(pnlTitle);
    edtCpmc = new QLineEdit(pnlTitle);
    // "全部" carries an empty value here and for the type combo, so that condition drops out of the
    // filter text.
    edtSCBZ = NewValueCombo(pnlTitle, {{"全部", ""}, {"有效", "0"}, {"无效", "1"}});
    edtspbzt = NewValueCombo(pnlTitle, {{"全部", "0"}, {"已录入", "1"}, {"已送审", "2"}, {"审批通过", "8"}});
    edtType = NewValueCombo(pnlTitle, {{"全部", ""}, {"经销商", "1"}, {"外库", "3"}, {"代销", "5"}, {"配送", "6"}});
    chkJgsh = new QCheckBox(u"价格待审"_s, pnlTitle);
    // Checked by default. The box has no signal connected, so its state takes effect only at the
    // next LoadData.
    chkJgsh->setChecked(true);
    addFilter(u"经销商编码"_s, edtCpbm);
    addFilter(u"经销商名称"_s, edtCpmc);
    addFilter(u"有效标志"_s, edtSCBZ);
    addFilter(u"报审表状态"_s, edtspbzt);
    addFilter(u"经销商类型"_s, edtType);
    title->addWidget(chkJgsh);
    title->addStretch();
    // Code, name and the three combos narrow the loaded rows immediately, without a server round
    // trip.
    for (QLineEdit* e : {edtCpbm, edtCpmc})
        connect(e, &QLineEdit::textChanged, this, [this] { Guarded([this] { ApplyFilter(); }); });
    for (QComboBox* c : {edtSCBZ, edtspbzt, edtType})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { Guarded([this] { ApplyFilter(); }); });

    pgDetail = new QTabWidget(pnlDetail);
    auto tab = [this](const QString& caption, QWidget*& page, QWidget*& toolbar) {
        page = new QWidget(pgDetail);
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        toolbar = NewToolbar(page);
        l->addWidget(toolbar);
        pgDetail->addTab(page, caption);
        return l;
    };
    auto toolButton = [this](QWidget* toolbar, const QString& caption, void (TfrmKh::*handler)()) {
        QToolButton* b = AddToolButton(toolbar, caption);
        // The handler is a member-function pointer so each detail button runs its slot inside
        // Guarded.
        connect(b, &QToolButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
        return b;
    };
    QVBoxLayout* zc = tab(u"商业政策"_s, tbZc, tlbZc);
    toolButton(tlbZc, u"新增"_s, &TfrmKh::btnNewzcClick);
    // Kept in a QPointer so the double-click handler can check that the button still exists and is
    // enabled before editing.
    btnEdtzc = toolButton(tlbZc, u"修改"_s, &TfrmKh::btnEdtzcClick);
    toolButton(tlbZc, u"删除"_s, &TfrmKh::btnDelzcClick);
    grdzc = NewDetailGrid(tbZc, rszc);
    zc->addWidget(grdzc);
    QVBoxLayout* spb = tab(u"审批表"_s, tbSpb, tlbSpb);
    toolButton(tlbSpb, u"新增"_s, &TfrmKh::btnNewSpbClick);
    toolButton(tlbSpb, u"修改"_s, &TfrmKh::btnEditSpbClick);
    toolButton(tlbSpb, u"删除"_s, &TfrmKh::btnDelSpbClick);
    toolButton(tlbSpb, u"审批通过"_s, &TfrmKh::btnShspbClick);
    grdspb = NewDetailGrid(tbSpb, rsspb);
    for (auto [field, caption, width] : {std::tuple{"nd", "年度", 80}, {"ZTMC", "状态", 100}}) {
        ui::GridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.Title = QString::fromUtf8(caption);
        c.Width = width;
        grdspb->AddColumn(c);
    }
    grdspb->ColumnsChanged();
    spb->addWidget(grdspb);
    static_cast<QVBoxLayout*>(pnlDetail->layout())->addWidget(pgDetail);

    // Details load on a mouse click on a row, not on other changes of the current row.
    connect(grd, &QAbstractItemView::clicked, this, [this] { Guarded([this] { LoadDealerDetails(); }); });
    connect(grdzc, &ui::DBGrid::CellDblClick, this, [this] {
        if (btnEdtzc && btnEdtzc->isEnabled())
            Guarded([this] { btnEdtzcClick(); });
    });
    connect(grdspb, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { btnEditSpbClick(); }); });
}

void TfrmKh::InitFrame()
{
    TfrmBaseCode::InitFrame();
    // The policy columns come from the "DEALER_ZC_LIST" setup; the sheet grid's two columns are
    // fixed in the constructor.
    SetupGridColumns(u"DEALER_ZC_LIST"_s, *grdzc, nullptr);
    if (IsBackOffice) {
        // The whole company list of the root to start with.
        if (tvCls->topLevelItemCount() > 0)
            tvCls->setCurrentItem(tvCls->topLevelItem(0));
        return;
    }
    tvCls->hide();
    // Other companies may not add, edit, reset passwords, open sheets from the toolbar or
    // batch-update; after deletion the QPointers read null.
    for (auto* b : {btnNewDtl.data(), btnEdit.data(), btnCzmm.data(), btnSpzl.data(), btnBatchUpdate.data()})
        delete b;
    // Without the policy toolbar, policies are read-only for non-head-office companies.
    delete tlbZc;
    // The detail tabs appear only when DealerSpbvsb is set.
    pgDetail->setVisible(DealerSpbvsb);
    // With the tree hidden, the list is loaded here directly.
    LoadData();
}

void TfrmKh::LoadClassTree()
{
    // The tree query is built from DealerId, so each company sees its own regions.
    LoadTree(DealerRegionTreeSql(DealerId), true);
}

void TfrmKh::LoadData()
{
    DealerListFilter f;
    f.BackOffice = IsBackOffice;
    f.DealerId = DealerId;
    // The pending-price box, region id and region path shape the server query; the text filters
    // are applied afterwards to the loaded rows.
    f.PendingOnly = chkJgsh->isChecked();
    f.RegionId = CategoryId;
    f.RegionPath = CategoryPath;
    LoadRecords(DealerListSql(f));
    ApplyFilter();
    // The detail sets are closed so no policies or sheets from the previous list remain on screen.
    rszc->Close();
    rsspb->Close();
}

void TfrmKh::ApplyFilter()
{
    DealerClientFilter f;
    f.Code = edtCpbm->text();
    f.Name = edtCpmc->text();
    f.Validity = edtSCBZ->currentData().toString();
    f.State = edtspbzt->currentData().toString();
    f.Type = edtType->currentData().toString();
    // An empty text means no condition is chosen, and filtering is switched off rather than
    // applying an empty filter.
    const QString text = DealerClientFilterText(f);
    rsData->SetFilter(text);
    rsData->SetFiltered(!text.isEmpty());
}

bool TfrmKh::hasDealer() const
{
    return HasRow(*rsData);
}

QString TfrmKh::dealerId() const
{
    // The id of the current row, or an empty string when the list has no rows.
    return hasDealer() ? rsData->FieldByName(u"id").AsString() : QString();
}

void TfrmKh::LoadDealerDetails()
{
    if (!hasDealer())
        return;
    rszc->Close();
    // One batch fills both tabs: the first result opens into rszc, and SelectResult(2) reads the
    // second into rsspb.
    rszc->SQL = DealerDetailsSql(dealerId());
    WebDbTool->OpenSql(*rszc);
    WebDbTool->SelectResult(2, *rsspb);
}

void TfrmKh::LoadPolicies()
{
    rszc->Close();
    rszc->SQL = QStringList{DealerPoliciesSql(dealerId())};
    WebDbTool->OpenSql(*rszc);
}

void TfrmKh::LoadReviewSheets()
{
    rsspb->Close();
    rsspb->SQL = QStringList{DealerSheetsSql(dealerId())};
    WebDbTool->OpenSql(*rsspb);
}

TfrmBaseCodeEdit* TfrmKh::NewRecordEditor()
{
    return new TfrmKhEdit(this);
}

void TfrmKh::btnEditClick()
{
    if (!hasDealer())
        return;
    // Mode 1 opens the editor on the current company.
    editRecord(1, dealerId(), QString(), QString());
}

void TfrmKh::btnCzmmClick()
{
    if (!hasDealer() || !AskYesNo(u"是否确认重置密码？"_s))
        return;
    // The new password is the company code encrypted with the configured key and stored as hex,
    // the same form a new company gets on save.
    const QString cipher = DesEncryptHex(rsData->FieldByName(u"bm").AsString(), Settings().PasswordKey);
    ExecLogged({ResetDealerPasswordSql(dealerId(), cipher)}, u"经销商重置密码"_s, dealerId(), u"dealer"_s);
    ShowInfo(u"重置密码成功"_s);
}

void TfrmKh::openSheet(const QString& SheetId)
{
    TfrmKh_infoEdit dlg(this);
    dlg.SheetId = SheetId;
    dlg.Mode = 1;
    ShowModal(dlg);
}

void TfrmKh::btnSpzlClick()
{
    // The sheet created with the company carries the company's id.
    openSheet(dealerId());
}

void TfrmKh::btnBatchUpdasteClick()
{
    TfrmKhBatchUpdate dlg(this);
    ShowModal(dlg);
}

void TfrmKh::btnNewzcClick()
{
    if (!hasDealer())
        return;
    TfrmKh_ZcEdit dlg(this);
    // The year defaults to the server's current year.
    dlg.edtND->setValue(ServerTime.date().year());
    if (ShowModal(dlg) != QDialog::Accepted)
        return;
    // A new policy has no id yet, so the first member is left empty.
    const PolicyRow r{{}, dlg.edtND->value(), dlg.edtFHZB->Value(), dlg.edtHKZB->Value(), dlg.edtSSZB->Value(), dlg.edtFL->Value()};
    ExecLogged({InsertPolicySql(dealerId(), r)}, u"新增商业政策"_s, QString(), u"dealer_zc"_s);
    // Only the policy tab is reloaded.
    LoadPolicies();
}

void TfrmKh::btnEdtzcClick()
{
    if (!hasDealer() || !HasRow(*rszc))
        return;
    TfrmKh_ZcEdit dlg(this);
    // The dialog is prefilled from the current policy row, whose id is read after the dialog so
    // the update targets that row.
    dlg.edtND->setValue(rszc->FieldByName(u"nd").AsInteger());
    dlg.edtFHZB->SetValue(rszc->FieldByName(u"fhzb").AsFloat());
    dlg.edtHKZB->SetValue(rszc->FieldByName(u"hkzb").AsFloat());
    dlg.edtSSZB->SetValue(rszc->FieldByName(u"sszb").AsFloat());
    dlg.edtFL->SetValue(rszc->FieldByName(u"fl").AsFloat());
    if (ShowModal(dlg) != QDialog::Accepted)
        return;
    const QString id = rszc->FieldByName(u"id").AsString();
    const PolicyRow r{id, dlg.edtND->value(), dlg.edtFHZB->Value(), dlg.edtHKZB->Value(), dlg.edtSSZB->Value(), dlg.edtFL->Value()};
    ExecLogged({UpdatePolicySql(r)}, u"新增商业政策"_s, id, u"dealer_zc"_s);
    LoadPolicies();
}

void TfrmKh::btnDelzcClick()
{
    if (!hasDealer() || !HasRow(*rszc) || !AskYesNo(u"确认要删除该政策？"_s))
        return;
    const QString id = rszc->FieldByName(u"id").AsString();
    ExecLogged({DeletePolicySql(id)}, u"删除商业政策"_s, id, u"dealer_zc"_s);
    // After a delete both detail tabs are reloaded.
    LoadDealerDetails();
}

void TfrmKh::btnNewSpbClick()
{
    if (!hasDealer())
        return;
    QInputDialog dlg(this);
    dlg.setWindowTitle(u"请输入年度"_s);
    dlg.setLabelText(u"年度"_s);
    dlg.setInputMode(QInputDialog::IntInput);
    // The range is 1900 to 9999, and the default is the server's year.
    dlg.setIntRange(1900, 9999);
    dlg.setIntValue(ServerTime.date().year());
    // A cancelled dialog adds nothing.
    if (ShowModal(dlg) != QDialog::Accepted)
        return;
    ExecLogged({InsertSheetSql(dealerId(), dlg.intValue())}, u"新增审批表"_s, QString(), u"dealer_info"_s);
    LoadReviewSheets();
}

void TfrmKh::btnEditSpbClick()
{
    if (!hasDealer() || !HasRow(*rsspb))
        return;
    openSheet(rsspb->FieldByName(u"id").AsString());
    // The sheet list is reloaded after the dialog closes so that a changed state shows.
    LoadReviewSheets();
}

void TfrmKh::btnDelSpbClick()
{
    if (!hasDealer() || !HasRow(*rsspb) || !AskYesNo(u"确认要删除该审批表？"_s))
        return;
    const QString id = rsspb->FieldByName(u"id").AsString();
    ExecLogged({DeleteSheetSql(id)}, u"删除审批表"_s, id, u"dealer_info"_s);
    LoadReviewSheets();
}

void TfrmKh::btnShspbClick()
{
    if (!hasDealer() || !HasRow(*rsspb))
        return;
    // A company that sees its own sheets may not approve them.
    if (!IsBackOffice) {
        ShowWarning(u"只有总部可以审批评审表"_s);
        return;
    }
    if (!AskYesNo(u"确认要设为审批通过？"_s))
        return;
    const QString id = rsspb->FieldByName(u"id").AsString();
    // ApproveSheetSql gives a statement list for the sheet and the company, sent with one log
    // entry and no table name.
    ExecLogged(ApproveSheetSql(id, dealerId()), u"审核审批表"_s, id, QString());
    ShowInfo(u"审核成功"_s);
    LoadReviewSheets();
}
