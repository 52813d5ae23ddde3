// The incoming-order list against centrald and the ordering-platform stand-in: which orders each login
// sees, acceptance and its cancellation on both databases, and the discount flags.
#include "documents/ufrmDdEditJg.h"
#include "documents/ufrmXsDdList.h"
#include "forms/base/uFrameRegistry.h"
#include "tests/documents/OrderFixture.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

// Orders to the central warehouse: N new, A accepted (platform copy not taken on), T accepted by the
// outside warehouse 100 (taken on by the platform), S shipped, D an open discount order; W from sub-dealer
// 300 to dealer 200.
const char* const kOrders = R"(
insert into qy (id, mc, sjid) values ('Q0', '华东大区', null), ('Q1', '浙江区', 'Q0');
insert into dealer (id, did, bm, mc, wkbz, qyid) values ('0', '0', '0', 'HO', 0, 'Q1'), ('100', '0', 'WK', '外库', 1, 'Q1'),
  ('200', '0', 'D', '经销商', 0, 'Q1'), ('300', '200', 'E', '二级', 0, 'Q1');
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, yhbz, yhwcbz, tbbz) values
  ('N', '200', '0', 'DD20261210001', '2026-12-10 10:00:00', 0, 0, 2, 0, 0, 0),
  ('A', '200', '0', 'DD20261210002', '2026-12-10 11:00:00', 2, 0, 1, 0, 0, 1),
  ('T', '100', '0', 'DD20261210003', '2026-12-10 12:00:00', 2, 0, 1, 0, 0, 1),
  ('S', '200', '0', 'DD20261210004', '2026-12-10 13:00:00', 3, 0, 1, 0, 0, 1),
  ('D', '200', '0', 'DD20261210005', '2026-12-10 14:00:00', 0, 0, 2, 1, 0, 0),
  ('W', '300', '200', 'DD20261210006', '2026-12-10 15:00:00', 0, 0, 1, 0, 0, 0);
)";

// Before each test the fixture starts the server at 2026-12-15 10:00, loads the orders and the
// dictionary, adds the platform copies, and logs in as the head office back office.
class XsDdListTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = StartOrderServer(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        server->exec("mirovell", QString::fromUtf8(kOrders));
        server->exec("mirovell", CopyDictSql("0"));
        // On the platform, A has state 0 with details A1 and A2, and T has state 1 with detail T1.
        // The cancel test relies on both.
        server->exec("dhpt", "insert into g_ordermain (id, orderstate) values ('A', 0), ('T', 1);"
                             "insert into g_orderdetail (id, oid) values ('A1', 'A'), ('A2', 'A'), ('T1', 'T');");
        OrderSession();
        login("0", true);
    }
    void TearDown() override {
        TfrmPriceEditDialog::ShowDialog = savedDialog;
        list.reset();
        ResetSession();
        server.reset();
    }
    // Resets the session globals and rebuilds the list. Its initialize already loads rows, since
    // listed() is read with no QueryData.
    void login(const char* company, bool backOffice) {
        DealerId = QString::fromLatin1(company);
        IsBackOffice = backOffice;
        ServerTime = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        list = std::make_unique<TfrmXsDdList>();
        list->initialize();
    }
    QString listed() {
        QStringList ids;
        for (list->rsData->First(); !list->rsData->Eof(); list->rsData->Next())
            ids << list->rsData->FieldByName(u"id").AsString();
        return ids.join(u' ');
    }
    void select(const char* id) { ASSERT_TRUE(list->rsData->Locate({"id"}, {QString::fromLatin1(id)})) << id; }
    // Returns "ddzt yhbz yhwcbz tbbz" with nulls shown as 0. N starts as "0 0 0 0".
    QString order(const char* id) {
        return server->scalar("mirovell", QStringLiteral("select ddzt || ' ' || coalesce(yhbz, 0) || ' ' || coalesce(yhwcbz, 0) || "
                                                         "' ' || coalesce(tbbz, 0) from dd where id='%1'")
                                              .arg(QLatin1String(id)));
    }
    using Handler = void (TfrmXsDdList::*)();
    // Finds the order, queues the answers, calls the handler, and returns the box texts joined
    // with "|".
    QString run(Handler h, const char* id, std::initializer_list<bool> answers = {}) {
        select(id);
        MessageRecorder boxes;
        boxes.answer(answers);
        (list.get()->*h)();
        return boxes.texts().join(u'|');
    }

    std::unique_ptr<testsupport::CentraldInstance> server;
    std::unique_ptr<TfrmXsDdList> list;
    std::function<void(TfrmPriceEditDialog&)> savedDialog = TfrmPriceEditDialog::ShowDialog;
};

TEST_F(XsDdListTest, SupplierConditionPerLogin) {
    struct Case {
        const char* company;
        bool backOffice;
        const char* listed;
    } cases[] = {{"0", true, "N A T S D"}, {"1", true, "T"}, {"5", true, "N A T S D W"}, {"200", false, "W"}};
    for (const Case& c : cases) {
        login(c.company, c.backOffice);
        EXPECT_EQ(listed(), QString::fromLatin1(c.listed)) << c.company;
    }
    // The last login is dealer 200, so these names belong to W. Its dealer 300 is in region Q1,
    // whose parent is Q0.
    EXPECT_EQ(list->rsData->FieldByName(u"qymc").AsString(), QStringLiteral("浙江区"));
    EXPECT_EQ(list->rsData->FieldByName(u"dqmc").AsString(), QStringLiteral("华东大区"));
}

TEST_F(XsDdListTest, AcceptOnce) {
    // Accepting N sets state 2 and a qrsj time. A second accept is refused, and D, an unfinished
    // discount order, is refused. Only the one accept is logged.
    EXPECT_EQ(run(&TfrmXsDdList::btnOKClick, "N", {true}), QStringLiteral("确认设为已受理吗？"));
    EXPECT_EQ(order("N"), QStringLiteral("2 0 0 0"));
    EXPECT_NE(server->scalar("mirovell", "select qrsj from dd where id='N'"), QString());
    EXPECT_EQ(run(&TfrmXsDdList::btnOKClick, "N"), QStringLiteral("已经受理了"));
    EXPECT_EQ(run(&TfrmXsDdList::btnOKClick, "D"), QStringLiteral("优惠订单没有完成，不能接收"));
    EXPECT_EQ(server->scalar("mirovell", "select count(*) from xtrz where cz='设置订单状态为已受理'"), QStringLiteral("1"));
}

TEST_F(XsDdListTest, CancelAcceptanceOnThePlatformFirst) {
    struct Case {
        const char* id;
        std::initializer_list<bool> answers;
        const char* boxes;
        const char* after;
    } cases[] = {
        {"N", {}, "未受理状态，不能取消", "0 0 0 0"},
        {"S", {}, "已经发货，不能取消", "3 0 0 1"},
        {"T", {}, "vu已经受理，不能取消", "2 0 0 1"},
        {"A", {false}, "确认设为未受理状态吗？", "2 0 0 1"},
        {"A", {true}, "确认设为未受理状态吗？", "0 0 0 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(&TfrmXsDdList::btnCancelClick, c.id, c.answers), QString::fromUtf8(c.boxes)) << c.id;
        EXPECT_EQ(order(c.id), QString::fromLatin1(c.after)) << c.id;
    }
    EXPECT_EQ(server->scalar("dhpt", "select group_concat(id) from g_ordermain"), QStringLiteral("T"));
    EXPECT_EQ(server->scalar("dhpt", "select group_concat(oid) from g_orderdetail"), QStringLiteral("T"));
    // The reset order's tjsj takes the server time.
    EXPECT_EQ(server->scalar("mirovell", "select tjsj from dd where id='A'"), QStringLiteral("2026-12-15 10:00:00"));
}

TEST_F(XsDdListTest, DiscountFlags) {
    // An accepted order cannot become a discount order. N can, after confirmation, which sets
    // yhbz.
    EXPECT_EQ(run(&TfrmXsDdList::BtnFinishClick, "A"), QStringLiteral("已经受理不能设置优惠"));
    EXPECT_EQ(run(&TfrmXsDdList::BtnFinishClick, "N", {true}), QStringLiteral("确认设置为优惠订单？|设置完成"));
    EXPECT_EQ(order("N"), QStringLiteral("0 1 0 0"));
    EXPECT_EQ(run(&TfrmXsDdList::RzToolButton2Click, "N"), QStringLiteral("OA没有完成审批不能修改"));
    // Editing is refused until an OA approval row exists under the order's number.
    server->exec("esapp", "insert into OA优惠确认 (单号, 优惠计算方式, 折扣, 优惠金额) values ('DD20261210001', '按金额', 1, 10)");
    QString opened;
    TfrmPriceEditDialog::ShowDialog = [&](TfrmPriceEditDialog& d) { opened = static_cast<TfrmDdEditJg&>(d).OrderId + u' ' + d.lbldjhm->text(); };
    EXPECT_EQ(run(&TfrmXsDdList::RzToolButton2Click, "N"), QString());
    EXPECT_EQ(opened, QStringLiteral("N 订单号：DD20261210001"));
    // Finishing sets yhwcbz, and a second finish or an edit is then refused. RzToolButton3 takes
    // the finish back to 0. A, not a discount order, is refused.
    EXPECT_EQ(run(&TfrmXsDdList::RzToolButton1Click, "N", {true}), QStringLiteral("确认设置为优惠完成？|设置完成"));
    EXPECT_EQ(order("N"), QStringLiteral("0 1 1 0"));
    EXPECT_EQ(run(&TfrmXsDdList::RzToolButton1Click, "N"), QStringLiteral("已经完成了"));
    EXPECT_EQ(run(&TfrmXsDdList::RzToolButton2Click, "N"), QStringLiteral("该订单已优惠已经完成，不能修改。"));
    EXPECT_EQ(run(&TfrmXsDdList::RzToolButton3Click, "N"), QStringLiteral("取消成功"));
    EXPECT_EQ(order("N"), QStringLiteral("0 1 0 0"));
    EXPECT_EQ(run(&TfrmXsDdList::RzToolButton3Click, "A"), QStringLiteral("该订单不是优惠订单"));
    // T with both discount flags set is still refused as accepted.
    server->exec("mirovell", "update dd set yhwcbz=1 where id='T'; update dd set yhbz=1 where id='T'");
    EXPECT_EQ(run(&TfrmXsDdList::RzToolButton3Click, "T"), QStringLiteral("该订单已经接收,不能修改"));
}

TEST_F(XsDdListTest, ViewOpensTheOrderEditorReadOnly) {
    QString opened;
    RegisterDocumentEditor(QStringLiteral("TfrmDdEdit"), [&](int Lx, int Mode, const QString& Id) {
        opened = QStringLiteral("%1 %2 %3").arg(Lx).arg(Mode).arg(Id);
    });
    select("D");
    list->btnEditClick();
    EXPECT_EQ(opened, QStringLiteral("2 2 D"));
}

}  // namespace
