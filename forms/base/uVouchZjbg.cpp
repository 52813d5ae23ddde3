// The inspection-report download: the steps the editors and query pages share, and the document editor's
// button, by server-generated reports or by direct look-up.
#include "app/session/Session.h"
#include "common/uGridExport.h"
#include "common/upublic.h"
#include "forms/base/uVouchZjbg.h"
#include "forms/base/ufrmBaseVouch.h"
#include "forms/base/ufrmzjbg_download.h"

#include <QFileInfo>

// Declining returns before any sequence value is drawn. Otherwise the web database's "xid"
// sequence yields the id that every request row of this download shares with the dialog.
QString StartZjbgBatch(data::Query& Scratch) {
    if (!AskYesNo(QStringLiteral("下载报告将花费几分钟时间,") + QStringLiteral("\r\n") + QStringLiteral("确认进行下载?")))
        return {};
    return GetSeqValue(*WebDbTool, Scratch, QStringLiteral("xid"));
}

bool RequestZjbgBatch(data::Query& Scratch, const QString& BatchId, const std::vector<ZjbgRequestLine>& Lines) {
    if (Lines.empty()) return false;
    // Closing and clearing first keeps earlier statements in Scratch from being sent again. The
    // inserts then travel in one ExecSql, and the dialog opens only afterwards, on a batch that
    // already holds its requests.
    Scratch.Close();
    Scratch.SQL.clear();
    for (const ZjbgRequestLine& l : Lines)
        Scratch.SQL << ZjbgRequestInsert(DealerId, l.ProductCode, l.ProductName, BatchId, l.Barcode);
    WebDbTool->ExecSql(Scratch);
    ShowZjbgDownload(BatchId);
    return true;
}

void SaveRegisteredReports(data::Query& Reports, const QString& Filter,
                           const std::function<QString(data::Query& Row)>& LocalName) {
    // Only the first row's file name feeds the proposal. Of the path the user picks, only its
    // folder is kept. Without a SaveFile hook, chosen stays empty: nothing is fetched, but the
    // missing list is still exported.
    const QString firstName = Reports.IsEmpty() ? QString() : Reports.FieldByName(u"filename").AsString();
    const QString chosen = FileDialogs().SaveFile
                               ? FileDialogs().SaveFile(QStringLiteral("质检报告-") + PlainFileName(firstName), Filter)
                               : QString();
    if (!chosen.isEmpty()) {
        const QString folder = QFileInfo(chosen).absolutePath();
        // SetRecNo takes 1..RecordCount and makes row r current, so FieldByName and LocalName both
        // read that row.
        for (int r = 1; r <= Reports.RecordCount(); ++r) {
            Reports.SetRecNo(r);
            const QString path = Reports.FieldByName(u"file_path").AsString();
            if (path.isEmpty()) continue;
            QByteArray bytes;
            WebDbTool->GetFile(path, bytes);
            SaveDownloadedFile(folder, LocalName(Reports), bytes);
        }
    }
    // Only the rows without a file path are left for the export. The filter is switched off
    // afterwards, so Reports again shows every row.
    Reports.SetFilter(QStringLiteral("file_path =null"));
    Reports.SetFiltered(true);
    if (!Reports.IsEmpty()) ExportQueryToExcel(&Reports, QStringLiteral("无报告清单"));
    Reports.SetFiltered(false);
}

namespace {

void RequestGeneratedReports(TfrmBaseVouch& form) {
    // The request reads the editor's detail rows (tbldtl), not the saved lines that
    // btnDownZjbgClick counted. It can therefore still find no barcode, and then the drawn batch
    // id goes unused and the error shows. Missing cpbm or cpmc columns give empty product fields.
    const QString batchId = StartZjbgBatch(*form.rs);
    if (batchId.isEmpty()) return;
    data::DataSet& rows = *form.tbldtl;
    const int iCp = rows.FieldIndex(u"cpbm"), iMc = rows.FieldIndex(u"cpmc"), iTxm = rows.FieldIndex(u"txm");
    std::vector<ZjbgRequestLine> lines;
    for (int r = 0; r < rows.RecordCount(); ++r) {
        const QString barcode = rows.StringAt(r, iTxm);
        if (barcode.trimmed().isEmpty()) continue;  // a line without barcode has no report to ask for
        lines.push_back({iCp >= 0 ? rows.StringAt(r, iCp) : QString(), iMc >= 0 ? rows.StringAt(r, iMc) : QString(),
                         barcode});
    }
    if (!RequestZjbgBatch(*form.rs, batchId, lines)) ShowError(QStringLiteral("该单据没有条码数据,不能下载"));
}

void DownloadRegisteredReports(TfrmBaseVouch& form, const QStringList& barcodes) {
    data::Query& rs = *form.rs;
    rs.Close();
    rs.SQL = QStringList{ErpCardSql(barcodes, true, true)};
    EsappDbTool->OpenSql(rs);
    std::vector<std::pair<QString, QString>> pairs;
    // Card numbers (khao) and batches (ph) are de-duplicated in first-seen order, so the register
    // query asks for each pair once. An inactive result counts as nothing found.
    for (int r = 0; rs.Active() && r < rs.RecordCount(); ++r) {
        std::pair<QString, QString> p{rs.StringAt(r, rs.FieldIndex(u"khao")), rs.StringAt(r, rs.FieldIndex(u"ph"))};
        if (std::find(pairs.begin(), pairs.end(), p) == pairs.end()) pairs.push_back(p);
    }
    if (pairs.empty()) return ShowError(QStringLiteral("没有找到对应的出库记录,不能下载"));

    rs.Close();
    rs.SQL = QStringList{ZjbgPairsSql(pairs)};
    WebDbTool->OpenSql(rs);
    SaveRegisteredReports(rs, QStringLiteral("EXCEL文件|*.xls"), [](data::Query& row) {
        // Every server value passes FileNamePart or PlainFileName, so the name stays one component
        // inside the folder: cpbm A1, ph B2 and filename r.pdf give 质检报告-A1_B2_r.pdf.
        return QStringLiteral("质检报告-") + FileNamePart(row.FieldByName(u"cpbm").AsString()) + u'_' +
               FileNamePart(row.FieldByName(u"ph").AsString()) + u'_' +
               PlainFileName(row.FieldByName(u"filename").AsString());
    });
}

}  // namespace

// Barcodes come from the document's saved lines (column 0), and with none the download stops.
// CanExportPdfZjbg chooses server-generated reports over the direct ERP-and-register look-up.
void TfrmBaseVouch::btnDownZjbgClick() {
    rs->Close();
    rs->SQL = QStringList{VoucherBarcodesSql(TableName, VoucherId)};
    WebDbTool->OpenSql(*rs);
    QStringList barcodes;
    for (int r = 0; rs->Active() && r < rs->RecordCount(); ++r) barcodes << rs->StringAt(r, 0);
    if (barcodes.isEmpty()) return ShowError(QStringLiteral("该单据没有条码数据,不能下载"));
    if (CanExportPdfZjbg)
        RequestGeneratedReports(*this);
    else
        DownloadRegisteredReports(*this, barcodes);
}
