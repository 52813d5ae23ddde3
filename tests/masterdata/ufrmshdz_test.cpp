// Delivery addresses against centrald: added with the five required fields, changed, deleted for good.
#include "masterdata/ufrmshdz.h"
#include "masterdata/ufrmshdzEdit.h"

#include "tests/masterdata/MasterdataFixture.h"

#include <QLineEdit>

namespace {

// Logged in as dealer JXS01, whose addresses are stored under company 200.
class ShdzTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        loginAs(QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001"));
    }
};

TEST_F(ShdzTest, AddChangeAndDelete)
{
    auto page = OpenPage<TfrmShdz>();
    // The two seeded addresses of this dealer.
    EXPECT_EQ(page->rsData->RecordCount(), 2);
    EXPECT_EQ(page->grd->Columns().size(), 5u);  // SHRXX_LIST
    MessageRecorder boxes;
    {
        ModalScript script([](QDialog& d) {
            auto& e = static_cast<TfrmShdzEdit&>(d);
            // The name holds a quote to check that it is saved intact.
            e.SetRecord({QStringLiteral("孙'七"), QString(), QStringLiteral("0571-1"), QStringLiteral("139"), QString()});
            e.Button1Click();  // two fields missing: the dialog stays
            EXPECT_EQ(e.result(), 0);
            e.edtShdz->setText(QStringLiteral("杭州市上城区1号"));
            e.edtYb->setText(QStringLiteral("310000"));
            e.Button1Click();
            return e.result();
        });
        page->btnNewDtlClick();
    }
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("邮编不能为空\n收货地址不能为空\n"), QStringLiteral("保存成功")}));
    // The new address has all five fields stored as entered, and scbz and flbz are both 0.
    EXPECT_EQ(scalar("select shrxm || '|' || shdz || '|' || dh || '|' || sj || '|' || yb || '|' || scbz || flbz from shrxx "
                     "where did='200' and shrxm like '孙%'"),
              QStringLiteral("孙'七|杭州市上城区1号|0571-1|139|310000|00"));
    EXPECT_EQ(page->rsData->RecordCount(), 3);

    const QString id = scalar("select id from shrxx where shrxm like '孙%'");
    // FAIL only leaves the lambda; the test then goes on with the last row current.
    const auto moveToNew = [&] {
        for (int i = 1; i <= page->rsData->RecordCount(); ++i) {
            page->rsData->SetRecNo(i);
            if (page->rsData->FieldByName(u"id").AsString() == id) return;
        }
        FAIL();
    };
    moveToNew();
    boxes.clear();
    {
        ModalScript script([](QDialog& d) {
            auto& e = static_cast<TfrmShdzEdit&>(d);
            // The edit dialog opens with the current row's values.
            EXPECT_EQ(e.edtYb->text(), QStringLiteral("310000"));
            e.edtSj->setText(QStringLiteral("13900009999"));
            e.Button1Click();
            return e.result();
        });
        page->btnEditClick();
    }
    EXPECT_EQ(scalar(QStringLiteral("select sj from shrxx where id='%1'").arg(id)), QStringLiteral("13900009999"));

    boxes.clear();
    {
        ModalScript cancelled([](QDialog&) { return int(QDialog::Rejected); });
        page->btnEditClick();  // a cancelled dialog changes nothing
    }
    EXPECT_TRUE(boxes.boxes().empty());
    moveToNew();
    boxes.answer({true});
    // Deletion removes the row outright, and the list drops back to its two seeded rows.
    page->btnDelClick();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("确实要删除该收货人信息吗？")});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from shrxx where id='%1'").arg(id)), QStringLiteral("0"));
    EXPECT_EQ(page->rsData->RecordCount(), 2);
}

}  // namespace
