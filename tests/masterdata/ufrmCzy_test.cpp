// Operators against centrald: created, refused when the code is taken, renamed, reset and deleted; the
// rights tree follows the current row and saves for it.
#include "masterdata/ufrmCzy.h"
#include "masterdata/ufrmCzyEdit.h"

#include "common/Des.h"
#include "common/Settings.h"
#include "masterdata/uRightsTree.h"
#include "tests/masterdata/MasterdataFixture.h"
#include "tests/support/ToolbarCaptions.h"

#include <QTest>
#include <QTreeWidget>

namespace {

// Logs in as an operator of company 200 and empties xtrz so the log checks read only this test's
// lines.
class CzyTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        loginAs(QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001"));
        exec(QStringLiteral("delete from xtrz"));
    }
    // The stored password is the DES hex of the text under the configured key. This helper builds
    // the expected value for comparison.
    static QString cipher(const QString& s) { return DesEncryptHex(s, Settings().PasswordKey); }
    // Walks rsData from First to Eof and leaves the cursor past the last row. Callers move with
    // moveTo before acting on a row.
    static QStringList codes(TfrmCzy& page)
    {
        QStringList out;
        for (page.rsData->First(); !page.rsData->Eof(); page.rsData->Next())
            out << page.rsData->FieldByName(u"bm").AsString();
        return out;
    }
    // Scans the 1-based rows and leaves the cursor on the first row whose code matches. If none
    // matches, FAIL returns from this helper only.
    static void moveTo(TfrmCzy& page, const QString& code)
    {
        for (int i = 1; i <= page.rsData->RecordCount(); ++i) {
            page.rsData->SetRecNo(i);
            if (page.rsData->FieldByName(u"bm").AsString() == code) return;
        }
        FAIL() << code.toStdString();
    }
    // Gives the operator's granted menu codes, sorted and comma-joined. The result is an empty
    // string when the operator has none.
    QString grants(const QString& czyid)
    {
        return scalar(QStringLiteral("select group_concat(cdbm, ',') from (select cdbm from czyqx where czyid='%1' "
                                     "order by cdbm)").arg(czyid));
    }
    // The group's code and its entries' codes, in order, as the menu table holds them.
    QString entries(const QString& group)
    {
        return scalar(QStringLiteral("select group_concat(bm, ',') from (select bm from xtcd where bm like '%1%' "
                                     "order by bm)").arg(group));
    }
    // Gives one "dyid/bmc" entry per log line of the given operation, with '-' when dyid is null.
    QString logs(const QString& op)
    {
        return scalar(QStringLiteral("select group_concat(ifnull(dyid, '-') || '/' || bmc, ',') from xtrz where cz='%1'")
                          .arg(op));
    }
};

TEST_F(CzyTest, OwnButtonsStandAmongTheBaseButtons)
{
    auto page = OpenPage<TfrmCzy>();
    // The page's own buttons sit between the base page's ones. The trailing "|" is a separator
    // entry.
    EXPECT_EQ(ToolbarCaptions(page->RzToolbar1),
              (QStringList{"查询", "新增操作员", "修改", "删除", "保存权限", "预览", "打印", "导出Excel", "重置密码", "|"}));
}

TEST_F(CzyTest, CreateRefuseTakenCodesRenameResetDelete)
{
    // tsczy belongs to company 200 but is left off the list, as are administrator 999 and the
    // deleted 004.
    exec(QStringLiteral("insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('590', '200', 'tsczy', '特权', '', '0', 0)"));
    auto page = OpenPage<TfrmCzy>();
    EXPECT_EQ(codes(*page), (QStringList{QStringLiteral("002"), QStringLiteral("003")}));  // no 999, tsczy, deleted 004

    MessageRecorder boxes;
    {
        ModalScript script([](QDialog& d) {
            auto& e = static_cast<TfrmCzyEdit&>(d);
            e.FormShow();
            // All four codes are refused, including the deleted 004, the administrator's and the
            // privileged one. Each box names the code.
            for (const char* taken : {"004", "999", "tsczy", "002"}) {  // deleted, administrator, privileged, live
                e.edtBm->setText(QString::fromLatin1(taken));
                e.edtMc->setText(QStringLiteral("某人"));
                e.btnOkClick();
            }
            e.edtBm->setText(QStringLiteral(" 0'5"));  // stored as typed
            e.edtMc->setText(QStringLiteral("赵六"));
            e.btnOkClick();
            // A saved new operator empties the code and leaves the editor open, with result 0.
            EXPECT_EQ(e.edtBm->text(), QString());  // emptied for the next operator
            EXPECT_EQ(e.result(), 0);               // a new operator keeps the editor open
            return int(QDialog::Rejected);
        });
        page->btnNewDtlClick();
    }
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("操作员编码004已经存在"), QStringLiteral("操作员编码999已经存在"),
                                          QStringLiteral("操作员编码tsczy已经存在"), QStringLiteral("操作员编码002已经存在"),
                                          QStringLiteral("保存成功")}));
    // The quote is doubled so the SQL literal matches the stored code " 0'5".
    const QString id = scalar(QStringLiteral("select id from czy where bm=' 0''5'"));
    ASSERT_FALSE(id.isEmpty());
    // A new operator's password is the cipher of its own code. The row also takes company 200,
    // glybz 0 and sjids 0.
    EXPECT_EQ(scalar(QStringLiteral("select mm || '|' || did || '|' || glybz || '|' || sjids from czy where id='%1'").arg(id)),
              cipher(QStringLiteral(" 0'5")) + QStringLiteral("|200|0|0"));
    // Creating an operator logs no dyid, so the entry shows '-'.
    EXPECT_EQ(logs(QStringLiteral("新增操作员")), QStringLiteral("-/czy"));
    EXPECT_EQ(codes(*page).size(), 3);  // reloaded after the editor closed

    boxes.clear();
    moveTo(*page, QStringLiteral(" 0'5"));
    {
        ModalScript script([](QDialog& d) {
            auto& e = static_cast<TfrmCzyEdit&>(d);
            e.FormShow();
            EXPECT_EQ(e.edtMc->text(), QStringLiteral("赵六"));
            e.edtBm->setText(QStringLiteral("003"));
            e.btnOkClick();  // taken by another row
            e.edtBm->setText(QStringLiteral("005"));
            e.edtMc->setText(QStringLiteral("赵六六"));
            e.btnOkClick();  // its own row does not count
            EXPECT_EQ(e.result(), int(QDialog::Accepted));
            return e.result();
        });
        page->btnEditClick();
    }
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("操作员编码003已经存在"), QStringLiteral("保存成功")}));
    EXPECT_EQ(scalar(QStringLiteral("select bm || '|' || mc from czy where id='%1'").arg(id)), QStringLiteral("005|赵六六"));
    EXPECT_EQ(logs(QStringLiteral("修改操作员")), id + QStringLiteral("/czy"));

    boxes.clear();
    exec(QStringLiteral("update czy set mm='X' where id='%1'").arg(id));
    moveTo(*page, QStringLiteral("005"));
    // The answers are used in order: No for the first reset, which changes nothing, and Yes for
    // the second.
    boxes.answer({false, true});
    page->btnResetPassClick();  // No: nothing
    EXPECT_EQ(scalar(QStringLiteral("select mm from czy where id='%1'").arg(id)), QStringLiteral("X"));
    page->btnResetPassClick();
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("是否确认重置密码？"), QStringLiteral("是否确认重置密码？"),
                                          QStringLiteral("重置密码成功")}));
    // Resetting sets the password to the cipher of the operator's current code, 005, not the code
    // it was created with.
    EXPECT_EQ(scalar(QStringLiteral("select mm from czy where id='%1'").arg(id)), cipher(QStringLiteral("005")));
    EXPECT_EQ(logs(QStringLiteral("操作员重置密码")), id + QStringLiteral("/czy"));

    boxes.clear();
    boxes.answer({true});
    moveTo(*page, QStringLiteral("005"));
    page->btnDelClick();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("确实要删除该操作员吗?")});
    EXPECT_EQ(scalar(QStringLiteral("select scbz from czy where id='%1'").arg(id)), QStringLiteral("1"));
    // The delete's log line carries bmc in upper case, CZY, unlike the create and edit lines.
    EXPECT_EQ(logs(QStringLiteral("删除操作员")), id + QStringLiteral("/CZY"));
    EXPECT_FALSE(codes(*page).contains(QStringLiteral("005")));

    // Another company may use a code taken here; a new operator logs in with its code as password.
    page.reset();
    loginAs(QStringLiteral("JXS02"), QStringLiteral("999"), QStringLiteral("jxs2002"));
    auto other = OpenPage<TfrmCzy>();
    {
        ModalScript script([](QDialog& d) {
            auto& e = static_cast<TfrmCzyEdit&>(d);
            e.FormShow();
            e.edtBm->setText(QStringLiteral("003"));
            e.edtMc->setText(QStringLiteral("宁波三号"));
            e.btnOkClick();
            return int(QDialog::Rejected);
        });
        other->btnNewDtlClick();
    }
    other.reset();
    // An empty result means the login succeeded, using code 003 as the password of company JXS02's
    // new operator.
    EXPECT_EQ(testsupport::LoginAs(*central, QStringLiteral("JXS02"), QStringLiteral("003"), QStringLiteral("003")), QString());
}

TEST_F(CzyTest, RightsFollowTheCurrentRowAndSaveForIt)
{
    auto page = OpenPage<TfrmCzy>();
    // When the page loads, the rights tree belongs to the first row, operator 501 (code 002).
    ASSERT_EQ(page->RightsOperatorId, QStringLiteral("501"));  // the first row after loading
    const auto checked = [&] { return CheckedRightsCodes(*page->chkqx); };
    EXPECT_EQ(checked(), (QStringList{QStringLiteral("0101"), QStringLiteral("0105")}));
    for (int i = 0; i < page->chkqx->topLevelItemCount(); ++i)
        EXPECT_FALSE(page->chkqx->topLevelItem(i)->text(0).startsWith(QStringLiteral("【99】")));  // dealers never see 99

    // The keyboard moves the row: the tree shows 003's grants, and saving writes 003's, never 002's.
    page->resize(900, 500);
    page->show();
    page->grd->setFocus();
    page->grd->setCurrentIndex(page->grd->model()->index(0, 0));
    QTest::keyClick(page->grd, Qt::Key_Down);
    ASSERT_EQ(page->rsData->FieldByName(u"bm").AsString(), QStringLiteral("003"));
    EXPECT_EQ(page->RightsOperatorId, QStringLiteral("502"));
    EXPECT_EQ(checked(), QStringList{QStringLiteral("0801")});
    QTreeWidgetItem* group01 = page->chkqx->topLevelItem(0);
    ASSERT_EQ(group01->text(0), QStringLiteral("【01】基础档案设置"));
    // Checking a group checks all of its entries.
    group01->setCheckState(0, Qt::Checked);  // checks all its entries
    MessageRecorder boxes;
    page->btnSaveClick();
    EXPECT_EQ(boxes.single().text, QStringLiteral("保存成功"));
    // Checking the group grants it and every entry under it, whatever entries the menu holds.
    const QString codes01 = entries(QStringLiteral("01"));
    ASSERT_TRUE(codes01.startsWith(QStringLiteral("01,0101,0102,0103,0104,0105"))) << codes01.toStdString();
    // The saved grants are group 01's own code, all its entries from the menu table, and 502's
    // earlier grant 0801. Operator 501 is untouched.
    EXPECT_EQ(grants(QStringLiteral("502")), codes01 + QStringLiteral(",0801"));
    EXPECT_EQ(grants(QStringLiteral("501")), QStringLiteral("01,0101,0105"));
    // Saving rights writes no log line.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from xtrz")), QStringLiteral("0"));  // no log line

    // Nothing checked: every grant goes.
    moveTo(*page, QStringLiteral("002"));
    for (int i = 0; i < page->chkqx->topLevelItemCount(); ++i)
        page->chkqx->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    boxes.clear();
    page->btnSaveClick();
    EXPECT_EQ(grants(QStringLiteral("501")), QString());
    EXPECT_EQ(grants(QStringLiteral("502")), codes01 + QStringLiteral(",0801"));
}

TEST_F(CzyTest, TheHeadOfficeGrantsItsOwnEntries)
{
    loginAs(QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("admin888"));
    exec(QStringLiteral("insert into czy (id, did, bm, mc, mm, glybz, scbz, flbz) values ('591', '0', '101', '总部文员', '', '0', 0, 0)"));
    auto page = OpenPage<TfrmCzy>();
    // The inserted head-office clerk 591 is the first row, so the tree shows its grants.
    ASSERT_EQ(page->RightsOperatorId, QStringLiteral("591"));
    QTreeWidgetItem* last = page->chkqx->topLevelItem(page->chkqx->topLevelItemCount() - 1);
    EXPECT_EQ(last->text(0), QStringLiteral("【99】后台管理"));
    // Every back-office entry of the menu, in code order.
    QStringList children;
    for (int i = 0; i < last->childCount(); ++i) children << last->child(i)->text(0);
    QStringList expected;
    // The group's own code comes first in entries(), so mid(1) drops it and leaves only the child
    // codes, in code order.
    for (const QString& code : entries(QStringLiteral("99")).split(u',').mid(1)) expected << code;
    ASSERT_EQ(children.size(), expected.size());
    for (int i = 0; i < children.size(); ++i) EXPECT_TRUE(children[i].startsWith(QStringLiteral("【") + expected[i] + QStringLiteral("】"))) << i;
    const int notices = int(children.indexOf(QStringLiteral("【9902】通知公告")));
    ASSERT_GE(notices, 0);
    last->child(notices)->setCheckState(0, Qt::Checked);
    MessageRecorder boxes;
    page->btnSaveClick();
    // Checking a single entry grants that entry alone. The partly checked group 99 is not granted.
    EXPECT_EQ(grants(QStringLiteral("591")), QStringLiteral("9902"));
}

}  // namespace
