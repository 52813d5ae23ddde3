// The pickers behind the page bases' hooks: a code editor's category button and the document editors'
// cell buttons get the real dialogs, driven here through the shared modal runner.
#include "forms/base/ufrmSelectInstall.h"

#include "common/upublic.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseVouch.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectCp.h"
#include "forms/base/ufrmSelectDate.h"
#include "forms/base/ufrmSelectPh.h"
#include "forms/base/ufrmSelectXlh.h"
#include "tests/forms/base/ufrmSelectFixture.h"

#include <QCalendarWidget>
#include <QTreeWidget>

namespace {

using pickertest::Login;

// Installs the real pickers behind the hooks and routes every modal run through drive, so no
// dialog waits for a user.
class InstalledPickersTest : public pickertest::PickerTest {
protected:
    void SetUp() override
    {
        // The current hooks are saved before being replaced and restored in TearDown, so later
        // suites get the hooks they had before.
        savedCells = CellPickers();
        // SetCategoryPicker returns the previous hook; it is cleared here before InstallPickers
        // sets its own.
        savedCategory = SetCategoryPicker({});
        InstallPickers();
        // The runner gets the dialog instead of running it modally; its return value is what the
        // hook sees as the dialog's outcome.
        savedRunner = SetModalRunner([this](QDialog& d) { return drive(d); });
    }
    void TearDown() override
    {
        SetModalRunner(savedRunner);
        SetCategoryPicker(savedCategory);
        CellPickers() = savedCells;
        // FreePickers releases the shared pickers; the cached batch and serial pickers are deleted
        // and nulled separately so the next test builds fresh ones.
        FreePickers();
        for (QDialog** cached : {reinterpret_cast<QDialog**>(&BatchPicker), reinterpret_cast<QDialog**>(&SerialPicker)}) {
            delete *cached;
            *cached = nullptr;
        }
    }
    // Picks the last row (the tree's root in mode 0), or cancels when told to.
    int drive(QDialog& d)
    {
        // Titles are recorded in call order, so a test can check which dialogs a hook opened.
        shown << d.windowTitle();
        if (cancel)
            return QDialog::Rejected;
        if (auto* p = dynamic_cast<TfrmSelectBaseCode*>(&d)) {
            // Mode 0 is the category tree, where the top item is the root; other modes take the
            // last data row.
            if (p->SelectMode == 0)
                p->tvCls->setCurrentItem(p->tvCls->topLevelItem(0));
            else
                p->rsData.Last();
            p->BtOkClick();
        } else if (auto* g = dynamic_cast<TfrmSelectGrid*>(&d)) {
            g->rsData.Last();
            g->btnOkClick();
        } else if (auto* c = dynamic_cast<TfrmSelectDate*>(&d)) {
            c->cd->setSelectedDate(QDate(2030, 6, 30));
            c->btnOk->click();
        }
        // Returning d.result() means a picker whose OK refuses reports its own result rather than
        // Accepted.
        return d.result();
    }

    QStringList shown;
    bool cancel = false;
    VouchCellPickers savedCells;
    CategoryPicker savedCategory;
    ModalRunner savedRunner;
};

TEST_F(InstalledPickersTest, CategoryButtonPicksFromAOneUseTreePicker) {
    LoginAs(Login::Dealer);
    // In tree mode drive picks the root, so Id and Path are "0" and the name is empty.
    const std::optional<PickedCategory> root = PickCategory(QStringLiteral("CK"), QStringLiteral("仓库"));
    ASSERT_TRUE(root.has_value());
    EXPECT_EQ(root->Id, QStringLiteral("0"));
    EXPECT_EQ(root->Path, QStringLiteral("0"));
    EXPECT_TRUE(root->Mc.isEmpty());
    EXPECT_EQ(shown, QStringList{"选择仓库类别"});
    cancel = true;
    // With cancel set the runner rejects, and the hook returns no value.
    EXPECT_FALSE(PickCategory(QStringLiteral("CK"), QStringLiteral("仓库")).has_value());
}

TEST_F(InstalledPickersTest, CellButtonsGetTheRowsOfTheRealPickers) {
    LoginAs(Login::Dealer);
    data::DataSet* product = CellPickers().Product();
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->FieldByName(u"bm").AsString(), QStringLiteral("S1002"));  // last of lines 1,2,3 by code

    // With warehouse 12 the only batch of S1001 in stock is P2401, quantity 2.
    data::DataSet* batch = CellPickers().Batch(QStringLiteral("S1001"), QStringLiteral("12"));
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->FieldByName(u"ph").AsString(), QStringLiteral("P2401"));
    EXPECT_EQ(batch->FieldByName(u"sl").AsInteger(), 2);

    data::DataSet* serial = CellPickers().Serial(QStringLiteral("S1001"), QStringLiteral("P2401"));
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(serial->FieldByName(u"PH").AsString(), QStringLiteral("P2401"));
    EXPECT_TRUE(serial->FieldByName(u"xlh").AsString().startsWith(u"SN000"));

    data::DataSet* warehouse = CellPickers().Warehouse();
    ASSERT_NE(warehouse, nullptr);
    EXPECT_EQ(warehouse->FieldByName(u"did").AsString(), QStringLiteral("200"));  // one of the company's

    // drive sets a fixed date and presses OK, so Date returns that date.
    EXPECT_EQ(CellPickers().Date(), std::optional<QDate>(QDate(2030, 6, 30)));
    // One title per hook, in call order, shows each cell button opened its own picker.
    EXPECT_EQ(shown, (QStringList{"选择产品", "选择批号", "选择序列号", "选择仓库", "选择日期"}));

    cancel = true;
    // On a rejected run the data hooks return null and Date returns an empty optional.
    EXPECT_EQ(CellPickers().Product(), nullptr);
    EXPECT_EQ(CellPickers().Batch(QStringLiteral("S1001"), QString()), nullptr);
    EXPECT_FALSE(CellPickers().Date().has_value());
}

}  // namespace
