/*
 * Builds the plain voucher form on top of the document editor base. The constructor adds a
 * product-code locator to the header page, and a record count and two import buttons to the bottom
 * panel. It routes save, the imports and the locator through RunHandler. InitVoucher runs the
 * base's setup first and then hides the toolbar buttons, stock button and entry date this form
 * does without. SetReadOnly keeps the import buttons in step with the read-only state. Subclasses
 * supply btnSaveClick.
 */
#include "forms/base/ufrmPlainVouch.h"

#include "common/SqlText.h"
#include "common/upublic.h"
#include "forms/base/uVouchGuard.h"
#include "platform/workbook/Workbook.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>

namespace {

// A widget added to a QToolBar is shown through its action, so the matching action is hidden
// rather than the widget itself.
void HideToolbarButton(QToolBar* bar, QWidget* button) {
    for (QAction* a : bar->actions())
        if (bar->widgetForAction(a) == button) a->setVisible(false);
}

}  // namespace

TfrmPlainVouch::TfrmPlainVouch(QWidget* parent, const QString& Caption, const QString& Heading) : TfrmBaseVouch(parent) {
    setWindowTitle(Caption);
    lblTitle->setText(Heading);
    // The base's scan label is found by its text; any label with other text is left alone.
    for (QLabel* l : TabSheet1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == QLatin1String("扫码添加")) l->setText(QStringLiteral("扫描条形码添加"));
    // The header page and bottom panel must have horizontal box layouts, because qobject_cast
    // gives null for any other kind.
    auto* head = qobject_cast<QHBoxLayout*>(TabSheet1->layout());
    head->addWidget(new QLabel(QStringLiteral("产品编码"), TabSheet1));
    edtCp = new TRzEdit(TabSheet1);
    edtCp->setObjectName(QStringLiteral("edtCp"));
    edtCp->setToolTip(QStringLiteral("(回车定位)"));
    head->addWidget(edtCp);
    head->addWidget(new QLabel(QStringLiteral("(回车定位)"), TabSheet1));

    auto* bottom = qobject_cast<QHBoxLayout*>(Panel1->layout());
    lblRc = new QLabel(QStringLiteral("记录数:"), Panel1);
    btnImp1 = new QPushButton(QStringLiteral("按条形码+数量导入"), Panel1);
    btnImp1->setObjectName(QStringLiteral("btnImp1"));
    btnImp2 = new QPushButton(QStringLiteral("按产品编码+批号+数量导入"), Panel1);
    btnImp2->setObjectName(QStringLiteral("btnImp2"));
    // Index 0 puts the count before the panel's existing widgets, while the import buttons go
    // after them.
    bottom->insertWidget(0, lblRc);
    bottom->addWidget(btnImp1);
    bottom->addWidget(btnImp2);

    connect(btnSave, &QPushButton::clicked, this, [this] { RunHandler([this] { btnSaveClick(); }); });
    connect(btnImp1, &QPushButton::clicked, this, [this] { RunHandler([this] { btnImp1Click(); }); });
    connect(btnImp2, &QPushButton::clicked, this, [this] { RunHandler([this] { btnImp2Click(); }); });
    connect(edtCp, &QLineEdit::returnPressed, this, [this] { RunHandler([this] { edtCpKeyPress(); }); });
    // The count follows each post and each delete of a detail row.
    tbldtl->AfterPost = [this](data::DataSet&) { UpdateRecordCount(); };
    tbldtl->AfterDelete = [this](data::DataSet&) { UpdateRecordCount(); };
}

void TfrmPlainVouch::InitVoucher() {
    TfrmBaseVouch::InitVoucher();
    btnExportExcel->setText(QStringLiteral("导出"));
    for (QWidget* b : std::initializer_list<QWidget*>{btnNew, btnPrintPreview, btnPrint, btnImpExcel, btnDownZjbg})
        HideToolbarButton(RzToolbar1, b);
    btnkc->hide();
    // Opening-stock lines are entered without a record date of their own.
    for (QLabel* l : Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == QLatin1String("录入时间")) l->hide();
    edtZdrq->hide();
    UpdateRecordCount();
}

void TfrmPlainVouch::SetReadOnly(bool ReadOnly) {
    TfrmBaseVouch::SetReadOnly(ReadOnly);
    // Only the imports follow the read-only state here; the base handles the rest.
    btnImp1->setEnabled(!ReadOnly);
    btnImp2->setEnabled(!ReadOnly);
    // The locator only moves the cursor.
    edtCp->setReadOnly(false);
}

QStringList TfrmPlainVouch::ScanKeyFields() const {
    return {QStringLiteral("CPBM"), QStringLiteral("PH"), QStringLiteral("XLH")};
}

void TfrmPlainVouch::UpdateRecordCount() {
    // Shows 0 while the detail table is closed, so RecordCount is only read on an open table.
    lblRc->setText(QStringLiteral("记录数:") + QString::number(tbldtl->Active() ? tbldtl->RecordCount() : 0));
}

// Moves to the first row whose cpbm starts with the typed text, ignoring case. SetRecNo counts
// from 1, hence r + 1. An empty text matches the first row, and a missing field or no match leaves
// the cursor where it was.
void TfrmPlainVouch::edtCpKeyPress() {
    const QString code = edtCp->text();
    const int f = tbldtl->FieldIndex(u"cpbm");
    if (f < 0) return;
    for (int r = 0; r < tbldtl->RecordCount(); ++r)
        if (tbldtl->StringAt(r, f).startsWith(code, Qt::CaseInsensitive)) return tbldtl->SetRecNo(r + 1);
}

void TfrmPlainVouch::btnImp1Click() {
    // Each row contributes select-list items for the union: its quantity cell as sl, which must be
    // an integer and is not read as 0 when empty, and a price jg of 0.
    ImportByBarcode(QStringLiteral("Excel文件|*.XLSX"), [](const workbook::Sheet& sheet, int r) {
        return QStringList{SqlNum(ImportInteger(sheet.Cells(r, 1), r, false)) + QStringLiteral(" sl"), QStringLiteral("0 jg")};
    });
    UpdateRecordCount();
}

void TfrmPlainVouch::btnImp2Click() {
    // The import by code, batch and quantity is the base's Excel import; this only adds the count
    // refresh.
    btnImpExcelClick();
    UpdateRecordCount();
}

void TfrmPlainVouch::reject() {
    // Closing always asks first; answering no keeps the form open.
    if (AskYesNo(QStringLiteral("请先点“保存”后再退出，是否确认？"))) QDialog::reject();
}
