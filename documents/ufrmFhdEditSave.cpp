// Goods-out editor: the checks before a save (CheckVoucher, CheckReceivable) and the save batch.
#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/upublic.h"
#include "documents/ufrmFhdEdit.h"
#include "documents/ufrmWkFhdTip10s.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/uDocNumber.h"

#include <QSet>

namespace {

const auto Str = &RowFieldText;
const auto Num = &RowFieldNumber;

// Reads the first column of the current result as a count; a closed or empty query counts as 0.
int Count(data::Query& q) { return q.Active() && !q.IsEmpty() ? int(q.Fields(0).AsInteger()) : 0; }

// The saved header's lock fields, then the counts of received lines and of reversals in the next two results.
FhdLockState ReadLocks(data::Query& q, int HeaderResult) {
    // Result 1 is already current after OpenSql, so it is selected only when HeaderResult is
    // higher. For example, HeaderResult 5 reads the header from result 5, received lines from 6
    // and reversals from 7. A missing header row leaves the lock fields at FhdLockState's
    // defaults.
    FhdLockState l;
    if (HeaderResult > 1) WebDbTool->SelectResult(HeaderResult, q);
    if (!q.IsEmpty()) {
        l.Date = q.FieldByName(u"rq").AsDate();
        l.Yhbz = int(q.FieldByName(u"yhbz").AsInteger());
        l.Xsqrbz = int(q.FieldByName(u"xsqrbz").AsInteger());
        l.Tbk3 = int(q.FieldByName(u"tbk3").AsInteger());
        l.Fphm = q.FieldByName(u"fphm").AsString();
    }
    WebDbTool->SelectResult(HeaderResult + 1, q);
    l.ReceivedLines = Count(q);
    WebDbTool->SelectResult(HeaderResult + 2, q);
    l.Reversals = Count(q);
    return l;
}

}  // namespace

// One entry per detail row, in record order, holding only what the line checks need. A null or
// missing sl counts as 0.
std::vector<FhdCheckLine> TfrmFhdEdit::checkLines() {
    std::vector<FhdCheckLine> out;
    for (int r = 0; r < tbldtl->RecordCount(); ++r)
        out.push_back({Str(*tbldtl, r, u"ckid"), Str(*tbldtl, r, u"yxq"), Str(*tbldtl, r, u"cpbm"),
                       int(Num(*tbldtl, r, u"sl").value_or(0))});
    return out;
}

// Builds one save record per row. jg and ssjg stay optional, so a null price is passed on as
// absent rather than 0, while sl falls back to 0.
std::vector<FhdLine> TfrmFhdEdit::saveLines() {
    std::vector<FhdLine> out;
    for (int r = 0; r < tbldtl->RecordCount(); ++r) {
        FhdLine l;
        data::DataSet& t = *tbldtl;
        l.Ckid = Str(t, r, u"ckid");
        l.Cpbm = Str(t, r, u"cpbm");
        l.Ph = Str(t, r, u"ph");
        l.Xlh = Str(t, r, u"xlh");
        l.Txm = Str(t, r, u"txm");
        l.Scrq = Str(t, r, u"scrq");
        l.Yxq = Str(t, r, u"yxq");
        l.Zczh = Str(t, r, u"zczh");
        l.Sl = int(Num(t, r, u"sl").value_or(0));
        l.Jg = Num(t, r, u"jg");
        l.Ssjg = Num(t, r, u"ssjg");
        l.Pp = Str(t, r, u"pp");
        l.Zjdm = Str(t, r, u"zjdm");
        l.Fhzbid = Str(t, r, u"fhzbid");
        l.Cpfjxx = Str(t, r, u"cpfjxx");
        l.Scqy = Str(t, r, u"SCQY");
        l.Scxkz = Str(t, r, u"SCXKZ");
        l.Cctj = Str(t, r, u"CCTJ");
        l.Dxkhmc = Str(t, r, u"DXKHMC");
        const int d = t.FieldIndex(u"DXXHRQ");
        // DXXHRQ is read only when the column exists and the row's value is not null.
        if (d >= 0 && !t.IsNullAt(r, d)) l.Dxxhrq = data::valueToDateTime(t.ValueAt(r, d)).date();
        out.push_back(l);
    }
    return out;
}

std::vector<FhdFee> TfrmFhdEdit::feeRows() {
    // Posts a pending edit of the fee grid first, so the row being typed is included.
    tblfy->CheckBrowseMode();
    std::vector<FhdFee> out;
    for (int r = 0; r < tblfy->RecordCount(); ++r) {
        FhdFee f;
        f.CategoryId = Str(*tblfy, r, u"FYLBID");
        f.Category = Str(*tblfy, r, u"FYLB");
        f.Operator = Str(*tblfy, r, u"CZRY");
        f.Content = Str(*tblfy, r, u"FHNR");
        // A null quantity leaves Qty at its default, while a null unit price becomes 0.
        if (const auto q = Num(*tblfy, r, u"SL")) f.Qty = int(*q);
        f.UnitPrice = Num(*tblfy, r, u"DJ").value_or(0);
        out.push_back(f);
    }
    return out;
}

FhdHeader TfrmFhdEdit::headerRecord() {
    FhdHeader h;
    h.Id = VoucherId;
    h.DealerId = DealerId;
    // The counterpart is stored only when its field is shown.
    h.CustomerId = counterVisible() ? edtKh->SID() : QString();
    h.OperatorId = OperatorId;
    h.Date = edtRq->Date();
    h.Number = edtBm->text();
    h.Remark = edtBZ->text();
    h.Ghdw = edtGhdw->text();
    // The stored type is the radio index plus one, so index 0 is saved as 1.
    h.Lx = radioIndex_ + 1;
    h.BmId = edtBum->SID();
    h.RyId = edtRy->SID();
    h.Dhr = edtDhr->text();
    h.ShrXm = edtshrxm->text();
    h.ShrDh = edtshrdh->text();
    h.ShrSj = edtshrsj->text();
    h.ShYb = edtshyb->text();
    h.ShDz = edtshdz->text();
    h.Wlfs = edtWlfs->currentText();
    h.Wldh = edtWldh->text();
    h.OrderVisible = !edtDd->isHidden();
    h.OrderId = edtDd->SID();
    h.OrderNo = edtDd->text();
    h.ReturnVisible = !edtThsqd->isHidden();
    h.ReturnId = edtThsqd->SID();
    h.ReturnNo = edtThsqd->text();
    h.WithFees = outFeeKind();
    h.WithSurgery = tabVisible(TabSs);
    h.YyId = edtYY->SID();
    h.Ys = edtYs->text();
    h.Br = edtBr->text();
    h.Ssrq = edtSsrq->Date();
    h.Zyh = edtZyh->text();
    h.Sfdld = edtSfdld->currentText();
    h.Sfdqxb = edtSfdqxb->currentText();
    h.Sfdhgz = edtSfdhgz->currentText();
    // The consumption year, month and zero flag are filled only for Lx 6.
    if (Lx == 6) {
        h.Dxnd = edtDxnd->value();
        h.Dxyf = edtDxyf->value();
        h.Dxlsb = chkDxLsb->isChecked();
    }
    return h;
}

// ---- checks -------------------------------------------------------------------------------------------

bool TfrmFhdEdit::CheckVoucher() {
    // Server time is refreshed first because the month-window and date-limit checks compare
    // against it. Simple problems are gathered in msg and shown together in one warning; checks
    // that need the server, or that must stop the flow, return at once.
    RefreshServerTime();
    QString msg;
    if (counterVisible() && edtKh->SID().isEmpty()) {
        // The label reported depends on radioIndex_: 0 and 1 report the customer, 2 the supplier
        // and 4 the outside warehouse. Index 3 adds nothing.
        if (radioIndex_ == 0 || radioIndex_ == 1) msg += QStringLiteral("发货客户不能为空\r");
        if (radioIndex_ == 2) msg += QStringLiteral("供货商不能为空\r");
        if (radioIndex_ == 4) msg += QStringLiteral("外库不能为空\r");
    }
    // A line still being edited is posted so the checks can see it. If that post aborts, the save
    // stops without a message.
    if (tbldtl->State() != data::DataSetState::Browse) {
        try {
            tbldtl->Post();
        } catch (const data::Abort&) {
            return false;
        }
    }
    // Consumption documents check the year and month first and stop on an error before any
    // gathered messages are shown.
    if (Lx == 6) {
        const QString e = ConsumptionMonthError(ServerTime, edtDxnd->value(), edtDxyf->value(), chkDxLsb->isChecked(),
                                                !tbldtl->IsEmpty());
        if (!e.isEmpty()) {
            ShowError(e);
            return false;
        }
    }
    // Only Lx 6 may have no lines. When its zero-consumption box is checked, lines must be absent.
    if (tbldtl->IsEmpty() && Lx != 6) msg += QStringLiteral("产品不能为空\r");
    if (Lx == 6 && chkDxLsb->isChecked() && !tbldtl->IsEmpty()) msg += QStringLiteral("零消耗时产品必须为空\r");
    if (!msg.isEmpty()) {
        ShowWarning(msg);
        return false;
    }

    // Cleared before the check, so a stopped check leaves both flags false.
    InstrumentLineFound = OtherLineFound = false;
    const std::vector<FhdCheckLine> lines = checkLines();
    const FhdLineVerdict v = CheckFhdLines(Lx, lines, ServerTime);
    if (!v.Stop.isEmpty()) {
        ShowWarning(v.Stop);
        return false;
    }
    // Warnings are shown one by one and do not stop the save. v.Collected replaces msg, which is
    // empty at this point.
    for (const QString& w : v.Warnings) ShowWarning(w);
    InstrumentLineFound = v.InstrumentLineFound;
    OtherLineFound = v.OtherLineFound;
    msg = v.Collected;
    if (Lx == 5 && InstrumentLineFound && OtherLineFound) {
        ShowWarning(QStringLiteral("器械仓库与其他仓库必须分单调出"));
        return false;
    }
    if (!checkOrderMismatch()) return false;
    // msg is passed in so that any collected line messages are shown together with the block text.
    // Any non-empty combination stops the save there.
    if ((Lx == 1 || Lx == 2) && IsOutWarehouse && ParentDealerId == QLatin1String("0"))
        if (!checkCustomerBlocks(msg)) return false;
    // Edit locks are read only when editing (Mode 1) for Lx 1, 2 and 5. They add text to msg and
    // never stop the save on their own.
    if ((Lx == 1 || Lx == 2 || Lx == 5) && Mode == 1 && !checkEditLocks(msg)) return false;
    // The date must be valid and must also fall inside the window that InPrevMonthWindow allows
    // around the server time.
    if (!edtRq->Date().isValid())
        msg += QStringLiteral("日期不能为空\r");
    else if (!InPrevMonthWindow(ServerTime, edtRq->DateTime()))
        msg += QStringLiteral("单据日期超过录入时限\r");
    if (IsOutWarehouse && tabVisible(TabWl) &&
        (edtshrxm->text().isEmpty() || edtshdz->text().isEmpty() || edtshrsj->text().isEmpty()))
        msg += QStringLiteral("收货人信息不能为空\r");
    if (!edtThsqd->isHidden() && edtThsqd->SID().isEmpty()) msg += QStringLiteral("退货申请单不能为空\r");
    if (!msg.isEmpty()) {
        ShowWarning(msg);
        return false;
    }
    // These checks run only when nothing was gathered. Radio index 0 also needs an ABC class for
    // its products, and back-office users skip the stock check.
    if (radioIndex_ == 0 && !checkAbcClasses()) return false;
    if (!ValidateImportLines(*WebDbTool, *SharedQuery, *SharedQuery2, *tbldtl, true, false, true)) return false;
    if (IsBackOffice) return true;
    return CheckStock(QStringLiteral("sl"), Mode);
}

bool TfrmFhdEdit::checkOrderMismatch() {
    // Applies only to an outside-warehouse document with a visible, chosen order and some lines.
    // Codes are de-duplicated, and the tip dialog opens only when either result has rows;
    // accepting it lets the save go on.
    if (!IsOutWarehouse || edtDd->isHidden() || edtDd->SID().isEmpty() || tbldtl->IsEmpty()) return true;
    QStringList codes;
    for (const FhdCheckLine& l : checkLines())
        if (!codes.contains(l.Cpbm)) codes << l.Cpbm;
    TfrmWkFhdTip10s tip;
    tip.rs1.SQL = FhdOrderMismatchSql(codes, edtDd->SID());
    WebDbTool->OpenSql(tip.rs1);
    WebDbTool->SelectResult(2, tip.rs2);
    if (tip.rs1.IsEmpty() && tip.rs2.IsEmpty()) return true;
    return tip.ShowModal() == QDialog::Accepted;
}

bool TfrmFhdEdit::checkCustomerBlocks(const QString& Lines) {
    CustomerBlockQuery q{edtKh->SID(), JxsShqrts, JxsShqrKssj, ServerTime, Settings().ExemptProvincePrefix,
                         Settings().ExemptCompanyFragment, Mode == 1 ? VoucherId : QString()};
    QString error;
    rs->Close();
    // CustomerBlockSql can refuse to build and report an error, which is shown instead of running
    // any query.
    rs->SQL = CustomerBlockSql(q, error);
    if (!error.isEmpty()) {
        ShowWarning(error);
        return false;
    }
    WebDbTool->OpenSql(*rs);
    // Result 1 is already open, and results 2 to 4 fill counts[1] to counts[3]. In edit mode,
    // results 5 to 7 hold the header locks. counts[3] is not part of the block text; when it is 0
    // and radioIndex_ is 0, the receivable check runs as well.
    int counts[4] = {Count(*rs), 0, 0, 0};
    for (int i = 2; i <= 4; ++i) {
        WebDbTool->SelectResult(i, *rs);
        counts[i - 1] = Count(*rs);
    }
    std::optional<FhdLockState> lock;
    if (Mode == 1) lock = ReadLocks(*rs, 5);
    const QString text = Lines + CustomerBlockText(counts[0], counts[1], counts[2], lock, ServerTime);
    if (!text.isEmpty()) {
        ShowWarning(text);
        return false;
    }
    if (radioIndex_ == 0 && counts[3] == 0) return CheckReceivable();
    return true;
}

bool TfrmFhdEdit::checkEditLocks(QString& Collected) {
    rs->Close();
    rs->SQL = FhdEditLockSql(VoucherId);
    WebDbTool->OpenSql(*rs);
    const FhdLockState l = ReadLocks(*rs, 1);
    // Result 4, after the header and the two counts, holds the receipt count cnt and the number
    // bm. An empty result gives 0 and an empty number.
    WebDbTool->SelectResult(4, *rs);
    const int receipts = rs->IsEmpty() ? 0 : int(rs->FieldByName(u"cnt").AsInteger());
    const QString maxNo = rs->IsEmpty() ? QString() : rs->FieldByName(u"bm").AsString();
    Collected += FhdEditLockText(l, receipts, maxNo);
    // Always true: lock reasons only join Collected and are shown with the other messages.
    return true;
}

bool TfrmFhdEdit::checkAbcClasses() {
    const std::vector<FhdCheckLine> lines = checkLines();
    QStringList codes;
    for (const FhdCheckLine& l : lines)
        if (!codes.contains(l.Cpbm)) codes << l.Cpbm;
    // With no lines there is nothing to look up.
    if (codes.isEmpty()) return true;
    rs2->Close();
    rs2->SQL = QStringList{FhdAbcClassesSql(codes)};
    WebDbTool->OpenSql(*rs2);
    QStringList found;
    for (int r = 0; r < rs2->RecordCount(); ++r) found << rs2->StringAt(r, 0);
    const QString text = MissingAbcText(lines, found);
    if (text.isEmpty()) return true;
    ShowWarning(text);
    return false;
}

bool TfrmFhdEdit::CheckReceivable() {
    // Checks the customer's code, not its id, against EsappDbTool, and an empty result counts as
    // amount 0. Only codes containing "WK" read the release flag from result 2; a missing result
    // or column leaves it empty.
    const QString code = edtKh->BM();
    data::Query q;
    q.SQL = ReceivableSql(code);
    EsappDbTool->OpenSql(q);
    double amount = q.Active() && !q.IsEmpty() ? q.Fields(0).AsFloat() : 0;
    QString release;
    if (code.contains(QLatin1String("WK"))) {
        data::Query rows;
        EsappDbTool->SelectResult(2, rows);
        if (rows.Active() && !rows.IsEmpty() && rows.FindField(u"放行")) release = rows.FieldByName(u"放行").AsString();
    }
    const QString refusal = ReceivableRefusal(code, amount, release);
    if (refusal.isEmpty()) return true;
    ShowWarning(refusal);
    return false;
}

// ---- save ---------------------------------------------------------------------------------------------

void TfrmFhdEdit::btnSaveClick() {
    // Disabled for the whole save to block a second click. The guard's destructor re-enables it on
    // every return path, including when an exception is thrown.
    btnSave->setEnabled(false);
    struct Enable {
        QPushButton* b;
        ~Enable() { b->setEnabled(true); }
    } enable{btnSave};
    if (!CheckVoucher()) return;
    FhdHeader h = headerRecord();
    std::vector<FhdFee> fees;
    // Fees are gathered only when the fee kind is on; their names and total are also written into
    // the header.
    if (outFeeKind()) {
        fees = feeRows();
        FhdFeeSummary(fees, h.FeeNames, h.FeeTotal);
    }
    const std::vector<FhdLine> lines = saveLines();
    FhdSaveOptions o;
    o.Edit = Mode == 1;
    o.UnderHeadOffice = IsOutWarehouse && ParentDealerId == QLatin1String("0");
    const QString title = lblTitle->text();
    // One batch holds, in order, the header SQL, a system log entry, the body SQL and a stock
    // request.
    auto build = [&](const FhdHeader& head) {
        data::Query batch;
        batch.SQL = FhdHeadSql(head, o.Edit);
        AddSysLog(batch, (o.Edit ? QStringLiteral("修改") : QStringLiteral("新增")) + title, head.Id, head.Number,
                  QStringLiteral("fhd"));
        batch.SQL << FhdBodySql(head, lines, fees, o);
        AddStockRequest(batch, DealerId);
        return batch.SQL;
    };
    // SaveDocument draws the id and number by the rule and hands them to the lambda. A copy of the
    // header takes them, so h keeps the form's values.
    const bool saved = SaveDocument(o.Edit, FhdNumberRule(h.Lx, DealerId, DealerCode, h.Date), [&](const DrawnNumber& d) {
        FhdHeader head = h;
        head.Id = d.Id;
        head.Number = d.Number;
        return build(head);
    });
    if (!saved) return;
    // The chosen radio index is remembered only for Lx 1 and 2.
    if (Lx == 1 || Lx == 2) WriteConfig(QStringLiteral("fhdlx"), QString::number(radioIndex_));
    if (o.Edit) {
        ShowInfo(QStringLiteral("保存成功"));
        return;
    }
    // After saving a new document, the user either starts a blank one in Mode 0 or stays on this
    // one, which is then in edit mode.
    if (AskYesNo(QStringLiteral("保存成功!\r是否新增一张单据?"))) {
        ClearVoucher();
        Mode = 0;
        VoucherId.clear();
        prepareNewDocument();
    } else {
        Mode = 1;
    }
}
