// The editors' column-exit event: only a move along the same row reports the column left, and the value
// typed into the open cell editor is in the data set by then.
#include "forms/base/uGridEvents.h"

#include "tests/support/QtApp.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Each test starts from a grid with three columns (bm, sl, jg) over three posted rows whose sl
// values are 1, 2 and 3. The handler keeps every column index it reports and the sl value of the
// current record at that moment.
class ColExitTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureQtApp();
        ds.AddField({.name = "bm", .type = data::FieldType::String, .size = 20});
        ds.AddField({.name = "sl", .type = data::FieldType::Integer});
        ds.AddField({.name = "jg", .type = data::FieldType::Float});
        ds.CreateDataSet();
        for (int i = 0; i < 3; ++i) {
            ds.Append();
            ds.FieldByName(u"bm").SetString(QStringLiteral("P%1").arg(i));
            ds.FieldByName(u"sl").SetInteger(i + 1);
            ds.Post();
        }
        grid = std::make_unique<ui::DBGrid>();
        grid->SetDataSet(&ds);
        for (const char* f : {"bm", "sl", "jg"}) {
            ui::GridColumn c;
            c.FieldName = QString::fromLatin1(f);
            grid->AddColumn(c);
        }
        // Called once after all three AddColumn calls, so the model has its columns before the
        // handler is attached and before go() asks for an index by column.
        grid->ColumnsChanged();
        OnColExit(grid.get(), grid.get(), [this](int c) {
            exits.push_back(c);
            // Reading sl here, not after the move, is what lets the second test show that the
            // editor's text was already in the field when the handler ran.
            seen = ds.FieldByName(u"sl").AsInteger();
        });
    }
    // Only changes the current index; any column-exit report comes from this change alone.
    void go(int row, int col) { grid->setCurrentIndex(grid->model()->index(row, col)); }

    data::DataSet ds;
    std::unique_ptr<ui::DBGrid> grid;
    std::vector<int> exits;
    qint64 seen = -1;
};

TEST_F(ColExitTest, OnlyAMoveAlongTheRowReportsTheColumnLeft) {
    struct Case {
        const char* name;
        int toRow, toCol;
        std::vector<int> exits;
    } cases[] = {
        {"along the row", 1, 2, {1}},
        {"to another row", 2, 1, {}},
        {"to another row and column", 0, 0, {}},
        {"the same cell again", 1, 1, {}},
    };
    // Every case starts at row 1, column 1 and clears the log first, so only the second move is
    // judged. For example, (1,1) to (1,2) reports 1, the column left, while (1,1) to (2,1) reports
    // nothing.
    for (const Case& c : cases) {
        go(1, 1);
        exits.clear();
        go(c.toRow, c.toCol);
        EXPECT_EQ(exits, c.exits) << c.name;
    }
}

TEST_F(ColExitTest, TheTypedValueIsWrittenBeforeTheHandlerRuns) {
    // The grid is shown so that edit() opens a real QLineEdit in the viewport for findChild to
    // return.
    grid->show();
    const QModelIndex qty = grid->model()->index(0, 1);
    go(0, 1);
    grid->edit(qty);
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("9"));
    // Leaving column 1 for column 2 on the same row commits "9" into sl before the handler reads
    // it. The data set is left in Edit state, so Cancel discards the value again.
    go(0, 2);
    EXPECT_EQ(exits, std::vector<int>{1});
    EXPECT_EQ(seen, 9);
    EXPECT_EQ(ds.State(), data::DataSetState::Edit);
    ds.Cancel();
}

}  // namespace
