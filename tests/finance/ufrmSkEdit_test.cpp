// Money receipts and payments against centrald: numbers of the server day per company, the checks of a
// save, a deleted row, and payments with their head-office supplier in the list.
#include "finance/ufrmMoneyList.h"
#include "finance/ufrmSkEdit.h"
#include "tests/finance/MoneyFixture.h"

using namespace Qt::StringLiterals;

namespace {

TEST_F(MoneyTest, ReceiptsAreNumberedByTheServerDayPerCompany)
{
    // Another company's receipt of the day does not count, nor does a receipt dated today with an older number.
    exec(u"insert into sk (id, bm, rq, did, did2, je) values ('45811', 'SK20261214001', '2026-12-14 00:00:00', '201', "
         u"'200', 1)"_s);
    TfrmSkEdit e;
    e.Mode = 0;
    e.FormShow();
    EXPECT_EQ(e.edtRq->Date(), QDate(2026, 12, 14));
    for (const char* expected : {"SK20261214001", "SK20261214002"}) {
        MessageRecorder boxes;
        e.edtRq->SetDate(QDate(2026, 12, 3));  // another day: the number still carries the server's
        e.edtKh->SetSID(u"201"_s);
        e.edtKh->SetMC(u"宁波医疗科技有限公司"_s);
        e.edtJe->SetValue(-30);
        e.btnSaveClick();
        EXPECT_EQ(boxes.single().text, u"保存成功"_s);
        EXPECT_EQ(scalar(u"select count(*) from sk where did='200' and bm='%1' and je=-30"_s.arg(QLatin1String(expected))),
                  u"1"_s);
    }
}

TEST_F(MoneyTest, AReceiptNeedsAnAmountAndACustomer)
{
    const struct {
        const char* name;
        QString customer;
        double je;
        QString warning;
    } cases[] = {
        {"amount 0", u"201"_s, 0, u"金额不能为空"_s},
        {"no customer", {}, 5, u"客户不能为空"_s},
        {"neither", {}, 0, u"客户不能为空\n金额不能为空"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder boxes;
        TfrmSkEdit e;
        e.Mode = 0;
        e.FormShow();
        e.edtKh->SetSID(c.customer);
        e.edtJe->SetValue(c.je);
        e.btnSaveClick();
        EXPECT_EQ(boxes.single().text, c.warning);
    }
    EXPECT_EQ(scalar(u"select count(*) from sk where did='200'"_s), u"1"_s);  // the demo receipt alone
}

TEST_F(MoneyTest, ADeletedReceiptOpensEmptyAfterNotFound)
{
    TfrmSkList list;
    list.initialize();
    ASSERT_TRUE(list.rsData->Locate({u"id"_s}, {u"45121"_s}));
    exec(u"delete from sk where id='45121'"_s);
    MessageRecorder boxes;
    bool shown = false;
    ModalScript script(Expect<TfrmSkEdit>([&](TfrmSkEdit& e) {
        e.FormShow();
        shown = true;
        EXPECT_TRUE(e.edtBm->text().isEmpty());
        EXPECT_EQ(e.edtJe->Value(), 0);
        return int(QDialog::Rejected);
    }));
    list.btnEditClick();
    EXPECT_TRUE(shown);
    EXPECT_EQ(boxes.single().text, u"没有找到数据"_s);
    EXPECT_FALSE(list.rsData->Locate({u"id"_s}, {u"45121"_s}));
}

TEST_F(MoneyTest, APaymentIsSavedWithTheHeadOfficeAndListed)
{
    TfrmFkList list;
    list.initialize();
    MessageRecorder boxes;
    ModalScript script(Expect<TfrmFkEdit>([&](TfrmFkEdit& e) {
        e.FormShow();
        EXPECT_EQ(e.edtKh->SID(), u"0"_s);
        e.edtJe->SetValue(400);
        e.edtBZ->setText(u"货款"_s);
        e.btnSaveClick();
        return int(QDialog::Accepted);
    }));
    list.btnNewClick();
    EXPECT_EQ(boxes.single().text, u"保存成功"_s);
    EXPECT_EQ(scalar(u"select bm || '/' || did2 from fk where bz='货款'"_s), u"FK20261214001/0"_s);
    ASSERT_TRUE(list.rsData->Locate({u"bz"_s}, {u"货款"_s}));
    EXPECT_EQ(list.rsData->FieldByName(u"je").AsFloat(), 400);
}

}  // namespace
