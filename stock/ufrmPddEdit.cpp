/*
 * Builds the stocktake editor. It adds a group box whose warehouse fills new lines, and a barcode
 * import button. It loads lines joined with product and warehouse names, and recomputes gain and
 * loss from book and counted quantity when the cursor leaves either column and again before each
 * post. CheckLines checks the loss against stock for logins other than back office, then validates
 * the lines.
 */
#include "stock/ufrmPddEdit.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "forms/base/uVouchGuard.h"
#include "platform/workbook/Workbook.h"

#include <QGroupBox>
#include <QLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <stdexcept>
#include <QToolBar>

TfrmPddEdit::TfrmPddEdit(QWidget* parent) : TfrmStockVouchEdit(parent, StocktakeKind(), QStringLiteral("盘点单"))
{
    GroupBox1 = new QGroupBox(QStringLiteral("发货仓库(导入/扫描时自动填入)"), TabSheet1);
    edtMrck = AddWarehouseEdit(GroupBox1, QString(), QStringLiteral("edtMrck"));
    TabSheet1->layout()->addWidget(GroupBox1);
    btnImport_txm = AddToolbarButton(QStringLiteral("按条码导入"), QStringLiteral("btnImport_txm"));
    connect(btnImport_txm, &QPushButton::clicked, this, [this] { RunHandler([this] { btnImport_txmClick(); }); });
    // The gain and loss follow the quantities as soon as the cursor leaves either column.
    connect(grdmx->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // Moving between rows in the same column does not recompute; only leaving a column
                // does.
                if (!previous.isValid() || current.column() == previous.column()) return;
                // Stops an index past the grid's column list.
                if (previous.column() >= int(grdmx->Columns().size())) return;
                const QString f = grdmx->Columns()[size_t(previous.column())].FieldName;
                if (f.compare(QLatin1String("sl"), Qt::CaseInsensitive) == 0 ||
                    f.compare(QLatin1String("sjsl"), Qt::CaseInsensitive) == 0)
                    RunHandler([this] { KeepGainLoss(); });
            });
}

QString TfrmPddEdit::LinesSql() const
{
    // The loss pksl is also selected under the alias ysl.
    return QStringLiteral("select pddmx.*, pddmx.pksl ysl, ck.mc ckmc, cp.mc cpmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, "
                          "cp.xh xho from pddmx, cp, ck  where pddmx.cpbm = cp.bm and pddmx.ckid=ck.id and pddid=") +
           QuotedStr(VoucherId);
}

void TfrmPddEdit::tbldtlAfterInsert()
{
    TfrmBaseVouch::tbldtlAfterInsert();
    // Loaded lines keep their stored warehouse, and with no default warehouse a new line's
    // warehouse stays empty.
    if (Loading || edtMrck->SID().isEmpty()) return;
    tbldtl->FieldByName(u"ckid").SetString(edtMrck->SID());
    tbldtl->FieldByName(u"ckmc").SetString(edtMrck->MC());
}

void TfrmPddEdit::KeepGainLoss()
{
    const auto state = tbldtl->State();
    // Only a line in edit or insert state can take the new values.
    if (state != data::DataSetState::Edit && state != data::DataSetState::Insert) return;
    const GainLoss g = StocktakeGainLoss(tbldtl->FieldByName(u"sl").AsInteger(), tbldtl->FieldByName(u"sjsl").AsInteger());
    tbldtl->FieldByName(u"pysl").SetInteger(g.pysl);
    tbldtl->FieldByName(u"pksl").SetInteger(g.pksl);
}

void TfrmPddEdit::tbldtlBeforePost()
{
    TfrmBaseVouch::tbldtlBeforePost();
    // A line posted without leaving the quantity column still gets its gain and loss.
    KeepGainLoss();
}

bool TfrmPddEdit::CheckLines()
{
    // Back office skips the stock check, which is made on the pksl loss column.
    if (!IsBackOffice && !CheckStock(QStringLiteral("pksl"), Mode)) return false;
    return ValidateImportLines(*tbldtl, false, false, true);
}

void TfrmPddEdit::btnImport_txmClick()
{
    // Gain in column B, loss in column C (empty cells 0); a row with both above 0 fits no line.
    ImportByBarcode(QStringLiteral("Excel文件|*.XLSX;*.XLS"), [](const workbook::Sheet& sheet, int r) {
        // Cells are indexed from 0, so 1 and 2 are columns B and C.
        const int gain = ImportInteger(sheet.Cells(r, 1), r, true), loss = ImportInteger(sheet.Cells(r, 2), r, true);
        const std::optional<BookCounted> q = StocktakeBarcodeRow(gain, loss);
        // A row that fits no line throws and stops with the refusal text.
        if (!q) throw std::runtime_error(StocktakeBarcodeRefusal().toStdString());
        // Each entry is an SQL value with its column alias, and the price jg is always 0.
        return QStringList{SqlNum(q->Book) + QStringLiteral(" sl"), SqlNum(q->Counted) + QStringLiteral(" sjsl"),
                           SqlNum(gain) + QStringLiteral(" pysl"), SqlNum(loss) + QStringLiteral(" pksl"),
                           QStringLiteral("0 jg")};
    });
}
