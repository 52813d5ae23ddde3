// The purchase-order list against an in-process centrald: which orders it lists, and what 修改 and 删除 do
// with new, accepted and discounted orders.
#include "common/upublic.h"
#include "documents/ufrmCgDdList.h"
#include "forms/base/uFrameRegistry.h"
#include "tests/documents/OrderFixture.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

// Orders of 200: N new (head office), C from the cart (no kind), X a device order, A accepted, P with a
// pending discount, F with a finished one (outside warehouse 100), M submitted at midnight of 1 December.
const char* const kOrders = R"(
insert into dealer (id, did, bm, mc, wkbz) values ('0', '0', '0', '总部', 0), ('100', '0', 'WK', '外库', 1),
  ('200', '0', 'D', 'D', 0);
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, yhbz, yhwcbz) values
  ('N', '200', '0', 'DD20261205001', '2026-12-05 10:00:00', 0, 0, 1, 0, 0),
  ('C', '200', '0', 'DD20261205002', '2026-12-05 11:00:00', 0, 1, null, null, null),
  ('X', '200', '0', 'DD20261205003-QX', '2026-12-05 12:00:00', 0, 0, 2, 0, 0),
  ('A', '200', '0', 'DD20261206001', '2026-12-06 10:00:00', 2, 0, 1, 0, 0),
  ('P', '200', '0', 'DD20261207001', '2026-12-07 10:00:00', 0, 0, 1, 1, 0),
  ('F', '200', '100', 'DD20261208001', '2026-12-08 10:00:00', 0, 0, 1, 1, 1),
  ('M', '200', '0', 'DD20261201001', '2026-12-01 00:00:00', 0, 0, 1, 0, 0),
  ('O', '200', '0', 'DD20261130001', '2026-11-30 23:59:59', 0, 0, 1, 0, 0);
insert into ddmx (id, ddid, cpbm, sl) values ('N1', 'N', 'P1', 1), ('F1', 'F', 'P1', 1);
insert into ddmx2 (id, ddid, cpbm, sl) values ('N1', 'N', 'P1', 1);
)";

// The session runs as dealer 200 with the server clock at 15 December 2026. The editor
// registration records kind, mode and id in opened.
class CgDdListTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = StartOrderServer(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        server->exec("mirovell", QString::fromUtf8(kOrders));
        server->exec("mirovell", CopyDictSql("200"));
        DealerId = QStringLiteral("200");
        ServerTime = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
        RegisterDocumentEditor(QStringLiteral("TfrmDdEdit"), [this](int Lx, int Mode, const QString& Id) {
            opened << QStringLiteral("%1 %2 %3").arg(Lx).arg(Mode).arg(Id);
        });
        list = std::make_unique<TfrmCgDdList>();
        list->initialize();
    }
    void TearDown() override {
        list.reset();
        ResetSession();
        server.reset();
    }
    // Each entry is the order id followed by its discount-state label yhlx.
    QStringList listed() {
        QStringList ids;
        for (list->rsData->First(); !list->rsData->Eof(); list->rsData->Next())
            ids << list->rsData->FieldByName(u"id").AsString() + u' ' + list->rsData->FieldByName(u"yhlx").AsString();
        return ids;
    }
    void select(const QString& id) { ASSERT_TRUE(list->rsData->Locate({"id"}, {id})); }

    std::unique_ptr<testsupport::CentraldInstance> server;
    std::unique_ptr<TfrmCgDdList> list;
    QStringList opened;
};

// The default range starts at midnight on 1 December and lists the orders by submission time,
// leaving out device order X and November's O. C, whose kind and discount flags are null, still
// shows as 正常. With both dates cleared, O joins and comes first, making seven.
TEST_F(CgDdListTest, ListsProductOrdersOfTheMonthFromMidnight) {
    EXPECT_EQ(listed(), (QStringList{"M 正常", "N 正常", "C 正常", "A 正常", "P 优惠-申请中", "F 优惠-已完成"}));
    list->edtRq1->SetDate(QDate());
    list->edtRq2->SetDate(QDate());
    list->QueryData();
    EXPECT_EQ(listed().first(), QStringLiteral("O 正常"));
    EXPECT_EQ(listed().size(), 7);
}

// The cases share one list and run in order. The accepted order and the one with a pending
// discount are refused without a question. Declining keeps N, so N is still there for the last
// case. F, with its discount finished and placed on outside warehouse 100, is deleted without a
// ddscjl row, and the later deletion of N adds one.
TEST_F(CgDdListTest, Delete) {
    struct Case {
        const char* id;
        std::vector<bool> answers;
        const char* boxes;
        bool deleted;
        const char* ddscjl;  // rows after
    } cases[] = {
        {"A", {}, "该订单已经受理,不能删除", false, "0"},
        {"P", {}, "该订单优惠申请中，不能删除", false, "0"},
        {"N", {false}, "确认要删除该订单吗？", false, "0"},
        {"F", {true}, "确认要删除该订单吗？", true, "0"},
        {"N", {true}, "确认要删除该订单吗？", true, "1"},
    };
    for (const Case& c : cases) {
        const QString id = QString::fromLatin1(c.id);
        select(id);
        MessageRecorder boxes;
        for (bool a : c.answers) boxes.answer({a});
        list->btnDelClick();
        EXPECT_EQ(boxes.texts().join(u'|'), QString::fromUtf8(c.boxes)) << c.id;
        // Orders, lines and second lines are summed, so a count of 0 means every table lost the
        // order.
        const QString left = server->scalar("mirovell", QStringLiteral("select (select count(*) from dd where id='%1') + "
                                                                       "(select count(*) from ddmx where ddid='%1') + "
                                                                       "(select count(*) from ddmx2 where ddid='%1')")
                                                            .arg(id));
        EXPECT_EQ(left == QLatin1String("0"), c.deleted) << c.id;
        EXPECT_EQ(server->scalar("mirovell", "select count(*) from ddscjl"), QString::fromLatin1(c.ddscjl)) << c.id;
    }
}

// An open order is edited in mode 1. Accepted and discounted orders warn first and then open in
// mode 2, always with kind 1.
TEST_F(CgDdListTest, EditOpensTheEditorReadOnlyWhenLocked) {
    struct Case {
        const char* id;
        const char* boxes;
        const char* opened;
    } cases[] = {{"N", "", "1 1 N"}, {"A", "该订单已经受理,不能修改", "1 2 A"}, {"P", "该订单已经申请优惠，不能修改", "1 2 P"}};
    for (const Case& c : cases) {
        opened.clear();
        select(QString::fromLatin1(c.id));
        MessageRecorder boxes;
        list->btnEditClick();
        EXPECT_EQ(boxes.texts().join(u'|'), QString::fromUtf8(c.boxes));
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.opened)});
    }
}

}  // namespace
