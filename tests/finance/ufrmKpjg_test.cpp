// Hospital invoice prices against centrald: the hospitals of a region subtree, a hospital's prices, the
// price dialog, and the import checked whole before its uploads of 50 rows.
#include "finance/ufrmKpjg.h"

#include "tests/finance/FinanceFixture.h"
#include "tests/support/SheetFile.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a head-office login and a fresh TfrmKpjg. initialize() runs before any test reads
// the title, the tree or the grid.
class KpjgTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        loginHeadOffice();
        page = std::make_unique<TfrmKpjg>();
        page->initialize();
    }
    void TearDown() override
    {
        // The page is destroyed before FinanceTest::TearDown, so it goes while the session and
        // centrald it was built against still exist.
        page.reset();
        FinanceTest::TearDown();
    }
    // Walks every item of the region tree and makes the first one whose node id matches current.
    // If none matches, FAIL() marks the test failed and returns from this helper only, so the
    // caller carries on with whatever node was current.
    void selectNode(const QString& id)
    {
        for (QTreeWidgetItemIterator it(page->tvCls); *it; ++it)
            if (TfrmBaseCode::NodeOf(*it).id == id) {
                page->tvCls->setCurrentItem(*it);
                return;
            }
        FAIL() << id.toStdString();
    }
    // Reads the bm column of rsData from first row to last. This leaves the cursor at Eof.
    QStringList codes()
    {
        QStringList bm;
        for (page->rsData->First(); !page->rsData->Eof(); page->rsData->Next())
            bm << page->rsData->FieldByName(u"bm").AsString();
        return bm;
    }
    // Counts the centrald log lines from index from onward that record an ExecSql request on
    // mirovell. When statements is given, it also collects the fifth space-separated field of each
    // such line as an integer, which the import test compares with statement counts.
    int execRequestsSince(qsizetype from, QList<int>* statements = nullptr)
    {
        int n = 0;
        const QStringList log = central->logLines();
        for (qsizetype i = from; i < log.size(); ++i)
            if (log[i].contains(u" mirovell ExecSql "_s)) {
                ++n;
                if (statements)
                    *statements << log[i].section(u' ', 4, 4).toInt();
            }
        return n;
    }
    std::unique_ptr<TfrmKpjg> page;
};

// Builds n rows for one hospital. Products alternate B2001 for even i and S1002 for odd i, and the
// price cell is "#" plus 1000+i. For example, i=0 gives B2001 at #1000 and i=119 gives S1002 at
// #1119.
std::vector<QStringList> PriceRows(int n, const QString& hospital = u"浙大附属第二医院"_s)
{
    std::vector<QStringList> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back({hospital, i % 2 ? u"S1002"_s : u"B2001"_s, u"#%1"_s.arg(1000 + i)});
    return rows;
}

}  // namespace

TEST_F(KpjgTest, TheTreeHoldsEveryRegionAndTheGridTheHospitalsOfTheSubtree)
{
    EXPECT_EQ(page->lblTitle->text(), u"医院开票价格导入"_s);
    EXPECT_TRUE(page->btnNewDtl.isNull());
    EXPECT_TRUE(codes().isEmpty());  // nothing until a node is chosen
    struct Case {
        const char* node;
        const char* name;
        QStringList codes;
    } cases[] = {
        {"612", "", {u"YY101"_s, u"YY102"_s}},
        {"6123", "", {u"YY201"_s, u"YY202"_s}},  // never the hospitals of 612 (a sibling sharing the prefix)
        {"6123", "鼓楼", {u"YY202"_s}},
        {"-1", "", {u"YY001"_s, u"YY002"_s, u"YY101"_s, u"YY102"_s, u"YY201"_s, u"YY202"_s, u"YY301"_s}},
    };
    // Each case sets the name filter before choosing the node and reloading, so the filter applies
    // to that load. Node -1 is the root and yields all seven hospitals.
    for (const Case& c : cases) {
        page->edtYYmc->setText(QString::fromUtf8(c.name));
        selectNode(QString::fromLatin1(c.node));
        page->LoadData();
        EXPECT_EQ(codes(), c.codes) << c.node;
    }
}

TEST_F(KpjgTest, ThePriceDialogStoresAtOnceAndTheGridKeepsTheOldValue)
{
    // An existing price of 3000 lets the dialog show a stored value before it is changed.
    exec(u"insert into kpjg (did, yyid, yymc, cpbm, jg) values ('0', '7001', '浙大附属第二医院', 'B2001', 3000)"_s);
    selectNode(u"61201"_s);
    // Loads rsjg with the prices of hospital 61201's row; three products are expected.
    page->grdDblClickPrices();
    ASSERT_EQ(page->rsjg->RecordCount(), 3);
    page->rsjg->First();
    while (page->rsjg->FieldByName(u"cpbm").AsString() != u"B2001"_s)
        page->rsjg->Next();
    MessageRecorder boxes;
    // The script stands in for the dialog's modal run. It checks the prefilled hospital and price,
    // sets 3120, presses save inside the dialog and reports Accepted.
    ModalScript script([](QDialog& d) {
        auto& e = dynamic_cast<TfrmKpjgEdit&>(d);
        EXPECT_EQ(e.edtyy->text(), u"浙大附属第二医院"_s);
        EXPECT_EQ(e.edtjg->value(), 3000);
        e.edtjg->setValue(3120);
        e.Button1Click();
        return int(QDialog::Accepted);
    });
    page->grdjgDblClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"保存成功"_s});
    EXPECT_EQ(scalar(u"select jg from kpjg where did='0' and yyid='7001' and cpbm='B2001'"_s), u"3120"_s);
    // The database now holds 3120, but rsjg is not reloaded after the dialog, so its row still
    // shows 3000.
    EXPECT_EQ(page->rsjg->FieldByName(u"jg").AsFloat(), 3000);
}

TEST_F(KpjgTest, AnImportOf120RowsGoesInThreeRequestsEachEndingWithTheHospitalIds)
{
    testsupport::SheetFile file(PriceRows(120));
    const qsizetype before = central->logLines().size();
    MessageRecorder boxes;
    page->btnImpClick();
    EXPECT_EQ(boxes.texts(), QStringList{u"保存成功"_s});
    QList<int> statements;
    EXPECT_EQ(execRequestsSince(before, &statements), 3);
    // 120 rows go up in uploads of 50, 50 and 20 rows. The statement counts are two per row plus
    // one: 2×50+1=101 and 2×20+1=41.
    EXPECT_EQ(statements, (QList<int>{101, 101, 41}));
    // Repeated hospital and product: the later row's price, once, under the hospital's id.
    EXPECT_EQ(scalar(u"select count(*) || '|' || max(jg) || '|' || min(yyid) from kpjg where did='0' and cpbm='B2001' and yymc='浙大附属第二医院'"_s),
              u"1|1118|7001"_s);
    EXPECT_TRUE(page->grd->isEnabled());
}

TEST_F(KpjgTest, ABadRowStopsTheImportBeforeAnythingIsWritten)
{
    struct Case {
        int row;
        QStringList cells;
        const char* message;
    } cases[] = {
        {150, {u"浙大附属第二医院"_s, u"X0000"_s, u"#5"_s}, "第151行，产品编码不正确"},
        {30, {u"不存在医院"_s, u"S1001"_s, u"#5"_s}, "第31行，医院名称不正确"},
        {180, {u"浙大附属第二医院"_s, u"S1001"_s, u"abc"_s}, "第181行，价格不正确:"},
    };
    // Taken once before all cases, because every case must leave the table exactly as it was.
    const QString before = scalar(u"select count(*) from kpjg"_s);
    for (const Case& c : cases) {
        auto rows = PriceRows(200);
        rows[size_t(c.row - 1)] = c.cells;
        testsupport::SheetFile file(rows);
        const qsizetype log = central->logLines().size();
        MessageRecorder boxes;
        page->btnImpClick();
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_TRUE(boxes.texts().front().startsWith(QString::fromUtf8(c.message))) << boxes.texts().front().toStdString();
        // Even a bad row at 180, past the first two batches of 50, leaves zero ExecSql requests.
        // The whole sheet is checked before the first upload.
        EXPECT_EQ(execRequestsSince(log), 0);
        EXPECT_EQ(scalar(u"select count(*) from kpjg"_s), before);
    }
}
