// The order editor headless against an in-process centrald: new orders one after another, an edited order
// re-priced, an accepted order read-only, and the save check's refusals.
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "documents/ufrmDd_addcp.h"
#include "common/uGridExport.h"
#include "documents/OrderSql.h"
#include "documents/ufrmDdEdit.h"
#include "documents/ufrmdh.h"
#include "tests/documents/OrderFixture.h"
#include "platform/workbook/Workbook.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SheetFile.h"
#include "server/uWebDbTool.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Dealer 200 has a discount of 0.5 on class A, and all three products are class A. That gives A1
// (price 100, stock 1) an actual price of 50 and B1 (price 50, stock 9, packing 5 per box) 25. D1
// has scbz 1. Order E (ddzt 0) and order S (ddzt 2) each hold one A1 line.
const char* const kData = R"(
insert into dealer (id, did, bm, mc, wkbz, lx) values ('0', '0', '0', 'HO', 0, 0), ('200', '0', 'D', 'D', 0, 1);
insert into cp (id, bm, mc, gg, dl, xl, cplb, jg, kcsl0, sdsl, scbz, bzyq) values
  ('1', 'A1', '锁定板', 'g', '创伤', '板', '植入物', 100, 1, 0, 0, null), ('2', 'B1', '椎弓根钉', 'g', '脊柱', '钉', '植入物', 50, 9, 0, 0, '5件/外包装'),
  ('3', 'D1', '停用', 'g', '创伤', '板', '植入物', 10, 0, 0, 1, null);
insert into cpabc (cpbm, abc) values ('A1', 'A'), ('B1', 'A'), ('D1', 'A');
insert into dealer_abczk (did, abc, zk) values ('200', 'A', 0.5);
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, shrxm, shrdh, shrsj, shdz) values
  ('E', '200', '0', 'DD20261214001', '2026-12-14 10:00:00', 0, 0, 1, '王五', '0571', '139', '杭州'),
  ('S', '200', '0', 'DD20261214002', '2026-12-14 11:00:00', 2, 0, 1, '王五', '0571', '139', '杭州');
insert into ddmx2 (id, ddid, bm, did, sjdid, cpbm, cpmc, sl, qhsl, jg, ssjg, sjzlbz) values
  ('E1', 'E', 'DD20261214001', '200', '0', 'A1', '锁定板', 1, 0, 100, 50, 1),
  ('S1', 'S', 'DD20261214002', '200', '0', 'A1', '锁定板', 1, 0, 100, 50, 1);
insert into ddmx (id, ddid, bm, did, sjdid, cpbm, sl, qhsl, jg, ssjg) values
  ('E1', 'E', 'DD20261214001', '200', '0', 'A1', 1, 0, 100, 50), ('S1', 'S', 'DD20261214002', '200', '0', 'A1', 1, 0, 100, 50);
)";

class DdEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = StartOrderServer(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        server->exec("mirovell", QString::fromUtf8(kData));
        server->exec("mirovell", CopyDictSql("200"));
        // Dealer code D gets a 基础库存额度 row in the esapp database, valid until 2099-12-31.
        server->exec("esapp", "insert into 基础库存额度 (ExcelServerRCID, 经销商编号, 本年度新增基础库存额度, 协议额度到期日期) values "
                              "('Q1', 'D', 100000, '2099-12-31 00:00:00')");
        OrderSession();
        ZzzlKsxzsj = QDateTime(QDate(2099, 1, 1), QTime(0, 0));
    }
    void TearDown() override {
        // AddProductDialog is static, so a test's replacement would otherwise outlive the test.
        TfrmDdEdit::AddProductDialog = savedDialog;
        editor.reset();
        ResetSession();
        server.reset();
    }
    TfrmDdEdit& open(int mode, const QString& id = QString()) {
        editor = std::make_unique<TfrmDdEdit>();
        editor->Lx = 1;
        editor->Mode = mode;
        editor->VoucherId = id;
        editor->FormShow();
        return *editor;
    }
    // "增加产品" with quantities typed into the catalogue.
    void add(const std::vector<std::pair<const char*, int>>& typed) {
        TfrmDdEdit::AddProductDialog = [typed](TfrmDd_addcp& d) {
            data::DataSet& t = *d.frmdh1->tblmain;
            for (auto [code, sl] : typed) {
                EXPECT_TRUE(t.Locate({"bm"}, {QString::fromLatin1(code)}));
                t.Edit();
                t.FieldByName(u"dgsl").SetInteger(sl);
                t.Post();
            }
            return int(QDialog::Accepted);
        };
        editor->btnNewClick();
    }
    void consignee() {
        editor->edtshrxm->setText(QStringLiteral("李四"));
        editor->edtDh->setText(QStringLiteral("0571"));
        editor->edtSj->setText(QStringLiteral("138"));
        editor->edtShdz->setText(QStringLiteral("宁波"));
    }
    QString orders() {
        // Leaves out the seeded orders E and S and lists the rest as "number total", sorted by
        // number.
        return server->scalar("mirovell", "select group_concat(r, ', ') from (select bm || ' ' || printf('%.2f', jehj) r from dd "
                                          "where id not in ('E', 'S') order by bm)");
    }
    std::unique_ptr<testsupport::CentraldInstance> server;
    std::unique_ptr<TfrmDdEdit> editor;
    // Captured when the fixture is built, before any test replaces the hook.
    std::function<int(TfrmDd_addcp&)> savedDialog = TfrmDdEdit::AddProductDialog;
};

TEST_F(DdEditTest, TwoNewOrdersInARow) {
    open(0);
    for (int round = 0; round < 2; ++round) {
        add({{"A1", 2}});
        // A1 ordered twice merges into one line of 3, so the form holds two lines. The total is 3
        // × 50 + 5 × 25 = 275.
        add({{"A1", 1}, {"B1", 5}});
        ASSERT_EQ(editor->tbldtl->RecordCount(), 2);
        consignee();
        MessageRecorder boxes;
        EXPECT_TRUE(editor->btnSaveClick()) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("保存成功"));
        EXPECT_EQ(editor->edtWk->SID(), QStringLiteral("0"));
    }
    // Each save leaves the editor ready for the next order, and the two orders of the day take
    // sequences 001 and 002.
    EXPECT_EQ(orders(), QStringLiteral("DD20261215001 275.00, DD20261215002 275.00"));
    // The stored shortage column qhsl reads -1 for A1 (stock 1) and 0 for B1.
    EXPECT_EQ(server->scalar("mirovell", "select group_concat(cpbm || ' ' || sl || ' ' || qhsl, ', ') from (select * from ddmx2 "
                                         "where bm='DD20261215001' order by cpbm)"),
              QStringLiteral("A1 3 -1, B1 5 0"));
}

TEST_F(DdEditTest, EditedOrderIsPricedAgain) {
    MessageRecorder boxes;
    open(1, QStringLiteral("E"));
    ASSERT_EQ(editor->tbldtl->RecordCount(), 1);
    editor->tbldtl->First();
    editor->tbldtl->Edit();
    // Raising the quantity from 1 to 4 at the actual price of 50 gives the new total of 200. The
    // order keeps its number, and its ddmx line is rewritten.
    editor->tbldtl->FieldByName(u"sl").SetInteger(4);
    editor->tbldtl->Post();
    EXPECT_TRUE(editor->btnSaveClick()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(server->scalar("mirovell", "select bm || ' ' || printf('%.2f', jehj) from dd where id='E'"),
              QStringLiteral("DD20261214001 200.00"));
    EXPECT_EQ(server->scalar("mirovell", "select group_concat(cpbm || ' ' || sl, ', ') from ddmx where ddid='E'"),
              QStringLiteral("A1 4"));
}

TEST_F(DdEditTest, AcceptedOrderIsReadOnlyWithoutSave) {
    MessageRecorder boxes;
    open(1, QStringLiteral("S"));
    // Opening an accepted order shows the box, switches the editor to mode 2 and hides Save;
    // calling the save directly is refused as well.
    EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("该订单已经受理，只能查看不能修改"));
    EXPECT_EQ(editor->Mode, 2);
    EXPECT_FALSE(editor->btnSave->isVisibleTo(editor.get()));
    EXPECT_FALSE(editor->btnSaveClick());
}

TEST_F(DdEditTest, CheckRefusals) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> lines;  // typed into the grid, in order
        int category;
        const char* expected;  // the one box
    } cases[] = {
        {"DeletedProduct", {{"D1", 1}}, 0, "第1行，产品编码不正确！\r"},
        {"DeletedProductOnBaseStock", {{"D1", 1}}, 2, ""},
        {"Duplicate", {{"A1", 1}, {"A1", 2}}, 0, "第2行，产品编码重复！\r"},
        {"PackingRule", {{"B1", 12}}, 0, "第1行，订购数量必须是5的倍数"},
        {"Zero", {{"A1", 0}}, 0, "数量不能<=0"},
    };
    for (const Case& c : cases) {
        open(0);
        consignee();
        editor->SetOrderCategory(c.category);
        for (auto [code, sl] : c.lines) {
            editor->tbldtl->Append();
            editor->tbldtl->FieldByName(u"cpbm").SetString(QString::fromLatin1(code));
            editor->tbldtl->FieldByName(u"sl").SetInteger(sl);
            if (QLatin1String(code) == QLatin1String("B1")) editor->tbldtl->FieldByName(u"bzyq").SetString(QStringLiteral("5件/外包装"));
            editor->tbldtl->Post();
        }
        MessageRecorder boxes;
        const bool passed = editor->CheckVoucher();
        EXPECT_EQ(passed, !*c.expected) << c.name;
        EXPECT_EQ(boxes.texts().join(u'|'), QString::fromUtf8(c.expected)) << c.name;
    }
}

}  // namespace

// ---- import and export -----------------------------------------------------------------------------

namespace {

// Codes P0001, P0002, ... with the quantity cell "#1". The merge test shows "#2" plus "#1" reading
// as 3.
std::vector<QStringList> CodeRows(int n) {
    std::vector<QStringList> rows;
    for (int i = 1; i <= n; ++i) rows.push_back({QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("#1")});
    return rows;
}

QString LinesText(data::DataSet& t) {
    QStringList out;
    for (t.First(); !t.Eof(); t.Next())
        out << t.FieldByName(u"cpbm").AsString() + u' ' + t.FieldByName(u"sl").AsString() + u' ' +
                   t.FieldByName(u"cpmc").AsString() + u' ' + t.FieldByName(u"ssjg").AsString() + u' ' +
                   t.FieldByName(u"qhsl").AsString();
    return out.join(QStringLiteral(", "));
}

}  // namespace

TEST_F(DdEditTest, ImportCompletesEveryCodeWhateverTheNumberOfInLists) {
    // 1600 products at price 10 in class A, so with dealer 200's discount of 0.5 every completed
    // line must show a price of 5 and a name.
    server->exec("mirovell", "with recursive n(i) as (select 1 union all select i + 1 from n where i < 1600) "
                             "insert into cp (id, bm, mc, gg, jg, kcsl0, sdsl, scbz) select 'P' || i, printf('P%04d', i), "
                             "'品' || i, 'g', 10, 100, 0, 0 from n");
    server->exec("mirovell", "insert into cpabc (cpbm, abc) select bm, 'A' from cp where bm like 'P%'");
    for (int n : {799, 800, 801, 1600}) {
        // Codes are split into IN lists of at most 800, so 799 and 800 codes need one list, while
        // 801 and 1600 need two.
        EXPECT_EQ(OrderImportSql(QStringList(n, QStringLiteral("x")), "200", "0", false).count(QStringLiteral("cp.bm in (")),
                  (n + 799) / 800)
            << n;
        open(0);
        testsupport::SheetFile sheet(CodeRows(n));
        MessageRecorder boxes;
        editor->btnImpExcelClick();
        EXPECT_TRUE(boxes.texts().isEmpty()) << n << boxes.texts().join(u'|').toStdString();
        ASSERT_EQ(editor->tbldtl->RecordCount(), n);
        int completed = 0;
        for (editor->tbldtl->First(); !editor->tbldtl->Eof(); editor->tbldtl->Next())
            completed += editor->tbldtl->FieldByName(u"ssjg").AsFloat() == 5.0 && !editor->tbldtl->FieldByName(u"cpmc").AsString().isEmpty();
        EXPECT_EQ(completed, n) << n;
    }
}

TEST_F(DdEditTest, ImportMergesCodesAndCompletesOnlyKnownProducts) {
    server->exec("mirovell", "insert into cp (id, bm, mc, gg, jg, kcsl0, sdsl, scbz) values ('9', 'N1', '无分类', 'g', 10, 5, 0, 0)");
    open(0);
    add({{"B1", 5}});
    // The rows after the empty code are not counted, so B1 stays at 5. The codes keep the order of
    // their first appearance.
    testsupport::SheetFile sheet({{"A1", "#2"}, {"B1", "#5"}, {"A1", "#1"}, {"N1", "#1"}, {"D1", "#1"}, {"", "#1"}, {"B1", "#5"}});
    MessageRecorder boxes;
    // The form already holds a B1 line, so the import first asks to clear it; the queued answer is
    // yes.
    boxes.answer({true});
    editor->btnImpExcelClick();
    EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("导入数据将清除当前表单数据，是否继续"));
    // A1: stock 1 against 3 ordered; B1: 9 against 5; N1 has no ABC class, D1 is deleted.
    EXPECT_EQ(LinesText(*editor->tbldtl), QStringLiteral("A1 3 锁定板 50 -2, B1 5 椎弓根钉 25 0, N1 1   , D1 1   "));
}

TEST_F(DdEditTest, RefusedImportKeepsTheLines) {
    struct Case {
        const char* name;
        std::vector<QStringList> rows;
        bool noSupplier;
        bool asked;
        const char* expected;
    } cases[] = {
        {"RowLimit", CodeRows(2002), false, true, "错误:最大行数2002>2000行"},
        {"NotANumber", {{"A1", "#1"}, {"A1", "二"}}, false, true, "第3行：'二'不是有效的整数"},
        {"NoSupplier", {{"A1", "#1"}}, true, false, "发货仓库不能为空"},
    };
    for (const Case& c : cases) {
        open(0);
        add({{"B1", 5}});
        if (c.noSupplier) editor->edtWk->SetSID(QString());
        testsupport::SheetFile sheet(c.rows);
        MessageRecorder boxes;
        if (c.asked) boxes.answer({true});
        editor->btnImpExcelClick();
        EXPECT_EQ(boxes.texts().last(), QString::fromUtf8(c.expected)) << c.name;
        EXPECT_EQ(LinesText(*editor->tbldtl), QStringLiteral("B1 5 椎弓根钉 25 0")) << c.name;
    }
    // With the form empty, no answer is queued. 2001 rows are still accepted, one more than the
    // 2002 refused above.
    open(0);
    testsupport::SheetFile limit(CodeRows(2001));
    MessageRecorder boxes;
    editor->btnImpExcelClick();
    EXPECT_EQ(editor->tbldtl->RecordCount(), 2001);
}

TEST_F(DdEditTest, ExportWritesDateNumberAmountsAndTheirSum) {
    open(1, QStringLiteral("E"));
    editor->tbldtl->First();
    editor->tbldtl->Edit();
    editor->tbldtl->FieldByName(u"ssjg").SetFloat(33.333);
    // A1 at 33.333 × 3 gives an amount of 99.999, written as 100. B1 adds 5 × 25 = 125, and the
    // sum row holds 225.
    editor->tbldtl->FieldByName(u"sl").SetInteger(3);
    editor->tbldtl->Post();
    add({{"B1", 5}});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("order.xlsx"));
    // The save dialog is replaced by a provider returning the temporary path and restored right
    // after the export.
    const SaveFileNameProvider old = SetSaveFileNameProvider([&](const QString&, const QString&) { return path; });
    editor->btnExportExcelClick();
    SetSaveFileNameProvider(old);
    const workbook::Workbook book = workbook::Workbook::Load(path);
    const workbook::Sheet& s = book.Sheets(0);
    // Row 0 holds the order date and number, row 1 the column titles, rows 2 and 3 the lines, and
    // row 4 the sum. Amounts are stored as numbers, not text.
    EXPECT_EQ(s.Cells(0, 0).AsString(), QStringLiteral("订单日期:2026-12-14"));
    EXPECT_EQ(s.Cells(0, 3).AsString(), QStringLiteral("订单号:DD20261214001"));
    const int amount = s.LastCol();
    EXPECT_EQ(s.Cells(1, amount).AsString(), QStringLiteral("金额"));
    EXPECT_EQ(s.Cells(1, 0).AsString(), QStringLiteral("产品编码"));
    ASSERT_EQ(s.LastRow(), 4);
    for (auto [row, value] : {std::pair{2, 100.0}, std::pair{3, 125.0}, std::pair{4, 225.0}}) {
        EXPECT_EQ(s.Cells(row, amount).kind, workbook::CellKind::Number) << row;
        EXPECT_DOUBLE_EQ(s.Cells(row, amount).number, value) << row;
    }
}

// ---- the sales side -------------------------------------------------------------------------------

TEST_F(DdEditTest, SalesSideShowsTheOrderReadOnlyWithItsCustomer) {
    // A package line travels with its package id into the detail lines.
    server->exec("mirovell", "insert into fwb (id, did, bm, mc, ggxh, scbz) values ('F', '0', 'FWB1', '服务包一', '单节段', 0);"
                             "insert into ddmx2 (id, ddid, bm, did, sjdid, cpbm, sl, qhsl, ssjg, fwbid, fwbbz) values "
                             "('E2', 'E', 'DD20261214001', '200', '0', 'FWB1', 1, 0, 80, 'F', 1)");
    // E's ddmx lines are removed, so the pricing batch rebuilds them from ddmx2, including the
    // package line with its fwbid.
    server->exec("mirovell", "delete from ddmx where ddid='E'");
    {
        data::Query batch;
        batch.SQL = OrderPricingSql({QStringLiteral("E"), QStringLiteral("DD20261214001"), QStringLiteral("200"),
                                     QStringLiteral("0"), QStringLiteral("200"), false, OrderForm::NewOrder});
        WebDbTool->ExecSql(batch);
    }
    EXPECT_EQ(server->scalar("mirovell", "select fwbid from ddmx where ddid='E' and cpbm='FWB1'"), QStringLiteral("F"));
    editor = std::make_unique<TfrmDdEdit>();
    editor->Lx = 2;
    editor->Mode = 2;
    editor->VoucherId = QStringLiteral("E");
    editor->FormShow();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("销售订单"));
    EXPECT_EQ(editor->lblTitle->text(), QStringLiteral("销售订单"));
    EXPECT_FALSE(editor->btnNew->isVisibleTo(editor.get()));
    EXPECT_FALSE(editor->btnDel->isVisibleTo(editor.get()));
    EXPECT_EQ(editor->edtKh->text(), QStringLiteral("D"));
    EXPECT_TRUE(editor->DetailReadOnly());
    QStringList lines;
    for (editor->tbldtl->First(); !editor->tbldtl->Eof(); editor->tbldtl->Next())
        lines << editor->tbldtl->FieldByName(u"cpbm").AsString() + u' ' + editor->tbldtl->FieldByName(u"cpmc").AsString() + u' ' +
                     editor->tbldtl->FieldByName(u"sl").AsString();
    // Sorted because the test does not depend on the dataset's row order. The package line shows
    // the package name taken from fwb.
    lines.sort();
    EXPECT_EQ(lines.join(QStringLiteral(", ")), QStringLiteral("A1 锁定板 1, FWB1 服务包一 1"));
    EXPECT_TRUE(editor->edtshrxm->isReadOnly());
}

TEST_F(DdEditTest, ConsignmentDealerNeedsEveryClosedMonthReported) {
    DealerType = 5;
    // Dealer 200 becomes type 5 with djrq 2026-10-05. A consumption month counts as reported when
    // an fhd row of lx 6 with that year and month exists.
    server->exec("mirovell", "update dealer set lx=5, djrq='2026-10-05 00:00:00' where id='200'");
    const QString refusal = QStringLiteral("您有代销消耗数据没有上传,请先到库存管理-->代销消耗录入 上传。\r");
    struct Case {
        const char* name;
        QDate today;
        const char* reported;  // months with a consumption document
        bool refused;
    } cases[] = {
        {"NovemberMissing", {2026, 12, 15}, "", true},
        {"NovemberReported", {2026, 12, 15}, "11", false},
        {"DecemberCountsFromThe28th", {2026, 12, 28}, "11", true},
        {"BothReported", {2026, 12, 28}, "11,12", false},
    };
    for (const Case& c : cases) {
        // Each case starts from no consumption documents and a server clock frozen at its own day.
        // On 12-15 only November is demanded; on 12-28 December is demanded as well.
        server->exec("mirovell", "delete from fhd where id like 'X%'");
        for (const QString& m : QString::fromLatin1(c.reported).split(u',', Qt::SkipEmptyParts))
            server->exec("mirovell", QStringLiteral("insert into fhd (id, did, did2, bm, rq, lx, dxnd, dxyf) values ('X%1', '200', '200', "
                                                    "'X%1', '2026-%1-27 00:00:00', 6, 2026, %1)").arg(m));
        server->server().clock().set(QDateTime(c.today, QTime(10, 0)), central::Clock::Mode::Frozen);
        open(0);
        consignee();
        add({{"A1", 1}});
        MessageRecorder boxes;
        EXPECT_EQ(editor->CheckVoucher(), !c.refused) << c.name;
        // Checked with contains, since the refusal may share the box text with other messages.
        EXPECT_EQ(boxes.texts().join(u'|').contains(refusal), c.refused) << c.name << boxes.texts().join(u'|').toStdString();
    }
}

// ---- the demo ---------------------------------------------------------------------------------------

TEST(DdEditDemo, OutsideWarehouseOrderShowsItsKitAndPackageAndTheExplodedLines) {
    // The demo server is logged in as WK01. This test has no fixture, so the session is reset at
    // its end.
    auto server = StartOrderServer(QDateTime(), true);
    ASSERT_EQ(testsupport::LoginAs(*server, "WK01", "001", "abc"), QString());
    const QString id = QStringLiteral("46001");
    auto lines = [](TfrmDdEdit& e) {
        QStringList out;
        for (e.tbldtl->First(); !e.tbldtl->Eof(); e.tbldtl->Next())
            out << e.tbldtl->FieldByName(u"cpbm").AsString() + u' ' + e.tbldtl->FieldByName(u"sl").AsString();
        out.sort();
        return out.join(QStringLiteral(", "));
    };
    {
        // The editor lives on the stack and is destroyed at the end of this block, before the
        // catalogue query runs.
        TfrmDdEdit editor;
        editor.Lx = 1;
        editor.Mode = 1;
        editor.VoucherId = id;
        editor.FormShow();
        EXPECT_EQ(lines(editor), QStringLiteral("FWB-HD01 1, KIT-S01 1"));
        EXPECT_TRUE(editor.rbzt_mx->isVisibleTo(&editor));
        // Clicking the view's button 1 replaces the kit line KIT-S01 with its parts S1001 × 4 and
        // S1002 × 2. The package line stays as it is.
        editor.edtzt_mx->button(1)->click();
        EXPECT_EQ(lines(editor), QStringLiteral("FWB-HD01 1, S1001 4, S1002 2"));
    }
    // The catalogue offers both kits.
    data::Query q;
    q.SQL = CatalogueSql(DealerId, DealerProductLines);
    WebDbTool->OpenSql(q);
    // The kits are read from the catalogue query's fourth result set, index 3.
    WebDbTool->SelectResult(3, q);
    QStringList kits;
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(u"bm").AsString().startsWith(QLatin1String("KIT-"))) kits << q.FieldByName(u"bm").AsString();
    EXPECT_EQ(kits, (QStringList{QStringLiteral("KIT-B01"), QStringLiteral("KIT-S01")}));
    ResetSession();
}
