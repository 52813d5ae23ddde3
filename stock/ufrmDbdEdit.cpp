/*
 * The transfer editor extends the stock voucher editor with a second warehouse per line. Its line
 * query joins both warehouse names, the grid's ckmc2 button picks the destination, and posting a
 * line stamps the group box's warehouses on it. Before a save, CheckLines refuses at the first
 * line that TransferLineRefusal rejects. It then runs the import validation and, outside the back
 * office, the stock check. Barcode import reads the quantity from the sheet's first column, and
 * printing prints the grid under a date, number and remark header.
 */
#include "stock/ufrmDbdEdit.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/uGridPrint.h"
#include "common/upublic.h"
#include "forms/base/uVouchGuard.h"
#include "platform/workbook/Workbook.h"
#include "stock/uStockDocSave.h"

#include <QGroupBox>
#include <QLayout>
#include <QToolBar>

TfrmDbdEdit::TfrmDbdEdit(QWidget* parent) : TfrmStockVouchEdit(parent, TransferKind(), QStringLiteral("调拨单"))
{
    GroupBox1 = new QGroupBox(QStringLiteral("默认仓库(导入时自动填入)"), TabSheet1);
    edtCk1 = AddWarehouseEdit(GroupBox1, QStringLiteral("调出仓库"), QStringLiteral("edtCk1"));
    edtCK2 = AddWarehouseEdit(GroupBox1, QStringLiteral("调入仓库"), QStringLiteral("edtCK2"));
    TabSheet1->layout()->addWidget(GroupBox1);
    RzToolButton1 = AddToolbarButton(QStringLiteral("按条码导入"), QStringLiteral("RzToolButton1"));
    connect(RzToolButton1, &QPushButton::clicked, this, [this] { RunHandler([this] { RzToolButton1Click(); }); });
    connect(btnPrintPreview, &QPushButton::clicked, this, [this] { RunHandler([this] { btnPrintPreviewClick(); }); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { RunHandler([this] { btnPrintClick(); }); });
}

QString TfrmDbdEdit::LinesSql() const
{
    // ck is joined twice, as ck1 for the source and ck2 for the destination; ysl repeats sl under
    // another name. The joins are inner, so a line whose product or either warehouse row is
    // missing is not returned.
    return QStringLiteral("select dbdmx.*, dbdmx.sl ysl, ck1.mc ckmc, ck2.mc ckmc2, cp.mc cpmc, cp.zczh, cp.dl, cp.xl, "
                          "cp.cplb, cp.gg, cp.xh xho from dbdmx, cp, ck ck1, ck ck2  where dbdmx.cpbm = cp.bm and "
                          "dbdmx.ckid=ck1.id  and dbdmx.ckid2=ck2.id and dbdid=") +
           QuotedStr(VoucherId);
}

void TfrmDbdEdit::grdEditButtonClick(int Column)
{
    // A read-only grid or a column index outside the grid does nothing; any column other than
    // ckmc2 goes to the base handler.
    if (grdmx->ReadOnly() || Column < 0 || size_t(Column) >= grdmx->Columns().size()) return;
    if (grdmx->Columns()[size_t(Column)].FieldName.compare(QLatin1String("ckmc2"), Qt::CaseInsensitive) != 0)
        return TfrmStockVouchEdit::grdEditButtonClick(Column);
    // Without a registered warehouse picker, or when the pick returns null, the line stays as it
    // was.
    if (!CellPickers().Warehouse) return;
    data::DataSet* picked = CellPickers().Warehouse();
    if (!picked) return;
    // The line is put into edit state before the destination's id and name are set.
    tbldtl->Edit();
    tbldtl->FieldByName(u"ckid2").SetString(picked->FieldByName(u"id").AsString());
    tbldtl->FieldByName(u"ckmc2").SetString(picked->FieldByName(u"mc").AsString());
}

void TfrmDbdEdit::tbldtlBeforePost()
{
    // The group box's warehouses come first, so that a company without a default warehouse can still enter
    // lines once it has chosen them there.
    const auto state = tbldtl->State();
    // Only a line being edited or inserted is stamped; a group box picker with no choice leaves
    // that side of the line as it is.
    if (state == data::DataSetState::Edit || state == data::DataSetState::Insert) {
        if (!edtCk1->SID().isEmpty()) {
            tbldtl->FieldByName(u"ckid").SetString(edtCk1->SID());
            tbldtl->FieldByName(u"ckmc").SetString(edtCk1->MC());
        }
        if (!edtCK2->SID().isEmpty()) {
            tbldtl->FieldByName(u"ckid2").SetString(edtCK2->SID());
            tbldtl->FieldByName(u"ckmc2").SetString(edtCK2->MC());
        }
    }
    // The base handler runs last, on the line that already carries the group box's warehouses.
    TfrmStockVouchEdit::tbldtlBeforePost();
}

bool TfrmDbdEdit::CheckLines()
{
    const std::vector<StockDocLine> lines = StockLinesOf(*tbldtl);
    for (size_t n = 0; n < lines.size(); ++n) {
        // Lines are numbered from 1 for the message. The first refused line ends the check as an
        // error or a warning, depending on IsError, and the save is refused either way.
        const TransferRefusal refusal = TransferLineRefusal(lines[n].ckid, lines[n].ckid2, int(n + 1));
        if (refusal.Text.isEmpty()) continue;
        if (refusal.IsError)
            ShowError(refusal.Text);
        else
            ShowWarning(refusal.Text);
        return false;
    }
    if (!ValidateImportLines(*tbldtl, true, false, true)) return false;
    // The back office skips the stock check; otherwise CheckStock checks the sl column for the
    // current Mode.
    return IsBackOffice || CheckStock(QStringLiteral("sl"), Mode);
}

void TfrmDbdEdit::RzToolButton1Click()
{
    ImportByBarcode(QStringLiteral("Excel文件|*.XLSX;*.XLS"), [](const workbook::Sheet& sheet, int r) {
        // Each sheet row becomes two select items: the integer in column 1 as sl and a fixed 0 as
        // jg; a cell holding 5 gives "5 sl" and "0 jg".
        return QStringList{SqlNum(ImportInteger(sheet.Cells(r, 1), r, false)) + QStringLiteral(" sl"), QStringLiteral("0 jg")};
    });
}

void TfrmDbdEdit::PrintDocument(bool Preview)
{
    // A new transfer has no id until it is saved, so it cannot be printed yet.
    if (Mode == 0 && VoucherId.isEmpty()) return ShowWarning(QStringLiteral("先保存再打印"));
    // The header is two lines, each ended by CR LF: the date and the number spaced apart, then the
    // remark.
    const QString header = QStringLiteral("日期:") + edtRq->text() + QStringLiteral("        单号：") + edtBm->text() +
                           QStringLiteral("\r\n") + QStringLiteral("备注:") + edtBZ->text() + QStringLiteral("\r\n");
    PrintGridSigned(grdmx, /*Title=*/QStringLiteral("调拨单"), /*HeaderText=*/header, /*Preview=*/Preview, /*FontSize=*/10);
}

void TfrmDbdEdit::btnPrintPreviewClick() { PrintDocument(true); }

void TfrmDbdEdit::btnPrintClick() { PrintDocument(false); }
