/*
 * Carries out the follow-up steps on one shipment header and decides when those steps, or an edit,
 * are refused. Each FhdFollowUps operation first reads the header, plus any extra result blocks,
 * through rs_ and turns it into an FhdState with FhdStateOf. It then checks the pure refusal
 * functions against that state and a CurrentFhdLogin snapshot, and Show displays the first reason
 * found. If nothing refuses, it asks the user and sends one batch built by the statement functions
 * through WebDbTool. Every operation queries the list again on its way out, and Return and Confirm
 * hand over to the editors stored by RegisterShipmentFollowUpEditors.
 */
#include "forms/base/uFhdFollowUp.h"

#include "app/session/Session.h"
#include "common/Settings.h"
#include "common/SqlText.h"
#include "common/upublic.h"
#include "forms/base/ufrmSelectFhcp.h"
#include "forms/base/uVouchSql.h"
#include "platform/ui/MessageBoxes.h"
#include "server/uWebDbTool.h"

namespace {

// Quotes a value with QuotedStr before it is spliced into the SQL text.
QString Q(const QString& v) { return QuotedStr(v); }

// Separator put after each reason text and between the two parts of multi-line messages.
const QString kCr = QStringLiteral("\r\n");

FhdRefusal Warn(const QString& Text) { return {FhdRefusal::Warning, Text}; }
FhdRefusal Fail(const QString& Text) { return {FhdRefusal::Error, Text}; }

// Shows a warning or an error box depending on the kind. It returns true only when a refusal was
// shown, so callers write if (Show(...)) return.
bool Show(const FhdRefusal& r) {
    if (r.Box == FhdRefusal::Warning) ShowWarning(r.Text);
    if (r.Box == FhdRefusal::Error) ShowError(r.Text);
    return bool(r);
}

// The month's last day or the one before it.
bool LastTwoDays(const QDate& d) { return d.day() >= d.daysInMonth() - 1; }

// Reuses EditWindowReasons with the server time, the document date and the outside-warehouse flag.
// Only whether any reason comes back matters, so the label passed in never shows.
bool InEditWindow(const QDateTime& Date, const FhdLogin& L) {
    EditWindowCheck c;
    c.ServerTime = L.ServerTime;
    c.DocDate = Date;
    c.OutWarehouse = L.OutWarehouse;
    return EditWindowReasons(c, QStringLiteral("x")).isEmpty();
}

// Function-local static that stays empty until RegisterShipmentFollowUpEditors fills it. Callers
// test it before calling, so an unregistered editor makes the step end silently.
SalesNoteFromShipment& SalesNoteEditor() {
    static SalesNoteFromShipment f;
    return f;
}
ReturnFromShipment& ReturnEditor() {
    static ReturnFromShipment f;
    return f;
}

}  // namespace

// Reads the current record. An inactive or empty data set gives a default state whose empty Id
// means not found. A column the set lacks reads as an empty string, 0 or a null date instead of
// raising. The const_cast exists only because the field accessors are non-const.
FhdState FhdStateOf(const data::DataSet& HeaderIn) {
    auto& Header = const_cast<data::DataSet&>(HeaderIn);
    FhdState s;
    if (!Header.Active() || Header.IsEmpty()) return s;
    auto t = [&](QStringView f) { return Header.FieldIndex(f) < 0 ? QString() : Header.FieldByName(f).AsString(); };
    auto n = [&](QStringView f) { return Header.FieldIndex(f) < 0 ? 0 : Header.FieldByName(f).AsInteger(); };
    auto d = [&](QStringView f) { return Header.FieldIndex(f) < 0 ? QDateTime() : Header.FieldByName(f).AsDateTime(); };
    s.Id = t(u"id");
    s.Bm = t(u"bm");
    s.Did2 = t(u"did2");
    s.Fkdid = t(u"fkdid");
    s.Fkdbm = t(u"fkdbm");
    s.Xsdid = t(u"xsdid");
    s.Xsdbm = t(u"xsdbm");
    s.Lx = n(u"lx");
    s.Yhbz = n(u"yhbz");
    s.Yhwcbz = n(u"yhwcbz");
    s.Xsqrbz = n(u"xsqrbz");
    s.Hzbz = n(u"hzbz");
    s.Tbk3 = n(u"tbk3");
    s.Fphm = t(u"fphm");
    s.Rq = d(u"rq");
    s.Xsqrsj = d(u"xsqrsj");
    return s;
}

// Takes a snapshot of the session globals at call time, so callers run RefreshServerTime first
// when ServerTime matters. UnderHeadOffice needs both the outside-warehouse flag and a parent
// dealer id of "0".
FhdLogin CurrentFhdLogin() {
    FhdLogin l;
    l.ServerTime = ServerTime;
    l.OutWarehouse = IsOutWarehouse;
    l.UnderHeadOffice = IsOutWarehouse && ParentDealerId == QLatin1String("0");
    l.Admin = IsAdmin;
    l.OperatorCode = OperatorCode;
    l.PrivilegedOperator = Settings().PrivilegedOperator;
    l.ExemptCustomer = Settings().MonthEndExemptCustomer;
    return l;
}

// ---- locks -------------------------------------------------------------------------------------------------

QStringList FhdLockReadSql(const QString& FhdId) {
    // Result blocks in order: the header, the count of lines with fksl or yssl above 0, and the
    // count of documents whose CHFHDID names this one.
    return {QStringLiteral("select * from fhd where id=") + Q(FhdId),
            QStringLiteral("SELECT COUNT(*) CNT FROM FHDMX WHERE (fksl>0 or yssl>0) and fhdmx.fhdid=") + Q(FhdId),
            QStringLiteral("select count(*) cnt from FHD WHERE CHFHDID=") + Q(FhdId)};
}

// Collects every reason instead of stopping at the first. The Yhbz text goes right after the
// edit-window text for an edit, but after the Fphm text for a delete. For example, an edit with
// Yhbz 1 and two received lines returns two CRLF-terminated lines.
QString FhdLockReasons(const FhdState& s, int ReceivedLines, int RedDocuments, const FhdLogin& L, FhdLockAction A) {
    const bool del = A == FhdLockAction::Delete;
    QStringList out;
    if (!InEditWindow(s.Rq, L)) out << (del ? QStringLiteral("超过修改时限不能删除") : QStringLiteral("超过修改时限不能修改"));
    const QString yh = del ? QStringLiteral("该单据已经申请优惠，不能删除") : QStringLiteral("该单据已经申请优惠，不能修改");
    if (!del && s.Yhbz > 0) out << yh;
    if (s.Xsqrbz > 0) out << (del ? QStringLiteral("已经确认销售，不能删除") : QStringLiteral("已经确认销售，不能修改"));
    if (s.Tbk3 > 0)
        out << (del ? QStringLiteral("单据已经同步到财务系统，不能删除。") : QStringLiteral("单据已经同步到财务系统，不能修改。"));
    if (!s.Fphm.isEmpty()) out << (del ? QStringLiteral("已经销售开票，不能删除") : QStringLiteral("已经销售开票，不能修改"));
    if (del && s.Yhbz > 0) out << yh;
    if (ReceivedLines > 0) out << (del ? QStringLiteral("已经返库或收货，不能删除") : QStringLiteral("已经返库或收货，只能查看"));
    if (RedDocuments > 0) out << (del ? QStringLiteral("已经被冲红，不能删除") : QStringLiteral("已经被冲红，只能查看"));
    QString text;
    for (const QString& r : out) text += r + kCr;
    return text;
}

// ---- refusals ----------------------------------------------------------------------------------------------

FhdRefusal ReturnRefusal(const FhdState& H, int ReceivedLines) {
    // The first matching condition wins. An existing Fkdid or Yhbz above 0 is an error; received
    // lines only warn.
    if (!H.Fkdid.isEmpty()) return Fail(QStringLiteral("该单据已经做过返库操作"));
    if (H.Yhbz > 0) return Fail(QStringLiteral("该单据已经申请优惠,不能返库"));
    if (ReceivedLines > 0) return Warn(QStringLiteral("已经返库或收货"));
    return {};
}

// The edit window is checked against ReturnDate, the return note's date, not the shipment's Rq.
FhdRefusal UndoReturnRefusal(const FhdState& H, const QDateTime& ReturnDate, const FhdLogin& L) {
    if (H.Fkdid.isEmpty()) return Warn(QStringLiteral("没有返库，不能撤消"));
    if (H.Hzbz >= 1) return Warn(QStringLiteral("红字发货单不能撤消"));
    if (!H.Xsdid.isEmpty() || H.Xsqrbz >= 1) return Warn(QStringLiteral("已经确认销售，不能撤消返库"));
    if (!InEditWindow(ReturnDate, L)) return Warn(QStringLiteral("超过修改时限不能撤消"));
    return {};
}

// Only logins under the head office are held back, and the customer named by ExemptCustomer
// passes. With 30 days in the month, days 29 and 30 are refused.
FhdRefusal ConfirmMonthEndRefusal(const QString& CustomerId, const FhdLogin& L) {
    if (L.UnderHeadOffice && CustomerId != L.ExemptCustomer && LastTwoDays(L.ServerTime.date()))
        return Fail(QStringLiteral("每月最后两天不能销售确认"));
    return {};
}

// Admin is tested first, so Confirm can pass an empty state and red number to get just this
// message.
FhdRefusal ConfirmRefusal(const FhdState& H, const QString& RedNumber, const FhdLogin& L) {
    if (L.Admin) return Fail(QStringLiteral("不能用管理员账号进行销售确认") + kCr + QStringLiteral("请切换账号"));
    if (H.Yhbz > 0) return Fail(QStringLiteral("该单据已经申请优惠,无需手工确认"));
    if (H.Xsqrbz > 0) return Fail(QStringLiteral("该单据已经做过销售确认"));
    if (!RedNumber.isEmpty()) return Fail(QStringLiteral("该发货单已经被冲红，冲红单号为:") + RedNumber);
    return {};
}

// Undo is allowed only on the same calendar day as Xsqrsj by server time. A red document (Hzbz at
// least 1) only warns.
FhdRefusal UndoConfirmHeaderRefusal(const FhdState& H, const FhdLogin& L) {
    if (H.Xsqrbz == 0) return Fail(QStringLiteral("该单据没有做过销售确认"));
    if (H.Xsqrsj.date() != L.ServerTime.date()) return Fail(QStringLiteral("只能撤消当天数据"));
    if (H.Yhbz >= 1) return Fail(QStringLiteral("该单据已经申请优惠,不能撤消"));
    if (H.Hzbz >= 1) return Warn(QStringLiteral("红字发货单不能撤消"));
    return {};
}

// Checked on the note a follow-up would delete. An empty SalesNoteState (all zero) passes.
FhdRefusal SalesNoteRefusal(const SalesNoteState& N) {
    if (N.Fpsqzt >= 1) return Warn(QStringLiteral("对应的销售单已经申请开票,不能撤消"));
    if (N.Tbk3 > 0) return Warn(QStringLiteral("对应的销售单已经开票"));
    // Removing the note would drop the lines the surgery registrations point at.
    if (N.RegisteredLines > 0) return Warn(QStringLiteral("对应的销售单已经有手术登记,不能撤消"));
    return {};
}

FhdRefusal ReverseMonthEndRefusal(const FhdLogin& L) {
    // Unlike ConfirmMonthEndRefusal, no customer is exempt here.
    if (L.UnderHeadOffice && LastTwoDays(L.ServerTime.date())) return Fail(QStringLiteral("每月最后两天不能冲红"));
    return {};
}

FhdRefusal ReverseRefusal(const FhdState& H, const QString& RedNumber, const FhdLogin& L) {
    // Yhbz above 0 refuses only while Yhwcbz is still 0.
    if (H.Yhbz > 0 && H.Yhwcbz == 0) return Fail(QStringLiteral("该单据申请优惠中,不能冲红"));
    if (H.Hzbz >= 1) return Warn(QStringLiteral("不能对红字发货单进行冲红"));
    if (H.Xsqrbz == 0) return Fail(QStringLiteral("该发货单没有销售确认,不能冲红"));
    // Compares year and month as yyyyMM text, so a confirmation in one month reversed in the next
    // counts as otherMonth. The PrivilegedOperator, or a login not under the head office, may
    // still reverse it.
    const bool otherMonth = H.Xsqrsj.toString(QStringLiteral("yyyyMM")) != L.ServerTime.toString(QStringLiteral("yyyyMM"));
    if (otherMonth && L.OperatorCode != L.PrivilegedOperator && L.UnderHeadOffice)
        return Fail(QStringLiteral("不能跨月份冲红"));
    if (!RedNumber.isEmpty()) return Fail(QStringLiteral("该发货单已经被冲红，冲红单号为:") + RedNumber);
    return {};
}

// Only a red document (Hzbz non-zero) can be undone, and only on the same server day as its
// Xsqrsj.
FhdRefusal UndoReverseHeaderRefusal(const FhdState& H, const FhdLogin& L) {
    if (H.Hzbz == 0) return Warn(QStringLiteral("不是红字发货单不能撤消"));
    if (H.Xsqrsj.date() != L.ServerTime.date()) return Fail(QStringLiteral("只能撤消当天数据"));
    return {};
}

// ---- statements --------------------------------------------------------------------------------------------

QStringList SalesNoteStateSql(const QString& XsdId) {
    // Block 2 counts the note lines with btsl above 0; ReadSalesNote reads it as RegisteredLines.
    return {QStringLiteral("select * from xsd  where id=") + Q(XsdId),
            QStringLiteral("select count(*) cnt from xsdmx where nvl(btsl, 0)>0 and xsdid=") + Q(XsdId)};
}

namespace {

// Takes back what the note's lines wrote into one running column of the shipment's lines.
QString RunningRollbackSql(const QString& Column, const QString& LineTable, const QString& Key, const QString& KeyValue,
                           const QString& DealerId, const QString& Scope) {
    // For each fhdmx line named by the note's lines, subtracts the sum of their sl from Column. If
    // shipment line fksl is 5 and note lines of 2 and 1 point at it, fksl becomes 2. The exists
    // clause limits the update to referenced lines. Scope is spliced in before exists, so it must
    // be empty or end in " and ".
    return QStringLiteral("update fhdmx set ") + Column + u'=' + Column + QStringLiteral("- (select sl from (select fhdmxid, sum(sl) sl from ") +
           LineTable + QStringLiteral(" where ") + Key + u'=' + Q(KeyValue) + QStringLiteral(" and did=") + Q(DealerId) +
           QStringLiteral(" group by fhdmxid) t   where  t.fhdmxid=fhdmx.id )") + QStringLiteral(" where ") + Scope +
           QStringLiteral("exists (select id from ") + LineTable + QStringLiteral(" where did=") + Q(DealerId) + QStringLiteral(" and ") +
           Key + u'=' + Q(KeyValue) + QStringLiteral(" and fhdmxid=fhdmx.id)");
}

}  // namespace

// The rollback must come before the shdmx delete, because its subquery reads those lines. After
// the note is gone, the return fields on fhd are cleared.
QStringList FhdUndoReturnSql(const QString& DealerId, const QString& FhdId, const QString& FkdId) {
    return {RunningRollbackSql(QStringLiteral("fksl"), QStringLiteral("shdmx"), QStringLiteral("shdid"), FkdId, DealerId, QString()),
            QStringLiteral("delete from shdmx where shdid=") + Q(FkdId), QStringLiteral("delete from shd where id=") + Q(FkdId),
            QStringLiteral("update fhd set fkdid=null, fkdbm=null, fkslsum=0, fkrq=null, fkny=null where id=") + Q(FhdId)};
}

QString FhdConfirmWithoutNoteSql(const QString& FhdId) {
    return QStringLiteral("update fhd set xsqrbz=1, xsqrsj=sysdate where id=") + Q(FhdId);
}

// With no XsdId only the header and fhfy are reset. Otherwise xssl is rolled back, matching xsdmx
// by fhdid and limited to this shipment's lines, before the note's rows are deleted.
QStringList FhdUndoConfirmSql(const QString& DealerId, const QString& FhdId, const QString& XsdId) {
    QStringList out;
    if (!XsdId.isEmpty())
        out << RunningRollbackSql(QStringLiteral("xssl"), QStringLiteral("xsdmx"), QStringLiteral("fhdid"), FhdId, DealerId,
                                  QStringLiteral("fhdmx.fhdid=") + Q(FhdId) + QStringLiteral(" and  "))
            << QStringLiteral("delete from Xsd where id=") + Q(XsdId) << QStringLiteral("delete from Xsdmx where Xsdid=") + Q(XsdId);
    out << QStringLiteral("update fhd set xsqrbz=0, xsqrsj=null, xsdid=null, xsdbm=null, xsslsum=0 where id=") + Q(FhdId)
        << QStringLiteral("update fhfy set xsdid=null where fhdid=") + Q(FhdId);
    return out;
}

// Leaves the reversal itself to the database procedure qxrt.fhd_ch.
QString FhdReverseSql(const QString& FhdId) { return QStringLiteral("call qxrt.fhd_ch(") + Q(FhdId) + u')'; }

// An empty note id adds no statements for that note. The red document's own header and lines are
// always deleted last.
QStringList FhdUndoReverseSql(const QString& FhdId, const QString& XsdId, const QString& FkdId) {
    QStringList out;
    if (!XsdId.isEmpty())
        out << QStringLiteral("delete from xsd where id=") + Q(XsdId) << QStringLiteral("delete from xsdmx where xsdid=") + Q(XsdId);
    if (!FkdId.isEmpty())
        out << QStringLiteral("delete from shd where id=") + Q(FkdId) << QStringLiteral("delete from shdmx where shdid=") + Q(FkdId);
    out << QStringLiteral("delete from fhd where id=") + Q(FhdId) << QStringLiteral("delete from fhdmx where fhdid=") + Q(FhdId);
    return out;
}

// Replaces any editors registered before; they are kept until the next call.
void RegisterShipmentFollowUpEditors(SalesNoteFromShipment SalesNote, ReturnFromShipment Return) {
    SalesNoteEditor() = std::move(SalesNote);
    ReturnEditor() = std::move(Return);
}

// ---- the operations ----------------------------------------------------------------------------------------

namespace {

// Queries the list again on every way out of an operation.
struct QueryAgain {
    std::function<void()> f;
    // Runs Requery on every way out of the scope, including an exception raised by ExecSql.
    // Declared first, it is destroyed after ToolbarOff, so the toolbar is enabled before the list
    // is queried again.
    ~QueryAgain() {
        if (f) f();
    }
};

// The toolbar stays disabled while an operation runs and is enabled on every way out.
struct ToolbarOff {
    QWidget* Toolbar;
    // A null toolbar is allowed and is simply skipped. Copying is deleted so that only one object
    // re-enables the toolbar.
    explicit ToolbarOff(QWidget* T) : Toolbar(T) {
        if (Toolbar) Toolbar->setEnabled(false);
    }
    ~ToolbarOff() {
        if (Toolbar) Toolbar->setEnabled(true);
    }
    ToolbarOff(const ToolbarOff&) = delete;
    ToolbarOff& operator=(const ToolbarOff&) = delete;
};

// First field of the given result block of the last request; 0 when the block has no row.
int Count(int Block) {
    data::Query q;
    WebDbTool->SelectResult(Block, q);
    return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
}

QString FirstText(int Block, QStringView Field) {
    data::Query q;
    WebDbTool->SelectResult(Block, q);
    return q.IsEmpty() ? QString() : q.FieldByName(Field).AsString();
}

// An empty id returns the default state without sending a request. Count(2) reads the
// registered-line count from the second statement of this same request.
SalesNoteState ReadSalesNote(const QString& XsdId) {
    SalesNoteState n;
    if (XsdId.isEmpty()) return n;
    data::Query q;
    q.SQL = SalesNoteStateSql(XsdId);
    WebDbTool->OpenSql(q);
    if (!q.IsEmpty()) {
        n.Fpsqzt = q.FieldByName(u"fpsqzt").AsInteger();
        n.Tbk3 = q.FieldByName(u"tbk3").AsInteger();
    }
    n.RegisteredLines = Count(2);
    return n;
}

}  // namespace

// rs_ is closed before reuse. The header is block 1 and the statements in More follow as blocks 2
// and on.
FhdState FhdFollowUps::read(const QString& FhdId, const QStringList& More) {
    rs_.Close();
    rs_.SQL = QStringList{QStringLiteral("select *  from fhd where id=") + Q(FhdId)} + More;
    WebDbTool->OpenSql(rs_);
    return FhdStateOf(rs_);
}

void FhdFollowUps::Return(const QString& FhdId) {
    const QueryAgain again{Requery};
    ToolbarOff off(Toolbar);
    // Block 2 holds the received or returned line count that Count(2) passes to ReturnRefusal.
    const FhdState h = read(FhdId, {QStringLiteral("SELECT COUNT(*) CNT FROM FHDMX WHERE (fksl>0 or yssl>0) and fhdmx.fhdid=") + Q(FhdId)});
    if (h.Id.isEmpty()) return;
    if (Show(ReturnRefusal(h, Count(2)))) return;
    TfrmSelectFhcp picker;
    picker.FhdId = FhdId;
    // Cancelling the line picker ends the step without changes.
    if (picker.ShowModal() != QDialog::Accepted) return;
    // A shipment with Lx 2 opens a return of kind 3; any other Lx opens kind 2.
    if (ReturnEditor()) ReturnEditor()(h.Lx == 2 ? 3 : 2, FhdId, h.Bm, h.Did2, CounterName, *picker.tblmain);
}

void FhdFollowUps::UndoReturn(const QString& FhdId) {
    const QueryAgain again{Requery};
        FhdState h = read(FhdId);
    // The return note id is known only after this first read, so a missing return is turned away
    // before the second read.
    if (h.Fkdid.isEmpty()) return void(ShowWarning(QStringLiteral("没有返库，不能撤消")));
    rs_.Close();
    rs_.SQL = QStringList{QStringLiteral("select * from fhd where id=") + Q(FhdId), QStringLiteral("select * from shd where id=") + Q(h.Fkdid)};
    WebDbTool->OpenSql(rs_);
    // The header is taken again from the second read, which also returns the return note as block
    // 2.
    h = FhdStateOf(rs_);
    data::Query note;
    WebDbTool->SelectResult(2, note);
    const QDateTime noteDate = note.IsEmpty() ? QDateTime() : note.FieldByName(u"rq").AsDateTime();
    const QString noteNo = note.IsEmpty() ? QString() : note.FieldByName(u"bm").AsString();
    // Refreshes the server time so the edit-window check below uses the current time.
    RefreshServerTime();
    if (Show(UndoReturnRefusal(h, noteDate, CurrentFhdLogin()))) return;
    if (!AskYesNo(QStringLiteral("确认要取消返库吗？"))) return;
    data::Query batch;
    batch.SQL = FhdUndoReturnSql(DealerId, FhdId, h.Fkdid);
    AddSysLog(batch, QStringLiteral("撤消返库"), h.Fkdid, noteNo, QStringLiteral("fhd"));
    AddStockRequest(batch, DealerId);
    // The rollback, the deletes, the log entry and the stock request go to the server as one
    // batch.
    WebDbTool->ExecSql(batch);
}

void FhdFollowUps::Confirm(const QString& FhdId) {
    const QueryAgain again{Requery};
    RefreshServerTime();
    const FhdLogin login = CurrentFhdLogin();
    {
                // Only the header's Did2 is needed here: the month-end rule is decided before the
                // toolbar is disabled.
                const FhdState pre = read(FhdId);
        if (Show(ConfirmMonthEndRefusal(pre.Did2, login))) return;
    }
    ToolbarOff off(Toolbar);
    // An admin is refused before anything more is read.
    if (login.Admin) return void(Show(ConfirmRefusal(FhdState{}, QString(), login)));
        const FhdState h = read(FhdId, {QStringLiteral("select * from fhd where chfhdid=") + Q(FhdId)});
    if (h.Id.isEmpty()) return;
    // Block 2 lists the red documents naming this shipment; the first one's bm is the red number
    // shown.
    if (Show(ConfirmRefusal(h, FirstText(2, u"bm"), login))) return;
    rs_.Close();
    // Counts lines where sl minus fksl is not 0. If every line was fully returned (for example sl
    // 5 and fksl 5) the count is 0, and the shipment is confirmed without a sales note.
    rs_.SQL = QStringList{QStringLiteral("select count(*) cnt from fhdmx where nvl(sl, 0) - nvl(fksl, 0)<>0  and fhdid=") + Q(FhdId)};
    WebDbTool->OpenSql(rs_);
    if (rs_.Fields(0).AsInteger() == 0) {
        if (!AskYesNo(QStringLiteral("确认要确认销售吗？"))) return;
        data::Query batch;
        batch.SQL = QStringList{FhdConfirmWithoutNoteSql(FhdId)};
        WebDbTool->ExecSql(batch);
        return;
    }
    // Otherwise confirmation goes through the sales note editor, if one is registered.
    if (SalesNoteEditor()) SalesNoteEditor()(FhdId);
}

void FhdFollowUps::UndoConfirm(const QString& FhdId) {
    const QueryAgain again{Requery};
    ToolbarOff off(Toolbar);
        const FhdState h = read(FhdId);
    if (h.Id.isEmpty()) return;
    RefreshServerTime();
    if (Show(UndoConfirmHeaderRefusal(h, CurrentFhdLogin()))) return;
    // A missing Xsdid reads as an empty note, so only the header rules apply.
    if (Show(SalesNoteRefusal(ReadSalesNote(h.Xsdid)))) return;
    if (!AskYesNo(QStringLiteral("确认要撤消确认销售吗？"))) return;
    data::Query batch;
    batch.SQL = FhdUndoConfirmSql(DealerId, FhdId, h.Xsdid);
    AddSysLog(batch, QStringLiteral("销售确认撤消"), h.Xsdid, h.Xsdbm, QStringLiteral("xsd"));
    WebDbTool->ExecSql(batch);
}

void FhdFollowUps::Reverse(const QString& FhdId) {
    const QueryAgain again{Requery};
    RefreshServerTime();
    const FhdLogin login = CurrentFhdLogin();
    // The month-end rule is checked before the toolbar is disabled and before the header is read.
    if (Show(ReverseMonthEndRefusal(login))) return;
    ToolbarOff off(Toolbar);
        const FhdState h = read(FhdId, {QStringLiteral("select * from fhd where chfhdid=") + Q(FhdId)});
    if (h.Id.isEmpty()) return;
    if (Show(ReverseRefusal(h, FirstText(2, u"bm"), login))) return;
    if (!AskYesNo(QStringLiteral("是否确认冲红？"))) return;
    data::Query batch;
    batch.SQL = QStringList{FhdReverseSql(FhdId)};
    AddSysLog(batch, QStringLiteral("发货单冲红"), FhdId, h.Bm, QStringLiteral("fhd"));
    AddStockRequest(batch, DealerId);
    WebDbTool->ExecSql(batch);
    // Reached only when ExecSql returned without raising.
    ShowInfo(QStringLiteral("冲红成功"));
}

void FhdFollowUps::UndoReverse(const QString& FhdId) {
    const QueryAgain again{Requery};
    ToolbarOff off(Toolbar);
        const FhdState h = read(FhdId);
    RefreshServerTime();
    // A document that was not found has Hzbz 0 and gets the "not red" warning here.
    if (Show(UndoReverseHeaderRefusal(h, CurrentFhdLogin()))) return;
    // The notes to remove as the red document names them now, not as the list showed them.
    if (Show(SalesNoteRefusal(ReadSalesNote(h.Xsdid)))) return;
    if (!AskYesNo(QStringLiteral("确认要撤消该红字发货单") + kCr + QStringLiteral("(同时撤消相关销售单与返库单)？"))) return;
    data::Query batch;
    batch.SQL = FhdUndoReverseSql(FhdId, h.Xsdid, h.Fkdid);
    AddSysLog(batch, QStringLiteral("撤消发货单冲红"), FhdId, h.Bm, QStringLiteral("fhd"));
    AddStockRequest(batch, DealerId);
    WebDbTool->ExecSql(batch);
    ShowInfo(QStringLiteral("撤消成功"));
}
