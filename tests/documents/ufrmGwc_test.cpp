// The catalogue, the cart and the submission dialog, headless against an in-process centrald: filters and
// shortage, "确认订购", the cart's refusals and a submitted order, the ERP database out of reach.
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "documents/ufrmGwc.h"
#include "documents/ufrmShrxx.h"
#include "documents/ufrmdh.h"
#include "platform/ui/GroupBar.h"
#include "tests/documents/OrderFixture.h"
#include "tests/support/MessageRecorder.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Products of two large classes and the instrument type; A1 has 1 in the central warehouse; B1 is packed
// by fives; N1 has no price class.
const char* const kShop = R"(
insert into dealer (id, did, bm, mc, wkbz, lx) values ('0', '0', '0', 'HO', 0, 0), ('200', '0', 'D', 'D', 0, 1);
insert into cp (id, bm, mc, dl, xl, cplb, bhlb, pp, jg, kcsl0, sdsl, bzyq, scbz) values
  ('1', 'A1', '锁定板', '创伤', '板', '植入物', '常规', 'Orvane', 100, 3, 2, null, 0),
  ('2', 'XA12', '接骨螺钉', '创伤', '钉', '植入物', '常规', 'Belmira', 20, 50, 0, null, 0),
  ('3', 'B1', '椎弓根钉', '脊柱', '钉', '植入物', '备货', 'Orvane', 50, 100, 0, '5件/外包装', 0),
  ('4', 'Q1', '开口器', '器械产品', '开口', '器械产品', '常规', 'Orvane', 10, 9, 0, null, 0),
  ('7', 'Q2', '持钉器', '工具', '持钉', '器械产品', '常规', 'Orvane', 10, 9, 0, null, 0),
  ('5', 'N1', '无分类', '脊柱', '棒', '植入物', '常规', 'Orvane', 10, 9, 0, null, 0),
  ('6', 'D1', '停用', '创伤', '板', '植入物', '常规', 'Orvane', 10, 9, 0, null, 1);
insert into cpabc (cpbm, abc) values ('A1', 'A'), ('XA12', 'A'), ('B1', 'A'), ('Q1', 'A'), ('Q2', 'A');
insert into dealer_abczk (did, abc, zk) values ('200', 'A', 0.5);
)";

class OrderPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server and the client clock get the same instant, so time-based checks on both sides
        // agree.
        server = StartOrderServer(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        server->exec("mirovell", QString::fromUtf8(kShop));
        server->exec("mirovell", CopyDictSql("200"));
        OrderSession();
        ServerTime = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        ZzzlKsxzsj = QDateTime(QDate(2099, 1, 1), QTime(0, 0));
    }
    void TearDown() override {
        // SubmitDialog is a static hook that outlives each test, so it is put back to showing the
        // real dialog.
        TfrmGwc::SubmitDialog = [](TfrmShrxx& d) { return d.ShowModal(); };
        ResetSession();
        server.reset();
    }
    std::unique_ptr<Tfrmdh> catalogue() {
        auto f = std::make_unique<Tfrmdh>();
        f->initialize();
        return f;
    }
    // Walks the whole dataset from First and leaves the cursor at Eof.
    static QStringList shown(data::DataSet& t) {
        QStringList codes;
        for (t.First(); !t.Eof(); t.Next()) codes << t.FieldByName(u"bm").AsString();
        return codes;
    }
    // Locates by code, edits dgsl and posts; an ASSERT failure returns from this void helper
    // before the edit.
    static void type(data::DataSet& t, const QString& code, int sl) {
        ASSERT_TRUE(t.Locate({"bm"}, {code}));
        t.Edit();
        t.FieldByName(u"dgsl").SetInteger(sl);
        t.Post();
    }
    // The cart comes back sorted by code as "code qty" pairs, empty when the cart holds no rows.
    QString cart() {
        return server->scalar("mirovell", "select group_concat(cpbm || ' ' || sl, ', ') from (select * from gwc order by cpbm)");
    }
    // A consignee typed into the dialog, category Category; the dialog's own check decides.
    static void Confirm(int Category) {
        TfrmGwc::SubmitDialog = [Category](TfrmShrxx& d) {
            d.FormShow();
            d.edtShrxm->setText(QStringLiteral("王五"));
            d.edtDh->setText(QStringLiteral("0571"));
            d.edtSj->setText(QStringLiteral("139"));
            d.edtYb->setText(QStringLiteral("310000"));
            d.edtShdz->setText(QStringLiteral("杭州"));
            d.SetOrderCategory(Category);
            // The dialog's own Button1Click result decides Accepted or Rejected.
            return d.Button1Click() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
    }
    std::unique_ptr<testsupport::CentraldInstance> server;
};

TEST_F(OrderPagesTest, CatalogueFilters) {
    auto f = catalogue();
    data::DataSet& t = *f->tblmain;
    // D1, flagged scbz 1, is left out; the six remaining codes come back sorted.
    EXPECT_EQ(shown(t), (QStringList{"A1", "B1", "N1", "Q1", "Q2", "XA12"}));
    // Four groups: one per distinct large class among the listed products.
    ASSERT_EQ(f->RzGroupBar1->GroupCount(), 4);
    auto group = [&](const QString& dl) {
        for (ui::GroupBarGroup* g : f->RzGroupBar1->Groups())
            if (g->Caption() == dl) return g;
        return static_cast<ui::GroupBarGroup*>(nullptr);
    };
    ui::GroupBarGroup* trauma = group(QStringLiteral("创伤"));
    ui::GroupBarGroup* instruments = group(QStringLiteral("器械产品"));
    ASSERT_NE(trauma, nullptr);
    ASSERT_NE(instruments, nullptr);
    ASSERT_EQ(trauma->ItemCount(), 2);
    // Trauma has two small classes; choosing the second keeps XA12 only, since A1 is in the other
    // class and D1 is not listed.
    f->dofilter(trauma, trauma->Item(1));  // 钉
    EXPECT_EQ(shown(t), (QStringList{"XA12"}));
    f->dofilter(instruments, instruments->Item(0));  // by product type, whatever the large class
    EXPECT_EQ(shown(t), (QStringList{"Q1", "Q2"}));
    // After a product-type filter, the small-class combo is emptied.
    EXPECT_EQ(f->edtXl->count(), 0);
    f->dofilter(trauma, trauma->Item(0));
    EXPECT_EQ(shown(t), (QStringList{"A1"}));
    f->edtCpbm->setText(QStringLiteral("A1"));  // a code search ignores the class chosen before
    // The code search matches A1 and XA12, both of which contain "A1".
    EXPECT_EQ(shown(t), (QStringList{"A1", "XA12"}));
    f->edtCpbm->clear();
    f->edtPP->setCurrentText(QStringLiteral("Belmira"));
    EXPECT_EQ(shown(t), (QStringList{"XA12"}));
    f->edtPP->setCurrentText(QStringLiteral("全部"));
    // Choosing the all entry brings back all six products.
    EXPECT_EQ(shown(t).size(), 6);
}

TEST_F(OrderPagesTest, ShortageAndPriceOfTypedQuantities) {
    auto f = catalogue();
    data::DataSet& t = *f->tblmain;
    struct Case {
        int sl, qhsl;
    } cases[] = {{3, -2}, {1, 0}, {0, 0}};
    for (const Case& c : cases) {
        type(t, QStringLiteral("A1"), c.sl);
        EXPECT_EQ(t.FieldByName(u"qhsl").AsInteger(), c.qhsl) << c.sl;
    }
    // 50 is A1's price of 100 at dealer 200's 0.5 for class A.
    EXPECT_DOUBLE_EQ(t.FieldByName(u"ssjg").AsFloat(), 50.0);
}

TEST_F(OrderPagesTest, ConfirmAddsToTheCartAndKeepsQuantitiesOnFailure) {
    auto f = catalogue();
    data::DataSet& t = *f->tblmain;
    {
        MessageRecorder boxes;
        // Confirming with no quantity typed is refused before the cart is touched.
        f->Button2Click();
        EXPECT_EQ(boxes.single().text, QStringLiteral("请先输入订购数量"));
    }
    type(t, QStringLiteral("A1"), 2);
    type(t, QStringLiteral("B1"), 5);
    // With the cart table renamed, the insert raises DbError and the typed quantities stay put.
    server->exec("mirovell", "alter table gwc rename to gwc_away");
    EXPECT_THROW(f->Button2Click(), DbError);
    ASSERT_TRUE(t.Locate({"bm"}, {QStringLiteral("A1")}));
    EXPECT_EQ(t.FieldByName(u"dgsl").AsInteger(), 2);
    server->exec("mirovell", "alter table gwc_away rename to gwc");
    {
        MessageRecorder boxes;
        f->Button2Click();
        EXPECT_EQ(boxes.single().text, QStringLiteral("已加入购物车"));
    }
    // Adding 1 more A1 merges into the existing cart row, giving 2 + 1 = 3 rather than a second
    // row.
    type(t, QStringLiteral("A1"), 1);
    {
        MessageRecorder boxes;
        f->Button2Click();
    }
    EXPECT_EQ(cart(), QStringLiteral("A1 3, B1 5"));
    ASSERT_TRUE(t.Locate({"bm"}, {QStringLiteral("A1")}));
    // After a successful add, the typed quantity is cleared.
    EXPECT_EQ(t.FieldByName(u"dgsl").AsInteger(), 0);
}

TEST_F(OrderPagesTest, CartRefusesBadLines) {
    struct Case {
        const char* cpbm;
        int sl;
        const char* refusal;  // empty: the dialog opens
    } cases[] = {{"B1", 12, "第1行，订购数量必须是5的倍数"},
                 {"B1", 0, "第1行，订购数量不能=0"},
                 {"B1", -5, "第1行，订购数量不能小于0"},
                 {"N1", 1, "购物车中有产品ABC价格分类没有设置，不能提交订单"},
                 {"B1", 15, ""}};
    for (const Case& c : cases) {
        server->exec("mirovell", QStringLiteral("delete from gwc; insert into gwc (id, did, cpbm, sl, jg, ssjg, zhhdsj) values "
                                                "('1', '200', '%1', %2, 50, 25, '2026-12-15 09:50:00')")
                                     .arg(QLatin1String(c.cpbm))
                                     .arg(c.sl));
        bool opened = false;
        TfrmGwc::SubmitDialog = [&](TfrmShrxx&) {
            opened = true;
            return int(QDialog::Rejected);
        };
        TfrmGwc g;
        g.initialize();
        MessageRecorder boxes;
        g.Button3Click();
        // The dialog opens only when there is no refusal.
        EXPECT_EQ(opened, !*c.refusal) << c.cpbm << c.sl;
        EXPECT_EQ(boxes.texts().join(u'|'), QString::fromUtf8(c.refusal));
    }
    // Every dialog is rejected, so no order is created.
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from dd"), QStringLiteral("0"));
}

TEST_F(OrderPagesTest, SubmittedOrderIsPricedNumberedAndEmptiesTheCart) {
    server->exec("mirovell", "insert into gwc (id, did, cpbm, sl, jg, ssjg, zhhdsj) values ('1', '200', 'A1', 2, 100, 50, "
                             "'2026-12-15 09:50:00'), ('2', '200', 'B1', 5, 50, 25, '2026-12-15 09:50:00')");
    Confirm(1);
    TfrmGwc g;
    g.initialize();
    MessageRecorder boxes;
    g.Button3Click();
    EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("已提交订单"));
    // The order total is 2 × 50 + 5 × 25 = 225; the number is built from the server's day plus the
    // sequence 001.
    EXPECT_EQ(server->scalar("mirovell", "select bm || ' ' || sjdid || ' ' || ddlb || ' ' || printf('%.2f', jehj) || ' ' || "
                                         "shrxm from dd"),
              QStringLiteral("DD20261215001 0 1 225.00 王五"));
    // Submitting empties both the cart table and the grid.
    EXPECT_EQ(cart(), QString());
    EXPECT_TRUE(g.tblmain->IsEmpty());
}

TEST_F(OrderPagesTest, WithoutTheErpOnlyBaseStockOrdersAreRefused) {
    server->exec("mirovell", "insert into gwc (id, did, cpbm, sl, jg, ssjg, zhhdsj) values ('1', '200', 'A1', 1, 100, 50, "
                             "'2026-12-15 09:50:00')");
    TWebDbTool* erp = EsappDbTool;
    TWebDbTool away(QStringLiteral("http://127.0.0.1:1/ro?db=esapp"));
    EsappDbTool = &away;
    TfrmGwc g;
    g.initialize();
    {
        // Category 2 needs the ERP and is refused with a connection message.
        Confirm(2);
        MessageRecorder boxes;
        g.Button3Click();
        ASSERT_FALSE(boxes.texts().isEmpty());
        EXPECT_TRUE(boxes.texts().first().contains(QStringLiteral("ERP数据库无法连接"))) << boxes.texts().first().toStdString();
    }
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from dd"), QStringLiteral("0"));
    {
        // Category 0 needs no ERP lookup and goes through.
        Confirm(0);
        MessageRecorder boxes;
        g.Button3Click();
        EXPECT_EQ(boxes.texts().last(), QStringLiteral("已提交订单"));
    }
    EsappDbTool = erp;
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from dd where ddlb=0"), QStringLiteral("1"));
}

// Only the 100 quota counts, because the 900 quota has expired; 2 × 50 = 100 fits the quota, while
// 3 × 50 = 150 exceeds it.
TEST_F(OrderPagesTest, BaseStockQuotaDecidesCategoryTwo) {
    server->exec("esapp", "insert into 基础库存额度 (ExcelServerRCID, 经销商编号, 本年度新增基础库存额度, 协议额度到期日期) values "
                          "('Q1', 'D', 100, '2099-12-31 00:00:00'), ('Q2', 'D', 900, '2020-12-31 00:00:00')");
    struct Case {
        int sl;
        bool accepted;
    } cases[] = {{2, true}, {3, false}};
    for (const Case& c : cases) {
        server->exec("mirovell", QStringLiteral("delete from gwc; insert into gwc (id, did, cpbm, sl, jg, ssjg, zhhdsj) values "
                                                "('1', '200', 'A1', %1, 100, 50, '2026-12-15 09:50:00')")
                                     .arg(c.sl));
        Confirm(2);
        TfrmGwc g;
        g.initialize();
        MessageRecorder boxes;
        g.Button3Click();
        EXPECT_EQ(boxes.texts().join(u'|').contains(QStringLiteral("基础库存订单金额 > 剩余额度100.00")), !c.accepted) << c.sl;
    }
    // Only the accepted order exists, and its number carries the suffix used for category 2.
    EXPECT_EQ(server->scalar("mirovell", "select bm from dd"), QStringLiteral("DD20261215001-JCKC"));
}

}  // namespace
