// The consignment stock against centrald: the opening-stock voucher (numbers, ABC prices, a reopened voucher,
// the import's checks), the approval state of both voucher kinds through their lists and dialogs with the
// stock it moves, the consumption voucher (upload day, capped quantities, numbers per month), its list's
// print, and the red reversal of a consumption document.
#include "common/uGridPrint.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "stock/ufrmJckcQc.h"
#include "stock/ufrmJckcQcList.h"
#include "stock/ufrmJckcSh.h"
#include "stock/ufrmJckcXHList.h"
#include "stock/ufrmJckcxh.h"
#include "stock/ufrmJxsJckcQcList.h"
#include "stock/ufrmJxsJckcXHList.h"
#include "server/uWebDbTool.h"
#include "tests/stock/StockFixture.h"

#include <QFileInfo>

// Shared fixture for the consignment tests. A frozen server clock, a scripted answer for each
// modal dialog, and the state the approval dialog leaves behind let the tests inspect what each
// list or editor did.
class JckcTest : public StockTest {
protected:
    // Freezing the clock at a fixed instant makes the date-window and upload-day checks give the
    // same result on every run.
    void setClock(const QDateTime& at) { server->server().clock().set(at, central::Clock::Mode::Frozen); }

    // Answers the modal dialogs: the dealer picker with Dealer, an approval dialog with Choice (0 none,
    // 1 approve, 2 reject), a voucher by noting its mode.
    ModalRunner runner() {
        // The runner picks its answer by the dialog's dynamic type. Any other dialog falls through
        // to the end and is rejected.
        return [this](QDialog& d) -> int {
            if (auto* picker = dynamic_cast<TfrmSelectBaseCode*>(&d)) {
                // The dealer fields are given as id, name and code, in the same order as the
                // dealer member.
                picker->ResultId = dealer[0];
                picker->ResultMc = dealer[1];
                picker->ResultBm = dealer[2];
                return QDialog::Accepted;
            }
            if (auto* sh = dynamic_cast<TfrmJckcSh*>(&d)) {
                // The approval dialog's own boxes go to this inner recorder and not to the
                // caller's, which is why a refused save shows nothing in act's result but leaves
                // its text in dialogTexts.
                MessageRecorder inner;
                // With choice 0 neither option is clicked, so the save button in the next step
                // meets the dialog's "choose one" refusal.
                if (choice == 1) sh->shtg->click();
                if (choice == 2) sh->shbtg->click();
                sh->RzButton1Click();
                dialogTexts << inner.texts();
                dialogOpinion = sh->edtShyj->text();
                // The dialog's own result is returned, so the list reacts as if the user had
                // closed it.
                return sh->result();
            }
            // A voucher editor is only noted and then rejected, so it never saves. The recorded
            // modes show whether the list opened it for editing (1) or for viewing (2).
            if (auto* v = dynamic_cast<TfrmBaseVouch*>(&d)) openedModes << v->Mode;
            return QDialog::Rejected;
        };
    }

    std::unique_ptr<TfrmJckcQc> openingFor(const QString& id, const QString& name, const QString& code) {
        // The dealer is set before the editor opens, because the picker dialog raised by the
        // button in the next steps is answered from it.
        dealer = {id, name, code};
        // The ModalScript is kept only while the picker button runs; later dialogs of the returned
        // editor are not answered by it.
        auto f = OpenStockEditor<TfrmJckcQc>();
        ModalScript script(runner());
        f->edtKhButtonClick();
        return f;
    }

    // Queries the page, makes the document Id current and runs Handler with the answers; the boxes shown.
    template <class Page, class Handler>
    QStringList act(std::unique_ptr<Page>& page, const QString& id, Handler handler, std::initializer_list<bool> answers = {}) {
        // The page is queried again first, so rows inserted or changed with exec are seen. On a
        // failed selection the failure message names the id.
        page->QueryData();
        EXPECT_TRUE(SelectRow(*page->rsData, id)) << id.toStdString();
        MessageRecorder boxes;
        boxes.answer(answers);
        ((*page).*handler)();
        return boxes.texts();
    }

    // coalesce turns a null state into the text "null", so a null state and an empty one do not
    // compare equal.
    QString zt(const QString& table, const QString& id) { return scalar("select coalesce(zt, 'null') from " + table + " where id = '" + id + "'"); }

    QStringList dealer{"270", "台州代销医疗器械有限公司", "JXS70"};
    // choice is read each time an approval dialog opens, so a test sets it before calling the
    // handler.
    int choice = 0;
    QStringList dialogTexts;
    QString dialogOpinion;
    QList<int> openedModes;
};

TEST_F(JckcTest, OpeningVoucherNumbersByDealerAndDateAndTakesTheAbcPrice) {
    // K6001 loses its ABC row, so its saved price becomes null, shown as "-", while S1001 keeps
    // its class.
    exec("delete from cpabc where cpbm = 'K6001'");
    auto save = [this](const QString& remark) {
        auto f = openingFor("270", "台州代销医疗器械有限公司", "JXS70");
        // The editor derives the warehouse from the picked dealer: dealer 270 gives 270JCKC.
        EXPECT_EQ(f->WarehouseId, "270JCKC");
        f->edtRq->SetDate(QDate(2025, 1, 15));
        f->edtBZ->setText(remark);
        addLine(*f, {{"cpbm", "S1001"}, {"ph", "P2401"}, {"sl", 2}, {"jg", "999"}});
        addLine(*f, {{"cpbm", "K6001"}, {"ph", "K2402"}, {"sl", 1}});
        MessageRecorder boxes;
        f->btnSaveClick();
        EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
        // A successful save moves the editor from mode 0 (new) to mode 1 (edit).
        EXPECT_EQ(f->Mode, 1);
        return f;
    };
    auto first = save("首张");
    // The number is built from the dealer code, "-JCKC", the voucher date and a three-digit
    // sequence for that dealer and day: JXS70, 20250115, 001.
    EXPECT_EQ(first->edtBm->text(), "JXS70-JCKC20250115001");
    // An opening voucher of kind 1 of that dealer and day counts in the sequence.
    exec("insert into qczb (id, did, rq, lx, bm) values ('K1', '270', '2025-01-15 00:00:00', 1, 'QCKC20250115002')");
    auto second = save("次张");
    // The saved voucher (001) and the kind-1 row inserted for the same dealer and day both count,
    // so the next sequence number is 003.
    EXPECT_EQ(second->edtBm->text(), "JXS70-JCKC20250115003");
    const QString id = first->VoucherId;
    // The header is saved as kind 2, state 1 (filled in), for dealer 270.
    EXPECT_EQ(scalar("select lx || '/' || zt || '/' || did from qczb where id = '" + id + "'"), "2/1/270");
    // The typed price gives way to the ABC price (list 1280, class A at 0.9); no class, no price.
    EXPECT_EQ(scalar("select group_concat(cpbm || '=' || coalesce(jg, '-') || '@' || ckid || '/' || lx, ',') from (select * "
                     "from qckc where zbid = '" + id + "' order by xh)"),
              "S1001=1152@270JCKC/2,K6001=-@270JCKC/2");
    // One log row is written per save, and two vouchers were saved.
    EXPECT_EQ(scalar("select count(*) from xtrz where cz = '新增代销库存期初'"), "2");
    // Unapproved, the voucher holds no stock.
    EXPECT_EQ(kc("270JCKC", "K6001", "K2402", "270"), 0);
}

TEST_F(JckcTest, ReopenedOpeningVoucherSavesWithItsDealer) {
    // The dealer is blanked to show that the reopened voucher takes its dealer from its stored row
    // rather than from the picker.
    dealer = {"", "", ""};
    auto f = OpenStockEditor<TfrmJckcQc>(1, "30001");
    EXPECT_EQ(f->edtKh->MC(), "宁波医疗科技有限公司");
    EXPECT_EQ(f->tbldtl->RecordCount(), 1);
    f->edtBZ->setText("改过的备注");
    MessageRecorder boxes;
    f->btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
    EXPECT_EQ(scalar("select bz || '/' || bm || '/' || zt from qczb where id = '30001'"),
              "改过的备注/" + scalar("select bm from qczb where id = '30001'") + "/1");
    EXPECT_EQ(scalar("select group_concat(ckid || ':' || sl) from qckc where zbid = '30001'"), "201JCKC:4");

    auto view = OpenStockEditor<TfrmJckcQc>(2, "30002");
    // A voucher opened in mode 2 is view-only, so both save and import are disabled.
    EXPECT_FALSE(view->btnSave->isEnabled());
    EXPECT_FALSE(view->btnImport->isEnabled());
}

TEST_F(JckcTest, OpeningVoucherRefusals) {
    struct Case {
        const char* dealerId;  // empty: none picked
        const char* remark;
        bool line;
        const char* text;
    } cases[] = {
        {"", "x", false, "请选择经销商"},
        {"200", "x", false, "请选择经销商"},  // picked, but without a consignment warehouse
        {"270", "", true, "请录入备注"},
        {"270", "x", false, "产品不能为空"},
    };
    // Moving 200JCKC to another id leaves dealer 200 picked but with no consignment warehouse
    // under that id.
    exec("update ck set id = '200JCKX' where id = '200JCKC'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // An empty dealer id means the editor is opened without running the picker.
        auto f = *c.dealerId ? openingFor(c.dealerId, "某经销商", "C") : OpenStockEditor<TfrmJckcQc>();
        f->edtBZ->setText(c.remark);
        if (c.line) addLine(*f, {{"cpbm", "S1001"}, {"ph", "P2401"}, {"sl", 1}});
        MessageRecorder boxes;
        f->btnSaveClick();
        EXPECT_EQ(boxes.texts(), QStringList{c.text});
        // A refused save leaves the editor in mode 0, so no voucher is created.
        EXPECT_EQ(f->Mode, 0);
    }
    // Without a dealer no line starts; a quantity of 0 is no quantity.
    auto none = OpenStockEditor<TfrmJckcQc>();
    {
        MessageRecorder boxes;
        // Appending a line before a dealer is chosen is refused at once, and no row is added.
        none->tbldtl->Append();
        EXPECT_EQ(boxes.texts(), QStringList{"请首先选择经销商"});
        EXPECT_EQ(none->tbldtl->RecordCount(), 0);
    }
    auto f = openingFor("270", "台州代销医疗器械有限公司", "JXS70");
    MessageRecorder boxes;
    f->tbldtl->Append();
    f->tbldtl->FieldByName(u"cpbm").SetString("S1001");
    f->tbldtl->FieldByName(u"ph").SetString("P2401");
    f->tbldtl->FieldByName(u"sl").SetInteger(0);
    // A quantity of 0 counts as missing: Post shows the message and then throws data::Abort,
    // leaving the row unposted.
    EXPECT_THROW(f->tbldtl->Post(), data::Abort);
    EXPECT_EQ(boxes.texts(), QStringList{"数量不能为空！\r\n"});
    // None of the refused saves reached qczb, so the count is what was there before this test.
    EXPECT_EQ(scalar("select count(*) from qczb where did in ('200', '270') and lx = 2"), "1");
}

TEST_F(JckcTest, OpeningImportChecksTheSheetBeforeTheLinesGo) {
    auto f = openingFor("270", "台州代销医疗器械有限公司", "JXS70");
    addLine(*f, {{"cpbm", "S1001"}, {"ph", "P2401"}, {"sl", 1}});
    // The sheet has a header row, one row at index 1 and one at index 2002, so the importer sees
    // 2002 rows against its limit of 2000.
    const QString big = tmp.filePath("big.xlsx");
    {
        workbook::XlsxWriter w(big);
        w.writeText(0, 0, "产品编码");
        w.writeText(1, 0, "S1001");
        w.writeText(2002, 0, "S1001");
        w.close();
    }
    const struct {
        QString path;
        QString text;
        int lines;
    } cases[] = {
        {big, "错误:最大行数2002>2000行", 1},
        {workbookOf({{"S1001", "P2401", "2"}, {"B2001", "", "1"}}), "第3行，批号不能为空", 1},
        {workbookOf({{"S1001", "P2401", "2"}, {"NOPE", "X1", "1"}, {"B2001", "B2405", "3"}}),
         "以下产品编码不存在，未导入：\r\n第3行 产品编码:NOPE", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        chooseFile(c.path);
        MessageRecorder boxes;
        // Every import first asks whether the current lines may be cleared, and each case answers
        // yes.
        boxes.answer({true});
        f->btnImportClick();
        EXPECT_EQ(boxes.texts(), (QStringList{"导入数据将清除当前表单数据，是否继续", c.text}));
        // The refused sheets leave the earlier single line in place. The third sheet skips the
        // unknown code and imports the other two, replacing that line.
        EXPECT_EQ(f->tbldtl->RecordCount(), c.lines);
    }
    f->tbldtl->SetRecNo(2);
    // An imported line takes the dealer's warehouse and is given the product name looked up from
    // its code.
    EXPECT_EQ(f->tbldtl->FieldByName(u"ckid").AsString(), "270JCKC");
    EXPECT_EQ(f->tbldtl->FieldByName(u"cpmc").AsString(), "锁定加压接骨板");
    EXPECT_EQ(f->lblRc->text(), "记录数:2");
}

TEST_F(JckcTest, OpeningApprovalStatesAndTheStockTheyMove) {
    ModalScript script(runner());
    auto entry = OpenList<TfrmJckcQcList>();
    auto approver = OpenList<TfrmJxsJckcQcList>();
    // States used here: 1 filled in, 2 submitted, 3 approved, -1 rejected. Only state 3 counts
    // toward stock.
    const int before = kc("201JCKC", "B2001", "B2405", "201");
    // Submitted: no edit, no delete, no second submission.
    EXPECT_EQ(act(entry, "30002", &TfrmJckcQcList::btnEditClick), QStringList{"已经送审不能修改"});
    // After the refusal, the submitted voucher is still opened, but in mode 2 for viewing.
    EXPECT_EQ(openedModes, QList<int>{2});
    EXPECT_EQ(act(entry, "30002", &TfrmJckcQcList::btnDelClick), QStringList{"已经送审不能修改"});
    EXPECT_EQ(act(entry, "30002", &TfrmJckcQcList::btnSSClick), QStringList{"已经送审"});
    // A rejected voucher is submitted again; a filled one too.
    EXPECT_EQ(act(entry, "30003", &TfrmJckcQcList::btnSSClick, {true}), QStringList{"是否确认送审?"});
    EXPECT_EQ(zt("qczb", "30003"), "2");
    // The dialog refuses a save without a choice.
    choice = 0;
    // With no choice made, the dialog refuses its own save. Its message goes to dialogTexts, act's
    // list stays empty, and the state stays 2.
    EXPECT_EQ(act(approver, "30002", &TfrmJxsJckcQcList::BtnOKClick), QStringList{});
    EXPECT_EQ(dialogTexts, QStringList{"请选择审核通过或审核不通过"});
    EXPECT_EQ(zt("qczb", "30002"), "2");
    // Approved: the lines count.
    choice = 1;
    act(approver, "30002", &TfrmJxsJckcQcList::BtnOKClick);
    EXPECT_EQ(zt("qczb", "30002"), "3");
    // Approving fills in the default opinion, and the lines move to state 3 with the header,
    // adding the 2 units to 201JCKC.
    EXPECT_EQ(dialogOpinion, "审核通过");
    EXPECT_EQ(scalar("select zt from qckc where zbid = '30002'"), "3");
    EXPECT_EQ(kc("201JCKC", "B2001", "B2405", "201"), before + 2);
    expectStockOfFormula("201");
    // An approved voucher can be neither returned nor approved again until the approval is undone.
    EXPECT_EQ(act(approver, "30002", &TfrmJxsJckcQcList::BtnLeftClick), QStringList{"先撤消审核"});
    EXPECT_EQ(act(approver, "30002", &TfrmJxsJckcQcList::BtnOKClick), QStringList{"已经审核"});
    // Undone: back to submitted, the lines stop counting.
    EXPECT_EQ(act(approver, "30002", &TfrmJxsJckcQcList::BtnUndoClick, {true}), (QStringList{"确认撤消审核?", "撤消成功"}));
    // Undoing the approval clears the approver (shown as "-") and returns the 2 units.
    EXPECT_EQ(scalar("select zt || '/' || coalesce(shr, '-') from qczb where id = '30002'"), "2/-");
    EXPECT_EQ(kc("201JCKC", "B2001", "B2405", "201"), before);
    // Rejected, then returned to the dealer's entry.
    choice = 2;
    act(approver, "30002", &TfrmJxsJckcQcList::BtnOKClick);
    // Rejecting records the approver, a default opinion and state -1 on both the header and its
    // lines.
    EXPECT_EQ(scalar("select zt || '/' || shr || '/' || shyj from qczb where id = '30002'"), "-1/杭州管理员/审核不通过，退回修改");
    EXPECT_EQ(scalar("select zt from qckc where zbid = '30002'"), "-1");
    // The state filter is moved to its first entry before 30003 is looked up.
    approver->edtzt->setCurrentIndex(0);
    EXPECT_EQ(act(approver, "30003", &TfrmJxsJckcQcList::BtnUndoClick), QStringList{"还没有审核"});
    // A return puts the submitted voucher back into state 1 (filled in).
    EXPECT_EQ(act(approver, "30003", &TfrmJxsJckcQcList::BtnLeftClick, {true}), (QStringList{"确认退回?", "退回成功"}));
    EXPECT_EQ(zt("qczb", "30003"), "1");
    // Back in state 1 it is edited and deleted again.
    openedModes.clear();
    EXPECT_EQ(act(entry, "30003", &TfrmJckcQcList::btnEditClick), QStringList{});
    // Back in state 1, the voucher opens in mode 1 with no message, and a delete then removes both
    // the header and its lines.
    EXPECT_EQ(openedModes, QList<int>{1});
    EXPECT_EQ(act(entry, "30003", &TfrmJckcQcList::btnDelClick, {true}), QStringList{"确认要删除该单据吗？"});
    EXPECT_EQ(scalar("select count(*) from qckc where zbid = '30003'") + scalar("select count(*) from qczb where id = '30003'"), "00");
    // The state filter 填报 leaves the approver's list empty.
    approver->edtzt->setCurrentIndex(3);
    approver->QueryData();
    EXPECT_EQ(approver->rsData->RecordCount(), 0);
    expectStockOfFormula("201");
}

class JckcConsumptionTest : public JckcTest {
protected:
    void SetUp() override {
        JckcTest::SetUp();
        // JXS01's consignment stock: S1001/P2401 3 in one warehouse, B2001/B2405 2 + 2 in two.
        exec("insert into ck (id, did, bm, zjm, mc, flbz, sjid, sjids, scbz, mrbz) values ('200XJCKC', '200', 'HZJ2', "
             "'HZJ2', '杭州寄售二仓', 0, '0', '0', 0, 0)");
        // All of company 200's JCKC stock is cleared, so only the rows inserted next count. The
        // pattern also matches 200XJCKC.
        exec("delete from kc where did = '200' and ckid like '%JCKC'");
        exec("insert into kc (did, ckid, cpbm, ph, sl) values ('200', '200JCKC', 'S1001', 'P2401', 3), "
             "('200', '200JCKC', 'B2001', 'B2405', 2), ('200', '200XJCKC', 'B2001', 'B2405', 2)");
        // January 27 is the last day on which a consumption voucher may be saved; the 28th and
        // later are refused.
        setClock(QDateTime(QDate(2025, 1, 27), QTime(10, 0)));
    }

    std::unique_ptr<TfrmJckcxh> imported(const std::vector<QStringList>& rows) {
        auto f = OpenStockEditor<TfrmJckcxh>();
        chooseFile(workbookOf(rows));
        f->btnImportClick();
        return f;
    }
    static std::vector<QStringList> sheet() {
        // Both rows ask for 5. The stock is 3 for S1001 and 2 + 2 for B2001, spread over two
        // warehouses.
        return {{"2025-01-05", "S1001", "P2401", "5", "杭州一院"}, {"2025-01-06", "B2001", "B2405", "5", "杭州二院"}};
    }
};

TEST_F(JckcConsumptionTest, ImportCapsBySummedConsignmentStockAndSaveStoresWhatItShows) {
    auto f = imported(sheet());
    ASSERT_EQ(f->tbldtl->RecordCount(), 2);
    MessageRecorder boxes;
    f->btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{"保存成功"});
    EXPECT_EQ(f->edtBm->text(), "JXS01-JCKCXH202501001");
    EXPECT_EQ(scalar("select group_concat(cpbm || ':' || sl || '/' || jssl || '/' || qrsl || '@' || ckid || ' ' || kh || ' ' || "
                     "substr(rq, 1, 10), ',') from (select * from jckcxhmx where zbid = '" + f->VoucherId + "' order by xh)"),
              "S1001:5/3/3@200JCKC 杭州一院 2025-01-05,B2001:5/4/4@200JCKC 杭州二院 2025-01-06");
    // Year and month come from the frozen clock (2025/1), and the voucher is saved in state 1.
    EXPECT_EQ(scalar("select nd || '/' || yf || '/' || zt from jckcxh where id = '" + f->VoucherId + "'"), "2025/1/1");
    // The next voucher of January counts on; February starts again.
    auto next = imported(sheet());
    boxes.clear();
    next->btnSaveClick();
    EXPECT_EQ(next->edtBm->text(), "JXS01-JCKCXH202501002");
    auto feb = imported(sheet());
    feb->edtYF->setValue(2);
    boxes.clear();
    feb->btnSaveClick();
    // The sequence is counted per month: a second January voucher gets 002, and the month set to 2
    // starts again at 202502001.
    EXPECT_EQ(feb->edtBm->text(), "JXS01-JCKCXH202502001");
    // A saved voucher takes its month from the spins again.
    next->edtYF->setValue(3);
    boxes.clear();
    next->btnSaveClick();
    // Saving again updates the month to 3 but keeps the number given at the first save.
    EXPECT_EQ(scalar("select yf || '/' || bm from jckcxh where id = '" + next->VoucherId + "'"), "3/JXS01-JCKCXH202501002");
    // Reloaded, every line is there with its quantities.
    auto again = OpenStockEditor<TfrmJckcxh>(1, f->VoucherId);
    EXPECT_EQ(again->tbldtl->RecordCount(), 2);
    again->tbldtl->SetRecNo(1);
    EXPECT_EQ(again->tbldtl->FieldByName(u"jssl").AsInteger(), 3);
}

TEST_F(JckcConsumptionTest, SavingStopsFromThe28th) {
    // Every day from the 28th is refused, including February 28, 2025, the last day of that month.
    const QDate days[] = {QDate(2025, 1, 28), QDate(2025, 1, 29), QDate(2025, 1, 30), QDate(2025, 1, 31), QDate(2025, 2, 28)};
    auto f = imported(sheet());
    for (const QDate& d : days) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        setClock(QDateTime(d, QTime(8, 0)));
        MessageRecorder boxes;
        f->btnSaveClick();
        EXPECT_EQ(boxes.texts(), QStringList{"每月28号以后不能上传"});
    }
    EXPECT_EQ(scalar("select count(*) from jckcxh where did = '200'"), "0");
    // February 27 is accepted, which shows the limit is the day of the month and not the days left
    // in it.
    setClock(QDateTime(QDate(2025, 2, 27), QTime(8, 0)));
    MessageRecorder boxes;
    f->btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{"保存成功"});
}

TEST_F(JckcConsumptionTest, ImportRefusalsKeepTheLines) {
    auto f = imported(sheet());
    chooseFile(workbookOf({{"2025-01-05", "S1001", "P2401", "1", ""}}));
    MessageRecorder boxes;
    boxes.answer({true});
    f->btnImportClick();
    EXPECT_EQ(boxes.texts(), (QStringList{"导入数据将清除当前表单数据，是否继续", "第2行，客户不能为空"}));
    EXPECT_EQ(f->tbldtl->RecordCount(), 2);
    // A company without a consignment warehouse cannot save its lines.
    exec("update ck set scbz = 1 where did = '200' and id like '%JCKC'");
    auto none = imported(sheet());
    boxes.clear();
    none->btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{"本公司没有代销仓库，不能上传代销库存消耗"});
}

TEST_F(JckcConsumptionTest, ListsJudgeWindowStateAndUploadAndPrintTheApprovedList) {
    setClock(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    ResetSession();
    login("JXS02", "999", "jxs2002");
    // K9 has a header but no lines. It is dated October 1, so the list must start on that day to
    // include it.
    exec("insert into jckcxh (id, did, rq, nd, yf, bm, zt) values ('K9', '201', '2026-10-01 00:00:00', 2026, 10, 'JXS02-JCKCXH202610001', 1)");
    ModalScript script(runner());
    auto list = OpenList<TfrmJckcXHList>();
    list->edtRq1->SetDate(QDate(2026, 10, 1));
    // A header without lines is listed (and so can be deleted).
    EXPECT_EQ(act(list, "K9", &TfrmJckcXHList::btnEditClick), QStringList{"超过修改时限不能修改\r"});
    EXPECT_EQ(act(list, "K9", &TfrmJckcXHList::btnDelClick), QStringList{"超过修改时限不能删除\r"});
    EXPECT_EQ(act(list, "30202", &TfrmJckcXHList::btnEditClick), QStringList{"已经送审不能修改"});
    // The list opens both refused edits in mode 2: first K9, then 30202.
    EXPECT_EQ(openedModes, (QList<int>{2, 2}));
    EXPECT_EQ(act(list, "30202", &TfrmJckcXHList::PrintConsumptionList), QStringList{"清单还没有审核,不能打印"});
    EXPECT_EQ(act(list, "30204", &TfrmJckcXHList::btnSSClick, {true}), QStringList{"是否确认送审?"});
    EXPECT_EQ(zt("jckcxh", "30204"), "2");

    std::vector<report::PreparedReport> printed;
    // The report output is swapped so the prepared report is captured instead of printed, and the
    // old output is restored right after the call.
    const ReportOutput old = SetReportOutput([&](const report::PreparedReport& rep, bool) { printed.push_back(rep); });
    act(list, "30201", &TfrmJckcXHList::PrintConsumptionList);
    SetReportOutput(old);
    ASSERT_EQ(printed.size(), 1u);
    const QStringList texts = printed[0].Texts(0);
    EXPECT_EQ(texts.value(0), "2026年11月宁波医疗科技有限公司代销库存消耗清单");
    EXPECT_TRUE(texts.contains("消耗年月:2026年11月"));
    EXPECT_TRUE(texts.contains("日期:2026-11-01"));
    // On a failed check the message shows all page texts joined with "|".
    for (const char* t : {"B2001", "锁定加压接骨板", "B2405", "合计", "2350.00", "制单:", "审核:"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t << " in " << texts.join('|').toStdString();
    const QString pdf = tmp.filePath("list.pdf");
    ASSERT_TRUE(printed[0].WritePdf(pdf));
    // Writing the captured report to PDF must give a file larger than 1000 bytes.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    // The approver: an uploaded copy stops the undo; 退回 takes the voucher's goods-out document with it.
    ResetSession();
    login("0", "999", "admin888");
    auto approver = OpenList<TfrmJxsJckcXHList>();
    approver->edtRq1->SetDate(QDate(2026, 10, 1));
    // scwjbz = 1 on 30201 is enough to refuse the undo.
    exec("update jckcxh set scwjbz = 1 where id = '30201'");
    EXPECT_EQ(act(approver, "30201", &TfrmJxsJckcXHList::BtnUndoClick), QStringList{"经销商已经上传消耗单,不能撤消"});
    exec("insert into fhd (id, bm, lx, rq, did, jckcxhid) values ('K7', 'JCKCXH20261201001', 6, '2026-12-01 00:00:00', '201', '30202')");
    exec("insert into fhdmx (id, fhdid, did, xh, ckid, cpbm, ph, sl, jckcxhid) values ('K8', 'K7', '201', 1, '201JCKC', "
         "'B2001', 'B2405', 1, '30202')");
    // K7 and its line K8 are tied to voucher 30202 through jckcxhid and through fhdid/fhdbz on the
    // voucher.
    exec("update jckcxh set fhdid = 'K7', fhdbz = 1 where id = '30202'");
    EXPECT_EQ(act(approver, "30202", &TfrmJxsJckcXHList::BtnLeftClick, {true}), (QStringList{"确认退回?", "退回成功"}));
    // The return sets the voucher back to state 1, clears its fhdid link (shown as "-") and resets
    // fhdbz to 0. It also deletes K7 and K8.
    EXPECT_EQ(scalar("select zt || '/' || coalesce(fhdid, '-') || '/' || fhdbz from jckcxh where id = '30202'"), "1/-/0");
    EXPECT_EQ(scalar("select count(*) from fhd where id = 'K7'") + scalar("select count(*) from fhdmx where id = 'K8'"), "00");
    expectStockOfFormula("201");
    // Approving a consumption voucher changes no line.
    choice = 1;
    act(approver, "30204", &TfrmJxsJckcXHList::BtnOKClick);
    // Approving sets only the header state to 3.
    EXPECT_EQ(zt("jckcxh", "30204"), "3");
}

TEST_F(JckcTest, RedReversalOfAConsumptionDocumentGivesTheStockBack) {
    ResetSession();
    login("JXS02", "999", "jxs2002");
    const int before = kc("201JCKC", "B2001", "B2405", "201");
    data::Query q;
    // The reversal procedure is called directly for document 20307, sent as a stock request for
    // company 201.
    q.SQL = QStringList{"call qxrt.fhd_ch('20307')"};
    AddStockRequest(q, "201");
    WebDbTool->ExecSql(q);
    // The red document is kind 6 with hzbz 1, carries the same dxyf as 20307 and has xsqrsj set.
    // It gives back 1 unit of B2001/B2405 to 201JCKC.
    EXPECT_EQ(scalar("select hzbz || '/' || lx || '/' || dxyf || '/' || (xsqrsj is not null) from fhd where chfhdid = '20307'"),
              "1/6/" + scalar("select dxyf from fhd where id = '20307'") + "/1");
    EXPECT_EQ(kc("201JCKC", "B2001", "B2405", "201"), before + 1);
    expectStockOfFormula("201");
    // A second reversal, or one of the red document, is refused by the server.
    EXPECT_THROW(WebDbTool->ExecSql(q), std::exception);
}
