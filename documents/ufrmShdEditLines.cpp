// Receipt editor: line entry besides the shipment (scan confirmation of outside warehouses, 全部收货, the
// barcode import), the brand of a line, and printing.
#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "documents/uBrand.h"
#include "documents/ufrmShdEdit.h"
#include "platform/workbook/Workbook.h"

void TfrmShdEdit::edtTXMKeyPress() {
    // Only outside warehouses confirm by scan. Any other company uses the base class's scan entry.
    if (!IsOutWarehouse) return TfrmBaseVouch::edtTXMKeyPress();
    const QString code = edtTXM->text();
    const int txm = tbldtl->FieldIndex(u"txm");
    // Looks for the first line whose txm equals the scanned text. Without a txm field the loop
    // never runs, and the scan is reported as not found.
    for (int r = 0; txm >= 0 && r < tbldtl->RecordCount(); ++r) {
        if (tbldtl->StringAt(r, txm) != code) continue;
        // Confirming sets the quantity to the open quantity, so a second scan does not count up.
        tbldtl->SetRecNo(r + 1);
        // Without an fhsl field the matching line is only selected, and its quantity stays as it
        // was.
        if (tbldtl->FieldIndex(u"fhsl") >= 0) {
            tbldtl->Edit();
            tbldtl->FieldByName(u"sl").SetValue(tbldtl->FieldByName(u"fhsl").AsValue());
            tbldtl->Post();
        }
        edtTXM->clear();
        ShowScanInfo(QStringLiteral("扫码确认成功"), Qt::blue);
        return;
    }
    ShowScanInfo(QStringLiteral("本单据未找到此条码"), Qt::red);
}

void TfrmShdEdit::btnShuoClick() {
    // Only documents whose lines carry fhsl can be received in full. For any other document the
    // button does nothing.
    if (tbldtl->FieldIndex(u"fhsl") < 0) return;
    if (!PostPendingLine()) return;
    // The whole form is disabled during the loop, and the guard enables it again on any exit.
    setEnabled(false);
    struct On {
        QWidget* w;
        ~On() { w->setEnabled(true); }
    } on{this};
    // Record numbers run from 1. Each row's sl becomes its fhsl, and each Post goes through
    // tbldtlBeforePost.
    for (int r = 1; r <= tbldtl->RecordCount(); ++r) {
        tbldtl->SetRecNo(r);
        tbldtl->Edit();
        tbldtl->FieldByName(u"sl").SetValue(tbldtl->FieldByName(u"fhsl").AsValue());
        tbldtl->Post();
    }
    tbldtl->First();
}

void TfrmShdEdit::tbldtlBeforePost() {
    TfrmBaseVouch::tbldtlBeforePost();
    // The brand is looked up again from cpbm on every post, so it follows any change of product
    // code.
    if (tbldtl->FieldIndex(u"PP") >= 0)
        tbldtl->FieldByName(u"PP").SetString(ProductBrand(tbldtl->FieldByName(u"cpbm").AsString()));
}

void TfrmShdEdit::btnImport_txmClick() {
    // Rows without a source line: the save prices them from the company's discount.
    ImportByBarcode(QStringLiteral("Excel文件|*.XLSX;*.XLS"), [](const workbook::Sheet& Sheet, int Row) {
        // Column 1 of each sheet row is read as the quantity. The same number goes into both fhsl
        // and sl, with price jg 0.
        const QString qty = SqlNum(ImportInteger(Sheet.Cells(Row, 1), Row + 1, false));
        return QStringList{qty + QStringLiteral(" fhsl"), qty + QStringLiteral(" sl"), QStringLiteral("0 jg")};
    });
}

// ---- printing -----------------------------------------------------------------------------------------

QString TfrmShdEdit::printHeader() const {
    return QStringLiteral("日期:") + edtRq->text() + QStringLiteral("        收货单号：") + edtBm->text() + u'\r' +
           QStringLiteral("生产企业:") + edtscqy->text() + QStringLiteral("        生产许可证号：") + edtScxkzh->text() + u'\r' +
           lblkh->text() + QStringLiteral("：") + edtKh->text() + u'\r' + QStringLiteral("备注:") + edtBZ->text();
}

void TfrmShdEdit::print(bool Preview) {
    // A new document that has never been saved can't be printed. A saved or loaded one prints the
    // grid with the header text built above.
    if (Mode == 0 && VoucherId.isEmpty()) return ShowWarning(QStringLiteral("先保存再打印"));
    PrintGridSigned(grdmx, lblTitle->text(), printHeader(), Preview, 8);
}

void TfrmShdEdit::btnPrintPreviewClick() { print(true); }
void TfrmShdEdit::btnPrintClick() { print(false); }
