// The dealer page, the company hierarchy and the review-sheet list against centrald: the pending-price list
// at start, the region subtree, the bulk reassignment, the password reset, policies and sheets with their
// states, and the tree that places children whatever their ids sort like.
#include "masterdata/ufrmKh.h"
#include "masterdata/ufrmKhBatchUpdate.h"
#include "masterdata/ufrmKh_Tree.h"
#include "masterdata/ufrmKh_ZcEdit.h"
#include "masterdata/ufrmSpbList.h"

#include "common/Des.h"
#include "common/Settings.h"
#include "tests/masterdata/MasterdataFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the dealer page and the company tree; its helpers read the dataset and the tree
// directly instead of going through the grid.
class KhPageTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        // Each test here starts logged in with company code 0. The dealer tests reset the session,
        // reconnect to central and log in again.
        loginAs(u"0"_s, u"999"_s, u"admin888"_s);
    }
    // The listed codes among the demo companies these tests know (other areas add demo companies of their own).
    static QString codes(data::DataSet& ds)
    {
        // Only the listed codes are kept, in dataset order. The expected strings therefore depend
        // on the order in which rsData holds its records as well as on which records it holds.
        static const QStringList known{u"CZXZ01"_s, u"DDJZ01"_s, u"DDJZ02"_s, u"DDJZ03"_s, u"HZGK01"_s, u"JXS01"_s,
                                       u"JXS02"_s, u"NJYL01"_s, u"WK01"_s, u"WK02"_s, u"ZIVAR"_s};
        QStringList out;
        // StringAt takes a 0-based row index, while moveTo below walks the 1-based record numbers
        // of SetRecNo.
        for (int i = 0; i < ds.RecordCount(); ++i)
            if (known.contains(ds.StringAt(i, ds.FieldIndex(u"bm"))))
                out << ds.StringAt(i, ds.FieldIndex(u"bm"));
        return out.join(u',');
    }
    // A node matches on either the id from TfrmBaseCode::NodeOf or its Qt::UserRole text, so one
    // helper serves both tree pages. The iterator walks in pre-order, so the first match found
    // wins; if nothing matches, the result is null.
    static QTreeWidgetItem* find(QTreeWidget& tree, const QString& id)
    {
        QTreeWidgetItemIterator it(&tree);
        for (; *it; ++it)
            if (TfrmBaseCode::NodeOf(*it).id == id || (*it)->data(0, Qt::UserRole).toString() == id)
                return *it;
        return nullptr;
    }
    // Leaves the cursor on the first record whose field equals the value.
    static void moveTo(data::DataSet& ds, const QString& field, const QString& value)
    {
        for (int i = 1; i <= ds.RecordCount(); ++i) {
            ds.SetRecNo(i);
            if (ds.FieldByName(field).AsString() == value)
                return;
        }
        // FAIL() only returns from this helper. The calling test goes on with the cursor on the
        // last record, and the message names the value that was not found.
        FAIL() << value.toStdString();
    }
};

// With chkJgsh ticked at open, the list holds only companies with something waiting for approval.
// Clearing it and querying again lists every company.
TEST_F(KhPageTest, OpensWithPendingPricesAndFiltersTheRegionSubtree)
{
    auto page = OpenPage<TfrmKh>();
    EXPECT_TRUE(page->chkJgsh->isChecked());
    EXPECT_EQ(codes(*page->rsData), u"HZGK01,JXS01,JXS02"_s);  // pending discounts of both kinds, a pending price

    page->chkJgsh->setChecked(false);
    page->btnCxClick();
    // The top-level node stands for the whole hierarchy, so all eleven known codes come back.
    page->tvCls->setCurrentItem(page->tvCls->topLevelItem(0));
    EXPECT_EQ(codes(*page->rsData), u"CZXZ01,DDJZ01,DDJZ02,DDJZ03,HZGK01,JXS01,JXS02,NJYL01,WK01,WK02,ZIVAR"_s);

    // Each case pairs a region node id with the comma-joined codes expected under it; an empty
    // string means no known company sits in that region.
    struct Case {
        const char* region;
        const char* listed;
    } cases[] = {
        {"612", "HZGK01,JXS01,JXS02"},  // 浙江区 (code 12) and 杭州片区 below it, never 江苏区 (code 123)
        {"6123", "NJYL01,WK02"},
        {"61201", "HZGK01,JXS01"},
        {"621", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        // Region ids are plain ASCII, so fromLatin1 is enough. A missing node stops the case
        // before setCurrentItem gets a null item.
        QTreeWidgetItem* node = find(*page->tvCls, QString::fromLatin1(c.region));
        ASSERT_NE(node, nullptr);
        page->tvCls->setCurrentItem(node);
        EXPECT_EQ(codes(*page->rsData), QString::fromLatin1(c.listed));
    }
    // The client filters: code, type, and both together.
    page->tvCls->setCurrentItem(page->tvCls->topLevelItem(0));
    page->edtCpbm->setText(u"JXS"_s);
    EXPECT_EQ(codes(*page->rsData), u"JXS01,JXS02"_s);
    // Code and type filters combine. Of the codes containing "01" (CZXZ01, DDJZ01, HZGK01, JXS01,
    // NJYL01, WK01), only NJYL01 also has type 6.
    page->edtCpbm->setText(u"01"_s);
    page->edtType->setCurrentIndex(page->edtType->findData(u"6"_s));
    EXPECT_EQ(codes(*page->rsData), u"NJYL01"_s);
}

// Drives the bulk-update dialog through its refusals before the real update.
TEST_F(KhPageTest, BulkUpdateWithOnlyTheDirectorSetChangesTheRegionsOwnDealers)
{
    TfrmKhBatchUpdate dlg;
    MessageRecorder boxes;
    // Each answer call seeds the reply to the next question box, so every click is confirmed
    // except the third, which is declined and must leave no trace.
    boxes.answer({true});
    // With no region chosen, the dialog asks for confirmation and then reports that the region
    // cannot be empty.
    dlg.RzButton1Click();
    boxes.answer({true});
    dlg.edtQy->SetSID(u"61201"_s);
    // A region alone is not enough: after the confirmation, the dialog reports that the update
    // data cannot be empty.
    dlg.RzButton1Click();
    boxes.answer({false});
    dlg.RzButton1Click();
    // Setting only the sales-director id and name is the single change requested, so no other
    // dealer field may move.
    dlg.edtXszj2->SetSID(u"502"_s);
    dlg.edtXszj2->SetMC(u"李四"_s);
    boxes.answer({true});
    dlg.RzButton1Click();
    EXPECT_EQ(boxes.texts(), (QStringList{u"请确定更新条件!!!是否确定更新?"_s, u"区域不能为空"_s, u"请确定更新条件!!!是否确定更新?"_s,
                                          u"更新数据不能为空"_s, u"请确定更新条件!!!是否确定更新?"_s, u"请确定更新条件!!!是否确定更新?"_s,
                                          u"更新成功"_s}));
    // Dealers 200 and 210 receive the director name, 201 keeps none, and tbbz stays 0 on all
    // three.
    EXPECT_EQ(scalar("select group_concat(id || '=' || ifnull(xszjmc, '-') || '/' || tbbz, ',') from (select * from dealer "
                     "where id in ('200', '201', '210') order by id)"),
              u"200=李四/0,201=-/0,210=李四/0"_s);
    // Exactly one log row shows that the refused and declined attempts wrote nothing.
    EXPECT_EQ(scalar("select count(*) from xtrz where cz='批量更新经销商数据'"), u"1"_s);
}

TEST_F(KhPageTest, PasswordResetGivesEveryAdministratorTheCompanyCode)
{
    // A second administrator of company 200 (glybz '1') is added, so the reset must reach more
    // than one operator.
    exec("insert into czy (id, did, bm, mc, mm, glybz, scbz) values ('590', '200', '998', '第二管理员', 'X', '1', 0)");
    auto page = OpenPage<TfrmKh>();
    moveTo(*page->rsData, u"id"_s, u"200"_s);
    MessageRecorder boxes;
    boxes.answer({true});
    page->btnCzmmClick();
    EXPECT_EQ(boxes.texts(), (QStringList{u"是否确认重置密码？"_s, u"重置密码成功"_s}));
    // The expected password is the company code JXS01 itself, DES-encrypted and hex-encoded with
    // the configured password key. Both administrators 998 and 999 must carry it.
    const QString cipher = DesEncryptHex(u"JXS01"_s, Settings().PasswordKey);
    EXPECT_EQ(scalar("select group_concat(bm || '=' || mm, ',') from (select * from czy where did='200' and glybz='1' order by bm)"),
              u"998="_s + cipher + u",999="_s + cipher);
    // This operator belongs to the company but is not an administrator, so its stored cipher must
    // stay as it was.
    EXPECT_EQ(scalar("select mm from czy where id='501'"), u"855CFFC6A5691635"_s);  // not an administrator
    EXPECT_EQ(scalar("select dyid || '/' || bmc from xtrz where cz='经销商重置密码'"), u"200/dealer"_s);
}

// Company 210 starts with no policy and two review sheets.
TEST_F(KhPageTest, PoliciesAndSheetsOfTheSelectedCompany)
{
    auto page = OpenPage<TfrmKh>();
    moveTo(*page->rsData, u"id"_s, u"210"_s);
    page->LoadDealerDetails();
    EXPECT_EQ(page->rszc->RecordCount(), 0);
    EXPECT_EQ(page->rsspb->RecordCount(), 2);
    {
        ModalScript script([](QDialog& d) {
            auto& z = static_cast<TfrmKh_ZcEdit&>(d);
            // The new-policy dialog proposes the server's current year. hkzb is left untouched and
            // is expected to be stored as 0.
            EXPECT_EQ(z.edtND->value(), ServerTime.date().year());
            z.edtND->setValue(2027);
            z.edtFHZB->SetValue(150000.5);
            return int(QDialog::Accepted);
        });
        page->btnNewzcClick();
    }
    EXPECT_EQ(scalar("select nd || '/' || fhzb || '/' || hkzb from dealer_zc where did='210'"), u"2027/150000.5/0"_s);
    ASSERT_EQ(page->rszc->RecordCount(), 1);
    {
        ModalScript script([](QDialog& d) {
            static_cast<TfrmKh_ZcEdit&>(d).edtFL->SetValue(800);
            return int(QDialog::Accepted);
        });
        // Editing works on the policy now current in rszc; only fl is changed.
        page->btnEdtzcClick();
    }
    EXPECT_EQ(scalar("select fl from dealer_zc where did='210'"), u"800"_s);
    // Both the add and the edit log the same action text. The first row has an empty dyid and the
    // second carries the policy's id, taken from dealer_zc.
    EXPECT_EQ(scalar("select group_concat(cz || ':' || ifnull(dyid, '') , ',') from xtrz where bmc='dealer_zc'"),
              u"新增商业政策:,新增商业政策:"_s + scalar("select id from dealer_zc where did='210'"));

    // A cancelled year dialog adds no sheet; a confirmed one adds the year typed.
    for (int result : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
        // The same input dialog is answered twice: first cancelled, then accepted with the same
        // year. Only the accepted run may add a sheet.
        ModalScript script([result](QDialog& d) {
            static_cast<QInputDialog&>(d).setIntValue(2028);
            return result;
        });
        page->btnNewSpbClick();
    }
    // Ordering by nd puts the sheet with a null year first (SQLite sorts nulls lowest). The old
    // sheet keeps state 2, and the new sheet has no state yet.
    EXPECT_EQ(scalar("select group_concat(ifnull(nd, '-') || ':' || ifnull(zt, '-'), ',') from (select * from dealer_info "
                     "where did='210' order by nd)"),
              u"-:-,2026:2,2028:-"_s);

    // Approval works on the sheet of the chosen year and sets state 8, both on the sheet and on
    // the company's spbzt.
    moveTo(*page->rsspb, u"nd"_s, u"2026"_s);
    MessageRecorder boxes;
    boxes.answer({true});
    page->btnShspbClick();
    EXPECT_EQ(boxes.texts(), (QStringList{u"确认要设为审批通过？"_s, u"审核成功"_s}));
    EXPECT_EQ(scalar("select zt from dealer_info where did='210' and nd=2026"), u"8"_s);
    EXPECT_EQ(scalar("select spbzt from dealer where id='210'"), u"8"_s);
}

TEST_F(KhPageTest, ADealerSeesItsSubDealersAndCannotApproveSheets)
{
    // spbvsb is set on company 200 before the session is rebuilt, so the dealer's login sees it.
    exec("update dealer set spbvsb=1 where id='200'");
    ResetSession();
    testsupport::ConnectSession(*central);
    loginAs(u"JXS01"_s, u"999"_s, u"jxs1001"_s);
    auto page = OpenPage<TfrmKh>();
    page->chkJgsh->setChecked(false);
    page->btnCxClick();
    // A dealer gets no region tree and, among the known codes, sees only its sub-dealer JXS02.
    EXPECT_TRUE(page->tvCls->isHidden());
    EXPECT_EQ(codes(*page->rsData), u"JXS02"_s);
    // The reset-password button is never created for a dealer; the pointer stays null.
    EXPECT_FALSE(page->btnCzmm);
    page->rsData->First();
    page->LoadDealerDetails();
    ASSERT_EQ(page->rsspb->RecordCount(), 1);
    MessageRecorder boxes;
    // Without any answer seeded, the refusal box must be the only one shown, and sheet 3 keeps a
    // null state.
    page->btnShspbClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"只有总部可以审批评审表"_s});
    EXPECT_EQ(scalar("select ifnull(zt, '-') from dealer_info where id='3'"), u"-"_s);
}

TEST_F(KhPageTest, HierarchyPlacesAChildWhoseIdSortsBeforeItsParent)
{
    // Company 1000 belongs to company 200 but sorts before "200" as text. Company 1001 names 999
    // as its owner, and 999 is no company.
    exec("insert into dealer (id, did, dids, bm, mc, flbz, sjid, sjids, scbz, wkbz) values "
         "('1000', '200', '0.200', 'JXS10', '子公司甲', 0, '0', '0', 0, 0), "
         "('1001', '999', '0.999', 'JXS11', '孤儿公司', 0, '0', '0', 0, 0)");
    auto page = OpenPage<TfrmKh_Tree>();
    QTreeWidgetItem* child = find(*page->tvCls, u"1000"_s);
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child->parent(), nullptr);
    // The child still hangs under 200, so the tree cannot rely on parents arriving before their
    // children in id order.
    EXPECT_EQ(child->parent()->data(0, Qt::UserRole).toString(), u"200"_s);
    EXPECT_EQ(child->text(0), u"【JXS10】子公司甲"_s);
    EXPECT_EQ(find(*page->tvCls, u"1001"_s), nullptr);  // its parent is not a company
    EXPECT_EQ(page->tvCls->topLevelItemCount(), 1);
    EXPECT_EQ(find(*page->tvCls, u"201"_s)->parent()->data(0, Qt::UserRole).toString(), u"200"_s);
}

TEST_F(KhPageTest, TheOutsideWarehouseAdministrationSeesOnlyOutsideWarehouses)
{
    ResetSession();
    testsupport::ConnectSession(*central);
    // This login has only outside warehouses in view.
    loginAs(u"1"_s, u"999"_s, u"123456"_s);
    auto tree = OpenPage<TfrmKh_Tree>();
    ASSERT_EQ(tree->tvCls->topLevelItemCount(), 1);
    EXPECT_EQ(tree->tvCls->topLevelItem(0)->childCount(), 3);  // WK01, WK02, WK03
    auto page = OpenPage<TfrmKh>();
    page->chkJgsh->setChecked(false);
    page->btnCxClick();
    page->tvCls->setCurrentItem(page->tvCls->topLevelItem(0));
    // WK03 is in the tree but not in the codes() list, so only WK01 and WK02 appear here.
    EXPECT_EQ(codes(*page->rsData), u"WK01,WK02"_s);
}

class SpbListTest : public MasterdataTest {
protected:
    // Joins each sheet's id with its state name as "id:ztmc". An empty state name gives "id:".
    static QString sheets(data::DataSet& ds)
    {
        QStringList out;
        for (int i = 0; i < ds.RecordCount(); ++i)
            out << ds.StringAt(i, ds.FieldIndex(u"id")) + u':' + ds.StringAt(i, ds.FieldIndex(u"ztmc"));
        return out.join(u',');
    }
};

TEST_F(SpbListTest, SubmissionMarksTheSheetsOwnCompanyOnce)
{
    loginAs(u"0"_s, u"999"_s, u"admin888"_s);
    auto page = OpenPage<TfrmSpbList>();
    // The head office sees all six demo sheets before any filter.
    EXPECT_EQ(page->rsData->RecordCount(), 6);
    page->edtJxsmc->setText(u"骨科"_s);  // the company's name: the sheet's own is empty after the first
    page->QueryData();
    EXPECT_EQ(sheets(*page->rsData), u"210:,4:审核中"_s);
    page->edtJxsmc->clear();
    page->edtJxsbm->setText(u"GK"_s);
    page->QueryData();
    // Filtering by company code instead of name finds the same two sheets.
    EXPECT_EQ(page->rsData->RecordCount(), 2);

    // Sheet 4 is already submitted and must be refused. Sheet 210 asks first and is then
    // submitted.
    struct Case {
        const char* sheet;
        QStringList boxes;
    } cases[] = {
        {"4", {u"已经送审"_s}},
        {"210", {u"是否确认送审"_s}},
    };
    for (const Case& c : cases) {
        // Positions the cursor on the case's sheet. If no record matches, the cursor stays on the
        // last one.
        for (int i = 1; i <= page->rsData->RecordCount(); ++i) {
            page->rsData->SetRecNo(i);
            if (page->rsData->FieldByName(u"id").AsString() == QString::fromLatin1(c.sheet))
                break;
        }
        MessageRecorder boxes;
        // Only a question box (one starting with 是否) gets a yes; a plain notice needs no answer.
        if (c.boxes.size() == 1 && c.boxes[0].startsWith(u"是否"_s))
            boxes.answer({true});
        page->btnssClick();
        EXPECT_EQ(boxes.texts(), c.boxes) << c.sheet;
    }
    EXPECT_EQ(scalar("select zt from dealer_info where id='210'"), u"2"_s);
    // Only the sheet's own company 210 moves to spbzt 2. Company 0 stays at 0.
    EXPECT_EQ(scalar("select group_concat(id || '=' || spbzt, ',') from (select * from dealer where id in ('0', '210') order by id)"),
              u"0=0,210=2"_s);
    EXPECT_EQ(scalar("select dyid || '/' || bmc from xtrz where cz='评审表送审'"), u"210/dealer_info"_s);
}

TEST_F(SpbListTest, ADealerListsOnlyItsOwnSheets)
{
    // The dealer's list holds only its own two sheets, one approved and one under review.
    loginAs(u"JXS01"_s, u"999"_s, u"jxs1001"_s);
    auto page = OpenPage<TfrmSpbList>();
    EXPECT_EQ(sheets(*page->rsData), u"1:已审核,2:审核中"_s);
}

}  // namespace
