// Surgery-registration list and its Excel import.
#include "finance/ufrmBtbList.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "finance/FyjsImport.h"
#include "finance/FyjsSql.h"
#include "finance/ufrmBtbEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseVouch.h"
#include "platform/workbook/Workbook.h"
#include "server/uWebDbTool.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

// Renames UpOneLevel to the Excel export and adds the template and import buttons. Every click
// runs through Guarded.
TfrmBtbList::TfrmBtbList(QWidget* owner) : TfrmBaseList(owner)
{
    DictKey = u"BTB_LIST"_s;
    lblTitle->setText(u"手术报台管理"_s);
    UpOneLevel->setText(u"导出到EXCEL"_s);
    BtnDown = addButton(u"下载导入模板"_s);
    BtnUpLoad = addButton(u"EXCEL批量导入"_s);
    connect(btnNew, &QToolButton::clicked, this, [this] { Guarded([this] { btnNewClick(); }); });
    connect(btnEdit, &QToolButton::clicked, this, [this] { Guarded([this] { btnEditClick(); }); });
    connect(btnDel, &QToolButton::clicked, this, [this] { Guarded([this] { btnDelClick(); }); });
    connect(BtnDown, &QToolButton::clicked, this, [this] { Guarded([this] { BtnDownClick(); }); });
    connect(BtnUpLoad, &QToolButton::clicked, this, [this] { Guarded([this] { BtnUpLoadClick(); }); });
}

void TfrmBtbList::QueryData()
{
    grd->setEnabled(false);
    // The scope guard enables the grid again even when OpenSql throws.
    const auto on = qScopeGuard([this] { grd->setEnabled(true); });
    rsData->Close();
    rsData->SQL = QStringList{BtbListSql(DealerId, edtRq1->Date(), edtRq2->Date())};
    WebDbTool->OpenSql(*rsData);
}

void TfrmBtbList::openEditor(int Mode, const QString& Id)
{
    {
        TfrmBtbEdit e(this);
        e.Mode = Mode;
        e.VoucherId = Id;
        ShowModal(e);
    }
    // The list is requeried however the editor closed, saved or cancelled.
    QueryData();
}

void TfrmBtbList::btnNewClick() { openEditor(0, QString()); }

void TfrmBtbList::btnEditClick()
{
    // No open data set or an empty one: nothing opens.
    if (!hasRows())
        return;
    openEditor(1, rsData->FieldByName(u"id").AsString());
}

void TfrmBtbList::btnDelClick()
{
    if (!hasRows() || !AskYesNo(u"确认要删除该单据吗？"_s))
        return;
    const QString id = rsData->FieldByName(u"id").AsString();
    data::Query q;
    // The row's sales-note id goes along with the delete.
    q.SQL = BtbDeleteSql(DealerId, id, rsData->FieldByName(u"fhdid").AsString());
    AddSysLog(q, u"删除报台表"_s, id, QString(), u"btb"_s);
    WebDbTool->ExecSql(q);
    // The list reloads through btnQryClick after the delete.
    btnQryClick();
}

void TfrmBtbList::BtnDownClick()
{
    SaveServerTemplate(u"报台上传模板.xlsx"_s, u"手术报台上传模板.xlsx"_s);
}

void TfrmBtbList::BtnUpLoadClick()
{
    TfrmBtbImp dlg(this);
    ShowModal(dlg);
    // The list is requeried after the dialog closes, whether the import finished or not.
    btnQryClick();
}

// ---- import dialog ------------------------------------------------------------------------------------------

TfrmBtbImp::TfrmBtbImp(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"手术报台导入"_s);
    auto* top = new QVBoxLayout(this);
    lblsm = new QLabel(u"请选择上传的EXCEL文件"_s, this);
    top->addWidget(lblsm);
    edtFilename = new TRzButtonEdit(this);
    edtFilename->setObjectName(u"edtFilename"_s);
    edtFilename->setReadOnly(true);
    edtFilename->setMinimumWidth(360);
    top->addWidget(edtFilename);
    pb = new QProgressBar(this);
    pb->setVisible(false);
    top->addWidget(pb);
    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton(u"确定(&O)"_s, this);
    btnCancel = new QPushButton(u"取消(&C)"_s, this);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    top->addLayout(buttons);
    connect(edtFilename, &TRzButtonEdit::ButtonClick, this, [this] { edtFilenameButtonClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { Guarded([this] { btnOkClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmBtbImp::edtFilenameButtonClick()
{
    const QString path = FileDialogs().OpenFile ? FileDialogs().OpenFile(u"Excel文件|*.XLSX;*.XLS"_s) : QString();
    if (!path.isEmpty())
        edtFilename->setText(path);
}

void TfrmBtbImp::btnOkClick()
{
    const QString path = edtFilename->text().trimmed();
    // No file chosen: nothing happens.
    if (path.isEmpty())
        return;
    // The guard puts the dialog back into file-choice mode on every exit, so a stopped import can
    // be retried with another file. After a success it runs once accept() has returned.
    const auto restore = qScopeGuard([this] {
        lblsm->setText(u"请选择上传的EXCEL文件"_s);
        pb->setVisible(false);
        pb->setValue(0);
        edtFilename->setVisible(true);
        btnOk->setEnabled(true);
    });
    if (!importFile(path))
        return;
    ShowInfo(u"上传完成"_s);
    accept();
}

namespace {

// A quantity cell as an integer; none when it is empty or no whole number.
std::optional<int> CellInteger(const workbook::Cell& Cell)
{
    // A numeric cell must be finite, whole and smaller than 1e9 in size. For example, 3.0 gives 3,
    // while 2.5, NaN or 1e10 give none.
    if (Cell.kind == workbook::CellKind::Number) {
        const double v = Cell.AsFloat();
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e9)
            return int(v);
        return std::nullopt;
    }
    // A text cell is trimmed and then parsed by toInt, so " 12 " gives 12 and "12.0" gives none.
    bool ok = false;
    const int v = Cell.AsString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

BtbImportRow TfrmBtbImp::readRow(const workbook::Sheet& Sheet, int Row, QString& Error) const
{
    auto text = [&](int c) { return Sheet.Cells(Row, c).AsString().trimmed(); };
    BtbImportRow r;
    // Row is zero-based but reported one-based: sheet row 1, the first below the header, is
    // reported as row 2.
    r.Row = Row + 1;
    r.Yymc = text(1);
    r.Ys = text(2);
    r.Br = text(3);
    r.Zyh = text(4);
    r.Cpbm = text(5);
    r.Ph = text(6);
    // The barcode keeps its raw text alongside the trimmed one.
    r.TxmRaw = Sheet.Cells(Row, 7).AsString();
    r.Txm = r.TxmRaw.trimmed();
    const QString number = u"第"_s + QString::number(r.Row);
    // The text checks come first; only a row that passes them has its date and quantity parsed.
    Error = BtbImportRowError(r);
    if (!Error.isEmpty()) {
        Error = number + Error;
        return r;
    }
    // Date and quantity are refused here, before anything is staged.
    r.Ssrq = BtbImportDate(ImportDateText(Sheet.Cells(Row, 0)));
    if (r.Ssrq.isEmpty()) {
        Error = number + u"行，手术日期不正确"_s;
        return r;
    }
    const std::optional<int> sl = CellInteger(Sheet.Cells(Row, 8));
    if (!sl) {
        Error = number + u"行，数量不正确"_s;
        return r;
    }
    r.Sl = *sl;
    return r;
}

bool TfrmBtbImp::checkGroup(const std::vector<BtbImportRow>& Rows)
{
    // An empty group passes without a server check, which covers a file whose row count is an
    // exact multiple of the group size.
    return Rows.empty() || RunCountChecks(BtbImportChecks(Rows), true, nullptr);
}

bool TfrmBtbImp::importFile(const QString& Path)
{
    workbook::Workbook book;
    try {
        book = workbook::Workbook::Load(Path);
    } catch (const workbook::WorkbookError& e) {
        ShowError(e.message());
        return false;
    }
    // A workbook without sheets stops with no message.
    if (book.SheetCount() == 0)
        return false;
    const workbook::Sheet& sheet = book.Sheets(0);
    const int last = sheet.LastRow();
    // The size limit is checked against LastRow before any row is read or anything is shown.
    const QString tooLarge = ImportLimitError(last, kBtbImportRowLimit);
    if (!tooLarge.isEmpty()) {
        ShowError(tooLarge);
        return false;
    }
    edtFilename->setVisible(false);
    pb->setVisible(true);
    // max keeps the progress range non-empty when the sheet has only a header row.
    pb->setRange(0, std::max(last, 1));
    pb->setValue(0);
    btnOk->setEnabled(false);
    lblsm->setText(u"数据上传-正在校验..."_s);
    const int end = ImportDataEnd(sheet);
    std::vector<BtbImportRow> rows, group;
    // Row 0 is the header; data rows run from 1 to just before ImportDataEnd.
    for (int r = 1; r < end; ++r) {
        QString error;
        BtbImportRow row = readRow(sheet, r, error);
        // The first refused row stops the import before anything is sent.
        if (!error.isEmpty()) {
            ShowError(error);
            return false;
        }
        group.push_back(row);
        rows.push_back(row);
        pb->setValue(r);
        QApplication::processEvents();
        // Rows are checked in groups while they are read, so a problem shows early. With a group
        // size of 100, for example, 250 rows are checked at 100, at 200 and then the last 50 after
        // the loop.
        if (int(group.size()) == kImportCheckGroup) {
            if (!checkGroup(group))
                return false;
            group.clear();
        }
    }
    if (!checkGroup(group))
        return false;

    pb->setValue(0);
    lblsm->setText(u"数据上传-正在上传..."_s);
    // The dealer's delete statement goes ahead of every insert in the same list.
    QStringList lines{BtbImportDeleteSql(DealerId)};
    for (const BtbImportRow& r : rows)
        lines << BtbImportInsertSql(DealerId, OperatorId, OperatorName, r);
    // The progress bar, reset to 0 above, advances by each sent batch's count n.
    SendBatches(UploadBatches(lines), BtbImportHospitalIdSql(DealerId), [this](int n) {
        pb->setValue(pb->value() + n);
        QApplication::processEvents();
    });
    // Only after every batch has been sent is the server asked to turn the staged rows into
    // registrations.
    data::Query call;
    call.SQL = QStringList{BtbConvertSql(DealerId)};
    WebDbTool->ExecSql(call);
    return true;
}
