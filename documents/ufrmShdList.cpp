/*
 * Lists receipt documents for the current DealerId within a span of months, picked in four year
 * and month combo boxes, and runs new, view and delete from the toolbar. InitFrame fills the
 * combos from the server date. QueryData turns them into two yyyymm bounds for ShdListSql and
 * opens rsData. Each button handler reads the id under rsData's cursor and re-reads that record
 * into rs before deciding anything. Deletion checks the record's date, consignment flag and k3
 * flag, then sends its delete, log and stock-request statements as one batch.
 */
#include "documents/ufrmShdList.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "documents/FhdListSql.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/uVouchSql.h"
#include "server/uWebDbTool.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

QComboBox* Combo(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

// Packs year and month into one comparable integer. For example, year 2015 with month 3 gives
// 2015*100+3 = 201503, so any later month compares greater.
int Month(const QComboBox* Year, const QComboBox* Month) { return Year->currentData().toInt() * 100 + Month->currentData().toInt(); }

}  // namespace

TfrmShdList::TfrmShdList(QWidget* owner) : TfrmBaseList(owner) {
    DictKey = QStringLiteral("SHD_LIST");
    lblTitle->setText(QStringLiteral("收货单"));
    // Hides every widget the base list put in the filter row; the month range widgets are then
    // inserted in front of that row.
    for (int i = 0; i < FilterLayout->count(); ++i)
        if (QWidget* w = FilterLayout->itemAt(i)->widget()) w->hide();
    edtnd = Combo(Panel1, "edtnd");
    edtyf = Combo(Panel1, "edtyf");
    edtNd2 = Combo(Panel1, "edtNd2");
    edtYf2 = Combo(Panel1, "edtYf2");
    int at = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{edtnd, new QLabel(QStringLiteral("年"), Panel1), edtyf,
                                                      new QLabel(QStringLiteral("月 至"), Panel1), edtNd2,
                                                      new QLabel(QStringLiteral("年"), Panel1), edtYf2,
                                                      new QLabel(QStringLiteral("月"), Panel1)})
        FilterLayout->insertWidget(at++, w);
    // Routes each toolbar button's click through Guarded rather than calling the handler directly.
    auto bind = [this](QToolButton* b, void (TfrmShdList::*handler)()) {
        connect(b, &QToolButton::clicked, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    bind(btnNew, &TfrmShdList::btnNewClick);
    bind(btnEdit, &TfrmShdList::btnEditClick);
    bind(btnDel, &TfrmShdList::btnDelClick);
}

void TfrmShdList::InitFrame() {
    TfrmBaseList::InitFrame();
    const QDate today = ServerTime.date();
    for (QComboBox* c : {edtnd, edtNd2}) {
        c->clear();
        // std::max keeps at least the 2015 entry. If the server year is earlier, findData returns
        // -1, which leaves no selection, and QueryData then does nothing.
        for (int y = 2015; y <= std::max(2015, today.year()); ++y) c->addItem(QString::number(y), y);
        c->setCurrentIndex(c->findData(today.year()));
    }
    for (QComboBox* c : {edtyf, edtYf2}) {
        c->clear();
        for (int m = 1; m <= 12; ++m) c->addItem(QString::number(m), m);
        c->setCurrentIndex(c->findData(today.month()));
    }
}

void TfrmShdList::QueryData() {
    // Only the start combos are tested; the end year and month are read as they stand.
    if (edtnd->currentIndex() < 0 || edtyf->currentIndex() < 0) return;
    rsData->Close();
    rsData->SQL = QStringList{ShdListSql(DealerId, Month(edtnd, edtyf), Month(edtNd2, edtYf2))};
    WebDbTool->OpenSql(*rsData);
}

void TfrmShdList::btnNewClick() {
    OpenDocumentEditor(QStringLiteral("TfrmShdEdit"), 1, 0, QString());
    QueryData();
}

void TfrmShdList::btnEditClick() {
    // With no open or non-empty result there is no current row to take an id from.
    if (!rsData->Active() || rsData->IsEmpty()) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    rs->Close();
    rs->SQL = QStringList{QStringLiteral("select * from shd where id=") + QuotedStr(id)};
    WebDbTool->OpenSql(*rs);
    RefreshServerTime();
    QString text = QStringLiteral("收货单禁止修改，可以删除后重新录入") + QStringLiteral("\r\n");
    if (!rs->IsEmpty()) {
        if (!InPrevMonthWindow(ServerTime, rs->FieldByName(u"rq").AsDateTime())) text += QStringLiteral("超过修改时限不能修改\r\n");
        if (rs->FieldByName(u"tbk3").AsInteger() > 0) text += QStringLiteral("已经同同步到k3,不能修改\r\n");
    }
    // The warning is shown even when neither time-limit nor k3 note applies. The editor is then
    // still opened with this id and mode argument 2.
    ShowWarning(text);
    OpenDocumentEditor(QStringLiteral("TfrmShdEdit"), 1, 2, id);
    QueryData();
}

void TfrmShdList::btnDelClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    rs->Close();
    rs->SQL = QStringList{QStringLiteral("select * from shd where id=") + QuotedStr(id)};
    WebDbTool->OpenSql(*rs);
    // When the record no longer exists, the list is refreshed instead of deleting.
    if (rs->IsEmpty()) return QueryData();
    RefreshServerTime();
    const QDateTime rq = rs->FieldByName(u"rq").AsDateTime();
    QString text;
    // The date must equal the server's date. Unless IsOutWarehouse, it must also pass
    // InPrevMonthWindow. Each failed check adds its own line to the message.
    if (rq.date() != ServerTime.date()) text += QStringLiteral("单据日期超过修改时限\r\n");
    if (!IsOutWarehouse && !InPrevMonthWindow(ServerTime, rq)) text += QStringLiteral("单据日期超过修改时限\r\n");
    if (rs->FieldByName(u"jckcbz").AsInteger() == 1) text += QStringLiteral("代销库收货单系统自动生成,不能删除\r\n");
    if (rs->FieldByName(u"tbk3").AsInteger() > 0) text += QStringLiteral("已经同步到k3系统,不能删除\r\n");
    // Any collected message stops the delete before the confirmation question.
    if (!text.isEmpty()) return ShowError(text);
    if (!AskYesNo(QStringLiteral("确认要删除该单据吗？"))) return;
    btnDel->setEnabled(false);
    // The destructor re-enables the delete button on every exit from here on, including an
    // exception from ExecSql.
    struct Enable {
        QToolButton* b;
        ~Enable() { b->setEnabled(true); }
    } enable{btnDel};
    data::Query batch;
    batch.SQL = ShdListDeleteSql(DealerId, id, rs->FieldByName(u"fhdid").AsString(), rs->FieldByName(u"jckcshdid").AsString());
    AddSysLog(batch, QStringLiteral("删除收货单"), id, rs->FieldByName(u"bm").AsString(), QStringLiteral("shd"));
    AddStockRequest(batch, DealerId);
    // Log, stock request and deletes go to the server in one ExecSql call.
    WebDbTool->ExecSql(batch);
    btnQry->click();
}
