// The master-data picker against centrald's demo data: lists per key and kind of login, the subtree filter,
// picks and refusals, favourites, doctors, and cached instances serving several callers.
#include "forms/base/ufrmSelectBaseCode.h"

#include "common/upublic.h"
#include "controls/RzBtnEdt.h"
#include "forms/base/ufrmSelectCp.h"
#include "forms/base/ufrmSelectShrxx.h"
#include "tests/forms/base/ufrmSelectFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

namespace {

using pickertest::Login;

// Fixture for the base-code picker tests: it adds a way to build a fresh picker and a way to find
// tree nodes on top of the shared login and server helpers of pickertest::PickerTest.
class BaseCodePickerTest : public pickertest::PickerTest {
protected:
    // Builds an unshown picker from the three fields a caller sets: table key, item caption and
    // select mode. Nothing is loaded until FormShow or ShowModal runs. Each loop iteration or test
    // gets its own instance, and the unique_ptr destroys it when the scope ends.
    static std::unique_ptr<TfrmSelectBaseCode> picker(const char* key, const char* caption, uint8_t mode)
    {
        auto p = std::make_unique<TfrmSelectBaseCode>();
        p->TableKey = QString::fromUtf8(key);
        p->ItemCaption = QString::fromUtf8(caption);
        p->SelectMode = mode;
        return p;
    }
    // Finds a node by its full display text, searching the whole tree with an exact match, so a
    // node whose caption only contains the text is not found. It returns the first hit in tree
    // order and ignores later duplicates. It returns nullptr when there is no match, which tests
    // use to assert that a node is absent.
    static QTreeWidgetItem* node(TfrmSelectBaseCode& p, const QString& caption)
    {
        const auto found = p.tvCls->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
};

// One row of the per-login table. It gives who logs in, which key, caption and select mode the
// picker is opened with, and the codes the listed rows must show.
struct ListCase {
    Login login;
    const char* key;
    const char* caption;
    uint8_t mode;
    const char* expectedBm;  // codes of the rows listed, in order, among the demo rows below; nullptr: every dealer row
};

// The demo rows the cases speak of (other areas' demo data add rows these cases do not judge).
const QStringList kKnownCodes = {"0",    "1",    "WK01", "JXS01", "JXS02", "ZC01",  "HZ01", "HZ02", "NB01",
                                 "YY001", "YY002", "Y001", "Y002", "S01",  "S02", "S03"};

// Keeps only the codes listed in kKnownCodes, in their original order, and joins them with commas.
// Rows added by other demo data therefore never change the result. For example, {"0","X9","WK01"}
// gives "0,WK01", and an empty column gives an empty string.
QString knownOnly(const QStringList& codes)
{
    QStringList out;
    for (const QString& c : codes)
        if (kKnownCodes.contains(c))
            out << c;
    return out.join(u',');
}

TEST_F(BaseCodePickerTest, ListsPerKeyAndKindOfLogin) {
    const ListCase cases[] = {
        // Dealers: the company's sub-dealers, the dealers it serves as outside warehouse, the head office.
        // Outside warehouses: those under the head office, or a dealer's parent and assigned warehouses.
        // Warehouses and salesmen: the login's own company's (the head office's for every back-office login).
        // Hospitals: shared by all.
        {Login::HeadOffice, "DEALER", "经销商", 2, nullptr},
        {Login::HeadOffice, "DEALER", "外库", 2, "0,WK01"},
        {Login::HeadOffice, "CK", "仓库", 2, "ZC01"},
        {Login::HeadOffice, "RY", "业务员", 2, "Y001,Y002"},
        {Login::OutsideWarehouse, "DEALER", "经销商", 2, "0,JXS01"},
        {Login::OutsideWarehouse, "DEALER", "外库", 2, "0,WK01"},
        {Login::OutsideWarehouse, "CK", "仓库", 2, "WK01"},
        {Login::Dealer, "DEALER", "经销商", 2, "0,JXS02"},
        {Login::Dealer, "DEALER", "外库", 2, "0,WK01"},
        {Login::Dealer, "CK", "仓库", 1, "HZ01,HZ02"},
        {Login::Dealer, "RY", "业务员", 2, "S01,S02,S03"},
        {Login::SubDealer, "DEALER", "经销商", 2, "0"},
        {Login::SubDealer, "DEALER", "外库", 2, "0,JXS01"},
        {Login::SubDealer, "CK", "仓库", 2, "NB01"},
        {Login::SubDealer, "YY", "医院", 2, "YY001,YY002"},
    };
    // Each case logs in afresh and builds a new picker, so no list or cached state carries from
    // one case to the next. SCOPED_TRACE labels any failure with the login, key and caption.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(pickertest::LoginName(c.login)) + " " + c.key + " " + c.caption);
        LoginAs(c.login);
        auto p = picker(c.key, c.caption, c.mode);
        p->FormShow();
        // With no expected string, the whole bm column is compared unfiltered against the server's
        // own query. The list must equal every dealer row with flbz=0, sorted by bm.
        if (c.expectedBm)
            EXPECT_EQ(knownOnly(Column(p->rsData, "bm")), QString::fromLatin1(c.expectedBm));
        else
            EXPECT_EQ(Column(p->rsData, "bm").join(u','),
                      central->scalar("mirovell", "select group_concat(bm, ',') from (select bm from dealer "
                                                  "where flbz=0 order by bm)"));
    }
}

// A department picker in mode 0 and a salesman picker in mode 2 are opened on the same head-office
// login. This checks that both are limited to the login's company and that a department node
// filters salesmen by its whole subtree.
TEST_F(BaseCodePickerTest, DepartmentTreeOfTheLoginsCompanyAndItsSubtree) {
    LoginAs(Login::HeadOffice);
    auto departments = picker("Ry", "部门", 0);
    departments->FormShow();
    EXPECT_EQ(departments->windowTitle(), QStringLiteral("选择部门"));
    QTreeWidgetItem* market = node(*departments, QStringLiteral("【01】市场部"));
    ASSERT_NE(market, nullptr);
    EXPECT_NE(node(*departments, QStringLiteral("【0101】华东大区")), nullptr);
    EXPECT_EQ(node(*departments, QStringLiteral("【01】销售部")), nullptr);  // another company's
    departments->tvCls->setCurrentItem(market);
    // In mode 0 the current tree node is the pick. ResultPath is the node's ancestor path followed
    // by its id, and ResultMc is the name without the bracketed code.
    departments->BtOkClick();
    EXPECT_EQ(departments->ResultId, QStringLiteral("510"));
    EXPECT_EQ(departments->ResultPath, QStringLiteral("0.510"));
    EXPECT_EQ(departments->ResultMc, QStringLiteral("市场部"));

    auto salesmen = picker("RY", "业务员", 2);
    salesmen->FormShow();
    // Changing the current tree node refilters rsData at once, with no button press. Choosing 市场部
    // lists Y001 and Y002 because Y002 sits in its child 华东大区, and choosing that child narrows the
    // list to Y002.
    salesmen->tvCls->setCurrentItem(node(*salesmen, QStringLiteral("【01】市场部")));
    EXPECT_EQ(knownOnly(Column(salesmen->rsData, "bm")), QStringLiteral("Y001,Y002"));  // with its sub-department's
    salesmen->tvCls->setCurrentItem(node(*salesmen, QStringLiteral("【0101】华东大区")));
    EXPECT_EQ(knownOnly(Column(salesmen->rsData, "bm")), QStringLiteral("Y002"));
}

TEST_F(BaseCodePickerTest, OutsideWarehouseListShowsTheWarehouseNameAndKeyMapCaptions) {
    LoginAs(Login::Dealer);
    auto p = picker("DEALER", "外库", 2);
    p->FormShow();
    EXPECT_EQ(Column(p->rsData, "mc"), (QStringList{"Orvane总部", "华东外库"}));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("选择外库"));
    EXPECT_EQ(p->DictKey, QStringLiteral("WK_LIST"));
    EXPECT_EQ(p->tvCls->topLevelItem(0)->text(0), QStringLiteral("区域"));
    // isVisibleTo is checked against the dialog, so it tests whether the checkbox itself is
    // hidden, even though the dialog was never shown.
    EXPECT_FALSE(p->chkUsed->isVisibleTo(p.get()));

    // Mode 0 hides the grid and shows only the tree. For key QY in this mode the title gains 分类.
    auto region = picker("QY", "区域", 0);
    region->FormShow();
    EXPECT_EQ(region->windowTitle(), QStringLiteral("选择区域分类"));
    EXPECT_TRUE(region->grd->isHidden());
    EXPECT_FALSE(region->tvCls->isHidden());
}

class SubtreeTest : public BaseCodePickerTest {
protected:
    // Runs the base suite setup before inserting, so the extra region rows are added on top of
    // what it prepares, once for every test in the suite. flbz 1 marks categories, sjid is the
    // parent, sjids is the ancestor path, and scbz 1 marks TX as deleted.
    static void SetUpTestSuite()
    {
        BaseCodePickerTest::SetUpTestSuite();
        // Categories T12 (with T1201 below it) and T123; a record in each, one deleted.
        Exec(QStringLiteral(
            "insert into qy (id, did, bm, mc, flbz, sjid, sjids, scbz) values "
            "('T12', '200', 'Q12', '华东', 1, '0', '0', 0), ('T1201', '200', 'Q1201', '浙江', 1, 'T12', '0.T12', 0), "
            "('T123', '200', 'Q123', '华南', 1, '0', '0', 0), ('TX', '200', 'QX', '已删', 1, '0', '0', 1), "
            "('R1', '200', 'R1', '杭州', 0, 'T12', '0.T12', 0), ('R2', '200', 'R2', '宁波', 0, 'T1201', '0.T12.T1201', 0), "
            "('R3', '200', 'R3', '广州', 0, 'T123', '0.T123', 0), ('R4', '200', 'R4', '孤儿', 0, 'TX', '0.TX', 0)"));
    }
};

// T12 and T123 share a text prefix, so a filter matching on the id's prefix would put R3 under 华东.
// The cases require that only the ancestry counts: Q12 gives R1,R2 and Q123 gives R3. R4, whose
// parent TX is deleted, still appears under the root.
TEST_F(SubtreeTest, CategoryListsItselfAndItsDescendantsNeverASiblingWithTheSamePrefix) {
    LoginAs(Login::Dealer);
    auto p = picker("QY", "区域", 2);
    p->FormShow();
    ASSERT_NE(node(*p, QStringLiteral("【Q12】华东")), nullptr);
    EXPECT_EQ(node(*p, QStringLiteral("【QX】已删")), nullptr);  // deleted categories are not in the tree
    EXPECT_EQ(node(*p, QStringLiteral("【Q1201】浙江"))->parent(), node(*p, QStringLiteral("【Q12】华东")));

    struct Case {
        const char* node;
        const char* filter;
        const char* expected;
    } cases[] = {
        {"【Q12】华东", "", "R1,R2"},
        {"【Q1201】浙江", "", "R2"},
        {"【Q123】华南", "", "R3"},
        {"区域分类", "", "R1,R2,R3,R4"},  // the root selects everything
        {"【Q12】华东", "2", "R2"},  // filter text (on the code, the first column) and category together
    };
    // Requests() counts server calls. It is sampled here so the loop can show that switching nodes
    // and typing filters never go back to the server.
    const qsizetype before = Requests();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.node) + "/" + c.filter);
        // The filter text is set before the node changes, so the node switch applies both at once.
        // Under Q12, rows R1 and R2 narrowed by "2" on bm leave only R2.
        p->edtvalue->setText(QString::fromUtf8(c.filter));
        p->tvCls->setCurrentItem(node(*p, QString::fromUtf8(c.node)));
        EXPECT_EQ(Column(p->rsData, "bm").join(u','), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(Requests(), before);  // the filter runs on the rows already loaded
    EXPECT_EQ(p->CBXFLD->currentData().toString(), QStringLiteral("bm"));

    p->tvCls->setCurrentItem(node(*p, QStringLiteral("【Q1201】浙江")));
    p->edtvalue->clear();
    // In mode 2 a record row is the pick. Its path is its sjids with its own id appended:
    // "0.T12.T1201" plus ".R2".
    p->BtOkClick();
    EXPECT_EQ(p->result(), QDialog::Accepted);
    EXPECT_EQ(p->ResultId, QStringLiteral("R2"));
    EXPECT_EQ(p->ResultBm, QStringLiteral("R2"));
    EXPECT_EQ(p->ResultMc, QStringLiteral("宁波"));
    EXPECT_EQ(p->ResultPath, QStringLiteral("0.T12.T1201.R2"));
}

TEST_F(SubtreeTest, PicksOfTheTreeAndRefusals) {
    LoginAs(Login::Dealer);
    auto p = picker("QY", "区域", 0);
    MessageRecorder boxes;
    p->FormShow();
    // With nothing selected, OK shows one message box and leaves the dialog not accepted.
    p->BtOkClick();  // nothing selected yet
    EXPECT_EQ(boxes.single().text, QStringLiteral("请先选择区域"));
    EXPECT_NE(p->result(), QDialog::Accepted);

    // The root is a valid pick. It has id "0" and path "0" and no name, because it carries no
    // bracketed code.
    p->tvCls->setCurrentItem(p->tvCls->topLevelItem(0));
    p->BtOkClick();
    EXPECT_EQ(p->result(), QDialog::Accepted);
    EXPECT_EQ(p->ResultId, QStringLiteral("0"));
    EXPECT_EQ(p->ResultPath, QStringLiteral("0"));
    EXPECT_TRUE(p->ResultMc.isEmpty());

    p->tvCls->setCurrentItem(node(*p, QStringLiteral("【Q1201】浙江")));
    p->BtOkClick();
    EXPECT_EQ(p->ResultId, QStringLiteral("T1201"));
    EXPECT_EQ(p->ResultPath, QStringLiteral("0.T12.T1201"));
    EXPECT_EQ(p->ResultBm, QStringLiteral("Q1201"));
    EXPECT_EQ(p->ResultMc, QStringLiteral("浙江"));

    p->tvCls->setCurrentItem(node(*p, QStringLiteral("【R2】宁波")));  // the region tree holds every row
    // The result is reset so the next assertion sees only the effect of the double click.
    p->setResult(0);
    p->tvClsDblClick();  // a leaf picks
    EXPECT_EQ(p->result(), QDialog::Accepted);
    EXPECT_EQ(p->ResultId, QStringLiteral("R2"));
    EXPECT_EQ(p->ResultPath, QStringLiteral("0.T12.T1201.R2"));

    QTreeWidgetItem* parent = node(*p, QStringLiteral("【Q12】华东"));
    parent->setExpanded(false);
    p->tvCls->setCurrentItem(parent);
    p->setResult(0);
    p->tvClsDblClick();  // a node with children opens
    EXPECT_TRUE(parent->isExpanded());
    EXPECT_NE(p->result(), QDialog::Accepted);

    // A fresh mode-1 picker is filtered with text that matches no row, so no row is current. The
    // message list is cleared first so single() sees only this refusal.
    auto grid = picker("QY", "区域", 1);
    grid->FormShow();
    grid->edtvalue->setText(QStringLiteral("无此区域"));
    boxes.clear();
    grid->BtOkClick();
    EXPECT_EQ(boxes.single().text, QStringLiteral("请先选择区域"));
}

TEST_F(BaseCodePickerTest, ShowModalReturnsThePickOfADealer) {
    LoginAs(Login::Dealer);
    auto p = picker("DEALER", "经销商", 2);
    // ShowModal runs its own event loop, and this zero-delay timer fires inside it once the dialog
    // is up. p is captured by reference, which stays valid because ShowModal is still on the
    // stack. A Down key in the filter edit moves the record from 1 to 2 before OK accepts it.
    QTimer::singleShot(0, p.get(), [&p] {
        QTest::keyClick(p->edtvalue, Qt::Key_Down);  // the filter edit moves the grid's cursor
        EXPECT_EQ(p->rsData.RecNo(), 2);
        p->BtOkClick();
    });
    ASSERT_EQ(p->ShowModal(), QDialog::Accepted);
    EXPECT_EQ(p->ResultId, QStringLiteral("201"));
    EXPECT_EQ(p->ResultPath, QStringLiteral("0.200.201"));  // dids + "." + id for dealers
    EXPECT_EQ(p->ResultMc, QStringLiteral("宁波医疗科技有限公司"));
    EXPECT_EQ(p->CBXFLD->currentData().toString(), QStringLiteral("mc"));  // names first for dealers
}

TEST_F(BaseCodePickerTest, PickFillsTheLookupEdit) {
    LoginAs(Login::Dealer);
    auto p = picker("CK", "仓库", 2);
    // PickInto shows the picker modally. Only on accept does it write SID, BM, MC and the text
    // into the edit, so cancelling leaves the typed text and no lookup.
    TRzButtonEdit edit;
    edit.setText(QStringLiteral("typed"));
    QTimer::singleShot(0, p.get(), [&p] { p->BtCanel->click(); });
    EXPECT_FALSE(p->PickInto(edit));  // cancelled: the edit keeps what it had
    EXPECT_EQ(edit.text(), QStringLiteral("typed"));
    EXPECT_FALSE(edit.HasLookup());

    QTimer::singleShot(0, p.get(), [&p] {
        // Locate moves rsData's cursor to the HZ02 row, so OK picks that row and not the first
        // one.
        EXPECT_TRUE(p->rsData.Locate({QStringLiteral("bm")}, {QString("HZ02")}));
        p->BtOkClick();
    });
    ASSERT_TRUE(p->PickInto(edit));
    EXPECT_EQ(edit.SID(), QStringLiteral("13"));
    EXPECT_EQ(edit.BM(), QStringLiteral("HZ02"));
    EXPECT_EQ(edit.MC(), QStringLiteral("杭州备用仓"));
    EXPECT_EQ(edit.text(), QStringLiteral("杭州备用仓"));

    TRzEdit byNumber;
    // Passing true fills the numeric ID instead of SID, so "13" becomes 13 and SID stays empty. A
    // key such as "x1" that is not a number becomes 0.
    p->FillLookup(byNumber, true);
    EXPECT_EQ(byNumber.ID(), 13);
    EXPECT_TRUE(byNumber.SID().isEmpty());
    p->ResultId = QStringLiteral("x1");
    p->FillLookup(byNumber, true);  // a key that is no number is none
    EXPECT_EQ(byNumber.ID(), 0);
}

TEST_F(BaseCodePickerTest, FavouriteHospitalsAreSetOnceAndFilterTheList) {
    LoginAs(Login::SubDealer);
    auto p = picker("YY", "医院", 2);
    p->FormShow();
    EXPECT_FALSE(p->chkUsed->isHidden());
    MessageRecorder boxes;
    p->rsData.Last();  // YY301
    // The same hospital is set twice. Both calls report success, yet the server holds a single
    // dealer_yy row, so a repeat adds no duplicate.
    p->btncyyyClick();
    p->btncyyyClick();
    EXPECT_EQ(boxes.texts(), (QStringList{"设置成功", "设置成功"}));
    EXPECT_EQ(central->scalar("mirovell", "select count(*) from dealer_yy where did='201' and yyid='7005'"), "1");
    // Checking chkUsed narrows rsData to the favourite hospitals, and unchecking it restores the
    // full list in code order.
    p->chkUsed->click();
    EXPECT_EQ(Column(p->rsData, "bm"), (QStringList{"YY201", "YY301"}));  // YY201 was usual already
    p->chkUsed->click();
    EXPECT_EQ(Column(p->rsData, "bm"), (QStringList{"YY001", "YY002", "YY101", "YY102", "YY201", "YY202", "YY301"}));
}

TEST_F(BaseCodePickerTest, DoctorPickerFollowsTheHospitalSetLastWithTheHeadOfficesDoctors) {
    // The doctors are placed so the cases can tell the rules apart. D1 (did 200) and D2 (did 0)
    // belong to hospital 1, D3 (did 201) also belongs to hospital 1, and D4 belongs to hospital 2.
    // The dealer login sees YS01 and YS02 but not YS03.
    Exec(QStringLiteral("insert into ys (id, did, bm, mc, flbz, sjid, sjids, scbz) values "
                        "('D1', '200', 'YS01', '张医生', 0, '1', '0.1', 0), ('D2', '0', 'YS02', '李医生', 0, '1', '0.1', 0), "
                        "('D3', '201', 'YS03', '王医生', 0, '1', '0.1', 0), ('D4', '200', 'YS04', '赵医生', 0, '2', '0.2', 0)"));
    LoginAs(Login::Dealer);
    auto p = picker("YS", "医生", 2);
    p->HospitalId = QStringLiteral("1");
    p->FormShow();
    EXPECT_EQ(Column(p->rsData, "bm"), (QStringList{"YS01", "YS02"}));
    // Changing HospitalId and calling FormShow again reloads the list, so the list follows the
    // latest hospital.
    p->HospitalId = QStringLiteral("2");
    p->FormShow();
    EXPECT_EQ(Column(p->rsData, "bm"), QStringList{"YS04"});
}

TEST_F(BaseCodePickerTest, CachedPickerAppliesEachCallersKeyCaptionAndMode) {
    LoginAs(Login::Dealer);
    // EnsurePicker creates the cached instance on its first call and returns the same object
    // afterwards, as the next line checks.
    TfrmSelectBaseCode& p = EnsurePicker(OutsideWarehousePicker);
    EXPECT_EQ(&EnsurePicker(OutsideWarehousePicker), &p);
    // Mimics a caller that sets key, caption and mode on the shared instance before showing it.
    const auto show = [&p](const char* key, const char* caption, uint8_t mode) {
        p.TableKey = QString::fromUtf8(key);
        p.ItemCaption = QString::fromUtf8(caption);
        p.SelectMode = mode;
        p.FormShow();
    };
    show("DEALER", "外库", 2);
    EXPECT_EQ(Column(p.rsData, "bm").join(u','), QStringLiteral("0,WK01"));

    // Showing again with the same key, caption and mode makes no server request.
    const qsizetype before = Requests();
    show("DEALER", "外库", 2);  // the same caller again: nothing is loaded
    EXPECT_EQ(Requests(), before);

    show("DEALER", "经销商", 2);  // another caller of the same instance gets its own list
    EXPECT_EQ(Column(p.rsData, "bm").join(u','), QStringLiteral("0,JXS02"));
    EXPECT_EQ(p.windowTitle(), QStringLiteral("选择经销商"));

    // This sorts on lxr, a field the outside-warehouse list lacks. The show that follows must
    // still succeed and switch to mode 0, with the grid hidden and the region title.
    p.rsData.SetSort(QStringLiteral("lxr desc"));  // a title-click sort on a field the next list does not have
    show("DEALER", "外库", 0);  // and its own mode
    EXPECT_TRUE(p.grd->isHidden());
    EXPECT_EQ(p.windowTitle(), QStringLiteral("选择区域"));

    show("DEALER", "外库", 2);
    EXPECT_FALSE(p.grd->isHidden());
    EXPECT_EQ(Column(p.rsData, "bm").join(u','), QStringLiteral("0,WK01"));

    show("DEALER", "经销商", 2);
    p.HeadWarehousesOnly = true;  // "重新加载" takes a changed switch
    // Reloading with HeadWarehousesOnly set replaces the dealer list with the head office's
    // warehouses.
    p.btnReloadClick();
    EXPECT_EQ(Column(p.rsData, "bm").join(u','), QStringLiteral("WK01,WK02,WK03"));  // the demo warehouses hang on the head office
    // FreePickers deletes the cached instance and sets its global pointer back to null.
    FreePickers();
    EXPECT_EQ(OutsideWarehousePicker, nullptr);
}

// The server URL is pointed at a port where nothing answers, and the working folder is moved to a
// temporary directory. Both are restored before the final FormShow.
TEST_F(BaseCodePickerTest, ServerFailureRaisesBeforeShowingAndTheNextShowLoads) {
    LoginAs(Login::Dealer);
    QTemporaryDir diagnostics;
    const QString folder = TWebDbTool::WorkingFolder();
    TWebDbTool::SetWorkingFolder(diagnostics.path());
    auto p = picker("CK", "仓库", 2);
    p->FormShow();
    const QString url = WebDbTool->Url();
    WebDbTool->SetUrl(QStringLiteral("http://127.0.0.1:1/ro?db=mirovell"));
    // Changing key and caption before ShowModal forces a load, which is the call that throws
    // DbError before the dialog becomes visible.
    p->TableKey = QStringLiteral("DEALER");
    p->ItemCaption = QStringLiteral("经销商");
    EXPECT_THROW(p->ShowModal(), DbError);
    EXPECT_FALSE(p->isVisible());
    ASSERT_NE(node(*p, QStringLiteral("仓库类别")), nullptr);  // the previous tree stays
    WebDbTool->SetUrl(url);
    TWebDbTool::SetWorkingFolder(folder);
    // After the URL is restored, FormShow loads the dealer list and its 区域 tree, so the failed
    // attempt left nothing marking that key as loaded.
    p->FormShow();
    EXPECT_EQ(Column(p->rsData, "bm").join(u','), QStringLiteral("0,JXS02"));
    EXPECT_NE(node(*p, QStringLiteral("区域")), nullptr);
}

// Five cached pickers are created. FreePickers must null DealerPicker, OutsideWarehousePicker,
// ProductPicker and ConsigneePicker2, but leave RegionPicker and ConsigneePicker alone.
TEST_F(BaseCodePickerTest, FreePickersFreesTheListedCachesOnly) {
    LoginAs(Login::Dealer);
    EnsurePicker(DealerPicker);
    EnsurePicker(RegionPicker);
    EnsurePicker(ProductPicker);
    EnsurePicker(ConsigneePicker2);
    EnsurePicker(ConsigneePicker);
    FreePickers();
    EXPECT_EQ(DealerPicker, nullptr);
    EXPECT_EQ(OutsideWarehousePicker, nullptr);
    EXPECT_EQ(ProductPicker, nullptr);
    EXPECT_EQ(ConsigneePicker2, nullptr);
    EXPECT_NE(RegionPicker, nullptr);
    EXPECT_NE(ConsigneePicker, nullptr);
    // The two pickers FreePickers keeps are deleted and nulled by hand, so later tests start with
    // no cached instances.
    delete RegionPicker;
    RegionPicker = nullptr;
    delete ConsigneePicker;
    ConsigneePicker = nullptr;
}

}  // namespace
