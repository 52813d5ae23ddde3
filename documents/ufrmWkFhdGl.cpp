// The outside-warehouse shipment management page.
#include "documents/ufrmWkFhdGl.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "documents/DdQxSql.h"
#include "documents/ufrmFhdEditJg.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFrameRegistry.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "server/uWebDbTool.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSplitter>

TfrmWkFhdGl::TfrmWkFhdGl(QWidget* owner) : TfrmBaseList(owner) {
    DictKey = QStringLiteral("WKFHDGL_LIST");
    lblTitle->setText(QStringLiteral("外库发货单管理"));
    // Unused buttons are destroyed, not hidden, so their QPointer members become null afterwards.
    for (QPointer<QToolButton>* b : {&btnNew, &UpOneLevel, &PrintPreview, &Print}) delete b->data();
    btnDel->setVisible(false);
    btnEdit->setText(QStringLiteral("修改价格"));
    BtnOK = addButton(QStringLiteral("设置为优惠发货单"));
    RzToolButton1 = addButton(QStringLiteral("设置为优惠完成"));
    RzToolButton3 = addButton(QStringLiteral("取消优惠完成"));
    RzToolButton2 = addButton(QStringLiteral("销售确认"));

    FilterLayout->addWidget(new QLabel(QStringLiteral("外    库"), Panel1));
    edtKh = new TRzButtonEdit(Panel1);
    edtKh->setObjectName(QStringLiteral("edtKh"));
    edtKh->setReadOnly(true);
    FilterLayout->addWidget(edtKh);
    FilterLayout->addWidget(new QLabel(QStringLiteral("类型"), Panel1));
    edtLx = new QComboBox(Panel1);
    edtLx->setObjectName(QStringLiteral("edtLx"));
    edtLx->addItem(QStringLiteral("全部"), QStringLiteral("9"));
    edtLx->addItem(QStringLiteral("正常"), QStringLiteral("0"));
    edtLx->addItem(QStringLiteral("优惠-未完成"), QStringLiteral("1"));
    edtLx->addItem(QStringLiteral("优惠-已完成"), QStringLiteral("2"));
    FilterLayout->addWidget(edtLx);
    FilterLayout->addStretch(1);
    // The legend swatches use the same green that SetRowColours applies to reviewed rows, and
    // white for the others.
    for (auto [text, colour] : {std::pair{"已审核", "#C0DCC0"}, std::pair{"未审核", "#FFFFFF"}}) {
        auto* box = new QLabel(Panel1);
        box->setFixedSize(16, 16);
        box->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray").arg(QLatin1String(colour)));
        FilterLayout->addWidget(box);
        FilterLayout->addWidget(new QLabel(QString::fromUtf8(text), Panel1));
    }

    // The lines query and grid belong to this page. grdCellClick fills them with the lines of the
    // last clicked header row.
    rsDatamx = new data::Query;
    rsDatamx->setParent(this);
    grdmx = new ui::DBGrid(this);
    grdmx->setObjectName(QStringLiteral("grdmx"));
    grdmx->SetReadOnly(true);
    grdmx->SetDataSet(rsDatamx);
    grdmx->SetPopupMenu(new QMenu(this));
    // Only when the page layout is a box layout are the two grids put into a vertical splitter
    // where grd stood, or at the end if grd was not in that box. Otherwise grdmx is never placed.
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
        const int at = box->indexOf(grd);
        auto* splitter = new QSplitter(Qt::Vertical, this);
        if (at >= 0) {
            box->removeWidget(grd);
            box->insertWidget(at, splitter, 1);
        } else {
            box->addWidget(splitter, 1);
        }
        splitter->addWidget(grd);
        splitter->addWidget(grdmx);
    }
    // Reviewed shipments stand out (clMoneyGreen).
    grd->SetRowColours([this](int row) {
        ui::RowColours c;
        // A row turns green when its shrid is not empty. If the column is missing, every row keeps
        // the default colours.
        const int f = rsData->FieldIndex(u"shrid");
        if (f >= 0 && !data::valueToString(rsData->ValueAt(row, f)).isEmpty()) c.Background = QColor(0xC0, 0xDC, 0xC0);
        return c;
    });
    // Drops the grid's existing connections to this page, so only the two handlers below react to
    // clicks and double-clicks.
    grd->disconnect(this);
    connect(grd, &ui::DBGrid::CellDblClick, this, [this] { Guarded([this] { grdDblClick(); }); });
    connect(grd, &QAbstractItemView::clicked, this, [this] { Guarded([this] { grdCellClick(); }); });
    auto bind = [this](QToolButton* b, void (TfrmWkFhdGl::*h)()) {
        connect(b, &QToolButton::clicked, this, [this, h] { Guarded([this, h] { (this->*h)(); }); });
    };
    bind(btnEdit, &TfrmWkFhdGl::btnEditClick);
    bind(BtnOK, &TfrmWkFhdGl::BtnOKClick);
    bind(RzToolButton1, &TfrmWkFhdGl::RzToolButton1Click);
    bind(RzToolButton2, &TfrmWkFhdGl::RzToolButton2Click);
    bind(RzToolButton3, &TfrmWkFhdGl::RzToolButton3Click);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { edtKhButtonClick(); }); });
}

void TfrmWkFhdGl::InitFrame() {
    TfrmBaseList::InitFrame();
    // The lines grid takes its columns from the FHDMX_CX dictionary entry and uses its own popup
    // menu.
    SetupGridColumns(QStringLiteral("FHDMX_CX"), *grdmx, grdmx->PopupMenu());
    // The server's day, not the computer's clock.
    const QDate today = ServerTime.isValid() ? ServerTime.date() : QDate();
    edtRq1->SetDate(today);
    edtRq2->SetDate(today);
}

void TfrmWkFhdGl::QueryData() {
    // While Loading is set, one call is skipped and clears the flag. The call after that queries.
    if (Loading) {
        Loading = false;
        return;
    }
    // Nothing is listed until an outside warehouse has been picked.
    if (edtKh->SID().isEmpty()) return ShowError(QStringLiteral("请选择外库"));
    rsDatamx->Close();
    // The previous lines are cleared and the grid is disabled while the query runs. The guard
    // re-enables the grid on every exit, including when OpenSql throws.
    grd->setEnabled(false);
    struct Enable {
        QWidget* w;
        ~Enable() { w->setEnabled(true); }
    } enable{grd};
    rsData->Close();
    rsData->SQL = QStringList{OutsideShipmentListSql(edtKh->SID(), edtLx->currentData().toString(), edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmWkFhdGl::edtKhButtonClick() {
    TfrmSelectBaseCode& p = EnsurePicker(DealerPicker);
    p.TableKey = QStringLiteral("DEALER");
    p.ItemCaption = QStringLiteral("经销商");
    p.SelectMode = 2;
    p.HeadWarehousesOnly = false;
    // A successful pick starts the query at once through the query button.
    if (p.PickInto(*edtKh)) btnQry->click();
}

void TfrmWkFhdGl::grdCellClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    rsDatamx->Close();
    rsDatamx->SQL = QStringList{OutsideShipmentLinesSql(rsData->FieldByName(u"id").AsString())};
    WebDbTool->OpenSql(*rsDatamx);
}

void TfrmWkFhdGl::grdDblClick() {
    if (!rsData->Active() || rsData->IsEmpty()) return;
    // Opens the shipment editor in mode 2 with the row's lx and id.
    OpenDocumentEditor(QStringLiteral("TfrmFhdEdit"), rsData->FieldByName(u"lx").AsInteger(), 2,
                       rsData->FieldByName(u"id").AsString());
}

// Reads the current row's shipment into rs. The statements in More go in the same request and come
// back as result 2 onward. Returns false when there is no current row or no matching shipment.
bool TfrmWkFhdGl::readShipment(QString& Id, const QStringList& More) {
    if (!rsData->Active() || rsData->IsEmpty()) return false;
    Id = rsData->FieldByName(u"id").AsString();
    rs->Close();
    rs->SQL = QStringList{QStringLiteral("select * from fhd where id=") + QuotedStr(Id)} + More;
    WebDbTool->OpenSql(*rs);
    return !rs->IsEmpty();
}

namespace {

// A shipment counts as sold when xsqrbz is positive or it already carries a sales document id in
// xsdid.
bool Confirmed(data::Query& fhd) {
    return fhd.FieldByName(u"xsqrbz").AsInteger() > 0 || !fhd.FieldByName(u"xsdid").AsString().isEmpty();
}

}  // namespace

void TfrmWkFhdGl::BtnOKClick() {
    QString id;
    const QString lines = QStringLiteral(" and fhdid=");
    // Result 2 counts lines with fksl above 0 and result 3 counts lines with xssl above 0. Either
    // count being positive blocks the change.
    if (!readShipment(id, {QStringLiteral("select count(*) c from fhdmx where nvl(fksl,0)>0") + lines + QuotedStr(rsData->FieldByName(u"id").AsString()),
                           QStringLiteral("select count(*) c from fhdmx where nvl(xssl,0)>0") + lines + QuotedStr(rsData->FieldByName(u"id").AsString())}))
        return;
    // The checks run in order: red shipment, already preferential, sold, returned. The first one
    // that holds stops the change.
    if (rs->FieldByName(u"hzbz").AsInteger() > 0) return ShowError(QStringLiteral("该发货单为红字发货单不能设置优惠"));
    if (rs->FieldByName(u"yhbz").AsInteger() > 0) return ShowError(QStringLiteral("该发货单已经设置为优惠发货单"));
    if (Confirmed(*rs)) return ShowError(QStringLiteral("该发货单已经确认销售"));
    if (!rs->FieldByName(u"fkdid").AsString().isEmpty()) return ShowError(QStringLiteral("该发货单已经返库"));
    data::Query counts;
    WebDbTool->SelectResult(2, counts);
    if (counts.FieldByName(u"c").AsInteger() > 0) return ShowError(QStringLiteral("该发货单已经返库"));
    WebDbTool->SelectResult(3, counts);
    if (counts.FieldByName(u"c").AsInteger() > 0) return ShowError(QStringLiteral("该发货单已经确认销售"));
    if (!AskYesNo(QStringLiteral("确认设置为优惠发货单？"))) return;
    data::Query q;
    q.SQL = QStringList{QStringLiteral("update fhd set yhbz=1 where id=") + QuotedStr(id)};
    // The log entry travels in the same batch as the flag update.
    AddSysLog(q, QStringLiteral("设置优惠发货单"), id, QString(), QStringLiteral("FHD"));
    WebDbTool->ExecSql(q);
    ShowInfo(QStringLiteral("设置完成"));
}

void TfrmWkFhdGl::btnEditClick() {
    QString id;
    if (!readShipment(id)) return;
    // A price change needs, in order: the preferential flag at exactly 1, no sale yet, and a
    // finished OA approval of the shipment number.
    if (rs->FieldByName(u"yhbz").AsInteger() != 1) return ShowError(QStringLiteral("请先设置该发货单为优惠发货单"));
    if (Confirmed(*rs)) return ShowError(QStringLiteral("该发货单已经确认销售不能修改"));
    const QString number = rs->FieldByName(u"bm").AsString();
    if (!HasOaApproval(number)) return ShowError(QStringLiteral("OA没有完成审批不能修改"));
    TfrmFhdEditJg dialog;
    dialog.ShipmentId = id;
    dialog.ShipmentNo = number;
    dialog.lbldjhm->setText(QStringLiteral("发货单号：") + number);
    TfrmFhdEditJg::Show(dialog);
}

void TfrmWkFhdGl::RzToolButton1Click() {
    QString id;
    if (!readShipment(id)) return;
    if (rs->FieldByName(u"yhbz").AsInteger() != 1) return ShowError(QStringLiteral("请先设置该发货单为优惠发货单"));
    if (rs->FieldByName(u"yhwcbz").AsInteger() > 0) return ShowError(QStringLiteral("已经完成了"));
    if (!AskYesNo(QStringLiteral("确认设置为优惠完成？"))) return;
    data::Query q;
    // Setting the completion flag and calling the procedure go together in one batch.
    q.SQL = QStringList{QStringLiteral("update fhd set yhwcbz=1 where id=") + QuotedStr(id),
                        QStringLiteral("{call qxrt.sc_xsd_from_yhfhd(") + QuotedStr(id) + QStringLiteral(")}")};
    WebDbTool->ExecSql(q);
    ShowInfo(QStringLiteral("设置完成"));
}

void TfrmWkFhdGl::RzToolButton3Click() {
    QString id;
    if (!rsData->Active() || rsData->IsEmpty()) return;
    // The second statement reads any shipment whose chfhdid points at this one. A row there means
    // the shipment was reversed, and that row's bm is reported.
    if (!readShipment(id, {QStringLiteral("select * from fhd where chfhdid=") + QuotedStr(rsData->FieldByName(u"id").AsString())})) return;
    if (rs->FieldByName(u"yhwcbz").AsInteger() == 0) return ShowError(QStringLiteral("没有设置优惠完成"));
    if (rs->FieldByName(u"xsqrbz").AsInteger() > 0) return ShowError(QStringLiteral("该单据已经做过销售确认，不能取消"));
    data::Query red;
    WebDbTool->SelectResult(2, red);
    if (!red.IsEmpty()) return ShowError(QStringLiteral("该发货单已经被冲红，冲红单号为:") + red.FieldByName(u"bm").AsString());
    if (!AskYesNo(QStringLiteral("确认取消优惠完成？"))) return;
    data::Query q;
    q.SQL = QStringList{QStringLiteral("update fhd set yhwcbz=0 where id=") + QuotedStr(id)};
    WebDbTool->ExecSql(q);
    ShowInfo(QStringLiteral("设置完成"));
}

void TfrmWkFhdGl::RzToolButton2Click() {
    QString id;
    if (!rsData->Active() || rsData->IsEmpty()) return;
    // Uses the same reversal lookup as cancelling completion, read as result 2.
    if (!readShipment(id, {QStringLiteral("select * from fhd where chfhdid=") + QuotedStr(rsData->FieldByName(u"id").AsString())})) return;
    if (rs->FieldByName(u"yhbz").AsInteger() == 0) return ShowError(QStringLiteral("请先设置该发货单为优惠发货单"));
    if (rs->FieldByName(u"yhwcbz").AsInteger() == 0) return ShowError(QStringLiteral("请先设置优惠完成"));
    if (rs->FieldByName(u"xsqrbz").AsInteger() > 0) return ShowError(QStringLiteral("该单据已经做过销售确认"));
    data::Query red;
    WebDbTool->SelectResult(2, red);
    if (!red.IsEmpty()) return ShowError(QStringLiteral("该发货单已经被冲红，冲红单号为:") + red.FieldByName(u"bm").AsString());
    if (!AskYesNo(QStringLiteral("确定生成销售单？"))) return;
    data::Query q;
    // Runs the same procedure that 设置为优惠完成 sends, here alone, for a shipment that is complete and
    // not yet confirmed.
    q.SQL = QStringList{QStringLiteral("{call qxrt.sc_xsd_from_yhfhd(") + QuotedStr(id) + QStringLiteral(")}")};
    WebDbTool->ExecSql(q);
    ShowInfo(QStringLiteral("销售确认完成"));
}
