// Inspection-report download dialog.
#include "forms/base/ufrmzjbg_download.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uVouchGuard.h"
#include "forms/base/uVouchSql.h"
#include "forms/base/ufrmBaseVouch.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// Empty by default; ShowZjbgDownload then falls back to exec.
std::function<void(Tfrmzjbg_download&)> Tfrmzjbg_download::ShowModalHook;

// The grid shows five of the eight table fields. id, zt and pdfwjlj stay hidden, but zt drives the
// row colour and, together with pdfwjlj, which rows get downloaded.
Tfrmzjbg_download::Tfrmzjbg_download(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("下载质检报告"));
    setModal(true);
    auto* top = new QVBoxLayout(this);
    tblmain = new data::DataSet(this);
    // These names must match the server columns, because fillFrom copies by field name. A field
    // the source lacks stays unset in every appended row.
    for (auto [name, type, size] : {std::tuple{"cpbm", data::FieldType::String, 50}, {"mc", data::FieldType::String, 200},
                                    {"ph", data::FieldType::String, 50}, {"txm", data::FieldType::String, 100},
                                    {"errlog", data::FieldType::String, 400}, {"id", data::FieldType::String, 20},
                                    {"zt", data::FieldType::Integer, 0}, {"pdfwjlj", data::FieldType::String, 400}}) {
        data::FieldDef def;
        def.name = QString::fromLatin1(name);
        def.type = type;
        def.size = size;
        tblmain->AddField(def);
    }
    // CreateDataSet runs only after every AddField, so the table's structure is complete before
    // the grid is bound to it.
    tblmain->CreateDataSet();
    grd = new ui::DBGrid(this);
    grd->SetDataSet(tblmain);
    grd->SetReadOnly(true);
    for (auto [field, title, width] : {std::tuple{"cpbm", "产品编码", 100}, {"mc", "名称", 180}, {"ph", "ph", 90},
                                       {"txm", "条形码", 140}, {"errlog", "日志", 240}}) {
        ui::GridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.Title = QString::fromUtf8(title);
        c.Width = width;
        grd->AddColumn(c);
    }
    grd->ColumnsChanged();
    // Row backgrounds come from RowColour, which reads zt by row index.
    grd->SetRowColours([this](int row) { return ui::RowColours{RowColour(row), {}}; });
    top->addWidget(grd, 1);

    auto* bottom = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("请稍候，正在查询报告......"), this);
    pb = new QProgressBar(this);
    pb->setRange(0, 100);
    pb->setValue(0);
    Button2 = new QPushButton(QStringLiteral("关闭"), this);
    btndownLoad = new QPushButton(QStringLiteral("重新下载"), this);
    // Stays disabled until a tick finds the whole batch processed.
    btndownLoad->setEnabled(false);
    bottom->addWidget(Label1);
    bottom->addWidget(pb, 1);
    bottom->addWidget(btndownLoad);
    bottom->addWidget(Button2);
    top->addLayout(bottom);

    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    rs = new data::Query(this);
    // Each slot goes through RunHandler rather than calling the handler directly.
    connect(Timer1, &QTimer::timeout, this, [this] { RunHandler([this] { Timer1Timer(); }); });
    connect(btndownLoad, &QPushButton::clicked, this, [this] { RunHandler([this] { btndownLoadClick(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { RunHandler([this] { Button2Click(); }); });
}

// The timer is stopped here, before QDialog's destructor deletes the child widgets and the table.
Tfrmzjbg_download::~Tfrmzjbg_download() { Timer1->stop(); }

// showEvent fires on every show, so showing the dialog again reruns the first query and restarts
// polling.
void Tfrmzjbg_download::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    RunHandler([this] { FormShow(); });
}

// A map from table field to source field is built once per call by name, so differing column
// orders still copy correctly. An inactive source leaves the table empty. The cursor ends on the
// first row.
void Tfrmzjbg_download::fillFrom(data::DataSet& source) {
    tblmain->DisableControls();
    tblmain->EmptyTable();
    std::vector<std::pair<int, int>> map;  // tblmain field, source field
    for (int f = 0; f < tblmain->FieldCount(); ++f) {
        const int s = source.Active() ? source.FieldIndex(tblmain->FieldDefAt(f).name) : -1;
        if (s >= 0) map.emplace_back(f, s);
    }
    const int rows = source.Active() ? source.RecordCount() : 0;
    for (int r = 0; r < rows; ++r) {
        tblmain->Append();
        for (auto [f, s] : map) tblmain->Fields(f).SetValue(source.ValueAt(r, s));
        tblmain->Post();
    }
    tblmain->First();
    tblmain->EnableControls();
}

// Finished is reset and the grid filled from the batch query before the timer starts. The first
// status check comes two seconds later.
void Tfrmzjbg_download::FormShow() {
    Finished = false;
    rs->Close();
    rs->SQL = QStringList{ZjbgBatchSql(BatchId)};
    WebDbTool->OpenSql(*rs);
    fillFrom(*rs);
    Timer1->start();
}

// The timer is stopped first, so a tick that waits on processEvents, a question or a download
// cannot be re-entered by the next timeout. It is restarted at the end unless Finished.
void Tfrmzjbg_download::Timer1Timer() {
    Timer1->stop();
    try {
        // The bar cycles in steps of 10. From 90 the next value, 100, is above 99, so it wraps to
        // 0, giving 0, 10, …, 90, 0.
        pb->setValue(pb->value() + 10 > 99 ? 0 : pb->value() + 10);
        rs->Close();
        rs->SQL = QStringList{ZjbgBatchSql(BatchId), ZjbgGeneratedCountSql(BatchId), ZjbgProcessedCountSql(BatchId)};
        WebDbTool->OpenSql(*rs);
        fillFrom(*rs);
        // The batch rows, the generated count and the processed count come back as result sets 1,
        // 2 and 3, in the order the statements are listed.
        WebDbTool->SelectResult(2, *rs);
        const int64_t generated = rs->Active() && !rs->IsEmpty() ? rs->Fields(0).AsLargeInt() : 0;
        WebDbTool->SelectResult(3, *rs);
        const int64_t processed = rs->Active() && !rs->IsEmpty() ? rs->Fields(0).AsLargeInt() : 0;
        // Finished means processed equals the grid's row count. For example, with 10 rows
        // processed: 7 generated asks first, 10 generated downloads after a notice, and 0
        // generated only enables 重新下载. An empty batch with nothing processed finishes at once.
        if (processed == tblmain->RecordCount()) {
            Finished = true;
            pb->setValue(100);
            btndownLoad->setEnabled(true);
            if (generated > 0 && generated < processed) {
                if (AskYesNo(QStringLiteral("部分报告已经生成成功, 是否下载?"))) download();
            } else if (generated > 0 && generated == processed) {
                ShowInfo(QStringLiteral("生成报告成功，点击确认进行下载"));
                download();
            }
        }
        QApplication::processEvents();
    } catch (const std::exception& e) {
        // A failing tick ends with its message; polling goes on unless the batch is finished.
        ShowError(QString::fromUtf8(e.what()));
    }
    // An exception leaves Finished unchanged, so polling continues. Once Finished is true, no
    // further tick is scheduled.
    if (!Finished) Timer1->start();
}

// The grid is refilled with the download rows. The progress range becomes the row count, with at
// least 1 so an empty list never sets a 0–0 range.
void Tfrmzjbg_download::download() {
    rs->Close();
    rs->SQL = QStringList{ZjbgDownloadSql(BatchId)};
    WebDbTool->OpenSql(*rs);
    fillFrom(*rs);
    pb->setRange(0, std::max(1, tblmain->RecordCount()));
    pb->setValue(0);
    // Only the folder of the chosen name is used; each file keeps its own name from pdfwjlj. A
    // cancel, or no SaveFile hook, returns with the bar back at 0–100.
    const QString chosen = FileDialogs().SaveFile ? FileDialogs().SaveFile(QStringLiteral("Orvane质检报告.pdf"), QStringLiteral("PDF文件|*.pdf")) : QString();
    if (chosen.isEmpty()) {
        pb->setRange(0, 100);
        return;
    }
    const QString folder = QFileInfo(chosen).absolutePath();
    Label1->setText(QStringLiteral("正在下载......"));
    // Record numbers here run from 1. Only rows with zt 1 and a non-empty path are fetched. A
    // saved file marks its row's errlog, so failed saves keep their old text.
    for (int r = 1; r <= tblmain->RecordCount(); ++r) {
        tblmain->SetRecNo(r);
        const QString path = tblmain->FieldByName(u"pdfwjlj").AsString();
        if (tblmain->FieldByName(u"zt").AsInteger() == 1 && !path.isEmpty()) {
            QByteArray bytes;
            WebDbTool->GetFile(path, bytes);
            if (SaveDownloadedFile(folder, path, bytes)) {
                tblmain->Edit();
                tblmain->FieldByName(u"errlog").SetString(QStringLiteral("下载完毕"));
                tblmain->Post();
            }
        }
        pb->setValue(r);
        QApplication::processEvents();
    }
    pb->setRange(0, 100);
    pb->setValue(100);
    ShowInfo(QStringLiteral("下载完毕"));
    Label1->setText(QStringLiteral("下载完毕"));
}

// Restarting the timer runs one more tick. Finished is still true, so that tick offers the
// download again if every row is processed, and the timer is not restarted afterwards.
void Tfrmzjbg_download::btndownLoadClick() { Timer1->start(); }

void Tfrmzjbg_download::Button2Click() {
    if (!AskYesNo(QStringLiteral("是否退出？"))) return;
    Timer1->stop();
    reject();
}

// zt's index is looked up on every call. A row out of range or with a null zt is white; only a
// negative zt is red.
QColor Tfrmzjbg_download::RowColour(int Row) const {
    const int zt = tblmain->FieldIndex(u"zt");
    if (Row < 0 || Row >= tblmain->RecordCount() || tblmain->IsNullAt(Row, zt)) return Qt::white;
    return data::valueToInt(tblmain->ValueAt(Row, zt)) < 0 ? QColor(Qt::red) : QColor(Qt::white);
}

// The dialog lives on the stack and is destroyed on return. BatchId is set before showing, so
// FormShow queries the right batch.
void ShowZjbgDownload(const QString& BatchId) {
    Tfrmzjbg_download form;
    form.BatchId = BatchId;
    if (Tfrmzjbg_download::ShowModalHook)
        Tfrmzjbg_download::ShowModalHook(form);
    else
        form.exec();
}

// An empty result from LocalFileIn means the name is refused. An existing file is truncated and
// overwritten. A short write counts as failure. QFile closes the file when it goes out of scope.
bool SaveDownloadedFile(const QString& Folder, const QString& FileName, const QByteArray& Bytes) {
    const QString local = LocalFileIn(Folder, FileName);
    if (local.isEmpty()) {
        ShowError(QStringLiteral("文件名无效：") + FileName);
        return false;
    }
    QFile f(local);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Bytes) != Bytes.size()) {
        ShowError(QStringLiteral("写文件失败：") + local + QStringLiteral(" ") + f.errorString());
        return false;
    }
    return true;
}
