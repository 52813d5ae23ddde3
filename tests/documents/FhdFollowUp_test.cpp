// The shipment's locks and the refusals of its follow-ups as tables over the header, the login and the
// server's clock; and the statements of the follow-ups and the list's delete.
#include "documents/FhdListSql.h"
#include "forms/base/uFhdFollowUp.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kNow(QDate(2026, 5, 15), QTime(10, 0));

FhdLogin Login(bool outWarehouse = false) {
    FhdLogin l;
    l.ServerTime = kNow;
    l.OutWarehouse = outWarehouse;
    l.UnderHeadOffice = outWarehouse;
    l.OperatorCode = "001";
    l.PrivilegedOperator = "tsczy";
    l.ExemptCustomer = "5769936";
    return l;
}

FhdState Fresh() {
    FhdState s;
    s.Id = "1";
    s.Rq = kNow;
    return s;
}

struct LockCase {
    const char* name;
    std::function<void(FhdState&, FhdLogin&, int& received, int& red)> change;
    QString edit, del;
};

TEST(FhdLocks, EachReasonHasItsMessageAndSeveralAreCollected) {
    const std::vector<LockCase> cases{
        {"none", [](FhdState&, FhdLogin&, int&, int&) {}, "", ""},
        {"outside warehouse, yesterday", [](FhdState& s, FhdLogin& l, int&, int&) { s.Rq = kNow.addDays(-1), l.OutWarehouse = true; },
         "超过修改时限不能修改\r\n", "超过修改时限不能删除\r\n"},
        {"head office, last month", [](FhdState& s, FhdLogin&, int&, int&) { s.Rq = kNow.addMonths(-1); }, "", ""},
        {"head office, two months back", [](FhdState& s, FhdLogin&, int&, int&) { s.Rq = kNow.addMonths(-2); },
         "超过修改时限不能修改\r\n", "超过修改时限不能删除\r\n"},
        {"discount", [](FhdState& s, FhdLogin&, int&, int&) { s.Yhbz = 1; }, "该单据已经申请优惠，不能修改\r\n",
         "该单据已经申请优惠，不能删除\r\n"},
        {"confirmed", [](FhdState& s, FhdLogin&, int&, int&) { s.Xsqrbz = 1; }, "已经确认销售，不能修改\r\n", "已经确认销售，不能删除\r\n"},
        {"synced", [](FhdState& s, FhdLogin&, int&, int&) { s.Tbk3 = 1; }, "单据已经同步到财务系统，不能修改。\r\n",
         "单据已经同步到财务系统，不能删除。\r\n"},
        {"invoiced", [](FhdState& s, FhdLogin&, int&, int&) { s.Fphm = "F1"; }, "已经销售开票，不能修改\r\n", "已经销售开票，不能删除\r\n"},
        {"received", [](FhdState&, FhdLogin&, int& r, int&) { r = 1; }, "已经返库或收货，只能查看\r\n", "已经返库或收货，不能删除\r\n"},
        {"reversed", [](FhdState&, FhdLogin&, int&, int& red) { red = 1; }, "已经被冲红，只能查看\r\n", "已经被冲红，不能删除\r\n"},
        // The discount comes second for an edit, after the invoice for a delete.
        {"several", [](FhdState& s, FhdLogin&, int& r, int&) { s.Yhbz = 1, s.Xsqrbz = 1, s.Fphm = "F", r = 2; },
         "该单据已经申请优惠，不能修改\r\n已经确认销售，不能修改\r\n已经销售开票，不能修改\r\n已经返库或收货，只能查看\r\n",
         "已经确认销售，不能删除\r\n已经销售开票，不能删除\r\n该单据已经申请优惠，不能删除\r\n已经返库或收货，不能删除\r\n"},
    };
    for (const LockCase& c : cases) {
        FhdState s = Fresh();
        FhdLogin l = Login();
        int received = 0, red = 0;
        c.change(s, l, received, red);
        EXPECT_EQ(FhdLockReasons(s, received, red, l, FhdLockAction::Edit), c.edit) << c.name;
        EXPECT_EQ(FhdLockReasons(s, received, red, l, FhdLockAction::Delete), c.del) << c.name;
    }
}

struct RefusalCase {
    const char* name;
    FhdRefusal got;
    FhdRefusal::Kind box;
    QString text;
};

void Check(const std::vector<RefusalCase>& cases) {
    for (const RefusalCase& c : cases) {
        EXPECT_EQ(c.got.Box, c.box) << c.name;
        EXPECT_EQ(c.got.Text, c.text) << c.name;
    }
}

FhdState With(std::function<void(FhdState&)> f) {
    FhdState s = Fresh();
    f(s);
    return s;
}

FhdLogin At(const QDate& d, bool outWarehouse = true) {
    FhdLogin l = Login(outWarehouse);
    l.ServerTime = QDateTime(d, QTime(9, 0));
    return l;
}

TEST(FhdFollowUpRefusals, ReturnAndItsUndo) {
    const FhdState returned = With([](FhdState& s) { s.Fkdid = "9"; });
    Check({
        {"second return", ReturnRefusal(returned, 1), FhdRefusal::Error, "该单据已经做过返库操作"},
        {"discount", ReturnRefusal(With([](FhdState& s) { s.Yhbz = 1; }), 0), FhdRefusal::Error, "该单据已经申请优惠,不能返库"},
        {"received", ReturnRefusal(Fresh(), 1), FhdRefusal::Warning, "已经返库或收货"},
        {"open", ReturnRefusal(Fresh(), 0), FhdRefusal::None, ""},
        {"no return", UndoReturnRefusal(Fresh(), kNow, Login()), FhdRefusal::Warning, "没有返库，不能撤消"},
        {"red", UndoReturnRefusal(With([](FhdState& s) { s.Fkdid = "9", s.Hzbz = 1; }), kNow, Login()), FhdRefusal::Warning,
         "红字发货单不能撤消"},
        {"confirmed", UndoReturnRefusal(With([](FhdState& s) { s.Fkdid = "9", s.Xsqrbz = 1; }), kNow, Login()),
         FhdRefusal::Warning, "已经确认销售，不能撤消返库"},
        {"outside warehouse, note of yesterday", UndoReturnRefusal(returned, kNow.addDays(-1), Login(true)), FhdRefusal::Warning,
         "超过修改时限不能撤消"},
        {"head office, note of yesterday", UndoReturnRefusal(returned, kNow.addDays(-1), Login()), FhdRefusal::None, ""},
    });
}

TEST(FhdFollowUpRefusals, ConfirmationOnTheMonthsLastTwoDaysAndItsOtherRefusals) {
    FhdLogin admin = Login();
    admin.Admin = true;
    Check({
        {"30th of 31", ConfirmMonthEndRefusal("200", At({2026, 5, 30})), FhdRefusal::Error, "每月最后两天不能销售确认"},
        {"31st", ConfirmMonthEndRefusal("200", At({2026, 5, 31})), FhdRefusal::Error, "每月最后两天不能销售确认"},
        {"27th of February", ConfirmMonthEndRefusal("200", At({2026, 2, 27})), FhdRefusal::Error, "每月最后两天不能销售确认"},
        {"29th of 31", ConfirmMonthEndRefusal("200", At({2026, 5, 29})), FhdRefusal::None, ""},
        {"exempt customer", ConfirmMonthEndRefusal("5769936", At({2026, 5, 31})), FhdRefusal::None, ""},
        {"head office", ConfirmMonthEndRefusal("200", At({2026, 5, 31}, false)), FhdRefusal::None, ""},
        {"administrator", ConfirmRefusal(Fresh(), "", admin), FhdRefusal::Error, "不能用管理员账号进行销售确认\r\n请切换账号"},
        {"discount", ConfirmRefusal(With([](FhdState& s) { s.Yhbz = 1; }), "", Login()), FhdRefusal::Error,
         "该单据已经申请优惠,无需手工确认"},
        {"confirmed", ConfirmRefusal(With([](FhdState& s) { s.Xsqrbz = 1; }), "", Login()), FhdRefusal::Error, "该单据已经做过销售确认"},
        {"reversed", ConfirmRefusal(Fresh(), "0-FHD20260515002", Login()), FhdRefusal::Error,
         "该发货单已经被冲红，冲红单号为:0-FHD20260515002"},
    });
}

TEST(FhdFollowUpRefusals, UndoConfirmationAndTheSalesNote) {
    const auto confirmedAt = [](const QDateTime& t) { return With([t](FhdState& s) { s.Xsqrbz = 1, s.Xsqrsj = t, s.Xsdid = "7"; }); };
    Check({
        {"not confirmed", UndoConfirmHeaderRefusal(Fresh(), Login()), FhdRefusal::Error, "该单据没有做过销售确认"},
        {"yesterday", UndoConfirmHeaderRefusal(confirmedAt(kNow.addDays(-1)), Login()), FhdRefusal::Error, "只能撤消当天数据"},
        {"discount", UndoConfirmHeaderRefusal(With([](FhdState& s) { s.Xsqrbz = 1, s.Xsqrsj = kNow, s.Yhbz = 1; }), Login()),
         FhdRefusal::Error, "该单据已经申请优惠,不能撤消"},
        {"red", UndoConfirmHeaderRefusal(With([](FhdState& s) { s.Xsqrbz = 1, s.Xsqrsj = kNow, s.Hzbz = 1; }), Login()),
         FhdRefusal::Warning, "红字发货单不能撤消"},
        {"today", UndoConfirmHeaderRefusal(confirmedAt(kNow), Login()), FhdRefusal::None, ""},
        {"invoice requested", SalesNoteRefusal({1, 0, 0}), FhdRefusal::Warning, "对应的销售单已经申请开票,不能撤消"},
        {"synced", SalesNoteRefusal({0, 1, 0}), FhdRefusal::Warning, "对应的销售单已经开票"},
        {"surgery registered", SalesNoteRefusal({0, 0, 1}), FhdRefusal::Warning, "对应的销售单已经有手术登记,不能撤消"},
        {"free", SalesNoteRefusal({0, 0, 0}), FhdRefusal::None, ""},
    });
}

TEST(FhdFollowUpRefusals, ReversalAndItsUndo) {
    const auto confirmed = [](std::function<void(FhdState&)> f = {}) {
        return With([f](FhdState& s) {
            s.Xsqrbz = 1;
            s.Xsqrsj = kNow;
            if (f) f(s);
        });
    };
    const FhdState lastMonth = confirmed([](FhdState& s) { s.Xsqrsj = kNow.addMonths(-1); });
    FhdLogin privileged = Login(true);
    privileged.OperatorCode = "tsczy";
    Check({
        {"month end, outside warehouse", ReverseMonthEndRefusal(At({2026, 5, 30})), FhdRefusal::Error, "每月最后两天不能冲红"},
        {"month end, head office", ReverseMonthEndRefusal(At({2026, 5, 31}, false)), FhdRefusal::None, ""},
        {"discount pending", ReverseRefusal(confirmed([](FhdState& s) { s.Yhbz = 1; }), "", Login()), FhdRefusal::Error,
         "该单据申请优惠中,不能冲红"},
        {"discount done", ReverseRefusal(confirmed([](FhdState& s) { s.Yhbz = 1, s.Yhwcbz = 1; }), "", Login()), FhdRefusal::None, ""},
        {"red", ReverseRefusal(confirmed([](FhdState& s) { s.Hzbz = 1; }), "", Login()), FhdRefusal::Warning,
         "不能对红字发货单进行冲红"},
        {"not confirmed", ReverseRefusal(Fresh(), "", Login()), FhdRefusal::Error, "该发货单没有销售确认,不能冲红"},
        {"earlier month, outside warehouse", ReverseRefusal(lastMonth, "", Login(true)), FhdRefusal::Error, "不能跨月份冲红"},
        {"earlier month, tsczy", ReverseRefusal(lastMonth, "", privileged), FhdRefusal::None, ""},
        {"earlier month, head office", ReverseRefusal(lastMonth, "", Login()), FhdRefusal::None, ""},
        {"reversed already", ReverseRefusal(confirmed(), "R1", Login()), FhdRefusal::Error, "该发货单已经被冲红，冲红单号为:R1"},
        {"undo, not red", UndoReverseHeaderRefusal(Fresh(), Login()), FhdRefusal::Warning, "不是红字发货单不能撤消"},
        {"undo, next day", UndoReverseHeaderRefusal(With([](FhdState& s) { s.Hzbz = 1, s.Xsqrsj = kNow; }), At(kNow.date().addDays(1))),
         FhdRefusal::Error, "只能撤消当天数据"},
        {"undo, same day", UndoReverseHeaderRefusal(With([](FhdState& s) { s.Hzbz = 1, s.Xsqrsj = kNow; }), Login()), FhdRefusal::None,
         ""},
    });
}

TEST(FhdFollowUpSql, UndoStatementsClearTheRunningColumns) {
    EXPECT_EQ(FhdUndoReturnSql("0", "5", "9"),
              (QStringList{"update fhdmx set fksl=fksl- (select sl from (select fhdmxid, sum(sl) sl from shdmx where shdid='9' and "
                           "did='0' group by fhdmxid) t   where  t.fhdmxid=fhdmx.id ) where exists (select id from shdmx where "
                           "did='0' and shdid='9' and fhdmxid=fhdmx.id)",
                           "delete from shdmx where shdid='9'", "delete from shd where id='9'",
                           "update fhd set fkdid=null, fkdbm=null, fkslsum=0, fkrq=null, fkny=null where id='5'"}));
    // A confirmation without a note only resets the shipment.
    EXPECT_EQ(FhdUndoConfirmSql("0", "5", ""),
              (QStringList{"update fhd set xsqrbz=0, xsqrsj=null, xsdid=null, xsdbm=null, xsslsum=0 where id='5'",
                           "update fhfy set xsdid=null where fhdid='5'"}));
    EXPECT_EQ(FhdUndoConfirmSql("0", "5", "7").size(), 5);
    EXPECT_EQ(FhdUndoReverseSql("5", "", "9"),
              (QStringList{"delete from shd where id='9'", "delete from shdmx where shdid='9'", "delete from fhd where id='5'",
                           "delete from fhdmx where fhdid='5'"}));
    EXPECT_EQ(FhdReverseSql("O'1"), "call qxrt.fhd_ch('O''1')");
}

TEST(FhdListSqlTest, FiltersApplyInOrderAndTheConfirmationOnlyForOutsideWarehouses) {
    FhdListFilter f;
    f.DealerId = "100";
    f.From = {2026, 5, 1};
    f.To = {2026, 5, 31};
    f.CustomerId = "200";
    f.ReceiptConfirmation = "1";
    f.SalesConfirmation = "0";
    f.ConfirmedFrom = {2026, 5, 2};
    const QString head = FhdListSql(f);
    EXPECT_EQ(head.count(" and fhd.shqrbz=1 "), 2);
    EXPECT_TRUE(head.endsWith(" and t.rq>=to_date('20260501', 'yyyyMMdd') and t.rq<=to_date('20260531235959', "
                              "'yyyyMMddhh24miss') and t.did2='200'order by bm "));
    f.OutWarehouse = true;
    EXPECT_TRUE(FhdListSql(f).endsWith(" and t.rq<=to_date('20260531235959', 'yyyyMMddhh24miss') and nvl(t.xsqrbz, 0)=0 and "
                                       "t.xsqrsj>=to_date('20260502', 'yyyyMMdd') and t.did2='200'order by bm "));
    f.ReceiptConfirmation = "9";
    EXPECT_FALSE(FhdListSql(f).contains("shqrbz"));
}

}  // namespace
