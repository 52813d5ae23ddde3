// Service packages and the feedback query against centrald: the code test over products and every package,
// the line checks that write nothing, the lines renumbered on an edit, the pictures of a package, and the
// feedback between two dates.
#include "masterdata/ufrmAppFwb.h"
#include "masterdata/ufrmAppFwbEdit.h"
#include "masterdata/ufrmAppXxfkcx.h"

#include "controls/RzEdit.h"
#include "tests/masterdata/MasterdataFixture.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QLabel>

namespace {

class AppFwbTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        loginAs("WK01", "999", "wk2026");
        page = OpenPage<TfrmAppFwb>();
    }
    void TearDown() override
    {
        page.reset();
        MasterdataTest::TearDown();
    }
    // Walks every item of the tree, stops at the first whose node Id equals id, selects it and
    // then calls tvClsClick directly, as a user's click would. If no item matches, the ASSERT
    // returns from this helper only and the calling test carries on.
    void click(const QString& id)
    {
        QTreeWidgetItemIterator it(page->tvCls);
        for (; *it; ++it)
            if (AppNodeOf(*it).Id == id) break;
        ASSERT_TRUE(*it) << id.toStdString();
        page->tvCls->setCurrentItem(*it);
        page->tvClsClick();
    }
    // Opens the editor (new, or the package of the grid's row RecNo), runs Script in it.
    void edit(int RecNo, const std::function<void(TfrmAppFwbEdit&)>& script)
    {
        // The dialog is cast by reference, so a dialog of any other type throws std::bad_cast. The
        // script always returns Rejected, so any save has to happen inside the script itself. s
        // lives for the whole call, so it is in place when the handler below opens the dialog.
        ModalScript s([&](QDialog& d) {
            script(dynamic_cast<TfrmAppFwbEdit&>(d));
            return int(QDialog::Rejected);
        });
        // RecNo 0 asks for a new package. Any other value is a 1-based row of rsData, which is
        // made current before the double-click opens it for editing.
        if (RecNo == 0) {
            page->btnNewDtlClick();
        } else {
            page->rsData->SetRecNo(RecNo);
            page->grdDblClick();
        }
    }
    // Appends one detail row and posts it at once. A code of "" leaves the product empty and a qty
    // of 0 leaves the quantity zero, which is how the line checks are driven.
    static void addLine(TfrmAppFwbEdit& e, const char* code, const char* name, int qty)
    {
        e.tbldtl->Append();
        e.tbldtl->FieldByName(u"cpbm").SetString(QString::fromUtf8(code));
        e.tbldtl->FieldByName(u"cpmc").SetString(QString::fromUtf8(name));
        e.tbldtl->FieldByName(u"sl").SetInteger(qty);
        e.tbldtl->Post();
    }
    // Gives one "xh:cpbm:sl:did" entry per line of the package, ordered by xh and comma-joined.
    // For example, package 7301 reads "1:S1001:4:100,2:S1002:2:100".
    QString lines(const QString& fwbid)
    {
        return scalar("select group_concat(xh || ':' || cpbm || ':' || sl || ':' || did, ',') from "
                      "(select * from fwbcp where fwbid='" + fwbid + "' order by xh)");
    }
    std::unique_ptr<TfrmAppFwb> page;
};

TEST_F(AppFwbTest, TreeListsMidClassesAndTheCompanysOwnPackages)
{
    // Querying twice must still give two top-level items, so a second query rebuilds the tree
    // rather than adding to it.
    page->btnCxClick();
    page->btnCxClick();
    ASSERT_EQ(page->tvCls->topLevelItemCount(), 2);  // 关节 has no mid class
    EXPECT_EQ(page->tvCls->topLevelItem(0)->text(0), "【01】脊柱");
    EXPECT_EQ(page->tvCls->topLevelItem(0)->childCount(), 2);
    // 7001 is a large class of this company. Its one row shows that packages of other companies
    // under the same class are left out.
    click("7001");
    EXPECT_EQ(page->rsData->RecordCount(), 1);  // not the head office's package
    click("7013");
    ASSERT_EQ(page->rsData->RecordCount(), 1);
    // A cell click loads the current package's lines into rsData2. The models are sorted so that
    // the row order does not matter.
    page->grdCellClick();
    QStringList models;
    for (int r = 0; r < page->rsData2->RecordCount(); ++r) models << page->rsData2->StringAt(r, page->rsData2->FieldIndex(u"xho"));
    models.sort();
    EXPECT_EQ(models, (QStringList{"CS-4030", "DR-32", "LCP-8"}));
    // Package 7013 has no pictures, so the picture pane is either closed or empty.
    EXPECT_FALSE(page->Pictures->IsOpen() && page->Pictures->rsData3->RecordCount() > 0);

    // With the large class 7001 selected, asking for a new package is refused with a box and no
    // editor opens.
    MessageRecorder boxes;
    click("7001");
    page->btnNewDtlClick();
    EXPECT_EQ(boxes.texts(), QStringList{"请选择一个中类"});
}

// The cases run in order against one database, so the last case's save is what the queries below
// read. Row 1 under 7012 is package 7301, the one that keeps its lines. Codes are checked against
// product codes and against packages of every company, deleted ones included. When editing, only
// the package's own code is allowed to repeat.
TEST_F(AppFwbTest, CodeMustBeNewAmongProductsAndAllPackages)
{
    click("7012");
    struct Case {
        const char* name;
        int recNo;  // 0 new
        const char* code;
        QStringList boxes;
    } cases[] = {
        {"a product's code", 0, "S1001", {"编码已经存在"}},
        {"a deleted package of the head office", 0, "FWB-ZB01", {"编码已经存在"}},
        {"another package of the company", 1, "FWB-HD02", {"编码已经存在"}},
        {"its own code on edit", 1, "FWB-HD01", {"保存成功"}},
        {"an empty code", 0, "", {"编码不能为空"}},
        {"a new code", 0, "FWB-HD03", {"保存成功"}},
    };
    for (const Case& c : cases) {
        MessageRecorder boxes;
        edit(c.recNo, [&](TfrmAppFwbEdit& e) {
            // Only a new package needs a name; an edit keeps the name it loaded.
            if (c.recNo == 0) e.edtMc->setText("新服务包");
            e.edtBM->setText(QString::fromUtf8(c.code));
            e.RzDialogButtons1ClickOk();
        });
        EXPECT_EQ(boxes.texts(), c.boxes) << c.name;
    }
    // The new package takes the operator's company 100, the clicked mid class 7012 as zlid and
    // that class's parent 7001 as dlid, and scbz 0.
    EXPECT_EQ(scalar("select did || '|' || dlid || '|' || zlid || '|' || mc || '|' || scbz from fwb where bm='FWB-HD03'"),
              "100|7001|7012|新服务包|0");
    EXPECT_EQ(lines("7301"), "1:S1001:4:100,2:S1002:2:100");  // the edit kept its lines
}

TEST_F(AppFwbTest, LineChecksWriteNothing)
{
    click("7012");
    // The counts are taken before the cases so that the checks at the end show neither headers nor
    // lines were written.
    const QString packages = scalar("select count(*) from fwb"), products = scalar("select count(*) from fwbcp");
    struct Case {
        const char* name;
        int zeroAt;  // the line left without quantity or product
        bool noProduct;
        const char* box;
    } cases[] = {
        {"third line without quantity", 3, false, "第3行，数量不能为0"},
        {"first line without product", 1, true, "第1行，产品不能为空"},
    };
    for (const Case& c : cases) {
        MessageRecorder boxes;
        edit(0, [&](TfrmAppFwbEdit& e) {
            e.edtBM->setText("FWB-T1");
            e.edtMc->setText("试验服务包");
            for (int n = 1; n <= 3; ++n)
                addLine(e, n == c.zeroAt && c.noProduct ? "" : "S1001", "脊柱椎弓根螺钉", n == c.zeroAt && !c.noProduct ? 0 : 2);
            e.RzDialogButtons1ClickOk();
            // The refusal happens inside the editor, so the typed code is still there afterwards.
            EXPECT_EQ(e.edtBM->text(), "FWB-T1");  // the editor keeps what was typed
        });
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(c.box)}) << c.name;
    }
    EXPECT_EQ(scalar("select count(*) from fwb"), packages);
    EXPECT_EQ(scalar("select count(*) from fwbcp"), products);
}

TEST_F(AppFwbTest, EditRenumbersTheLinesAndNewModeStartsOver)
{
    click("7013");
    MessageRecorder boxes;
    edit(1, [&](TfrmAppFwbEdit& e) {
        EXPECT_EQ(e.edtBM->text(), "FWB-HD02");
        EXPECT_EQ(e.edtggxh->text(), "8孔");
        // Package FWB-HD02 opens with three lines. Deleting the second and appending one leaves
        // three rows whose xh values are no longer contiguous.
        ASSERT_EQ(e.tbldtl->RecordCount(), 3);
        e.tbldtl->SetRecNo(2);
        e.tbldtl->Delete();
        addLine(e, "S1002", "脊柱连接棒", 1);
        e.RzDialogButtons1ClickOk();
        EXPECT_EQ(e.tbldtl->RecordCount(), 3);  // an edit stays as it is
    });
    EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    // The save renumbers the lines from 1, so the old third line B2001 becomes 1 and the appended
    // S1002 becomes 3.
    EXPECT_EQ(lines("7302"), "1:B2001:1:100,2:A5001:1:100,3:S1002:1:100");

    boxes.clear();
    // After a saved new package, the editor clears the code and the lines for the next one but
    // keeps the spec text.
    edit(0, [&](TfrmAppFwbEdit& e) {
        e.edtBM->setText("FWB-HD05");
        e.edtMc->setText("翻修服务包");
        e.edtggxh->setText("翻修");
        addLine(e, "C3001", "松质骨螺钉", 2);
        e.RzDialogButtons1ClickOk();
        EXPECT_TRUE(e.edtBM->text().isEmpty());
        EXPECT_TRUE(e.tbldtl->IsEmpty());
        EXPECT_EQ(e.edtggxh->text(), "翻修");
    });
    EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    // The new package's id is looked up by its code. Its single line is numbered 1.
    EXPECT_EQ(lines(scalar("select id from fwb where bm='FWB-HD05'")), "1:C3001:2:100");
}

TEST_F(AppFwbTest, DeletingAPackagePictureRenumbersThatPackageOnly)
{
    // Adds pictures 792 and 793 to package 7301 at xh 2 and 3, so the package has three pictures
    // once the one already present counts.
    for (int xh : {2, 3})
        exec(QStringLiteral("insert into cptp (id, fwbid, tplj, xh) values ('79%1', '7301', "
                            "'D:\\QXRT_UPLOADS\\app_cptp\\2026\\12\\100%1.jpg', %1)").arg(xh));
    click("7012");
    page->rsData->SetRecNo(1);
    page->grdCellClick();
    ASSERT_EQ(page->Pictures->rsData3->RecordCount(), 3);
    EXPECT_FALSE(page->Pictures->Image1->pixmap().isNull());
    MessageRecorder boxes;
    // The one queued answer confirms the delete. The current picture, xh 1, is removed and the
    // other two shift down to 1 and 2.
    boxes.answer({true});
    page->BitBtn2Click();
    EXPECT_EQ(scalar("select group_concat(id || ':' || xh, ',') from (select * from cptp where fwbid='7301' order by xh)"),
              "792:1,793:2");
    // Pictures tied to mid class 7022 keep their own numbering, so renumbering touches only rows
    // of the same fwbid.
    EXPECT_EQ(scalar("select group_concat(xh, ',') from (select xh from cptp where xlid='7022' order by xh)"), "1,2");
}

class AppXxfkcxTest : public MasterdataTest {};

TEST_F(AppXxfkcxTest, FeedbackBetweenTwoDates)
{
    loginAs("0", "999", "admin888");
    auto page = OpenPage<TfrmAppXxfkcx>();
    // The default range is built from the server's date, not the local clock. For example, in a
    // 30-day month it runs from the 1st to the 30th.
    const QDate today = ServerTime.date();
    EXPECT_EQ(page->edtRq1->Date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(page->edtRq2->Date(), QDate(today.year(), today.month(), today.daysInMonth()));
    EXPECT_FALSE(page->rsData->Active());  // no query until 查询
    // The complaint pages' demo rows share the table: only this test's feedback is compared.
    exec("delete from xxfk where id not like '74%'");
    // 7404 is stamped at the last second of today so the one-day case can show that the upper
    // bound covers the whole day.
    exec("insert into xxfk (id, did, wt, fksj) values ('7404', '201', '晚间反馈', '" + today.toString("yyyy-MM-dd") +
         " 23:59:59')");
    struct Case {
        const char* name;
        QDate from, to;
        QStringList ids;
    } cases[] = {
        {"the server's month", page->edtRq1->Date(), page->edtRq2->Date(), {"7401", "7402", "7404"}},
        {"no dates", {}, {}, {"7401", "7402", "7403", "7404"}},
        {"one day up to its last second", today, today, {"7402", "7404"}},
    };
    for (const Case& c : cases) {
        page->edtRq1->SetDate(c.from);
        page->edtRq2->SetDate(c.to);
        page->btnQryClick();
        QStringList ids;
        for (int r = 0; r < page->rsData->RecordCount(); ++r) ids << page->rsData->StringAt(r, page->rsData->FieldIndex(u"id"));
        ids.sort();
        EXPECT_EQ(ids, c.ids) << c.name;
    }
    // The cursor loop reads the result of the last case, the one-day query. Both rows still appear
    // when no outer warehouse matches, with wkmc as empty text.
    QStringList linked;
    for (int r = 0; r < page->rsData->RecordCount(); ++r) {
        page->rsData->SetRecNo(r + 1);
        linked << page->rsData->FieldByName(u"id").AsString() + ":" + page->rsData->FieldByName(u"dmc").AsString() + ":" +
                      page->rsData->FieldByName(u"wkmc").AsString();
    }
    linked.sort();
    EXPECT_EQ(linked, (QStringList{"7402:宁波医疗科技有限公司:", "7404:宁波医疗科技有限公司:"}));
    // Clearing both dates brings back 7401, which lies outside today, so its company and outer
    // warehouse names can be read.
    page->edtRq1->SetDate({});
    page->edtRq2->SetDate({});
    page->btnQryClick();
    ASSERT_TRUE(page->rsData->Locate({"ID"}, {data::Value(QStringLiteral("7401"))}));
    EXPECT_EQ(page->rsData->FieldByName(u"dmc").AsString() + "|" + page->rsData->FieldByName(u"wkmc").AsString(),
              "杭州医疗器械有限公司|华东外库");
}

}  // namespace
