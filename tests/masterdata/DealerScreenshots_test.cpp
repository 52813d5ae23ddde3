// Pictures of the dealer page, the company hierarchy, the review-sheet list and the dealer and sheet
// editors, as the demo data fills them.
#include "masterdata/ufrmKh.h"
#include "masterdata/ufrmKhEdit.h"
#include "masterdata/ufrmKh_Tree.h"
#include "masterdata/ufrmKh_infoEdit.h"
#include "masterdata/ufrmSpbList.h"

#include "tests/masterdata/ScreenshotFixture.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

TEST_F(ScreenshotTest, DealerMasterPages)
{
    loginAs(QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("admin888"));
    {
        auto page = OpenPage<TfrmKh>();
        // The query runs with chkJgsh unchecked.
        page->chkJgsh->setChecked(false);
        page->btnCxClick();
        // The first top-level tree item is made current before the row is located.
        page->tvCls->setCurrentItem(page->tvCls->topLevelItem(0));
        // Locate moves rsData to the row whose bm is JXS01; the test stops if it is not found,
        // since the details below depend on it.
        ASSERT_TRUE(page->rsData->Locate({QStringLiteral("bm")}, {data::Value(QStringLiteral("JXS01"))}));
        // Loads the located row's details; rszc must hold rows afterwards.
        page->LoadDealerDetails();
        EXPECT_GT(page->rszc->RecordCount(), 0);
        shoot(*page, "Kh", kPage);
    }
    {
        auto page = OpenPage<TfrmKh_Tree>();
        shoot(*page, "Kh_Tree", kPage);
    }
    {
        // The recorder takes the boxes raised while the list opens.
        MessageRecorder boxes;
        auto page = OpenPage<TfrmSpbList>();
        EXPECT_GT(page->rsData->RecordCount(), 0);
        shoot(*page, "SpbList", kPage);
    }
    {
        // The editor is built directly, with its mode, record and table set before the first shot.
        TfrmKhEdit form;
        form.Mode = 1;
        form.RecordId = QStringLiteral("200");
        form.TableName = QStringLiteral("DEALER");
        form.RecordCaption = QStringLiteral("经销商");
        shoot(form, "KhEdit", QSize(900, 640));
        // The third tab of pgmain is shot as a second picture of the same editor.
        form.pgmain->setCurrentIndex(2);
        shoot(form, "KhEdit_zk", QSize(900, 640));
    }
    {
        TfrmKh_infoEdit form;
        form.SheetId = QStringLiteral("210");
        shoot(form, "Kh_infoEdit", QSize(820, 640));
        // Closing may raise a question; the recorder answers it with true, so close goes through.
        MessageRecorder boxes;
        boxes.answer({true});
        form.close();
    }
}

}  // namespace
