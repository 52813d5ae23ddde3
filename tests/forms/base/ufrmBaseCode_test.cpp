// The master-data page base and its two editors on the departments-and-salesmen table of the demo data:
// the subtree filter, the tree rules, soft deletes with their log lines and refusals, new records in a row,
// the salesman rename cascade, the record under the root, moves refused and moves that carry the subtree.
#include "forms/base/ufrmBaseClassEdit.h"
#include "forms/base/ufrmBaseCode.h"
#include "forms/base/ufrmBaseCodeEdit.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "tests/forms/base/BaseTestSession.h"
#include "tests/support/MessageRecorder.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QTest>
#include <QTimer>
#include <set>

using namespace Qt::StringLiterals;

namespace {

using basetest::BaseTest;
using basetest::ScriptedModal;

// The regions page: nothing but the base with its table.
class TfrmTestQY : public TfrmBaseCode {
public:
    using TfrmBaseCode::TfrmBaseCode;
    // Each test page differs from the base only in the table description it returns; everything
    // else is the base's behaviour.
    CodeTableInfo TableInfo() const override { return CodeTables::QY; }
};

// The doctors page: records of YS filed under the hospitals of YY.
class TfrmTestYS : public TfrmBaseCode {
public:
    using TfrmBaseCode::TfrmBaseCode;
    CodeTableInfo TableInfo() const override { return CodeTables::YS; }
};

// The departments-and-salesmen page, likewise.
class TfrmTestBmYwy : public TfrmBaseCode {
public:
    using TfrmBaseCode::TfrmBaseCode;
    CodeTableInfo TableInfo() const override { return CodeTables::Ry; }
};

// The warehouse page as a flat list: its design hides the tree.
class TfrmTestCk : public TfrmBaseCode {
public:
    // Hiding the tree in the constructor is enough to make the page a flat list. The flat-page
    // test also sees btnNewCls hidden.
    explicit TfrmTestCk(QWidget* owner = nullptr) : TfrmBaseCode(owner) { tvCls->hide(); }
    CodeTableInfo TableInfo() const override { return CodeTables::Ck; }
};

// One tree of the test company (900) in a code table: categories 12 and 123 are siblings (123 is not
// below 12), 1201 lies below 12, 1300 hangs under the deleted 999, 14 belongs to another company; records
// 2001 (in 12), 2002 (in 1201), 2003 (in 123), 2004 (under the root), 2005 (deleted), 2006 (other company).
void insertTree(BaseTest& t, const QString& table)
{
    // flbz 1 marks a category and 0 a record; scbz 1 marks a soft-deleted row. sjid is the parent
    // id and sjids the path from "0".
    struct Row {
        const char* id;
        const char* did;
        const char* bm;
        const char* mc;
        int flbz;
        const char* sjid;
        const char* sjids;
        int scbz;
    } rows[] = {
        {"12", "900", "01", "华东", 1, "0", "0", 0},         {"123", "900", "02", "华南", 1, "0", "0", 0},
        {"1201", "900", "0101", "浙江", 1, "12", "0.12", 0}, {"7", "900", "03", "华北", 1, "0", "0", 0},
        {"999", "900", "09", "撤销", 1, "0", "0", 1},        {"1300", "900", "0901", "撤销下级", 1, "999", "0.999", 0},
        {"14", "901", "01", "别家", 1, "0", "0", 0},
        {"2001", "900", "A01", "张三", 0, "12", "0.12", 0},  {"2002", "900", "A02", "李四", 0, "1201", "0.12.1201", 0},
        {"2003", "900", "A03", "王五", 0, "123", "0.123", 0}, {"2004", "900", "A04", "赵六", 0, "0", "0", 0},
        {"2005", "900", "A05", "钱七", 0, "12", "0.12", 1},  {"2006", "901", "A06", "孙八", 0, "14", "0.14", 0},
    };
    // The first arg call takes five strings for %1 to %5. Each later call replaces the lowest
    // remaining marker: the int for %6, two strings for %7 and %8, and the int for %9.
    for (const Row& r : rows)
        t.execSql(QStringLiteral("insert into %1 (id, did, bm, mc, flbz, sjid, sjids, scbz) values "
                                 "('%2', '%3', '%4', '%5', %6, '%7', '%8', %9)")
                      .arg(table, QString::fromUtf8(r.id), QString::fromUtf8(r.did), QString::fromUtf8(r.bm),
                           QString::fromUtf8(r.mc))
                      .arg(r.flbz)
                      .arg(QString::fromUtf8(r.sjid), QString::fromUtf8(r.sjids))
                      .arg(r.scbz));
    // Two list columns, bm and mc, for user 900 under the key TABLE_LIST. These rows give the page
    // its grid columns, and their width field is where closing the page saves the layout.
    t.execSql(QStringLiteral("insert into userdict (ryid, dictkey, fldname, fldtype, dsc, xh, width, visible, needsum, "
                             "addtomenu, readonly, editor, maxlength, nullable) values "
                             "('900', '%1_LIST', 'bm', 'S', '编码', 1, 100, 1, 0, 1, 1, '', 20, 1), "
                             "('900', '%1_LIST', 'mc', 'S', '名称', 2, 160, 1, 0, 1, 1, '', 100, 1)")
                  .arg(table.toUpper()));
}

// The departments table and the dealers' manager columns, where the schema does not have them yet.
void ensureSalesmanTables(BaseTest& t)
{
    if (t.scalarSql(u"select count(*) from sqlite_master where name='ry'"_s) == u"0")
        t.execSql(u"create table ry (id VARCHAR2(20) not null primary key, did VARCHAR2(20) not null, bm VARCHAR2(30), "
                  "zjm VARCHAR2(50), mc VARCHAR2(100), flbz NUMBER(1) default 0, sjid VARCHAR2(20), sjids VARCHAR2(200), "
                  "scbz NUMBER(1) default 0)"_s);
    for (const char* column : {"dqjlid", "dqjlmc", "qyjlid", "qyjlmc"})
        if (t.scalarSql(QStringLiteral("select count(*) from pragma_table_info('dealer') where name='%1'").arg(column)) ==
            u"0")
            t.execSql(QStringLiteral("alter table dealer add column %1 VARCHAR2(100)").arg(column));
}

// Sends a FocusIn event straight to the widget, so the page sees the focus change without a
// visible window holding the focus.
void focusIn(QWidget* w)
{
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(w, &in);
}

// Walks every item depth-first and matches by the id the page stored in it. nullptr means the node
// is not in the tree.
QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (TfrmBaseCode::NodeOf(*it).id == id)
            return *it;
    return nullptr;
}

// The tree gets the focus before the selection changes. The page's buttons act on the tree or the
// grid according to which was focused, as the new-category test shows.
void selectNode(TfrmBaseCode& page, const char* id)
{
    QTreeWidgetItem* item = findNode(page.tvCls, QString::fromLatin1(id));
    ASSERT_NE(item, nullptr) << id;
    focusIn(page.tvCls);
    page.tvCls->setCurrentItem(item);
}

// Moves rsData from First to Eof, so the cursor is left past the last record.
std::set<QString> gridIds(TfrmBaseCode& page)
{
    std::set<QString> ids;
    for (page.rsData->First(); !page.rsData->Eof(); page.rsData->Next())
        ids.insert(page.rsData->FieldByName(u"id").AsString());
    return ids;
}

// The grid gets the focus and the record becomes current, so edit and delete buttons act on that
// record.
void focusRecord(TfrmBaseCode& page, const QString& id)
{
    focusIn(page.grd);
    ASSERT_TRUE(page.rsData->Locate({QStringLiteral("id")}, {data::Value(id)}));
}

std::set<QString> ids(std::initializer_list<const char*> list)
{
    std::set<QString> s;
    for (const char* i : list)
        s.insert(QString::fromLatin1(i));
    return s;
}

// Runs on the qy table. Only categories of company 900 whose chain of parents is live appear, so
// 999 and 1300 below it are absent, and so is 14.
TEST_F(BaseTest, TreeShowsLiveCategoriesOfTheCompanyAndSelectionFiltersTheSubtree) {
    insertTree(*this, u"qy"_s);
    TfrmTestQY page;
    page.initialize();
    EXPECT_EQ(page.TableName, QStringLiteral("QY"));
    EXPECT_EQ(page.grd->Hint, QStringLiteral("QY_LIST"));
    QTreeWidgetItem* root = page.tvCls->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), QStringLiteral("区域分类"));
    EXPECT_EQ(root->childCount(), 3);  // 12, 123, 7; not the deleted 999
    ASSERT_NE(findNode(page.tvCls, u"1201"_s), nullptr);
    EXPECT_EQ(findNode(page.tvCls, u"1201"_s)->parent(), findNode(page.tvCls, u"12"_s));
    EXPECT_EQ(findNode(page.tvCls, u"12"_s)->text(0), QStringLiteral("【01】华东"));
    EXPECT_EQ(findNode(page.tvCls, u"1300"_s), nullptr);  // under a deleted category
    EXPECT_EQ(findNode(page.tvCls, u"14"_s), nullptr);    // another company's
    EXPECT_TRUE(root->isExpanded());
    // The region tree opens the root and nothing deeper, while other tables open fully.
    EXPECT_FALSE(findNode(page.tvCls, u"12"_s)->isExpanded());  // the region tree opens one level only

    struct Case {
        const char* node;
        std::set<QString> expected;
    } cases[] = {
        {"12", ids({"2001", "2002"})},                   // 12 and 1201 below it, never 123
        {"123", ids({"2003"})},
        {"1201", ids({"2002"})},
        {"-1", ids({"2001", "2002", "2003", "2004"})},  // root: every live record of the company
        {"7", ids({})},
    };
    // Each selection reloads the grid with the subtree's live records and shows their count in the
    // first status panel. With the root selected, every live record of the company is shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        selectNode(page, c.node);
        EXPECT_EQ(gridIds(page), c.expected);
        EXPECT_EQ(page.StatusPanels[0]->text(), QStringLiteral("记录数：%1").arg(c.expected.size()));
    }
    // Loading must be back to false once the reloads have finished.
    EXPECT_FALSE(page.Loading);
}

TEST_F(BaseTest, OtherTablesExpandTheWholeTreeAndClosingSavesTheLayout) {
    ensureSalesmanTables(*this);
    insertTree(*this, u"ry"_s);
    {
        // The page lives only in this block. Its destruction writes the changed width of column 1,
        // mc, back into userdict.
        TfrmTestBmYwy page;
        page.initialize();
        EXPECT_TRUE(findNode(page.tvCls, u"12"_s)->isExpanded());
        ASSERT_EQ(page.grd->Columns().size(), 2u);
        page.grd->setColumnWidth(1, 222);
    }
    EXPECT_EQ(scalarSql(u"select width from userdict where ryid='900' and dictkey='RY_LIST' and fldname='mc'"_s),
              QStringLiteral("222"));
}

// Only leaves without records may go, and then only after a yes.
TEST_F(BaseTest, DeletingCategoriesIsRefusedWithChildrenOrRecordsAndOtherwiseSoft) {
    insertTree(*this, u"qy"_s);
    TfrmTestQY page;
    page.initialize();
    MessageRecorder boxes;

    // 12 has children, so it is refused before any question.
    selectNode(page, "12");
    page.btnDelClick();
    EXPECT_EQ(boxes.single().text, QStringLiteral("请先选择末级节点"));
    boxes.clear();

    selectNode(page, "123");  // a leaf, but its record shows in the grid
    page.btnDelClick();
    EXPECT_EQ(boxes.single().kind, ui::MessageKind::Error);
    EXPECT_EQ(boxes.single().text, QStringLiteral("已经有明细数据,不能删除"));
    boxes.clear();

    selectNode(page, "7");
    // A no answer leaves scbz at 0 and writes no log line.
    boxes.answer({false});
    page.btnDelClick();
    EXPECT_EQ(boxes.single().text, QStringLiteral("确实要删除区域分类 类别‘华北‘ 吗?"));
    EXPECT_EQ(scalarSql(u"select scbz from qy where id='7'"_s), QStringLiteral("0"));
    boxes.clear();

    boxes.answer({true});
    page.btnDelClick();
    EXPECT_EQ(scalarSql(u"select scbz from qy where id='7'"_s), QStringLiteral("1"));  // still there, marked
    // The log line holds the operation, the category id, the table name, the company and the
    // operator id, joined by |.
    EXPECT_EQ(scalarSql(u"select cz || '|' || dyid || '|' || bmc || '|' || did || '|' || czyid from xtrz "
                        "where did='900'"_s),
              QStringLiteral("删除区域分类|7|QY|900|4"));
    // The tree is rebuilt without the marked category.
    EXPECT_EQ(findNode(page.tvCls, u"7"_s), nullptr);
}

TEST_F(BaseTest, DeletingARecordAsksThenMarksItAndLogs) {
    insertTree(*this, u"qy"_s);
    TfrmTestQY page;
    page.initialize();
    MessageRecorder boxes;
    selectNode(page, "123");
    focusRecord(page, u"2003"_s);
    // A record is deleted after one question. It is marked rather than removed, logged with its
    // own operation text, and then gone from the subtree's grid.
    boxes.answer({true});
    page.btnDelClick();
    EXPECT_EQ(boxes.single().text, QStringLiteral("确实要删除该区域吗?"));
    EXPECT_EQ(scalarSql(u"select scbz from qy where id='2003'"_s), QStringLiteral("1"));
    EXPECT_EQ(scalarSql(u"select cz || '|' || dyid || '|' || bmc from xtrz where did='900'"_s),
              QStringLiteral("删除区域|2003|QY"));
    EXPECT_TRUE(gridIds(page).empty());
}

TEST_F(BaseTest, TwoNewRecordsInARowGoUnderTheSameCategory) {
    insertTree(*this, u"qy"_s);
    TfrmTestQY page;
    page.initialize();
    MessageRecorder boxes;
    selectNode(page, "1201");
    // A single dialog showing saves two records in turn. After each save the code and the category
    // name display are emptied, but the category itself is kept, so both records get sjid 1201 and
    // path 0.12.1201.
    ScriptedModal modal([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmBaseCodeEdit&>(d);
        dlg.FormShow();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("区域新增"));
        EXPECT_EQ(dlg.lblfl->text(), QStringLiteral("区域分类"));
        EXPECT_EQ(dlg.edtfl->text(), QStringLiteral("浙江"));
        for (const char* name : {"温州", "嘉兴"}) {
            dlg.edtBm->setText(QString::fromUtf8(name) + u"01"_s);
            dlg.edtMc->setText(QString::fromUtf8(name));
            dlg.btnOkClick();
            EXPECT_TRUE(dlg.edtBm->text().isEmpty());  // emptied for the next one
            EXPECT_TRUE(dlg.edtfl->text().isEmpty());  // the name display goes, the category stays
        }
    });
    // The page opens the dialog once and reloads afterwards: 2002 and the two new records make
    // three.
    page.btnNewDtlClick();
    EXPECT_EQ(modal.shown, 1);
    EXPECT_EQ(boxes.texts(), QStringList({u"保存成功"_s, u"保存成功"_s}));
    EXPECT_EQ(scalarSql(u"select count(*) from qy where sjid='1201' and sjids='0.12.1201' and flbz=0 and did='900' "
                        "and scbz=0 and mc in ('温州', '嘉兴')"_s),
              QStringLiteral("2"));
    EXPECT_EQ(scalarSql(u"select count(*) from xtrz where did='900' and cz='新增区域' and bmc='QY'"_s),
              QStringLiteral("2"));
    EXPECT_EQ(gridIds(page).size(), 3u);  // the page reloaded after the dialog
}

TEST_F(BaseTest, RenamingASalesmanRenamesHimInTheDealersThatNameHim) {
    ensureSalesmanTables(*this);
    insertTree(*this, u"ry"_s);
    // Dealer 201 names 2001 as dqjl and dealer 100 names 2001 as qyjl; dealer 200 names 2002, so
    // it must keep its name.
    execSql(u"update dealer set dqjlid='2001', dqjlmc='张三' where id='201'"_s);
    execSql(u"update dealer set qyjlid='2001', qyjlmc='张三' where id='100'"_s);
    execSql(u"update dealer set qyjlid='2002', qyjlmc='李四' where id='200'"_s);

    TfrmTestBmYwy page;
    page.initialize();
    MessageRecorder boxes;
    selectNode(page, "12");
    focusRecord(page, u"2001"_s);
    ScriptedModal modal([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmBaseCodeEdit&>(d);
        dlg.FormShow();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("业务员修改"));
        EXPECT_EQ(dlg.edtBm->text(), QStringLiteral("A01"));
        EXPECT_EQ(dlg.edtfl->text(), QStringLiteral("华东"));
        dlg.edtMc->setText(QStringLiteral("张三丰"));
        dlg.btnOkClick();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    });
    page.btnEditClick();
    // Editing keeps the record's parent and path. The new name is copied into every dealer column
    // whose id column holds 2001, and one log line is written.
    EXPECT_EQ(scalarSql(u"select mc || '|' || sjid || '|' || sjids from ry where id='2001'"_s),
              QStringLiteral("张三丰|12|0.12"));
    EXPECT_EQ(scalarSql(u"select dqjlmc from dealer where id='201'"_s), QStringLiteral("张三丰"));
    EXPECT_EQ(scalarSql(u"select qyjlmc from dealer where id='100'"_s), QStringLiteral("张三丰"));
    EXPECT_EQ(scalarSql(u"select qyjlmc from dealer where id='200'"_s), QStringLiteral("李四"));
    EXPECT_EQ(scalarSql(u"select cz || '|' || dyid from xtrz where did='900'"_s), QStringLiteral("修改业务员|2001"));
}

TEST_F(BaseTest, ARecordDirectlyUnderTheRootKeepsItsParentOnEdit) {
    insertTree(*this, u"qy"_s);
    TfrmTestQY page;
    page.initialize();
    MessageRecorder boxes;
    // The root node has id "-1". A record filed directly under it must keep sjid "0" and path "0"
    // on save rather than take the root node's id.
    selectNode(page, "-1");
    focusRecord(page, u"2004"_s);
    ScriptedModal modal([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmBaseCodeEdit&>(d);
        dlg.FormShow();
        dlg.edtMc->setText(QStringLiteral("赵六一"));
        dlg.btnOkClick();
    });
    page.btnEditClick();
    EXPECT_EQ(scalarSql(u"select mc || '|' || sjid || '|' || sjids from qy where id='2004'"_s),
              QStringLiteral("赵六一|0|0"));
    EXPECT_EQ(gridIds(page).count(u"2004"_s), 1u);  // still listed under the root
}

TEST_F(BaseTest, MovingACategoryIsRefusedBelowItselfAndCarriesItsSubtree) {
    insertTree(*this, u"qy"_s);
    TfrmTestQY page;
    page.initialize();
    MessageRecorder boxes;
    // The stub picker hands out these picks in order, one per button click. picks.at throws if the
    // dialog asks more often than three times.
    std::vector<PickedCategory> picks = {
        {u"12"_s, u"0.12"_s, u"华东"_s},           // itself
        {u"1201"_s, u"0.12.1201"_s, u"浙江"_s},    // below it
        {u"7"_s, u"0.7"_s, u"华北"_s},             // another category: allowed
    };
    size_t next = 0;
    // The previous picker is kept so it can be put back after the test.
    const CategoryPicker previous = SetCategoryPicker([&](const QString& table, const QString& caption) {
        EXPECT_EQ(table, QStringLiteral("QY"));
        EXPECT_EQ(caption, QStringLiteral("区域分类"));
        return std::optional<PickedCategory>(picks.at(next++));
    });
    selectNode(page, "12");
    ScriptedModal modal([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmBaseClassEdit&>(d);
        dlg.FormShow();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("区域分类修改"));
        EXPECT_EQ(dlg.edtBm->text(), QStringLiteral("01"));
        // The first two picks are refused with a box each, and ParentId stays "0". The third, 7,
        // is taken and its name is shown.
        for (int i = 0; i < 2; ++i) {
            dlg.edtflButtonClick();
            EXPECT_EQ(dlg.ParentId, QStringLiteral("0"));
        }
        EXPECT_EQ(boxes.texts(), QStringList({u"不能修改为它的下级"_s, u"不能修改为它的下级"_s}));
        boxes.clear();
        dlg.edtflButtonClick();
        EXPECT_EQ(dlg.ParentId, QStringLiteral("7"));
        EXPECT_EQ(dlg.edtfl->text(), QStringLiteral("华北"));
        dlg.btnOkClick();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    });
    page.btnEditClick();
    // Restores the previous picker for later tests.
    SetCategoryPicker(previous);

    // 12 moves under 7 with path 0.7. Every row whose path was 0.12 or began 0.12. gets that
    // prefix replaced, deleted 2005 included. 123, with path 0.123, is untouched.
    struct Row {
        const char* id;
        const char* sjidAndPath;
    } rows[] = {
        {"12", "7|0.7"},  {"1201", "12|0.7.12"}, {"2001", "12|0.7.12"}, {"2002", "1201|0.7.12.1201"},
        {"123", "0|0"},   {"2003", "123|0.123"}, {"2005", "12|0.7.12"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(scalarSql(QStringLiteral("select sjid || '|' || sjids from qy where id='%1'").arg(r.id)),
                  QString::fromLatin1(r.sjidAndPath))
            << r.id;
    // The tree is rebuilt from the new paths.
    EXPECT_EQ(findNode(page.tvCls, u"12"_s)->parent(), findNode(page.tvCls, u"7"_s));
    selectNode(page, "7");
    // Selecting 7 now shows 12's live records, proving their paths still fall in the subtree.
    EXPECT_EQ(gridIds(page), ids({"2001", "2002"}));  // nothing dropped out of the subtree
}

// btnNewClsClick acts only when the tree had the focus last. A new category goes under the
// selected node with its path and flbz 1.
TEST_F(BaseTest, NewCategoryGoesUnderTheSelectedNodeAndOnlyWhenTheTreeHasTheFocus) {
    insertTree(*this, u"qy"_s);
    TfrmTestQY page;
    page.initialize();
    MessageRecorder boxes;
    selectNode(page, "12");
    ScriptedModal modal([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmBaseClassEdit&>(d);
        dlg.FormShow();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("区域分类新增"));
        dlg.edtBm->setText(QStringLiteral("0102"));
        dlg.edtMc->setText(QStringLiteral("江苏"));
        dlg.btnOkClick();
        EXPECT_TRUE(dlg.edtBm->text().isEmpty());
    });
    // With the grid focused the click opens no dialog.
    focusIn(page.grd);
    page.btnNewClsClick();  // the grid has the focus: nothing
    EXPECT_EQ(modal.shown, 0);
    focusIn(page.tvCls);
    page.btnNewClsClick();
    EXPECT_EQ(modal.shown, 1);
    EXPECT_EQ(scalarSql(u"select sjid || '|' || sjids || '|' || flbz || '|' || did from qy where mc='江苏'"_s),
              QStringLiteral("12|0.12|1|900"));
    EXPECT_EQ(scalarSql(u"select cz from xtrz where did='900'"_s), QStringLiteral("新增区域分类"));
    EXPECT_NE(findNode(page.tvCls, scalarSql(u"select id from qy where mc='江苏'"_s)), nullptr);
}

// Doctor records go under a leaf only. The tree focus makes edit and delete act on categories, and
// a hospital category is neither edited nor deleted here.
TEST_F(BaseTest, DoctorsAreFiledUnderALeafAndHospitalsAreNotEditedOrDeletedThere) {
    insertTree(*this, u"ys"_s);
    TfrmTestYS page;
    page.initialize();
    MessageRecorder boxes;
    QString category;
    // Only records which category the page handed to the dialog.
    ScriptedModal modal([&](QDialog& d) { category = dynamic_cast<TfrmBaseCodeEdit&>(d).CategoryId; });

    // No node is selected yet, so a box is shown and no dialog opens.
    page.btnNewDtlClick();  // no node yet
    EXPECT_EQ(boxes.single().text, QStringLiteral("请选择的节点。"));
    boxes.clear();
    selectNode(page, "12");
    page.btnNewDtlClick();
    EXPECT_EQ(boxes.single().text, QStringLiteral("请选择末级节点。"));
    EXPECT_EQ(modal.shown, 0);
    // The edit click shows the leaf message; the delete click gives the usual refusal of a node
    // with a child.
    page.btnEditClick();  // a hospital node, tree focused: not here
    page.btnDelClick();   // has a child: the usual refusal
    EXPECT_EQ(boxes.texts(), QStringList({u"请选择末级节点。"_s, u"请先选择末级节点"_s}));
    EXPECT_EQ(modal.shown, 0);
    boxes.clear();

    // 7 is a leaf without records, yet a delete click on this page asks nothing and leaves scbz at
    // 0.
    selectNode(page, "7");
    page.btnDelClick();  // a leaf without doctors: still nothing deleted, nothing asked
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(scalarSql(u"select scbz from ys where id='7'"_s), QStringLiteral("0"));
    page.btnNewDtlClick();
    EXPECT_EQ(modal.shown, 1);
    EXPECT_EQ(category, QStringLiteral("7"));
}

// The ck rows all sit under the root, and 93 is soft-deleted. The flat page lists the two live
// ones and files a new record under "0" with path "0".
TEST_F(BaseTest, FlatPageListsEveryRecordAndFilesNewOnesUnderTheRoot) {
    execSql(u"insert into ck (id, did, bm, mc, flbz, sjid, sjids, scbz) values ('91', '900', 'C1', '一号仓', 0, '0', '0', 0), "
            "('92', '900', 'C2', '二号仓', 0, '0', '0', 0), ('93', '900', 'C3', '旧仓', 0, '0', '0', 1)"_s);
    TfrmTestCk page;
    page.initialize();
    EXPECT_TRUE(page.btnNewCls->isHidden());
    EXPECT_FALSE(page.btnNewDtl->isHidden());
    EXPECT_EQ(gridIds(page), ids({"91", "92"}));
    MessageRecorder boxes;
    ScriptedModal modal([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmBaseCodeEdit&>(d);
        dlg.FormShow();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("仓库新增"));
        dlg.edtBm->setText(QStringLiteral("C4"));
        dlg.edtMc->setText(QStringLiteral("三号仓"));
        dlg.btnOkClick();
    });
    page.btnNewDtlClick();
    EXPECT_EQ(scalarSql(u"select sjid || '|' || sjids || '|' || did from ck where bm='C4'"_s), QStringLiteral("0|0|900"));
    EXPECT_EQ(gridIds(page).size(), 3u);
}

TEST_F(BaseTest, CategoryButtonPicksFromATreeOfTheMasterDataPicker) {
    ensureSalesmanTables(*this);
    insertTree(*this, u"ry"_s);
    MessageRecorder boxes;
    TfrmBaseCodeEdit dlg;
    dlg.TableName = u"Ry"_s;
    dlg.CategoryId = dlg.CategoryPath = u"0"_s;
    dlg.SetupCaptions();
    bool picked = false;
    // edtflButtonClick opens the picker modally. The zero-delay timer runs inside that modal loop,
    // finds the visible picker among the top-level widgets, chooses the node and confirms.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* picker = qobject_cast<TfrmSelectBaseCode*>(w);
            if (!picker || !picker->isVisible())
                continue;
            // The grid is hidden because only a category, from the tree, is wanted.
            EXPECT_TRUE(picker->grd->isHidden());  // a category, from the tree only
            const auto found = picker->tvCls->findItems(u"浙江"_s, Qt::MatchContains | Qt::MatchRecursive);
            ASSERT_EQ(found.size(), 1);
            picker->tvCls->setCurrentItem(found.front());
            picker->BtOkClick();
            picked = true;
        }
    });
    // Returns once the picker closes. The dialog takes the chosen node's id, path and name.
    dlg.edtflButtonClick();
    EXPECT_TRUE(picked);
    EXPECT_EQ(dlg.CategoryId, QStringLiteral("1201"));
    EXPECT_EQ(dlg.CategoryPath, QStringLiteral("0.12.1201"));
    EXPECT_EQ(dlg.edtfl->text(), QStringLiteral("浙江"));
}

// No server is set, so the checks must refuse before any request. All failures are joined with
// \r\n in one warning. A code or name of only spaces counts as empty. The hospital is checked only
// for YS, where category "0" counts as missing.
TEST(BaseCodeEdit, SaveRefusesMissingCodeNameAndHospitalWithAllMessages) {
    EnsureQtApp();
    struct Case {
        const char* table;
        const char* category;
        const char* bm;
        const char* mc;
        const char* expected;
    } cases[] = {
        {"YS", "0", "", " ", "所属医院不能为空\r\n医生编码不能为空\r\n医生名称不能为空"},
        {"YS", "", "D1", "李医生", "所属医院不能为空"},
        {"Ry", "12", "  ", "张三", "业务员编码不能为空"},
        {"Ry", "0", "YW1", "", "业务员名称不能为空"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        MessageRecorder boxes;
        TfrmBaseCodeEdit dlg;
        dlg.TableName = QString::fromLatin1(c.table);
        dlg.CategoryId = QString::fromLatin1(c.category);
        dlg.SetupCaptions();
        dlg.edtBm->setText(QString::fromUtf8(c.bm));
        dlg.edtMc->setText(QString::fromUtf8(c.mc));
        dlg.btnOkClick();  // no server: nothing may be sent
        EXPECT_EQ(boxes.single().kind, ui::MessageKind::Warning);
        EXPECT_EQ(boxes.single().text, QString::fromUtf8(c.expected));
    }
}

TEST(BaseCodeEdit, CodeAndNameTypingLimitsCountGbkBytesByKeyAndByPaste) {
    EnsureQtApp();
    // Sends one key press per character, so the edit's typing limit is exercised rather than
    // setText.
    auto type = [](QWidget* w, const QString& s) {
        for (QChar c : s) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    };
    TfrmBaseCodeEdit record;
    TfrmBaseClassEdit category;
    // The code limit is 20 GBK bytes, counting a Chinese character as 2. Nine characters make 18,
    // 国 brings it to 20, and x would make 21, so it is dropped.
    for (TRzEdit* code : {record.edtBm, category.edtBm}) {
        code->setText(QStringLiteral("中文中文中文中文中")); // 18 bytes
        type(code, QStringLiteral("国x"));                    // 国 makes 20; x is dropped
        EXPECT_EQ(code->text(), QStringLiteral("中文中文中文中文中国"));
        code->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        // The paste replaces the selection and is cut to the first 20 letters.
        QTest::keyClick(code, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(code->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));  // exactly 20 kept
    }
    // The name limit is 100 bytes. 49 characters make 98, so of the three pasted characters only
    // the first fits.
    for (TRzEdit* name : {record.edtMc, category.edtMc}) {
        name->setText(QString(49, u'名'));  // 98 bytes
        name->end(false);
        name->PasteText(QStringLiteral("一二三"));
        EXPECT_EQ(name->text(), QString(49, u'名') + QStringLiteral("一"));
    }
    // The category field cannot be typed into.
    type(record.edtfl, QStringLiteral("abc"));
    // Key presses leave the category field empty; it changes only through the picker.
    EXPECT_TRUE(record.edtfl->text().isEmpty());
}

}  // namespace
