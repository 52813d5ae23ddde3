// Document editor base: the inspection-report button, by server-generated reports or by direct look-up.
#include "app/session/Session.h"
#include "common/uGridExport.h"
#include "common/upublic.h"
#include "forms/base/ufrmBaseVouch.h"
#include "forms/base/ufrmzjbg_download.h"

#include <QFileInfo>

namespace {

void RequestGeneratedReports(TfrmBaseVouch& form) {
    if (!AskYesNo(QStringLiteral("下载报告将花费几分钟时间,") + QStringLiteral("\r\n") + QStringLiteral("确认进行下载?"))) return;
    const QString batchId = GetSeqValue(*WebDbTool, *form.rs, QStringLiteral("xid"));
    data::DataSet& rows = *form.tbldtl;
    const int iCp = rows.FieldIndex(u"cpbm"), iMc = rows.FieldIndex(u"cpmc"), iTxm = rows.FieldIndex(u"txm");
    form.rs->Close();
    form.rs->SQL.clear();
    for (int r = 0; r < rows.RecordCount(); ++r) {
        const QString barcode = rows.StringAt(r, iTxm);
        if (barcode.trimmed().isEmpty()) continue;  // a line without barcode has no report to ask for
        form.rs->SQL << ZjbgRequestInsert(DealerId, iCp >= 0 ? rows.StringAt(r, iCp) : QString(),
                                          iMc >= 0 ? rows.StringAt(r, iMc) : QString(), batchId, barcode);
    }
    if (form.rs->SQL.isEmpty()) return ShowError(QStringLiteral("该单据没有条码数据,不能下载"));
    WebDbTool->ExecSql(*form.rs);
    ShowZjbgDownload(batchId);
}

void DownloadRegisteredReports(TfrmBaseVouch& form, const QStringList& barcodes) {
    data::Query& rs = *form.rs;
    rs.Close();
    rs.SQL = QStringList{ErpCardSql(barcodes, true, true)};
    EsappDbTool->OpenSql(rs);
    std::vector<std::pair<QString, QString>> pairs;
    for (int r = 0; rs.Active() && r < rs.RecordCount(); ++r) {
        std::pair<QString, QString> p{rs.StringAt(r, rs.FieldIndex(u"khao")), rs.StringAt(r, rs.FieldIndex(u"ph"))};
        if (std::find(pairs.begin(), pairs.end(), p) == pairs.end()) pairs.push_back(p);
    }
    if (pairs.empty()) return ShowError(QStringLiteral("没有找到对应的出库记录,不能下载"));

    rs.Close();
    rs.SQL = QStringList{ZjbgPairsSql(pairs)};
    WebDbTool->OpenSql(rs);
    const QString firstName = rs.IsEmpty() ? QString() : rs.FieldByName(u"filename").AsString();
    const QString chosen = FileDialogs().SaveFile
                               ? FileDialogs().SaveFile(QStringLiteral("质检报告-") + PlainFileName(firstName),
                                                        QStringLiteral("EXCEL文件|*.xls"))
                               : QString();
    if (!chosen.isEmpty()) {
        const QString folder = QFileInfo(chosen).absolutePath();
        for (int r = 1; r <= rs.RecordCount(); ++r) {
            rs.SetRecNo(r);
            const QString path = rs.FieldByName(u"file_path").AsString();
            if (path.isEmpty()) continue;
            QByteArray bytes;
            WebDbTool->GetFile(path, bytes);
            const QString name = PlainFileName(rs.FieldByName(u"filename").AsString());
            SaveDownloadedFile(folder,
                               QStringLiteral("质检报告-") + FileNamePart(rs.FieldByName(u"cpbm").AsString()) + u'_' +
                                   FileNamePart(rs.FieldByName(u"ph").AsString()) + u'_' + name,
                               bytes);
        }
    }
    rs.SetFilter(QStringLiteral("file_path =null"));
    rs.SetFiltered(true);
    if (!rs.IsEmpty()) ExportQueryToExcel(&rs, QStringLiteral("无报告清单"));
    rs.SetFiltered(false);
}

}  // namespace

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
