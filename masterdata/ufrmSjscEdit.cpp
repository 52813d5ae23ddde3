/*
 * A dealer's upload of an Excel sheet for one collection task. OK loads the first sheet, rejects
 * it when it has too many rows, parses its rows by Kind and batch mode, and runs the local checks.
 * It then checks product codes, and batches when WithBatch() holds, on the server in blocks,
 * reporting the earliest bad sheet row, and only then sends the whole upload in one execution.
 * While it runs, the file field gives way to a progress bar and the title shows the stage.
 * TfrmSjscEdit_ph differs here only in its title.
 */
#include "masterdata/ufrmSjscEdit.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseVouch.h"
#include "masterdata/SjcjSql.h"
#include "platform/workbook/Workbook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Rows per server check: 250 rows go as blocks of 100, 100 and 50.
constexpr size_t kCheckBlock = 100;
}

TfrmSjscEdit::TfrmSjscEdit(QWidget* parent) : QDialog(parent), rs(new data::Query(this)), rs2(new data::Query(this))
{
    setWindowTitle(u"数据上传"_s);
    auto* layout = new QVBoxLayout(this);
    lblsm = new QLabel(this);
    Label1 = new QLabel(u"注意：只能上传一次，重复上传会覆盖前一次上传的数据。"_s, this);
    Label1->setStyleSheet(u"color: red;"_s);
    edtFile = new TRzButtonEdit(this);
    edtFile->setMinimumWidth(420);
    edtFile->clear();
    pb = new QProgressBar(this);
    pb->hide();
    layout->addWidget(lblsm);
    layout->addWidget(Label1);
    layout->addWidget(edtFile);
    layout->addWidget(pb);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    btnOk = new QPushButton(u"确定(&O)"_s, this);
    btnCancel = new QPushButton(u"取消(&C)"_s, this);
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);
    connect(edtFile, &TRzButtonEdit::ButtonClick, this, [this] { Guarded([this] { btnFileClick(); }); });
    connect(btnOk, &QPushButton::clicked, this, [this] { Guarded([this] { btnOkClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmSjscEdit_ph::TfrmSjscEdit_ph(QWidget* parent) : TfrmSjscEdit(parent)
{
    setWindowTitle(u"数据上传(带批号)"_s);
}

void TfrmSjscEdit::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the caller's show sets the text, not window-system re-shows.
    if (!e->spontaneous()) FormShow();
}

void TfrmSjscEdit::FormShow()
{
    // The batch hint is appended only when WithBatch() holds.
    lblsm->setText(u"说明："_s + Description + (WithBatch() ? u"(产品编码后插入一列批号!)"_s : QString()));
}

void TfrmSjscEdit::btnFileClick()
{
    const QString path = FileDialogs().OpenFile(u"Excel文件|*.XLSX;*.XLS"_s);
    if (!path.isEmpty()) edtFile->setText(path);
}

void TfrmSjscEdit::btnOkClick()
{
    const QString path = edtFile->text();
    if (path.isEmpty()) return;
    const QString caption = windowTitle();
    // The guard runs on every exit, early returns and exceptions included, and undoes the
    // file-field, progress-bar and title changes made by checkAndUpload.
    const auto restore = qScopeGuard([this, caption] {
        edtFile->show();
        pb->hide();
        pb->setValue(0);
        setWindowTitle(caption);
    });
    if (checkAndUpload(path)) {
        ShowInfo(u"保存成功"_s);
        accept();
    }
}

bool TfrmSjscEdit::checkAndUpload(const QString& Path)
{
    const workbook::Workbook book = workbook::Workbook::Load(Path);
    const workbook::Sheet& sheet = book.Sheets(0);
    // With a limit N, a sheet of N+1 rows passes and one of N+2 rows is refused.
    if (sheet.RowCount() >= kCollectionMaxRows + 2) {
        ShowError(u"错误:最大行数"_s + QString::number(sheet.RowCount()) + u">"_s + QString::number(kCollectionMaxRows)
                  + u"行"_s);
        return false;
    }
    const std::vector<CollectionRow> rows = ReadCollectionRows(sheet, Kind, WithBatch());
    edtFile->hide();
    pb->show();
    // The bar counts parsed rows and advances one block at a time.
    pb->setMaximum(int(rows.size()));
    setWindowTitle(u"数据上传-正在校验..."_s);
    // The local checks run before any request reaches the server.
    if (const QString fault = CheckCollectionRows(rows, Kind, WithBatch()); !fault.isEmpty()) {
        ShowError(fault);
        return false;
    }
    for (size_t from = 0; from < rows.size(); from += kCheckBlock) {
        // The last block takes only the remainder.
        const size_t count = std::min(kCheckBlock, rows.size() - from);
        const CollectionCheckSql check = CollectionCheckBlockSql(rows, from, count, WithBatch());
        rs->Close();
        rs->SQL = QStringList{check.Products};
        // The batch query travels as a second statement of the same request; its result is read
        // below through SelectResult(2).
        if (WithBatch()) rs->SQL << check.Batches;
        WebDbTool->OpenSql(*rs);
        // Scans (idx, cnt) rows, where cnt 0 marks a code not found, and keeps the row with the
        // smallest SheetRow, so the earliest bad line is reported whatever order the results come
        // in; an idx outside rows is skipped.
        const auto firstZero = [&rows](data::DataSet& counts) -> const CollectionRow* {
            const CollectionRow* found = nullptr;
            for (counts.First(); !counts.Eof(); counts.Next()) {
                if (counts.FieldByName(u"cnt").AsInteger() != 0) continue;
                const size_t idx = size_t(counts.FieldByName(u"idx").AsInteger());
                if (idx < rows.size() && (!found || rows[idx].SheetRow < found->SheetRow)) found = &rows[idx];
            }
            return found;
        };
        // Products are judged before batches, so a row bad in both is reported as a product error.
        if (const CollectionRow* bad = firstZero(*rs)) {
            ShowError(u"第"_s + QString::number(bad->SheetRow) + u"行，产品编码不正确"_s);
            return false;
        }
        if (WithBatch()) {
            WebDbTool->SelectResult(2, *rs2);
            if (const CollectionRow* bad = firstZero(*rs2)) {
                ShowError(u"第"_s + QString::number(bad->SheetRow) + u"行，批号不正确"_s);
                return false;
            }
            rs2->Close();
        }
        rs->Close();
        // The bar shows the number of rows checked so far.
        pb->setValue(int(from + count));
    }
    setWindowTitle(u"数据上传-正在上传..."_s);
    rs->Close();
    // The upload runs only after every block has passed, carrying the dialog's TaskId, DealerId,
    // Year and Month.
    rs->SQL = CollectionUploadSql(rows, Kind, WithBatch(), TaskId, DealerId, Year, Month);
    WebDbTool->ExecSql(*rs);
    pb->setValue(pb->maximum());
    return true;
}
