// The shipment list against centrald: the list and its lines, the edit and delete locks as the user sees
// them, the delete of a shipment made from an order, the month-start reminder and the printed notice.
#include "tests/documents/FhdListFixture.h"

#include "common/uGridPrint.h"
#include "documents/FhdListSql.h"

#include <QProcess>

namespace {

using FhdList = FhdListFixture;

// The mode each goods-out editor was opened with.
struct EditorModes {
    // One entry per editor opened, in the order they were opened.
    std::vector<int> modes;
    ModalRunner runner() {
        // Records the mode and rejects every editor, so no edit is ever saved.
        return [this](QDialog& d) {
            if (auto* e = qobject_cast<TfrmFhdEdit*>(&d)) modes.push_back(e->Mode);
            return int(QDialog::Rejected);
        };
    }
};

TEST_F(FhdList, ListsTheCompanysShipmentsWithLineTotalsAndTheirLines) {
    headOffice();
    at(ServerTime.date());
    ship("40101", "0", "201", "10", 3);
    TfrmFhdList& f = page();
    EXPECT_EQ(f.lblTitle->text(), "发货单管理");
    select("40101");
    // The line totals are sums over the shipment's single line of 3 units.
    EXPECT_EQ(f.rsData->FieldByName(u"slhj").AsInteger(), 3);
    EXPECT_EQ(f.rsData->FieldByName(u"jehj").AsString(), "3072");
    EXPECT_EQ(f.rsData->FieldByName(u"yhlx").AsString(), "正常");
    EXPECT_FALSE(f.rsData->FieldByName(u"khmc").AsString().isEmpty());
    // The cell click loads the selected shipment's lines into rsMx.
    f.grdCellClick();
    ASSERT_EQ(f.rsMx->RecordCount(), 1);
    EXPECT_EQ(f.rsMx->FieldByName(u"cpbm").AsString(), "S1001");
    // A customer filter keeps that customer's shipments only.
    f.edtKh->SetSID("200");
    f.edtKh->setText("JXS01");
    f.QueryData();
    EXPECT_FALSE(f.rsData->Locate({"id"}, {QString("40101")}));
}

struct LockCase {
    const char* name;
    const char* sql;  // applied to shipment 40101 (%1 the id)
    QString warning;
};

// Each lock gets a fresh shipment, so the cases share no rows; every warning line ends in CRLF,
// and the confirmed-and-synced case shows two lines in one box.
TEST_F(FhdList, EditWarnsWithEveryLockThenOpensReadOnly) {
    headOffice();
    const std::vector<LockCase> cases{
        {"free", "", ""},
        {"discount", "update fhd set yhbz=1 where id='%1'", "该单据已经申请优惠，不能修改\r\n"},
        {"confirmed and synced", "update fhd set xsqrbz=1, tbk3=1 where id='%1'",
         "已经确认销售，不能修改\r\n单据已经同步到财务系统，不能修改。\r\n"},
        {"invoiced", "update fhd set fphm='F001' where id='%1'", "已经销售开票，不能修改\r\n"},
        {"received", "update fhdmx set yssl=1 where fhdid='%1'", "已经返库或收货，只能查看\r\n"},
        {"returned", "update fhdmx set fksl=1 where fhdid='%1'", "已经返库或收货，只能查看\r\n"},
        {"reversed", "insert into fhd (id, bm, lx, did, hzbz, chfhdid) values ('%1R', 'R', 1, '0', 1, '%1')", "已经被冲红，只能查看\r\n"},
        {"three months old", "update fhd set rq=date(rq, '-3 months') where id='%1'", "超过修改时限不能修改\r\n"},
    };
    int n = 0;
    for (const LockCase& c : cases) {
        // Ids run 40110, 40111 and so on, one per case.
        const QString id = QString::number(40110 + n++);
        ship(id, "0", "201", "10", 1);
        // The free case has an empty statement and changes nothing.
        if (*c.sql) exec(QString::fromUtf8(c.sql).arg(id));
        page();
        select(id);
        EditorModes modes;
        ModalScript script(modes.runner());
        MessageRecorder boxes;
        list->btnEditClick();
        // The editor opens in mode 1 when there is no warning and in mode 2 after any warning.
        EXPECT_EQ(boxes.texts(), c.warning.isEmpty() ? QStringList{} : QStringList{c.warning}) << c.name;
        EXPECT_EQ(modes.modes, std::vector<int>{c.warning.isEmpty() ? 1 : 2}) << c.name;
    }
}

// A one-day-old, confirmed, discounted shipment at an outside warehouse fails all three checks,
// and the reasons arrive in one Error box in the order time limit, confirmation, discount.
TEST_F(FhdList, DeleteIsRefusedWithAllReasonsInOneErrorAndKeepsTheShipment) {
    outsideWarehouse();
    ship("40120", "100", "200", "11", 1);
    exec("update fhd set rq=datetime(rq, '-1 day'), xsqrbz=1, yhbz=1 where id='40120'");
    page();
    select("40120");
    MessageRecorder boxes;
    list->btnDelClick();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(boxes.boxes()[0].text, "超过修改时限不能删除\r\n已经确认销售，不能删除\r\n该单据已经申请优惠，不能删除\r\n");
    EXPECT_EQ(scalar("select count(*) from fhd where id='40120'"), "1");
    EXPECT_TRUE(list->RzToolbar1->isEnabled());
}

TEST_F(FhdList, DeletingAShipmentOfAnOrderRecomputesTheOrderAndRemovesTheNotice) {
    headOffice();
    // The order line asks for 5 with 5 recorded as shipped, split over shipments of 2 and 3.
    exec("insert into dd (id, did, sjdid, bm, ddzt) values ('40150', '201', '0', 'DD40150', 3);"
         "insert into ddmx (id, ddid, did, sjdid, xh, cpbm, sl, sjfhsl) values ('40151', '40150', '201', '0', 1, 'S1001', 5, 5)");
    ship("40152", "0", "201", "10", 2, 1, "40150");
    ship("40153", "0", "201", "10", 3, 1, "40150");
    exec("insert into tzd (id, bm, did, fhdid) values ('40152', 'T', '0', '40152')");
    const int stockAfterBoth = kc("0", "10");
    page();
    // Deleting the 3 leaves 2 shipped with status 3; deleting the 2 leaves 0 with status 2.
    for (auto [id, sjfhsl, ddzt] : {std::tuple{"40153", "2", "3"}, std::tuple{"40152", "0", "2"}}) {
        select(id);
        MessageRecorder boxes;
        boxes.answer({true});
        list->btnDelClick();
        EXPECT_EQ(boxes.texts(), QStringList{"确认要删除该单据吗？"});
        EXPECT_EQ(scalar("select count(*) from fhd where id='" + QString(id) + "'"), "0");
        EXPECT_EQ(scalar("select sjfhsl from ddmx where id='40151'"), sjfhsl) << id;
        EXPECT_EQ(scalar("select ddzt from dd where id='40150'"), ddzt) << id;
    }
    EXPECT_EQ(scalar("select count(*) from tzd where fhdid='40152'"), "0");
    // Both deletions return 2 + 3 = 5 units to stock.
    EXPECT_EQ(kc("0", "10"), stockAfterBoth + 5);
    // One log row is written per deleted shipment.
    EXPECT_EQ(scalar("select count(*) from xtrz where cz='删除发货单'"), "2");
}

TEST_F(FhdList, ReminderOnTheFirstSecondAndFourthDayForOutsideWarehousesUnderTheHeadOffice) {
    const QString text = "请完成上月最后两天的销售确认单的确认，\r\n如已经完成请忽略。";
    // For the outside warehouse, days 1, 2 and 4 show the reminder while days 3 and 5 do not; the
    // head office never sees it.
    for (auto [company, day, shown] : {std::tuple{"WK01", 1, true}, {"WK01", 2, true}, {"WK01", 3, false}, {"WK01", 4, true},
                                       {"WK01", 5, false}, {"0", 1, false}}) {
        ResetSession();
        if (QString(company) == "WK01")
            outsideWarehouse();
        else
            headOffice();
        at({2026, 6, day});
        TfrmFhdList& f = page();
        // The test calls the timer handler directly instead of waiting out the 3000 ms single
        // shot.
        EXPECT_EQ(f.ReminderTimer->interval(), 3000);
        EXPECT_TRUE(f.ReminderTimer->isSingleShot());
        MessageRecorder boxes;
        f.ReminderTimerTimer();
        EXPECT_EQ(boxes.texts(), shown ? QStringList{text} : QStringList{}) << company << " day " << day;
        // The timer is inactive after the handler runs, whether or not the reminder was shown.
        EXPECT_FALSE(f.ReminderTimer->isActive());
    }
}

TEST_F(FhdList, PrintedNoticeCarriesTheRowTheLinesTheSumAndTheFooter) {
    InstallSettings s = Settings();
    s.MakerName = "测试医疗器械有限公司";
    SetSettings(s);
    headOffice();
    at(ServerTime.date());
    ship("40160", "0", "201", "10", 3);
    // A second line of 4 units brings the notice's total to 3 + 4 = 7.
    exec("insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, sl, jg, ssjg, lx) values ('401602', 0, '40160', '0', "
         "'201', 2, '10', 'B2001', 'B2405', 4, 2350, 2350, 1)");
    page();
    select("40160");
    report::PreparedReport printed;
    bool preview = false;
    // Captures the prepared report and the preview flag instead of printing; the previous hook is
    // put back right after the click.
    const ReportOutput old = SetReportOutput([&](const report::PreparedReport& r, bool p) {
        printed = r;
        preview = p;
    });
    list->Button1Click();
    SetReportOutput(old);
    EXPECT_TRUE(preview);
    ASSERT_EQ(printed.PageCount(), 1);
    const QString pdf = tmp.filePath("notice.pdf");
    ASSERT_TRUE(printed.WritePdf(pdf));
    QProcess p;
    // pdftotext with -layout writes the PDF's text to stdout; the run is allowed up to 30 seconds.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    // The PDF's own text (its glyph mapping is the font's, so only plain runs are compared there).
    const QString pdfText = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const QString& part : {QString("发货通知单"), QString("合计"), QString("供货单位:测试医疗器械有限公司"), QString("收货地址:宁波市天童路66号")})
        EXPECT_TRUE(pdfText.contains(part)) << part.toStdString();
    // Texts(0) gives the text items of the first page, which are compared whole.
    const QStringList texts = printed.Texts(0);
    for (const QString& part : {QString("单号：T-FHD40160"), QString("收货人:李主任"), QString("B2405"), QString("P2401"), QString("合计"),
                                QString("7"), QString("发货人:"), QString("复核人:"), QString("收货时间:"), QString("收货人:"),
                                QString("第1页/共1页"), QString("客    户:") + list->rsData->FieldByName(u"khmc").AsString()})
        EXPECT_TRUE(texts.contains(part)) << part.toStdString() << "\n" << texts.join(" | ").toStdString();
    // The print date matches the selected row's zdrq.
    EXPECT_TRUE(texts.contains("打印日期:" + list->rsData->FieldByName(u"zdrq").AsString())) << texts.join(" | ").toStdString();
}

}  // namespace
