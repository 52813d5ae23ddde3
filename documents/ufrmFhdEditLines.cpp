// Goods-out editor: line entry (scan partner, new-line defaults, brand rule), the imports by barcode and of
// consignment consumption with its template, zero consumption, and the order and return-request links.
#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "documents/uBrand.h"
#include "documents/ufrmFhdEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmSelectDj.h"
#include "platform/workbook/Workbook.h"

#include <QFile>
#include <cmath>

namespace {

// Discards an unposted insert or edit so that the EmptyTable each caller runs next starts from
// browse state. A closed dataset, or one already browsing, is left as it is.
void CancelPending(data::DataSet* ds) {
    if (ds->Active() && ds->State() != data::DataSetState::Browse) ds->Cancel();
}

// A sheet's whole-number quantity; the conversion error names the text.
int IntegerCell(const workbook::Cell& c) {
    // Rejects NaN, infinity, fractions and anything beyond 2147483647 in size before the cast, so
    // 3.0 gives 3 while 2.5 or 3e9 throws with the cell's text.
    const double v = c.AsFloat();
    if (!std::isfinite(v) || std::floor(v) != v || std::fabs(v) > 2147483647.0)
        throw workbook::WorkbookError(QStringLiteral("'") + c.AsString() + QStringLiteral("' 不是有效的整数"));
    return int(v);
}

}  // namespace

// A counterpart is required only when its field is shown. The scan gets the dealer for Lx 3 and 4,
// no partner for Lx 6, and the chosen counterpart otherwise.
void TfrmFhdEdit::edtTXMKeyPress() {
    if (counterVisible() && edtKh->SID().isEmpty()) return ShowWarning(QStringLiteral("请先选择") + lblKh->text());
    const QString partner = (Lx == 3 || Lx == 4) ? DealerId : (Lx == 6 ? QString() : edtKh->SID());
    ScanBarcode(edtTXM->text(), partner);
}

// Skipped while Loading, so lines read from a saved document keep their values and only lines
// added by the user get these defaults.
void TfrmFhdEdit::tbldtlAfterInsert() {
    if (Loading) return;
    auto set = [this](QStringView f, const QString& v) {
        if (tbldtl->FieldIndex(f) >= 0) tbldtl->FieldByName(f).SetString(v);
    };
    if (tbldtl->FieldIndex(u"XH") >= 0) tbldtl->FieldByName(u"XH").SetInteger(tbldtl->RecordCount());
    set(u"JYXKZH", Settings().TradingLicenceNo);
    set(u"SCXKZH", Settings().ProductionLicenceNo);
    set(u"CCTJ", QStringLiteral("见说明书"));
    // The default-warehouse picker wins over DefaultCkId. An empty DefaultCkId or one of "0" means
    // there is no default, and it is applied only when the table has a CKID column.
    if (!edtMrck->SID().isEmpty()) {
        set(u"ckid", edtMrck->SID());
        set(u"ckmc", edtMrck->text());
    } else if (!DefaultCkId.isEmpty() && DefaultCkId != QLatin1String("0") && tbldtl->FieldIndex(u"CKID") >= 0) {
        set(u"ckid", DefaultCkId);
        set(u"ckmc", DefaultCkMc);
    }
}

// Base checks run first. Then SCQY and PP are overwritten with the brand of the line's product on
// every post, so values typed into them do not survive. Without a cpbm column, the brand is looked
// up for an empty code.
void TfrmFhdEdit::tbldtlBeforePost() {
    TfrmBaseVouch::tbldtlBeforePost();
    const QString brand = ProductBrand(tbldtl->FieldIndex(u"cpbm") >= 0 ? tbldtl->FieldByName(u"cpbm").AsString() : QString());
    for (QStringView f : {u"SCQY", u"PP"})
        if (tbldtl->FieldIndex(f) >= 0) tbldtl->FieldByName(f).SetString(brand);
}

void TfrmFhdEdit::btnImport_txmClick() {
    if (DetailReadOnly()) return;
    if (!tbldtl->IsEmpty() && !AskYesNo(QStringLiteral("导入数据将清除当前表单数据，是否继续"))) return;
    workbook::Workbook book;
    if (!LoadImportWorkbook(book)) return;
    const workbook::Sheet& sheet = book.Sheets(0);
    const int last = sheet.LastRow();
    std::vector<BarcodeImportRow> rows;
    // Row 0 is the heading. Reading stops at the first blank barcode, so rows after a gap are
    // ignored. Each row keeps its sheet index r so that unmatched rows can be reported.
    for (int r = 1; r <= last; ++r) {
        const QString code = sheet.Cells(r, 0).AsString().trimmed();
        if (code.isEmpty()) break;
        int qty = 0;
        try {
            qty = IntegerCell(sheet.Cells(r, 1));
        } catch (const workbook::WorkbookError& e) {
            // The first bad quantity aborts the whole import before the table is touched, so the
            // form keeps its lines. r + 1 gives the row number the user sees, e.g. r = 1 is
            // reported as row 2.
            return ShowError(QStringLiteral("第") + QString::number(r + 1) + QStringLiteral("行错误:\r") + e.message());
        }
        // Each row brings its quantity as column sl and a price of 0 as jg into the query.
        rows.push_back({r, code, {SqlNum(qty) + QStringLiteral(" sl"), QStringLiteral("0 jg")}});
    }
    if (rows.empty()) return ShowWarning(QStringLiteral("导入文件没有数据行，表单未改变"));
    rs->Close();
    rs->SQL = QStringList{BarcodeImportSql(rows, DealerProductLines)};
    WebDbTool->OpenSql(*rs);
    std::vector<int> found;
    const int iXh = rs->FieldIndex(u"xh");
    // The xh values returned are the sheet rows that matched. Comparing them with rows gives the
    // list of rows that were not imported.
    for (int r = 0; r < rs->RecordCount(); ++r) found.push_back(int(data::valueToInt(rs->ValueAt(r, iXh))));
    // The lines take the default warehouse as new lines do.
    CancelPending(tbldtl);
    tbldtl->EmptyTable();
    CopyRowsByName(*rs, *tbldtl);
    const QString missing = BarcodeMissingText(rows, found);
    if (!missing.isEmpty()) ShowWarning(QStringLiteral("以下行未导入：\r\n") + missing);
}

// Unlike the barcode import, this one empties the table before the sheet is read, so a blank-cell
// error below leaves the form with no lines.
void TfrmFhdEdit::btnDxImpClick() {
    if (DetailReadOnly()) return;
    if (!tbldtl->IsEmpty() && !AskYesNo(QStringLiteral("导入数据将清除当前表单数据，是否继续"))) return;
    CancelPending(tbldtl);
    workbook::Workbook book;
    if (!LoadImportWorkbook(book)) return;
    tbldtl->EmptyTable();
    const workbook::Sheet& sheet = book.Sheets(0);
    const int last = sheet.LastRow();
    // A fresh sequence value tags this import's rows on the server, so the select below returns
    // only them.
    const QString batch = GetSeqValue(*WebDbTool, *SharedQuery, QStringLiteral("tid"));
    data::Query q;
    // The batch first clears the dealer's earlier imported consumption rows, then adds one insert
    // per sheet row.
    q.SQL << ConsumptionImportClearSql(DealerId);
    QStringList failed;
    for (int r = 1; r <= last; ++r) {
        const QString row = QStringLiteral("第") + QString::number(r + 1) + QStringLiteral("行，");
        const workbook::Cell &a = sheet.Cells(r, 0), &b = sheet.Cells(r, 1), &c = sheet.Cells(r, 2);
        // A blank product code, batch number or quantity stops the import before anything is sent.
        // A conversion error in a row is only reported, that row is skipped, and the other rows
        // are still sent.
        if (a.AsString().trimmed().isEmpty()) return ShowError(row + QStringLiteral("产品编码不能为空"));
        if (b.AsString().trimmed().isEmpty()) return ShowError(row + QStringLiteral("批号不能为空"));
        if (c.AsString().trimmed().isEmpty()) return ShowError(row + QStringLiteral("数量不能为空"));
        try {
            q.SQL << ConsumptionImportRowSql(batch, DealerId, a.AsString().trimmed(), b.AsString().trimmed(), c.AsFloat());
        } catch (const std::exception& e) {
            // Uses the workbook's own message for a WorkbookError and what() for any other
            // exception.
            const QString text = dynamic_cast<const workbook::WorkbookError*>(&e)
                                     ? static_cast<const workbook::WorkbookError&>(e).message()
                                     : QString::fromUtf8(e.what());
            ShowError(QStringLiteral("第") + QString::number(r + 1) + QStringLiteral("行错误:\r") + text);
            failed << QString::number(r + 1);
        }
    }
    // The lines shown are read back from the server for this batch, not copied from the sheet.
    WebDbTool->ExecSql(q);
    rs->Close();
    rs->SQL = QStringList{ConsumptionImportSelectSql(batch, DealerId)};
    WebDbTool->OpenSql(*rs);
    CopyRowsByName(*rs, *tbldtl);
    if (!failed.isEmpty())
        ShowWarning(QStringLiteral("以下行未导入（数据转换错误）：第") + failed.join(QStringLiteral("、")) + QStringLiteral("行"));
}

void TfrmFhdEdit::btnDownloadDxmbClick() {
    // When no save-file hook is set or the dialog is cancelled, the path is empty and nothing is
    // downloaded.
    const QString target =
        FileDialogs().SaveFile ? FileDialogs().SaveFile(QStringLiteral("代销库存消耗模板.xlsx"), QStringLiteral("Excel文件|*.XLSX"))
                               : QString();
    if (target.isEmpty()) return;
    QByteArray bytes;
    WebDbTool->GetFile(Settings().TemplateFolder + QStringLiteral("代销消耗模板.xlsx"), bytes);
    QFile f(target);
    // A short write counts as a failure, just as an open error does.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return ShowError(QStringLiteral("文件保存失败：") + f.errorString());
}

// Zero consumption means no lines, so checking the box drops all lines at once. Unchecking it
// leaves the table as it is.
void TfrmFhdEdit::chkDxLsbClick() {
    if (chkDxLsb->isChecked()) {
        CancelPending(tbldtl);
        tbldtl->EmptyTable();
    }
}

// Fields missing from the row come out empty. A combo whose value is not in its list falls back to
// entry 0. The surgery date is set only when it is present and not null; otherwise the earlier
// date stays.
void TfrmFhdEdit::TakeOrder(data::DataSet& Row) {
    auto s = [&](QStringView f) { return Row.FindField(f) ? Row.FieldByName(f).AsString() : QString(); };
    edtDd->SetSID(s(u"id"));
    edtDd->SetMC(s(u"bm"));
    edtKh->SetSID(s(u"khid"));
    edtKh->SetBM(s(u"khbm"));
    edtKh->SetMC(s(u"khmc"));
    for (auto [combo, field] : {std::pair{edtSfdld, u"sfdld"}, {edtSfdqxb, u"sfdqxb"}, {edtSfdhgz, u"sfdhgz"}}) {
        const int i = combo->findText(s(field));
        combo->setCurrentIndex(i >= 0 ? i : 0);
    }
    edtYY->SetSID(s(u"yyid"));
    edtYY->SetMC(s(u"yymc"));
    edtYs->setText(s(u"ys"));
    edtBr->setText(s(u"br"));
    if (Row.FindField(u"ssrq") && !Row.FieldByName(u"ssrq").IsNull()) edtSsrq->SetDate(Row.FieldByName(u"ssrq").AsDate());
    edtZyh->setText(s(u"zyh"));
    edtshrxm->setText(s(u"shrxm"));
    edtshrdh->setText(s(u"shrdh"));
    edtshrsj->setText(s(u"shrsj"));
    edtshdz->setText(s(u"shdz"));
    edtshyb->setText(s(u"shyb"));
    edtWlfs->setEditText(s(u"wlfs"));
}

void TfrmFhdEdit::edtDdButtonClick() {
    // The picker is created once and kept. Its query is rebuilt on every open from the current
    // DealerId.
    if (!OrderPicker) OrderPicker = new TfrmSelectDJ(nullptr);
    OrderPicker->NeedLoad = true;
    OrderPicker->TableName = QStringLiteral("dd");
    OrderPicker->KindCaption = QStringLiteral("订单");
    OrderPicker->SqlText = FhdOrderPickerSql(DealerId);
    if (OrderPicker->ShowModal() == QDialog::Accepted) TakeOrder(OrderPicker->rsData);
}

void TfrmFhdEdit::edtThsqdButtonClick() {
    // Unlike the order picker, this picker's query is fixed when it is first created, using the
    // DealerId and VoucherId of that moment.
    if (!ReturnRequestPicker) {
        ReturnRequestPicker = new TfrmSelectDJ(nullptr);
        ReturnRequestPicker->TableName = QStringLiteral("thd");
        ReturnRequestPicker->KindCaption = QStringLiteral("采购退货申请单");
        ReturnRequestPicker->SqlText = FhdReturnRequestPickerSql(DealerId, VoucherId);
    }
    if (ReturnRequestPicker->ShowModal() != QDialog::Accepted) return;
    edtThsqd->SetSID(ReturnRequestPicker->rsData.FieldByName(u"id").AsString());
    edtThsqd->SetMC(ReturnRequestPicker->rsData.FieldByName(u"bm").AsString());
    // Choosing a request replaces the form's lines with that request's lines.
    LoadReturnRequestLines(edtThsqd->SID());
}

void TfrmFhdEdit::LoadReturnRequestLines(const QString& RequestId) {
    rs->Close();
    rs->SQL = QStringList{FhdReturnRequestLinesSql(RequestId)};
    WebDbTool->OpenSql(*rs);
    replaceLines(*rs);
}
