// The return-request editor against centrald: saves and edits with the stock, the refusals of the checks,
// the numbering, the imports at their row limits, the stock picker and the views.
#include "tests/documents/ThsqdFixture.h"

#include "documents/ufrmSelectKcsp.h"

namespace {

using ThsqdEdit = ThsqdFixture;

const QDateTime kMorning(QDate(2026, 12, 15), QTime(9, 30));

// The label starts at "6" and each of six ticks counts it down, so the first five ticks show 5 to
// 1 and the sixth hides it. The button is checked before every tick, so it may enable only on the
// sixth, which also stops the timer.
TEST_F(ThsqdEdit, ReminderCountsSixTicksBeforeItsButtonEnables) {
    EnsureQtApp();
    TfrmTip10s tip;
    EXPECT_EQ(tip.windowTitle(), "温馨提醒");
    EXPECT_EQ(tip.lblTime->text(), "6");
    QStringList shown;
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(tip.btnOk->isEnabled());
        tip.Timer1Timer();
        // The label is read only while it is visible, so the sixth tick, which hides it, adds
        // nothing to the list.
        if (!tip.lblTime->isHidden()) shown << tip.lblTime->text();
    }
    EXPECT_EQ(shown, (QStringList{"5", "4", "3", "2", "1"}));
    EXPECT_TRUE(tip.lblTime->isHidden());
    EXPECT_TRUE(tip.btnOk->isEnabled());
    EXPECT_FALSE(tip.Timer1->isActive());
}

TEST_F(ThsqdEdit, SaveTakesStockAndAnEditCreditsItsOwnQuantity) {
    setClock(kMorning);
    login("JXS01");
    // The dealer's whole stock of C3001 in warehouse 12 before anything is saved. At least 2 are
    // needed because the edit below saves before - 1, which must stay above zero, since a zero
    // quantity is refused.
    const int before = stock("200", "12", "C3001");
    ASSERT_GE(before, 2);
    MessageRecorder boxes;
    ModalScript modal(reminderThen());
    TfrmThsqdEdit& f = openThsqd();
    f.edtBZ->setText("包装破损");
    // The line takes the whole stock, so the stock reads 0 after the save.
    line({"12", "C3001", "C2406", before});
    f.btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{"保存成功!"});
    EXPECT_EQ(reminders, 1);
    // The clock fixes the day, so the number must start with THD20261215.
    const QString id = scalar("select id from thd where did='200' and bm like 'THD20261215%'");
    ASSERT_FALSE(id.isEmpty());
    // 001 is the first number of the day and the suffix is the login's dealer code. The default
    // return type is stored as thlx 1, and ny is the clock's month.
    EXPECT_EQ(scalar("select bm || '/' || zt || '/' || thlx || '/' || did2 || '/' || ny || '/' || bz from thd where id='" + id + "'"),
              "THD20261215001-JXS01/1/1/0/202612/包装破损");
    EXPECT_EQ(stock("200", "12", "C3001"), 0);
    // Each save writes exactly one log row for the new request.
    EXPECT_EQ(scalar("select count(*) from xtrz where dyid='" + id + "' and cz='新增退货申请单' and bmc='thd'"), "1");
    // The editor is ready for the next request.
    EXPECT_EQ(f.Mode, 0);
    EXPECT_TRUE(f.VoucherId.isEmpty());
    EXPECT_TRUE(f.tbldtl->IsEmpty());
    EXPECT_TRUE(f.edtBm->text().isEmpty());
    EXPECT_EQ(f.edtRq->Date(), kMorning.date());

    // Edited: the saved quantity counts as available again, one more is short.
    boxes.clear();
    TfrmThsqdEdit& e = openThsqd(1, id, 1);
    ASSERT_EQ(e.tbldtl->RecordCount(), 1);
    e.tbldtl->Edit();
    // The stock is now 0, but the saved quantity counts as available again, so before units are
    // allowed. before + 1 is one short, and the refusal names the product.
    e.tbldtl->FieldByName(u"sl").SetInteger(before + 1);
    e.tbldtl->Post();
    e.btnSaveClick();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes()[0].text.indexOf("C3001"), -1) << boxes.texts().join("|").toStdString();
    boxes.clear();
    e.tbldtl->Edit();
    // Saving before - 1 gives back the difference. For example, with before 5 the first save
    // leaves 0, and the edit to 4 leaves 0 + 5 - 4 = 1.
    e.tbldtl->FieldByName(u"sl").SetInteger(before - 1);
    e.tbldtl->Post();
    e.btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{"保存成功!"});
    EXPECT_EQ(e.Mode, 1);
    EXPECT_EQ(stock("200", "12", "C3001"), 1);
    // The edit replaces the saved line instead of adding one, so there is still one line, holding
    // the new quantity.
    EXPECT_EQ(scalar("select count(*) || '/' || sum(sl) from thdmx where thdid='" + id + "'"), "1/" + QString::number(before - 1));
}

// Each case must end with its single refusal, a save button that still works and no request stored
// for dealer 200.
TEST_F(ThsqdEdit, ChecksRefuseBeforeAnythingIsSent) {
    setClock(kMorning);
    login("JXS01");
    struct Case {
        const char* name;
        const char* ckid;
        int sl;
        bool sameSize;
        const char* consignee;
        const char* expected;
    };
    const Case cases[] = {
        {"consignment warehouse", "200JCKC", 1, false, "", "第1行，代销仓库不能退货"},
        {"same size without consignee", "12", 1, true, "", "收货人信息不能为空"},
        {"zero quantity", "12", 0, false, "", "数量不能=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder boxes;
        ModalScript modal(reminderThen());
        TfrmThsqdEdit& f = openThsqd();
        // Index 1 is the return type that needs consignee details.
        f.SetThlxIndex(c.sameSize ? 1 : 0);
        f.edtshrxm->setText(QString::fromUtf8(c.consignee));
        line({c.ckid, "C3001", "C2406", c.sl});
        f.btnSaveClick();
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(c.expected)});
        EXPECT_TRUE(f.btnSave->isEnabled());
        EXPECT_EQ(scalar("select count(*) from thd where did='200'"), "0");
    }
}

// Two requests with the same consignee must add only one shrxx row. Both requests still carry thlx
// 2 and the name.
TEST_F(ThsqdEdit, SameSizeRemembersItsConsigneeOnce) {
    setClock(kMorning);
    login("JXS01");
    const QString before = scalar("select count(*) from shrxx where did='200'");
    for (int round = 0; round < 2; ++round) {
        MessageRecorder boxes;
        ModalScript modal(reminderThen());
        TfrmThsqdEdit& f = openThsqd();
        f.SetThlxIndex(1);
        EXPECT_TRUE(f.pgmain->isTabVisible(f.pgmain->indexOf(f.tabShrxx)));
        f.edtshrxm->setText("赵六");
        f.edtShdz->setText("杭州市西湖区");
        f.edtSj->setText("13900000099");
        line({"12", "C3001", "C2406", 1});
        f.btnSaveClick();
        ASSERT_EQ(boxes.texts(), QStringList{"保存成功!"});
    }
    // One row more than before, not two, so the second save reuses the stored consignee.
    EXPECT_EQ(scalar("select count(*) from shrxx where did='200'").toInt(), before.toInt() + 1);
    EXPECT_EQ(scalar("select group_concat(thlx || shrxm) from thd where did='200'"), "2赵六,2赵六");
}

// The head office (login "0") may save 5 more than its stock, so the stock check is skipped there.
// Its numbers end in "-0".
TEST_F(ThsqdEdit, HeadOfficeSkipsTheStockCheck) {
    setClock(kMorning);
    login("0");
    MessageRecorder boxes;
    ModalScript modal(reminderThen());
    TfrmThsqdEdit& f = openThsqd();
    line({"10", "S1001", "P2401", stock("0", "10", "S1001") + 5});
    f.btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{"保存成功!"});
    EXPECT_EQ(scalar("select bm from thd where did='0' and zt=1"), "THD20261215001-0");
}

// Saves 001 and 002 are made and 001 is deleted, leaving one request. A number taken from the
// count would give 002 again, but the next number follows the highest, so the third save gets 003.
TEST_F(ThsqdEdit, NumbersFollowTheHighestSoADeletionRepeatsNone) {
    setClock(kMorning);
    login("JXS01");
    auto save = [&] {
        MessageRecorder boxes;
        ModalScript modal(reminderThen());
        TfrmThsqdEdit& f = openThsqd();
        line({"12", "C3001", "C2406", 1});
        f.btnSaveClick();
        EXPECT_EQ(boxes.texts(), QStringList{"保存成功!"});
    };
    save();
    save();
    exec("delete from thdmx where thdid in (select id from thd where bm='THD20261215001-JXS01');"
         "delete from thd where bm='THD20261215001-JXS01'");
    save();
    EXPECT_EQ(scalar("select group_concat(bm, ' ') from (select bm from thd where did='200' order by bm)"),
              "THD20261215002-JXS01 THD20261215003-JXS01");
}

TEST_F(ThsqdEdit, ImportsStopAtTheirRowLimits) {
    setClock(kMorning);
    login("JXS01");
    struct Case {
        bool barcodes;
        int rows;
        const char* refusal;
    };
    // Plain imports accept 5000 and 5001 rows and refuse 5002. Barcode imports accept 2001 and
    // refuse 2002. The refusal quotes the written row count.
    const Case cases[] = {{false, 5000, ""}, {false, 5001, ""}, {false, 5002, "错误:最大行数5002>5000行"},
                          {true, 2001, ""},  {true, 2002, "错误:最大行数2002>2000行"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.barcodes ? "barcodes " : "codes ") << c.rows);
        std::vector<QStringList> rows;
        for (int r = 0; r < c.rows; ++r)
            rows.push_back(c.barcodes ? QStringList{"6903001000018", "1"} : QStringList{"C3001", "C2406", "1"});
        // The file name carries the case, so each case writes its own sheet.
        chooseFile(writeSheet(QString("s%1%2.xlsx").arg(c.barcodes).arg(c.rows), rows));
        MessageRecorder boxes;
        TfrmThsqdEdit& f = openThsqd();
        if (c.barcodes)
            f.btnImport_txmClick();
        else
            f.btnImpExcelClick();
        // An empty refusal means the import is accepted, and then each written row becomes one
        // detail line. A refused import leaves the detail empty.
        if (*c.refusal) {
            EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(c.refusal)});
            EXPECT_TRUE(f.tbldtl->IsEmpty());
        } else {
            EXPECT_EQ(f.tbldtl->RecordCount(), c.rows) << boxes.texts().join("|").toStdString();
        }
    }
}

// The known barcode becomes a C3001 line with quantity 2 in warehouse 12. The unknown one is
// dropped, and one message names it.
TEST_F(ThsqdEdit, BarcodeImportListsTheRowsItDrops) {
    setClock(kMorning);
    login("JXS01");
    chooseFile(writeSheet("b.xlsx", {{"6903001000018", "2"}, {"6999999999999", "1"}}));
    MessageRecorder boxes;
    TfrmThsqdEdit& f = openThsqd();
    f.btnImport_txmClick();
    ASSERT_EQ(f.tbldtl->RecordCount(), 1);
    EXPECT_EQ(f.tbldtl->FieldByName(u"cpbm").AsString(), "C3001");
    EXPECT_EQ(f.tbldtl->FieldByName(u"sl").AsInteger(), 2);
    EXPECT_EQ(f.tbldtl->FieldByName(u"ckid").AsString(), "12");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes()[0].text.indexOf("6999999999999"), -1);
}

TEST_F(ThsqdEdit, StockPickerChecksQuantitiesAndReplacesTheLines) {
    setClock(kMorning);
    login("JXS01");
    TfrmThsqdEdit& f = openThsqd();
    line({"12", "C3001", "C2406", 1});
    int rowsOffered = 0;
    QStringList said;
    ModalScript modal([&](QDialog& d) {
        auto* p = qobject_cast<TfrmSelectKcsp*>(&d);
        if (!p) return int(QDialog::Rejected);
        MessageRecorder boxes;
        // Three answers of yes, one for the confirmation that comes before each of the three
        // Button1 clicks.
        boxes.answer({true, true, true});
        p->LoadStock();
        data::DataSet& t = *p->tblph;
        rowsOffered = t.RecordCount();
        // If the C3001/C2406 row is missing, the picker is rejected and the check at 239 fails.
        if (!t.Locate({"cpbm", "ph"}, {QString("C3001"), QString("C2406")})) return int(QDialog::Rejected);
        const int kc = t.FieldByName(u"kcsl").AsInteger();
        p->Button1Click();  // nothing typed
        t.Edit();
        t.FieldByName(u"sl").SetInteger(kc + 1);
        t.Post();
        p->Button1Click();  // too many
        t.Edit();
        t.FieldByName(u"sl").SetInteger(kc);
        t.Post();
        p->Button1Click();
        said = boxes.texts();
        // The picker's own result decides whether the editor takes its selection.
        return p->result();
    });
    f.Button1Click();
    EXPECT_GT(rowsOffered, 1);
    EXPECT_EQ(said, (QStringList{"确认返库?", "选择录入退货数量", "确认返库?", "退货数量不能大于库存数量", "确认返库?"}));
    // The picker's line replaces the line added at 212, so there is one line, numbered 1, holding
    // the whole stock.
    ASSERT_EQ(f.tbldtl->RecordCount(), 1);
    EXPECT_EQ(f.tbldtl->FieldByName(u"cpbm").AsString(), "C3001");
    EXPECT_EQ(f.tbldtl->FieldByName(u"sl").AsInteger(), stock("200", "12", "C3001"));
    EXPECT_EQ(f.tbldtl->FieldByName(u"xh").AsInteger(), 1);
}

// JXS02 opens accepted request 20202 as a read-only view in mode 2. Opening 20201 from the
// supplier side shows the sales title, type index 1 and the stored consignee, with no message.
TEST_F(ThsqdEdit, AcceptedAndSupplierSideRequestsOpenAsViews) {
    login("JXS02");
    {
        MessageRecorder boxes;
        TfrmThsqdEdit& f = openThsqd(1, "20202", 1);
        EXPECT_EQ(boxes.texts(), QStringList{"该退货单已经受理，只能查看不能修改"});
        EXPECT_EQ(f.Mode, 2);
        EXPECT_TRUE(f.btnSave->isHidden());
        EXPECT_TRUE(f.DetailReadOnly());
    }
    {
        MessageRecorder boxes;
        TfrmThsqdEdit& f = openThsqd(1, "20201", 2);
        EXPECT_TRUE(boxes.texts().isEmpty());
        EXPECT_EQ(f.lblTitle->text(), "销售退货申请单");
        EXPECT_TRUE(f.DetailReadOnly());
        EXPECT_TRUE(f.btnNew->isHidden());
        EXPECT_EQ(f.ThlxIndex(), 1);
        EXPECT_EQ(f.edtshrxm->text(), "李经理");
    }
}

// For the outside warehouse WK01, the second return type is hidden and setting it has no effect,
// so the consignee tab stays hidden.
TEST_F(ThsqdEdit, OutsideWarehouseOffersOneReturnType) {
    login("WK01");
    TfrmThsqdEdit& f = openThsqd();
    EXPECT_TRUE(f.rbThlx2->isHidden());
    f.SetThlxIndex(1);
    EXPECT_EQ(f.ThlxIndex(), 0);
    EXPECT_FALSE(f.pgmain->isTabVisible(f.pgmain->indexOf(f.tabShrxx)));
}

}  // namespace
