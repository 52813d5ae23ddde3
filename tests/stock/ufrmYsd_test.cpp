// Quality acceptance against centrald, logged in as WK01 (a head-level outside warehouse) on 2026-12-15:
// records made from the head office's restock 20306 (one line of 10, all open),
// the open quantity they take and give back, the guards against over-acceptance, the expiry rule, the new
// line's inspection defaults, the producer, and the detail report.
#include "common/Settings.h"
#include "common/uGridPrint.h"
#include "server/uWebDbTool.h"
#include "stock/QualitySql.h"
#include "stock/ufrmYsdEdit.h"
#include "stock/ufrmYsdList.h"
#include "stock/ufrmYsmxb.h"
#include "tests/stock/StockFixture.h"

class YsdTest : public StockTest {
protected:
    // The settings are saved here and put back in TearDown, which also clears the number hook, so
    // the producer test and the race test cannot leak into others.
    void SetUp() override {
        StockTest::SetUp();
        ResetSession();
        login("WK01", "999", "wk2026");
        savedSettings = Settings();
    }
    void TearDown() override {
        AfterDocNumberDrawn = nullptr;
        SetSettings(savedSettings);
        StockTest::TearDown();
    }
    void setClock(const QDateTime& at) {
        // The clock is frozen and the client's server time refreshed, so the expiry checks compare
        // against a fixed day.
        server->server().clock().set(at, central::Clock::Mode::Frozen);
        RefreshServerTime();
    }
    // The accepted quantity of the restock's only line, reported as 0 while it is still null.
    QString jysl() { return scalar("select coalesce(jysl, 0) from fhdmx where id = '20316'"); }

    // A new editor with the open lines of shipment Fhd, each line's accepted quantity set to Sl.
    std::unique_ptr<TfrmYsdEdit> editorOf(const QString& fhd, int sl, const QString& inspector = QStringLiteral("钱磊")) {
        auto f = OpenStockEditor<TfrmYsdEdit>();
        data::Query shipments;
        // The picker lists the dealer's shipments that still have an open quantity, so the
        // shipment must be among them.
        shipments.SQL = QStringList{YsdShipmentPickerSql(DealerId)};
        WebDbTool->OpenSql(shipments);
        EXPECT_TRUE(SelectRow(shipments, fhd)) << fhd.toStdString();
        f->TakeShipment(shipments);
        // Passing -1 keeps the open quantities that TakeShipment loaded. Any other value sets both
        // the accepted and the passed quantity on every line.
        if (sl >= 0)
            for (int r = 1; r <= f->tbldtl->RecordCount(); ++r) {
                f->tbldtl->SetRecNo(r);
                f->tbldtl->Edit();
                f->tbldtl->FieldByName(u"sl").SetInteger(sl);
                f->tbldtl->FieldByName(u"hgsl").SetInteger(sl);
                f->tbldtl->Post();
            }
        f->edtYsry->setText(inspector);
        return f;
    }
    QStringList save(TfrmYsdEdit& f) {
        MessageRecorder boxes;
        f.btnSaveClick();
        return boxes.texts();
    }
    // Deletes record Id from the list after the question.
    void deleteRecord(const QString& id) {
        auto list = OpenList<TfrmYsdList>();
        ASSERT_TRUE(SelectRow(*list->rsData, id));
        MessageRecorder boxes;
        boxes.answer({true});
        list->btnDelClick();
        EXPECT_EQ(boxes.texts(), QStringList{"确认要删除该单据吗？"});
    }
    InstallSettings savedSettings;
};

TEST_F(YsdTest, AcceptedQuantitiesTakeAndGiveBackTheOpenQuantity) {
    EXPECT_EQ(jysl(), "0");
    // Accepting 4 of the 10 leaves 6 open.
    auto first = editorOf("20306", 4);
    EXPECT_EQ(first->tbldtl->FieldByName(u"fhdmxid").AsString(), "20316");
    EXPECT_EQ(save(*first), QStringList{"保存成功"});
    EXPECT_EQ(jysl(), "4");
    const QString firstId = scalar("select id from ysd where did = '100' and bm = 'YSD20261215001'");
    ASSERT_FALSE(firstId.isEmpty());
    EXPECT_EQ(scalar("select sl || '/' || hgsl || '/' || ysjg || '/' || xh || '/' || ckid from ysdmx where ysdid = '" + firstId + "'"),
              "4/4/合格/1/11");
    // The supplier is dealer 0 and the arrival date stays null.
    EXPECT_EQ(scalar("select did2 || '/' || fhdid || '/' || ysry || '/' || coalesce(dhrq, 'null') from ysd where id = '" + firstId + "'"),
              "0/20306/钱磊/null");
    EXPECT_EQ(first->tbldtl->RecordCount(), 0);  // the editor starts the next record

    // The open 6 come up as the next record's lines; 7 of them are refused and nothing is stored.
    auto over = editorOf("20306", -1);
    // The open quantity loaded is 10 - 4 = 6.
    EXPECT_EQ(over->tbldtl->FieldByName(u"sl").AsInteger(), 6);
    over->tbldtl->Edit();
    over->tbldtl->FieldByName(u"sl").SetInteger(7);
    over->tbldtl->FieldByName(u"hgsl").SetInteger(7);
    over->tbldtl->Post();
    // The over-acceptance refuses the whole record, so the accepted total stays at 4.
    EXPECT_EQ(save(*over), QStringList{"第1行，验收数量大于发货单的未验收数量（6）"});
    EXPECT_EQ(jysl(), "4");

    auto second = editorOf("20306", 6);
    EXPECT_EQ(save(*second), QStringList{"保存成功"});
    EXPECT_EQ(jysl(), "10");
    // The second record takes the next number, 002.
    EXPECT_EQ(scalar("select bm from ysd where did = '100' and fhdid = '20306' and id <> '" + firstId + "'"), "YSD20261215002");
    // A shipment with nothing open is no longer offered.
    data::Query shipments;
    shipments.SQL = QStringList{YsdShipmentPickerSql(DealerId)};
    WebDbTool->OpenSql(shipments);
    EXPECT_FALSE(SelectRow(shipments, "20306"));

    deleteRecord(firstId);
    // Deleting the first record gives back its 4, so the total goes from 10 to 6.
    EXPECT_EQ(jysl(), "6");
}

TEST_F(YsdTest, TwoSavesOnOneOpenQuantityLeaveOneRefused) {
    // Both editors load all 10 as open. The second save is checked against the 10 - 6 = 4 left
    // after the first save.
    auto a = editorOf("20306", 6);
    auto b = editorOf("20306", 6);
    EXPECT_EQ(save(*a), QStringList{"保存成功"});
    EXPECT_EQ(save(*b), QStringList{"第1行，验收数量大于发货单的未验收数量（4）"});
    EXPECT_EQ(jysl(), "6");

    // Another record takes the quantity after the check, while the number is drawn: the batch fails whole.
    deleteRecord(scalar("select id from ysd where bm = 'YSD20261215001'"));
    auto c = editorOf("20306", 6);
    // The deletion sets the total back to 0. The hook then adds 6 after the number is drawn, so
    // the save sees only 4 open, and nothing of the batch is kept.
    AfterDocNumberDrawn = [&](const DrawnNumber&) { exec("update fhdmx set jysl = jysl + 6 where id = '20316'"); };
    EXPECT_EQ(save(*c), QStringList{"第1行，验收数量大于发货单的未验收数量（4）"});
    EXPECT_EQ(jysl(), "6");
    // The company's only record is the one present before the test.
    EXPECT_EQ(scalar("select count(*) from ysd where did = '100'"), "1");
    EXPECT_EQ(c->tbldtl->RecordCount(), 1);  // the lines stay for another try
}

TEST_F(YsdTest, ExpiryIsCheckedAgainstTheServerDate) {
    setClock(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    struct Case {
        const char* yxq;
        QStringList boxes;
    } cases[] = {
        {"2026-12-15", {"第1行，产品已过有效期，请立即退货\r\n"}},
        {"2024/01/05", {"第1行，产品已过有效期，请立即退货\r\n"}},
        {"2026-12-16", {"第1行，有效期不足三个月", "保存成功"}},
        {"2027-03-15", {"第1行，有效期不足三个月", "保存成功"}},
        {"2027-03-16", {"保存成功"}},  // 91 days: beyond three calendar months
        {"2027-04-24", {"保存成功"}},  // 130 days
        {"不适用", {"保存成功"}},
        {"", {"保存成功"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yxq);
        // Resetting the total to 9 leaves exactly 1 open for each case.
        exec("update fhdmx set jysl = 9 where id = '20316'");
        auto f = editorOf("20306", 1);
        f->tbldtl->Edit();
        f->tbldtl->FieldByName(u"yxq").SetString(QString::fromUtf8(c.yxq));
        f->tbldtl->Post();
        EXPECT_EQ(save(*f), c.boxes);
    }
    // Exactly three calendar months ahead still warns, and one day more is fine.
    EXPECT_EQ(ExpiryOf("2027-03-15", QDate(2026, 12, 15)), ExpiryVerdict::Warn);
    EXPECT_EQ(ExpiryOf("2027-03-16", QDate(2026, 12, 15)), ExpiryVerdict::Fine);
}

TEST_F(YsdTest, NewLinesStartInspectedAndTheProducerFollowsTheCode) {
    // The S1001 line takes ProducerNameS even though a producer was typed on it. The B2001 line
    // takes ProducerNameOther.
    InstallSettings s = Settings();
    s.ProducerNameS = QStringLiteral("贝尔米拉医疗科技有限公司");
    s.ProducerNameOther = QStringLiteral("奥凡医疗科技有限公司");
    SetSettings(s);
    auto f = OpenStockEditor<TfrmYsdEdit>();
    addLine(*f, {{"cpbm", "S1001"}, {"ph", "P2401"}, {"sl", 1}, {"scqy", "手填的企业"}});
    addLine(*f, {{"cpbm", "B2001"}, {"ph", "B2405"}, {"sl", 1}});
    f->tbldtl->SetRecNo(1);
    for (const char* field : {"baoz", "wg", "hgz", "ysjg"}) EXPECT_EQ(f->tbldtl->FieldByName(QString::fromLatin1(field)).AsString(), "合格");
    EXPECT_EQ(f->tbldtl->FieldByName(u"bhgsl").AsInteger(), 0);
    EXPECT_EQ(f->tbldtl->FieldByName(u"bhgsx").AsString(), "无");
    EXPECT_EQ(f->tbldtl->FieldByName(u"czcs").AsString(), "无");
    EXPECT_EQ(f->tbldtl->FieldByName(u"scqy").AsString(), "贝尔米拉医疗科技有限公司");
    f->tbldtl->SetRecNo(2);
    EXPECT_EQ(f->tbldtl->FieldByName(u"scqy").AsString(), "奥凡医疗科技有限公司");

    const int baoz = f->grdmx->ColumnOfField(u"baoz");
    ASSERT_GE(baoz, 0);
    // A double-click on an inspection column turns the pass value into fail and back again, and
    // turns any other value into fail. A double-click on the product column changes nothing, and
    // an empty value toggles to pass.
    f->grdmxDblClick(baoz);
    EXPECT_EQ(f->tbldtl->FieldByName(u"baoz").AsString(), "不合格");
    f->grdmxDblClick(baoz);
    EXPECT_EQ(f->tbldtl->FieldByName(u"baoz").AsString(), "合格");
    f->tbldtl->FieldByName(u"baoz").SetString("待定");
    f->grdmxDblClick(baoz);
    EXPECT_EQ(f->tbldtl->FieldByName(u"baoz").AsString(), "不合格");
    f->grdmxDblClick(f->grdmx->ColumnOfField(u"cpbm"));
    EXPECT_EQ(f->tbldtl->FieldByName(u"cpbm").AsString(), "B2001");
    EXPECT_EQ(ToggledInspection(""), "合格");
}

TEST_F(YsdTest, RefusesIncompleteRecords) {
    auto blank = OpenStockEditor<TfrmYsdEdit>();
    // Every refusal is gathered into one box, and nothing is saved.
    EXPECT_EQ(save(*blank), QStringList{"供货商不能为空\r\n发货单不能为空\r\n产品不能为空 验收人员不能为空\r\n"});
    auto f = editorOf("20306", 3, QString());
    f->tbldtl->Edit();
    f->tbldtl->FieldByName(u"bhgsl").SetInteger(1);
    f->tbldtl->Post();
    // A passed quantity of 3 and a failed quantity of 1 exceed the accepted 3, and the blank
    // inspector is reported in the same box.
    EXPECT_EQ(save(*f), QStringList{" 验收人员不能为空\r\n第1行，合格数量与不合格数量之和不能大于验收数量\r\n"});
    EXPECT_EQ(jysl(), "0");

    // Other logins may leave the inspector empty: JXS01 accepts WK01's shipment 20301.
    ResetSession();
    login("JXS01", "999", "jxs1001");
    auto other = editorOf("20301", -1, QString());
    EXPECT_EQ(save(*other), QStringList{"保存成功"});
    EXPECT_EQ(scalar("select jysl from fhdmx where id = '20311'"), "4");
}

TEST_F(YsdTest, SavedRecordsOpenForViewingAndPrint) {
    auto f = OpenStockEditor<TfrmYsdEdit>(2, "42001");
    EXPECT_EQ(f->edtBm->text(), "YSD20261202001");
    EXPECT_EQ(f->edtKh->SID(), "0");
    EXPECT_EQ(f->edtBum->text(), "仓储部");
    EXPECT_EQ(f->edtRy->text(), "何洋");
    EXPECT_EQ(f->tbldtl->RecordCount(), 1);
    EXPECT_FALSE(f->btnSave->isEnabled());
    EXPECT_FALSE(f->btnNew->isVisible());

    std::vector<report::PreparedReport> printed;
    // The output hook collects prepared reports instead of showing them, and the old output is put
    // back afterwards.
    const ReportOutput old = SetReportOutput([&](const report::PreparedReport& rep, bool) { printed.push_back(rep); });
    f->btnPrintPreviewClick();
    auto fresh = OpenStockEditor<TfrmYsdEdit>();
    MessageRecorder boxes;
    // The unsaved editor refuses to print, so only the preview's report is collected.
    fresh->btnPrintClick();
    SetReportOutput(old);
    EXPECT_EQ(boxes.texts(), QStringList{"先保存再打印"});
    ASSERT_EQ(printed.size(), 1u);
    const QString all = printed[0].Texts(0).join('|');
    for (const char* t : {"质量验收单", "单号：YSD20261202001", "供货商：", "验收人员:钱磊", "S1001"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(t))) << t << " in " << all.toStdString();
}

TEST_F(YsdTest, ListAndReportShowOnlyTheCompanysRecords) {
    auto list = OpenList<TfrmYsdList>();
    ASSERT_EQ(list->rsData->RecordCount(), 1);
    EXPECT_EQ(list->rsData->FieldByName(u"dealermc").AsString(), scalar("select mc from dealer where id = '0'"));
    EXPECT_EQ(list->rsData->FieldByName(u"slhj").AsInteger(), 4);
    EXPECT_EQ(list->rsData->FieldByName(u"jehj").AsFloat(), 5120.0);

    auto report = std::make_unique<TfrmYsmxb>();
    report->initialize();
    // Unlike the list, the report does not query when it is initialized.
    EXPECT_FALSE(report->rsData->Active());
    report->QueryData();
    ASSERT_EQ(report->rsData->RecordCount(), 1);
    EXPECT_EQ(report->rsData->FieldByName(u"ckmc").AsString(), "华东外库仓");
    report->edtCp->SetSID("B2001");
    report->QueryData();
    EXPECT_EQ(report->rsData->RecordCount(), 0);
    report->edtCp->SetSID("S1001");
    report->edtCk->SetSID("11");
    report->edtRq2->SetDate(QDate(2026, 12, 1));
    report->QueryData();
    // The end date excludes the record, which is dated the day after it.
    EXPECT_EQ(report->rsData->RecordCount(), 0);  // the record is dated the 2nd
    report->edtRq2->SetDate(QDate(2026, 12, 2));
    report->QueryData();
    EXPECT_EQ(report->rsData->RecordCount(), 1);
}
