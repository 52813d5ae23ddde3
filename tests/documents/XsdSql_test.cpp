// Sales-note rules and statements: the number prefix, the month-end rule, and a re-save that keeps the
// saved lines in place.
#include "documents/XsdSql.h"

#include <gtest/gtest.h>

namespace {

// Outside warehouses get 'company code-XSD' as the prefix, and others get plain XSD. The group
// condition counts the sequence only among sales notes of kind 1 or 2 dated that day.
TEST(XsdNumber, PrefixWithTheCompanyCodeOnlyForOutsideWarehouses) {
    const DocNumberRule ow = XsdNumberRule("100", "WK01", true, QDate(2026, 3, 9));
    EXPECT_EQ(ow.Prefix, "WK01-XSD");
    EXPECT_EQ(ow.Table, "xsd");
    EXPECT_TRUE(ow.GroupCondition.startsWith(" and lx in (1,2) and trunc(rq)=to_date('20260309'"));
    EXPECT_EQ(XsdNumberRule("200", "JXS01", false, QDate(2026, 3, 9)).Prefix, "XSD");
}

// Blocking happens on the last two days of a month, only at head-level outside warehouses, and
// never for the customer id given as the exempt one. In 2026, 28 February is the last day and is
// blocked. In 2028, 29 February is the last day, so the 28th is blocked and the 27th is not.
TEST(XsdMonthEnd, LastTwoDaysBlockHeadLevelOutsideWarehouses) {
    struct Row {
        QDate day;
        bool headOw;
        const char* customer;
        bool blocked;
    };
    const Row rows[] = {
        {QDate(2026, 3, 31), true, "200", true},      {QDate(2026, 3, 30), true, "200", true},
        {QDate(2026, 3, 29), true, "200", false},     {QDate(2026, 2, 28), true, "200", true},
        {QDate(2028, 2, 28), true, "200", true},      {QDate(2028, 2, 27), true, "200", false},
        {QDate(2026, 3, 31), true, "5769936", false}, {QDate(2026, 3, 31), false, "200", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(MonthEndBlocked(QDateTime(r.day, QTime(9, 0)), r.headOw, QString::fromLatin1(r.customer), "5769936"),
                  r.blocked)
            << r.day.toString(Qt::ISODate).toStdString() << " " << r.customer;
}

// The sales note is tied to shipment 20301, and that shipment's id drives the delete and the fhdmx
// and fhfy updates.
XsdHeader Header() {
    XsdHeader h;
    h.Id = "800";
    h.DealerId = "100";
    h.CustomerId = "200";
    h.OperatorId = "3";
    h.Date = QDate(2026, 3, 9);
    h.Number = "WK01-XSD20260309001";
    h.FhdId = "20301";
    h.FhdBm = "WK01-FHD20260301001";
    return h;
}

// An unset surgery count is written as null, and a set one as a bare numeral. A new save first
// deletes any sales note of the same dealer for the same shipment.
TEST(XsdSave, SurgeryCountIsANumeralOrNull) {
    XsdHeader h = Header();
    EXPECT_TRUE(XsdHeadSql(h, false).last().endsWith(",'WK01-FHD20260301001',null,'')"));
    EXPECT_TRUE(XsdHeadSql(h, true).first().endsWith(",ssts=null where id='800'"));
    h.Ssts = 2;
    EXPECT_TRUE(XsdHeadSql(h, false).last().endsWith(",'WK01-FHD20260301001',2,'')"));
    EXPECT_EQ(XsdHeadSql(h, false).first(), "delete from xsd where did='100' and fhdid='20301'");
}

// On a re-save, the saved lines that are no longer kept are deleted by id, and each kept line is
// updated in place by id and xsdid. A line without an id is inserted with its position as xh, here
// 2.
TEST(XsdSave, ResaveUpdatesSavedLinesInPlace) {
    XsdLine kept;
    kept.Id = "810";
    kept.Ckid = "11";
    kept.Cpbm = "S1002";
    kept.Sl = 4;
    kept.Ssjg = 757.24;
    kept.FhdmxId = "20311";
    XsdLine added = kept;
    added.Id.clear();
    const QStringList edit = XsdBodySql(Header(), {kept, added}, true);
    ASSERT_GE(edit.size(), 3);
    EXPECT_EQ(edit[0], "delete from xsdmx where xsdid='800' and id not in ('810')");
    EXPECT_EQ(edit[1], "update xsdmx set ndyf=202603, did2='200', xh=1, ckid='11', sl=4, jg=null, ssjg=757.24, lx=1 "
                       "where id='810' and xsdid='800'");
    EXPECT_TRUE(edit[2].startsWith("insert into xsdmx("));
    EXPECT_TRUE(edit[2].contains(",2,'11','S1002',"));
    // A fresh save inserts the lines and then sets each fhdmx xssl to the summed xsdmx quantity
    // per fhdmxid of that shipment. It links the shipment's fhfy rows to the note and ends by
    // writing the head totals.
    const QStringList fresh = XsdBodySql(Header(), {added}, false);
    EXPECT_TRUE(fresh[0].startsWith("insert into xsdmx("));
    EXPECT_TRUE(fresh[1].startsWith("update fhdmx set xssl= (select sl from (select fhdmxid, sum(sl) sl from xsdmx where  "
                                    "fhdid='20301' and did='100' group by fhdmxid)"));
    EXPECT_EQ(fresh[3], "update fhfy set xsdid='800' where fhdid='20301'");
    EXPECT_TRUE(fresh.last().startsWith("update xsd set (SLSUM, JESUM)"));
}

}  // namespace
