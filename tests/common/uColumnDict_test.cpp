// Column dictionary against centrald: order by XH, sums and "合计", type letters, menu items, layout save.
#include "common/uColumnDict.h"

#include "app/session/Session.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/QtApp.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

// Starts one central server for the suite. Before each test it connects the session as dealer 200
// and deletes the userdict rows matching 'T_%', so a test sees only the dictionary rows it inserts
// itself.
class ColumnDictTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The Qt application is ensured before the server instance, and before any grid or menu
        // the tests build.
        EnsureQtApp();
        central = new testsupport::CentraldInstance;
    }
    static void TearDownTestSuite() {
        // The session is reset while the server it points at still exists.
        ResetSession();
        delete central;
        central = nullptr;
    }
    void SetUp() override {
        SetNetworkLine(QStringLiteral("dx"), QStringLiteral("127.0.0.1:%1").arg(central->port()), QString());
        // ConnectServer uses the network line just set, so the two calls must stay in this order.
        ConnectServer();
        DealerId = QStringLiteral("200");
        central->exec("mirovell", "delete from userdict where dictkey like 'T_%'");
    }
    // ryid 200; (key, field, type, caption, xh, width, visible, needsum, addtomenu, readonly, editor, maxlength, nullable)
    void row(const char* key, const char* fld, const char* type, const char* dsc, int xh, int visible, int needsum,
             int addtomenu, int maxlength = 20, const char* editor = "", int readonly = 0, int nullable = 1) {
        // Stored width is 60 plus xh (xh 3 stores 63), so a width written back by the grid can be
        // told apart from the inserted one.
        central->exec("mirovell",
                      QStringLiteral("insert into userdict (ryid, dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, "
                                     "addtomenu, readonly, editor, maxlength, nullable) values ('200', '%1', '%2', '%3', '%4', %5, "
                                     "%6, %7, %8, %9, %10, '%11', %12, %13)")
                          .arg(fld == nullptr ? "" : key, fld, type, QString::fromUtf8(dsc))
                          .arg(xh).arg(60 + xh).arg(visible).arg(needsum).arg(addtomenu).arg(readonly)
                          .arg(editor).arg(maxlength).arg(nullable));
    }
    static testsupport::CentraldInstance* central;
};
testsupport::CentraldInstance* ColumnDictTest::central = nullptr;

TEST_F(ColumnDictTest, BuildsColumnsInXhOrderWithSumsAndMenu) {
    // Rows are inserted out of xh order; the grid must come out as cpbm (1), je (2), sl (3).
    row("T_LIST", "sl", "I", "数量", 3, 1, 1, 1);
    row("T_LIST", "cpbm", "S", "产品编码", 1, 0, 1, 1);  // hidden first column that sums
    row("T_LIST", "je", "f", "金额", 2, 1, 0, 0);
    ui::DBGrid grid;
    QMenu menu;
    SetupGridColumns(QStringLiteral("T_LIST"), grid, &menu);
    ASSERT_EQ(grid.Columns().size(), 3u);
    EXPECT_EQ(grid.Hint, QStringLiteral("T_LIST"));
    const auto& c = grid.Columns();
    EXPECT_EQ(c[0].FieldName, QStringLiteral("cpbm"));
    EXPECT_EQ(c[1].FieldName, QStringLiteral("je"));
    EXPECT_EQ(c[2].FieldName, QStringLiteral("sl"));
    EXPECT_FALSE(c[0].Visible);
    EXPECT_EQ(c[0].Footer.ValueType, ui::FooterKind::Sum);            // the hidden one keeps its sum
    EXPECT_EQ(c[1].Footer.ValueType, ui::FooterKind::StaticText);     // "合计" under the first visible column
    EXPECT_EQ(c[1].Footer.Value, QStringLiteral("合计"));
    EXPECT_EQ(c[1].DisplayFormat, QStringLiteral("0.00"));            // type letter compared upper-cased
    EXPECT_EQ(c[1].Alignment, Qt::AlignRight);
    EXPECT_EQ(c[0].Alignment, Qt::AlignLeft);
    EXPECT_FALSE(c[1].ReadOnly);
    // Only rows with addtomenu 1 become menu actions, in xh order, each checked according to its
    // visible flag.
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("产品编码"));
    EXPECT_FALSE(menu.actions()[0]->isChecked());  // VISIBLE 0 with ADDTOMENU 1
    EXPECT_TRUE(menu.actions()[1]->isChecked());
    menu.actions()[0]->trigger();                  // without the main window: the click shows the column
    EXPECT_TRUE(grid.Columns()[0].Visible);
}

TEST_F(ColumnDictTest, EditorGridsGetFieldsReadOnlyColoursAndButtons) {
    // cpbm gets editor B and nullable 0, cpmc is read-only and nullable, and sl uses the
    // lower-case type letter i.
    row("T_MX", "cpbm", "S", "产品编码", 1, 1, 0, 0, 20, "B", 0, 0);
    row("T_MX", "cpmc", "S", "产品名称", 2, 1, 0, 0, 40, "", 1, 1);
    row("T_MX", "yxq", "D", "有效期", 3, 1, 0, 0);
    row("T_MX", "sl", "i", "数量", 4, 1, 1, 0);
    data::DataSet table;
    ui::DBGrid grid;
    QMenu menu;
    // SetupGridFromDict defines and opens the dataset's fields from the same dictionary rows it
    // uses for the grid columns.
    SetupGridFromDict(QStringLiteral("T_MX"), table, grid, menu);
    ASSERT_TRUE(table.Active());
    ASSERT_EQ(table.FieldCount(), 4);
    EXPECT_EQ(table.FieldDefAt(0).type, data::FieldType::String);
    EXPECT_EQ(table.FieldDefAt(0).size, 20);
    EXPECT_TRUE(table.FieldDefAt(0).required);   // NULLABLE not 1
    EXPECT_FALSE(table.FieldDefAt(1).required);
    EXPECT_EQ(table.FieldDefAt(2).type, data::FieldType::Date);
    EXPECT_NE(table.FieldDefAt(3).type, data::FieldType::Integer);  // a lower-case letter is no type for fields
    EXPECT_EQ(grid.Columns()[0].Buttons, ui::ButtonStyle::Ellipsis);
    EXPECT_TRUE(grid.Columns()[1].ReadOnly);
    // Read-only columns get the info background colour.
    EXPECT_EQ(grid.Columns()[1].Color, ui::InfoBackground());
    EXPECT_EQ(grid.Columns()[2].DisplayFormat, QStringLiteral("YYYY-MM-DD"));
    // sl asks for a sum, so the 合计 caption goes under the first visible column, cpbm.
    EXPECT_EQ(grid.Columns()[0].Footer.Value, QStringLiteral("合计"));
}

TEST_F(ColumnDictTest, RefusesAStringWithoutLengthAndHandlesAnEmptyKey) {
    // A string row with maxlength 0.
    row("T_BAD", "bm", "S", "编码", 1, 1, 0, 0, 0);
    data::DataSet table;
    ui::DBGrid grid;
    QMenu menu;
    // The dataset's error text reaches the caller unchanged, and the table stays closed after the
    // failure.
    try {
        SetupGridFromDict(QStringLiteral("T_BAD"), table, grid, menu);
        ADD_FAILURE() << "no error";
    } catch (const data::DataSetError& e) {
        EXPECT_STREQ(e.what(), "bm:ftstring field cann't  be zero length");
    }
    EXPECT_FALSE(table.Active());

    data::DataSet empty;
    // A key with no rows still opens the dataset, with no fields, and leaves the grid with no
    // columns.
    SetupGridFromDict(QStringLiteral("T_NONE"), empty, grid, menu);
    EXPECT_TRUE(empty.Active());
    EXPECT_EQ(empty.FieldCount(), 0);
    EXPECT_TRUE(grid.Columns().empty());
    ui::DBGrid untouched;
    // An empty key with a null menu leaves the grid untouched, including its Hint.
    SetupGridColumns(QString(), untouched, nullptr);
    EXPECT_TRUE(untouched.Hint.isEmpty());
}

TEST_F(ColumnDictTest, SaveRenumbersTheOrderAndStoresWidthAndVisibility) {
    // Inserted widths are 63, 61 and 62 by the 60-plus-xh rule, and xh order makes the grid b, c,
    // a.
    row("T_SAVE", "a", "S", "A", 3, 1, 0, 0);
    row("T_SAVE", "b", "S", "B", 1, 1, 0, 0);
    row("T_SAVE", "c", "S", "C", 2, 1, 0, 0);
    ui::DBGrid grid;
    SetupGridColumns(QStringLiteral("T_SAVE"), grid, nullptr);
    grid.horizontalHeader()->moveSection(2, 0);          // a moves to the front
    grid.horizontalHeader()->resizeSection(0, 150);      // b wider
    grid.horizontalHeader()->setSectionHidden(1, true);  // c hidden
    SaveGridLayout(grid);
    // Saving renumbers xh from 0 in the on-screen order a, b, c. It stores b's new width of 150,
    // and stores c as visible 0 with its width 62 unchanged.
    EXPECT_EQ(central->scalar("mirovell", "select group_concat(fldname || ':' || xh || ':' || width || ':' || visible, ' ') from "
                                          "(select * from userdict where dictkey='T_SAVE' order by xh)"),
              QStringLiteral("a:0:63:1 b:1:150:1 c:2:62:0"));
}

TEST(ColumnDictSql, QuotesTheKeyAndTheFieldNames) {
    // Needs no server: GridLayoutSql only builds text, with quotes doubled in both the dictionary
    // key and the field name.
    EnsureQtApp();
    ui::DBGrid grid;
    grid.Hint = QStringLiteral("K'X");
    ui::GridColumn c;
    c.FieldName = QStringLiteral("o'k");
    c.Width = 80;
    grid.AddColumn(c);
    // A single column gets xh 0 and visible 1 along with its width.
    EXPECT_EQ(GridLayoutSql(grid, QStringLiteral("200")),
              QStringList{QStringLiteral("update userdict set width=80, xh=0,visible=1 where dictkey='K''X' and fldname='o''k' and ryid='200'")});
}

}  // namespace
