#include "forms/base/ufrmBaseCx.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uVouchSql.h"
#include "forms/base/uVouchZjbg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <algorithm>

using namespace Qt::StringLiterals;

TfrmBaseCx::TfrmBaseCx(QWidget* owner) : TfrmBaseGridPage(owner)
{
    btnDownloadZjbg = addButton(u"下载质检报告"_s);
    connect(btnDownloadZjbg, &QToolButton::clicked, this, [this] { Guarded([this] { btnDownloadZjbgClick(); }); });
    chkSel = new QCheckBox(u"选择数据行"_s, Panel1);
    chkSel->setChecked(true);
    FilterLayout->insertWidget(FilterLayout->count() - 1, chkSel);
    connect(chkSel, &QCheckBox::clicked, this, [this] { chkSelClick(); });
    chkSelClick();
}

void TfrmBaseCx::initialize()
{
    InitFrame();
    ApplyFrameController(Panel1);
}

void TfrmBaseCx::InitFrame()
{
    TfrmBaseGridPage::InitFrame();
    bool hasBarcode = false;
    for (const auto& c : grd->Columns())
        hasBarcode = hasBarcode || c.FieldName.toLower() == u"txm";
    btnDownloadZjbg->setVisible(hasBarcode);
}

void TfrmBaseCx::chkSelClick()
{
    grd->SetMultiSelect(chkSel->isChecked());
}

void TfrmBaseCx::btnDownloadZjbgClick()
{
    if (!rsData->Active() || rsData->IsEmpty()) return;
    if (rsData->FieldIndex(u"txm") < 0) return ShowWarning(u"该页面没有条码数据"_s);
    if (CanExportPdfZjbg)
        requestGeneratedReports();
    else
        downloadRegisteredReports();
}

void TfrmBaseCx::requestGeneratedReports()
{
    // Only rows the user picked count: without multi-row selection there are none.
    std::vector<int> picked;
    if (chkSel->isChecked())
        for (const QModelIndex& idx : grd->selectionModel()->selectedRows()) picked.push_back(idx.row());
    std::sort(picked.begin(), picked.end());
    if (picked.empty()) return ShowError(u"请选择要下载的数据行"_s);
    const QString batchId = StartZjbgBatch(*rs);
    if (batchId.isEmpty()) return;
    const int iCp = rsData->FieldIndex(u"cpbm"), iMc = rsData->FieldIndex(u"cpmc"), iTxm = rsData->FieldIndex(u"txm");
    std::vector<ZjbgRequestLine> lines;
    bool warned = false;
    for (int r : picked) {
        const QString barcode = rsData->StringAt(r, iTxm);
        if (barcode.trimmed().isEmpty()) {
            if (!warned) ShowWarning(u"条码数据为空的数据将不进行下载"_s);
            warned = true;
            continue;
        }
        lines.push_back({iCp >= 0 ? rsData->StringAt(r, iCp) : QString(),
                         iMc >= 0 ? rsData->StringAt(r, iMc) : QString(), barcode});
    }
    RequestZjbgBatch(*rs, batchId, lines);
}

void TfrmBaseCx::downloadRegisteredReports()
{
    const QString barcode = rsData->FieldByName(u"txm").AsString();
    rs->Close();
    rs->SQL = QStringList{ErpCardSql({barcode}, false, false)};
    EsappDbTool->OpenSql(*rs);
    if (!rs->Active() || rs->IsEmpty()) return ShowError(u"没有找到对应的出库记录,不能下载"_s);
    rs->First();
    // The register is matched on upper-cased card numbers, and the ERP keeps some in lower case.
    const QString card = rs->FieldByName(u"khao").AsString().toUpper();
    rs->Close();
    rs->SQL = QStringList{ZjbgByCardSql(card)};
    WebDbTool->OpenSql(*rs);
    if (!rs->Active() || rs->IsEmpty()) return ShowError(u"没有找到质检报告"_s);
    SaveRegisteredReports(*rs, u"EXCEL文件|*.xlsx"_s, [](data::Query& row) {
        return u"质检报告-"_s + PlainFileName(row.FieldByName(u"filename").AsString());
    });
}
