// The fee-sheet editor against centrald: loading a demo sheet, the follow-up imports with their request
// batching and checks, the figures and the save's promotion check, the one-request save and the allocation.
#include "finance/ufrmFyjsEdit.h"

#include "tests/finance/FinanceFixture.h"
#include "tests/support/SheetFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class FyjsEditTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        loginJxs01();
    }
    std::unique_ptr<TfrmFyjsEdit> open(const char* id, const char* no, const char* did = "200", int mode = 1)
    {
        auto e = std::make_unique<TfrmFyjsEdit>();
        e->SheetId = QString::fromLatin1(id);
        e->SheetNo = QString::fromLatin1(no);
        e->SheetDealerId = QString::fromLatin1(did);
        e->SheetDate = u"2026-12-03"_s;
        // The load reads these fields, so they are set before FormShow. Mode 1 is the default; the
        // loading test expects BtnSave to be enabled only in mode 1.
        e->Mode = mode;
        e->FormShow();
        return e;
    }
    // Requests of a verb since a log position, with their statement counts.
    QList<int> requests(qsizetype from, const QString& verb)
    {
        QList<int> n;
        const QStringList log = central->logLines();
        for (qsizetype i = from; i < log.size(); ++i)
            if (log[i].contains(u" mirovell "_s + verb + u" "_s))
                n << log[i].section(u' ', 4, 4).toInt();
        return n;
    }
    QString rowsOf(const char* sheet)
    {
        // The count comes back as text, so callers compare it with strings such as "250".
        return scalar(u"select count(*) from ssgtmx where jsid='%1'"_s.arg(QString::fromLatin1(sheet)));
    }
};

// Follow-up rows in the plain layout: date, hospital, patient, staff, staff, code, quantity, gift,
// in-patient number, batch, source.
std::vector<QStringList> FollowUpRows(int n)
{
    std::vector<QStringList> rows;
    // Columns by index: 0 date, 1 hospital, 2 patient, 3 and 4 staff, 5 code, 6 quantity, 7 gift,
    // 8 in-patient number, 9 batch, 10 source; the bad-row cases overwrite these indexes. The day
    // wraps every 28 rows, seven patient names cycle, and even rows carry S1001 while odd rows
    // carry S1002. Every tenth row (i % 10 == 0) is a gift, so 250 rows hold 25 gifts, the count
    // the import test checks.
    for (int i = 0; i < n; ++i)
        rows.push_back({u"2026-11-%1"_s.arg(1 + i % 28, 2, 10, QChar(u'0')), u"浙大附属第二医院"_s, u"病人%1"_s.arg(i % 7),
                        u"李明"_s, u"王刚"_s, i % 2 ? u"S1002"_s : u"S1001"_s, u"#1"_s, i % 10 == 0 ? u"是"_s : QString(),
                        u"ZY%1"_s.arg(i), u"P1"_s, u"总仓"_s});
    return rows;
}

}  // namespace

TEST_F(FyjsEditTest, LoadingTakesUnitAmountCarriedBalanceAndServiceProviders)
{
    // Each case names a sheet, its dealer and the mode, then gives the expected unit amount,
    // carried balance sqjy and number of service providers.
    struct Case {
        const char *id, *no, *did;
        int mode;
        int unit;
        double sqjy;
        int providers;
    } cases[] = {
        {"9602", "JXS01-26-12-01", "200", 1, 300, 200, 2},  // mode 1: bqjy of the reviewed JXS01-26-11-01
        {"9602", "JXS01-26-12-01", "200", 2, 300, 200, 2},  // mode 2: the stored sqjy
        {"9601", "JXS01-26-11-01", "200", 1, 300, 0, 2},    // no reviewed sheet with a lower number
        {"9606", "WK01-26-12-01", "100", 1, 500, 0, 3},     // region 983
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto e = open(c.id, c.no, c.did, c.mode);
        // FyjsUnitAmount is a global read after each open: 300 for dealer 200's sheets and 500 for
        // dealer 100's.
        EXPECT_EQ(FyjsUnitAmount, c.unit);
        EXPECT_DOUBLE_EQ(e->Figure("sqjy"), c.sqjy);
        EXPECT_EQ(e->edtFws->count(), c.providers);
        EXPECT_EQ(e->lblTitle->text(), u"结算单号:"_s + QString::fromLatin1(c.no));
        EXPECT_EQ(e->BtnSave->isEnabled(), c.mode == 1);
        EXPECT_TRUE(e->Loaded);
    }
    // The figures hang together: 1648.60 at 10 % gives the fee 164.86, and 200 carried plus 164.86
    // less the 1010.00 invoiced gives -645.14.
    auto e = open("9602", "JXS01-26-12-01");
    EXPECT_EQ(e->tblgtmx->RecordCount(), 4);
    EXPECT_EQ(e->edtcj->text(), u"1648.60"_s);
    EXPECT_EQ(e->edtbqfwf->text(), u"164.86"_s);
    EXPECT_EQ(e->edtbqkp->text(), u"1010.00"_s);  // the Subtotal row's total
    EXPECT_EQ(e->edtbqjy->text(), u"-645.14"_s);
    EXPECT_EQ(e->ControlCountOf(u"tgfw"_s), 49);   // 164.86 x 30 % = 49.458
    EXPECT_EQ(e->lblfwmxcs->text(), u"建议导入数据行数:1"_s);
}

TEST_F(FyjsEditTest, APlainImportOf250RowsChecksAndUploadsInRequestsOf100)
{
    struct Case {
        bool overwrite;
        QList<int> uploads;
        const char* rows;
    } cases[] = {{false, {100, 100, 50}, "250"}, {true, {100, 100, 51}, "250"}};
    for (const Case& c : cases) {
        // The rows are cleared before each case, so both cases end with exactly 250 follow-up
        // rows.
        exec(u"delete from ssgtmx where jsid='9604'"_s);
        auto e = open("9604", "JXS01-26-12-03");
        e->chkfg_gtmx->setChecked(c.overwrite);
        testsupport::SheetFile file(FollowUpRows(250));
        MessageRecorder boxes;
        if (c.overwrite)
            boxes.answer({true});
        // This position is taken just before the import, so requests() counts only the import's
        // own traffic.
        const qsizetype from = central->logLines().size();
        e->btnImpGtmxClick();
        EXPECT_EQ(boxes.texts().back(), u"上传完成"_s);
        const QList<int> exec = requests(from, u"ExecSql"_s);
        ASSERT_EQ(exec.size(), 4);  // three uploads, then the eight price updates
        EXPECT_EQ(exec.mid(0, 3), c.uploads);
        EXPECT_EQ(exec[3], 8);
        // Both spellings of the open verb are summed.
        EXPECT_EQ(requests(from, u"opensql"_s).size() + requests(from, u"OpenSql"_s).size(), 4);  // 3 checks, 1 reload
        EXPECT_EQ(rowsOf("9604"), QString::fromLatin1(c.rows));
        EXPECT_EQ(e->tblgtmx->RecordCount(), 250);
    }
    // These counts see the second case's rows: the 225 non-gift rows have a positive ce, and the
    // 25 gift rows have ce 0 with the hospital resolved to 7001.
    EXPECT_EQ(scalar(u"select count(*) from ssgtmx where jsid='9604' and sfzs='否' and ce>0"_s), u"225"_s);
    EXPECT_EQ(scalar(u"select count(*) from ssgtmx where jsid='9604' and sfzs='是' and ce=0 and yyid='7001'"_s), u"25"_s);
    // After the import, the sheet's cj must equal the sum of ce over its follow-up rows.
    EXPECT_EQ(scalar(u"select cj from fyjs where id='9604'"_s),
              scalar(u"select sum(ce) from ssgtmx where jsid='9604'"_s));
}

TEST_F(FyjsEditTest, ABadRowSendsNothing)
{
    struct Case {
        int row;  // data row, 1-based
        int column;
        const char* value;
        const char* message;
    } cases[] = {
        {180, 6, "1.5", "第181行"},               // a quantity that is no integer
        {30, 1, "", "第31行，医院不能为空"},
        {40, 9, "", "第41行，批号不能为空"},
        {50, 10, "", "第51行，货物来源不能为空"},
        {150, 5, "X0000", "第151行，产品编码不正确"},
        {120, 1, "不存在医院", "第121行，医院名称不正确"},
    };
    for (const Case& c : cases) {
        auto e = open("9604", "JXS01-26-12-03");
        auto rows = FollowUpRows(200);
        // The messages count one higher than the 1-based data row: data row 180 is reported as
        // 第181行.
        rows[size_t(c.row - 1)][c.column] = QString::fromUtf8(c.value);
        testsupport::SheetFile file(rows);
        MessageRecorder boxes;
        const qsizetype from = central->logLines().size();
        e->btnImpGtmxClick();
        // Only one box appears: the first bad row stops the import, and no completion message
        // follows.
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_TRUE(boxes.texts().front().startsWith(QString::fromUtf8(c.message))) << boxes.texts().front().toStdString();
        // No ExecSql is sent at all. Checking therefore ends before the first batch, so even a bad
        // row at 180 keeps rows 1 to 100 from uploading.
        EXPECT_TRUE(requests(from, u"ExecSql"_s).isEmpty()) << c.message;
        EXPECT_EQ(rowsOf("9604"), u"0"_s);
        // After a refusal the import button is enabled again, so the user can retry.
        EXPECT_TRUE(e->btnImpGtmx->isEnabled());
    }
}

TEST_F(FyjsEditTest, The2001stRowIsTakenAnd2002RowsAreRefused)
{
    {
        auto e = open("9604", "JXS01-26-12-03");
        testsupport::SheetFile file(FollowUpRows(2001));
        MessageRecorder boxes;
        e->btnImpGtmxClick();
        EXPECT_EQ(boxes.texts(), QStringList{u"上传完成"_s});
        EXPECT_EQ(rowsOf("9604"), u"2001"_s);
    }
    // Sheet 9607 of dealer 100 is used so the 2001 rows now on 9604 do not count against the 2002.
    auto e = open("9607", "WK01-26-12-02", "100");
    testsupport::SheetFile file(FollowUpRows(2002));
    MessageRecorder boxes;
    e->btnImpGtmxClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"错误:最大行数2002>2000行"_s});
    // A refused import stores nothing.
    EXPECT_EQ(rowsOf("9607"), u"0"_s);
}

TEST_F(FyjsEditTest, ThePricedImportKeepsItsPricesAndRefusesUnknownHospitals)
{
    // The priced layout has twelve columns: the quantity is at 6, the price jg at 7, the amount
    // that becomes kpje at 8, and an empty column at 9.
    auto priced = [](const char* hospital, const char* qty, const char* jg) {
        return QStringList{u"2026-11-03"_s, QString::fromUtf8(hospital), u"张三"_s, u"李明"_s, u"王刚"_s, u"S1001"_s,
                           QString::fromLatin1(qty), QString::fromLatin1(jg), u"#1500"_s, QString(), u"ZY1"_s, u"P1"_s};
    };
    {
        auto e = open("9604", "JXS01-26-12-03");
        testsupport::SheetFile file({priced("浙大附属第二医院", "#2", "#1000.5"), priced("", "#1", "#10")});
        MessageRecorder boxes;
        e->btnImpGtmx2Click();
        EXPECT_EQ(boxes.texts(), QStringList{u"上传完成"_s});
        // Sorted by quantity, the first row gives je 2001 = 2 × 1000.5, kpje 3000 = 2 × 1500 and
        // ce 999 = 3000 - 2001. The row with an empty hospital is accepted here with a null yyid,
        // je 10 and ce 1490 = 1500 - 10.
        EXPECT_EQ(scalar(u"select group_concat(ifnull(yyid,'-') || ':' || jg || ':' || je || ':' || kpje || ':' || ce, ' ') from "
                         "(select * from ssgtmx where jsid='9604' order by sl desc)"_s),
                  u"7001:1000.5:2001:3000:999 -:10:10:1500:1490"_s);
    }
    struct Case {
        QStringList row;
        const char* message;
    } cases[] = {{priced("不存在医院", "#1", "#10"), "第2行，医院名称不正确"}, {priced("浙大附属第二医院", "x", "#10"), "row:1"},
                 {priced("浙大附属第二医院", "#1", "abc"), "row:1"}};
    for (const Case& c : cases) {
        auto e = open("9604", "JXS01-26-12-03");
        testsupport::SheetFile file({c.row});
        MessageRecorder boxes;
        e->btnImpGtmx2Click();
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_TRUE(boxes.texts().front().startsWith(QString::fromUtf8(c.message))) << boxes.texts().front().toStdString();
        // Both refusals leave the two rows stored by the earlier import.
        EXPECT_EQ(rowsOf("9604"), u"2"_s);
    }
}

TEST_F(FyjsEditTest, TheSaveAsksForPromotionRowsTheFeeCallsFor)
{
    // Region 983 raises the unit amount to 500. cj 10000 at fwfl 10 % gives the fee of 1000, and
    // shzt 0 keeps the sheet editable.
    exec(u"update dealer set qyid='983' where id='200'"_s);
    exec(u"update fyjs set cj=10000, shzt=0 where id='9604'"_s);
    exec(u"update dealer set fwfl=10 where id='200'"_s);
    auto e = open("9604", "JXS01-26-12-03");
    ASSERT_EQ(FyjsUnitAmount, 500);
    ASSERT_DOUBLE_EQ(e->Figure("bqfwf"), 1000);  // fee 1000, tgfw 30 %: A 300, N 1
    MessageRecorder boxes;
    // Three saves run in turn: the empty service period is refused first, then the missing
    // promotion row, and then one row of 500 is accepted, enough for the single row the fee calls
    // for.
    e->edtFwqj->setText(QString());
    e->BtnSaveClick();
    e->edtFwqj->setText(u"2026年11月"_s);
    e->BtnSaveClick();
    e->tblfwmx->Append();
    e->tblfwmx->FieldByName(u"rq").SetString(u"2026-11-05"_s);
    e->tblfwmx->FieldByName(u"JE").SetInteger(500);
    e->tblfwmx->Post();
    e->BtnSaveClick();
    EXPECT_EQ(boxes.texts(), (QStringList{u"请录入服务期间"_s, u"推广服务明细至少要有1条数据"_s, u"保存成功"_s}));
    EXPECT_EQ(scalar(u"select fwqj || '|' || bqfwf || '|' || fws from fyjs where id='9604'"_s),
              u"2026年11月|1000|浙江康达服务有限公司"_s);
    // Exactly the one promotion row typed in is stored, with its amount.
    EXPECT_EQ(scalar(u"select count(*) || '|' || sum(je) from tgfwmx where jsid='9604'"_s), u"1|500"_s);
}

TEST_F(FyjsEditTest, TheSaveIsOneRequestThatKeepsHospitalsAndFailsWhole)
{
    auto e = open("9602", "JXS01-26-12-01");
    // The allocation ids are kept so the test can show a failed save leaves every allocation row
    // in place.
    const QString before = scalar(u"select group_concat(id) from (select id from fyft where jsid='9602' order by id)"_s);
    // A patient name longer than its column fails the allocation insert at the end of the batch.
    e->tblft->First();
    e->tblft->Edit();
    // A 60-character patient name is too long for its column, so the last insert of the save batch
    // fails.
    e->tblft->FieldByName(u"br").SetString(QString(60, u'长'));
    e->tblft->Post();
    e->edtFwqj->setText(u"改过的期间"_s);
    {
        MessageRecorder boxes;
        Guarded([&] { e->BtnSaveClick(); });  // as the toolbar runs it
        ASSERT_EQ(boxes.texts().size(), 1);
        // The server's failure reaches the user as the network-failure box. The log's last line
        // still holds the ORA-12899 error.
        EXPECT_EQ(boxes.texts().front(), u"网络故障，请检查网络是否畅通"_s);
        EXPECT_TRUE(central->logLines().last().contains(u"ORA-12899"_s)) << central->logLines().last().toStdString();
    }
    // The fwqj change was sent earlier in the same request and is not kept. Together with the
    // unchanged ids and row counts, this shows the batch fails as a whole.
    EXPECT_EQ(scalar(u"select fwqj from fyjs where id='9602'"_s), u"2026年11月"_s);
    EXPECT_EQ(scalar(u"select group_concat(id) from (select id from fyft where jsid='9602' order by id)"_s), before);
    EXPECT_EQ(scalar(u"select count(*) from tgfwmx where jsid='9602'"_s), u"1"_s);
    EXPECT_EQ(rowsOf("9602"), u"4"_s);

    e->tblft->First();
    e->tblft->Edit();
    e->tblft->FieldByName(u"br").SetString(u"张三"_s);
    e->tblft->Post();
    MessageRecorder boxes;
    e->BtnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"保存成功"_s});
    // The save resolves each patient row to its hospital id and name, and leaves both empty on the
    // Subtotal row.
    EXPECT_EQ(scalar(u"select group_concat(br || ':' || ifnull(yyid,'') || ':' || ifnull(yymc,''), ' ') from (select * from fyft where jsid='9602' order by xh)"_s),
              u"张三:7001:浙大附属第二医院 李四:7002:杭州市第一人民医院 小计::"_s);
    EXPECT_EQ(scalar(u"select fwqj from fyjs where id='9602'"_s), u"改过的期间"_s);
}

TEST_F(FyjsEditTest, TheSubtotalRowIsTheMarkedRowEvenBelowAHighXh)
{
    // Raising this row's xh to 10050 sorts it below the Subtotal row. The test then checks that
    // the subtotal still follows its sfxj mark rather than its position.
    exec(u"update fyft set xh=10050 where id='9672'"_s);
    auto e = open("9602", "JXS01-26-12-01");
    e->tblft->Last();
    ASSERT_EQ(e->tblft->FieldByName(u"br").AsString(), u"李四"_s);  // sorted after the Subtotal row
    e->tblft->Edit();
    e->tblft->FieldByName(u"xxsj").SetInteger(200);
    e->tblft->Post();
    e->tblft->First();
    // The Subtotal row is found by sfxj = 1, not by where it sits.
    while (e->tblft->FieldByName(u"sfxj").AsInteger() != 1)
        e->tblft->Next();
    EXPECT_EQ(e->tblft->FieldByName(u"xxsj").AsInteger(), 250);  // 50 + 200
    // hj moves from the loaded 1010 to 1130, so the edited row's xxsj rose by 120.
    EXPECT_EQ(e->tblft->FieldByName(u"hj").AsInteger(), 1130);
    EXPECT_EQ(e->edtbqkp->text(), u"1130.00"_s);
}

TEST_F(FyjsEditTest, TheAutomaticAllocationDrawsFromTheCandidatesAndLeavesAColumnThatCannotServe)
{
    auto e = open("9602", "JXS01-26-12-01");
    // Candidates holds one list per column, and column 0 starts with eight amounts.
    ASSERT_EQ(e->Candidates[0].size(), 8u);
    // Random returns bound - 1, so every draw takes the last index it is offered.
    e->Random = [](int bound) { return bound - 1; };  // the highest draw
    e->Candidates[5] = {40};                           // one candidate of sxqf
    e->Candidates[4].clear();                          // no candidate of nqfz
    e->tb->setValue(10);
    MessageRecorder boxes;
    e->btnAutoCalcClick();
    // At slider 10, sxqf's one candidate is not enough and nqfz has none. Both are named in one
    // box and their cells keep their loaded 30.
    EXPECT_EQ(boxes.texts(), QStringList{u"以下项目的候选金额不足，未自动分摊：内勤辅助、送消清返"_s});
    e->tblft->First();
    EXPECT_EQ(e->tblft->FieldByName(u"xxsj").AsInteger(), 250);  // the last of the list
    EXPECT_EQ(e->tblft->FieldByName(u"nqfz").AsInteger(), 30);   // unchanged
    EXPECT_EQ(e->tblft->FieldByName(u"sxqf").AsInteger(), 30);   // unchanged
    e->tb->setValue(5);
    boxes.clear();
    e->btnAutoCalcClick();
    // At slider 5, the single candidate 40 serves sxqf, so only nqfz is still named.
    EXPECT_EQ(boxes.texts(), QStringList{u"以下项目的候选金额不足，未自动分摊：内勤辅助"_s});
    e->tblft->First();
    EXPECT_EQ(e->tblft->FieldByName(u"sxqf").AsInteger(), 40);
    EXPECT_EQ(e->tblft->FieldByName(u"xxsj").AsInteger(), 200);  // f = 6 of 0..7: candidate 7
}

TEST_F(FyjsEditTest, TypingInTheAllocationKeepsRowsToTheirColumns)
{
    auto e = open("9602", "JXS01-26-12-01");
    auto col = [&](const char* f) { return e->grdft->ColumnOfField(QString::fromLatin1(f)); };
    e->tblft->First();
    // An ordinary row takes keys in xxsj but not in dyzx_kh or tgfw. The last row, the Subtotal
    // row, takes the dyzx columns but not xxsj. tgfw takes keys in neither row.
    EXPECT_TRUE(e->grdftAcceptsKey(col("xxsj")));
    EXPECT_FALSE(e->grdftAcceptsKey(col("dyzx_kh")));
    EXPECT_FALSE(e->grdftAcceptsKey(col("tgfw")));
    e->tblft->Last();
    EXPECT_TRUE(e->grdftAcceptsKey(col("dyzx_kh")));
    EXPECT_TRUE(e->grdftAcceptsKey(col("dyzx_jp")));
    EXPECT_FALSE(e->grdftAcceptsKey(col("tgfw")));
    EXPECT_FALSE(e->grdftAcceptsKey(col("xxsj")));
    e->tblft->First();
    e->grdft->SetCurrentColumn(col("sxqf"));
    e->tblft->Edit();
    e->tblft->FieldByName(u"sxqf").SetInteger(35);
    // Enter posts the edit, returning the data set to Browse, and leaves the current column on
    // sxqf.
    e->grdftEnter();
    EXPECT_EQ(e->tblft->State(), data::DataSetState::Browse);
    EXPECT_EQ(e->grdft->CurrentColumn(), col("sxqf"));  // never onto 合计
}

TEST_F(FyjsEditTest, AnOpenCellTakesOnlyTheKeysItsRowTakes)
{
    auto e = open("9602", "JXS01-26-12-01");
    // The form is shown so the grid can open a real cell editor.
    e->show();
    auto col = [&](const char* f) { return e->grdft->ColumnOfField(QString::fromLatin1(f)); };
    // Typed into the open cell of an ordinary row: a consulting column drops the key, a drawn one takes it.
    auto typeInto = [&](const char* field) {
        e->tblft->First();
        const QModelIndex cell = e->grdft->model()->index(0, col(field));
        e->grdft->setCurrentIndex(cell);
        e->grdft->edit(cell);
        auto* editor = e->grdft->viewport()->findChild<QLineEdit*>();
        // A missing editor returns a marker text, so the test fails its comparison instead of
        // dereferencing null.
        if (!editor) return QStringLiteral("no editor");
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("7"));
        const QString typed = editor->text();
        // Escape abandons the edit, so each call leaves the row as loaded.
        QTest::keyClick(editor, Qt::Key_Escape);
        return typed;
    };
    EXPECT_EQ(typeInto("dyzx_kh"), QString());
    EXPECT_EQ(typeInto("xxsj"), QStringLiteral("7"));
}

TEST_F(FyjsEditTest, TheAllocationFooterShowsPercentagesAndCounts)
{
    auto e = open("9602", "JXS01-26-12-01");
    const int br = e->grdft->ColumnOfField(u"br");
    const int tgfw = e->grdft->ColumnOfField(u"tgfw");
    // The footer has two rows: percentages in row 0 and control counts in row 1, with their
    // captions in the br column.
    EXPECT_EQ(e->grdft->FooterRows(), 2);
    EXPECT_EQ(e->grdft->FooterText(br), QStringLiteral("控制比例"));
    EXPECT_EQ(e->grdft->FooterText(br, 1), QStringLiteral("控制数"));
    EXPECT_EQ(e->grdft->FooterText(tgfw), QString::number(e->ControlPercent(QStringLiteral("tgfw"))) + u'%');
    EXPECT_EQ(e->grdft->FooterText(tgfw, 1), QString::number(e->ControlCountOf(QStringLiteral("tgfw"))));
    // A new fee recounts the second row.
    e->SetFigure("cj", 20000);
    EXPECT_EQ(e->grdft->FooterText(tgfw, 1), QString::number(e->ControlCountOf(QStringLiteral("tgfw"))));
    EXPECT_NE(e->grdft->FooterText(tgfw, 1), QStringLiteral("0"));
}

TEST_F(FyjsEditTest, ClosingInEditModeAsksAndSavesViewModeClosesAtOnce)
{
    {
        auto e = open("9602", "JXS01-26-12-01");
        e->edtFwqj->setText(u"关闭时保存"_s);
        MessageRecorder boxes;
        // The first exit question is declined, so nothing is saved. The second is accepted, and
        // the exit saves the edited period.
        boxes.answer({false, true});
        e->BtnExitClick();
        EXPECT_EQ(scalar(u"select fwqj from fyjs where id='9602'"_s), u"2026年11月"_s);
        e->BtnExitClick();
        EXPECT_EQ(boxes.texts(), (QStringList{u"退出之前请先保存数据!\r是否确认?"_s, u"退出之前请先保存数据!\r是否确认?"_s}));
        EXPECT_EQ(scalar(u"select fwqj from fyjs where id='9602'"_s), u"关闭时保存"_s);
    }
    // A sheet opened in mode 2 closes without any question.
    auto e = open("9606", "WK01-26-12-01", "100", 2);
    MessageRecorder boxes;
    e->BtnExitClick();
    EXPECT_TRUE(boxes.texts().isEmpty());
}
