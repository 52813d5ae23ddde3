// The shipment follow-ups end to end against centrald: each chain ends with the stock and the running
// columns checked, and the refusals the page shows on the server's clock.
#include "tests/documents/FhdListFixture.h"

#include "documents/ShdSql.h"
#include "documents/ufrmShdEdit.h"
#include "documents/ufrmXsdEdit.h"
#include "forms/base/ufrmSelectFhcp.h"

namespace {

using FhdChains = FhdListFixture;

// Saves the sales note or the return the follow-up opens; a return takes every open line.
int SaveFollowUpEditor(QDialog& d) {
    // Dispatches on the modal's concrete type because each follow-up button opens a different
    // dialog; any other dialog is answered with Rejected.
    if (auto* note = qobject_cast<TfrmXsdEdit*>(&d)) {
        note->btnSaveClick();
        return note->result();
    }
    if (auto* picker = qobject_cast<TfrmSelectFhcp*>(&d)) {
        picker->btnAllClick();
        picker->btnOkClick();
        return picker->result();
    }
    if (auto* back = qobject_cast<TfrmShdEdit*>(&d)) {
        back->btnSaveClick();
        return back->result();
    }
    return QDialog::Rejected;
}


// Confirm the sale, reverse it, inspect everything the reversal creates, then try undoing the
// reversal on the next day and again on its own day.
TEST_F(FhdChains, ConfirmReverseAndUndoTheReversalOnlyTheSameDay) {
    headOffice();
    at({2026, 6, 15});
    recalc("0");
    // The baseline is taken once, and every later stock check compares against it: minus 2 after
    // the shipment, back to before after the reversal, and minus 2 again once the reversal is
    // undone.
    const int before = kc("0", "10");
    ship("40201", "0", "201", "10", 2);
    ASSERT_EQ(kc("0", "10"), before - 2);
    page();
    select("40201");
    {
        ModalScript script(&SaveFollowUpEditor);
        MessageRecorder boxes;
        list->btnxsqrClick();
        EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    }
    // Joins five columns of the original shipment row into one string, so a single comparison
    // later shows that neither the reversal nor its undo touches the confirmed original.
    const QString original = "select bm || '/' || xsqrbz || '/' || xsdid || '/' || coalesce(fkdid, '-') || '/' || hzbz from fhd where id='40201'";
    const QString confirmed = scalar(original);
    ASSERT_EQ(scalar("select xssl from fhdmx where fhdid='40201'"), "2");
    const QString noteId = scalar("select xsdid from fhd where id='40201'");
    ASSERT_FALSE(noteId.isEmpty());

    select("40201");
    {
        MessageRecorder boxes;
        // Answers yes to the prompt; the recorder then expects the success box as the second text.
        boxes.answer({true});
        list->btnChClick();
        EXPECT_EQ(boxes.texts(), (QStringList{"是否确认冲红？", "冲红成功"}));
    }
    EXPECT_EQ(scalar("select count(*) from fhd where chfhdid='40201'"), "1");
    const QString red = scalar("select id from fhd where chfhdid='40201'");
    const QString redNo = scalar("select bm from fhd where id='" + red + "'");
    // The red shipment draws its own number from the day's sequence rather than reusing the
    // original's number.
    EXPECT_TRUE(redNo.startsWith("0-FHD20260615")) << redNo.toStdString();
    EXPECT_NE(redNo, "T-FHD40201");
    // The red shipment is type 1, flagged as a reversal, and counts as already confirmed on the
    // reversal day.
    EXPECT_EQ(scalar("select lx || '/' || hzbz || '/' || xsqrbz || '/' || date(xsqrsj) from fhd where id='" + red + "'"), "1/1/1/2026-06-15");
    // Its single line negates both quantities: 2 shipped becomes -2 shipped and -2 sold.
    EXPECT_EQ(scalar("select group_concat(sl || ':' || xssl) from fhdmx where fhdid='" + red + "'"), "-2:-2");
    const QString redNote = scalar("select xsdid from fhd where id='" + red + "'");
    EXPECT_EQ(scalar("select hzbz || '/' || fhdid || '/' || slsum from xsd where id='" + redNote + "'"), "1/" + red + "/-2");
    // The original note's 2 and the red note's -2 add up to 0.
    EXPECT_EQ(scalar("select sum(sl) from xsdmx where xsdid in ('" + noteId + "', '" + redNote + "')"), "0");
    const QString back = scalar("select fkdid from fhd where id='" + red + "'");
    // The reversal also creates a return of type 2 that points at the red shipment and holds no
    // lines.
    EXPECT_EQ(scalar("select lx || '/' || hzbz || '/' || fhdid || '/' || (select count(*) from shdmx where shdid=shd.id) from shd where id='" +
                     back + "'"),
              "2/1/" + red + "/0");
    EXPECT_EQ(scalar(original), confirmed);
    EXPECT_EQ(kc("0", "10"), before);
    // The red document's negative lines are never offered to the buyer's receipt.
    data::Query picker;
    picker.SQL = QStringList{ShdShipmentPickerSql("201")};
    WebDbTool->OpenSql(picker);
    EXPECT_FALSE(picker.Locate({"id"}, {red}));

    // Member-function pointers pair each button with the refusal it must now give on the reversed
    // original.
    for (auto [click, text] : {std::pair{&TfrmFhdList::btnChClick, "该发货单已经被冲红，冲红单号为:" + redNo},
                               std::pair{&TfrmFhdList::btnxsqrClick, QString("该单据已经做过销售确认")}}) {
        select("40201");
        MessageRecorder boxes;
        (list.get()->*click)();
        EXPECT_EQ(boxes.single().text, text);
    }

    // On the next day, undoing the reversal is refused.
    at({2026, 6, 16});
    select(red);
    {
        MessageRecorder boxes;
        list->btnCxchClick();
        EXPECT_EQ(boxes.single().text, "只能撤消当天数据");
    }
    // Back on the reversal's own day, the undo passes the same-day check.
    at({2026, 6, 15}, 17);
    select(red);
    {
        MessageRecorder boxes;
        boxes.answer({true});
        list->btnCxchClick();
        EXPECT_EQ(boxes.texts(), (QStringList{"确认要撤消该红字发货单\r\n(同时撤消相关销售单与返库单)？", "撤消成功"}));
    }
    // Three counts are concatenated, so "000" means the red shipment, its note and its return are
    // all deleted.
    EXPECT_EQ(scalar("select count(*) from fhd where id='" + red + "'") + scalar("select count(*) from xsd where id='" + redNote + "'") +
                  scalar("select count(*) from shd where id='" + back + "'"),
              "000");
    EXPECT_EQ(scalar(original), confirmed);
    // Only the reversal is undone; the shipment's 2 stay out of stock.
    EXPECT_EQ(kc("0", "10"), before - 2);
    // The toolbar is usable again once the action finishes.
    EXPECT_TRUE(list->RzToolbar1->isEnabled());
}

// A registered surgery on the note's lines blocks undoing the confirmation; clearing it lets the
// undo delete the note and unlink the fee.
TEST_F(FhdChains, UndoConfirmationRemovesTheNoteAndClearsTheFeesLinkUnlessSurgeryIsRegistered) {
    headOffice();
    at({2026, 6, 10});
    ship("40211", "0", "201", "10", 2);
    exec("insert into fhfy (id, fhdid, fylbid, fylb, sl, dj, je) values ('40219', '40211', '20001', '快递费', 1, 20, 20)");
    page();
    select("40211");
    {
        ModalScript script(&SaveFollowUpEditor);
        MessageRecorder boxes;
        list->btnxsqrClick();
    }
    const QString note = scalar("select xsdid from fhd where id='40211'");
    ASSERT_FALSE(note.isEmpty());
    // The fee is linked to the note by hand, and the nonzero btsl on the note's lines triggers the
    // refusal below.
    exec("update fhfy set xsdid='" + note + "' where id='40219'");
    exec("update xsdmx set btsl=1 where xsdid='" + note + "'");
    select("40211");
    {
        MessageRecorder boxes;
        list->btnqxxsqrClick();
        EXPECT_EQ(boxes.single().text, "对应的销售单已经有手术登记,不能撤消");
    }
    exec("update xsdmx set btsl=0 where xsdid='" + note + "'");
    select("40211");
    {
        MessageRecorder boxes;
        boxes.answer({true});
        list->btnqxxsqrClick();
        // Only the prompt is shown; a successful undo adds no further box.
        EXPECT_EQ(boxes.texts(), QStringList{"确认要撤消确认销售吗？"});
    }
    // Confirmation flag, note link and confirmation time are all reset.
    EXPECT_EQ(scalar("select xsqrbz || '/' || coalesce(xsdid, '-') || '/' || coalesce(xsqrsj, '-') from fhd where id='40211'"), "0/-/-");
    EXPECT_EQ(scalar("select xssl from fhdmx where fhdid='40211'"), "0");
    EXPECT_EQ(scalar("select count(*) from xsd where id='" + note + "'"), "0");
    EXPECT_EQ(scalar("select coalesce(xsdid, '-') from fhfy where id='40219'"), "-");
}

// Return all 3 units to stock, refuse a second return, undo the return, then refuse an undo with
// nothing left to undo.
TEST_F(FhdChains, ReturnToStockOnceAndItsUndo) {
    headOffice();
    at({2026, 6, 10});
    recalc("0");
    const int before = kc("0", "10");
    ship("40221", "0", "201", "10", 3);
    page();
    select("40221");
    {
        ModalScript script(&SaveFollowUpEditor);
        MessageRecorder boxes;
        // Two yes answers, one for each prompt shown before the return editor saves.
        boxes.answer({true, true});
        list->btnFkClick();
        EXPECT_EQ(boxes.texts(), (QStringList{"确认全部数量都返库？", "确认返库?", "保存成功"}));
    }
    const QString back = scalar("select fkdid from fhd where id='40221'");
    ASSERT_FALSE(back.isEmpty());
    EXPECT_EQ(scalar("select fksl from fhdmx where fhdid='40221'"), "3");
    EXPECT_EQ(scalar("select lx from shd where id='" + back + "'"), "2");
    // All 3 shipped units are back, so stock equals the baseline.
    EXPECT_EQ(kc("0", "10"), before);
    select("40221");
    {
        MessageRecorder boxes;
        list->btnFkClick();
        EXPECT_EQ(boxes.single().text, "该单据已经做过返库操作");
    }
    select("40221");
    {
        MessageRecorder boxes;
        boxes.answer({true});
        list->BtnUndoClick();
        EXPECT_EQ(boxes.texts(), QStringList{"确认要取消返库吗？"});
    }
    // The undo clears the return link, the returned sum and both return date fields together.
    EXPECT_EQ(scalar("select coalesce(fkdid, '-') || '/' || fkslsum || '/' || coalesce(fkrq, '-') || '/' || coalesce(fkny, '-') from fhd "
                     "where id='40221'"),
              "-/0/-/-");
    EXPECT_EQ(scalar("select fksl from fhdmx where fhdid='40221'"), "0");
    EXPECT_EQ(scalar("select count(*) from shd where id='" + back + "'"), "0");
    // The 3 units leave stock again.
    EXPECT_EQ(kc("0", "10"), before - 3);
    select("40221");
    {
        MessageRecorder boxes;
        list->BtnUndoClick();
        EXPECT_EQ(boxes.single().text, "没有返库，不能撤消");
    }
}

// Month-end and administrator refusals on an outside-warehouse login, then a cross-month reversal
// that a privileged operator setting lets through to the prompt.
TEST_F(FhdChains, MonthEndExemptCustomerAdministratorAndTheCrossMonthReversal) {
    loginAs("WK01", "999", "wk2026");
    at({2026, 6, 29});
    ship("40231", "100", "200", "11", 1);
    ship("40232", "100", "5769936", "11", 1);
    page();
    struct Case {
        const char* id;
        QString text;
    };
    // 40231's customer meets the month-end refusal; 40232's customer passes that check and instead
    // hits the administrator refusal.
    for (const Case& c : {Case{"40231", "每月最后两天不能销售确认"}, Case{"40232", "不能用管理员账号进行销售确认\r\n请切换账号"}}) {
        select(c.id);
        MessageRecorder boxes;
        list->btnxsqrClick();
        EXPECT_EQ(boxes.single().text, c.text) << c.id;
        EXPECT_TRUE(list->RzToolbar1->isEnabled());
    }
    {
        // The month-end block on reversal still applies to the customer that is exempt from it for
        // confirmation.
        select("40232");
        MessageRecorder boxes;
        list->btnChClick();
        EXPECT_EQ(boxes.single().text, "每月最后两天不能冲红");
    }

    ResetSession();
    outsideWarehouse();
    at({2026, 7, 10});
    // Marks 40231 as confirmed in the previous month, which is what the cross-month check compares
    // against.
    exec("update fhd set xsqrbz=1, xsqrsj='2026-06-20 10:00:00' where id='40231'");
    page();
    select("40231");
    {
        MessageRecorder boxes;
        list->btnChClick();
        EXPECT_EQ(boxes.single().text, "不能跨月份冲红");
    }
    // With a privileged operator configured, the same click reaches the prompt instead of the
    // refusal.
    InstallSettings s = Settings();
    s.PrivilegedOperator = "001";
    SetSettings(s);
    {
        MessageRecorder boxes;
        // Answering no leaves the reversal undone, as the zero count shows.
        boxes.answer({false});
        list->btnChClick();
        EXPECT_EQ(boxes.texts(), QStringList{"是否确认冲红？"});
    }
    EXPECT_EQ(scalar("select count(*) from fhd where chfhdid='40231'"), "0");
}

}  // namespace
