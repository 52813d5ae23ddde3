// The device-order list: only the company's device orders, the month's first midnight included, its
// commands open the device-order editor, and its delete.
#include "documents/ufrmCgDdList_qx.h"
#include "forms/base/uFrameRegistry.h"
#include "tests/documents/OrderFixture.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

// M, submitted at midnight on 1 December, falls in the month, but L at 23:59:59 on 30 November
// does not. P is kind 1 rather than a device order, O belongs to dealer 300, and X is accepted
// (ddzt 2).
const char* const kOrders = R"(
insert into dealer (id, did, bm, mc, wkbz) values ('0', '0', '0', '总部', 0), ('200', '0', 'D', 'D', 0), ('300', '0', 'E', 'E', 0);
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx, yhbz, yhwcbz) values
  ('M', '200', '0', 'DD20261201001-QX', '2026-12-01 00:00:00', 0, 0, 2, 0, 0),
  ('X', '200', '0', 'DD20261205001-QX', '2026-12-05 12:00:00', 2, 0, 2, 0, 0),
  ('P', '200', '0', 'DD20261205001', '2026-12-05 10:00:00', 0, 0, 1, 0, 0),
  ('O', '300', '0', 'DD20261205002-QX', '2026-12-05 13:00:00', 0, 0, 2, 0, 0),
  ('L', '200', '0', 'DD20261130001-QX', '2026-11-30 23:59:59', 0, 0, 2, 0, 0);
)";

TEST(CgDdListQx, ListsTheDeviceOrdersAndOpensTheirEditor) {
    auto server = StartOrderServer(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    server->exec("mirovell", QString::fromUtf8(kOrders));
    server->exec("mirovell", CopyDictSql("200"));
    OrderSession();
    // The server time places the list's default range in December 2026.
    ServerTime = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
    QStringList opened;
    // The registered editor records kind, mode and id instead of opening a form.
    RegisterDocumentEditor(QStringLiteral("TfrmDdEdit_qx"), [&](int Lx, int Mode, const QString& Id) {
        opened << QStringLiteral("%1 %2 %3").arg(Lx).arg(Mode).arg(Id);
    });
    {
        TfrmCgDdList_qx list;
        list.initialize();
        QStringList ids;
        for (list.rsData->First(); !list.rsData->Eof(); list.rsData->Next()) ids << list.rsData->FieldByName(u"id").AsString();
        EXPECT_EQ(ids, (QStringList{"M", "X"}));
        MessageRecorder boxes;
        // New opens the editor with kind 1, mode 0 and no id. Editing the accepted X warns first
        // and then opens it in mode 2.
        list.btnNewClick();
        ASSERT_TRUE(list.rsData->Locate({"id"}, {QStringLiteral("X")}));
        EXPECT_EQ(list.rsData->FieldByName(u"sjdmc").AsString(), QStringLiteral("总部"));
        list.btnEditClick();
        EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("该订单已经受理,不能修改"));
        EXPECT_EQ(opened, (QStringList{"1 0 ", "1 2 X"}));

        // Deleting: refused once accepted; else the order goes, recorded for the central warehouse.
        ASSERT_TRUE(list.rsData->Locate({"id"}, {QStringLiteral("X")}));
        boxes.clear();
        list.btnDelClick();
        EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("该订单已经受理,不能删除"));
        ASSERT_TRUE(list.rsData->Locate({"id"}, {QStringLiteral("M")}));
        boxes.clear();
        boxes.answer({true});
        // The confirmed delete removes M, adds its id to ddscjl and writes one log entry in xtrz.
        list.btnDelClick();
        EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("确认要删除该订单吗？"));
        EXPECT_EQ(server->scalar("mirovell", "select (select count(*) from dd where id='M') || ' ' || (select group_concat(ddid) from "
                                             "ddscjl) || ' ' || (select count(*) from xtrz where cz='删除采购订单' and dyid='M')"),
                  QStringLiteral("0 M 1"));
    }
    ResetSession();
}

}  // namespace
