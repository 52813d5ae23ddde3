/*
 * Implements the opening-stock voucher form. It loads lines and header in one request, accepts a
 * save only when the date lies in the previous-month window and there is a line, and saves through
 * SaveStockDocument, taking back the id and number it assigns.
 */
#include "stock/ufrmQckc.h"

#include "app/session/Session.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "server/uWebDbTool.h"
#include "stock/uStockDocSave.h"

TfrmQckc::TfrmQckc(QWidget* parent) : TfrmPlainVouch(parent, QStringLiteral("期初库存"), QStringLiteral("期初库存录入"))
{
    TableName = QStringLiteral("QCKC");
    DictKey = QStringLiteral("QCKCMX");
}

void TfrmQckc::LoadVoucher()
{
    // A blank or all-space id means a new voucher with nothing to load.
    if (VoucherId.trimmed().isEmpty()) return;
    rs->Close();
    rs->SQL = QStringList{QStringLiteral("select qckc.*, ck.mc ckmc, cp.mc cpmc, cp.zczh, cp.dl, cp.xl, cp.cplb, cp.gg, "
                                         "cp.xh xho from qckc, cp, ck  where qckc.cpbm = cp.bm and qckc.ckid=ck.id and "
                                         "qckc.zbid=") +
                              QuotedStr(VoucherId) + QStringLiteral(" and qckc.did=") + QuotedStr(DealerId) +
                              QStringLiteral(" order by qckc.xh"),
                          StockHeaderSql(OpeningStockKind(), VoucherId)};
    // Lines are also restricted to the login's dealer, and the second statement reads the header.
    WebDbTool->OpenSql(*rs);
    LoadLines(*rs, true);
    // Switches rs to the header result.
    WebDbTool->SelectResult(2, *rs);
    // With no header row the head fields keep their values.
    if (rs->IsEmpty()) return;
    // Loading marks the fill, so handlers that test it skip while the fields are set.
    Loading = true;
    edtRq->SetDate(rs->FieldByName(u"rq").AsDateTime().date());
    edtBm->setText(rs->FieldByName(u"bm").AsString());
    edtBZ->setText(rs->FieldByName(u"bz").AsString());
    Loading = false;
    UpdateRecordCount();
}

bool TfrmQckc::CheckVoucher()
{
    if (!PostPendingLine()) return false;
    // The date counts from midnight and is checked against the server time.
    if (!InPrevMonthWindow(/*RefDate=*/ServerTime, /*Date=*/QDateTime(edtRq->Date(), QTime(0, 0)))) {
        ShowError(QStringLiteral("单据日期超过录入时限"));
        return false;
    }
    // A voucher without lines would be a header that no list total shows.
    if (tbldtl->IsEmpty()) {
        ShowWarning(QStringLiteral("产品不能为空"));
        return false;
    }
    return ValidateImportLines(*tbldtl, true, false, true);
}

void TfrmQckc::btnSaveClick()
{
    if (Mode == 2 || !CheckVoucher()) return;
    StockDocHeader h = StockHeaderOf(*this);
    // On failure the form keeps its id, number and mode.
    if (!SaveStockDocument(btnSave, OpeningStockKind(), Mode, h, StockLinesOf(*tbldtl), false)) return;
    VoucherId = h.Id;
    edtBm->setText(h.Number);
    Mode = 1;
    ShowInfo(QStringLiteral("保存成功"));
}
