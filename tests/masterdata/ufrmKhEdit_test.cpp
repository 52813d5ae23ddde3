// The dealer editor against centrald: a new dealer with its review sheet, warehouse and administrator in
// one batch, the checks, the main-company cascade, every column loaded and saved back unchanged, and the
// price, discount and outside-warehouse tabs with their approvals.
#include "masterdata/ufrmKh.h"
#include "masterdata/ufrmKhEdit.h"

#include "common/Des.h"
#include "common/Settings.h"
#include "forms/base/uVouchSql.h"
#include "forms/base/ufrmBaseVouch.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "platform/workbook/XlsxWriter.h"
#include "server/uWebDbTool.h"
#include "tests/masterdata/MasterdataFixture.h"
#include "tests/masterdata/PriceSheetFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Every test starts logged in as the admin. TearDown restores the default install settings,
// because the price approval test changes the approver.
class KhEditTest : public MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        loginAs(u"0"_s, u"999"_s, u"admin888"_s);
    }
    void TearDown() override
    {
        SetSettings(InstallSettings::defaults());
        MasterdataTest::TearDown();
    }
    // Builds an editor for the dealer table with the given mode and record id. FormShow is called
    // before returning, so the controls are loaded before a test reads or sets them.
    std::unique_ptr<TfrmKhEdit> editor(uint8_t mode, const QString& id)
    {
        auto e = std::make_unique<TfrmKhEdit>();
        e->Mode = mode;
        e->RecordId = id;
        e->TableName = u"DEALER"_s;
        e->RecordCaption = u"经销商"_s;
        e->FormShow();
        return e;
    }
    // Selects a combo entry by its item data, not its text. The test fails at once if the control
    // or the value is missing.
    static void choose(TfrmKhEdit& e, const char* control, const QString& value)
    {
        auto* box = e.ControlAs<QComboBox>(QString::fromLatin1(control));
        ASSERT_NE(box, nullptr) << control;
        const int i = box->findData(value);
        ASSERT_GE(i, 0) << control << " " << value.toStdString();
        box->setCurrentIndex(i);
    }
    // Sets a button edit's id and name directly, without opening its picker.
    static void pick(TfrmKhEdit& e, const char* control, const QString& id, const QString& name)
    {
        auto* edit = e.ControlAs<TRzButtonEdit>(QString::fromLatin1(control));
        edit->SetSID(id);
        edit->SetMC(name);
    }
    void writeSheet(const std::vector<testsupport::SheetRow>& rows) { sheet_.write(rows); }
    QString prices(const char* did)
    {
        // Lists each product of one dealer as code=jg/dsjg, with '-' for NULL. In the tests jg
        // holds the live price and dsjg the imported price waiting for approval.
        return scalar(QStringLiteral("select group_concat(cpbm || '=' || ifnull(jg, '-') || '/' || ifnull(dsjg, '-'), ',') "
                                     "from (select * from cpjg where did='%1' order by cpbm)")
                          .arg(QLatin1String(did)));
    }

    testsupport::PriceSheetFile sheet_;
};

TEST_F(KhEditTest, ANewDealerIsSavedWithItsSheetWarehouseAndAdministrator)
{
    auto page = OpenPage<TfrmKh>();
    QTreeWidgetItemIterator it(page->tvCls);
    // Selects region node 61201 in the class tree before adding, and the new dealer takes it as
    // its region.
    while (*it && TfrmBaseCode::NodeOf(*it).id != u"61201")
        ++it;
    ASSERT_TRUE(*it);
    page->tvCls->setCurrentItem(*it);
    MessageRecorder boxes;
    QString cipher;
    {
        // The script runs inside the dialog that btnNewDtlClick opens. Its four btnOkClick calls
        // produce the four recorded boxes, and after the successful save the form is left cleared.
        ModalScript script([&](QDialog& d) {
            auto& e = static_cast<TfrmKhEdit&>(d);
            e.FormShow();
            EXPECT_EQ(e.windowTitle(), u"经销商新增"_s);
            EXPECT_EQ(e.ControlAs<TRzButtonEdit>(u"edtQY"_s)->SID(), u"61201"_s);
            EXPECT_EQ(e.ControlAs<TRzButtonEdit>(u"edtQY"_s)->BM(), u"0.611.612.61201"_s);
            e.btnOkClick();  // code and name empty
            e.edtBm->setText(u"JXS09"_s);
            e.edtMc->setText(u"衢州医疗器械有限公司"_s);
            e.ControlAs<TRzEdit>(u"edtXBM"_s)->setText(u"N-JXS09"_s);
            e.ControlAs<TRzEdit>(u"edtYyzzmc"_s)->setText(u"衢州医疗"_s);
            pick(e, "edtDQJL", u"501"_s, u"张三"_s);
            pick(e, "edtQYJL", u"502"_s, u"李四"_s);
            choose(e, "edtCpxs", u"1,2"_s);
            choose(e, "edtJzdcjg", u"7511"_s);  // the spine classes are those of dcjg2 for a new dealer too
            choose(e, "edtLpzbz", u"1"_s);
            e.btnOkClick();  // two-invoice code and name missing
            choose(e, "edtLpzbz", u"0"_s);
            e.btnOkClick();
            e.btnOkClick();  // code, name, managers and parent were cleared
            return int(QDialog::Rejected);
        });
        page->btnNewDtlClick();
    }
    const QStringList texts = boxes.texts();
    // Only the start of the first and last messages is fixed, because further checks may follow
    // the listed ones.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_TRUE(texts[0].startsWith(u"经销商编码不能为空！\r经销商名称不能为空\r大区经理不能为空！\r"_s)) << texts[0].toStdString();
    EXPECT_EQ(texts[1], u"两票编码不能为空\r两票名称不能为空\r"_s);
    EXPECT_EQ(texts[2], u"保存成功"_s);
    EXPECT_TRUE(texts[3].startsWith(u"经销商编码不能为空！\r经销商名称不能为空\r大区经理不能为空！\r区域经理不能为空！\r"_s));
    EXPECT_EQ(scalar("select count(*) from dealer where bm='JXS09'"), u"1"_s);

    const QString id = scalar("select id from dealer where bm='JXS09'");
    EXPECT_GE(id.toInt(), 1000);
    // The new dealer is its own main company: gldid is its own id and gldbm and gldmc are its code
    // and name. sjid and qyid both take region 61201, the chosen spine class 7511 is stored and
    // the second one stays 0.
    EXPECT_EQ(scalar("select did || '|' || dids || '|' || sjid || '|' || sjids || '|' || qyid || '|' || gldid || '|' || gldbm || '|' "
                     "|| gldmc || '|' || jzdcjgid || '|' || jzdcjgid2 || '|' || dcjgid || '|' || cpxs || '|' || zdshbz || '|' || "
                     "czxz || '|' || cprrfs || '|' || tbbz || '|' || flbz || '|' || substr(djrq, 1, 10) from dealer where bm='JXS09'"),
              u"0|0|61201|0.611.612.61201|61201|"_s + id + u"|JXS09|衢州医疗器械有限公司|7511|0|0|1,2|1|0|1|0|0|"_s
                  + ServerTime.date().toString(u"yyyy-MM-dd"_s));
    // The administrator's password is the dealer code, DES-encrypted with the installed key. That
    // is why the login below uses JXS09 as both user and password.
    cipher = DesEncryptHex(u"JXS09"_s, Settings().PasswordKey);
    EXPECT_EQ(scalar("select dlmm from dealer where bm='JXS09'"), cipher);
    EXPECT_EQ(scalar(u"select did || '/' || mc from dealer_info where id='"_s + id + u"'"_s), id + u"/衢州医疗器械有限公司"_s);
    // A new dealer starts with a discount of 1 for each of the classes A, B and C.
    EXPECT_EQ(scalar(u"select group_concat(abc || '=' || zk, ',') from (select * from dealer_abczk2 where did='"_s + id
                     + u"' order by abc)"_s),
              u"A=1,B=1,C=1"_s);
    EXPECT_EQ(scalar(u"select dyid || '/' || bmc from xtrz where cz='新增经销商'"_s), id + u"/dealer"_s);

    // The new administrator logs in with the dealer code, and the document editors find the default warehouse.
    ResetSession();
    // The session is reconnected and logged in as the new dealer, so DealerId now refers to it.
    testsupport::ConnectSession(*central);
    loginAs(u"JXS09"_s, u"999"_s, u"JXS09"_s);
    data::Query q;
    q.SQL = InitVoucherSql(DealerId);
    WebDbTool->OpenSql(q);
    ASSERT_EQ(q.RecordCount(), 1);
    // Exactly one warehouse exists for the new dealer, with code 00 and the default name.
    EXPECT_EQ(q.FieldByName(u"bm").AsString() + q.FieldByName(u"mc").AsString(), u"00默认仓库"_s);
}

TEST_F(KhEditTest, TheOutsideWarehouseAdministrationOnlyKeepsOutsideWarehouses)
{
    ResetSession();
    testsupport::ConnectSession(*central);
    loginAs(u"1"_s, u"999"_s, u"123456"_s);
    // Logged in as operator 1, the outside-warehouse flag is read-only. A new dealer shows 1,
    // dealer 100 keeps its 1 and dealer 200 keeps its 0.
    for (auto [mode, id] : {std::pair{uint8_t(0), QString()}, std::pair{uint8_t(1), u"100"_s}, std::pair{uint8_t(1), u"200"_s}}) {
        auto e = editor(mode, id);
        auto* wkbz = e->ControlAs<QComboBox>(u"edtWkbz"_s);
        EXPECT_FALSE(wkbz->isEnabled()) << id.toStdString();
        EXPECT_EQ(wkbz->currentData().toString(), mode == 0 ? u"1"_s : id == u"100" ? u"1"_s : u"0"_s);
    }
}

TEST_F(KhEditTest, EditingRenamesTheMainCompanyOfItsDependantsAndChecksOtherCodes)
{
    // Dealers 210 and 220 are made dependants of 200 under an old main-company name, and 200 is
    // given the fields its save requires.
    exec("update dealer set gldid='200', gldbm='JXS01', gldmc='旧名' where id in ('210', '220')");
    exec("update dealer set dqjlid='501', qyjlid='502', djrq='2024-05-06 00:00:00' where id='200'");
    auto e = editor(1, u"200"_s);
    EXPECT_EQ(e->ControlAs<QComboBox>(u"edtCpxs"_s)->currentIndex(), -1);  // "1,2,3" is none of the entries
    MessageRecorder boxes;
    e->edtBm->setText(u"JXS02"_s);
    e->btnOkClick();
    // The product-line check and the duplicate-code check arrive together in one box, separated by
    // \r.
    EXPECT_EQ(boxes.texts(), QStringList{u"产品线不能为空\r该编码已经存在，请更换编码！"_s});
    boxes.clear();
    e->edtBm->setText(u"JXS01"_s);  // its own code passes
    choose(*e, "edtCpxs", u"1,2"_s);
    e->edtMc->setText(u"杭州医疗集团"_s);
    e->btnOkClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"保存成功"_s});
    EXPECT_EQ(e->result(), int(QDialog::Accepted));
    // Saving dealer 200 under a new name carries that name into its dependants 210 and 220, while
    // 201, which is not a dependant, keeps none.
    EXPECT_EQ(scalar("select group_concat(id || '=' || ifnull(gldmc, '-'), ',') from (select * from dealer where id in "
                     "('200', '201', '210', '220') order by id)"),
              u"200=杭州医疗集团,201=-,210=杭州医疗集团,220=杭州医疗集团"_s);
    EXPECT_EQ(scalar("select dyid || '/' || bmc from xtrz where cz='修改经销商'"), u"200/dealer"_s);

    // A dealer without a main company keeps none.
    exec("update dealer set dqjlid='501', qyjlid='502', xbm='N2', yyzzmc='宁波医疗', djrq='2024-05-06 00:00:00' where id='201'");
    auto e2 = editor(1, u"201"_s);
    e2->btnOkClick();
    EXPECT_EQ(scalar("select ifnull(gldid, '-') || ifnull(gldbm, '-') || ifnull(gldmc, '-') from dealer where id='201'"), u"---"_s);
}

TEST_F(KhEditTest, EveryColumnLoadsAndSavesBackUnchanged)
{
    DealerRecord full;
    // Gives every dealer column a value. Combo columns take their last entry, date columns a date,
    // and the rest a text with a quote in it so the SQL escaping is exercised.
    for (const KhColumn& c : DealerColumns()) {
        const QString name = QString::fromUtf8(c.Column);
        if (c.Kind == KhControl::Combo)
            full[name] = QString::fromUtf8(c.Entries.back().Value);
        else if (c.Sql == KhSqlKind::Date)
            full[name] = u"20250315"_s;
        else
            full[name] = u"v'"_s + name;
    }
    // These columns are overridden so the record points at existing regions, parents and price
    // classes and holds numbers where numbers are stored.
    const std::pair<const char*, const char*> fixed[] = {
        {"id", "210"}, {"qyid", "61201"}, {"qymc", "杭州片区"}, {"sjid", "61201"}, {"sjids", "0.611.612.61201"},
        {"did", "200"}, {"dids", "0.200"}, {"fwfl", "0.125"}, {"jckced", "1234.5"}, {"dcjgid", "7501"},
        {"dcjgid2", "7502"}, {"jzdcjgid", "7511"}, {"jzdcjgid2", "7511"}, {"wkjksj", "20240102"}, {"bm", "HZGK01"}};
    for (const auto& [column, value] : fixed)
        full[QString::fromLatin1(column)] = QString::fromUtf8(value);
    data::Query q;
    q.SQL = EditDealerSql(full);
    WebDbTool->ExecSql(q);
    QStringList columns;
    for (const KhColumn& c : DealerColumns())
        columns << u"ifnull("_s + QString::fromUtf8(c.Column) + u", '~')"_s;
    const QString select = u"select "_s + columns.join(u" || '|' || "_s) + u" from dealer where id='210'"_s;
    // NULL is shown as '~', so a column that turns from NULL into an empty string would change the
    // snapshot.
    const QString before = scalar(select);

    auto e = editor(1, u"210"_s);
    const DealerRecord loaded = e->ReadRecord();
    for (const KhColumn& c : DealerColumns()) {
        const QString name = QString::fromUtf8(c.Column);
        // Columns without a control are not read back by the form, so only the others are
        // compared.
        if (c.Kind != KhControl::None) {
            EXPECT_EQ(loaded.value(name), full.value(name)) << c.Column;
        }
    }
    EXPECT_EQ(e->edtfl->text(), u"杭州医疗器械有限公司"_s);  // the parent's name
    MessageRecorder boxes;
    e->btnOkClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"保存成功"_s});
    // Saving a form that nobody changed leaves every column exactly as it was stored.
    EXPECT_EQ(scalar(select), before);
}

TEST_F(KhEditTest, ImportedPricesStayPendingUntilTheApproverApprovesThem)
{
    // All three cases use the same editor and dealer 210, so each one sees the prices the previous
    // case left.
    auto e = editor(1, u"210"_s);
    struct Case {
        const char* name;
        bool overwrite;
        std::vector<testsupport::SheetRow> rows;
        std::vector<bool> answers;
        QStringList boxes;
        const char* prices;
    } cases[] = {
        {"a merge keeps live prices and sets pending ones", false, {{" S1001 ", "1200"}, {"A5001", "300"}}, {},
         {u"导入成功"_s}, "A5001=-/300,B2001=2050/0,S1001=1180/1200"},
        {"unknown and repeated codes are refused by row", false, {{"X999", "1"}, {"A5001", "2"}, {"A5001", "3"}}, {},
         {u"第2行产品编码不存在:X999\r\n第4行产品编码重复:A5001"_s}, "A5001=-/300,B2001=2050/0,S1001=1180/1200"},
        {"an overwrite leaves only pending prices", true, {{"B2001", "2100"}, {"C3001", "250"}}, {true},
         {u"导入数据将清除当前表单数据，是否继续"_s, u"导入成功"_s}, "B2001=-/2100,C3001=-/250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSheet(c.rows);
        e->chk_overwrite->setChecked(c.overwrite);
        MessageRecorder boxes;
        for (bool a : c.answers)
            boxes.answer({a});
        e->RzToolButton4Click();
        EXPECT_EQ(boxes.texts(), c.boxes);
        EXPECT_EQ(prices("210"), QString::fromLatin1(c.prices));
    }
    EXPECT_EQ(e->rscpjg->RecordCount(), 2);

    // Another approver in the settings: the button is hidden and the handler does nothing.
    InstallSettings s = InstallSettings::defaults();
    s.PriceApproverOperator = u"888"_s;
    SetSettings(s);
    {
        auto other = editor(1, u"210"_s);
        EXPECT_TRUE(other->btnJgsh3->isHidden());
        MessageRecorder none;
        other->btnJgsh3Click();
        EXPECT_TRUE(none.texts().isEmpty());
    }
    EXPECT_EQ(prices("210"), u"B2001=-/2100,C3001=-/250"_s);
    SetSettings(InstallSettings::defaults());
    MessageRecorder boxes;
    boxes.answer({true});
    // Approval copies each pending price into jg and sets dsjg to 0.
    e->btnJgsh3Click();
    EXPECT_EQ(boxes.texts(), (QStringList{u"确认产品价格无误？"_s, u"审核成功"_s}));
    EXPECT_EQ(prices("210"), u"B2001=2100/0,C3001=250/0"_s);
}

TEST_F(KhEditTest, PriceTabsWorkOnSavedDealersAndAWarehouseIsAddedOnce)
{
    {
        // A dealer that has not been saved yet cannot have prices or outside warehouses, and each
        // button shows the same refusal.
        auto fresh = editor(0, QString());
        MessageRecorder boxes;
        fresh->btnAddcpjgClick();
        fresh->RzToolButton1Click();
        EXPECT_EQ(boxes.texts(), (QStringList{u"请在修改状态下维护价格"_s, u"请在修改状态下维护价格"_s}));
    }
    auto e = editor(1, u"210"_s);
    // Dealer 210 starts with outside warehouse 100, so picking 100 again is refused and only 110
    // is added.
    EXPECT_EQ(e->rswk->RecordCount(), 1);
    for (const char* id : {"100", "110"}) {
        // Stands in for the picker dialog: it returns the given id and accepts.
        ModalScript script([id](QDialog& d) {
            auto& picker = static_cast<TfrmSelectBaseCode&>(d);
            picker.ResultId = QString::fromLatin1(id);
            return int(QDialog::Accepted);
        });
        MessageRecorder boxes;
        e->RzToolButton1Click();
        EXPECT_EQ(boxes.texts(), QString::fromLatin1(id) == u"100" ? QStringList{u"该外库已经添加"_s} : QStringList{}) << id;
    }
    EXPECT_EQ(scalar("select group_concat(wkid, ',') from (select * from dealer_wk where did='210' order by wkid)"), u"100,110"_s);
    EXPECT_EQ(e->rswk->RecordCount(), 2);
}

TEST_F(KhEditTest, DiscountApprovalReachesTheDatabaseOnlyWithTheSave)
{
    // Dealer 201 gets the fields its save requires, and a B discount with nothing pending.
    exec("update dealer set dqjlid='501', qyjlid='502', xbm='N2', yyzzmc='宁波医疗', djrq='2024-05-06 00:00:00' where id='201'");
    exec("insert into dealer_abczk (did, abc, zk, dszk) values ('201', 'B', 0.9, 0)");
    const auto discounts = [this] {
        return scalar("select group_concat(abc || '=' || zk || '/' || ifnull(dszk, '-'), ',') from (select * from dealer_abczk "
                      "where did='201' order by abc)");
    };
    {
        auto e = editor(1, u"201"_s);
        MessageRecorder boxes;
        boxes.answer({true});
        e->approveDiscounts(*e->tblZk);
        // Approval shows A's pending 0.85 in the grid at once.
        EXPECT_EQ(e->tblZk->StringAt(0, 1), u"0.85"_s);
    }  // left without saving
    // Closing the editor without saving leaves the approval out of the database: A still has 0.8
    // with 0.85 pending.
    EXPECT_EQ(discounts(), u"A=0.8/0.85,B=0.9/0"_s);
    auto e = editor(1, u"201"_s);
    MessageRecorder boxes;
    boxes.answer({true});
    e->approveDiscounts(*e->tblZk);
    e->btnOkClick();
    EXPECT_EQ(boxes.texts(), (QStringList{u"确认价格折扣无误？"_s, u"保存成功"_s}));
    // After the save A holds 0.85 with nothing pending, B is unchanged, and C is stored with the
    // default discount of 1.
    EXPECT_EQ(discounts(), u"A=0.85/0,B=0.9/0,C=1/0"_s);
}

}  // namespace
