// Maintenance records of WK01 against centrald: the page queries when it opens and lists only the
// company's records; memos keep their line breaks; a cancelled dialog changes nothing.
#include "stock/ufrmYhjlEdit.h"
#include "stock/ufrmYhjlList.h"
#include "tests/stock/StockFixture.h"

class YhjlTest : public StockTest {
protected:
    // Every test starts from a fresh session logged in as WK01, so "the company" means that
    // login's dealer.
    void SetUp() override {
        StockTest::SetUp();
        ResetSession();
        login("WK01", "999", "wk2026");
    }
    // Returns all yhjl rows in id order as one string, with a missing date spelled null, so
    // whole-table snapshots can be compared before and after.
    QString table() {
        return scalar("select group_concat(did || '|' || coalesce(substr(rq, 1, 10), 'null') || '|' || nr || '|' || fs || '|' || jg || '|' || ry, ';') "
                      "from (select * from yhjl order by id)");
    }
};

TEST_F(YhjlTest, ListsTheCompanysRecordsAtOnce) {
    auto page = OpenList<TfrmYhjlList>();
    // The list is active right after opening, without any call to QueryData.
    ASSERT_TRUE(page->rsData->Active());
    // Only one record is listed, although the head office's record 42102 also exists.
    ASSERT_EQ(page->rsData->RecordCount(), 1);
    EXPECT_EQ(page->rsData->FieldByName(u"id").AsString(), "42101");
    EXPECT_EQ(page->rsData->FieldByName(u"nr").AsString(), "库房温湿度检查\r\n货架除尘");
}

TEST_F(YhjlTest, NewChangeCancelAndDelete) {
    auto page = OpenList<TfrmYhjlList>();
    const QString before = table();
    {
        // Cancelled: nothing is written.
        ModalScript script([](QDialog& d) { return static_cast<int>(d.reject(), QDialog::Rejected); });
        MessageRecorder boxes;
        page->BtnNewClick();
        page->BtnEditClick();
        EXPECT_EQ(boxes.texts(), QStringList{});
    }
    EXPECT_EQ(table(), before);
    {
        ModalScript script([](QDialog& d) {
            auto& f = dynamic_cast<TfrmYhjlEdit&>(d);
            f.edtsj->SetDate(QDate(2026, 12, 10));
            // The line break and the quotes must come back exactly as typed.
            f.edtNr->setPlainText("第一行\n第二行 'a'");
            f.edtFs->setPlainText("巡查");
            f.edtJg->setPlainText("正常");
            f.edtRy->setText("何洋");
            // Button1 saves from inside the dialog, and the success box comes from that press.
            f.Button1Click();
            return int(QDialog::Accepted);
        });
        MessageRecorder boxes;
        page->BtnNewClick();
        EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    }
    // did 100 is the login's dealer, taken from the session and not from the dialog.
    EXPECT_EQ(scalar("select did || '|' || rq || '|' || nr from yhjl where ry = '何洋'"), "100|2026-12-10 00:00:00|第一行\n第二行 'a'");
    ASSERT_EQ(page->rsData->RecordCount(), 2);

    // A change keeps the memo's breaks and an emptied date is stored as NULL.
    ASSERT_TRUE(SelectRow(*page->rsData, scalar("select id from yhjl where ry = '何洋'")));
    {
        ModalScript script([](QDialog& d) {
            auto& f = dynamic_cast<TfrmYhjlEdit&>(d);
            EXPECT_EQ(f.edtNr->toPlainText(), "第一行\n第二行 'a'");
            f.edtsj->setText(QString());
            f.edtJg->setPlainText("正常\n已记录");
            return int(QDialog::Accepted);
        });
        MessageRecorder boxes;
        page->BtnEditClick();
        EXPECT_EQ(boxes.texts(), QStringList{"修改成功"});
    }
    EXPECT_EQ(scalar("select coalesce(rq, 'null') || '|' || jg || '|' || did from yhjl where ry = '何洋'"), "null|正常\n已记录|100");

    ASSERT_TRUE(SelectRow(*page->rsData, "42101"));
    MessageRecorder boxes;
    // The first delete question is answered no and the second yes, so the record survives the
    // first press and goes on the second.
    boxes.answer({false, true});
    page->BtnCancelClick();
    EXPECT_EQ(scalar("select count(*) from yhjl where id = '42101'"), "1");
    ASSERT_TRUE(SelectRow(*page->rsData, "42101"));
    page->BtnCancelClick();
    EXPECT_EQ(boxes.texts(), (QStringList{"确认要删除该记录？", "确认要删除该记录？"}));
    EXPECT_EQ(scalar("select count(*) from yhjl where id = '42101'"), "0");
    EXPECT_EQ(scalar("select count(*) from yhjl where id = '42102'"), "1");  // the head office's stays
}
