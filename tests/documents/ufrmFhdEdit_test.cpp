// The goods-out editor as its openers show it: the kinds per login, the customer-kind memory, the saves of
// every kind against centrald with their prices, order link, fees and notice, and the checks before a save.
#include "tests/documents/ufrmFhdEditFixture.h"

#include <QApplication>
#include <QTabWidget>

namespace {

using FhdEdit = FhdEditFixture;

// Checks the widget's own hidden flag, so the result holds even when the form is not on screen.
bool Shown(QWidget* w) { return !w->isHidden(); }

// For each login and kind, checks the titles, which header fields and tabs show, the selected
// radio index, and how many kinds the radio offers.
TEST_F(FhdEdit, KindMatrixPerLogin) {
    struct Row {
        const char* company;
        int lx;
        const char* title;
        const char* caption;
        bool radio, counter, order, request, logistics, fees, print2, year;
        int index;
    };
    // The radio offers max(2, lx) kinds: 2 for kinds 1 and 2, and 6 for consumption. Kinds 3 to 6
    // select index lx - 1. Kinds 1 and 2 start at 0 because set-up clears the remembered customer
    // kind. Only the WK01 row shows the fee and settlement tabs and the supplier field.
    const Row rows[] = {
        {"JXS01", 1, "发货单", "发货单", true, true, true, false, true, false, true, false, 0},
        {"JXS01", 2, "发货单", "发货单", true, true, true, false, true, false, true, false, 0},
        {"JXS01", 3, "采购退货单", "采购退货", false, true, false, true, false, false, false, false, 2},
        {"JXS01", 4, "报损单", "报损单", false, false, false, false, false, false, false, false, 3},
        {"0", 5, "外库货物调出单", "外库货物调出单", false, true, false, false, false, false, false, false, 4},
        {"JXS02", 6, "代销消耗单", "代销消耗单", false, false, false, false, false, false, false, true, 5},
        {"WK01", 1, "随货单", "随货单", true, true, true, false, true, true, true, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.company) + " " + std::to_string(r.lx));
        login(QString::fromLatin1(r.company));
        MessageRecorder boxes;
        TfrmFhdEdit& f = open(r.lx);
        EXPECT_EQ(f.lblTitle->text(), QString::fromUtf8(r.title));
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(r.caption));
        EXPECT_EQ(Shown(f.edtlx), r.radio);
        EXPECT_EQ(Shown(f.edtKh), r.counter);
        EXPECT_EQ(Shown(f.edtDd), r.order);
        EXPECT_EQ(Shown(f.edtThsqd), r.request);
        EXPECT_EQ(f.pgmain->indexOf(f.TabWl) >= 0, r.logistics);
        EXPECT_EQ(f.pgmain->indexOf(f.TabFy) >= 0, r.fees);
        EXPECT_EQ(f.pgmain->indexOf(f.TabSs) >= 0, r.fees);
        EXPECT_EQ(Shown(f.edtGhdw), r.fees);
        EXPECT_EQ(Shown(f.btndy2), r.print2);
        EXPECT_EQ(Shown(f.edtDxnd), r.year);
        EXPECT_EQ(Shown(f.btnDxImp), r.year);
        EXPECT_EQ(Shown(f.grpMrck), !r.year);
        EXPECT_EQ(f.RadioIndex(), r.index);
        EXPECT_EQ(f.edtlxItems.size(), std::max(2, r.lx));
        EXPECT_TRUE(f.edtRq->isReadOnly() && f.edtBm->isReadOnly());
        EXPECT_TRUE(f.btnNew->isHidden());
        // The price column is hidden only for consumption, and read-only whenever the login is an
        // outside warehouse.
        const int ssjg = f.grdmx->ColumnOfField(QStringLiteral("ssjg"));
        ASSERT_GE(ssjg, 0);
        EXPECT_EQ(f.grdmx->Columns()[size_t(ssjg)].Visible, r.lx != 6);
        if (IsOutWarehouse) {
            EXPECT_TRUE(f.grdmx->Columns()[size_t(ssjg)].ReadOnly);
        }
        // DXXHRQ is the reverse: it is shown only for kind 6.
        const int dx = f.grdmx->ColumnOfField(QStringLiteral("DXXHRQ"));
        ASSERT_GE(dx, 0);
        EXPECT_EQ(f.grdmx->Columns()[size_t(dx)].Visible, r.lx == 6);
        // A purchase return shows the parent dealer's name in the counterparty field but leaves
        // its id empty.
        if (r.lx == 3) {
            EXPECT_EQ(f.edtKh->text(), ParentDealerName);
            EXPECT_TRUE(f.edtKh->SID().isEmpty());
        }
        editor.reset();
        ResetSession();
    }
}

// Loss reports and consumption have no order row: the remark and barcode rows sit 35 pixels higher than in
// the kinds that keep it (purchase return, transfer out), and the page control is 35 pixels shorter, so the
// line grid gains them.
TEST_F(FhdEdit, LossAndConsumptionMoveTheRemarkRowsUp) {
    // Offsets are measured relative to TabSheet1, so the window frame never enters them.
    struct Geometry {
        int remark, barcode, pages, grid;
    };
    const auto measure = [&](const char* company, int lx) {
        login(QString::fromLatin1(company));
        MessageRecorder boxes;
        TfrmFhdEdit& f = open(lx);
        // A fixed size and processEvents let the layout settle before measuring, and the results
        // are only compared between kinds.
        f.resize(1100, 700);
        f.show();
        QApplication::processEvents();
        const Geometry g{f.edtBZ->mapTo(f.TabSheet1, QPoint(0, 0)).y(), f.edtTXM->mapTo(f.TabSheet1, QPoint(0, 0)).y(),
                         f.pgmain->height(), f.grdmx->height()};
        EXPECT_TRUE(f.lblBz->isVisible());
        editor.reset();
        ResetSession();
        return g;
    };
    // Kind 3 is the reference, with remark and barcode on one row, and kind 5 matches it.
    const Geometry kept = measure("JXS01", 3);
    EXPECT_EQ(kept.remark, kept.barcode);  // one row
    const Geometry transfer = measure("0", 5);
    EXPECT_EQ(transfer.remark, kept.remark);
    EXPECT_EQ(transfer.pages, kept.pages);
    struct Row {
        const char* company;
        int lx;
    };
    // Kinds 4 and 6 take 35 off the remark and barcode offsets and the page height, and the grid
    // gains the same 35.
    for (const Row& r : {Row{"JXS01", 4}, Row{"JXS02", 6}}) {
        SCOPED_TRACE(r.lx);
        const Geometry g = measure(r.company, r.lx);
        EXPECT_EQ(g.remark, kept.remark - 35);
        EXPECT_EQ(g.barcode, kept.barcode - 35);
        EXPECT_EQ(g.pages, kept.pages - 35);
        EXPECT_EQ(g.grid, kept.grid + 35);
    }
}

TEST_F(FhdEdit, CustomerKindComesFromTheLastSaveAndChangingItClearsCustomerAndOrder) {
    login("JXS01");
    // A remembered kind of 0 or 1 is used as is. Empty or 2 falls back to the dealer index 0,
    // which also shows the order field.
    for (auto [config, index] : {std::pair{"0", 0}, {"1", 1}, {"", 0}, {"2", 0}}) {
        WriteConfig(QStringLiteral("fhdlx"), QString::fromLatin1(config));
        TfrmFhdEdit& f = open(1);
        EXPECT_EQ(f.RadioIndex(), index) << config;
        EXPECT_EQ(Shown(f.edtDd), index == 0) << config;
        EXPECT_EQ(f.lblKh->text(), index == 0 ? QStringLiteral("经销商") : QStringLiteral("医院"));
    }
    TfrmFhdEdit& f = open(1);
    f.SetRadioIndex(0);
    f.edtlxClick();
    // A dealer customer and an order are set, and switching to hospital must then clear both and
    // hide the order field.
    customer("201", "JXS02", "宁波");
    f.edtDd->SetSID("20103");
    f.edtDd->SetMC("DD1");
    f.rbHospital->setChecked(true);
    f.edtlxClick();
    EXPECT_EQ(f.RadioIndex(), 1);
    EXPECT_TRUE(f.edtKh->SID().isEmpty());
    EXPECT_TRUE(f.edtDd->SID().isEmpty());
    EXPECT_TRUE(f.edtDd->isHidden());
}

TEST_F(FhdEdit, LoadShowsTheSavedDocument) {
    login("WK01");
    // With yhbz and hzbz set, the loaded title gains its suffix and turns red.
    exec("update fhd set yhbz=1, hzbz=1 where id='20301'");
    // Mode 2 loads 20301 read-only: save is disabled and the consignee field locked. Customer,
    // order 20101, a line quantity of 4 and three fee rows are shown.
    TfrmFhdEdit& f = open(1, 2, "20301");
    EXPECT_EQ(f.lblTitle->text(), QStringLiteral("随货单(优惠)"));
    EXPECT_EQ(f.lblTitle->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(f.edtKh->SID(), "200");
    EXPECT_EQ(f.edtKh->BM(), "JXS01");
    EXPECT_EQ(f.edtDd->SID(), "20101");
    EXPECT_EQ(f.edtSfdqxb->currentText(), QStringLiteral("否"));
    EXPECT_EQ(f.tbldtl->RecordCount(), 1);
    EXPECT_EQ(f.tbldtl->FieldByName(u"ysl").AsInteger(), 4);
    EXPECT_EQ(f.tblfy->RecordCount(), 3);
    EXPECT_FALSE(f.btnSave->isEnabled());
    EXPECT_TRUE(f.edtshrxm->isReadOnly());
}

TEST_F(FhdEdit, PrintingANewDocumentAsksToSaveFirst) {
    login("JXS01");
    MessageRecorder boxes;
    TfrmFhdEdit& f = open(4);
    // Printing an unsaved kind 4 document stops at a box asking to save first.
    f.btnPrintClick();
    EXPECT_EQ(boxes.texts(), QStringList{"先保存再打印"});
}

}  // namespace
