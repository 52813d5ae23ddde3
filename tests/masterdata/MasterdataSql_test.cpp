// Exact SQL of the master-data builders: operators and rights, notices, the system-log query, warehouses
// and delivery addresses. Every case quotes a value with a single quote in it somewhere.
#include "masterdata/CkSql.h"
#include "masterdata/CzySql.h"
#include "masterdata/ShdzSql.h"
#include "masterdata/TzggSql.h"
#include "masterdata/XtrzSql.h"

#include "tests/masterdata/SqlLogLine.h"

#include <gtest/gtest.h>

namespace {

using sqltest::log;
using sqltest::session;

// One named check of a builder. actual holds the statements a builder returned, and a
// single-statement builder is wrapped in a one-element list. expected holds the exact text those
// statements must equal, down to doubled spaces.
struct SqlCase {
    const char* name;
    QStringList actual;
    QStringList expected;
};

// Compares each case's lists whole, so the count and order of statements matter as well as their
// text. SCOPED_TRACE attaches the case name to a failure so it can be found in a long table.
// EXPECT_EQ is nonfatal, so one failing case does not stop the later ones.
void expectCases(const std::vector<SqlCase>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(CzySql, ListsRightsPasswordsAndSaves)
{
    // add leaves Mode unset, and the expected output for it is an insert. Its code starts with a
    // space and holds a quote: the expected SQL keeps the space and doubles the quote, so the
    // builders escape values but do not trim them.
    OperatorRecord add;
    add.DealerId = QStringLiteral("200");
    add.Code = QStringLiteral(" o'k");
    add.Name = QStringLiteral("张三");
    add.CategoryId = QStringLiteral("0");
    add.CategoryPath = QStringLiteral("0");
    add.CodeCipher = QStringLiteral("859A0D777EAABF29");
    OperatorRecord edit = add;
    edit.Mode = 1;
    edit.TableName = QStringLiteral("Czy");
    edit.RecordId = QStringLiteral("501");
    // edit clears CategoryId, so the expected update writes sjid='' while sjids keeps the copied
    // '0'. The update uses TableName "Czy" as given, but the log line still names czy.
    edit.CategoryId = QString();
    // The rights query outer-joins the menu table to the operator's grants, so every menu row
    // comes back and czyid is filled only where a right is granted. The dealer form (false) also
    // drops codes starting with 99. Saving rights always deletes first and then inserts one row
    // per code, so an empty list clears every grant. The code count adds id<>'501' only in mode 1,
    // so an edited operator does not collide with its own code.
    expectCases({
        {"operators", {SelectOperatorsSql(QStringLiteral("2'0"))},
         {QStringLiteral("select * from czy where did='2''0' and flbz=0 and scbz=0 and glybz=0  and bm<>'tsczy' order by bm")}},
        {"rights, dealer", {SelectRightsSql(QStringLiteral("501"), false)},
         {QStringLiteral("select xtcd.*, czyqx.czyid from xtcd, czyqx where  xtcd.bm = czyqx.cdbm(+) and czyqx.czyid(+)='501'"
                         " and xtcd.bm not like '99%' order by xtcd.bm")}},
        {"rights, head office", {SelectRightsSql(QStringLiteral("501"), true)},
         {QStringLiteral("select xtcd.*, czyqx.czyid from xtcd, czyqx where  xtcd.bm = czyqx.cdbm(+) and czyqx.czyid(+)='501'"
                         " order by xtcd.bm")}},
        {"save rights", SaveRightsSql(QStringLiteral("501"), {QStringLiteral("01"), QStringLiteral("0101")}),
         {QStringLiteral("delete from czyqx where czyid='501'"),
          QStringLiteral("insert into czyqx(czyid, cdbm) values('501','01')"),
          QStringLiteral("insert into czyqx(czyid, cdbm) values('501','0101')")}},
        {"save no rights", SaveRightsSql(QStringLiteral("501"), {}), {QStringLiteral("delete from czyqx where czyid='501'")}},
        {"reset", ResetPasswordSql(QStringLiteral("501"), QStringLiteral("859A0D777EAABF29"), session()),
         {QStringLiteral("update czy set mm='859A0D777EAABF29' where id='501'"), log("操作员重置密码", "501", "czy")}},
        {"change", ChangePasswordSql(QStringLiteral("4"), QStringLiteral("AB"), session()),
         {QStringLiteral("update czy set mm='AB' where id='4'"), log("修改密码", "4", "czy")}},
        {"count new", {OperatorCodeCountSql(QStringLiteral("200"), QStringLiteral("o'k"), 0, QStringLiteral("501"))},
         {QStringLiteral("select count(*) cnt from czy where did='200' and bm='o''k'")}},
        {"count edit", {OperatorCodeCountSql(QStringLiteral("200"), QStringLiteral("ok"), 1, QStringLiteral("501"))},
         {QStringLiteral("select count(*) cnt from czy where did='200' and bm='ok' and id<>'501'")}},
        {"insert", SaveOperatorSql(add, session()),
         {QStringLiteral("insert into czy(id, did, bm, mc, flbz, sjid, sjids, scbz, glybz, mm ) values(bid.nextval, "
                         "'200',' o''k','张三',0,'0','0',0,0,'859A0D777EAABF29')"),
          log("新增操作员", "", "czy")}},
        {"update", SaveOperatorSql(edit, session()),
         {QStringLiteral("update Czy set  sjid='', sjids = '0', bm=' o''k', mc='张三' where id='501'"),
          log("修改操作员", "501", "czy")}},
    });
}

// The code is checked before the name, and a value holding only a space or a tab counts as empty.
// A name with a leading space passes. The first argument is the caption that opens each message.
TEST(CzySql, CodeBeforeNameBothTrimmed)
{
    EXPECT_EQ(CheckOperator(QStringLiteral("操作员"), QStringLiteral(" "), QString()), QStringLiteral("操作员编码不能为空"));
    EXPECT_EQ(CheckOperator(QStringLiteral("操作员"), QStringLiteral("QX1"), QStringLiteral("\t")), QStringLiteral("操作员名称不能为空"));
    EXPECT_EQ(CheckOperator(QStringLiteral("操作员"), QStringLiteral("QX1"), QStringLiteral(" 甲")), QString());
}

// A two-character code opens a group. A later row joins the current group only when its code
// contains the group's code: "0801" under 07 is dropped, while "9907" is kept because it contains
// "07". Rows that come before any group are dropped.
TEST(CzySql, RightsTreeGroupsByTwoCharacterCodes)
{
    const std::vector<MenuEntry> rows = {
        {QStringLiteral("0001"), QStringLiteral("孤儿"), true},  // before any group: left out
        {QStringLiteral("01"), QStringLiteral("基础档案设置"), true},
        {QStringLiteral("0101"), QStringLiteral("仓库设置"), true},
        {QStringLiteral("0105"), QStringLiteral("收货地址"), false},
        {QStringLiteral("07"), QStringLiteral("采购管理"), false},
        {QStringLiteral("0801"), QStringLiteral("收货单"), true},  // not under 07: left out
        {QStringLiteral("9907"), QStringLiteral("含07"), false},   // contains 07: a child
    };
    const auto tree = BuildRightsTree(rows);
    // The expected result is two groups: 01 holding 0101 and 0105, and 07 holding only 9907. Each
    // item's granted flag comes from the row's third value.
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_EQ(tree[0].group.bm, QStringLiteral("01"));
    ASSERT_EQ(tree[0].items.size(), 2u);
    EXPECT_TRUE(tree[0].items[0].granted);
    EXPECT_FALSE(tree[0].items[1].granted);
    ASSERT_EQ(tree[1].items.size(), 1u);
    EXPECT_EQ(tree[1].items[0].bm, QStringLiteral("9907"));

    // RightsNodeText puts the code in 【】 before the name. RightsNodeCode reads back the text
    // between the first 【 and the first 】, so a later bracketed word in the name is ignored, and
    // text without brackets gives an empty string.
    EXPECT_EQ(RightsNodeText(tree[0].items[0]), QStringLiteral("【0101】仓库设置"));
    EXPECT_EQ(RightsNodeCode(QStringLiteral("【0101】仓库设置")), QStringLiteral("0101"));
    EXPECT_EQ(RightsNodeCode(QStringLiteral("【99】后台【管理】")), QStringLiteral("99"));
    EXPECT_EQ(RightsNodeCode(QStringLiteral("no brackets")), QString());
}

// By the expected SQL, a record's third and fourth values become bt and nr, and its last value,
// Live, decides scbz: false writes 1 and true writes 0. The text keeps its CR LF as is, and only
// its quote is doubled.
TEST(TzggSql, ListEditAndDelete)
{
    NoticeRecord add{0, QString(), QStringLiteral("It's"), QStringLiteral("a\r\nb'c"), false};
    NoticeRecord live = add;
    live.Live = true;
    NoticeRecord edit{1, QStringLiteral("7"), QStringLiteral("t"), QStringLiteral("n"), false};
    // The list maps scbz=1 to '否' in an sfyx column and sorts by to_number(id), so id 10 comes
    // before 9 rather than sorting as text. "new live" checks only the first statement, because
    // its log line matches the withdrawn case.
    expectCases({
        {"list", {SelectNoticesSql()},
         {QStringLiteral("select tzgg.*, case when tzgg.scbz=1 then '否' else '是' end sfyx from Tzgg order by to_number(id) desc ")}},
        {"load", {SelectNoticeSql(QStringLiteral("7"))}, {QStringLiteral("select * from tzgg where id='7'")}},
        {"new withdrawn", SaveNoticeSql(add, session()),
         {QStringLiteral("insert into tzgg(id, bt, nr, fbrq, scbz) values(bid.nextval,'It''s','a\r\nb''c',sysdate,1)"),
          log("新增通知公告", "", "tzgg")}},
        {"new live", {SaveNoticeSql(live, session()).first()},
         {QStringLiteral("insert into tzgg(id, bt, nr, fbrq, scbz) values(bid.nextval,'It''s','a\r\nb''c',sysdate,0)")}},
        {"edit withdrawn", SaveNoticeSql(edit, session()),
         {QStringLiteral("update tzgg set  bt = 't', nr = 'n', scbz=1  where id='7'"), log("修改通知公告", "7", "tzgg")}},
        {"delete", DeleteNoticeSql(QStringLiteral("7"), session()),
         {QStringLiteral("delete from tzgg where id = '7'"), log("删除通知公告", "7", "tzgg")}},
    });
}

TEST(XtrzSql, FiltersByCompanyDatesAndOutsideWarehouseAdministration)
{
    // The log joins dealer but outer-joins czy, so a log row whose operator id has no czy row
    // still appears, with an empty czymc.
    const QString head = QStringLiteral("select x.*, d.bm dbm, d.mc dmc, czy.mc czymc from xtrz x, dealer d, czy where "
                                        "x.did = d.id and x.czyid = czy.id(+)");
    const QString tail = QStringLiteral(" order by czsj desc ");
    // The end date is widened to 23:59:59, so the whole last day counts, while the start date
    // compares from midnight. An empty company or a null date adds no condition. The last field
    // adds d.wkbz=1 only when it is "1".
    const QDate d1(2026, 1, 5), d2(2026, 12, 31);
    expectCases({
        {"nothing", {SelectSysLogSql({QString(), {}, {}, QStringLiteral("0")})}, {head + tail}},
        {"company", {SelectSysLogSql({QStringLiteral("2'00"), {}, {}, QStringLiteral("0")})},
         {head + QStringLiteral(" and x.did='2''00'") + tail}},
        {"range", {SelectSysLogSql({QString(), d1, d2, QStringLiteral("0")})},
         {head + QStringLiteral(" and x.czsj>=to_date('20260105', 'yyyyMMdd') and x.czsj<=to_date('20261231235959', "
                                "'yyyyMMddhh24miss')") + tail}},
        {"administration", {SelectSysLogSql({QStringLiteral("200"), {}, d2, QStringLiteral("1")})},
         {head + QStringLiteral(" and x.did='200' and x.czsj<=to_date('20261231235959', 'yyyyMMddhh24miss') and "
                                "d.wkbz=1") + tail}},
    });
}

TEST(CkSql, SystemWarehousesCodesAndTheOneDefault)
{
    struct IdCase {
        const char* id;
        bool system;
    };
    // Matching is case-sensitive: the lowercase forms of "200QXCK" and "200JCKC" are not system
    // warehouses.
    for (const auto& c : {IdCase{"200QXCK", true}, IdCase{"QX", true}, IdCase{"200JCKC", true}, IdCase{"200qxck", false},
                          IdCase{"200jckc", false}, IdCase{"JCK", false}, IdCase{"12", false}})
        EXPECT_EQ(IsSystemWarehouse(QString::fromLatin1(c.id)), c.system) << c.id;
    struct CheckCase {
        const char* code;
        const char* name;
        const char* message;
    };
    // Checks run in order: empty code, then empty name, then the code rule. The code rule is also
    // case-sensitive, since "AQXB" is refused and "aqxb" passes. A code with a leading space is
    // accepted.
    for (const auto& c : {CheckCase{"  ", "", "仓库编码不能为空"}, CheckCase{"01", " ", "仓库名称不能为空"},
                          CheckCase{"AQXB", "甲", "仓库编码错误"}, CheckCase{"aqxb", "甲", ""},
                          CheckCase{" 01", "甲", ""}}) {
        EXPECT_EQ(CheckWarehouse(QStringLiteral("仓库"), QString::fromUtf8(c.code), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.message))
            << c.code;
    }

    WarehouseRecord add;
    add.DealerId = QStringLiteral("200");
    add.Code = QStringLiteral(" 0'3");
    add.Name = QStringLiteral("三号仓");
    add.CategoryId = QStringLiteral("0");
    add.CategoryPath = QStringLiteral("0");
    // Making a warehouse the default first clears mrbz on the dealer's other warehouses, and that
    // statement runs before the insert or update, so at most one default remains. When editing,
    // the reset skips the edited record itself with id<>'13'. A non-default save emits no reset at
    // all.
    WarehouseRecord addDefault = add;
    addDefault.Default = true;
    WarehouseRecord edit = addDefault;
    edit.Mode = 1;
    edit.RecordId = QStringLiteral("13");
    WarehouseRecord editPlain = edit;
    editPlain.Default = false;
    const QString insert = QStringLiteral("insert into Ck(id, did, bm, mc, flbz, sjid, sjids, scbz,mrbz ) values(bid.nextval, "
                                          "'200',' 0''3','三号仓',0,'0','0',0,%1)");
    const QString update = QStringLiteral("update Ck set  sjid='0', sjids = '0', bm=' 0''3', mc='三号仓', mrbz=%1 where id='13'");
    expectCases({
        {"new", SaveWarehouseSql(add, session()), {insert.arg(0), log("新增仓库", "", "ck")}},
        {"new default", SaveWarehouseSql(addDefault, session()),
         {QStringLiteral("update Ck set mrbz=0 where did='200' and mrbz=1"), insert.arg(1), log("新增仓库", "", "ck")}},
        {"edit default", SaveWarehouseSql(edit, session()),
         {QStringLiteral("update Ck set mrbz=0 where did='200' and mrbz=1 and id<>'13'"), update.arg(1),
          log("修改仓库", "13", "ck")}},
        {"edit plain", SaveWarehouseSql(editPlain, session()), {update.arg(0), log("修改仓库", "13", "ck")}},
    });
}

TEST(ShdzSql, CheckAndStatements)
{
    const ConsigneeRecord full{QStringLiteral("王'五"), QStringLiteral("杭州"), QStringLiteral("0571"), QStringLiteral("139"),
                               QStringLiteral("310000")};
    // Only truly empty fields fail, so a record of spaces passes. Messages come in a fixed order
    // (name, phone, mobile, postcode, address), each ending in a newline. The record's own order
    // is name, address, phone, mobile, postcode, which is why an empty second and fourth field
    // report the mobile before the address.
    EXPECT_EQ(CheckConsignee(full), QString());
    EXPECT_EQ(CheckConsignee({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                              QStringLiteral(" ")}),
              QString());  // blanks pass: emptiness only
    EXPECT_EQ(CheckConsignee({}), QStringLiteral("收货人姓名不能为空\n电话不能为空\n手机不能为空\n邮编不能为空\n收货地址不能为空\n"));
    EXPECT_EQ(CheckConsignee({QStringLiteral("a"), QString(), QStringLiteral("c"), QString(), QStringLiteral("e")}),
              QStringLiteral("手机不能为空\n收货地址不能为空\n"));
    // The expected update begins with a space, and the comparison keeps it, because it is exact.
    expectCases({
        {"insert", {InsertConsigneeSql(QStringLiteral("200"), full)},
         {QStringLiteral("insert into shrxx(id,  scbz, flbz, did, shrxm, shdz, dh, sj, yb) values(bid.nextval,0,0,'200',"
                         "'王''五','杭州','0571','139','310000')")}},
        {"update", {UpdateConsigneeSql(QStringLiteral("9"), full)},
         {QStringLiteral(" update shrxx set  shrxm='王''五', shdz='杭州', dh='0571', sj='139', yb='310000' where id='9'")}},
        {"delete", {DeleteConsigneeSql(QStringLiteral("9"))}, {QStringLiteral("delete from shrxx where id='9'")}},
    });
}

}  // namespace
