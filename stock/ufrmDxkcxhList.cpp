/*
 * The consumption entry list shows the company's consumption documents month by month, between the
 * year and month of the four spins. A second, read-only grid shows the clicked document's lines
 * from rsMx. Edit, delete and void first read the document's state into rs, together with extra
 * result sets fetched through SelectResult, and then refuse or downgrade according to the shared
 * goods-out rules. A month row without an id opens a new document fixed to that month. Every write
 * goes as one batch with a log line and a stock request, followed by a new query through btnQry.
 */
#include "stock/ufrmDxkcxhList.h"

#include "app/session/Session.h"
#include "common/uColumnDict.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uFhdFollowUp.h"
#include "forms/base/uFrameRegistry.h"
#include "server/uWebDbTool.h"
#include "stock/ufrmJckcVouch.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// The range is set at creation and a later setValue clamps to it; a year below 2023 would show as
// 2023.
QSpinBox* Spin(QWidget* parent, const char* name, int lo, int hi) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(lo, hi);
    return s;
}

const QString kEditor = QStringLiteral("TfrmFhdEdit");

}  // namespace

TfrmDxkcxhList::TfrmDxkcxhList(QWidget* owner) : TfrmBaseList(owner), rsMx(new data::Query(this))
{
    DictKey = QStringLiteral("DXXHD_LIST");
    lblTitle->setText(QStringLiteral("代销消耗录入"));
    // The span is the months of the spins; the base's date range takes no part.
    for (int i = 0; i < FilterLayout->count(); ++i)
        if (QWidget* w = FilterLayout->itemAt(i)->widget()) w->hide();
    edtNd1 = Spin(Panel1, "edtNd1", 2023, 3000);
    edtYf1 = Spin(Panel1, "edtYf1", 1, 12);
    edtNd2 = Spin(Panel1, "edtNd2", 2023, 3000);
    edtYf2 = Spin(Panel1, "edtYf2", 1, 12);
    // at counts insert positions, so the eight spins and labels keep their order at the front of
    // the filter row, ahead of the hidden base widgets.
    int at = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{edtNd1, new QLabel(QStringLiteral("年"), Panel1), edtYf1,
                                                      new QLabel(QStringLiteral("月 至"), Panel1), edtNd2,
                                                      new QLabel(QStringLiteral("年"), Panel1), edtYf2,
                                                      new QLabel(QStringLiteral("月"), Panel1)})
        FilterLayout->insertWidget(at++, w);
    lbldx = new QLabel(QStringLiteral("1、考虑到部分代销商有少量从外库补货,   外库调货消耗的产品也需要上传, \n"
                                      "     外库当月调货明细可以找外库库管索取。\n"
                                      "2、如果27日之前当月错过上传，请勾选零消耗并保存当月单子"),
                       Panel1);
    lbldx->setObjectName(QStringLiteral("lbldx"));
    QFont bold = lbldx->font();
    bold.setBold(true);
    lbldx->setFont(bold);
    lbldx->setStyleSheet(QStringLiteral("color: red;"));
    FilterLayout->addWidget(lbldx);

    // btnCh voids the whole document and btnCxch undoes that void; RzToolButton1 downloads the
    // import template.
    btnCh = addButton(QStringLiteral("整单作废"));
    btnCxch = addButton(QStringLiteral("撤消整单作废"));
    RzToolButton1 = addButton(QStringLiteral("导入模板下载"));

    rsMx->setParent(this);
    grdmx = new ui::DBGrid(this);
    grdmx->setObjectName(QStringLiteral("grdmx"));
    grdmx->SetReadOnly(true);
    grdmx->SetDataSet(rsMx);
    grdmx->SetPopupMenu(new QMenu(this));
    layout()->addWidget(grdmx);

    // A row whose hzbz is 1 gets red text; when the result has no hzbz field, every row keeps the
    // default colours.
    grd->SetRowColours([this](int row) {
        ui::RowColours c;
        const int f = rsData->FieldIndex(u"hzbz");
        if (f >= 0 && data::valueToInt(rsData->ValueAt(row, f)) == 1) c.Text = Qt::red;
        return c;
    });
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(btnDel, &QToolButton::clicked, this, [this] { Guarded([this] { btnDelClick(); }); });
    connect(btnCh, &QToolButton::clicked, this, [this] { Guarded([this] { btnChClick(); }); });
    connect(btnCxch, &QToolButton::clicked, this, [this] { Guarded([this] { btnCxchClick(); }); });
    connect(RzToolButton1, &QToolButton::clicked, this, [this] { Guarded([this] { RzToolButton1Click(); }); });
    connect(grd, &QAbstractItemView::clicked, this, [this] { Guarded([this] { grdCellClick(); }); });
}

void TfrmDxkcxhList::InitFrame()
{
    TfrmBaseList::InitFrame();
    // The base sets up grd's columns first; JEHJ is then hidden if present, and ColumnsChanged
    // applies the change.
    const int c = grd->ColumnOfField(QStringLiteral("JEHJ"));
    if (c >= 0) grd->Columns()[size_t(c)].Visible = false;
    grd->ColumnsChanged();
    // grdmx takes its columns from the FHDMX_CX dictionary, then hides the JG, SSJG and XYJG price
    // columns and adds DXXHRQ and DXKHMC, each 100 wide, left-aligned under centred titles.
    SetupGridColumns(QStringLiteral("FHDMX_CX"), *grdmx, grdmx->PopupMenu());
    for (auto& col : grdmx->Columns()) {
        const QString f = col.FieldName.toUpper();
        if (f == QLatin1String("JG") || f == QLatin1String("SSJG") || f == QLatin1String("XYJG")) col.Visible = false;
    }
    for (auto [field, title] : {std::pair{"DXXHRQ", "消耗日期"}, std::pair{"DXKHMC", "客户名称"}}) {
        ui::GridColumn col;
        col.FieldName = QLatin1String(field);
        col.Title = QString::fromUtf8(title);
        col.Width = 100;
        col.Alignment = Qt::AlignLeft;
        col.TitleAlignment = Qt::AlignCenter;
        grdmx->AddColumn(col);
    }
    grdmx->ColumnsChanged();
    // The default span runs from January to the current month of the server's year; a server date
    // in month 5 gives year/1 to year/5.
    const QDate today = ServerTime.date();
    edtNd1->setValue(today.year());
    edtYf1->setValue(1);
    edtNd2->setValue(today.year());
    edtYf2->setValue(today.month());
}

void TfrmDxkcxhList::QueryData()
{
    rsMx->Close();
    // The grid is disabled during the query; the Enable guard re-enables it when the function is
    // left, also when OpenSql throws.
    grd->setEnabled(false);
    struct Enable {
        QWidget* w;
        ~Enable() { w->setEnabled(true); }
    } enable{grd};
    rsData->Close();
    // Each end of the span is encoded as year*100+month, so year 2023 and month 7 give 202307 and
    // the months compare in order.
    rsData->SQL = QStringList{ConsumptionMonthListSql(DealerId, edtNd1->value() * 100 + edtYf1->value(),
                                                      edtNd2->value() * 100 + edtYf2->value())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmDxkcxhList::grdCellClick()
{
    if (!HasRows()) return;
    rsMx->Close();
    // Opens the clicked document's lines into rsMx, which feeds grdmx.
    rsMx->SQL = QStringList{GoodsOutLinesSql(rsData->FieldByName(u"id").AsString())};
    WebDbTool->OpenSql(*rsMx);
}

void TfrmDxkcxhList::btnNewClick()
{
    // Goods-out kind 6 in mode 0, a new document with no id.
    OpenDocumentEditor(kEditor, 6, 0, QString());
    QueryData();
}

GoodsOutState TfrmDxkcxhList::ReadState(const QString& Id)
{
    // GoodsOutStateSql returns several statements. The first result fills rs; with no stored row,
    // the date and flags keep GoodsOutState's defaults.
    rs->Close();
    rs->SQL = GoodsOutStateSql(Id);
    WebDbTool->OpenSql(*rs);
    GoodsOutState s;
    if (!rs->IsEmpty()) {
        s.Date = rs->FieldByName(u"rq").AsDateTime();
        s.Xsqrbz = rs->FieldByName(u"xsqrbz").AsInteger();
        s.Tbk3 = rs->FieldByName(u"tbk3").AsInteger();
        s.Fphm = rs->FieldByName(u"fphm").AsString();
    }
    data::Query counts;
    // Result sets 2 and 3 give the counts of received lines and of red documents, each 0 when its
    // result is empty; the same query object is reused for both.
    WebDbTool->SelectResult(2, counts);
    s.ReceivedLines = counts.IsEmpty() ? 0 : counts.Fields(0).AsInteger();
    WebDbTool->SelectResult(3, counts);
    s.RedDocuments = counts.IsEmpty() ? 0 : counts.Fields(0).AsInteger();
    // ServerTime is refreshed last, so the edit and delete rules compare against the current
    // server time.
    RefreshServerTime();
    s.ServerTime = ServerTime;
    return s;
}

void TfrmDxkcxhList::btnEditClick()
{
    if (!HasRows()) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    if (id.isEmpty()) {
        // A month without document: a new one, fixed to that month.
        const int nd = rsData->FieldByName(u"nd").AsInteger(), yf = rsData->FieldByName(u"yf").AsInteger();
        // The callback gets the editor dialog and sets its edtDxnd and edtDxyf spins to the row's
        // year and month, then disables them; a spin not found is skipped.
        OpenDocumentEditor(kEditor, 6, 0, QString(), [nd, yf](QDialog& editor) {
            for (auto [name, value] : {std::pair{"edtDxnd", nd}, std::pair{"edtDxyf", yf}})
                if (auto* spin = editor.findChild<QSpinBox*>(QLatin1String(name))) {
                    spin->setValue(value);
                    spin->setEnabled(false);
                }
        });
        return QueryData();
    }
    const int lx = rsData->FieldByName(u"lx").AsInteger();
    // Any reason turns the edit into mode 2 after the warning; the row's lx is passed as the kind.
    const QString reasons = GoodsOutEditReasons(ReadState(id));
    if (!reasons.isEmpty()) ShowWarning(reasons);
    OpenDocumentEditor(kEditor, lx, reasons.isEmpty() ? 1 : 2, id);
    QueryData();
}

void TfrmDxkcxhList::btnDelClick()
{
    if (!HasRows()) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    // Unlike edit, delete stops outright on any reason.
    const QString reasons = GoodsOutDeleteReasons(ReadState(id));
    if (!reasons.isEmpty()) return ShowError(reasons);
    if (!AskYesNo(QStringLiteral("确认要删除该单据吗？"))) return;
    rs->Close();
    rs->SQL = GoodsOutDeleteSql(id);
    AddSysLog(*rs, QStringLiteral("删除发货单"), id, QString(), QStringLiteral("fhd"));
    AddStockRequest(*rs, DealerId);
    WebDbTool->ExecSql(*rs);
    btnQry->click();
}

void TfrmDxkcxhList::btnChClick()
{
    if (!HasRows()) return;
    // The time is refreshed before the read, so the void verdict compares with the current server
    // time; a missing row leaves VoidCheck's defaults for the verdict to judge.
    RefreshServerTime();
    const QString id = rsData->FieldByName(u"id").AsString();
    rs->Close();
    rs->SQL = GoodsOutVoidReadSql(id);
    WebDbTool->OpenSql(*rs);
    VoidCheck check;
    check.ServerTime = ServerTime;
    if (!rs->IsEmpty()) {
        check.Hzbz = rs->FieldByName(u"hzbz").AsInteger();
        check.Lx = rs->FieldByName(u"lx").AsInteger();
        check.Xsqrbz = rs->FieldByName(u"xsqrbz").AsInteger();
        check.Date = rs->FieldByName(u"rq").AsDateTime();
    }
    const ApprovalVerdict v = GoodsOutVoidVerdict(check);
    // Both a warning and an error stop here; only Proceed goes on.
    if (v.Kind == ApprovalVerdict::Warning) return ShowWarning(v.Text);
    if (v.Kind != ApprovalVerdict::Proceed) return ShowError(v.Text);
    data::Query red;
    // Result set 2 of the void read holds an existing red document; when it has a row, its number
    // is shown and nothing is voided.
    WebDbTool->SelectResult(2, red);
    if (!red.IsEmpty())
        return ShowError(QStringLiteral("该发货单已经被冲红，冲红单号为:") + red.FieldByName(u"bm").AsString());
    if (!AskYesNo(QStringLiteral("是否确认冲红？"))) return;
    rs->Close();
    rs->SQL = QStringList{GoodsOutVoidSql(id)};
    AddSysLog(*rs, QStringLiteral("代销消耗单冲红"), id, QString(), QStringLiteral("fhd"));
    AddStockRequest(*rs, DealerId);
    WebDbTool->ExecSql(*rs);
    ShowInfo(QStringLiteral("冲红成功"));
    btnQry->click();
}

void TfrmDxkcxhList::btnCxchClick()
{
    if (!HasRows()) return;
    const QString id = rsData->FieldByName(u"id").AsString();
    rs->Close();
    // Only the first statement of the void read is run, since only the document's own row is
    // needed here.
    rs->SQL = QStringList{GoodsOutVoidReadSql(id).first()};
    WebDbTool->OpenSql(*rs);
    if (rs->IsEmpty() || rs->FieldByName(u"hzbz").AsInteger() == 0) return ShowWarning(QStringLiteral("不是红字发货单不能撤消"));
    // The day of the void against a fresh server time; the notes to remove as the red document names them now.
    RefreshServerTime();
    // Allowed only on the server day recorded in xsqrsj; a void stamped on any earlier day is
    // refused.
    if (rs->FieldByName(u"xsqrsj").AsDateTime().date() != ServerTime.date())
        return ShowError(QStringLiteral("只能撤消当天数据"));
    // Both ids are read before rs is closed, since the same query object is reused for the undo
    // batch.
    const QString xsdid = rs->FieldByName(u"xsdid").AsString(), fkdid = rs->FieldByName(u"fkdid").AsString();
    if (!AskYesNo(QStringLiteral("确认要撤消该红字发货单\r(同时撤消相关销售单与返库单)？"))) return;
    rs->Close();
    rs->SQL = GoodsOutUndoVoidSql(id, xsdid, fkdid);
    AddSysLog(*rs, QStringLiteral("撤消消耗单冲红"), id, QString(), QStringLiteral("fhd"));
    AddStockRequest(*rs, DealerId);
    WebDbTool->ExecSql(*rs);
    ShowInfo(QStringLiteral("撤消成功"));
    btnQry->click();
}

void TfrmDxkcxhList::RzToolButton1Click()
{
    DownloadImportTemplate(QStringLiteral("代销消耗模板.xlsx"), QStringLiteral("代销库存消耗模板.xlsx"), QStringLiteral("EXCEL文件|*.xlsx"));
}

void TfrmDxkcxhList::btnFkClick()
{
    // A month row without a document has no id, so there is nothing to return; khmc is passed only
    // when the result has that field.
    if (!HasRows() || rsData->FieldByName(u"id").AsString().isEmpty()) return;
    FhdFollowUps f;
    f.Toolbar = RzToolbar1;
    f.Requery = [this] { QueryData(); };
    f.CounterName = rsData->FieldIndex(u"khmc") >= 0 ? rsData->FieldByName(u"khmc").AsString() : QString();
    f.Return(rsData->FieldByName(u"id").AsString());
}

void TfrmDxkcxhList::BtnUndoClick()
{
    if (!HasRows() || rsData->FieldByName(u"id").AsString().isEmpty()) return;
    FhdFollowUps f;
    f.Toolbar = RzToolbar1;
    f.Requery = [this] { QueryData(); };
    f.UndoReturn(rsData->FieldByName(u"id").AsString());
}

void TfrmDxkcxhList::N2Click()
{
    if (!HasRows()) return;
    // Opens the row's sales note in mode 2 with the row's lx; nothing happens when the row names
    // none.
    const QString xsdid = rsData->FieldByName(u"xsdid").AsString();
    if (!xsdid.isEmpty()) OpenDocumentEditor(QStringLiteral("TfrmXsdEdit"), rsData->FieldByName(u"lx").AsInteger(), 2, xsdid);
}

void TfrmDxkcxhList::MenuItem1Click()
{
    if (!HasRows()) return;
    // The return note opens as TfrmShdEdit with kind lx+1, so a row with lx 6 opens kind 7.
    const QString fkdid = rsData->FieldByName(u"fkdid").AsString();
    if (!fkdid.isEmpty())
        OpenDocumentEditor(QStringLiteral("TfrmShdEdit"), rsData->FieldByName(u"lx").AsInteger() + 1, 2, fkdid);
}
