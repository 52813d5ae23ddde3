// Warehouses and salesmen against centrald: system warehouses untouchable, the reserved code marker, codes
// stored as typed, one default warehouse per company; a renamed salesman renamed in the dealers naming him.
#include "masterdata/ufrmBmYwy.h"
#include "masterdata/ufrmCk.h"
#include "masterdata/ufrmCkEdit.h"

#include "tests/masterdata/MasterdataFixture.h"

#include <QCheckBox>
#include <QTreeWidget>

namespace {

// Logs in as an operator of company 200, the company that defaults() reads. xtrz is emptied so
// each log assertion counts only lines written by the test.
class CkTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        loginAs(QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001"));
        exec(QStringLiteral("delete from xtrz"));
    }
    // Scans the 1-based records and leaves the cursor on the first match. If no record matches,
    // FAIL returns from this helper only and the cursor stays on the last row.
    static void moveTo(data::DataSet& ds, const QString& field, const QString& value)
    {
        for (int i = 1; i <= ds.RecordCount(); ++i) {
            ds.SetRecNo(i);
            if (ds.FieldByName(field).AsString() == value) return;
        }
        FAIL() << value.toStdString();
    }
    // Gives the sorted, comma-joined codes of company 200's default warehouses, or an empty string
    // when none is flagged.
    QString defaults() { return scalar("select group_concat(bm, ',') from (select bm from ck where did='200' and mrbz=1 order by bm)"); }
};

TEST_F(CkTest, SystemWarehousesAreNeitherEditedNorDeleted)
{
    auto page = OpenPage<TfrmCk>();
    EXPECT_EQ(page->rsData->RecordCount(), 4);
    // For each system warehouse, both edit and delete are refused with a box. The never-script
    // fails the test if any editor opens.
    for (const char* id : {"200QXCK", "200JCKC"}) {
        moveTo(*page->rsData, QStringLiteral("id"), QString::fromLatin1(id));
        MessageRecorder boxes;
        ModalScript never([](QDialog&) -> int {
            ADD_FAILURE() << "no editor for a system warehouse";
            return 0;
        });
        page->btnEditClick();
        page->btnDelClick();
        EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("此仓库不能修改"), QStringLiteral("此仓库不能删除")}));
    }
    EXPECT_EQ(scalar("select count(*) from ck where did='200' and scbz=0"), QStringLiteral("4"));
}

TEST_F(CkTest, CodesAreCheckedStoredAsTypedAndOneWarehouseIsTheDefault)
{
    // Taken before the save so the flag changes can be shown to stay within company 200.
    const QString otherDefaults = scalar("select count(*) from ck where did<>'200' and mrbz=1");
    auto page = OpenPage<TfrmCk>();
    MessageRecorder boxes;
    {
        ModalScript script([](QDialog& d) {
            auto& e = static_cast<TfrmCkEdit&>(d);
            e.FormShow();
            EXPECT_EQ(e.windowTitle(), QStringLiteral("仓库新增"));
            // These are refused in order: a code of only spaces, a name of only spaces, and the
            // reserved code AQXB. Each refusal gives one box, matching the first three texts
            // below.
            const std::pair<const char*, const char*> refused[] = {{"   ", "甲"}, {"03", " "}, {"AQXB", "甲"}};
            for (const auto& [code, name] : refused) {
                e.edtBm->setText(QString::fromUtf8(code));
                e.edtMc->setText(QString::fromUtf8(name));
                e.btnOkClick();
            }
            // " aqxb" differs from AQXB by case and a leading space, so it passes. It is saved
            // exactly as typed.
            e.edtBm->setText(QStringLiteral(" aqxb"));
            e.edtMc->setText(QStringLiteral("三号仓"));
            e.edtmr->setChecked(true);
            e.btnOkClick();
            EXPECT_TRUE(e.edtmr->isChecked());  // kept for the next warehouse
            return int(QDialog::Rejected);
        });
        page->btnNewDtlClick();
    }
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("仓库编码不能为空"), QStringLiteral("仓库名称不能为空"),
                                          QStringLiteral("仓库编码错误"), QStringLiteral("保存成功")}));
    // The new warehouse is a top-level one, with sjid and sjids both '0'.
    EXPECT_EQ(scalar("select count(*) from ck where bm=' aqxb' and did='200' and sjid='0' and sjids='0'"), QStringLiteral("1"));
    EXPECT_EQ(defaults(), QStringLiteral(" aqxb"));  // HZ01 gave up the flag in the same request
    EXPECT_EQ(scalar("select count(*) from ck where did<>'200' and mrbz=1"), otherDefaults);  // other companies keep theirs
    EXPECT_EQ(scalar("select cz || '/' || bmc from xtrz"), QStringLiteral("新增仓库/ck"));
    // The list is reloaded after the save and now holds the new row.
    EXPECT_EQ(page->rsData->RecordCount(), 5);

    boxes.clear();
    moveTo(*page->rsData, QStringLiteral("bm"), QStringLiteral("HZ02"));
    // The id is read before the editor runs, because the list reloads after each save and the
    // cursor may move.
    const QString hz02 = page->rsData->FieldByName(u"id").AsString();
    {
        ModalScript script([](QDialog& d) {
            auto& e = static_cast<TfrmCkEdit&>(d);
            e.FormShow();
            EXPECT_EQ(e.edtMc->text(), QStringLiteral("杭州备用仓"));
            EXPECT_FALSE(e.edtmr->isChecked());
            // A single quote in the name must reach the table unchanged.
            e.edtMc->setText(QStringLiteral("杭州'备用仓"));
            e.edtmr->setChecked(true);
            e.btnOkClick();
            return e.result();
        });
        page->btnEditClick();
    }
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("保存成功")});
    // Ticking the default on HZ02 takes the flag away from " aqxb".
    EXPECT_EQ(defaults(), QStringLiteral("HZ02"));
    EXPECT_EQ(scalar(QStringLiteral("select mc from ck where id='%1'").arg(hz02)), QStringLiteral("杭州'备用仓"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from xtrz where cz='修改仓库' and dyid='%1'").arg(hz02)), QStringLiteral("1"));

    // Unticking the default leaves the company without one; nothing else changes.
    moveTo(*page->rsData, QStringLiteral("bm"), QStringLiteral("HZ02"));
    {
        ModalScript script([](QDialog& d) {
            auto& e = static_cast<TfrmCkEdit&>(d);
            e.FormShow();
            EXPECT_TRUE(e.edtmr->isChecked());
            e.edtmr->setChecked(false);
            e.btnOkClick();
            return e.result();
        });
        page->btnEditClick();
    }
    EXPECT_EQ(defaults(), QString());
}

TEST_F(CkTest, DeletingAWarehouseFlagsIt)
{
    auto page = OpenPage<TfrmCk>();
    // HZ02 is neither a system warehouse nor the default, so the delete is only asked about once
    // and then applied.
    moveTo(*page->rsData, QStringLiteral("bm"), QStringLiteral("HZ02"));
    MessageRecorder boxes;
    boxes.answer({true});
    page->btnDelClick();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("确实要删除该仓库吗?")});
    // Deleting sets scbz to 1 and keeps the row. The list drops the row and goes back to three.
    EXPECT_EQ(scalar("select scbz from ck where bm='HZ02'"), QStringLiteral("1"));
    EXPECT_EQ(page->rsData->RecordCount(), 3);
}

TEST_F(CkTest, ARenamedSalesmanIsRenamedInTheDealersThatNameHim)
{
    loginAs(QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("admin888"));
    auto page = OpenPage<TfrmBmYwy>();
    QTreeWidgetItem* root = page->tvCls->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), QStringLiteral("部门"));
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("【01】市场部"));
    // Selecting the node is enough to reload the grid. The department's salesmen and those of the
    // region below it make two rows.
    page->tvCls->setCurrentItem(root->child(0));  // 市场部 and 华东大区 below it
    EXPECT_EQ(page->rsData->RecordCount(), 2);
    moveTo(*page->rsData, QStringLiteral("mc"), QStringLiteral("陈刚"));
    page->grd->setFocus();
    {
        ModalScript script([](QDialog& d) {
            auto& e = static_cast<TfrmBaseCodeEdit&>(d);
            e.FormShow();
            e.edtMc->setText(QStringLiteral("陈'刚强"));
            e.btnOkClick();
            return e.result();
        });
        MessageRecorder boxes;
        page->btnEditClick();
        EXPECT_EQ(boxes.single().text, QStringLiteral("保存成功"));
    }
    // Both dealer rows naming salesman 512 as dqjlid get the new name in dqjlmc, quote included.
    // qyjlmc, a different person, is unchanged.
    EXPECT_EQ(scalar("select group_concat(dqjlmc || '/' || qyjlmc, ',') from dealer where dqjlid='512'"),
              QStringLiteral("陈'刚强/赵敏,陈'刚强/赵敏"));
    EXPECT_EQ(scalar("select mc from ry where id='512'"), QStringLiteral("陈'刚强"));
}

}  // namespace
