// Notice list and system-log query against centrald.
#include "masterdata/ufrmTzggEdit.h"
#include "masterdata/ufrmTzggList.h"
#include "masterdata/ufrmXtrzcx.h"

#include "controls/RzBtnEdt.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "tests/masterdata/MasterdataFixture.h"

#include <QLineEdit>

namespace {

class BackOfficeTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        loginAs(QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("admin888"));
    }
    static QStringList column(data::DataSet& ds, const char16_t* field)
    {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next()) out << ds.FieldByName(field).AsString();
        return out;
    }
};

// The page lists notices newest first, and its btnNewClick opens TfrmTzggEdit modally; this test
// then deletes the added notice through btnDelClick.
TEST_F(BackOfficeTest, NoticeListNewestFirstNewAndDelete)
{
    auto page = OpenPage<TfrmTzggList>();
    // The three seeded notices arrive newest first, so the sfyx values are checked in that row
    // order.
    EXPECT_EQ(column(*page->rsData, u"sfyx"), (QStringList{QStringLiteral("是"), QStringLiteral("否"), QStringLiteral("是")}));
    {
        // ModalScript runs this lambda in place of the modal editor that btnNewClick opens, and
        // the lambda's return becomes the dialog's result, so returning e.result() passes on
        // whatever Button1Click set.
        ModalScript script([](QDialog& d) {
            auto& e = static_cast<TfrmTzggEdit&>(d);
            e.FormShow();
            e.edtBt->setText(QStringLiteral("新通知"));
            e.Button1Click();
            return e.result();
        });
        // The recorder catches the save's message box, so the modal run does not stop on it; it
        // goes out of scope with the block.
        MessageRecorder boxes;
        page->btnNewClick();
    }
    EXPECT_EQ(column(*page->rsData, u"bt").first(), QStringLiteral("新通知"));  // a sequence id sorts after the demo ones
    // column() above left the cursor at Eof, so the first row, the new notice, is made current
    // before its id is read.
    page->rsData->First();
    const QString id = page->rsData->FieldByName(u"id").AsString();
    MessageRecorder boxes;
    // Answers are used in click order: the first confirmation is declined, so four rows (three
    // seeded plus the new one) remain, and the second is accepted.
    boxes.answer({false, true});
    page->btnDelClick();
    EXPECT_EQ(page->rsData->RecordCount(), 4);
    page->btnDelClick();
    // Each click asks once, whether the answer is yes or no, so two identical prompts are
    // recorded.
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("确认要删除该记录吗？"), QStringLiteral("确认要删除该记录吗？")}));
    EXPECT_EQ(page->rsData->RecordCount(), 3);
    // The notice row is removed outright rather than flagged, and the delete is logged in xtrz
    // with the notice id as dyid and tzgg as bmc.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from tzgg where id=%1").arg(id)), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from xtrz where cz='删除通知公告' and dyid='%1' and bmc='tzgg'").arg(id)),
              QStringLiteral("1"));
}

TEST_F(BackOfficeTest, SystemLogFilters)
{
    SeedSysLog();
    // The date pickers take their default from ServerTime, which is why it is set before the page
    // opens.
    ServerTime = QDateTime(QDate(2026, 12, 14), QTime(18, 0));  // the login's server date, not the computer's
    auto page = OpenPage<TfrmXtrzcx>();
    EXPECT_EQ(page->edtRq1->Date(), QDate(2026, 12, 14));
    EXPECT_EQ(page->edtRq2->Date(), QDate(2026, 12, 14));
    EXPECT_FALSE(page->rsData->Active());  // nothing until 查询
    // Nine grid columns are defined even though no data set is open yet.
    EXPECT_EQ(page->grd->Columns().size(), 9u);

    page->btnQryClick();  // the demo day: 501..506, newest first (507 is the day before)
    EXPECT_EQ(column(*page->rsData, u"id"), (QStringList{"506", "505", "504", "503", "502", "501"}));

    // Clearing both dates lifts the date bound, so the next query covers the whole log.
    page->edtRq1->SetDate({});
    page->edtRq2->SetDate({});
    // The new entry's did, 999, matches no company, so the query leaves it out.
    exec("insert into xtrz (id, did, cz, czsj, czyid) values ('599', '999', '无此公司', '2026-12-15 00:00:00', '1')");
    page->btnQryClick();  // the whole log; an entry of a company that is gone is not listed
    QStringList ids = column(*page->rsData, u"id");
    EXPECT_FALSE(ids.contains(QStringLiteral("599")));
    EXPECT_TRUE(ids.contains(QStringLiteral("507")));
    // Locate makes row 507 current, so the field reads below refer to it.
    page->rsData->Locate({QStringLiteral("id")}, {data::Value(QStringLiteral("507"))});
    EXPECT_EQ(page->rsData->FieldByName(u"czymc").AsString(), QString());  // its operator is gone
    EXPECT_EQ(page->rsData->FieldByName(u"dmc").AsString(), QStringLiteral("杭州医疗器械有限公司"));

    {
        // The picker's rows are 1-based; the loop stops on JXS01 and confirms it, and if no row
        // matched, the last row would be the one confirmed.
        ModalScript pick([](QDialog& d) {
            auto& picker = static_cast<TfrmSelectBaseCode&>(d);
            for (int i = 1; i <= picker.rsData.RecordCount(); ++i) {
                picker.rsData.SetRecNo(i);
                if (picker.rsData.FieldByName(u"bm").AsString() == QLatin1String("JXS01")) break;
            }
            picker.BtOkClick();
            return picker.result();
        });
        page->edtKhButtonClick();
    }
    // Picking fills both the dealer's id (SID) and its display name in the button edit.
    EXPECT_EQ(page->edtKh->SID(), QStringLiteral("200"));
    EXPECT_EQ(page->edtKh->text(), QStringLiteral("杭州医疗器械有限公司"));
    page->btnQryClick();
    const QStringList picked = column(*page->rsData, u"dbm");
    // Comparing as a set checks that every returned row belongs to JXS01, and the size check adds
    // that there are exactly three of them.
    EXPECT_EQ(QSet<QString>(picked.begin(), picked.end()), QSet<QString>{QStringLiteral("JXS01")});
    EXPECT_EQ(picked.size(), 3);

    // The outside-warehouse administration sees outside warehouses only, even with a dealer picked.
    page.reset();
    // The old page is released before logging in as account 1, so only the new page runs under the
    // new session.
    loginAs(QStringLiteral("1"), QStringLiteral("999"), QStringLiteral("123456"));
    auto admin = OpenPage<TfrmXtrzcx>();
    admin->edtRq1->SetDate({});
    admin->edtRq2->SetDate({});
    admin->btnQryClick();
    const QStringList seen = column(*admin->rsData, u"dbm");
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()), QSet<QString>{QStringLiteral("WK01")});
    // SetSID sets the dealer filter without the picker; combined with this login's own restriction
    // to outside warehouses, no rows match.
    admin->edtKh->SetSID(QStringLiteral("200"));
    admin->btnQryClick();
    EXPECT_EQ(admin->rsData->RecordCount(), 0);
}

}  // namespace
