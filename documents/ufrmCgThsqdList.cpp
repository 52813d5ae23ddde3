/*
 * Lists the dealer's return requests and draws the red ones in red. Edit, delete, reverse and
 * return each read the chosen request again through ReadReturnRequest into rs. When it is gone
 * they only refresh the list. Otherwise rs gives the date for the edit-window check and the number
 * for logs and forms. Export writes the request's packing list to an Excel file through
 * WritePackingList.
 */
#include "documents/ufrmCgThsqdList.h"

#include "app/session/Session.h"
#include "common/uGridExport.h"
#include "common/upublic.h"
#include "documents/ufrmFhdEdit.h"
#include "documents/ufrmThsqdEdit.h"
#include "documents/uThsqdRead.h"
#include "forms/base/uBaseForms.h"
#include "platform/workbook/XlsxWriter.h"
#include "server/uWebDbTool.h"

#include <QLabel>

TfrmCgThsqdList::TfrmCgThsqdList(QWidget* owner) : TfrmBaseList(owner) {
    DictKey = QStringLiteral("CGTHD_LIST");
    lblTitle->setText(QStringLiteral("采购退货申请"));
    // The 退货 button is hidden but still bound below, so showing it is enough to enable btnThClick.
    btnTh = addButton(QStringLiteral("退货"));
    btnTh->setVisible(false);
    RzToolButton1 = addButton(QStringLiteral("导出装箱单"));
    BtnLeft = addButton(QStringLiteral("冲红"));
    auto bind = [this](QToolButton* b, void (TfrmCgThsqdList::*handler)()) {
        connect(b, &QToolButton::clicked, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
    };
    bind(btnNew, &TfrmCgThsqdList::btnNewClick);
    bind(btnEdit, &TfrmCgThsqdList::btnEditClick);
    bind(btnDel, &TfrmCgThsqdList::btnDelClick);
    bind(btnTh, &TfrmCgThsqdList::btnThClick);
    bind(RzToolButton1, &TfrmCgThsqdList::RzToolButton1Click);
    bind(BtnLeft, &TfrmCgThsqdList::BtnLeftClick);
}

void TfrmCgThsqdList::InitFrame() {
    TfrmBaseList::InitFrame();
    // Colouring is hooked after the base setup and reads rsData, so it follows every reload of the
    // list.
    DrawRedRequests(*grd, *rsData);
}

void TfrmCgThsqdList::QueryData() {
    rsData->Close();
    rsData->SQL = QStringList{CgThsqdListSql(DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

// Returns false for a closed or empty list, or for a row with an empty id.
bool TfrmCgThsqdList::currentId(QString& Id) const {
    if (!rsData->Active() || rsData->IsEmpty()) return false;
    Id = rsData->FieldByName(u"id").AsString();
    return !Id.isEmpty();
}

// Reads rq from rs, so it is meaningful only after ReadReturnRequest has filled rs.
QString TfrmCgThsqdList::editWindowReasons() const {
    EditWindowCheck check;
    check.ServerTime = ServerTime;
    check.DocDate = rs->FieldByName(u"rq").AsDateTime();
    check.OutWarehouse = IsOutWarehouse;
    return EditWindowReasons(check, QStringLiteral("单据日期超过修改时限"));
}

void TfrmCgThsqdList::btnNewClick() {
    TfrmThsqdEdit f;
    f.Mode = 0;
    ShowModal(f);
    QueryData();
}

void TfrmCgThsqdList::btnEditClick() {
    QString id;
    if (!currentId(id)) return;
    ThsqdState state;
    ReadReturnRequest(id, *rs, state);
    if (rs->IsEmpty()) return QueryData();
    // Lateness only warns here. The editor still opens, in mode 2 instead of mode 1.
    const QString late = editWindowReasons();
    if (!late.isEmpty()) ShowWarning(late);
    TfrmThsqdEdit f;
    f.Mode = late.isEmpty() ? 1 : 2;
    f.Lx = 1;
    f.VoucherId = id;
    ShowModal(f);
    QueryData();
}

void TfrmCgThsqdList::btnDelClick() {
    QString id;
    if (!currentId(id)) return;
    ThsqdState state;
    ReadReturnRequest(id, *rs, state);
    if (rs->IsEmpty()) return QueryData();
    // The state refusal is checked before the time window, and for delete any refusal is shown as
    // a warning.
    const ThsqdRefusal refusal = ThsqdStateRefusal(ThsqdAction::Delete, state);
    if (!refusal.Text.isEmpty()) return ShowWarning(refusal.Text);
    const QString late = editWindowReasons();
    if (!late.isEmpty()) return ShowError(late);
    if (!AskYesNo(QStringLiteral("确认要删除该退货申请单吗？"))) return;
    const QString number = rs->FieldByName(u"bm").AsString();
    data::Query batch;
    batch.SQL = ThsqdDeleteSql(id);
    AddSysLog(batch, QStringLiteral("删除退货申请单"), id, number, QStringLiteral("thd"));
    AddStockRequest(batch, DealerId);
    WebDbTool->ExecSql(batch);
    QueryData();
}

void TfrmCgThsqdList::BtnLeftClick() {
    QString id;
    if (!currentId(id)) return;
    ThsqdState state;
    ReadReturnRequest(id, *rs, state);
    if (rs->IsEmpty()) return QueryData();
    const ThsqdRefusal refusal = ThsqdStateRefusal(ThsqdAction::Reverse, state);
    // Here refusal.Error picks between an error and a warning.
    if (!refusal.Text.isEmpty()) return refusal.Error ? ShowError(refusal.Text) : ShowWarning(refusal.Text);
    if (!AskYesNo(QStringLiteral("是否确认冲红？"))) return;
    const QString number = rs->FieldByName(u"bm").AsString();
    data::Query batch;
    batch.SQL = QStringList{ThsqdReverseSql(id)};
    AddSysLog(batch, QStringLiteral("退货单冲红"), id, number, QStringLiteral("thd"));
    AddStockRequest(batch, DealerId);
    WebDbTool->ExecSql(batch);
    ShowInfo(QStringLiteral("冲红成功"));
    QueryData();
}

void TfrmCgThsqdList::btnThClick() {
    QString id;
    if (!currentId(id)) return;
    ThsqdState state;
    ReadReturnRequest(id, *rs, state);
    if (rs->IsEmpty()) return QueryData();
    // A reversed request has nothing left to return.
    if (state.Zt <= kThdApplied || state.Zt == kThdReversed || state.Hzbz > 0)
        return ShowWarning(QStringLiteral("该退货申请单状态：") + state.Ztmc + QStringLiteral(",不能退货"));
    TfrmFhdEdit f;
    f.Lx = 3;
    f.Mode = 0;
    // The goods-out editor opens as a new kind-3 return, already linked to this request by id and
    // number.
    f.edtThsqd->SetSID(id);
    f.edtThsqd->SetMC(rs->FieldByName(u"bm").AsString());
    f.edtThsqd->setText(rs->FieldByName(u"bm").AsString());
    ShowModal(f);
    QueryData();
}

void TfrmCgThsqdList::RzToolButton1Click() {
    QString id;
    if (!currentId(id)) return;
    // The request number names the default file. An empty path means the choice was cancelled.
    const QString path = AskExcelFileName(rsData->FieldByName(u"bm").AsString() + QStringLiteral(".xlsx"));
    if (path.isEmpty()) return;
    WritePackingList(path, id, rsData->FieldByName(u"rq").AsDate());
}

void WritePackingList(const QString& Path, const QString& Id, const QDate& Date) {
    using workbook::CellFormat;
    // Result 1 gives the lines and result 2 the total quantity slhj.
    data::Query q;
    q.SQL = ThsqdPackingSql(Id);
    WebDbTool->OpenSql(q);
    data::Query total;
    WebDbTool->SelectResult(2, total);
    const int n = q.RecordCount();
    const int totalRow = 5 + n;  // 0-based: title, three header rows, headings, the lines, then the total
    workbook::XlsxWriter w(Path, QStringLiteral("Sheet1"));
    // With n=3 lines: row 0 is the title, rows 1 to 3 the header, row 4 the headings, rows 5 to 7
    // the lines and row 8 the total. The border covers rows 0 to 8 and columns 0 to 10.
    w.setBorderArea(0, 0, totalRow, 10);
    CellFormat c;
    c.align = CellFormat::HAlign::Center;
    c.vcenter = true;
    CellFormat title = c;
    title.fontSize = 18;
    w.merge(0, 0, 0, 10, QStringLiteral("装箱单(如要分箱请手动修改excel)"), title);
    // Each header row has a caption in column 0, a value merged over 1 to 4, a caption in 5 and a
    // value merged over 6 to 10. Contact and address stay empty, and the box count and box number
    // are fixed at 1.
    const QString rows[3][4] = {{QStringLiteral("公司名称:"), DealerName, QStringLiteral("联系人/电话:"), QString()},
                                {QStringLiteral("联系地址:"), QString(), QStringLiteral("日期:"), Date.toString(QStringLiteral("yyyy-MM-dd"))},
                                {QStringLiteral("总箱数:"), QStringLiteral("1"), QStringLiteral("箱号:"), QStringLiteral("1")}};
    for (int r = 0; r < 3; ++r) {
        w.writeText(r + 1, 0, rows[r][0], c);
        w.merge(r + 1, 1, r + 1, 4, rows[r][1], c);
        w.writeText(r + 1, 5, rows[r][2], c);
        w.merge(r + 1, 6, r + 1, 10, rows[r][3], c);
    }
    const QStringList headings{QStringLiteral("序号"), QStringLiteral("产品编码"), QStringLiteral("产品名称"),
                               QStringLiteral("产品类别"), QStringLiteral("大类"), QStringLiteral("小类"),
                               QStringLiteral("规格"), QStringLiteral("型号"), QStringLiteral("批号"),
                               QStringLiteral("条形码"), QStringLiteral("数量")};
    for (int col = 0; col < headings.size(); ++col) w.writeText(4, col, headings[col], c);
    const QStringList fields{QStringLiteral("xh"), QStringLiteral("cpbm"), QStringLiteral("cpmc"), QStringLiteral("cplb"),
                             QStringLiteral("dl"),  QStringLiteral("xl"),   QStringLiteral("gg"),   QStringLiteral("xho"),
                             QStringLiteral("ph"),  QStringLiteral("txm"),  QStringLiteral("sl")};
    for (int r = 0; r < n; ++r)
        for (int col = 0; col < fields.size(); ++col) {
            // The column is looked up by name for every cell, so a field missing from the result
            // leaves blank cells.
            const int f = q.FieldIndex(fields[col]);
            w.writeText(5 + r, col, f < 0 ? QString() : q.StringAt(r, f), c);
        }
    w.writeText(totalRow, 0, QStringLiteral("合计"), c);
    // The total goes under 数量 in column 10. It stays empty when result 2 is missing or has no row.
    w.writeText(totalRow, 10, total.Active() && !total.IsEmpty() ? total.FieldByName(u"slhj").AsString() : QString(), c);
    for (int col = 0; col <= 10; ++col) w.fitColumn(col);
    w.close();
}
