// The stock documents' SQL and rules: lists, deletes, saves, gain and loss, the transfer's warehouse kinds
// and the stocktake's barcode rows.
#include "stock/StockDocSql.h"

#include <gtest/gtest.h>

// The company id 2'00 is quoted as '2''00'. The from date compares at midnight, the to date up to
// 23:59:59, and an invalid QDate drops that bound. Opening stock outer-joins its line counts and
// sums and keeps lx=1.
TEST(StockDocSql, ListsOfTheCompanyInTheDateRange) {
    struct Case {
        const StockDocKind* kind;
        QDate from, to;
        QString sql;
    } cases[] = {
        {&OpeningStockKind(), QDate(2026, 12, 1), QDate(2026, 12, 31),
         "SELECT qczb.*, mx.jls, mx.sl, mx.je FROM QCZB,  (select zbid, count(*) jls, sum(sl) sl, sum(sl*jg) je from qckc "
         "where did='2''00' group by zbid) mx   WHERE qczb.lx=1 and qczb.id = mx.zbid(+) and  qczb.did='2''00' and "
         "qczb.rq>=to_date('20261201', 'yyyyMMdd') and qczb.rq<=to_date('20261231235959', 'yyyyMMddhh24miss') order by bm "},
        {&StocktakeKind(), QDate(), QDate(2026, 12, 31),
         "select pdd.*  from pdd  where  pdd.did='2''00' and pdd.rq<=to_date('20261231235959', 'yyyyMMddhh24miss') order by bm "},
        {&TransferKind(), QDate(2026, 12, 1), QDate(),
         "select dbd.*  from dbd  where  dbd.did='2''00' and dbd.rq>=to_date('20261201', 'yyyyMMdd') order by bm "},
    };
    // The table name in the failure message tells which kind failed.
    for (const Case& c : cases) EXPECT_EQ(StockListSql(*c.kind, "2'00", c.from, c.to), c.sql) << c.kind->Table.toStdString();
}

// Lines go before their header. Opening stock lines are also restricted to the company.
TEST(StockDocSql, DeletesTakeTheLinesFirst) {
    EXPECT_EQ(StockDeleteSql(OpeningStockKind(), "200", "9"),
              (QStringList{"delete from qckc where did='200' and zbid='9'", "delete from qczb where id='9'"}));
    EXPECT_EQ(StockDeleteSql(TransferKind(), "200", "9"),
              (QStringList{"delete from dbdmx where dbdid='9'", "delete from dbd where id='9'"}));
}

// Every text is quoted and NY is the voucher's year and month, 202612. Mode 0 inserts the header.
// In mode 1 the second statement clears the transfer's lines so they can be written again.
TEST(StockDocSql, SavesQuoteEveryValueAndPriceTheLines) {
    StockDocHeader h{"77", "PDD20261215001", QDate(2026, 12, 15), "o'k", "200", "4"};
    StockDocLine l;
    l.ckid = "12";
    l.cpbm = "C3001";
    l.ph = "C'1";
    l.sl = 5;
    l.sjsl = 2;
    l.pksl = 3;
    EXPECT_EQ(StockHeaderSaveSql(StocktakeKind(), h, 0),
              QStringList{"insert into pdd(id, did, zdrid, rq, NY, zdrq,  bm,  bz ) values('77','200','4',"
                          "to_date('20261215', 'yyyyMMdd'),202612,sysdate,'PDD20261215001','o''k')"});
    EXPECT_EQ(StockHeaderSaveSql(TransferKind(), h, 1).at(1), "delete from dbdmx where dbdid='77'");
    // The first line gets xh 1, and pysl is 0 because it was not set. The second statement prices
    // the line from cp.
    const QStringList lines = StockLinesSaveSql(StocktakeKind(), h, {l});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "insert into pddmx(id, ndyf, pddid, did,  xh, ckid,  cpbm,  ph, xlh, txm, scrq, yxq, sl, sjsl, pysl, "
                        "pksl, jg, ssjg, fhzbid)values(did.nextval,202612,'77','200',1,'12','C3001','C''1','','','','',5,2,0,"
                        "3,0,0,'')");
    EXPECT_TRUE(lines[1].startsWith("update pddmx set (jg, ssjg) = (select cp.jg, "));
    // Opening stock: ABC discount for unpriced lines, then the company price, then the price class.
    const QStringList qckc = StockLinesSaveSql(OpeningStockKind(), h, {l});
    // Four statements: the line insert, then the price updates.
    ASSERT_EQ(qckc.size(), 4);
    EXPECT_TRUE(qckc[0].endsWith("values(did.nextval,202612,'77','200',1,'12','C3001','C''1','','','','',5,0,1,'')"));
    EXPECT_TRUE(qckc[2].startsWith("update qckc set jg=(select jg from cpjg"));
    EXPECT_TRUE(qckc[3].contains("d.dcjgid=mx.jgid"));
}

// Stocktake numbers are counted per voucher day, from midnight of that day.
TEST(StockDocSql, NumberRules) {
    EXPECT_EQ(StockNumberRule(StocktakeKind(), "200", QDate(2026, 12, 14)).GroupCondition,
              " and trunc(rq)=to_date('20261214','yyyyMMdd')");
    // Opening stock counts the numbers that carry the server's date, whatever the voucher date.
    EXPECT_EQ(StockNumberRule(OpeningStockKind(), "200", QDate(2026, 12, 14)).GroupCondition,
              " and bm like 'QCKC' || to_char(sysdate, 'yyyyMMdd') || '%'");
}

// A count above the book is a gain of the difference; a count below it is a loss. Example: book 5,
// counted 2 gives a loss of 3 and no gain.
TEST(StockDocRules, GainAndLoss) {
    struct Case {
        int book, counted, gain, loss;
    } cases[] = {{5, 5, 0, 0}, {5, 7, 2, 0}, {5, 2, 0, 3}, {0, 3, 3, 0}, {2, 0, 0, 2}};
    for (const Case& c : cases) {
        const GainLoss g = StocktakeGainLoss(c.book, c.counted);
        EXPECT_EQ(g.pysl, c.gain) << c.book << "/" << c.counted;
        EXPECT_EQ(g.pksl, c.loss) << c.book << "/" << c.counted;
    }
}

// The reverse mapping puts a gain on the counted side and a loss on the book side, so a gain of 3
// becomes book 0 and counted 3. A gain and a loss together are refused, and no row is returned.
TEST(StockDocRules, StocktakeBarcodeRows) {
    struct Case {
        int gain, loss;
        bool refused;
        int book, counted;
    } cases[] = {{3, 0, false, 0, 3}, {0, 2, false, 2, 0}, {0, 0, false, 0, 0}, {3, 2, true, 0, 0}};
    for (const Case& c : cases) {
        const auto q = StocktakeBarcodeRow(c.gain, c.loss);
        ASSERT_EQ(!q, c.refused) << c.gain << "/" << c.loss;
        if (!q) continue;
        EXPECT_EQ(q->Book, c.book);
        EXPECT_EQ(q->Counted, c.counted);
    }
}

// A transfer passes when both warehouses are QXCK ones or both are plain. Mixing them is an error,
// and so is any JCKC warehouse, even between two of them. An empty target names the line number
// passed in but is not flagged as an error.
TEST(StockDocRules, TransferWarehouseKinds) {
    struct Case {
        const char *from, *to;
        QString text;
        bool error;
    } cases[] = {
        {"200QXCK", "200QXCK2", "", false},
        {"12", "13", "", false},
        {"200QXCK", "12", "器械仓库不能调拨", true},
        {"12", "200QXCK", "器械仓库不能调拨", true},
        {"12", "200JCKC", "代销库存不能调拨", true},
        {"200JCKC", "201JCKC", "代销库存不能调拨", true},
        {"12", "", "第3行，调入仓库不能为空", false},
    };
    for (const Case& c : cases) {
        const TransferRefusal r = TransferLineRefusal(c.from, c.to, 3);
        EXPECT_EQ(r.Text, c.text) << c.from << " -> " << c.to;
        EXPECT_EQ(r.IsError, c.error) << c.from << " -> " << c.to;
    }
}
