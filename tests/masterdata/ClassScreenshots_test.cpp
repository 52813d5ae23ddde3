// Pictures of the region, hospital, doctor and kit pages and of the class and price-list pages, with their
// editors, as the demo data fills them.
#include "masterdata/ufrmABCEdit.h"
#include "masterdata/ufrmABCList.h"
#include "masterdata/ufrmCPABCJGEdit.h"
#include "masterdata/ufrmCPABCJG_LIST.h"
#include "masterdata/ufrmCPabcEdit.h"
#include "masterdata/ufrmCpABC_LIST.h"
#include "masterdata/ufrmDlcgjgLIST.h"
#include "masterdata/ufrmQY.h"
#include "masterdata/ufrmQyEdit.h"
#include "masterdata/ufrmYY.h"
#include "masterdata/ufrmYyEdit.h"

#include "tests/masterdata/RegionTestSupport.h"
#include "tests/masterdata/ScreenshotFixture.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

// Used instead of kPage for the pages shot wide.
const QSize kWidePage(1280, 600);

TEST_F(ScreenshotTest, RegionsAndHospitals)
{
    // The region and hospital pages are opened with company 0, operator 999.
    loginAs(u"0"_s, u"999"_s, u"admin888"_s);
    {
        auto page = OpenPage<TfrmQY>();
        // The tree is expanded before a node is selected, so the shot shows every level.
        page->tvCls->expandAll();
        SelectNode(*page, u"612"_s);
        shoot(*page, "QY", kPage);
        // Set up before btnEditClick, so the editor it opens is handed to this callback; returning
        // Rejected ends the editor as a cancel would.
        ModalScript script([this](QDialog& d) {
            auto& e = dynamic_cast<TfrmQyEdit&>(d);
            // This editor is filled through FormShow before it is shot, unlike the class editors
            // below, which are shot as they arrive.
            e.FormShow();
            shoot(e, "QyEdit");
            return int(QDialog::Rejected);
        });
        page->btnEditClick();
    }
    {
        auto page = OpenPage<TfrmSS>();
        page->tvCls->expandAll();
        SelectNode(*page, u"61201"_s);
        shoot(*page, "SS", kPage);
    }
    {
        auto page = OpenPage<TfrmYY>();
        page->tvCls->expandAll();
        SelectNode(*page, u"612"_s);
        // Makes sure the demo data gave the grid rows, so the shot is not of an empty page.
        EXPECT_GT(page->rsData->RecordCount(), 0);
        shoot(*page, "YY", kWidePage);
        // The row made current here is the one btnEditClick then opens.
        MoveToRow(*page->rsData, u"bm", u"YY102"_s);
        ModalScript script([this](QDialog& d) {
            auto& e = dynamic_cast<TfrmYyEdit&>(d);
            e.FormShow();
            shoot(e, "YyEdit");
            return int(QDialog::Rejected);
        });
        page->btnEditClick();
    }
}

TEST_F(ScreenshotTest, DoctorsAndKits)
{
    // The doctor and kit pages are opened under company JXS01 instead of company 0.
    loginAs(u"JXS01"_s, u"999"_s, u"jxs1001"_s);
    {
        auto page = OpenPage<TfrmYS>();
        page->tvCls->expandAll();
        SelectNode(*page, u"612"_s);
        // Making row 7001 of rsData2 current and sending the grid click fills rsData, which must
        // then hold two rows.
        MoveToRow(*page->rsData2, u"id", u"7001"_s);
        page->grdyyCellClick();
        EXPECT_EQ(page->rsData->RecordCount(), 2);
        shoot(*page, "YS", kWidePage);
    }
    {
        auto page = OpenPage<TfrmBOM>();
        page->tvCls->expandAll();
        // Shot with a tree node selected, so the grid has rows to show.
        SelectNode(*page, u"7301"_s);
        EXPECT_GT(page->rsData->RecordCount(), 0);
        shoot(*page, "BOM", kPage);
    }
}

TEST_F(ScreenshotTest, ClassesAndPriceLists)
{
    loginAs(u"0"_s, u"999"_s, u"admin888"_s);
    {
        auto page = OpenPage<TfrmABCList>();
        // The demo data holds three classes.
        EXPECT_EQ(page->rsData->RecordCount(), 3);
        shoot(*page, "ABCList", kPage);
        // The class editor is built directly and filled by hand instead of being opened from the
        // list.
        TfrmABCEdit form;
        form.edtBm->setText(u"01"_s);
        form.edtMc->setText(u"A"_s);
        form.edtBz->setText(u"高值耗材"_s);
        shoot(form, "ABCEdit");
    }
    {
        auto page = OpenPage<TfrmCpABC_LIST>();
        EXPECT_EQ(page->rsData->RecordCount(), 8);  // the demo products and the two demo kits
        shoot(*page, "CpABC_LIST", kWidePage);
        // The editor below opens on this row.
        MoveToRow(*page->rsData, u"bm", u"S1001"_s);
        ModalScript script([this](QDialog& d) {
            shoot(d, "CPabcEdit");
            return int(QDialog::Rejected);
        });
        page->btnEditClick();
    }
    {
        auto page = OpenPage<TfrmCPABCJG_LIST>();
        // Two price lists in the demo data.
        EXPECT_EQ(page->rsData->RecordCount(), 2);
        shoot(*page, "CPABCJG_LIST", kPage);
        ModalScript script([this](QDialog& d) {
            shoot(d, "CPABCJGEdit");
            return int(QDialog::Rejected);
        });
        page->btnEditClick();
    }
    {
        auto page = OpenPage<TfrmDcjgList>();
        // More than one row is required, so the list is shot with several entries.
        EXPECT_GT(page->rsData->RecordCount(), 1);
        shoot(*page, "DcjgList", kPage);
        ModalScript script([this](QDialog& d) {
            shoot(d, "DcjgEdit");
            return int(QDialog::Rejected);
        });
        page->btnEditClick();
    }
    {
        auto page = OpenPage<TfrmDlcgjgLIST>();
        // Both price list pages expect two rows each.
        EXPECT_EQ(page->rsData->RecordCount(), 2);
        shoot(*page, "DlcgjgLIST", kWidePage);
    }
    {
        auto page = OpenPage<TfrmDlcgjg2LIST>();
        EXPECT_EQ(page->rsData->RecordCount(), 2);
        shoot(*page, "Dlcgjg2LIST", kWidePage);
    }
}

}  // namespace
