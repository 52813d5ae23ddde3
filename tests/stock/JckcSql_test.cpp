// The rules of the consignment stock without a server: the approval verdicts per state, the void window of
// a consumption document, what stops a change or a delete of it, the upload day, the sheet checks and the
// quoting of typed texts.
#include "stock/JckcSql.h"
#include "stock/ufrmJckcVouch.h"

#include "platform/workbook/Workbook.h"

#include <gtest/gtest.h>

namespace {

using V = ApprovalVerdict;

// Shorthands for the expected verdicts: info builds an Info verdict and error builds an Error
// verdict, both from UTF-8 literals so the Chinese texts compare equal to what the rules return.
V info(const char* t) { return {V::Info, QString::fromUtf8(t)}; }
V error(const char* t) { return {V::Error, QString::fromUtf8(t)}; }

}  // namespace

// States 0, 1 and -1 behave alike as not yet submitted, 2 is submitted and 3 is approved. Each row
// gives the verdict expected from each action in that state, and a default verdict means the
// action may go ahead.
TEST(JckcApproval, VerdictsOfEveryActionInEveryState) {
    struct Case {
        int state;  // 0: no state stored
        V edit, submit, approve, undoOpening, undoConsumption, back;
    };
    // A value-initialized verdict is the go-ahead every permitted action must return.
    const V go{};
    const Case cases[] = {
        {0, go, go, info("不在送审状态"), info("还没有审核"), info("还没有审核"), go},
        {1, go, go, info("不在送审状态"), info("还没有审核"), info("还没有审核"), go},
        {-1, go, go, info("不在送审状态"), info("还没有审核"), info("还没有审核"), go},
        {2, error("已经送审不能修改"), info("已经送审"), go, info("还没有审核"), info("还没有审核"), go},
        {3, error("已经送审不能修改"), info("已经审核"), info("已经审核"), go, go, info("先撤消审核")},
    };
    // SCOPED_TRACE prints the state with any failing expectation, so a wrong cell in the table can
    // be told apart from the others.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(EditVerdict(c.state), c.edit);
        EXPECT_EQ(SubmitVerdict(c.state), c.submit);
        EXPECT_EQ(ApproveVerdict(c.state), c.approve);
        // The third argument is 0 here, so undo depends on the state alone: only state 3 can be
        // undone, for both kinds.
        EXPECT_EQ(UndoVerdict(OpeningApproval(), c.state, 0), c.undoOpening);
        EXPECT_EQ(UndoVerdict(ConsumptionApproval(), c.state, 0), c.undoConsumption);
        EXPECT_EQ(ReturnVerdict(c.state), c.back);
    }
    // An uploaded signed copy stops the consumption voucher's undo, whatever its state; opening stock has none.
    EXPECT_EQ(UndoVerdict(ConsumptionApproval(), 3, 1), info("经销商已经上传消耗单,不能撤消"));
    EXPECT_EQ(UndoVerdict(OpeningApproval(), 3, 1), go);
}

// Opening stock yields two statements: the header in qczb gets the approver, the verdict and the
// state, then its lines in qckc take the same state. The operator name 张'三 comes out as 张''三, so a
// quote cannot end the literal.
TEST(JckcApproval, DecisionsWriteTheLinesOnlyOfOpeningStock) {
    EXPECT_EQ(ApprovalDecisionSql(OpeningApproval(), "7", true, "同意", "1", "张'三"),
              (QStringList{"update qczb set shrq=sysdate, shrid='1', shr='张''三', zt =3 ,shyj='同意' where id='7'",
                           "update qckc set zt=3  where zbid='7'"}));
    // A rejection stores -1, so the lines go to -1 as well.
    EXPECT_EQ(ApprovalDecisionSql(OpeningApproval(), "7", false, "x", "1", "a").last(), "update qckc set zt=-1  where zbid='7'");
    // Consumption has no line table to update, so a rejection writes a single statement on jckcxh.
    EXPECT_EQ(ApprovalDecisionSql(ConsumptionApproval(), "7", false, "x", "1", "a"),
              QStringList{"update jckcxh set shrq=sysdate, shrid='1', shr='a', ZT = -1 ,shyj='x' where id='7'"});
    EXPECT_EQ(ApprovalUndoSql(ConsumptionApproval(), "7").size(), 1);
    // Undoing an opening approval returns its lines to 2, the submitted state.
    EXPECT_EQ(ApprovalUndoSql(OpeningApproval(), "7").last(), "update qckc set zt=2  where zbid='7'");
}

// Value 9 adds no condition and lists every state. Values 3 and 2 match exactly. Value 1 matches
// everything below 2, and nvl counts a missing state as 0, so headers with no state stored are
// included.
TEST(JckcApproval, StateFilterOfTheApproversLists) {
    const struct {
        const char* value;
        const char* sql;
    } cases[] = {{"9", ""}, {"3", " and nvl(QCZB.zt, 0)=3"}, {"2", " and nvl(QCZB.zt, 0)=2"}, {"1", " and nvl(QCZB.zt, 0) <2"}};
    for (const auto& c : cases) EXPECT_EQ(ApprovalStateFilterSql("QCZB", c.value), c.sql) << c.value;
}

// The cut-off is the 28th in every month, whatever its length: 2025-02-27 is still open, while
// 2025-02-28 and the leap day 2024-02-29 are closed.
TEST(JckcConsumption, UploadClosesFromThe28th) {
    const struct {
        const char* day;
        bool closed;
    } cases[] = {{"2025-03-01", false}, {"2025-03-27", false}, {"2025-03-28", true}, {"2025-03-29", true},
                 {"2025-03-30", true},  {"2025-03-31", true},  {"2025-02-27", false}, {"2025-02-28", true},
                 {"2024-02-29", true}};
    for (const auto& c : cases)
        EXPECT_EQ(ConsumptionUploadClosed(QDateTime(QDate::fromString(c.day, Qt::ISODate), QTime(9, 0))), c.closed) << c.day;
}

// Numbers are JCKCXH, the year and month, then three digits. The first of a month gets 001.
// Otherwise the last three of the last eleven characters of the highest number are incremented and
// padded with '00' before the last three are kept, so ...005 gives 006. The seq column returns the
// same count as a number, or 1 when none exists.
TEST(JckcConsumption, NumbersCountPerCompanyAndMonth) {
    const DocNumberRule r = ConsumptionNumberRule("200", 2025, 1);
    EXPECT_EQ(DocNumberSql(r),
              "select case when count(*) = 0 then 'JCKCXH'||'202501' || '001' else 'JCKCXH'||'202501' || substr('00' || "
              "(substr( max(substr(bm, -11)), -3) + 1), -3)     end   bm, nvl(substr(max(substr(bm, -11)), -3) + 1, 1) seq "
              "from jckcxh   where  did='200' and nd=2025 and yf=1");
}

// Each text is quoted by doubling its quotes and wrapped in * wildcards for LIKE. A sequence
// number that does not parse becomes XH < 0, which matches no line. Conditions are joined with
// AND, and the flag adds TSXX <> null.
TEST(JckcConsumption, LineFilterQuotesTheTypedTexts) {
    const struct {
        LineFilter f;
        const char* filter;
    } cases[] = {
        {{}, ""},
        {{"2", "", "", "", false}, "XH =2"},
        {{"x'", "", "", "", false}, "XH < 0"},
        {{"", "S1'0", "", "", false}, "CPBM LIKE '*S1''0*'"},
        {{"", "", "P24", "旧", true}, "PH LIKE '*P24*' AND Bz LIKE '*旧*' AND TSXX <> null"},
    };
    for (const auto& c : cases) EXPECT_EQ(ConsumptionLineFilter(c.f), c.filter) << c.filter;
}

// sheetOf puts the first given row on sheet row 1, below the header, and leaves out empty texts,
// so those cells are absent. A row left entirely empty is skipped, as in the first case, but a row
// that starts with data and lacks a required cell is refused.
TEST(JckcConsumption, SheetRowsStopAtTheFirstEmptyCell) {
    auto sheetOf = [](const std::vector<QStringList>& rows) {
        workbook::Sheet s;
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < rows[size_t(r)].size(); ++c)
                if (!rows[size_t(r)][c].isEmpty()) s.setCell(r + 1, c, {workbook::CellKind::Text, rows[size_t(r)][c], 0});
        return s;
    };
    const struct {
        std::vector<QStringList> rows;
        const char* refusal;
        size_t staged;
    } cases[] = {
        {{{"2025-03-02", "S1001", "P2401", "5", "一院"}, {}, {"2025-03-03", "B2001", "B2405", "1", "二院"}}, "", 2},
        {{{"2025-03-02", "S1001", "P2401", "5", ""}}, "第2行，客户不能为空", 0},
        {{{"2025-03-02", "S1001", "P2401", "5", "一院"}, {"", "B2001", "B2405", "1", "二院"}}, "第3行，日期不能为空", 0},
        {{{"2025-03-02", "S1001", "", "5", "一院"}}, "第2行，批号不能为空", 0},
        {{{"2025-03-02", "S1001", "P2401", "五", "一院"}}, "第2行错误:", 0},
    };
    for (const auto& c : cases) {
        const SheetRows read = ReadConsumptionSheet(sheetOf(c.rows));
        if (*c.refusal)
            EXPECT_TRUE(read.Refusal.startsWith(QString::fromUtf8(c.refusal))) << read.Refusal.toStdString();
        else
            EXPECT_EQ(read.Refusal, "");
        // Rows count only when there is no refusal, so a refused sheet stages nothing.
        EXPECT_EQ(read.Refusal.isEmpty() ? read.Rows.size() : 0u, c.staged);
    }
    // The opening sheet's three columns are code, batch and quantity; the missing batch is on the
    // second data row, which is 第3行.
    const SheetRows opening = ReadOpeningSheet(sheetOf({{"S1001", "P2401", "3"}, {"S1001", "", "3"}}));
    EXPECT_EQ(opening.Refusal, "第3行，批号不能为空");
    // Codes the read-back drops are named by their sheet row.
    const SheetRows read = ReadConsumptionSheet(sheetOf({{"2025-03-02", "S1001", "P2401", "5", "一院"},
                                                         {"2025-03-02", "NOPE", "P1", "1", "一院"}}));
    // Codes missing from the known list are reported one per CRLF-separated line with their sheet
    // row. When every code is known the text is empty.
    EXPECT_EQ(DroppedCodesText(read, {"S1001"}), "以下产品编码不存在，未导入：\r\n第3行 产品编码:NOPE");
    EXPECT_EQ(DroppedCodesText(read, {"S1001", "NOPE"}), "");
}

// The document date must fall in the month of now. The deadline is the 24th in February, including
// the leap year 2024, and the 27th otherwise: 18:00 on the 27th is allowed, 08:00 on the 28th is
// not. Fields are hzbz, lx, xsqrbz, the document date and now.
TEST(JckcConsumptionEntry, VoidWindowOfTheServerMonth) {
    // An empty string parses to an invalid QDateTime, which the unconfirmed case relies on.
    auto at = [](const char* s) { return QDateTime::fromString(QString::fromLatin1(s), Qt::ISODate); };
    const char* const late = "2月请在24日及之前，其他月份请在27日及之前作废";
    const struct {
        const char* doc;
        const char* now;
        int hzbz, lx, xsqrbz;
        V verdict;
    } cases[] = {
        {"2025-03-02T00:00:00", "2025-03-27T18:00:00", 0, 6, 0, {}},
        {"2025-03-02T00:00:00", "2025-03-28T08:00:00", 0, 6, 0, error(late)},
        {"2025-02-02T00:00:00", "2025-02-24T18:00:00", 0, 6, 0, {}},
        {"2025-02-02T00:00:00", "2025-02-25T08:00:00", 0, 6, 0, error(late)},
        {"2024-02-02T00:00:00", "2024-02-29T08:00:00", 0, 6, 0, error(late)},
        {"2025-02-28T00:00:00", "2025-03-01T08:00:00", 0, 6, 0, error("只能作废当月数据")},
        {"2025-03-02T00:00:00", "2025-03-10T08:00:00", 1, 6, 0, {V::Warning, "不能对红字发货单进行冲红"}},
        {"", "2025-03-10T08:00:00", 0, 0, 0, error("该发货单没有销售确认,不能冲红")},
        {"2025-03-02T00:00:00", "2025-03-10T08:00:00", 0, 1, 1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoodsOutVoidVerdict({c.hzbz, c.lx, c.xsqrbz, at(c.doc), at(c.now)}), c.verdict) << c.doc << " " << c.now;
}

// Only a document dated on today's date can be changed; yesterday, or no date at all, exceeds the
// time limit. Each reason ends with \r and the reasons are concatenated in a fixed order.
TEST(JckcConsumptionEntry, WhatStopsAChangeOrADelete) {
    const QDateTime now(QDate(2025, 3, 10), QTime(9, 0));
    const QDateTime today(QDate(2025, 3, 10), QTime(0, 0));
    const struct {
        GoodsOutState s;
        const char* edit;
        const char* del;
    } cases[] = {
        {{today, now, 0, 0, {}, 0, 0}, "", ""},
        {{today.addDays(-1), now, 0, 0, {}, 0, 0}, "超过修改时限不能修改\r", "超过修改时限不能删除\r"},
        {{QDateTime(), now, 0, 0, {}, 0, 0}, "超过修改时限不能修改\r", "超过修改时限不能删除\r"},
        {{today, now, 1, 1, "F1", 0, 0}, "已经确认销售，不能修改\r单据已经同步到财务系统，不能修改。\r已经销售开票，不能修改\r",
         "已经确认销售，不能删除\r单据已经同步到财务系统，不能删除。\r已经销售开票，不能删除\r"},
        {{today, now, 0, 0, {}, 2, 1}, "已经返库或收货，只能查看\r已经被冲红，只能查看\r", "已经返库或收货，不能删除\r已经被冲红，不能删除\r"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GoodsOutEditReasons(c.s), QString::fromUtf8(c.edit));
        EXPECT_EQ(GoodsOutDeleteReasons(c.s), QString::fromUtf8(c.del));
    }
}

// With no linked ids only the note and its lines are deleted. With both linked ids there are six
// statements, and the first one deletes xsd with its id quoted.
TEST(JckcConsumptionEntry, UndoOfAVoidDeletesOnlyTheNotesItNames) {
    EXPECT_EQ(GoodsOutUndoVoidSql("9", "", ""), (QStringList{"delete from fhd where id='9'", "delete from fhdmx where fhdid='9'"}));
    EXPECT_EQ(GoodsOutUndoVoidSql("9", "X1", "F1").size(), 6);
    EXPECT_EQ(GoodsOutUndoVoidSql("9", "X'1", "").first(), "delete from xsd where id='X''1'");
}
