// The list and query page bases on the system log of a demo login: the list queries at once over the current
// month, the query page waits; designed columns, title-click cycle, export, print, the download button rule,
// row selection and the layout save.
#include "common/uGridExport.h"
#include "common/uGridPrint.h"
#include "common/SqlText.h"
#include "forms/base/ufrmBaseCx.h"
#include "forms/base/ufrmBaseList.h"
#include "tests/forms/base/BaseTestSession.h"

#include <QCheckBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

using basetest::BaseTest;

// The company's own log lines in the date range, newest last. Its grid keeps the columns it designs itself.
QString logSql(const TfrmBaseGridPage& page)
{
    // The end date is turned into a date and one day is added, so the "<" bound still keeps every
    // time on the last day: an end of 2026-12-31 becomes the midnight that starts 2027-01-01.
    // Ordering by id gives the server order that the third title click restores.
    return u"select id, cz, czsj from xtrz where did="_s + QuotedStr(DealerId) + u" and czsj >= to_date("_s +
           QuotedStr(page.edtRq1->text()) + u", 'yyyy-mm-dd') and czsj < to_date("_s + QuotedStr(page.edtRq2->text()) +
           u", 'yyyy-mm-dd') + 1 order by id"_s;
}

// A list page that adds its own two grid columns before initialize and counts every query it runs.
class TfrmTestLogList : public TfrmBaseList {
public:
    explicit TfrmTestLogList(QWidget* owner = nullptr) : TfrmBaseList(owner)
    {
        // Columns 0 and 1 become cz and czsj in this order; the title-click test clicks column 0,
        // so it sorts by cz.
        lblTitle->setText(u"日志列表"_s);
        for (auto [field, title] : {std::pair{u"cz"_s, u"操作"_s}, {u"czsj"_s, u"时间"_s}}) {
            ui::GridColumn c;
            c.FieldName = field;
            c.Title = title;
            grd->AddColumn(c);
        }
    }
    void QueryData() override
    {
        // The count shows that initialize queries exactly once and that a later button click
        // queries again.
        ++queries;
        // The set is closed before its SQL is replaced, and logSql reads both date edits on each
        // call. A range changed by the user therefore takes effect on the next query.
        rsData->Close();
        rsData->SQL = QStringList{logSql(*this)};
        WebDbTool->OpenSql(*rsData);
    }
    int queries = 0;
};

// A query page whose grid columns come from the userdict rows of its dictionary key, which SetUp
// writes for the login's person 200.
class TfrmTestLogCx : public TfrmBaseCx {
public:
    explicit TfrmTestLogCx(const QString& dictKey, QWidget* owner = nullptr) : TfrmBaseCx(owner) { DictKey = dictKey; }
    void QueryData() override
    {
        rsData->Close();
        rsData->SQL = QStringList{logSql(*this)};
        WebDbTool->OpenSql(*rsData);
    }
};

class ListTest : public BaseTest {
protected:
    void SetUp() override
    {
        BaseTest::SetUp();
        // LoginAs returns an error text, and an empty text means the login succeeded.
        ASSERT_EQ(testsupport::LoginAs(*central, u"JXS01"_s, u"999"_s, u"jxs1001"_s), QString());
        // The first day of the server's month, which the list page must put into its start date.
        month = QDate(ServerTime.date().year(), ServerTime.date().month(), 1);
        // Three lines this month (ids in the order of their text), one the month before.
        for (auto [id, cz, day] : {std::tuple{"9001", "b", 0}, {"9002", "a", 1}, {"9003", "c", 2}, {"9004", "d", -3}})
            execSql(QStringLiteral("insert into xtrz (id, did, cz, czsj) values ('%1', '200', '%2', '%3 08:00:00')")
                        .arg(QString::fromUtf8(id), QString::fromUtf8(cz),
                             month.addDays(day).toString(u"yyyy-MM-dd"_s)));
        // This also removes any other line of company 200. Exactly the four lines above remain, so
        // the counts of three and four below hold.
        execSql(u"delete from xtrz where id not like '900%' and did='200'"_s);  // the login's own line
        // The pattern covers both T_CX and T_CX_TXM, so layouts saved by an earlier run do not
        // change the width baseline of 80.
        execSql(u"delete from userdict where ryid='200' and dictkey like 'T_CX%'"_s);
        // Only T_CX_TXM carries a txm field, which decides whether the download button shows. Each
        // key gets two columns at width 80.
        for (auto [key, field, xh] : {std::tuple{"T_CX", "cz", 1}, {"T_CX", "czsj", 2}, {"T_CX_TXM", "cz", 1},
                                      {"T_CX_TXM", "txm", 2}})
            execSql(QStringLiteral("insert into userdict (ryid, dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, "
                                   "addtomenu, readonly, editor, maxlength, nullable) values ('200', '%1', '%2', 'S', '%2', "
                                   "%3, 80, 1, 0, 1, 1, '', 20, 1)")
                        .arg(QString::fromLatin1(key), QString::fromLatin1(field))
                        .arg(xh));
    }
    // The helper walks the set from First to Eof and leaves the cursor at Eof.
    QStringList column(data::DataSet& ds, const char16_t* field)
    {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName(field).AsString();
        return out;
    }
    QDate month;
};

TEST_F(ListTest, ListQueriesAtOnceOverTheCurrentMonthAndTitleClicksCycleBackToTheServerOrder) {
    TfrmTestLogList page;
    // initialize runs QueryData at once for a list page.
    page.initialize();
    EXPECT_EQ(page.queries, 1);
    EXPECT_EQ(page.edtRq1->Date(), month);
    // The end date is the month's last day, one month on minus one day: 2026-12-01 gives
    // 2026-12-31.
    EXPECT_EQ(page.edtRq2->Date(), month.addMonths(1).addDays(-1));
    ASSERT_EQ(page.grd->Columns().size(), 2u);  // no dictionary key: the designed columns stay
    EXPECT_EQ(column(*page.rsData, u"id"), QStringList({u"9001"_s, u"9002"_s, u"9003"_s}));

    // The cz texts b, a, c of ids 9001, 9002, 9003 make the ascending order 9002, 9001, 9003.
    // Descending order reverses it, and a third click drops the sort.
    struct Step {
        QStringList order;
        ui::SortMarker marker;
    } steps[] = {
        {{u"9002"_s, u"9001"_s, u"9003"_s}, ui::SortMarker::Up},
        {{u"9003"_s, u"9001"_s, u"9002"_s}, ui::SortMarker::Down},
        {{u"9001"_s, u"9002"_s, u"9003"_s}, ui::SortMarker::None},  // the server's order again
    };
    for (const auto& s : steps) {
        page.grd->TitleClick(0);
        EXPECT_EQ(column(*page.rsData, u"id"), s.order);
        EXPECT_EQ(page.grd->Columns()[0].Marker, s.marker);
    }

    // Moving the start back one month brings in 9004, whose day -3 falls in the previous month.
    page.edtRq1->SetDate(month.addMonths(-1));  // the user's range is read on every query
    page.btnQryClick();
    EXPECT_EQ(column(*page.rsData, u"id").size(), 4);
}

TEST_F(ListTest, ListDoubleClickEditsAndExportsOnlyAnOpenResult) {
    TfrmTestLogList page;
    page.initialize();
    int edits = 0;
    // A double click must go through btnEdit's clicked signal; this counter catches that.
    QObject::connect(page.btnEdit, &QToolButton::clicked, [&] { ++edits; });
    page.grdDblClick();
    EXPECT_EQ(edits, 1);

    int asked = 0;
    const SaveFileNameProvider previous = SetSaveFileNameProvider([&](const QString&, const QString&) {
        ++asked;
        return QString();  // cancelled
    });
    page.UpOneLevelClick();
    page.rsData->Close();
    // With the result closed, the export returns before asking for a file name, so only the first
    // call counts.
    page.UpOneLevelClick();
    SetSaveFileNameProvider(previous);
    EXPECT_EQ(asked, 1);

    std::vector<bool> previews;
    // Each report output records whether it was a preview, and the prepared report must contain
    // the page title.
    const ReportOutput previousOut = SetReportOutput([&](const report::PreparedReport& rep, bool preview) {
        previews.push_back(preview);
        EXPECT_TRUE(rep.Texts(0).contains(u"日志列表"_s));
    });
    page.btnQryClick();
    page.PrintPreviewClick();
    page.PrintClick();
    SetReportOutput(previousOut);
    // Preview comes first with true, and the direct print follows with false.
    EXPECT_EQ(previews, std::vector<bool>({true, false}));
}

TEST_F(ListTest, QueryPageWaitsForQueryAndShowsTheDownloadOnlyWithBarcodes) {
    struct Case {
        const char* key;
        bool download;
    } cases[] = {{"T_CX", false}, {"T_CX_TXM", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        TfrmTestLogCx page(QString::fromLatin1(c.key));
        page.initialize();
        // A query page does not query on initialize.
        EXPECT_FALSE(page.rsData->Active());  // empty until "查询"
        // The button is hidden unless the dictionary has a txm column.
        EXPECT_EQ(page.btnDownloadZjbg->isHidden(), !c.download);
        EXPECT_EQ(page.grd->Columns().size(), 2u);
        // The click runs QueryData over the default month, which holds three lines.
        page.btnQry->click();
        EXPECT_EQ(page.rsData->RecordCount(), 3);
    }
}

TEST_F(ListTest, QueryPageRowSelectionSwitch) {
    TfrmTestLogCx page(u"T_CX"_s);
    page.initialize();
    // Checked by default means extended selection of whole rows. One click switches to single-cell
    // selection.
    EXPECT_TRUE(page.chkSel->isChecked());
    EXPECT_EQ(page.grd->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(page.grd->selectionBehavior(), QAbstractItemView::SelectRows);
    page.chkSel->click();
    EXPECT_EQ(page.grd->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(page.grd->selectionBehavior(), QAbstractItemView::SelectItems);
}

TEST_F(ListTest, ClosingWritesTheLayoutUnlessThePageOptsOut) {
    // The inner block ends the page's life, and closing is where the layout may be written.
    for (bool save : {false, true}) {
        {
            TfrmTestLogCx page(u"T_CX"_s);
            page.SaveLayoutOnClose = save;
            page.initialize();
            // Column 1 is czsj, the dictionary row with xh 2. A width of 140 would show if the
            // opt-out were ignored, but the stored value stays 80.
            page.grd->setColumnWidth(1, save ? 150 : 140);
        }
        EXPECT_EQ(scalarSql(u"select width from userdict where ryid='200' and dictkey='T_CX' and fldname='czsj'"_s),
                  save ? u"150"_s : u"80"_s);
    }
}

}  // namespace
