// Hospitals, doctors and surgery BOMs against centrald: the hospital list by region subtree, the editor's
// checks and its opener contract, the doctor page's usual hospitals and company doctors.
#include "masterdata/ufrmYY.h"
#include "masterdata/ufrmYyEdit.h"

#include "tests/masterdata/MasterdataFixture.h"
#include "tests/masterdata/RegionTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSplitter>

using namespace Qt::StringLiterals;

namespace {

// Each hospital test starts as head office account 0 with an empty xtrz, so the log counts checked
// later start from zero.
class HospitalTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        loginAs(u"0"_s, u"999"_s, u"admin888"_s);
        exec(u"delete from xtrz"_s);
    }
};

// kAll lists every seeded hospital code in the list's row order; it is the expected result
// whenever neither region nor name narrows the list.
const QStringList kAll{u"YY001"_s, u"YY002"_s, u"YY101"_s, u"YY102"_s, u"YY201"_s, u"YY202"_s, u"YY301"_s};

TEST_F(HospitalTest, TheListHoldsTheHospitalsOfTheRegionAndBelowItNeverOfASiblingSharingItsPrefix)
{
    auto page = OpenPage<TfrmYY>();
    // The hospital page has no new-category button.
    EXPECT_TRUE(page->btnNewCls.isNull());
    EXPECT_EQ(page->grd->Hint, u"YY_LIST"_s);
    page->LoadData();  // before the first selection
    EXPECT_EQ(ColumnOf(*page->rsData, u"bm"), kAll);
    // A case pairs a tree node ("-1" is the root) with the name filter's text and the expected
    // codes in row order; the last case shows that a lone quote in the name filter yields no rows
    // rather than an error.
    struct Case {
        const char* node;
        const char* name;
        QStringList codes;
    } cases[] = {
        {"-1", "", kAll},
        {"612", "", {u"YY001"_s, u"YY002"_s, u"YY101"_s, u"YY102"_s}},  // 12 and 1201, never 123
        {"6123", "", {u"YY201"_s, u"YY202"_s}},
        {"61201", "", {u"YY101"_s}},
        {"622", "", {u"YY301"_s}},
        {"6123", "鼓楼", {u"YY202"_s}},
        {"-1", "人民", {u"YY001"_s, u"YY102"_s, u"YY201"_s}},
        {"612", "'", {}},
    };
    // Each case sets the name filter before selecting the node and reloading, so both filters
    // apply to one query; SCOPED_TRACE tags any failure with the node.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        page->edtYYmc->setText(QString::fromUtf8(c.name));
        SelectNode(*page, QString::fromLatin1(c.node));
        page->LoadData();
        EXPECT_EQ(ColumnOf(*page->rsData, u"bm"), c.codes) << c.name;
    }
}

TEST_F(HospitalTest, TheEditorChecksRegionAndUniqueLiveNameAndStoresGradeAndKindAsText)
{
    // Hospital 7005 is marked deleted, so its name can be reused at the last save below.
    exec(u"update yy set scbz=1 where id='7005'"_s);
    auto page = OpenPage<TfrmYY>();
    SelectNode(*page, u"-1"_s);
    MessageRecorder boxes;
    // The region picker is replaced by a stub returning region 622 with its path; the previous
    // picker is kept and restored after the dialog closes.
    const CategoryPicker previous = SetCategoryPicker([](const QString& table, const QString& caption) {
        EXPECT_EQ(table, u"QY"_s);
        EXPECT_EQ(caption, u"区域"_s);
        return std::optional<PickedCategory>(PickedCategory{u"622"_s, u"0.621.622"_s, u"广东区"_s});
    });
    {
        ModalScript script([](QDialog& d) {
            auto& e = dynamic_cast<TfrmYyEdit&>(d);
            e.FormShow();
            EXPECT_EQ(e.edtQY->text(), QString());  // from the root: no region
            EXPECT_EQ(e.edtDj->currentText(), u"三甲"_s);
            EXPECT_EQ(e.edtXz->currentText(), u"公立"_s);
            // With every field empty, the three missing-field messages come in one box, joined by
            // \r\n.
            e.btnOkClick();
            e.edtBm->setText(u"YY401"_s);
            e.edtMc->setText(u"江苏省人民医院"_s);
            // Code and name are now filled, so only the region message remains.
            e.btnOkClick();
            e.edtQYButtonClick();
            // The stub has set region 622, and the save is now refused because a live hospital
            // already has this name.
            e.btnOkClick();
            e.edtMc->setText(u"广州骨科专科医院"_s);  // the name of a deleted hospital
            e.edtDj->setCurrentText(u"二乙"_s);
            e.edtXz->setCurrentText(u"私立"_s);
            e.btnOkClick();
            // After a successful save the region is cleared, while grade and kind keep their
            // choices.
            EXPECT_EQ(e.edtQY->SID(), QString());
            EXPECT_EQ(e.edtDj->currentText(), u"二乙"_s);  // kept for the next hospital
            // Rejecting the dialog does not undo the save that already happened inside it.
            return int(QDialog::Rejected);
        });
        page->btnNewDtlClick();
    }
    SetCategoryPicker(previous);
    EXPECT_EQ(boxes.texts(), (QStringList{u"医院编码不能为空\r\n医院名称不能为空\r\n所属区域不能为空"_s, u"所属区域不能为空"_s,
                                          u"该医院名称已经存在"_s, u"保存成功"_s}));
    // The row gets the login's company as did, and the picked region as sjid, sjids, qyid and
    // qymc; grade and kind are stored as their displayed text.
    EXPECT_EQ(scalar("select did || '|' || sjid || '|' || sjids || '|' || dj || '|' || xz || '|' || qyid || '|' || qymc "
                     "from yy where bm='YY401'"),
              u"0|622|0.621.622|二乙|私立|622|广东区"_s);
    EXPECT_EQ(scalar("select count(*) from xtrz where cz='新增医院' and bmc='yy'"), u"1"_s);
}

TEST_F(HospitalTest, ARegionNodePresetsTheRegionAndAnEditKeepsItsOwnName)
{
    auto page = OpenPage<TfrmYY>();
    // Selecting node 612 presets the new hospital's region: its name, its id as SID and its path
    // as BM.
    SelectNode(*page, u"612"_s);
    MessageRecorder boxes;
    {
        ModalScript script([](QDialog& d) {
            auto& e = dynamic_cast<TfrmYyEdit&>(d);
            e.FormShow();
            EXPECT_EQ(e.edtQY->text(), u"浙江区"_s);
            EXPECT_EQ(e.edtQY->SID(), u"612"_s);
            EXPECT_EQ(e.edtQY->BM(), u"0.611.612"_s);
            return int(QDialog::Rejected);
        });
        page->btnNewDtlClick();
    }
    MoveToRow(*page->rsData, u"bm", u"YY102"_s);
    {
        ModalScript script([](QDialog& d) {
            auto& e = dynamic_cast<TfrmYyEdit&>(d);
            e.FormShow();
            EXPECT_EQ(e.windowTitle(), u"医院修改"_s);
            EXPECT_EQ(e.edtMc->text(), u"杭州市第一人民医院"_s);
            EXPECT_EQ(e.edtQY->text(), u"浙江区"_s);
            // Only the code changes; the saved row keeps its own region path and name, as the
            // query below shows.
            e.edtBm->setText(u"YY102A"_s);
            e.btnOkClick();
            return e.result();
        });
        page->btnEditClick();
    }
    EXPECT_EQ(boxes.texts(), QStringList{u"保存成功"_s});
    EXPECT_EQ(scalar("select bm || '|' || sjids || '|' || qymc from yy where id='7002'"), u"YY102A|0.611.612|浙江区"_s);
    // The list is reloaded after the edit, so the new code appears in it.
    EXPECT_TRUE(ColumnOf(*page->rsData, u"bm").contains(u"YY102A"_s));

    boxes.clear();
    boxes.answer({true});
    MoveToRow(*page->rsData, u"bm", u"YY102A"_s);
    page->btnDelClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"确实要删除该医院吗?"_s});
    // Deletion only sets scbz to 1, and the log entry carries the hospital id as dyid.
    EXPECT_EQ(scalar("select scbz from yy where id='7002'"), u"1"_s);
    EXPECT_EQ(scalar("select cz || '|' || dyid from xtrz where cz='删除医院'"), u"删除医院|7002"_s);
}

TEST_F(HospitalTest, TheDoctorPageShowsUsualHospitalsAndOnlyTheCompanysDoctors)
{
    // Dealer JXS01 sees doctors of its own company only.
    loginAs(u"JXS01"_s, u"999"_s, u"jxs1001"_s);
    auto page = OpenPage<TfrmYS>();
    // Usual hospitals only is on at first, and the hospital list stays closed until a tree node is
    // selected.
    EXPECT_TRUE(page->chkUsed->isChecked());
    EXPECT_FALSE(page->rsData2->Active());
    SelectNode(*page, u"-1"_s);
    // Only this company's usual hospitals are listed, and the doctor list stays empty until a
    // hospital is clicked.
    EXPECT_EQ(ColumnOf(*page->rsData2, u"bm"), (QStringList{u"YY101"_s, u"YY102"_s}));
    EXPECT_EQ(page->rsData->RecordCount(), 0);
    // Unchecking reloads the hospital list with every hospital.
    page->chkUsed->click();
    EXPECT_EQ(ColumnOf(*page->rsData2, u"bm"), kAll);
    SelectNode(*page, u"6123"_s);
    EXPECT_EQ(ColumnOf(*page->rsData2, u"bm"), (QStringList{u"YY201"_s, u"YY202"_s}));

    SelectNode(*page, u"612"_s);
    MoveToRow(*page->rsData2, u"id", u"7001"_s);
    // The cell click loads the doctors of the current hospital, 7001.
    page->grdyyCellClick();
    EXPECT_EQ(ColumnOf(*page->rsData, u"mc"), (QStringList{u"张伟"_s, u"李娜"_s}));  // not 刘洋 of JXS02

    MessageRecorder boxes;
    {
        ModalScript script([](QDialog& d) {
            // The doctor editor is a TfrmBaseCodeEdit whose category field shows the current
            // hospital's name.
            auto& e = dynamic_cast<TfrmBaseCodeEdit&>(d);
            e.FormShow();
            EXPECT_EQ(e.edtfl->text(), u"浙大附属第二医院"_s);
            e.edtBm->setText(u"YS05"_s);
            e.edtMc->setText(u"周医生"_s);
            e.btnOkClick();
            return int(QDialog::Rejected);
        });
        page->btnNewDtlClick();
    }
    EXPECT_EQ(boxes.texts(), QStringList{u"保存成功"_s});
    // The doctor is stored under company 200, with hospital 7001 as both sjid and sjids.
    EXPECT_EQ(scalar("select did || '|' || sjid || '|' || sjids from ys where bm='YS05'"), u"200|7001|7001"_s);
    EXPECT_EQ(ColumnOf(*page->rsData, u"mc").size(), 3);

    // The splitter's sizes are only laid out after the page is shown and pending events are
    // processed.
    page->resize(1200, 600);
    page->show();
    QCoreApplication::processEvents();
    const QList<int> sizes = page->Splitter1->sizes();
    ASSERT_EQ(sizes.size(), 3);
    EXPECT_EQ(sizes.value(0), 300);  // a quarter for the tree
    EXPECT_EQ(sizes.value(2), 400);  // a third for the doctors
}

}  // namespace
