/*
 * Two query pages built directly on TfrmBaseCx that read through EsappDbTool. The shipment-notice
 * page sends DealerCode, the two dates and the typed order code to ShipmentNoticeSql. The
 * inspection-report page queries label data by batch. Its download button turns the selected grid
 * rows into request lines and files them under a batch id from StartZjbgBatch.
 */
#include "reports/ufrmFhtzd.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "controls/RzEdit.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uVouchZjbg.h"
#include "reports/DocReportSql.h"
#include "reports/ufrmDocReport.h"

#include <QItemSelectionModel>
#include <QLabel>

using namespace Qt::StringLiterals;

TfrmFhtzd::TfrmFhtzd(QWidget* owner) : TfrmBaseCx(owner), edtddbm(new TRzEdit)
{
    lblTitle->setText(u"已发货产品查询"_s);
    // Renames the base page's date caption among Panel1's direct children.
    for (QLabel* l : Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == u"日期"_s) l->setText(u"发货日期"_s);
    AddFilter(u"订单号"_s, edtddbm);
    AddDesignedColumns(*grd, {{u"订单编号", u"订单号", 120},
                              {u"装箱单号", u"", 120},
                              {u"装箱件数", u"", 200},
                              {u"实际发货日期", u"发货日期", 120},
                              {u"承运人", u"", 120},
                              {u"运单号码", u"", 120}});
}

void TfrmFhtzd::InitFrame()
{
    // Both dates take the server's date rather than the local clock.
    edtRq1->SetDate(ServerTime.date());
    edtRq2->SetDate(ServerTime.date());
}

void TfrmFhtzd::QueryData()
{
    rsData->Close();
    // SQL is cleared before appending, so only this one statement is sent.
    rsData->SQL.clear();
    rsData->SQL << ShipmentNoticeSql(DealerCode, edtRq1->Date(), edtRq2->Date(), edtddbm->text());
    EsappDbTool->OpenSql(*rsData);
}

TfrmZjbg_cx::TfrmZjbg_cx(QWidget* owner) : TfrmBaseCx(owner), edtCpbm(new TRzEdit), edtPh(new TRzEdit)
{
    lblTitle->setText(u"质检报告查询下载"_s);
    QLabel* cpbm = AddFilter(u"产品编码"_s, edtCpbm);
    AddFilter(u"批号"_s, edtPh);
    // Only the batch is in use: the product code and the dates stay hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{cpbm, edtCpbm, edtRq1, edtRq2}) w->setVisible(false);
    for (QLabel* l : Panel1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == u"日期"_s || l->text() == u"至"_s) l->setVisible(false);
    AddDesignedColumns(*grd, {{u"产品编码", u"", 150},
                              {u"批号", u"", 100},
                              {u"检验日期批次序号条码", u"条形码", 200},
                              {u"生产日期", u"", 100},
                              {u"检验日期", u"", 150},
                              {u"检验员", u"", 100},
                              {u"名称", u"", 150},
                              {u"注册品名", u"", 150},
                              {u"规格", u"", 150},
                              {u"型号", u"", 150}});
}

void TfrmZjbg_cx::InitFrame()
{
    TfrmBaseCx::InitFrame();
    btnDownloadZjbg->setVisible(true);
}

void TfrmZjbg_cx::QueryData()
{
    rsData->Close();
    // rsData is closed first, so a missing batch leaves an empty grid as well as the error.
    if (edtPh->text().isEmpty()) return ShowError(u"批号为必输项"_s);
    rsData->SQL = QStringList{LabelDataSql(edtCpbm->text(), edtPh->text())};
    EsappDbTool->OpenSql(*rsData);
}

void TfrmZjbg_cx::btnDownloadZjbgClick()
{
    if (!rsData->Active() || rsData->IsEmpty()) return;
    // Selected rows are used as row numbers in rsData, so the grid's row order must match the data
    // set's.
    const QModelIndexList picked = grd->selectionModel()->selectedRows();
    if (picked.isEmpty()) return ShowError(u"请选择要下载的数据行"_s);
    const QString batchId = StartZjbgBatch(*rs);
    // An empty batch id stops here and files nothing.
    if (batchId.isEmpty()) return;
    const int iCp = rsData->FieldIndex(u"产品编码"), iMc = rsData->FieldIndex(u"名称");
    const int iTxm = rsData->FieldIndex(u"检验日期批次序号条码");
    std::vector<ZjbgRequestLine> lines;
    bool warned = false;
    for (const QModelIndex& idx : picked) {
        const int r = idx.row();
        const QString barcode = rsData->StringAt(r, iTxm);
        if (barcode.isEmpty()) {
            // The warning is shown once; each row without a barcode is skipped.
            if (!warned) ShowWarning(u"条码数据为空的数据将不进行下载"_s);
            warned = true;
            continue;
        }
        lines.push_back({rsData->StringAt(r, iCp), rsData->StringAt(r, iMc), barcode});
    }
    // Nothing to ask for: no empty batch is filed and no dialog waits on it.
    if (!RequestZjbgBatch(*rs, batchId, lines)) ShowError(u"所选数据行没有条码数据,不能下载"_s);
}
