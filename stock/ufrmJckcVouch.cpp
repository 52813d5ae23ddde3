/*
 * Holds what both consignment vouchers share: reading their import sheets, the import itself, the
 * template download and the loading of a saved voucher. A subclass names its load SQL and header,
 * its sheet reader, and its staging and read-back SQL. btnImportClick reads the whole sheet first
 * and stages its rows on the server under a fresh batch id. It then reads back the rows whose
 * product codes exist, replaces the lines with them, and lists the codes that were dropped.
 */
#include "stock/ufrmJckcVouch.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uVouchGuard.h"
#include "platform/workbook/Workbook.h"
#include "server/uWebDbTool.h"

#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QSet>

namespace {

bool RowIsEmpty(const workbook::Sheet& s, int r, int columns) {
    // Only the first columns are checked, so a row with data only beyond them counts as empty and
    // is skipped.
    for (int c = 0; c < columns; ++c)
        if (!s.Cells(r, c).IsEmpty()) return false;
    return true;
}

// A quantity cell as a number; nullopt (with the reason) when it is none.
bool ReadQuantity(const workbook::Cell& c, double& out, QString& reason) {
    try {
        // A cell that cannot be read as a number throws, and the exception's message becomes the
        // reason.
        out = c.AsFloat();
        return true;
    } catch (const workbook::WorkbookError& e) {
        reason = e.message();
        return false;
    }
}

QString Unreadable(int r, const QString& reason) {
    // Sheet rows are 0-based and shown 1-based, so r 4 is reported as 第5行.
    return QStringLiteral("第") + QString::number(r + 1) + QStringLiteral("行错误:\r\n") + reason;
}

}  // namespace

SheetRows ReadOpeningSheet(const workbook::Sheet& s) {
    // The messages for the three required columns, in order: code, batch, quantity.
    static const char16_t* const kEmpty[] = {u"行，产品编码不能为空", u"行，批号不能为空", u"行，数量不能为空"};
    SheetRows out;
    // Row 0 is the heading, so reading starts at 1, and LastRow itself is included.
    for (int r = 1; r <= s.LastRow(); ++r) {
        if (RowIsEmpty(s, r, 3)) continue;
        for (int c = 0; c < 3; ++c)
            if (s.Cells(r, c).IsEmpty()) {
                // The first empty required cell refuses the whole sheet, so nothing is staged from
                // a partly bad sheet.
                out.Refusal = QStringLiteral("第") + QString::number(r + 1) + QString::fromUtf16(kEmpty[c]);
                return out;
            }
        StagedRow row;
        row.Code = s.Cells(r, 0).AsString().trimmed();
        row.Batch = s.Cells(r, 1).AsString().trimmed();
        QString reason;
        if (!ReadQuantity(s.Cells(r, 2), row.Quantity, reason)) {
            out.Refusal = Unreadable(r, reason);
            return out;
        }
        out.Rows.push_back(row);
        // SheetRow keeps each kept row's sheet index, so later messages still name the right row
        // after empty rows were skipped.
        out.SheetRow.push_back(r);
    }
    return out;
}

SheetRows ReadConsumptionSheet(const workbook::Sheet& s) {
    SheetRows out;
    for (int r = 1; r <= s.LastRow(); ++r) {
        // Consumption rows need five cells: date, code, batch, quantity and customer.
        if (RowIsEmpty(s, r, 5)) continue;
        for (int c = 0; c < 5; ++c)
            if (s.Cells(r, c).IsEmpty()) {
                out.Refusal = ConsumptionEmptyCellText(r, c);
                return out;
            }
        StagedRow row;
        const workbook::Cell date = s.Cells(r, 0);
        // A date cell is formatted as yyyy-MM-dd, while text is taken as typed and must already
        // have that form; text with slashes is refused.
        row.Date = date.kind == workbook::CellKind::Date ? date.AsDateTime().date().toString(QStringLiteral("yyyy-MM-dd"))
                                                         : date.AsString().trimmed();
        if (!QDate::fromString(row.Date, QStringLiteral("yyyy-MM-dd")).isValid()) {
            out.Refusal = Unreadable(r, QStringLiteral("'") + row.Date + QStringLiteral("'不是有效的日期"));
            return out;
        }
        row.Code = s.Cells(r, 1).AsString().trimmed();
        row.Batch = s.Cells(r, 2).AsString().trimmed();
        row.Customer = s.Cells(r, 4).AsString().trimmed();
        QString reason;
        if (!ReadQuantity(s.Cells(r, 3), row.Quantity, reason)) {
            out.Refusal = Unreadable(r, reason);
            return out;
        }
        out.Rows.push_back(row);
        out.SheetRow.push_back(r);
    }
    return out;
}

QString DroppedCodesText(const SheetRows& Read, const QStringList& Found) {
    // Duplicate codes in Found do not matter in the set.
    const QSet<QString> found(Found.begin(), Found.end());
    QStringList lines;
    for (size_t i = 0; i < Read.Rows.size(); ++i)
        if (!found.contains(Read.Rows[i].Code))
            lines << QStringLiteral("第") + QString::number(Read.SheetRow[i] + 1) + QStringLiteral("行 产品编码:") + Read.Rows[i].Code;
    // An empty text means nothing was dropped, and the caller then shows no warning.
    if (lines.isEmpty()) return {};
    return QStringLiteral("以下产品编码不存在，未导入：\r\n") + lines.join(QStringLiteral("\r\n"));
}

TfrmJckcVouch::TfrmJckcVouch(QWidget* parent, const QString& Caption) : TfrmPlainVouch(parent, Caption, Caption) {
    btnImport = AddToolbarButton(QStringLiteral("导入"), QStringLiteral("btnImp2"));
    RzToolButton1 = AddToolbarButton(QStringLiteral("导入模板下载"), QStringLiteral("RzToolButton1"));
    connect(btnImport, &QPushButton::clicked, this, [this] { RunHandler([this] { btnImportClick(); }); });
    connect(RzToolButton1, &QPushButton::clicked, this, [this] { RunHandler([this] { RzToolButton1Click(); }); });
    auto* note = new QLabel(QStringLiteral("注：导入EXCEL文件中产品编码、批号、数量均不能为空。"), Panel1);
    Panel1->layout()->addWidget(note);
}

void TfrmJckcVouch::InitVoucher() {
    TfrmPlainVouch::InitVoucher();
    // Lines come from the scan and the import only; the panel's own imports are not offered here.
    btnImp1->hide();
    btnImp2->hide();
    DefaultCkId = QStringLiteral("0");
    DefaultCkMc.clear();
    // The date is locked only in view mode.
    edtRq->setReadOnly(Mode == 2);
    // Warehouse, product code and product name come from the warehouse, the scan or the import, so
    // their cells can neither be typed in nor picked.
    for (ui::GridColumn& c : grdmx->Columns()) {
        const QString f = c.FieldName.toUpper();
        if (f == QLatin1String("CKMC") || f == QLatin1String("CPBM") || f == QLatin1String("CPMC")) {
            c.ReadOnly = true;
            c.Buttons = ui::ButtonStyle::None;
        }
    }
    grdmx->ColumnsChanged();
}

void TfrmJckcVouch::LoadVoucher() {
    // A voucher without an id has nothing to load.
    if (VoucherId.trimmed().isEmpty()) return;
    rs->Close();
    rs->SQL = LoadSql(VoucherId);
    WebDbTool->OpenSql(*rs);
    LoadLines(*rs, true);
    // LoadLines reads the result opened first; SelectResult(2) then switches rs to the header
    // result.
    WebDbTool->SelectResult(2, *rs);
    if (!rs->IsEmpty()) {
        Loading = true;
        edtRq->SetDate(rs->FieldByName(u"rq").AsDateTime().date());
        edtBm->setText(rs->FieldByName(u"bm").AsString());
        edtBZ->setText(rs->FieldByName(u"bz").AsString());
        LoadHeader(*rs);
        Loading = false;
    }
    UpdateRecordCount();
}

void TfrmJckcVouch::SetReadOnly(bool ReadOnly) {
    TfrmPlainVouch::SetReadOnly(ReadOnly);
    btnImport->setEnabled(!ReadOnly);
}

void TfrmJckcVouch::FindWarehouse(const QString& Company) {
    // Cleared first, so a dealer without a consignment warehouse leaves both empty instead of
    // keeping the previous dealer's.
    WarehouseId.clear();
    WarehouseMc.clear();
    rs2->Close();
    rs2->SQL = QStringList{ConsignmentWarehouseSql(Company)};
    WebDbTool->OpenSql(*rs2);
    if (!rs2->Active() || rs2->IsEmpty()) return;
    // With several rows, the first one is taken.
    rs2->First();
    WarehouseId = rs2->FieldByName(u"id").AsString();
    WarehouseMc = rs2->FieldByName(u"mc").AsString();
}

void TfrmJckcVouch::tbldtlBeforePost() {
    // A zero quantity is cleared to null before the base check, so it is handled like a missing
    // quantity rather than saved as 0.
    if (tbldtl->FieldIndex(u"sl") >= 0 && !tbldtl->FieldByName(u"sl").IsNull() && tbldtl->FieldByName(u"sl").AsFloat() == 0)
        tbldtl->FieldByName(u"sl").Clear();
    TfrmPlainVouch::tbldtlBeforePost();
}

void DownloadImportTemplate(const QString& ServerFile, const QString& Proposed, const QString& Filter) {
    // With no save hook or a cancelled dialog, the download ends without a message.
    const QString target = FileDialogs().SaveFile ? FileDialogs().SaveFile(Proposed, Filter) : QString();
    if (target.isEmpty()) return;
    QByteArray bytes;
    WebDbTool->GetFile(Settings().TemplateFolder + ServerFile, bytes);
    QFile f(target);
    // A failed open and a short write both report the file's error text.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) ShowError(QStringLiteral("写文件错误：") + f.errorString());
}

void TfrmJckcVouch::RzToolButton1Click() {
    DownloadImportTemplate(TemplateFile(), TemplateProposal(), QStringLiteral("EXCEL文件|*.XLSX"));
}

void TfrmJckcVouch::btnImportClick() {
    // No import into a voucher whose lines cannot be edited.
    if (DetailReadOnly()) return;
    const QString company = ImportCompany();
    if (company.isEmpty()) return ShowError(ImportRefusal());
    // Asks only when lines exist, since the import replaces them.
    if (tbldtl->Active() && !tbldtl->IsEmpty() && !AskYesNo(QStringLiteral("导入数据将清除当前表单数据，是否继续"))) return;
    // The sheet is measured and read before any line goes.
    workbook::Workbook book;
    if (!LoadImportWorkbook(book)) return;
    const SheetRows read = ReadSheet(book.Sheets(0));
    if (!read.Refusal.isEmpty()) return ShowError(read.Refusal);
    // A fresh tid value keeps this import's staged rows apart from those of other batches.
    const QString batch = GetSeqValue(QStringLiteral("tid"));
    rs->Close();
    rs->SQL = StageSql(batch, company, read.Rows);
    WebDbTool->ExecSql(*rs);
    rs->Close();
    rs->SQL = QStringList{ReadBackSql(batch, company)};
    WebDbTool->OpenSql(*rs);
    QStringList found;
    const int iCode = rs->FieldIndex(u"cpbm");
    // The codes the server found, later compared with the sheet to list the dropped ones.
    for (int r = 0; rs->Active() && r < rs->RecordCount(); ++r) found << rs->StringAt(r, iCode);
    LoadLines(*rs, false);
    UpdateRecordCount();
    const QString dropped = DroppedCodesText(read, found);
    if (!dropped.isEmpty()) ShowWarning(dropped);
}
