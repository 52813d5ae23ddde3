// The order editor headless against an in-process centrald: new orders one after another, an edited order
// re-priced, an accepted order read-only, and the save check's refusals.
#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "documents/ufrmDd_addcp.h"
#include "documents/ufrmDdEdit.h"
#include "documents/ufrmdh.h"
#include "tests/documents/OrderFixture.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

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
        server->exec("esapp", "insert into 基础库存额度 (ExcelServerRCID, 经销商编号, 本年度新增基础库存额度, 协议额度到期日期) values "
                              "('Q1', 'D', 100000, '2099-12-31 00:00:00')");
        OrderSession();
        ZzzlKsxzsj = QDateTime(QDate(2099, 1, 1), QTime(0, 0));
    }
    void TearDown() override {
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
        return server->scalar("mirovell", "select group_concat(r, ', ') from (select bm || ' ' || printf('%.2f', jehj) r from dd "
                                          "where id not in ('E', 'S') order by bm)");
    }
    std::unique_ptr<testsupport::CentraldInstance> server;
    std::unique_ptr<TfrmDdEdit> editor;
    std::function<int(TfrmDd_addcp&)> savedDialog = TfrmDdEdit::AddProductDialog;
};

TEST_F(DdEditTest, TwoNewOrdersInARow) {
    open(0);
    for (int round = 0; round < 2; ++round) {
        add({{"A1", 2}});
        add({{"A1", 1}, {"B1", 5}});
        ASSERT_EQ(editor->tbldtl->RecordCount(), 2);
        consignee();
        MessageRecorder boxes;
        EXPECT_TRUE(editor->btnSaveClick()) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(boxes.texts().join(u'|'), QStringLiteral("保存成功"));
        EXPECT_EQ(editor->edtWk->SID(), QStringLiteral("0"));
    }
    EXPECT_EQ(orders(), QStringLiteral("DD20261215001 275.00, DD20261215002 275.00"));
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
