// The data grid over a DataSet: formats, footer, title-click sorting, cursor and editing, search.
#include "platform/ui/DBGrid.h"

#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using data::FieldType;

namespace {

// Input row for fill; an amount of NaN leaves je unset so the field stays Null.
struct Row {
    const char* code;
    const char* name;
    double amount;  // NaN: Null
    int qty;
};

// A small detail table: code, name, amount (2 decimals), qty.
void fill(data::DataSet& ds, const std::vector<Row>& rows) {
    // Fields are cleared and the dataset recreated on each call, so fill can run again after Close
    // with other rows; the final First puts the cursor on the first record for the tests.
    ds.ClearFields();
    ds.AddField({.name = "bm", .type = FieldType::String, .size = 20});
    ds.AddField({.name = "mc", .type = FieldType::String, .size = 40});
    ds.AddField({.name = "je", .type = FieldType::Decimal, .precision = 12, .scale = 2});
    ds.AddField({.name = "sl", .type = FieldType::Integer});
    ds.CreateDataSet();
    for (const auto& r : rows) {
        ds.Append();
        ds.FieldByName(u"bm").SetString(QString::fromUtf8(r.code));
        ds.FieldByName(u"mc").SetString(QString::fromUtf8(r.name));
        if (!std::isnan(r.amount)) ds.FieldByName(u"je").SetFloat(r.amount);
        ds.FieldByName(u"sl").SetInteger(r.qty);
        ds.Post();
    }
    ds.First();
}

// A StaticText footer gets the fixed caption as its value, so FooterText on that column can be
// compared with it.
ui::GridColumn col(const char* field, const char* title, const char* fmt = "", ui::FooterKind footer = ui::FooterKind::None) {
    ui::GridColumn c;
    c.FieldName = QString::fromUtf8(field);
    c.Title = QString::fromUtf8(title);
    c.DisplayFormat = QString::fromUtf8(fmt);
    c.Footer.ValueType = footer;
    if (footer == ui::FooterKind::StaticText) c.Footer.Value = QStringLiteral("合计");
    return c;
}

// QtAppFirst is a base class, and bases are built before members, so EnsureQtApp runs before the
// grid widget member is constructed.
struct QtAppFirst {
    QtAppFirst() { EnsureQtApp(); }
};

class GridTest : public ::testing::Test, private QtAppFirst {
protected:
    // SetUp clears the dataset and the columns first so a test may call it again and start over
    // from the same four rows: amounts 1234.5, 0.1, Null, 0.2 and quantities 2, 0, 5, 1.
    void SetUp() override {
        ds.Close();
        grid.ClearColumns();
        fill(ds, {{"S01", "髋臼杯", 1234.5, 2}, {"B02", "股骨柄", 0.1, 0}, {"C03", "螺钉", NAN, 5}, {"A04", "垫片", 0.2, 1}});
        grid.SetDataSet(&ds);
        grid.AddColumn(col("bm", "编码", "", ui::FooterKind::StaticText));
        grid.AddColumn(col("mc", "名称"));
        grid.AddColumn(col("je", "金额", "0.00", ui::FooterKind::Sum));
        // AddColumn hands back the stored column, so HideZero can be set on it; ColumnsChanged
        // then applies the column settings to the grid, as every test does after editing
        // Columns().
        auto& qty = grid.AddColumn(col("sl", "数量", "", ui::FooterKind::Sum));
        qty.HideZero = true;
        grid.ColumnsChanged();
        grid.resize(500, 300);
    }
    // cell reads the model's display text, that is, the formatted value.
    QString cell(int r, int c) { return grid.model()->index(r, c).data().toString(); }

    data::DataSet ds;
    ui::DBGrid grid;
};

TEST_F(GridTest, ShowsFormattedValuesAndFooter) {
    EXPECT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(cell(0, 2), QStringLiteral("1234.50"));
    EXPECT_EQ(cell(2, 2), QString());         // Null
    EXPECT_EQ(cell(1, 3), QString());         // zero hidden
    EXPECT_EQ(cell(0, 3), QStringLiteral("2"));
    EXPECT_EQ(grid.FooterText(0), QStringLiteral("合计"));
    // The sum is 1234.5 + 0.1 + 0.2 = 1234.80 with the Null skipped; adding 0.1 and 0.2 in binary
    // floating point would leave a residue the footer must not show.
    EXPECT_EQ(grid.FooterText(2), QStringLiteral("1234.80"));  // exact decimal sum, no float residue
    // The quantities sum to 2 + 0 + 5 + 1 = 8; the zero hidden in its cell still counts.
    EXPECT_EQ(grid.FooterText(3), QStringLiteral("8"));
    EXPECT_EQ(grid.FooterText(1), QString());
    EXPECT_TRUE(grid.FooterVisible());
}

TEST_F(GridTest, SecondFooterRowBelowTheFirst) {
    EXPECT_EQ(grid.FooterRows(), 1);
    const int oneRow = grid.viewport()->height();
    // Setting Footer2 on any column adds a second footer row; the viewport shrinks to make room
    // for it.
    grid.Columns()[0].Footer2 = {ui::FooterKind::StaticText, QStringLiteral("控制数"), {}};
    grid.Columns()[3].Footer2 = {ui::FooterKind::Count, {}, {}};
    grid.ColumnsChanged();
    EXPECT_EQ(grid.FooterRows(), 2);
    // The rows make room for the taller footer.
    EXPECT_LT(grid.viewport()->height(), oneRow);
    EXPECT_EQ(grid.FooterText(0, 1), QStringLiteral("控制数"));
    // Count counts the records (4); after the first record is deleted, the count is 3 and the
    // quantity sum drops by its 2 to 6.
    EXPECT_EQ(grid.FooterText(3, 1), QStringLiteral("4"));
    EXPECT_EQ(grid.FooterText(2, 1), QString());
    // The first row keeps its own cells.
    EXPECT_EQ(grid.FooterText(0), QStringLiteral("合计"));
    EXPECT_EQ(grid.FooterText(3), QStringLiteral("8"));
    ds.First();
    ds.Delete();
    EXPECT_EQ(grid.FooterText(3, 1), QStringLiteral("3"));
    EXPECT_EQ(grid.FooterText(3), QStringLiteral("6"));
    // Rendering into an image paints both footer rows.
    QImage img(grid.size(), QImage::Format_ARGB32);
    grid.render(&img);  // paints both rows without a fault
}

TEST_F(GridTest, FooterFollowsEditsAndDeletes) {
    ds.First();
    ds.Delete();
    EXPECT_EQ(grid.model()->rowCount(), 3);
    // Deleting S01 leaves 0.1 + Null + 0.2 = 0.30, and appending 10 gives 10.30; the footer
    // follows the dataset without a ColumnsChanged call.
    EXPECT_EQ(grid.FooterText(2), QStringLiteral("0.30"));
    ds.Append();
    ds.FieldByName(u"je").SetFloat(10);
    ds.Post();
    EXPECT_EQ(grid.FooterText(2), QStringLiteral("10.30"));
}

// Each click on the code title moves the marker Up, Down, None, Up; Up puts A04 first and Down
// puts S01 first. On None, Server mode shows the original S01-first order again, while Memory mode
// keeps A04 first.
TEST_F(GridTest, TitleClickCyclesTheSortByKindOfDataset) {
    struct Case {
        ui::TitleSortMode mode;
        std::vector<std::pair<ui::SortMarker, const char*>> clicks;  // marker and first code after each click
    };
    const std::vector<Case> cases = {
        {ui::TitleSortMode::Server, {{ui::SortMarker::Up, "A04"}, {ui::SortMarker::Down, "S01"}, {ui::SortMarker::None, "S01"}, {ui::SortMarker::Up, "A04"}}},
        {ui::TitleSortMode::Memory, {{ui::SortMarker::Up, "A04"}, {ui::SortMarker::Down, "S01"}, {ui::SortMarker::None, "A04"}, {ui::SortMarker::Up, "A04"}}},
    };
    for (const auto& c : cases) {
        // SetUp is run again for each mode so the markers, the columns and the row order start
        // fresh.
        SetUp();
        grid.SetTitleSortMode(c.mode);
        int n = 0;
        for (const auto& [marker, first] : c.clicks) {
            SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " click " << ++n);
            grid.TitleClick(0);
            EXPECT_EQ(grid.Columns()[0].Marker, marker);
            EXPECT_EQ(cell(0, 0), QString::fromLatin1(first));
        }
    }
}

TEST_F(GridTest, CursorFollowsTheGridAndBack) {
    grid.setCurrentIndex(grid.model()->index(2, 1));
    // RecNo counts from 1, so model row 2 is record 3, C03.
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_EQ(ds.FieldByName(u"bm").AsString(), QStringLiteral("C03"));
    ds.First();
    // Moving the dataset cursor moves the grid's current row back.
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

TEST_F(GridTest, EditingWritesTheFieldAndRefusesReadOnlyColumns) {
    grid.Columns()[1].ReadOnly = true;
    grid.ColumnsChanged();
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable);
    // Editing the amount of row 1 from 0.1 to 7.25 puts the dataset in Edit state; after Post, the
    // footer is 1234.5 + 7.25 + 0.2 = 1241.95.
    EXPECT_TRUE(grid.model()->setData(grid.model()->index(1, 2), QStringLiteral("7.25"), Qt::EditRole));
    EXPECT_EQ(ds.State(), data::DataSetState::Edit);
    ds.Post();
    EXPECT_EQ(cell(1, 2), QStringLiteral("7.25"));
    EXPECT_EQ(grid.FooterText(2), QStringLiteral("1241.95"));

    MessageRecorder rec;
    // "abc" is no integer for sl, so setData fails and exactly one message box is recorded; Cancel
    // ends the edit left open.
    EXPECT_FALSE(grid.model()->setData(grid.model()->index(1, 3), QStringLiteral("abc"), Qt::EditRole));
    EXPECT_EQ(rec.boxes().size(), 1u);  // a bad number is shown, not swallowed
    ds.Cancel();
}

TEST_F(GridTest, EnterMovesToTheNextVisibleCellThenTheNextRow) {
    grid.Columns()[1].Visible = false;
    grid.ColumnsChanged();
    grid.setCurrentIndex(grid.model()->index(0, 0));
    // From column 0, Return skips the hidden column 1 to reach 2, then 3, and the third Return
    // wraps to column 0 of the next row.
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentIndex().column(), 2);  // the hidden column is skipped
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(grid.currentIndex().column(), 0);
}

TEST_F(GridTest, FindsAndSearchesIncrementally) {
    grid.setCurrentIndex(grid.model()->index(0, 1));
    // From row 0, "螺" is found in the name of record 3; a second search from there finds nothing
    // because only rows below the current one are searched.
    EXPECT_TRUE(grid.FindNext(QStringLiteral("螺"), false, false, false));
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_FALSE(grid.FindNext(QStringLiteral("螺"), false, false, false));  // only below the current row
    // With the third flag set, the search must match the whole field, and "垫" alone is not the
    // whole name "垫片".
    EXPECT_FALSE(grid.FindNext(QStringLiteral("垫"), false, true, false));   // whole field only
    grid.setCurrentIndex(grid.model()->index(0, 0));
    // "0.20" matches A04's amount only as formatted text (the stored value is 0.2), and the
    // current cell moves to that amount column.
    EXPECT_TRUE(grid.FindNext(QStringLiteral("0.20"), true, true, false));
    EXPECT_EQ(grid.currentIndex().column(), 2);
    grid.setCurrentIndex(grid.model()->index(3, 0));
    // "b" finds B02 in row 1 from row 3, regardless of case and above the current row.
    EXPECT_TRUE(grid.IncrementalSearch(QStringLiteral("b")));
    EXPECT_EQ(ds.FieldByName(u"bm").AsString(), QStringLiteral("B02"));
}

TEST_F(GridTest, ViewOrderReportsMovedAndHiddenColumns) {
    // moveSection works on visual positions, while resizeSection and setSectionHidden take logical
    // indexes: view order becomes je, bm, mc, sl, so mc (logical 1) is view position 2 and sl
    // (logical 3) is position 3.
    grid.horizontalHeader()->moveSection(2, 0);
    grid.horizontalHeader()->resizeSection(1, 111);
    grid.horizontalHeader()->setSectionHidden(3, true);
    const auto cols = grid.ColumnsInViewOrder();
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_EQ(cols[0].FieldName, QStringLiteral("je"));
    EXPECT_EQ(cols[2].Width, 111);
    EXPECT_FALSE(cols[3].Visible);
}

TEST_F(GridTest, FrozenColumnsShareTheModel) {
    // The frozen part is a child QTableView on the same model that shows only the first column;
    // show and processEvents let it lay out.
    grid.SetFrozenCols(1);
    grid.show();
    QApplication::processEvents();
    auto* frozen = grid.findChild<QTableView*>();
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(frozen->model(), grid.model());
    EXPECT_FALSE(frozen->isColumnHidden(0));
    EXPECT_TRUE(frozen->isColumnHidden(1));
}

// Pixels of the grid's cells that differ from what the style's own item delegate draws over the same model
// and selection (every column of the given width); the grid's image comes back in mine.
int pixelsUnlikeTheStyle(ui::DBGrid& grid, QSize size, int width, QImage& mine) {
    // The plain view gets the same model, selection, row height, column widths and header and wrap
    // settings, so a differing pixel can come only from the grid's own cell drawing; differing
    // image sizes return -1.
    QTableView plain;
    for (QTableView* v : {static_cast<QTableView*>(&grid), &plain}) {
        v->resize(size);
        v->verticalHeader()->hide();
        v->setWordWrap(false);
    }
    plain.setModel(grid.model());
    plain.setSelectionModel(grid.selectionModel());
    plain.verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
    for (int c = 0; c < grid.model()->columnCount(); ++c) plain.setColumnWidth(c, width);
    mine = grid.viewport()->grab().toImage();
    const QImage style = plain.viewport()->grab().toImage();
    if (mine.size() != style.size()) return -1;
    int differing = 0;
    for (int y = 0; y < mine.height(); ++y)
        for (int x = 0; x < mine.width(); ++x) differing += mine.pixel(x, y) != style.pixel(x, y);
    return differing;
}

// The grid draws its cells itself; what it draws must be what the style's item delegate draws for the same
// cells: alignments, a coloured read-only column, elided long texts, Chinese text, the selected row.
TEST_F(GridTest, PaintsCellsAsTheStyleDoes) {
    // The rows are refilled with texts too long for the columns, an empty name and a large
    // negative amount to exercise elision and alignment.
    ds.Close();
    fill(ds, {{"S01", "髋臼杯 一个很长很长很长很长很长的名称", 1234.5, 2}, {"B02", "Short", 0.1, 0},
              {"C03-WITH-A-LONG-CODE-THAT-DOES-NOT-FIT", "螺钉", NAN, 5}, {"A04", "", -99999999.25, 1}});
    grid.Columns()[1].Alignment = Qt::AlignCenter;
    grid.Columns()[2].Alignment = Qt::AlignRight;
    grid.Columns()[3].Color = ui::InfoBackground();
    // The 70 here must match the width passed to pixelsUnlikeTheStyle.
    for (auto& c : grid.Columns()) c.Width = 70;
    grid.ColumnsChanged();
    grid.SetMultiSelect(true);
    grid.selectRow(1);
    QImage mine;
    EXPECT_EQ(pixelsUnlikeTheStyle(grid, QSize(400, 200), 70, mine), 0);
}

// Rows coloured by their data: the background covers the column colour, the text colour applies, a selected
// row keeps the selection's colours, the frozen part shows them too, the drawing still matches the style's
// and the editors are still the grid's.
TEST_F(GridTest, RowColoursPaintAsTheStyleDoesAndKeepTheEditors) {
    grid.Columns()[1].PickList = QStringList{"a", "b"};
    grid.Columns()[3].Color = ui::InfoBackground();
    for (auto& c : grid.Columns()) c.Width = 80;
    grid.ColumnsChanged();
    const QColor red(Qt::red), navy(0, 0, 128), white(Qt::white);
    // The callback gets a model row and reads its quantity: 0 (B02, row 1) gives a red background
    // with no text colour, 5 (C03, row 2) navy with white text, and any other quantity no row
    // colour.
    grid.SetRowColours([&](int row) -> ui::RowColours {
        const int qty = int(data::valueToInt(ds.ValueAt(row, ds.FieldIndex(u"sl"))));
        if (qty == 0) return {red, {}};
        if (qty == 5) return {navy, white};
        return {};
    });
    const auto role = [&](int r, int c, int role) { return grid.model()->index(r, c).data(role).value<QColor>(); };
    EXPECT_EQ(role(1, 0, Qt::BackgroundRole), red);
    // The row background wins over the column colour; without a row colour, the column colour
    // shows, and with neither the role is an invalid colour.
    EXPECT_EQ(role(1, 3, Qt::BackgroundRole), red);  // over the column's colour
    EXPECT_EQ(role(0, 3, Qt::BackgroundRole), ui::InfoBackground());
    EXPECT_FALSE(role(0, 0, Qt::BackgroundRole).isValid());
    EXPECT_EQ(role(2, 1, Qt::ForegroundRole), white);
    EXPECT_FALSE(role(1, 1, Qt::ForegroundRole).isValid());

    grid.SetMultiSelect(true);
    // Row 3 has no row colour, so the compared picture holds the selection as well as both
    // coloured rows.
    grid.selectRow(3);
    QImage mine;
    EXPECT_EQ(pixelsUnlikeTheStyle(grid, QSize(400, 160), 80, mine), 0);
    if (const QByteArray shot = qgetenv("VAMORU_SCREENSHOT_DIR"); !shot.isEmpty())
        mine.save(QString::fromLocal8Bit(shot) + "/grid_row_colours.png");
    // A pixel inside each coloured row, right of its text.
    const int h = grid.rowHeight(0);
    // x = 75 lies inside column 0 (80 wide) right of the short code text, and h + h/2 is the
    // middle of row 1; row 0 shows the palette's Base colour.
    EXPECT_EQ(QColor(mine.pixel(75, h + h / 2)), red);
    EXPECT_EQ(QColor(mine.pixel(75, 2 * h + h / 2)), navy);
    EXPECT_EQ(QColor(mine.pixel(75, h / 2)), QColor(grid.palette().color(QPalette::Base)));

    grid.SetFrozenCols(1);
    grid.show();
    QApplication::processEvents();
    auto* frozen = grid.findChild<QTableView*>();
    ASSERT_NE(frozen, nullptr);
    const QImage left = frozen->viewport()->grab().toImage();
    // The frozen view paints the same row colour at the same point.
    EXPECT_EQ(QColor(left.pixel(75, h + h / 2)), red);

    grid.clearSelection();
    grid.SetMultiSelect(false);
    grid.setCurrentIndex(grid.model()->index(1, 1));
    // Editing the pick-list column on the red row still opens the grid's combo box; clearing the
    // callback then removes the row colours.
    grid.edit(grid.currentIndex());
    QApplication::processEvents();
    EXPECT_NE(grid.findChild<QComboBox*>(), nullptr);  // the pick list's editor on a coloured row
    grid.SetRowColours({});
    EXPECT_FALSE(role(1, 0, Qt::BackgroundRole).isValid());
}

TEST(GridFormat, DisplayFormats) {
    // Amounts are rounded to the format (2.005 gives 2.01), dates use YYYY-MM-DD with hh:mm:ss,
    // HideZero blanks only a zero, Null is always empty, and a string is shown as is whatever the
    // format.
    const QDateTime dt(QDate(2026, 1, 5), QTime(9, 30, 12));
    struct Case {
        data::Value v;
        const char* fmt;
        bool hideZero;
        const char* want;
    } cases[] = {
        {data::Value(int64_t(3)), "0.00", false, "3.00"},
        {data::Value(2.005), "0.00", false, "2.01"},
        {data::Value(dt), "YYYY-MM-DD", false, "2026-01-05"},
        {data::Value(dt), "YYYY-MM-DD hh:mm:ss", false, "2026-01-05 09:30:12"},
        {data::Value(int64_t(0)), "", true, ""},
        {data::Value(int64_t(0)), "", false, "0"},
        {data::Value(data::Null{}), "0.00", false, ""},
        {data::Value(QStringLiteral("x")), "0.00", true, "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::FormatValue(c.v, QString::fromLatin1(c.fmt), c.hideZero), QString::fromUtf8(c.want)) << c.want;
}

}  // namespace
