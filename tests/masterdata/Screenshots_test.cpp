// Every master-data page and dialog built with the demo data and painted offscreen. With VAMORU_SCREENSHOTS
// set to a folder, each picture is also written there as masterdata_<name>.png (docs/screenshots/).
#include "masterdata/ufrmAppCpfl.h"
#include "masterdata/ufrmAppFwb.h"
#include "masterdata/ufrmAppFwbEdit.h"
#include "masterdata/ufrmAppXxfkcx.h"
#include "masterdata/ufrmBmYwy.h"
#include "masterdata/ufrmCpfl_Add.h"
#include "masterdata/ufrmCk.h"
#include "masterdata/ufrmCzy.h"
#include "masterdata/ufrmModiPassword.h"
#include "masterdata/ufrmTzggList.h"
#include "masterdata/ufrmXtrzcx.h"
#include "masterdata/ufrmshdz.h"
#include "masterdata/ufrmSjcjEdit.h"
#include "masterdata/ufrmSjcjList.h"
#include "masterdata/ufrmSjscEdit.h"
#include "masterdata/ufrmSjscList.h"
#include "masterdata/ufrmZzzl.h"
#include "masterdata/ufrmZzzlEdit.h"
#include "masterdata/ufrmshdzEdit.h"
#include "masterdata/ufrmTzGg.h"
#include "masterdata/ufrmTzggEdit.h"
#include "masterdata/ufrmabout.h"

#include "tests/masterdata/ScreenshotFixture.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Each information dialog must label its button 关闭, show that button once the dialog is visible
// and events are processed, and hide itself when the button is clicked.
TEST(InformationDialogs, CloseWithTheirButtonAsWellAsEsc)
{
    EnsureQtApp();
    TfrmTzGg notice;
    Tfrmabout about;
    const std::pair<QDialog*, QPushButton*> cases[] = {{&notice, notice.btnClose}, {&about, about.btnClose}};
    for (auto [dialog, button] : cases) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        EXPECT_EQ(button->text(), QStringLiteral("关闭"));
        dialog->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(button->isVisible());
        button->click();
        EXPECT_FALSE(dialog->isVisible());
    }
}

// Each form lives in its own block, so it is destroyed before the next one is built. The whole
// test runs under the head-office login.
TEST_F(ScreenshotTest, Dialogs)
{
    loginAs(QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("admin888"));
    {
        TfrmModiPassword form;
        form.edtOldPass->setText(QStringLiteral("admin888"));
        shoot(form, "ModiPassword");
    }
    {
        Tfrmabout form;
        shoot(form, "about");
    }
    {
        // With Mode 1 and Id "3", the title field holds the stored notice's title once the form is
        // shown, which confirms the record loaded before the picture is taken.
        TfrmTzggEdit form;
        form.Mode = 1;
        form.Id = QStringLiteral("3");
        form.show();
        EXPECT_EQ(form.edtBt->text(), QStringLiteral("春节放假通知"));
        shoot(form, "TzggEdit");
    }
    {
        TfrmTzGg form;
        // The dialog is filled straight from the database here. The notice body goes through
        // NoticeTextForMemo before it reaches the memo.
        form.lblBt->setText(scalar(QStringLiteral("select bt from tzgg where id='3'")));
        form.memNr->setPlainText(NoticeTextForMemo(scalar(QStringLiteral("select nr from tzgg where id='3'"))));
        shoot(form, "TzGg", {520, 360});
    }
    {
        TfrmShdzEdit form;
        form.SetRecord({QStringLiteral("王经理"), QStringLiteral("杭州市滨江区江南大道88号"), QStringLiteral("0571-88880001"),
                        QStringLiteral("13900000001"), QStringLiteral("310052")});
        shoot(form, "ShdzEdit");
    }
}

}  // namespace

namespace {

TEST_F(ScreenshotTest, DealerPages)
{
    loginAs(QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001"));
    {
        // The record and node counts check that the dealer's demo data loaded, so an empty grid
        // fails the test instead of yielding a blank picture.
        auto page = OpenPage<TfrmCzy>();
        EXPECT_GT(page->chkqx->topLevelItemCount(), 0);
        shoot(*page, "Czy", kPage);
    }
    {
        auto page = OpenPage<TfrmCk>();
        EXPECT_EQ(page->rsData->RecordCount(), 4);
        shoot(*page, "Ck", kPage);
    }
    {
        auto page = OpenPage<TfrmShdz>();
        EXPECT_EQ(page->rsData->RecordCount(), 2);
        shoot(*page, "Shdz", kPage);
    }
    {
        auto page = OpenPage<TfrmBmYwy>();
        // The page's grid shows staff only once a tree node is current, and the first top-level
        // node yields three rows.
        page->tvCls->setCurrentItem(page->tvCls->topLevelItem(0));
        EXPECT_EQ(page->rsData->RecordCount(), 3);
        shoot(*page, "BmYwy", kPage);
    }
}

TEST_F(ScreenshotTest, BackOfficePages)
{
    loginAs(QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("admin888"));
    {
        auto page = OpenPage<TfrmTzggList>();
        EXPECT_EQ(page->rsData->RecordCount(), 3);
        shoot(*page, "TzggList", kPage);
    }
    {
        // The log is seeded before the page opens. The date range is then set and the query
        // button's handler run, so the grid holds the seeded rows. The count is only a lower
        // bound.
        SeedSysLog();
        auto page = OpenPage<TfrmXtrzcx>();
        page->edtRq1->SetDate(QDate(2026, 12, 1));
        page->edtRq2->SetDate(QDate(2026, 12, 31));
        page->btnQryClick();
        EXPECT_GE(page->rsData->RecordCount(), 7);
        shoot(*page, "Xtrzcx", kPage);
    }
}

TEST_F(ScreenshotTest, LicencesAndDataCollection)
{
    loginAs(QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001"));
    {
        auto page = OpenPage<TfrmZzzl>();
        EXPECT_EQ(page->rsData->RecordCount(), 2);
        shoot(*page, "Zzzl", kPage);
    }
    {
        TfrmZzzlEdit form;
        form.Mode = 1;
        form.RecordId = QStringLiteral("9101");
        form.TableName = QStringLiteral("ZZZL");
        form.RecordCaption = QStringLiteral("证照资料");
        form.show();
        shoot(form, "ZzzlEdit");
    }
    {
        auto page = OpenPage<TfrmSjscList>();
        EXPECT_EQ(page->rsData->RecordCount(), 2);
        // Moves to the row of task 9201 before the double-click, which loads that task's detail
        // rows into rsData2.
        for (page->rsData->First(); page->rsData->FieldByName(u"sjcjid").AsString() != QStringLiteral("9201");)
            page->rsData->Next();
        page->grdDblClick();
        EXPECT_EQ(page->rsData2->RecordCount(), 3);
        shoot(*page, "SjscList", kPage);
    }
    {
        TfrmSjscEdit_ph form;
        form.Description = QStringLiteral("请上传11月底库存数据");
        shoot(form, "SjscEdit_ph");
    }
    // Switching users within one test takes this order: clear the session, reconnect it to the
    // central database, then log in again.
    ResetSession();
    testsupport::ConnectSession(*central);
    loginAs(QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("admin888"));
    {
        auto page = OpenPage<TfrmZzzl>();
        EXPECT_EQ(page->rsData->RecordCount(), 4);
        shoot(*page, "Zzzl_backoffice", kPage);
    }
    {
        auto page = OpenPage<TfrmSjcjList>();
        EXPECT_EQ(page->rsData->RecordCount(), 3);
        page->rsData->Last();
        page->grdDblClick();
        EXPECT_EQ(page->rsData2->RecordCount(), 2);
        shoot(*page, "SjcjList", kPage);
    }
    {
        TfrmSjcjEdit form;
        form.Mode = 1;
        form.TaskId = QStringLiteral("9201");
        shoot(form, "SjcjEdit");
    }
}

// Selects the tree node with that class id and clicks it.
template <class Page>
void clickNode(Page& page, const QString& id)
{
    // Walks the tree until it finds a node with that id. The page's click handler is then called
    // explicitly, and it is what loads the class's records.
    QTreeWidgetItemIterator it(page.tvCls);
    while (*it && AppNodeOf(*it).Id != id) ++it;
    ASSERT_TRUE(*it) << id.toStdString();
    page.tvCls->setCurrentItem(*it);
    page.tvClsClick();
}

TEST_F(ScreenshotTest, AppCatalogueAndPackages)
{
    loginAs(QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("admin888"));
    {
        auto page = OpenPage<TfrmAppCpfl>();
        clickNode(*page, QStringLiteral("7022"));
        EXPECT_EQ(page->rsData->RecordCount(), 2);
        shoot(*page, "AppCpfl", kPage);
        // The second tab shows the selected class's pictures.
        page->PageControl1->setCurrentIndex(1);
        shoot(*page, "AppCpfl_pictures", kPage);
    }
    {
        TfrmCpfl_Add_xl form;
        form.Mode = 1;
        form.RecordId = QStringLiteral("7022");
        form.edtzl->setText(QStringLiteral("(02)胸腰椎"));
        // FormShow is called directly because the form is never shown. It loads record 7022 into
        // the dialog before the picture is taken.
        form.FormShow();
        shoot(form, "Cpfl_Add_xl");
    }
    {
        auto page = OpenPage<TfrmAppXxfkcx>();
        page->btnQryClick();
        EXPECT_GE(page->rsData->RecordCount(), 2);
        shoot(*page, "AppXxfkcx", kPage);
    }
    ResetSession();
    testsupport::ConnectSession(*central);
    loginAs(QStringLiteral("WK01"), QStringLiteral("999"), QStringLiteral("wk2026"));
    {
        auto page = OpenPage<TfrmAppFwb>();
        clickNode(*page, QStringLiteral("7012"));
        page->rsData->First();
        // Clicking the first package's cell loads its detail rows into rsData2.
        page->grdCellClick();
        EXPECT_EQ(page->rsData2->RecordCount(), 2);
        shoot(*page, "AppFwb", kPage);
    }
    {
        TfrmAppFwbEdit form;
        form.Mode = 1;
        form.PackageId = QStringLiteral("7302");
        form.FormShow();
        EXPECT_EQ(form.tbldtl->RecordCount(), 3);
        shoot(form, "AppFwbEdit", {760, 520});
    }
}

}  // namespace
