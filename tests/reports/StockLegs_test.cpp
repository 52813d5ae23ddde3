// The stock legs against the server's stock recalculation: composed over a company's whole history they
// give kc, row for row, for every demo company; and the leg texts carry the scope's conditions.
#include "common/StockLegs.h"

#include "server/uWebDbTool.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/support/StockFormula.h"

#include <algorithm>

namespace {

// Turning Transfers and OpeningStock off takes the scope from eight legs to five, and the class
// filter then lands on the first leg that remains.
TEST(StockLegs, TheScopeBoundsEveryMovementLegAndOnlyTheWarehouseBoundsOpeningStock)
{
    StockLegScope s;
    // The quote inside the company code comes back doubled, as '2''00', in every condition, so the
    // legs escape the literal.
    s.Company = QStringLiteral("2'00");
    s.FromMonth = 202401;
    // ToDate is compared against the last second of that day, so 2024-03-31 becomes
    // '20240331235959'.
    s.ToDate = QDate(2024, 3, 31);
    s.Warehouse = QStringLiteral("12");
    const std::vector<StockLeg> legs = StockLegs(s);
    ASSERT_EQ(legs.size(), 8u);
    // The opening-stock leg carries the company and the warehouse but neither FromMonth nor
    // ToDate.
    EXPECT_EQ(legs[0].From, QStringLiteral(" from qckc where (nvl(qckc.lx, 1)=1 or (qckc.lx=2 and qckc.zt=3)) and "
                                           "qckc.did='2''00' and qckc.ckid='12'"));
    EXPECT_EQ(legs[3].From, QStringLiteral(" from thd, thdmx where thdmx.thdid = thd.id and thd.did='2''00' and "
                                           "thdmx.did='2''00' and not exists (select r.id from fhd r where r.thsqdid = "
                                           "thd.id and r.lx = 3) and thdmx.ndyf>=202401 and thd.rq<=to_date("
                                           "'20240331235959', 'yyyyMMddhh24miss') and thdmx.ckid='12'"));
    EXPECT_EQ(legs[6].Warehouse, QStringLiteral("dbdmx.ckid2"));
    EXPECT_TRUE(legs[6].From.endsWith(QStringLiteral(" and dbdmx.ckid2='12'")));
    EXPECT_EQ(legs[5].SignedQuantity(), QStringLiteral("-pddmx.pksl"));

    s.Transfers = false;
    s.OpeningStock = false;
    s.Class = WarehouseClass::NoInstrumentNoConsignment;
    const std::vector<StockLeg> fewer = StockLegs(s);
    ASSERT_EQ(fewer.size(), 5u);
    // With the opening-stock leg gone, fewer[0] is the shdmx leg, and it gets both exclusion
    // patterns.
    EXPECT_TRUE(fewer[0].From.endsWith(QStringLiteral(" and shdmx.ckid not like '%QX%' and shdmx.ckid not like '%JCKC%'")));
}

using StockLegsServerTest = ReportsTest;

TEST_F(StockLegsServerTest, TheLegsOfTheWholeHistoryGiveTheRecalculatedStockOfEveryCompany)
{
    loginHeadOffice();
    for (const QString& company : {QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("201")}) {
        StockLegScope scope;
        scope.Company = company;
        data::Query q;
        // Only Company is set, so the balance covers the company's whole history in every
        // warehouse.
        q.SQL = QStringList{StockBalanceSql(scope)};
        WebDbTool->OpenSql(q);
        QStringList rows;
        // Each row becomes ckid,cpbm,ph,sl with an empty ph written as '-'. Both lists are sorted,
        // so the order of rows does not matter.
        for (q.First(); !q.Eof(); q.Next())
            rows << q.FieldByName(u"ckid").AsString() + u',' + q.FieldByName(u"cpbm").AsString() + u','
                    + (q.FieldByName(u"ph").AsString().isEmpty() ? QStringLiteral("-") : q.FieldByName(u"ph").AsString())
                    + u',' + q.FieldByName(u"sl").AsString();
        std::sort(rows.begin(), rows.end());
        QStringList stored = testsupport::StoredKc(*central, company).split(QStringLiteral(" | "), Qt::SkipEmptyParts);
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(rows, stored) << company.toStdString();
        // Guards against two empty lists passing as equal.
        EXPECT_FALSE(rows.isEmpty()) << company.toStdString();
    }
}

}  // namespace
