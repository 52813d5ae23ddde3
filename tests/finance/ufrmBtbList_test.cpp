// The surgery-registration list and its import against centrald: the month's registrations, deleting one
// (the sales note gives the quantity back), the template, and the import's checks, batches and conversion.
#include "finance/ufrmBtbList.h"

#include "controls/RzBtnEdt.h"
#include "tests/finance/BtbFixture.h"
#include "tests/support/SheetFile.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh, initialised list page and three barcodes. TX26120001 has a null cdbz,
// QQ2612000001 is stored under 26/12, and QQ2611000002 under 25/11.
class BtbListTest : public BtbTest {
protected:
    void SetUp() override
    {
        BtbTest::SetUp();
        page = std::make_unique<TfrmBtbList>();
        page->initialize();
        exec(u"insert into txm (id, txm, cpbm, ph, nd, yf, cdbz) values ('BX1', 'TX26120001', 'S1001', 'P2409', '26', '12', null),"
             " ('BX2', 'QQ2612000001', 'S1001', 'P2409', '26', '12', '0'), ('BX3', 'QQ2611000002', 'S1001', 'P2409', '25', '11', '0')"_s);
    }
    void TearDown() override
    {
        // The page was built after the base setup, so it is destroyed before the base teardown
        // runs.
        page.reset();
        BtbTest::TearDown();
    }
    QStringList numbers()
    {
        // This reads bm row by row in the order rsData holds them.
        QStringList bm;
        for (int r = 0; r < page->rsData->RecordCount(); ++r)
            bm << page->rsData->StringAt(r, page->rsData->FieldIndex(u"bm"));
        return bm;
    }
    // Runs the import dialog on the sheet; the boxes shown and the statements of each ExecSql request.
    QStringList import(const std::vector<QStringList>& Rows, QList<int>* Statements = nullptr)
    {
        testsupport::SheetFile file(Rows);
        // Noting the log length first means only this import's ExecSql requests are counted.
        const qsizetype from = central->logLines().size();
        MessageRecorder boxes;
        TfrmBtbImp dlg;
        dlg.edtFilenameButtonClick();
        dlg.btnOkClick();
        // After any import, whether it passes or fails, the OK button is enabled again and the
        // progress bar is hidden.
        EXPECT_TRUE(dlg.btnOk->isEnabled());
        EXPECT_FALSE(dlg.pb->isVisible());
        const QStringList log = central->logLines();
        for (qsizetype i = from; Statements && i < log.size(); ++i)
            if (log[i].contains(u" mirovell ExecSql "_s))
                *Statements << log[i].section(u' ', 4, 4).toInt();
        return boxes.texts();
    }
    std::unique_ptr<TfrmBtbList> page;
};

// Data rows of one surgery per patient: hospital, doctor, patient, inpatient number, product, batch or
// barcode, quantity.
std::vector<QStringList> SurgeryRows(int n)
{
    // Dates cycle through 1 to 3 December. Patient and inpatient number use i / 2, so rows 2i and
    // 2i+1 share a patient. The batch is set, the barcode is empty, and the quantity is written
    // "#1".
    std::vector<QStringList> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({u"2026-12-0%1"_s.arg(1 + i % 3), u"浙江省人民医院"_s, u"黄军"_s, u"病人%1"_s.arg(i / 2),
                        u"IMP%1"_s.arg(i / 2), u"S1001"_s, u"P2401"_s, QString(), u"#1"_s});
    return rows;
}

}  // namespace

TEST_F(BtbListTest, TheMonthsRegistrationsAreListedAndADeletionGivesItsQuantityBack)
{
    EXPECT_EQ(page->lblTitle->text(), u"手术报台管理"_s);
    // These two are the fixture's registrations for the month.
    EXPECT_EQ(numbers(), (QStringList{u"BT20261201901"_s, u"BT20261201902"_s}));
    ASSERT_EQ(registerNote(u"XSD-T1"_s, {3}), QStringList{u"保存成功"_s});
    ASSERT_EQ(registerNote(u"XSD-T1"_s, {2}), QStringList{u"保存成功"_s});
    page->btnQryClick();
    ASSERT_EQ(page->rsData->RecordCount(), 4);
    ASSERT_TRUE(page->rsData->Locate({u"id"_s}, {data::Value(scalar(u"select btid from btbmx where fhdmxid='T1L' and sl=3"_s))}));
    {
        MessageRecorder boxes;
        // Declining the confirmation deletes nothing, so btsl stays at 5.
        boxes.answer({false});
        page->btnDelClick();
        EXPECT_EQ(boxes.texts(), QStringList{u"确认要删除该单据吗？"_s});
    }
    EXPECT_EQ(btsl(u"T1L"_s), u"5"_s);
    MessageRecorder boxes;
    boxes.answer({true});
    page->btnDelClick();
    // Accepting gives the 3 back: 5 - 3 = 2. The list loses the row, and xtrz records one
    // deletion.
    EXPECT_EQ(btsl(u"T1L"_s), u"2"_s);
    EXPECT_EQ(page->rsData->RecordCount(), 3);
    EXPECT_EQ(scalar(u"select count(*) from btbmx where fhdmxid='T1L'"_s), u"1"_s);
    EXPECT_EQ(scalar(u"select count(*) from xtrz where cz='删除报台表'"_s), u"1"_s);
}

TEST_F(BtbListTest, TheTemplateComesFromTheServersTemplateFolder)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"t.xlsx"_s);
    QString proposed;
    FileDialogs().SaveFile = [&](const QString& name, const QString&) {
        proposed = name;
        return target;
    };
    page->BtnDownClick();
    EXPECT_EQ(proposed, u"手术报台上传模板.xlsx"_s);
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An xlsx file is a zip archive, so its first bytes are "PK".
    EXPECT_TRUE(f.readAll().startsWith("PK"));
}

TEST_F(BtbListTest, AnImportIsStagedInBatchesAndBecomesRegistrationsTheListShows)
{
    QList<int> statements;
    EXPECT_EQ(import(SurgeryRows(150), &statements), QStringList{u"上传完成"_s});
    // The delete and 99 rows, then the rest, each with the hospital ids; then the conversion alone.
    EXPECT_EQ(statements, (QList<int>{101, 52, 1}));
    // The conversion empties the staging rows of company 0.
    EXPECT_EQ(scalar(u"select count(*) from btb_imp where did='0'"_s), u"0"_s);
    // One registration per date, hospital, doctor, patient and inpatient number: rows 2i and 2i+1 share a
    // patient but not always a date.
    EXPECT_EQ(scalar(u"select count(*) from btb where did='0' and zyh like 'IMP%'"_s), u"150"_s);
    // Each sheet row becomes a registration with one line of quantity 1, giving 150 of each.
    EXPECT_EQ(scalar(u"select count(*) || '|' || sum(sl) from btbmx where btid in (select id from btb where did='0' and zyh like 'IMP%')"_s),
              u"150|150"_s);
    // The 50 rows dated 2 December are numbered 001 to 050 within that date.
    EXPECT_EQ(scalar(u"select min(bm) || '|' || max(bm) from btb where did='0' and zyh like 'IMP%' and rq like '2026-12-02%'"_s),
              u"BT20261202001|BT20261202050"_s);
    EXPECT_EQ(scalar(u"select yyid || '|' || yy || '|' || coalesce(ysid, '-') from btb where zyh='IMP0' and rq like '2026-12-01%'"_s),
              u"5001|浙江省人民医院|-"_s);
    page->edtRq1->SetDate(QDate(2026, 12, 2));
    page->edtRq2->SetDate(QDate(2026, 12, 2));
    page->btnQryClick();
    EXPECT_EQ(page->rsData->RecordCount(), 50);
}

TEST_F(BtbListTest, TheSheetSizeAndTheFirstEmptyDateBoundTheRows)
{
    QList<int> statements;
    auto rows = SurgeryRows(6);
    // The empty date ends the rows at sheet row 5. Only 3 rows go up: 1 delete + 3 rows + 1
    // hospital-id statement = 5, then the conversion.
    rows[3][0].clear();  // sheet row 5
    EXPECT_EQ(import(rows, &statements), QStringList{u"上传完成"_s});
    EXPECT_EQ(statements, (QList<int>{5, 1}));
    EXPECT_EQ(scalar(u"select count(*) from btbmx where btid in (select id from btb where zyh like 'IMP%')"_s), u"3"_s);

    exec(u"delete from btb where zyh like 'IMP%'"_s);
    statements.clear();
    EXPECT_EQ(import(SurgeryRows(2001), &statements), QStringList{u"上传完成"_s});
    // 2001 rows give batches of 99, nineteen of 100, and 2, since 99 + 1900 + 2 = 2001. That is 21
    // staging requests plus the conversion, 22 in all.
    EXPECT_EQ(statements.size(), 22);
    EXPECT_EQ(statements.front(), 101);
    EXPECT_EQ(statements[1], 101);
    EXPECT_EQ(scalar(u"select count(*) from btbmx where btid in (select id from btb where zyh like 'IMP%')"_s), u"2001"_s);

    statements.clear();
    // 2002 rows are refused before any request is sent.
    EXPECT_EQ(import(SurgeryRows(2002), &statements), QStringList{u"错误:最大行数2002>2000行"_s});
    EXPECT_TRUE(statements.isEmpty());
}

TEST_F(BtbListTest, ABadRowStopsTheImportBeforeAnythingIsStaged)
{
    // This earlier staging row must still be there after each refusal, which proves nothing was
    // staged or cleared.
    exec(u"insert into btb_imp (did, yymc, sl) values ('0', '上次导入', 1)"_s);
    exec(u"insert into yy (id, did, bm, mc, flbz, scbz) values ('5901', '0', 'YY901', '已撤销医院', 0, 1)"_s);
    struct Case {
        // The message names the sheet row, which is the data row plus one for the header.
        int row;  // data row, 1-based
        int column;
        const char* value;
        const char* message;
    } cases[] = {
        {150, 5, "X0000", "第151行，产品编码不正确"},
        {30, 1, "不存在医院", "第31行，医院名称不正确"},
        {31, 1, "已撤销医院", "第32行，医院名称不正确"},
        {40, 6, "P9999", "第41行，批号或条形码不正确"},
        {7, 2, "", "第8行，医生不能为空"},
        {8, 6, "", "第9行，批号和条形码不能同时为空"},
        {120, 0, "十二月一日", "第121行，手术日期不正确"},
        {180, 8, "1.5", "第181行，数量不正确"},
        {181, 8, "两个", "第182行，数量不正确"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto rows = SurgeryRows(200);
        QString v = QString::fromUtf8(c.value);
        // The quantity is written with the same "#" prefix SurgeryRows uses for its quantities.
        if (c.column == 8 && v == u"1.5"_s)
            v = u"#1.5"_s;
        rows[size_t(c.row - 1)][c.column] = v;
        QList<int> statements;
        EXPECT_EQ(import(rows, &statements), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(statements.isEmpty());
        EXPECT_EQ(scalar(u"select count(*) from btb_imp where did='0'"_s), u"1"_s);
    }
}

TEST_F(BtbListTest, BarcodesAreLookedUpByEqualityOrByTheirYearAndMonth)
{
    struct Case {
        const char* barcode;
        bool found;
    } cases[] = {
        {"TX26120001", true},     // 10 characters: equality
        {"TX26129999", false},
        {"QQ2612000001", true},   // year 26, month 12 as stored
        {"QQ2611000002", false},  // stored under 25/11: not found by its own parts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barcode);
        auto rows = SurgeryRows(3);
        // Row 1, which is sheet row 3, has its batch cleared, so the barcode alone identifies the
        // product.
        rows[1][6].clear();
        rows[1][7] = QString::fromLatin1(c.barcode);
        const QStringList boxes = import(rows);
        EXPECT_EQ(boxes, QStringList{c.found ? u"上传完成"_s : u"第3行，批号或条形码不正确"_s});
    }
    // A barcode row takes the barcode's batch.
    EXPECT_EQ(scalar(u"select ph from btbmx where txm='QQ2612000001'"_s), u"P2409"_s);
}
