// The order editor's Excel import (codes and quantities completed by one query) and its export.
#include "app/session/Session.h"
#include "common/uGridExport.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "documents/OrderSql.h"
#include "documents/ufrmDdEdit.h"
#include "forms/base/uVouchSql.h"
#include "platform/workbook/Workbook.h"

#include <QHash>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// One product code with the quantities of all its sheet rows summed.
struct ImportedLine {
    QString Code;
    int Quantity = 0;
};

// The sheet's lines, equal codes summed; raises with the row when a quantity is no integer.
std::vector<ImportedLine> ReadOrderSheet(const workbook::Sheet& Sheet, const QString& ProductLines) {
    // index maps each code to its position in lines, so repeated codes add to the first entry and
    // keep first-seen order. Reading starts at row index 1, after the header, and stops at the
    // first empty code. Codes outside ProductLines are skipped. The error row passed on is r + 1,
    // the sheet's 1-based row. For example, rows A 2, B 1, A 3 give A 5 and B 1.
    std::vector<ImportedLine> lines;
    QHash<QString, size_t> index;
    for (int r = 1; r <= Sheet.LastRow(); ++r) {
        const QString code = Sheet.Cells(r, 0).AsString().trimmed();
        if (code.isEmpty()) break;
        if (!InProductLines(code, ProductLines)) continue;
        const int sl = ImportInteger(Sheet.Cells(r, 1), r + 1, true);
        const auto it = index.constFind(code);
        if (it != index.constEnd()) {
            lines[*it].Quantity += sl;
            continue;
        }
        index.insert(code, lines.size());
        lines.push_back({code, sl});
    }
    return lines;
}

// Rounds to cents, as in the editor.
double Round2(double v) { return std::round(v * 100.0) / 100.0; }

}  // namespace

void TfrmDdEdit::btnImpExcelClick() {
    // Import needs editable lines and a chosen warehouse, and asks before replacing lines that
    // already exist.
    if (DetailReadOnly()) return;
    if (edtWk->SID().isEmpty()) return ShowWarning(QStringLiteral("发货仓库不能为空"));
    if (tbldtl->Active() && !tbldtl->IsEmpty() && !AskYesNo(QStringLiteral("导入数据将清除当前表单数据，是否继续")))
        return;
    workbook::Workbook book;
    if (!LoadImportWorkbook(book)) return;
    // The whole sheet is read first: a sheet that cannot be read leaves the order's lines as they were.
    std::vector<ImportedLine> lines;
    try {
        lines = ReadOrderSheet(book.Sheets(0), DealerProductLines);
    } catch (const std::exception& e) {
        return ShowError(QString::fromUtf8(e.what()));
    }
    // A line still being edited is cancelled before the table is emptied. Controls stay disabled
    // while the lines are refilled.
    if (tbldtl->State() == data::DataSetState::Edit || tbldtl->State() == data::DataSetState::Insert) tbldtl->Cancel();
    tbldtl->DisableControls();
    tbldtl->EmptyTable();
    for (const ImportedLine& l : lines) {
        tbldtl->Append();
        tbldtl->FieldByName(u"cpbm").SetString(l.Code);
        tbldtl->FieldByName(u"sl").SetInteger(l.Quantity);
        tbldtl->Post();
    }
    tbldtl->EnableControls();
    // Completion runs only when lines were imported, so an empty sheet leaves an empty table.
    if (!tbldtl->IsEmpty()) completeImportedLines();
    tbldtl->First();
}

// Fills all imported lines from one query matched on BM. A line whose code has no row keeps only
// its code and quantity. The shortage qhsl comes from OrderShortage of the kcsl stock and the line
// quantity. SetRecNo is 1-based, hence r + 1.
void TfrmDdEdit::completeImportedLines() {
    QStringList codes;
    const int iCode = tbldtl->FieldIndex(u"cpbm");
    for (int r = 0; r < tbldtl->RecordCount(); ++r) codes << tbldtl->StringAt(r, iCode);
    rs->Close();
    rs->SQL = QStringList{OrderImportSql(codes, DealerId, DealerProductLines, SupplierIsOutWarehouse)};
    WebDbTool->OpenSql(*rs);
    // An inactive result leaves the imported lines as they are.
    if (!rs->Active()) return;
    QHash<QString, int> productRow;
    const int iBm = rs->FieldIndex(u"BM");
    for (int r = 0; r < rs->RecordCount(); ++r) productRow.insert(rs->StringAt(r, iBm), r);
    static const char16_t* const kCopied[] = {u"dl",  u"xl",   u"cplb",  u"gg",     u"bhlb",   u"zczh",
                                              u"jg",  u"ssjg", u"bzyq",  u"wfhsl",  u"zzksl",  u"bdzksl", u"bdztsl"};
    tbldtl->DisableControls();
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        const auto it = productRow.constFind(tbldtl->StringAt(r, iCode));
        if (it == productRow.constEnd()) continue;  // the save check names it
        tbldtl->SetRecNo(r + 1);
        rs->SetRecNo(*it + 1);
        tbldtl->Edit();
        tbldtl->FieldByName(u"cpmc").SetString(rs->FieldByName(u"mc").AsString());
        for (const char16_t* f : kCopied)
            if (tbldtl->FindField(f) && rs->FindField(f)) tbldtl->FieldByName(f).SetValue(rs->FieldByName(f).AsValue());
        tbldtl->FieldByName(u"qhsl").SetInteger(
            OrderShortage(rs->FieldByName(u"kcsl").AsInteger(), tbldtl->FieldByName(u"sl").AsInteger()));
        tbldtl->Post();
    }
    tbldtl->EnableControls();
}

void TfrmDdEdit::btnExportExcelClick() {
    // Each row's amount is rounded to cents, and the footer is the sum of those rounded amounts,
    // rounded again. For example, 3 × 2.50 and 1 × 0.333 give 7.50 and 0.33, so the footer shows
    // 7.83.
    if (!PostPendingLine()) return;
    const QString path = AskExportFileName(QString());
    if (path.isEmpty()) return;
    GridSheetExtras extras;
    extras.LeadRow = {{0, QStringLiteral("订单日期:") + edtRq->Date().toString(QStringLiteral("yyyy-MM-dd"))},
                      {3, QStringLiteral("订单号:") + edtBm->text()}};
    extras.ExtraCaption = QStringLiteral("金额");
    const int iSl = tbldtl->FieldIndex(u"sl"), iSsjg = tbldtl->FieldIndex(u"ssjg");
    std::vector<double> amounts;
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        const double je = Round2(data::valueToDouble(tbldtl->ValueAt(r, iSl)) * data::valueToDouble(tbldtl->ValueAt(r, iSsjg)));
        amounts.push_back(je);
        extras.ExtraFooter += je;
    }
    extras.ExtraFooter = Round2(extras.ExtraFooter);
    // ExtraValue captures amounts by reference, so it is valid only during WriteGridWorkbook.
    extras.ExtraValue = [&amounts](int r) { return amounts[size_t(r)]; };
    WriteGridWorkbook(*grdmx, path, extras);
}
