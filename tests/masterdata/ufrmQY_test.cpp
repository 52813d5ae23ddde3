// Regions and provinces against centrald: the parent choice per level, a move carrying the whole subtree
// (regions, hospitals, doctors, provinces, dealers), the delete refusals, and the province page's tree.
#include "masterdata/ufrmQY.h"
#include "masterdata/ufrmQyEdit.h"
#include "masterdata/ufrmYY.h"

#include "tests/masterdata/MasterdataFixture.h"
#include "tests/masterdata/RegionTestSupport.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

// Fixture logged in as company 0 for the region, hospital and province pages.
class RegionTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        loginAs(u"0"_s, u"999"_s, u"admin888"_s);
    }
    // Returns "sjid|sjids" for one row. The table and id are pasted into the SQL, so only the
    // literals of these tests go through it.
    QString pathOf(const char* table, const char* id)
    {
        return scalar(QStringLiteral("select sjid || '|' || sjids from %1 where id='%2'").arg(QLatin1String(table), QLatin1String(id)));
    }
};

// Lists a combo's item texts in display order, for comparing the parent choices as a whole.
QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

TEST_F(RegionTest, TheParentIsOfferedAmongTheLiveRegionsOfTheCurrentParentsLevel)
{
    // Region 699 is deleted (scbz 1) and 698 belongs to company 200. Neither may be offered as a
    // parent.
    exec(u"insert into qy (id, did, bm, mc, flbz, sjid, sjids, scbz) values ('699', '0', '99', '撤销区', 1, '0', '0', 1), "
         "('698', '200', '98', '别家区', 1, '0', '0', 0)"_s);
    auto page = OpenPage<TfrmQY>();
    QTreeWidgetItem* root = page->tvCls->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), u"区域分类"_s);
    EXPECT_EQ(root->childCount(), 2);  // 华东大区 and 华南大区
    // The region page shows only the tree: no grid and no detail-new button.
    EXPECT_FALSE(page->GridVisible());
    EXPECT_TRUE(page->btnNewDtl.isNull());

    // Each case names the node to edit, the parent choices expected in the editor, and the one
    // preselected.
    struct Case {
        const char* node;
        QStringList offered;
        const char* chosen;
    } cases[] = {
        {"611", {u"区域分类"_s}, "区域分类"},                    // top level: stays at the top
        {"612", {u"华东大区"_s, u"华南大区"_s}, "华东大区"},     // not the deleted nor another company's
        {"612301", {u"浙江区"_s, u"江苏区"_s}, "江苏区"},  // the parent and its siblings
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        SelectNode(*page, QString::fromLatin1(c.node));
        bool shown = false;
        // The script calls FormShow itself because the dialog is not really shown. The shown flag
        // proves the editor opened at all, and Rejected keeps every case from saving.
        ModalScript script([&](QDialog& d) {
            auto& e = dynamic_cast<TfrmQyEdit&>(d);
            e.FormShow();
            shown = true;
            EXPECT_EQ(e.windowTitle(), u"区域修改"_s);
            EXPECT_EQ(Items(*e.edtSjfl), c.offered);
            EXPECT_EQ(e.edtSjfl->currentText(), QString::fromUtf8(c.chosen));
            return int(QDialog::Rejected);
        });
        page->btnEditClick();
        EXPECT_TRUE(shown);
    }
}

TEST_F(RegionTest, NewAndEditActOnlyWhileTheTreeHasTheFocusAndNewRegionsGoUnderTheSameParent)
{
    auto page = OpenPage<TfrmQY>();
    SelectNode(*page, u"611"_s);
    // With focus in the grid, neither new nor edit may open an editor; the never script fails the
    // test if either does.
    FocusIn(page->grd);
    {
        ModalScript never([](QDialog&) -> int {
            ADD_FAILURE() << "no editor without the tree's focus";
            return 0;
        });
        page->btnNewClsClick();
        page->btnEditClick();
    }
    FocusIn(page->tvCls);
    MessageRecorder boxes;
    // One editor session first saves with empty fields, then saves twice. The dialog stays open
    // after each save, and both new regions must take the parent 611 preselected at open.
    ModalScript script([](QDialog& d) {
        auto& e = dynamic_cast<TfrmQyEdit&>(d);
        e.FormShow();
        EXPECT_EQ(e.edtSjfl->currentText(), u"华东大区"_s);
        e.btnOkClick();
        for (const char* code : {"13", "14"}) {
            e.edtBm->setText(QString::fromLatin1(code));
            e.edtMc->setText(u"区"_s + QString::fromLatin1(code));
            e.btnOkClick();
        }
        return int(QDialog::Rejected);
    });
    page->btnNewClsClick();
    // Both empty-field errors come in one box, joined by CRLF.
    EXPECT_EQ(boxes.texts(), (QStringList{u"区域编码不能为空\r\n区域名称不能为空"_s, u"保存成功"_s, u"保存成功"_s}));
    EXPECT_EQ(scalar("select group_concat(bm || '@' || sjid || '|' || sjids || '|' || flbz, ',') from "
                     "(select * from qy where bm in ('13', '14') order by bm)"),
              u"13@611|0.611|1,14@611|0.611|1"_s);
    // The tree is refreshed after saving, so the newer region already has a node.
    EXPECT_NE(FindNode(page->tvCls, scalar("select id from qy where bm='14'")), nullptr);
}

TEST_F(RegionTest, MovingARegionCarriesEveryRegionHospitalDoctorProvinceAndDealerBelowIt)
{
    // A doctor under hospital 7004 and dealer 201 moved into 612301 make the subtree reach four
    // levels and more than one table.
    exec(u"insert into ys (id, did, bm, mc, flbz, sjid, sjids, scbz) values "
         "('7199', '200', 'YS09', '赵医生', 0, '7004', '0.611.6123.612301.7004', 0)"_s);
    exec(u"update dealer set sjid='612301', sjids='0.611.6123.612301' where id='201'"_s);
    auto page = OpenPage<TfrmQY>();
    SelectNode(*page, u"6123"_s);
    MessageRecorder boxes;
    ModalScript script([](QDialog& d) {
        auto& e = dynamic_cast<TfrmQyEdit&>(d);
        e.FormShow();
        // Moving 6123 from 611 to 621 should rewrite every sjids that starts with "0.611.6123" to
        // start with "0.621.6123".
        e.edtSjfl->setCurrentIndex(e.edtSjfl->findText(u"华南大区"_s));
        e.btnOkClick();
        return e.result();
    });
    page->btnEditClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"保存成功"_s});
    // Each row gives a table, an id and the expected "sjid|sjids" after the move.
    struct Row {
        const char* table;
        const char* id;
        const char* path;
    } rows[] = {
        {"qy", "6123", "621|0.621"},
        {"qy", "612301", "6123|0.621.6123"},
        {"yy", "7003", "6123|0.621.6123"},
        {"yy", "7004", "612301|0.621.6123.612301"},
        {"ys", "7199", "7004|0.621.6123.612301.7004"},
        {"ys", "7105", "7003|7003"},  // a doctor filed by the hospital id alone keeps it
        {"ss", "7203", "6123|0.621.6123"},
        {"dealer", "201", "612301|0.621.6123.612301"},
        {"yy", "7002", "612|0.611.612"},  // the sibling 12 shares the prefix and stays
        {"qy", "61201", "612|0.611.612"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(pathOf(r.table, r.id), QString::fromLatin1(r.path)) << r.table << " " << r.id;
    // The whole move is logged once, under table name QY.
    EXPECT_EQ(scalar("select count(*) from xtrz where cz='修改区域' and bmc='QY'"), u"1"_s);
    EXPECT_EQ(FindNode(page->tvCls, u"6123"_s)->parent(), FindNode(page->tvCls, u"621"_s));

    auto hospitals = OpenPage<TfrmYY>();
    SelectNode(*hospitals, u"621"_s);
    // The hospital page under 621 now also lists the hospital that came with 6123's subtree.
    EXPECT_EQ(ColumnOf(*hospitals->rsData, u"bm"), (QStringList{u"YY201"_s, u"YY202"_s, u"YY301"_s}));
}

TEST_F(RegionTest, ARegionIsDeletedOnlyAsALeafThatNothingLiveNames)
{
    // 623 is a fresh leaf under 621 with nothing attached, so it can be deleted.
    exec(u"insert into qy (id, did, bm, mc, flbz, sjid, sjids, scbz) values ('623', '0', '23', '海南区', 1, '621', '0.621', 0)"_s);
    exec(u"update yy set scbz=1 where id='7005'"_s);
    exec(u"update dealer set scbz=1 where id='120'"_s);  // the demo's outside warehouse WK03 stands in 广东区 too
    // The cases run in order on the same page. The second 622 case deletes its province first, so
    // it succeeds where the first 622 case was refused.
    struct Case {
        const char* node;
        const char* setup;  // run before the delete
        QStringList boxes;
        const char* scbz;
    } cases[] = {
        {"611", "", {u"请先选择末级节点"_s}, "0"},
        {"61201", "", {u"已经有明细数据,不能删除"_s}, "0"},                 // a dealer, a hospital, a province
        {"622", "", {u"已经有明细数据,不能删除"_s}, "0"},                   // its province is live
        {"612301", "", {u"已经有明细数据,不能删除"_s}, "0"},                // a hospital
        {"622", "update ss set scbz=1 where id='7204'", {u"确实要删除区域分类 类别‘广东区‘ 吗?"_s}, "1"},
        {"623", "", {u"确实要删除区域分类 类别‘海南区‘ 吗?"_s}, "1"},
    };
    auto page = OpenPage<TfrmQY>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // An empty setup string means no SQL is run for that case.
        if (*c.setup)
            exec(QString::fromLatin1(c.setup));
        SelectNode(*page, QString::fromLatin1(c.node));
        MessageRecorder boxes;
        // Only the cases expected to delete get a yes to the confirmation. The others must stop
        // before any question.
        if (QString::fromLatin1(c.scbz) == u"1")
            boxes.answer({true});
        page->btnDelClick();
        EXPECT_EQ(boxes.texts(), c.boxes);
        // A delete sets scbz to 1 rather than removing the row. A refusal leaves it at 0.
        EXPECT_EQ(scalar(QStringLiteral("select scbz from qy where id='%1'").arg(QLatin1String(c.node))), QLatin1String(c.scbz));
    }
    // The deleted region's node leaves the tree.
    EXPECT_EQ(FindNode(page->tvCls, u"623"_s), nullptr);
}

TEST_F(RegionTest, ProvincesFollowTheRegionSubtreeAndTheTreeIsNotEditedThere)
{
    auto page = OpenPage<TfrmSS>();
    EXPECT_EQ(page->grd->Hint, u"SS_LIST"_s);
    EXPECT_TRUE(page->btnNewCls.isNull());
    // The province page opens with the whole region tree expanded.
    EXPECT_TRUE(FindNode(page->tvCls, u"612"_s)->isExpanded());  // the whole tree open
    // Each region node lists the provinces of its whole subtree: 612 includes the city under 61201
    // but nothing from 6123.
    const struct {
        const char* node;
        QStringList names;
    } cases[] = {
        {"612", {u"浙江省"_s, u"杭州市"_s}},  // never the sibling 123's
        {"6123", {u"江苏省"_s}},
        {"621", {u"广东省"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        SelectNode(*page, QString::fromLatin1(c.node));
        EXPECT_EQ(ColumnOf(*page->rsData, u"mc"), c.names);
    }
    SelectNode(*page, u"61201"_s);
    MessageRecorder boxes;
    // On the province page, edit and delete on a region node open nothing, show no box and leave
    // the region's scbz at 0.
    ModalScript never([](QDialog&) -> int {
        ADD_FAILURE() << "regions are edited on the region page";
        return 0;
    });
    page->btnEditClick();
    page->btnDelClick();
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(scalar("select scbz from qy where id='61201'"), u"0"_s);
}

}  // namespace
