// Both return-request lists against centrald: acceptance, its undo, the date correction, deletion and
// reversal (the server's red request with the stock back), the edit window, the red rows and the packing list.
#include "tests/documents/ThsqdFixture.h"

#include "common/uGridExport.h"
#include "documents/ufrmCgThsqdList.h"
#include "documents/ufrmThsqdEdit_slrq.h"
#include "documents/ufrmXsThsqdList.h"
#include "platform/workbook/Workbook.h"
#include "server/uWebDbTool.h"

namespace {

// The text colour the grid gives a row; invalid when it leaves the style's.
QColor TextColour(ui::DBGrid& grid, int row) {
    // Reads the foreground role of the row's first column.
    const QVariant v = grid.model()->data(grid.model()->index(row, 0), Qt::ForegroundRole);
    // The model may give a QBrush or a QColor. A variant holding neither yields an invalid QColor,
    // which the tests check with isValid().
    return v.canConvert<QBrush>() ? v.value<QBrush>().color() : v.value<QColor>();
}

class ThsqdList : public ThsqdFixture {
protected:
    // The demo requests are dated on the first of the month they were made in; the tests run mid-month.
    QDate demoDay() {
        // The date part of demo request 20201's rq, parsed as yyyy-MM-dd.
        return QDate::fromString(scalar("select substr(rq, 1, 10) from thd where id='20201'"), "yyyy-MM-dd");
    }
    void midMonth(int hour = 9) { setClock(QDateTime(demoDay().addDays(14), QTime(hour, 0))); }
    // Mid-month at the head office, logged in as an operator who may correct acceptance dates.
    void dateCorrectorAtTheHeadOffice() {
        midMonth();
        login("0");
        // The settings are copied, the operator is added and the copy is stored back.
        InstallSettings s = Settings();
        s.AcceptanceDateOperators = QStringList{OperatorName};
        SetSettings(s);
    }

    template <class Page>
    std::unique_ptr<Page> page() {
        auto p = std::make_unique<Page>();
        // A page is initialized before its rsData is used.
        p->initialize();
        return p;
    }
    // Moves the list's current record to the id. It returns false when the list does not hold the
    // id, which is why callers assert on it.
    static bool select(TfrmBaseList& p, const QString& id) { return p.rsData->Locate({"id"}, {id}); }
    QString zt(const QString& id) { return scalar("select zt from thd where id='" + id + "'"); }
    // A request of the company dated Day, addressed to the head office, with one line.
    void request(const QString& id, const QString& did, const QDateTime& day) {
        const QString rq = day.toString("yyyy-MM-dd hh:mm:ss");
        // The request is in state 1 with type 1 and not red. Its number is "T" plus the id, and
        // its one line's id is the id with "1" added, for example 23001 gives 230011.
        exec("insert into thd (id, bm, rq, did, did2, zt, thlx, hzbz) values ('" + id + "', 'T" + id + "', '" + rq + "', '" + did +
             "', '0', 1, 1, 0);"
             "insert into thdmx (id, thdid, did, did2, xh, ckid, cpbm, ph, sl, ssjg, ndyf) values ('" + id + "1', '" + id + "', '" +
             did + "', '0', 1, '11', 'S1002', 'P2402', 1, 10, " + day.toString("yyyyMM") + ")");
    }
};

TEST_F(ThsqdList, SupplierSideAcceptsAndUndoesByTheRequestsStateNow) {
    midMonth();
    login("0");
    const QString returnNo = scalar("select bm from fhd where lx=3 and thsqdid='20202'");
    ASSERT_FALSE(returnNo.isEmpty());
    struct Case {
        const char* id;
        bool accept;
        bool answered;
        QString said;
        const char* ztAfter;
    };
    // The cases share one page and the database, so their order matters. Accepting 20201 sets
    // state 2, which the next case then refuses. 20202 cannot be undone because a purchase return
    // (fhd lx 3) exists for it. Undoing 20203 sets it back to 1, which the next case then refuses.
    const Case cases[] = {
        {"20201", true, true, "确认同意退货吗？", "2"},
        {"20201", true, false, "已经是同意状态", "2"},
        {"20204", true, false, "已经冲红不能操作", "7"},
        {"22002", true, false, "红字退货申请单不能受理", "0"},
        {"20202", false, false, "该退货申请单已经生成采购退货单" + returnNo + ",不能撤消同意退货", "2"},
        {"20203", false, true, "确认撤消同意退货吗？", "1"},
        {"20203", false, false, "已经是申请状态", "1"},
        {"20204", false, false, "已经冲红不能操作", "7"},
    };
    auto p = page<TfrmXsThsqdList>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << (c.accept ? " accept" : " undo"));
        ASSERT_TRUE(select(*p, c.id));
        MessageRecorder boxes;
        // Only the confirmations get an answer. A refusal shows a single box.
        if (c.answered) boxes.answer({true});
        c.accept ? p->btnOkClick() : p->btnUndoClick();
        EXPECT_EQ(boxes.texts(), QStringList{c.said});
        EXPECT_EQ(zt(c.id), c.ztAfter);
    }
    // With demo day D, acceptance stamps slsj with D + 14 and slny with D's month, and the
    // request's lines get the same month in slndyf.
    EXPECT_EQ(scalar("select substr(slsj, 1, 10) || '/' || slny from thd where id='20201'"),
              demoDay().addDays(14).toString("yyyy-MM-dd") + "/" + demoDay().toString("yyyyMM"));
    EXPECT_EQ(scalar("select slndyf from thdmx where thdid='20201'"), demoDay().toString("yyyyMM"));
    // Undoing an acceptance clears slsj, slny and each line's slndyf.
    EXPECT_EQ(scalar("select coalesce(slsj, '-') || coalesce(slny, '-') from thd where id='20203'"), "--");
    EXPECT_EQ(scalar("select count(*) from thdmx where thdid='20203' and slndyf is not null"), "0");
}

TEST_F(ThsqdList, AcceptanceRereadsTheRequestAndComparesCalendarDays) {
    midMonth();
    login("0");
    // Midnight after the clock's day. At 9:00 this is only 15 hours ahead, and at 13:00 only 11.
    const QDateTime tomorrow(demoDay().addDays(15), QTime(0, 0));
    request("23001", "201", tomorrow);
    auto p = page<TfrmXsThsqdList>();
    // Reversed after the list was loaded.
    exec("update thd set zt=7 where id='20201'");
    ASSERT_TRUE(select(*p, "20201"));
    {
        MessageRecorder boxes;
        p->btnOkClick();
        EXPECT_EQ(boxes.texts(), QStringList{"已经冲红不能操作"});
    }
    EXPECT_EQ(zt("20201"), "7");
    // The request is refused at both hours, so the check compares calendar days, not a 24-hour
    // window.
    for (int hour : {9, 13}) {
        SCOPED_TRACE(hour);
        midMonth(hour);
        ASSERT_TRUE(select(*p, "23001"));
        MessageRecorder boxes;
        p->btnOkClick();
        EXPECT_EQ(boxes.texts(), QStringList{"单据日期不正确,不能受理"});
        EXPECT_EQ(zt("23001"), "1");
    }
}

TEST_F(ThsqdList, DateCorrectionKeepsBookedMonthsAndNumbers) {
    dateCorrectorAtTheHeadOffice();
    const QDate day = demoDay();
    // yyyyMM as a number, for example December 2026 gives 202612.
    const int thisMonth = day.year() * 100 + day.month();
    const int lastMonth = day.addMonths(-1).year() * 100 + day.addMonths(-1).month();
    auto p = page<TfrmXsThsqdList>();
    EXPECT_TRUE(p->btnEditslrq->isVisibleTo(p.get()));
    struct Refused {
        const char* id;
        const char* setup;
        const char* text;
        bool error;
    };
    const Refused refused[] = {
        {"20201", "", "还没有受理", false},
        {"20204", "", "已经冲红不能操作", false},
        {"20203", "update dealer set jzny=%1 where id='201'", "单据日期所属月份已经记账", true},
        {"20203", "insert into kc2 (did, ndyf, cpbm, sl) values ('999', %1, 'X', 1)", "单据日期所属月份已经记账", true},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(testing::Message() << r.id << " " << r.setup);
        if (*r.setup) exec(QString::fromUtf8(r.setup).arg(thisMonth));
        ASSERT_TRUE(select(*p, r.id));
        MessageRecorder boxes;
        // Each refusal must come before the dialog opens.
        ModalScript modal([](QDialog&) {
            ADD_FAILURE() << "the dialog opened";
            return int(QDialog::Rejected);
        });
        p->btnEditslrqClick();
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8(r.text));
        // Only the booked-month refusals are errors.
        EXPECT_EQ(boxes.boxes()[0].kind == ui::MessageKind::Error, r.error);
    }
    // Moves jzny back to last month and removes the foreign kc2 row, so this month is open again
    // and last month stays booked.
    exec(QString("update dealer set jzny=%1 where id='201'; delete from kc2 where did='999'").arg(lastMonth));

    // The dialog: each refusal leaves the request alone; the last try is saved.
    const QString taken = scalar("select bm from thd where id='20202'");
    struct Try {
        QString number;
        QDate rq, slsj;
        QString said;
    };
    const Try tries[] = {
        {"N1", day.addDays(3), day.addDays(2), "错误: 单据日期>受理日期!"},
        {"N1", day.addDays(-1), day.addDays(2), "单据日期所属月份已经记账, 请将日期往后调整"},
        {taken, day.addDays(1), day.addDays(2), "单号" + taken + "已经被其他退货申请单使用"},
        {"N1", day.addDays(1), day.addDays(2), "保存成功"},
    };
    QStringList said;
    ModalScript modal([&](QDialog& d) {
        auto* f = qobject_cast<TfrmThsqdEdit_slrq*>(&d);
        if (!f) return int(QDialog::Rejected);
        EXPECT_EQ(f->RequestId, "20203");
        for (const Try& t : tries) {
            MessageRecorder boxes;
            boxes.answer({true});
            f->edtBm->setText(t.number);
            f->edtRq->SetDate(t.rq);
            f->edtSlsj->SetDate(t.slsj);
            f->Button1Click();
            // The first box of each try is the one answered yes. Only what follows it is compared.
            said << boxes.texts().mid(1);
        }
        // The last try has already saved, as 466 shows, so rejecting the dialog keeps the change.
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(select(*p, "20203"));
    p->btnEditslrqClick();
    QStringList expected;
    for (const Try& t : tries) expected << t.said;
    EXPECT_EQ(said, expected);
    EXPECT_EQ(scalar("select bm || '/' || substr(rq, 1, 10) || '/' || substr(slsj, 1, 10) from thd where id='20203'"),
              "N1/" + day.addDays(1).toString("yyyy-MM-dd") + "/" + day.addDays(2).toString("yyyy-MM-dd"));
    // The lines' ndyf and slndyf follow the new dates. Day + 1 and day + 2 stay in the demo day's
    // month, so both read thisMonth.
    EXPECT_EQ(scalar("select ndyf || '/' || slndyf from thdmx where thdid='20203'"), QString("%1/%1").arg(thisMonth));
}

TEST_F(ThsqdList, DemoClosedMonthsRefuseLastMonthWithoutABookingMonth) {
    dateCorrectorAtTheHeadOffice();
    const QDate day = demoDay();
    const QDate last = day.addDays(-1);
    // kc2's latest month is the month before the demo day, because the demo day is the first of
    // its month.
    EXPECT_EQ(scalar("select max(ndyf) from kc2").toInt(), last.year() * 100 + last.month());
    // With no booking month on the dealer, last month is still refused, because kc2 already holds
    // it.
    exec("update dealer set jzny=null where id='201'");
    auto p = page<TfrmXsThsqdList>();
    QStringList said;
    ModalScript modal([&](QDialog& d) {
        auto* f = qobject_cast<TfrmThsqdEdit_slrq*>(&d);
        if (!f) return int(QDialog::Rejected);
        MessageRecorder boxes;
        boxes.answer({true});
        f->edtBm->setText("N1");
        f->edtRq->SetDate(last);
        f->edtSlsj->SetDate(day.addDays(2));
        f->Button1Click();
        said = boxes.texts().mid(1);
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(select(*p, "20203"));
    p->btnEditslrqClick();
    EXPECT_EQ(said, QStringList{"单据日期所属月份已经记账, 请将日期往后调整"});
}

TEST_F(ThsqdList, ReversalMakesARedRequestAndGivesTheStockBack) {
    midMonth();
    login("JXS02");
    const int before = stock("201", "201FHCK", "S1001");
    auto p = page<TfrmCgThsqdList>();
    struct Case {
        const char* id;
        bool del;
        bool answered;
        QString said;
    };
    // 20202 is accepted, so it cannot be deleted. 20203 is accepted, so it cannot be reversed.
    // 20201 is reversed once confirmed, which shows a second box.
    const Case refusals[] = {
        {"20202", true, false, "该退货申请单已经同意退货,不能删除"},
        {"20203", false, false, "已经受理不能冲红"},
        {"20201", false, true, "是否确认冲红？|冲红成功"},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(select(*p, c.id));
        MessageRecorder boxes;
        if (c.answered) boxes.answer({true});
        c.del ? p->btnDelClick() : p->BtnLeftClick();
        EXPECT_EQ(boxes.texts().join('|'), c.said);
    }
    const QString red = scalar("select id from thd where chthdid='20201'");
    ASSERT_FALSE(red.isEmpty());
    EXPECT_EQ(zt("20201"), "7");
    // The red request is in state 0 with hzbz 1, has the same companies, and its number has the
    // THD prefix and the login's suffix.
    EXPECT_EQ(scalar("select zt || '/' || hzbz || '/' || did || '/' || did2 || '/' || substr(bm, 1, 3) || '/' || substr(bm, -6) from thd "
                     "where id='" + red + "'"),
              "0/1/201/0/THD/-JXS02");
    EXPECT_EQ(scalar("select group_concat(cpbm || ':' || sl || ':' || lymxid) from thdmx where thdid='" + red + "'"), "S1001:-1:20211");
    // Reversal returns the unit, so the stock is one higher.
    EXPECT_EQ(stock("201", "201FHCK", "S1001"), before + 1);
    const QString redNo = scalar("select bm from thd where id='" + red + "'");
    // The red request and the reversed one are refused everything.
    const Case after[] = {
        {"20201", false, false, "该退货单已经被冲红，冲红单号为:" + redNo},
        {red.toUtf8().constData(), false, false, "不能对红字退货单进行冲红"},
        {red.toUtf8().constData(), true, false, "红字退货申请单不能删除"},
    };
    const std::string redId = red.toStdString();
    for (const Case& c : after) {
        SCOPED_TRACE(c.said.toStdString());
        // Messages that mention 红字 belong to the red request, so those cases select red itself.
        ASSERT_TRUE(select(*p, c.said.contains("红字") ? red : QString::fromUtf8(c.id)));
        MessageRecorder boxes;
        c.del ? p->btnDelClick() : p->BtnLeftClick();
        EXPECT_EQ(boxes.texts(), QStringList{c.said});
    }
    // The refused second reversal created no further red request.
    EXPECT_EQ(scalar("select count(*) from thd where chthdid='20201'"), "1");
    // Drawn red in the purchase list.
    ASSERT_TRUE(select(*p, red));
    // RecNo counts from 1 and grid rows count from 0.
    const int row = p->rsData->RecNo() - 1;
    EXPECT_EQ(TextColour(*p->grd, row), QColor(Qt::red));
    ASSERT_TRUE(select(*p, "20203"));
    // A request that is not red has no foreground colour of its own.
    EXPECT_FALSE(TextColour(*p->grd, p->rsData->RecNo() - 1).isValid());

    // And in the supplier list, which cannot accept it either.
    p.reset();
    ResetSession();
    login("0");
    auto s = page<TfrmXsThsqdList>();
    ASSERT_TRUE(select(*s, red));
    EXPECT_EQ(TextColour(*s->grd, s->rsData->RecNo() - 1), QColor(Qt::red));
    MessageRecorder boxes;
    s->btnOkClick();
    EXPECT_EQ(boxes.texts(), QStringList{"红字退货申请单不能受理"});
}

TEST_F(ThsqdList, ServerRefusesToReverseWhatIsNotApplied) {
    midMonth();
    login("JXS02");
    // Reversal SQL is refused for an accepted request, a red request and an id that does not
    // exist. Each is expected to throw DbError.
    for (const char* id : {"20203", "22002", "nothing"}) {
        SCOPED_TRACE(id);
        data::Query q;
        q.SQL = QStringList{ThsqdReverseSql(id)};
        EXPECT_THROW(WebDbTool->ExecSql(q), DbError);
    }
    // No red request was created and 20203 stays accepted.
    EXPECT_EQ(scalar("select count(*) from thd where chthdid in ('20203', '22002')"), "0");
    EXPECT_EQ(zt("20203"), "2");
}

TEST_F(ThsqdList, OutsideWarehouseChangesOnlyRequestsOfTheDay) {
    midMonth();
    login("WK01");
    const QDateTime now(demoDay().addDays(14), QTime(8, 0));
    request("23011", "100", now);
    request("23012", "100", now.addDays(-1));
    auto p = page<TfrmCgThsqdList>();
    int openedMode = -1;
    ModalScript modal([&](QDialog& d) {
        if (auto* e = qobject_cast<TfrmThsqdEdit*>(&d)) {
            // The editor is shown so that it sets its Mode, which the test records.
            e->FormShow();
            openedMode = e->Mode;
        }
        return int(QDialog::Rejected);
    });
    struct Case {
        const char* id;
        int mode;
        QStringList editSaid;
        QStringList deleteSaid;
    };
    // Today's request opens for editing, and deletion asks first. Yesterday's opens as a view
    // after the time-limit message, and its deletion is refused with the same message.
    const Case cases[] = {{"23011", 1, {}, {"确认要删除该退货申请单吗？"}},
                          {"23012", 2, {"单据日期超过修改时限\r\n"}, {"单据日期超过修改时限\r\n"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(select(*p, c.id));
        {
            MessageRecorder boxes;
            p->btnEditClick();
            EXPECT_EQ(boxes.texts(), c.editSaid);
            EXPECT_EQ(openedMode, c.mode);
        }
        ASSERT_TRUE(select(*p, c.id));
        MessageRecorder boxes;
        // Declining the confirmation keeps the request.
        if (c.mode == 1) boxes.answer({false});
        p->btnDelClick();
        EXPECT_EQ(boxes.texts(), c.deleteSaid);
    }
    // The hidden 退货 offers no reversed request.
    ASSERT_TRUE(select(*p, "22003"));
    MessageRecorder boxes;
    p->btnThClick();
    EXPECT_EQ(boxes.texts(), QStringList{"该退货申请单状态：已冲红,不能退货"});
}

TEST_F(ThsqdList, PackingListHasItsTotalAfterTheLines) {
    midMonth();
    login("JXS02");
    // Two lines are added to 20201's single fixture line, giving three lines with quantities 1, 2
    // and 4.
    exec("insert into thdmx (id, thdid, did, did2, xh, ckid, cpbm, ph, txm, sl, ndyf) values "
         "('23101', '20201', '201', '0', 2, '201FHCK', 'B2001', 'B2405', '6902001000014', 2, 202612),"
         "('23102', '20201', '201', '0', 3, '201FHCK', 'S1001', 'P2401', null, 4, 202612)");
    auto p = page<TfrmCgThsqdList>();
    const QString path = tmp.filePath("zxd.xlsx");
    // The save dialog is replaced so the sheet goes to the temporary path. The previous provider
    // is restored right after the export.
    const SaveFileNameProvider old = SetSaveFileNameProvider([&](const QString&, const QString&) { return path; });
    ASSERT_TRUE(select(*p, "20201"));
    p->RzToolButton1Click();
    SetSaveFileNameProvider(old);
    const workbook::Workbook book = workbook::Workbook::Load(path);
    const workbook::Sheet& s = book.Sheets(0);
    EXPECT_EQ(s.Name, "Sheet1");
    EXPECT_EQ(s.Cells(0, 0).AsString(), "装箱单(如要分箱请手动修改excel)");
    EXPECT_EQ(s.Cells(1, 1).AsString(), DealerName);
    EXPECT_EQ(s.Cells(2, 6).AsString(), demoDay().toString("yyyy-MM-dd"));
    // The two cells together must read "11".
    EXPECT_EQ(s.Cells(3, 1).AsString() + s.Cells(3, 6).AsString(), "11");
    EXPECT_EQ(s.Cells(4, 10).AsString(), "数量");
    QStringList lines;
    // The three lines take sheet rows 5 to 7: sequence number, product code and quantity in column
    // K (index 10).
    for (int r = 5; r < 8; ++r) lines << s.Cells(r, 0).AsString() + ":" + s.Cells(r, 1).AsString() + ":" + s.Cells(r, 10).AsString();
    EXPECT_EQ(lines, (QStringList{"1:S1001:1", "2:B2001:2", "3:S1001:4"}));
    EXPECT_EQ(s.Cells(8, 0).AsString(), "合计");  // row n + 6
    // The total is 1 + 2 + 4 = 7.
    EXPECT_EQ(s.Cells(8, 10).AsString(), "7");
    const QString xml = QString::fromUtf8(workbook::ReadXlsxPart(path, "xl/worksheets/sheet1.xml").value_or(QByteArray()));
    // The title merge A1:K1 spans the same 11 columns as the lines, A to K.
    for (const char* ref : {"A1:K1", "B2:E2", "G2:K2", "B3:E3", "G3:K3", "B4:E4", "G4:K4"})
        EXPECT_TRUE(xml.contains(QString("<mergeCell ref=\"%1\"/>").arg(ref))) << ref;
    const QString styles = QString::fromUtf8(workbook::ReadXlsxPart(path, "xl/styles.xml").value_or(QByteArray()));
    EXPECT_TRUE(styles.contains("<sz val=\"18\"/>"));
    EXPECT_TRUE(styles.contains("horizontal=\"center\""));
    EXPECT_TRUE(styles.contains("<left style=\"thin\">"));
}

}  // namespace
