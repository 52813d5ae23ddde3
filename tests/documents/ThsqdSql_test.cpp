// Pure rules of the return requests: the number, the save statements, which actions a state allows, the
// acceptance day, the closed months, who may correct dates, and the setting that names them.
#include "documents/ThsqdSql.h"

#include "common/Settings.h"

#include "tests/platform/data/QtPrint.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The number is 'THD', today's date as yyyyMMdd, a three-digit sequence and '-' plus the company
// code. The sequence is the last three digits of the day's highest number for the dealer, plus
// one, with '00' put in front and the last three characters kept. For example, THD20261205007 as
// the highest gives 008. With no number yet that day, count(*) is 0 and the sequence is 001.
TEST(ThsqdSql, NumberCarriesTheCompanyCodeAfterTheDaysSequence) {
    const QString sql = DocNumberSql(ThsqdNumberRule("200", "JXS01"));
    EXPECT_EQ(sql,
              "select case when count(*) = 0 then 'THD'||to_char(sysdate, 'yyyyMMdd') || '001' || '-JXS01' else "
              "'THD'||to_char(sysdate, 'yyyyMMdd') || substr('00' || (substr( max(substr(bm, 1, 14)), -3) + 1), -3) || "
              "'-JXS01'     end   bm, nvl(substr(max(substr(bm, 1, 14)), -3) + 1, 1) seq from thd   where  did='200' and bm "
              "like 'THD' || to_char(sysdate, 'yyyyMMdd') || '%'");
    // Single quotes are doubled in the company code and in the dealer id, so each one stays inside
    // its literal.
    EXPECT_TRUE(DocNumberSql(ThsqdNumberRule("2'1", "O'K")).contains("'-O''K'"));
    EXPECT_TRUE(DocNumberSql(ThsqdNumberRule("2'1", "O'K")).contains("did='2''1'"));
}

// The reason holds a quote so that the escaping can be checked. The 5 December 2026 date gives
// both rq and the month value 202612 used as NY and ndyf.
ThsqdHeader Header() {
    ThsqdHeader h;
    h.Id = "77";
    h.DealerId = "200";
    h.OperatorId = "9";
    h.Date = QDate(2026, 12, 5);
    h.Number = "THD20261205001-JXS01";
    h.Reason = "破'损";
    h.Thlx = 2;
    h.ShrXm = "王";
    h.ShDz = "杭州";
    return h;
}

// A new save is one insert with did2 '0', state zt 1 and empty consignee phone, mobile and
// postcode. An edit updates the head and deletes all its lines, so the body statements write every
// line again.
TEST(ThsqdSql, SaveStatementsQuoteEveryValue) {
    const ThsqdHeader h = Header();
    EXPECT_EQ(ThsqdHeadSql(h, false),
              QStringList{"insert into thd(id, did,  did2, zdrid, rq, NY, zdrq,  bm,  bz, zt, thlx, shrxm, shrdh, shrsj, shyb, "
                          "shdz ) values('77','200','0','9',to_date('20261205', 'yyyyMMdd'),202612,sysdate,"
                          "'THD20261205001-JXS01','破''损',1,2,'王','','','','杭州')"});
    const QStringList edit = ThsqdHeadSql(h, true);
    ASSERT_EQ(edit.size(), 2);
    EXPECT_TRUE(edit[0].startsWith("update thd set  rq=to_date('20261205', 'yyyyMMdd'),NY=202612,zdrid='9',zdrq=sysdate,"
                                   "bz='破''损',thlx=2,bm='THD20261205001-JXS01'"));
    EXPECT_TRUE(edit[0].endsWith(" where id='77'"));
    EXPECT_EQ(edit[1], "delete from thdmx where thdid='77'");

    ThsqdLine l;
    l.Ckid = "12";
    l.Cpbm = "S1'001";
    l.Ph = "P1";
    l.Sl = 3;
    l.Ssjg = 10.5;
    // Two lines with the consignee remembered give two line inserts, one shrxx insert and three
    // price statements. Each insert leaves jg null, and the later update of thdmx fills in jg and
    // ssjg.
    const QStringList body = ThsqdBodySql(h, {l, l}, true);
    ASSERT_EQ(body.size(), 2 + 1 + 3);
    EXPECT_EQ(body[0],
              "insert into thdmx(id, ndyf, thdid, did, did2, xh, ckid, cpbm,  ph, xlh, txm, scrq, yxq, sl, jg, ssjg, lyid, lymxid, "
              "fhzbid)values(did.nextval,202612,'77','200','0',1,'12','S1''001','P1','','','','',3,null,10.5,'','','')");
    // The second line gets sequence number xh 2, counted by its position in the list.
    EXPECT_TRUE(body[1].contains(",2,'12',"));
    EXPECT_TRUE(body[2].startsWith("insert into shrxx"));
    EXPECT_TRUE(body[2].contains("shrxx.did='200'"));
    EXPECT_TRUE(body[3].contains("update thdmx set (jg, ssjg)"));
    EXPECT_TRUE(body[4].contains("cpjg"));
    EXPECT_TRUE(body[5].contains("dcjgmx"));
    // Another size remembers no consignee.
    EXPECT_EQ(ThsqdBodySql(h, {l}, false).filter("shrxx").size(), 0);
}

// To is widened to 23:59:59 of its day. The dealer code becomes a quoted like '%…%' pattern, and a
// dealer name that was never set adds no condition.
TEST(ThsqdSql, ListsAndActionsQuoteTheirValues) {
    XsThsqdFilter f;
    f.From = QDate(2026, 12, 1);
    f.To = QDate(2026, 12, 31);
    f.DealerCode = "J'X";
    f.Number = "THD";
    const QString xs = XsThsqdListSql("0", f);
    EXPECT_TRUE(xs.contains("thd.rq>=to_date('20261201', 'yyyyMMdd')"));
    EXPECT_TRUE(xs.contains("thd.rq<=to_date('20261231235959', 'yyyyMMddhh24miss')"));
    EXPECT_TRUE(xs.contains(" and dealer.bm like '%J''X%'"));
    EXPECT_TRUE(xs.contains(" and thd.bm like '%THD%'"));
    EXPECT_FALSE(xs.contains("dealer.mc like"));
    EXPECT_TRUE(xs.contains("where did2='0' group by thdid"));
    // Empty dates add no date condition at all.
    EXPECT_FALSE(CgThsqdListSql("200", {}, {}).contains("thd.rq"));
    // The packing list's id is quoted like every other.
    EXPECT_EQ(ThsqdPackingSql("1 or 1=1")[1], "select sum(sl) slhj from thdmx where thdid='1 or 1=1'");
    EXPECT_TRUE(ThsqdPackingSql("x'")[0].contains("thdid='x'''"));
    // Reversal is a stored-procedure call with the id quoted.
    EXPECT_EQ(ThsqdReverseSql("5'"), "call qxrt.thd_ch('5''')");
    // The first date's month goes into ndyf and the second date's month into slndyf, as 202611 and
    // '202612' here.
    EXPECT_EQ(ThsqdRedateSql("5", "N'1", QDate(2026, 11, 30), QDate(2026, 12, 2))[1],
              "update thdmx set ndyf=202611,slndyf='202612' where thdid='5'");
}

// An empty refusal text means the action is allowed. The states are zt 1 applied, 2 accepted, 7
// reversed, and zt 0 with hzbz 1 for a red document. Only the case of reversing an already
// reversed document that has a red number is flagged as an error, and its text names that number.
TEST(ThsqdSql, StateDecidesEachAction) {
    using A = ThsqdAction;
    struct Row {
        A action;
        int zt, hzbz;
        const char* red;
        const char* ret;
        const char* text;
        bool error;
    };
    const Row rows[] = {
        {A::Delete, 1, 0, "", "", "", false},
        {A::Delete, 2, 0, "", "", "该退货申请单已经同意退货,不能删除", false},
        {A::Delete, 7, 0, "R1", "", "该退货申请单已经已冲红,不能删除", false},
        {A::Delete, 0, 1, "", "", "红字退货申请单不能删除", false},
        {A::Reverse, 1, 0, "", "", "", false},
        {A::Reverse, 2, 0, "", "", "已经受理不能冲红", false},
        {A::Reverse, 0, 1, "", "", "不能对红字退货单进行冲红", false},
        {A::Reverse, 7, 0, "R1", "", "该退货单已经被冲红，冲红单号为:R1", true},
        {A::Reverse, 7, 0, "", "", "已经冲红不能操作", false},
        {A::Accept, 1, 0, "", "", "", false},
        {A::Accept, 2, 0, "", "", "已经是同意状态", false},
        {A::Accept, 7, 0, "R1", "", "已经冲红不能操作", false},
        {A::Accept, 0, 1, "", "", "红字退货申请单不能受理", false},
        {A::Undo, 2, 0, "", "", "", false},
        {A::Undo, 1, 0, "", "", "已经是申请状态", false},
        {A::Undo, 7, 0, "R1", "", "已经冲红不能操作", false},
        {A::Undo, 0, 1, "", "", "已经是申请状态", false},
        {A::Undo, 2, 0, "", "FHD1", "该退货申请单已经生成采购退货单FHD1,不能撤消同意退货", false},
        {A::Redate, 2, 0, "", "", "", false},
        {A::Redate, 1, 0, "", "", "还没有受理", false},
        {A::Redate, 7, 0, "R1", "", "已经冲红不能操作", false},
        {A::Redate, 0, 1, "", "", "还没有受理", false},
    };
    const QHash<int, QString> names{{0, "红字冲销"}, {1, "已申请"}, {2, "同意退货"}, {7, "已冲红"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.action) << " zt " << r.zt);
        ThsqdState s;
        s.Zt = r.zt;
        s.Hzbz = r.hzbz;
        s.Ztmc = names.value(r.zt);
        s.RedNumber = QString::fromUtf8(r.red);
        s.ReturnNumber = QString::fromUtf8(r.ret);
        const ThsqdRefusal refusal = ThsqdStateRefusal(r.action, s);
        EXPECT_EQ(refusal.Text, QString::fromUtf8(r.text));
        EXPECT_EQ(refusal.Error, r.error);
    }
}

// Only calendar days count: a document date earlier in the same day, or on an earlier day, is
// accepted, while any time on a later day is refused. A null date is never accepted.
TEST(ThsqdSql, AcceptanceComparesCalendarDays) {
    const QDateTime morning(QDate(2026, 12, 15), QTime(9, 0)), afternoon(QDate(2026, 12, 15), QTime(13, 0));
    const QDateTime today(QDate(2026, 12, 15), QTime(0, 0)), tomorrow(QDate(2026, 12, 16), QTime(0, 0));
    EXPECT_TRUE(ThsqdDateAcceptable(today, morning));
    EXPECT_TRUE(ThsqdDateAcceptable(QDateTime(QDate(2026, 11, 30), QTime(23, 0)), morning));
    EXPECT_FALSE(ThsqdDateAcceptable(tomorrow, morning));
    EXPECT_FALSE(ThsqdDateAcceptable(tomorrow, afternoon));
    EXPECT_FALSE(ThsqdDateAcceptable(QDateTime(), afternoon));
}

// A date's month is open only when it is later than both the closed month and the stock-closing
// month. For example, 31 December 2026 with stock closed at 202610 but the books closed at 202612
// is shut. A month equal to either closing is shut, and a null date is never open.
TEST(ThsqdSql, MonthIsOpenOnlyAfterBothClosings) {
    struct Row {
        QDate date;
        int closed, stock;
        bool open;
    };
    const Row rows[] = {{QDate(2026, 12, 1), 202611, 202611, true}, {QDate(2026, 11, 30), 202611, 0, false},
                        {QDate(2026, 11, 30), 0, 202611, false},    {QDate(2026, 12, 31), 202612, 202610, false},
                        {QDate(2027, 1, 1), 202612, 202612, true},  {QDate(), 0, 0, false}};
    for (const Row& r : rows) EXPECT_EQ(MonthOpen(r.date, r.closed, r.stock), r.open) << r.date.toString().toStdString();
}

// The setting defaults to an empty list. Loading splits it on commas, trims the names and drops
// the empty entries.
TEST(ThsqdSql, AcceptanceDateOperatorsComeFromTheSettings) {
    EXPECT_TRUE(InstallSettings::defaults().AcceptanceDateOperators.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[install]\r\nAcceptanceDateOperators=Admin, zhang ,,li\r\n");
    f.close();
    const QStringList names = InstallSettings::load(path).AcceptanceDateOperators;
    EXPECT_EQ(names, (QStringList{"Admin", "zhang", "li"}));
    // MayRedate needs its flag set and the operator's name in the list. An empty name is refused
    // even when the list holds an empty entry.
    EXPECT_TRUE(MayRedate(true, "zhang", names));
    EXPECT_FALSE(MayRedate(false, "zhang", names));
    EXPECT_FALSE(MayRedate(true, "wang", names));
    EXPECT_FALSE(MayRedate(true, "", QStringList{""}));
}

}  // namespace
