// The app's product classes against centrald: the tree's levels, filing products under a small class in
// order, the pictures (prepared, numbered, renumbered) and description of a small class, the class dialogs.
#include "masterdata/ufrmAppCpfl.h"
#include "masterdata/ufrmCpfl_Add.h"

#include "controls/RzEdit.h"
#include "controls/RzMemo.h"
#include "forms/base/ufrmBaseVouch.h"
#include "server/uWebDbTool.h"
#include "tests/masterdata/MasterdataFixture.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// SetUp saves the file-dialog hooks and adds four products, then logs in as head office and opens
// the page. TearDown destroys the page first, then restores the hooks, then runs the base
// teardown.
class AppCpflTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        // Tests replace OpenFile, so the whole set of hooks is copied here and put back in
        // TearDown.
        saved = FileDialogs();
        // Implants offered to the app and not filed yet; the last one is not offered.
        for (const char* row : {"'7105', 'JZ2105', '横向连接器', 1", "'7106', 'B3101', '桡骨远端锁定接骨板', 1",
                                "'7107', 'B3102', '胫骨近端锁定接骨板', 1", "'7108', 'B3103', '股骨锁定接骨板', 0"})
            exec(QStringLiteral("insert into cp (id, bm, mc, nwmbz, cpx, dl, xl, cplb, gg, xh) values (%1, '3', '创伤', "
                                "'接骨板', '植入物产品', '5孔', 'DRP-5')").arg(QString::fromUtf8(row)));
        // The login and page come after the inserts, so the page's first load already sees the new
        // products.
        loginAs("0", "999", "admin888");
        page = OpenPage<TfrmAppCpfl>();
    }
    void TearDown() override
    {
        page.reset();
        FileDialogs() = saved;
        MasterdataTest::TearDown();
    }
    QTreeWidgetItem* node(const QString& id)
    {
        QTreeWidgetItemIterator it(page->tvCls);
        for (; *it; ++it)
            if (AppNodeOf(*it).Id == id) return *it;
        // The failure is nonfatal and a null item is returned, so a caller carries on and fails at
        // its own next check.
        ADD_FAILURE() << "no node " << id.toStdString();
        return nullptr;
    }
    void click(const QString& id)
    {
        page->tvCls->setCurrentItem(node(id));
        page->tvClsClick();
    }
    QStringList column(data::DataSet& ds, const char* field)
    {
        QStringList out;
        // Reads rows by 0-based index through StringAt, without moving the data set's cursor.
        const int f = ds.FieldIndex(QString::fromUtf8(field));
        for (int r = 0; r < ds.RecordCount(); ++r) out << ds.StringAt(r, f);
        return out;
    }
    void selectCandidates(const QStringList& codes)
    {
        // The selection is rebuilt from nothing. Grid row r is taken to be rsData2 record r, and a
        // code that is not listed ends the helper through a fatal assertion.
        auto* sel = page->grdcp0->selectionModel();
        sel->clear();
        const QStringList all = column(*page->rsData2, "cpbm");
        for (const QString& c : codes) {
            const int r = int(all.indexOf(c));
            ASSERT_GE(r, 0) << c.toStdString();
            sel->select(page->grdcp0->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    QString picture(const QString& name, QSize size, const char* format)
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path, format));
        return path;
    }
    QStringList positions(const QString& xlid)
    {
        // The subquery orders by xh, so the list follows position order. Empty parts are skipped,
        // so a class with no pictures gives an empty list.
        return scalar("select group_concat(xh, ',') from (select xh from cptp where xlid='" + xlid + "' order by xh)")
            .split(u',', Qt::SkipEmptyParts);
    }

    VouchFileDialogs saved;
    QTemporaryDir dir;
    std::unique_ptr<TfrmAppCpfl> page;
};

TEST_F(AppCpflTest, TreeShowsClassesWithoutChildrenAtTheirLevel)
{
    QStringList top;
    for (int i = 0; i < page->tvCls->topLevelItemCount(); ++i) top << page->tvCls->topLevelItem(i)->text(0);
    EXPECT_EQ(top, (QStringList{"【01】脊柱", "【02】创伤", "【03】关节"}));
    QTreeWidgetItem* spine = node("7001");
    ASSERT_EQ(spine->childCount(), 2);
    EXPECT_EQ(spine->child(0)->text(0), "【01】颈椎");
    EXPECT_EQ(spine->child(0)->childCount(), 0);
    EXPECT_EQ(node("7003")->childCount(), 0);
    EXPECT_EQ(AppNodeOf(node("7022")).Level, int(AppClassLevel::Small));
    EXPECT_EQ(node("7022")->parent()->text(0), "【02】胸腰椎");
    // Two reloads in a row still leave three top-level nodes, so reloading does not add
    // duplicates.
    page->btnCxClick();
    page->btnCxClick();
    EXPECT_EQ(page->tvCls->topLevelItemCount(), 3);
}

TEST_F(AppCpflTest, FiledProductsTakePositionsAfterTheHighestAndReturnOnRemoval)
{
    // Candidates: implant products offered to the app that no class holds (C3001 is the demo's).
    EXPECT_EQ(column(*page->rsData2, "cpbm"), (QStringList{"C3001", "JZ2105", "B3101", "B3102"}));
    // Moving S1002 to position 5 leaves a gap. Filing then continues from the highest position (6,
    // 7, 8), not from the number of products.
    exec("update cpfl set xh=5 where cpbm='S1002'");
    click("7022");
    EXPECT_EQ(column(*page->rsData, "num"), (QStringList{"1", "5"}));
    selectCandidates({"JZ2105", "B3101", "B3102"});
    page->Button2Click();
    EXPECT_EQ(scalar("select group_concat(cpbm || ':' || xh, ',') from (select * from cpfl where xlid='7022' order by xh)"),
              "S1001:1,S1002:5,JZ2105:6,B3101:7,B3102:8");
    EXPECT_EQ(column(*page->rsData2, "cpbm"), QStringList{"C3001"});
    EXPECT_EQ(page->rsData->RecordCount(), 5);

    // In position order 1, 5, 6, 7, 8, the fourth record is B3101 at position 7. Removing it after
    // the confirmation leaves 1, 5, 6, 8 with no renumbering, and returns B3101 to the end of the
    // candidates.
    page->rsData->SetRecNo(4);  // B3101
    MessageRecorder boxes;
    boxes.answer({true});
    page->Button1Click();
    EXPECT_EQ(boxes.texts(), QStringList{"确认去除？"});
    EXPECT_EQ(column(*page->rsData2, "cpbm"), (QStringList{"C3001", "B3101"}));
    EXPECT_EQ(scalar("select group_concat(xh, ',') from (select xh from cpfl where xlid='7022' order by xh)"), "1,5,6,8");
    // Typing filters the candidates locally.
    page->edtCpbm->setText("JZ21");
    EXPECT_TRUE(page->rsData2->IsEmpty());
    page->edtCpbm->setText("3101");
    EXPECT_EQ(page->rsData2->RecordCount(), 1);

    // Only a small class takes products.
    click("7012");
    EXPECT_EQ(column(*page->rsData, "cpbm"), (QStringList{"S1001", "S1002", "JZ2105", "B3102"}));  // of its small classes
    boxes.clear();
    page->Button2Click();
    EXPECT_EQ(boxes.texts(), QStringList{"请选择正确的小类"});
}

// JPEGs are scaled so that their longer side becomes 400 and the aspect ratio is kept. For
// example, 200x100 grows to 400x200, 300x600 shrinks to 200x400, and 500x500 becomes 400x400. The
// extension is kept with its case.
TEST_F(AppCpflTest, PicturesArePreparedNumberedAndRenumbered)
{
    click("7021");
    struct Case {
        const char* file;
        QSize size;
        const char* format;
        QSize stored;  // as the server holds it
        const char* ext;
    } cases[] = {
        {"wide.jpg", {200, 100}, "JPEG", {400, 200}, ".jpg"},
        {"TALL.JPG", {300, 600}, "JPEG", {200, 400}, ".JPG"},
        {"square.jpg", {500, 500}, "JPEG", {400, 400}, ".jpg"},
        {"flat.png", {640, 80}, "PNG", {640, 80}, ".png"},  // other pictures go up unchanged
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString path = picture(QString::fromUtf8(c.file), c.size, c.format);
        // The lambda captures path by reference. That is enough, because the upload reads it
        // within the same loop pass.
        FileDialogs().OpenFile = [&](const QString&) { return path; };
        MessageRecorder boxes;
        page->BitBtn1Click();
        EXPECT_EQ(boxes.texts(), QStringList{"上传成功"}) << c.file;
        ++n;
        // n counts successful uploads, so the nth picture is expected at position n.
        const QString tplj = scalar(QStringLiteral("select tplj from cptp where xlid='7021' and xh=%1").arg(n));
        const QDate today = ServerTime.date();
        // Stored paths sit under the server date's year and month. The month comes from
        // QString::arg of an int, so it has no leading zero.
        EXPECT_TRUE(tplj.startsWith(QStringLiteral("D:\\QXRT_UPLOADS\\app_cptp\\%1\\%2\\").arg(today.year()).arg(today.month())))
            << tplj.toStdString();
        EXPECT_TRUE(tplj.endsWith(QString::fromUtf8(c.ext))) << tplj.toStdString();
        QByteArray bytes;
        WebDbTool->GetFile(tplj, bytes);
        EXPECT_EQ(QImage::fromData(bytes).size(), c.stored) << c.file;
        if (QByteArray(c.format) == "PNG") {
            QFile f(path);
            // The PNG case checks the stored bytes against the original file byte for byte.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(bytes, f.readAll());
        }
    }
    EXPECT_EQ(page->Pictures->rsData3->RecordCount(), 4);

    // A file that is no picture is refused before anything is sent.
    const QString text = dir.filePath("readme.jpg");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    FileDialogs().OpenFile = [&](const QString&) { return text; };
    MessageRecorder boxes;
    page->BitBtn1Click();
    EXPECT_EQ(boxes.texts(), QStringList{"所选文件不是图片，不能上传"});
    EXPECT_EQ(positions("7021"), (QStringList{"1", "2", "3", "4"}));

    // Deleting the second closes the gap; the other class's pictures keep theirs.
    page->Pictures->rsData3->SetRecNo(2);
    const QString second = page->Pictures->rsData3->FieldByName(u"id").AsString();
    boxes.clear();
    boxes.answer({true});
    page->BitBtn2Click();
    EXPECT_EQ(boxes.texts(), QStringList{"确实删除该图片?"});
    EXPECT_EQ(scalar("select count(*) from cptp where id='" + second + "'"), "0");
    EXPECT_EQ(positions("7021"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(positions("7022"), (QStringList{"1", "2"}));
    EXPECT_EQ(page->Pictures->rsData3->RecordCount(), 3);
}

TEST_F(AppCpflTest, DescriptionAndPicturesOfTheSelectedSmallClass)
{
    // Selecting a small class enables the description button, fills the description and loads its
    // pictures. The first picture is already drawn.
    click("7022");
    EXPECT_TRUE(page->btnCpsm->isEnabled());
    EXPECT_EQ(page->edtcpsm->toPlainText(), "胸腰椎后路固定：椎弓根螺钉、连接棒。");
    EXPECT_EQ(page->Pictures->rsData3->RecordCount(), 2);
    EXPECT_FALSE(page->Pictures->Image1->pixmap().isNull());  // the first picture, from the file store
    page->edtcpsm->setPlainText("新说明");
    MessageRecorder boxes;
    page->btnCpsmClick();
    EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    EXPECT_EQ(scalar("select cpsm from cpxl where id='7022'"), "新说明");

    page->tvCls->setCurrentItem(node("7011"));  // moving away closes the pictures
    EXPECT_FALSE(page->btnCpsm->isEnabled());
    EXPECT_FALSE(page->Pictures->IsOpen());
    boxes.clear();
    // With a mid class selected, uploading a picture is refused before any file is asked for.
    page->BitBtn1Click();
    EXPECT_EQ(boxes.texts(), QStringList{"请选择正确的小类"});
}

TEST_F(AppCpflTest, ClassDialogsAddAndEdit)
{
    MessageRecorder boxes;
    // With no current node, both the new-class and edit buttons are refused with the same message.
    page->tvCls->setCurrentItem(nullptr);
    page->btnNewClsClick();
    page->btnEditClick();
    EXPECT_EQ(boxes.texts(), (QStringList{"请选择正确的分类级别", "请选择正确的分类级别"}));

    // A mid class under 关节: saved twice in a row, the dialog then closed.
    boxes.clear();
    page->tvCls->setCurrentItem(node("7003"));
    {
        // The script runs on the dialog the page opens modally. Each save clears the name so the
        // next one can be typed, and Button2Click closes the dialog so the modal call returns.
        ModalScript s([&](QDialog& d) {
            auto& dlg = dynamic_cast<TfrmCpfl_Add_zl&>(d);
            EXPECT_EQ(dlg.windowTitle(), "增加产品分类_中类");
            EXPECT_EQ(dlg.edtdl->text(), "(03)关节");
            for (const auto& [bm, mc] : {std::pair{"01", "髋关节"}, std::pair{"02", "膝关节"}}) {
                dlg.edtbm->setText(QString::fromUtf8(bm));
                dlg.edtmc->setText(QString::fromUtf8(mc));
                dlg.Button1Click();
                EXPECT_TRUE(dlg.edtmc->text().isEmpty());
            }
            dlg.Button2Click();
            return dlg.result();
        });
        page->btnNewClsClick();
    }
    EXPECT_EQ(boxes.texts(), (QStringList{"保存成功", "保存成功"}));
    // Each mid class copies its large class's id, code and name into dlid, dlbm and dlmc. Sorting
    // by mc fixes the order of the joined result.
    EXPECT_EQ(scalar("select group_concat(mc || ':' || dlid || ':' || dlbm || ':' || dlmc, ',') from "
                     "(select * from cpzl where dlid='7003' order by mc)"),
              "膝关节:7003:03:关节,髋关节:7003:03:关节");

    // Editing a small class without touching its description keeps it.
    boxes.clear();
    page->tvCls->setCurrentItem(node("7022"));
    {
        ModalScript s([&](QDialog& d) {
            auto& dlg = dynamic_cast<TfrmCpfl_Add_xl&>(d);
            EXPECT_EQ(dlg.edtzl->text(), "(02)胸腰椎");
            EXPECT_EQ(dlg.edtdl->text(), "(01)脊柱");
            // Only the name changes, and the concatenated check shows the description stored in
            // cpsm survives the edit.
            dlg.edtmc->setText("椎弓根螺钉系统II");
            dlg.Button1Click();
            return dlg.result();
        });
        page->btnEditClick();
    }
    EXPECT_EQ(boxes.texts(), QStringList{"修改成功"});
    EXPECT_EQ(scalar("select mc || '|' || cpsm from cpxl where id='7022'"), "椎弓根螺钉系统II|胸腰椎后路固定：椎弓根螺钉、连接棒。");
    // The new name on the node shows the tree was reloaded after the edit.
    EXPECT_EQ(node("7022")->text(0), "【01】椎弓根螺钉系统II");  // the tree was reloaded
}

}  // namespace
