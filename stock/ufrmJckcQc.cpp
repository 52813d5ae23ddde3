/*
 * Implements the opening-stock voucher on the shared consignment voucher base. Picking the dealer
 * in the head sets DealerCode and, through FindWarehouse, the consignment warehouse that every new
 * line takes. Loading a saved voucher restores these same values, so the voucher saves again
 * unchanged. CheckVoucher must pass before btnSaveClick gathers the lines, draws a number for a
 * new voucher, and sends header, lines, log and stock request in one save.
 */
#include "stock/ufrmJckcQc.h"

#include "app/session/Session.h"
#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uVouchGuard.h"
#include "forms/base/uDocNumber.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "server/uWebDbTool.h"

#include <QHBoxLayout>
#include <QLabel>

TfrmJckcQc::TfrmJckcQc(QWidget* parent) : TfrmJckcVouch(parent, QStringLiteral("代销库存期初"))
{
    TableName = QStringLiteral("QCZB");
    DictKey = QStringLiteral("JCKCQCMX");
    auto* head = qobject_cast<QHBoxLayout*>(TabSheet1->layout());
    edtKh = new TRzButtonEdit(TabSheet1);
    edtKh->setObjectName(QStringLiteral("edtKh"));
    edtKh->setReadOnly(true);
    head->insertWidget(0, new QLabel(QStringLiteral("经销商"), TabSheet1));
    head->insertWidget(1, edtKh);
    connect(edtKh, &TRzButtonEdit::ButtonClick, this, [this] { RunHandler([this] { edtKhButtonClick(); }); });
}

void TfrmJckcQc::InitVoucher()
{
    TfrmJckcVouch::InitVoucher();
    // Clears the dealer-derived values so a fresh voucher cannot keep the previous dealer's code
    // or warehouse.
    DealerCode.clear();
    WarehouseId.clear();
    WarehouseMc.clear();
}

void TfrmJckcQc::edtKhButtonClick()
{
    // Mode 2 is view only, and a cancelled pick keeps the old dealer together with its code and
    // warehouse.
    if (Mode == 2 || !PickDealerInto(*edtKh)) return;
    DealerCode = edtKh->BM();
    // If the dealer has no consignment warehouse, WarehouseId stays empty and CheckVoucher later
    // refuses the save.
    FindWarehouse(edtKh->SID());
}

void TfrmJckcQc::LoadHeader(data::DataSet& Header)
{
    edtKh->SetSID(Header.FieldByName(u"did").AsString());
    edtKh->SetMC(Header.FieldByName(u"dmc").AsString());
    // The voucher keeps its dealer: it saves again without the dealer being picked anew.
    DealerCode = Header.FieldByName(u"dbm").AsString();
    WarehouseId = Header.FieldByName(u"ckid").AsString();
    WarehouseMc = Header.FieldByName(u"ckmc").AsString();
}

void TfrmJckcQc::tbldtlAfterInsert()
{
    if (Loading) return;
    if (edtKh->SID().isEmpty()) {
        // The insert is cancelled before the message, so no line without a warehouse stays in the
        // grid.
        tbldtl->Cancel();
        ShowError(QStringLiteral("请首先选择经销商"));
        return;
    }
    tbldtl->FieldByName(u"ckid").SetString(WarehouseId);
    tbldtl->FieldByName(u"ckmc").SetString(WarehouseMc);
    tbldtl->FieldByName(u"xh").SetInteger(tbldtl->RecordCount() + 1);
}

void TfrmJckcQc::edtTXMKeyPress()
{
    if (edtKh->SID().isEmpty()) return ShowError(QStringLiteral("请首先选择经销商"));
    ScanBarcode(edtTXM->text(), edtKh->SID());
}

bool TfrmJckcQc::CheckVoucher()
{
    if (!PostPendingLine()) return false;
    // All four values are needed: the dealer's id and name from the edit, its code for the number,
    // and the warehouse for the lines.
    if (edtKh->SID().isEmpty() || edtKh->MC().isEmpty() || DealerCode.isEmpty() || WarehouseId.isEmpty()) {
        ShowWarning(QStringLiteral("请选择经销商"));
        return false;
    }
    if (edtBZ->text().trimmed().isEmpty()) {
        ShowWarning(QStringLiteral("请录入备注"));
        return false;
    }
    // A voucher without lines would be a header that stands for no stock.
    if (tbldtl->IsEmpty()) {
        ShowWarning(QStringLiteral("产品不能为空"));
        return false;
    }
    const int iCk = tbldtl->FieldIndex(u"ckid");
    for (int r = 0; r < tbldtl->RecordCount(); ++r)
        if (!tbldtl->StringAt(r, iCk).contains(QLatin1String("JCKC"))) {
            ShowWarning(QStringLiteral("第") + QString::number(r + 1) + QStringLiteral("行，仓库必须为代销仓库"));
            return false;
        }
    return ValidateImportLines(*tbldtl, false, true, false);
}

void TfrmJckcQc::btnSaveClick()
{
    if (Mode == 2 || !CheckVoucher()) return;
    OpeningVoucherHeader h{VoucherId, edtKh->SID(), edtBm->text(), edtRq->Date(), edtBZ->text(), OperatorId, WarehouseId};
    std::vector<OpeningVoucherLine> lines;
    // Removes the filter so the loop reads every line, not only the ones shown.
    tbldtl->SetFiltered(false);
    auto text = [this](int r, QStringView f) {
        const int i = tbldtl->FieldIndex(f);
        return i < 0 ? QString() : tbldtl->StringAt(r, i);
    };
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        OpeningVoucherLine l{text(r, u"cpbm"), text(r, u"ph"), text(r, u"xlh"), text(r, u"txm"), text(r, u"scrq"),
                             text(r, u"yxq"), text(r, u"fhzbid"), text(r, u"bz")};
        // The quantity is stored as a whole number, while the price stays a double.
        l.sl = int(data::valueToInt(tbldtl->ValueAt(r, tbldtl->FieldIndex(u"sl"))));
        l.jg = data::valueToDouble(tbldtl->ValueAt(r, tbldtl->FieldIndex(u"jg")));
        lines.push_back(l);
    }
    const DocNumberRule rule = OpeningNumberRule(h.DealerId, h.Date);
    // Only a new voucher draws an id and number. The number is the dealer code, a hyphen and the
    // drawn number, so code D01 with drawn 0005 gives D01-0005.
    if (Mode == 0) {
        DrawnNumber drawn;
        rs->Close();
        if (!DrawDocNumber(*WebDbTool, *rs, rule, drawn)) return;
        h.Id = drawn.Id;
        h.Number = DealerCode + u'-' + drawn.Number;
    }
    data::Query q;
    q.SQL = OpeningVoucherSaveSql(h, Mode, lines);
    // The number guard goes into the same batch, and only for a new voucher.
    if (Mode == 0) q.SQL << DocNumberGuardSql(rule, h.Number, h.Id);
    AddSysLog(q, Mode == 0 ? QStringLiteral("新增代销库存期初") : QStringLiteral("修改代销库存期初"), h.Id, QString(),
              QStringLiteral("qczb"));
    AddStockRequest(q, h.DealerId);
    // On a failed send nothing local changes, so the voucher stays new and can be saved again.
    if (!SendSave(q)) return;
    VoucherId = h.Id;
    if (Mode == 0) edtBm->setText(h.Number);
    // After the first save, any further save updates the voucher instead of drawing another
    // number.
    Mode = 1;
    ShowInfo(QStringLiteral("保存成功"));
}
