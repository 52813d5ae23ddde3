// The checks of the goods-out editor before a save, as tables of documents and the texts the user is told.
#include "tests/documents/ufrmFhdEditFixture.h"

namespace {

using FhdCheck = FhdEditFixture;

// Parses the layout the rows use; setClock freezes the server at this value, so the checks treat
// it as the current time.
QDateTime At(const char* text) { return QDateTime::fromString(QString::fromLatin1(text), "yyyy-MM-dd hh:mm:ss"); }

TEST_F(FhdCheck, ConsumptionMonthRulesOnTheServerClock) {
    // One save attempt: the frozen server time, the consumption year and month typed in, the
    // zero-consumption box, and whether one consignment line is added.
    struct Row {
        const char* clock;
        int year, month;
        bool zero, lines;
        const char* text;  // the error, "" when the check passes
    };
    // The rows show the cut-off. With the current month chosen, March passes on the 27th and fails
    // on the 28th, and February passes on the 24th and fails on the 25th. For an earlier month,
    // only zero consumption with no lines passes. A month after the clock is refused even with
    // zero consumption.
    const Row rows[] = {
        {"2026-03-27 10:00:00", 2026, 3, false, true, ""},
        {"2026-03-28 10:00:00", 2026, 3, false, true, "2月份超过24日，其他月份超过27号上传当月消耗数据,只能选择\"零消耗\""},
        {"2026-03-28 10:00:00", 2026, 3, true, false, ""},
        {"2026-02-24 10:00:00", 2026, 2, false, true, ""},
        {"2026-02-25 10:00:00", 2026, 2, false, true, "2月份超过24日，其他月份超过27号上传当月消耗数据,只能选择\"零消耗\""},
        {"2026-03-10 10:00:00", 2026, 2, false, true, "补录以前月份消耗数据, 只能选择\"零消耗\""},
        {"2026-03-10 10:00:00", 2026, 2, true, false, ""},
        {"2026-03-10 10:00:00", 2026, 4, true, false, "年度月份不能超过当前日期"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.clock) + " " + std::to_string(r.month));
        setClock(At(r.clock));
        login("JXS02");
        MessageRecorder boxes;
        // Kind 6 is the consumption document. Each row gets a fresh editor and session, and both
        // are reset at the end of the loop so nothing carries into the next row.
        TfrmFhdEdit& f = open(6);
        f.edtDxnd->setValue(r.year);
        f.edtDxyf->setValue(r.month);
        f.chkDxLsb->setChecked(r.zero);
        if (r.lines) addLine({"201JCKC", "B2001", "B2405", 1, "2029-05-09"});
        const bool passed = f.CheckVoucher();
        // An empty expected text means the check must pass and raise no box. Any other text must
        // be the only box shown, and the check must fail.
        EXPECT_EQ(passed, !*r.text);
        EXPECT_EQ(boxes.texts(), *r.text ? QStringList{QString::fromUtf8(r.text)} : QStringList{});
        editor.reset();
        ResetSession();
    }
}

TEST_F(FhdCheck, LineRulesInOrder) {
    // The clock is frozen at 2026-12-15, so an expiry on that day, or on 2026/12/01 written with
    // slashes, refuses the line. An expiry of 2027-2-15 only warns, and the check still passes.
    setClock(At("2026-12-15 10:00:00"));
    struct Row {
        const char* company;
        int lx;
        std::vector<Line> lines;
        QStringList texts;
        // Result and texts are given separately because a warning row passes while still showing a
        // box.
        bool passes;
    };
    // A zero quantity on the second line is named by its row, and the expiry text 不适用 on the first
    // line draws no complaint. An instrument-warehouse line mixed with another warehouse, or alone
    // in a kind 5 transfer, is refused with no row number. A consignment warehouse is refused on a
    // JXS01 shipment and required on JXS02 consumption. Texts ending in \r are pieces joined into
    // one box, as the missing-header case below shows.
    const Row rows[] = {
        {"JXS01", 2, {{"12", "C3001", "C2406", 1, "2026-12-15"}}, {"第1行，产品已过有效期，无法出库\r"}, false},
        {"JXS01", 2, {{"12", "C3001", "C2406", 1, "2026/12/01"}}, {"第1行，产品已过有效期，无法出库\r"}, false},
        {"JXS01", 2, {{"12", "C3001", "C2406", 1, "2027-2-15"}}, {"第1行，有效期不足三个月"}, true},
        {"JXS01", 2, {{"12", "C3001", "C2406", 1, "不适用"}, {"12", "C3001", "C2406", 0, "2029-05-31"}}, {"第2行，数量不能<=0\r"}, false},
        {"JXS01", 5, {{"200QXCK", "K6001", "K2401", 1, "不适用"}, {"12", "C3001", "C2406", 1}}, {"器械仓库与其他仓库必须分单调出"}, false},
        {"JXS01", 5, {{"200QXCK", "K6001", "K2401", 1, "不适用"}}, {"器械仓库不能发货\r"}, false},
        {"JXS01", 2, {{"200JCKC", "C3001", "C2406", 1}}, {"第1行，代销仓库不能操作"}, false},
        {"JXS02", 6, {{"14", "B2001", "B2405", 1}}, {"第1行，仓库必须为代销仓库"}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.texts.join("|").toStdString());
        login(QString::fromLatin1(r.company));
        MessageRecorder boxes;
        TfrmFhdEdit& f = open(r.lx);
        // The kind 2 form is switched to the hospital customer kind before the hospital is set,
        // because the click handler clears the customer and the order.
        if (r.lx == 2) {
            f.SetRadioIndex(1);
            f.edtlxClick();
            customer("7001", "YY01", "医院");
        }
        if (r.lx == 5) customer("100", "WK01", "外库");
        for (const Line& l : r.lines) addLine(l);
        EXPECT_EQ(f.CheckVoucher(), r.passes);
        EXPECT_EQ(boxes.texts(), r.texts);
        editor.reset();
        ResetSession();
    }
}

TEST_F(FhdCheck, ReceivablesOfDealerCustomersOfOutsideWarehouses) {
    struct Row {
        const char* id;
        const char* code;
        bool exemptSetting;
        const char* refusal;
    };
    // Gives FXS60 an allowance of -5 in the esapp merged table, which that row's refusal text
    // expects.
    exec("insert into 经销商可发货额合并 (cno, 可申请额, 临时额度) values ('FXS60', -5, 0)", "esapp");
    // JXS02 and FXS60 are refused on their allowance, and WKJXS61 on a receivable of 3000. JXS01
    // and WKJXS62 pass. FXS60 also passes once ExemptProvincePrefix is set.
    const Row rows[] = {
        {"200", "JXS01", false, ""},
        {"201", "JXS02", false, "该经销商可发货额:-1200.00, 不能发货!"},
        {"261", "WKJXS61", false, "该经销商应收款3000.00, 不能发货!"},
        {"262", "WKJXS62", false, ""},
        {"260", "FXS60", false, "该经销商可发货额:-5.00, 不能发货!"},
        {"260", "FXS60", true, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        // Each row starts from the settings saved at set-up, so one row's exemption never reaches
        // another.
        InstallSettings s = savedSettings;
        if (r.exemptSetting) s.ExemptProvincePrefix = QStringLiteral("南京");
        SetSettings(s);
        login("WK01");
        MessageRecorder boxes;
        TfrmFhdEdit& f = open(1);
        customer(r.id, r.code, "客户");
        consignee();
        addLine({"11", "S1002", "P2402", 1});
        EXPECT_EQ(f.CheckVoucher(), !*r.refusal);
        EXPECT_EQ(boxes.texts(), *r.refusal ? QStringList{QString::fromUtf8(r.refusal)} : QStringList{});
        editor.reset();
        ResetSession();
    }
    // A hospital customer is not asked about.
    login("WK01");
    MessageRecorder boxes;
    TfrmFhdEdit& f = open(1);
    f.SetRadioIndex(1);
    f.edtlxClick();
    customer("7001", "WKYY", "医院");
    consignee();
    addLine({"11", "S1002", "P2402", 1});
    // No receivable box is queued for the hospital, and the check passes outright.
    EXPECT_TRUE(f.CheckVoucher());
}

TEST_F(FhdCheck, EditLocksAndMissingHeaderFields) {
    login("JXS02");
    // The hospital shipment was returned to stock: the receipt-side number carries the company code first.
    exec("insert into shd (id, bm, lx, rq, did, did2, fhdid, fhdbm) values ('99', 'JXS02-FKD20261201001', 3, "
         "'2026-12-01 00:00:00', '201', '7003', '20303', 'x')");
    MessageRecorder boxes;
    // Mode 1 loads shipment 20303, which the inserted shd row names through fhdid, so the check
    // refuses the edit.
    TfrmFhdEdit& f = open(2, 1, "20303");
    EXPECT_FALSE(f.CheckVoucher());
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains("已经返库，不能修改")) << boxes.texts()[0].toStdString();

    boxes.clear();
    // A blank kind 3 form fails on both header fields at once, and both messages are joined in a
    // single box.
    TfrmFhdEdit& g = open(3);
    EXPECT_FALSE(g.CheckVoucher());
    EXPECT_EQ(boxes.texts(), QStringList{"供货商不能为空\r产品不能为空\r"});
}

TEST_F(FhdCheck, ADealerLineWithoutAbcClassIsRefusedByRow) {
    // Only S1002 loses its ABC row, so S1001 still prices and just the second line is refused,
    // named by its row.
    exec("delete from cpabc where cpbm='S1002'");
    login("0");
    MessageRecorder boxes;
    TfrmFhdEdit& f = open(1);
    customer("200", "JXS01", "杭州");
    addLine({"10", "S1001", "P2401", 1});
    addLine({"10", "S1002", "P2402", 1});
    EXPECT_FALSE(f.CheckVoucher());
    EXPECT_EQ(boxes.texts(), QStringList{"第2行，产品S1002没有ABC分类，无法定价，不能发货\r"});
}

}  // namespace
