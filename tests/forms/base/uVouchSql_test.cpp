// Pure rules of the document editor base: stock groups and their SQL, import limits and product lines, the
// local names of downloaded files.
#include "forms/base/uVouchSql.h"

#include <gtest/gtest.h>

namespace {

// Lines are warehouse, product, batch, sl, saved sl. Lines with sl of 0 or less form no group: C
// and A/2. Net sums are 12/A/1: (5 - 0) + (3 - 1) = 7, B: 2 - 2 = 0, and 13/A/1: 1, in the order
// first seen.
TEST(VouchSql, StockGroupsSumNetQuantitiesInFirstSeenOrder) {
    const std::vector<StockLine> lines = {
        {"12", "A", "1", 5, 0}, {"12", "B", "1", 2, 2}, {"12", "A", "1", 3, 1}, {"13", "A", "1", 1, 0},
        {"12", "C", "1", 0, 4}, {"12", "A", "2", -1, 0},
    };
    const std::vector<TCheck_kc> g = StockGroups(lines);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].cpbm, "A");
    EXPECT_EQ(g[0].sl, 7);
    EXPECT_EQ(g[1].cpbm, "B");
    EXPECT_EQ(g[1].sl, 0);
    EXPECT_EQ(g[2].ckid, "13");
    EXPECT_EQ(g[2].sl, 1);

    // One select per group with positive net demand. idx is the group's index in the vector, so B
    // at index 1 is skipped and the parts are 0 and 2, joined by union all.
    EXPECT_EQ(CheckStockSql(g, "200"),
              " select 0 idx, count(*) cnt from kc where did='200' and ckid='12' and cpbm='A' and ph='1' and nvl(sl, 0)>=7"
              " union all "
              " select 2 idx, count(*) cnt from kc where did='200' and ckid='13' and cpbm='A' and ph='1' and nvl(sl, 0)>=1");
    // A single group with net 0 yields an empty statement.
    EXPECT_EQ(CheckStockSql({{"1", "x'y", "", 0}}, "200"), "");
    // An edit that returns less than its saved lines needs no stock, even where none is left.
    EXPECT_EQ(CheckStockSql({{"1", "A", "1", -2}}, "200"), "");
    // The shortage line names the product code and batch and ends with \r\n, so several can be
    // concatenated into one message.
    EXPECT_EQ(StockShortageLine(g[0]), "产品编码:A 批号:1 库存数量不足\r\n");
}

// Every value placed in a statement has its single quotes doubled.
TEST(VouchSql, ValuesAreQuotedInEveryStatement) {
    EXPECT_EQ(ScanSql("69'01", "200"), "{call qxrt.get_cpxx_by_txm('69''01','200')}");
    // The batch clause is added only when a batch is given.
    EXPECT_EQ(CurrentStockSql("200", "12", "S'1", ""),
              "select sum(sl) sl from kc  where did='200' and ckid='12' and cpbm='S''1'");
    EXPECT_EQ(CurrentStockSql("200", "12", "S1", "P1"),
              "select sum(sl) sl from kc  where did='200' and ckid='12' and cpbm='S1' and ph='P1'");
    // Product lines "0" add no cpx restriction; otherwise each line becomes a quoted item of an in
    // list.
    EXPECT_EQ(ImportNamesSql({"A", "B'"}, "0"), " select * from cp where  bm='A' union all  select * from cp where  bm='B'''");
    EXPECT_EQ(ImportNamesSql({"A"}, "1,2"), " select * from cp where  bm='A' and cpx in('1','2')");
    EXPECT_EQ(VoucherBarcodesSql("SHD", "9'9"), "select t.txm from SHDMX t   where t.SHDid='9''9' and length(t.txm)>0 ");
    EXPECT_EQ(ZjbgRequestInsert("200", "S1", "螺'钉", "77", "69"),
              "insert into zjbg_scjl(id, did, cpbm, mc, batchid, txm) values(xid.nextval, '200', 'S1', '螺''钉', '77', '69')");
    // The card number literal is upper-cased (kh-1 becomes KH-1), and the join compares both sides
    // upper-cased.
    EXPECT_EQ(ZjbgPairsSql({{"kh-1", "P'1"}, {"K2", "P2"}}),
              "select t.kh2 \"卡号\", t.ph2 \"批号\", z.* from (select 'KH-1' kh2, 'P''1' ph2 from dual union all "
              "select 'K2' kh2, 'P2' ph2 from dual) t left join zjbg z on upper(t.kh2) = upper(z.khao) and t.ph2 = z.ph");
    // With both flags false there is no DB% clause; with both true the statement ends with the
    // exclusion of DB% document numbers.
    EXPECT_TRUE(ErpCardSql({"6'9"}, false, false).contains("[批次条码] in ('6''9')"));
    EXPECT_FALSE(ErpCardSql({"69"}, false, false).contains("DB%"));
    EXPECT_TRUE(ErpCardSql({"69"}, true, true).endsWith(" and rk.[单据号] not like 'DB%'"));
}

// An error appears only when the last row number exceeds the limit by more than one. With 2000,
// the value 2001 passes and 2002 fails; likewise 5001 and 5002 with 5000.
TEST(VouchSql, ImportLimitAndProductLines) {
    struct Case {
        int last, limit;
        const char* error;
    } cases[] = {
        {0, 2000, ""}, {2000, 2000, ""}, {2001, 2000, ""}, {2002, 2000, "错误:最大行数2002>2000行"},
        {5001, 5000, ""}, {5002, 5000, "错误:最大行数5002>5000行"},
    };
    for (const Case& c : cases) EXPECT_EQ(ImportLimitError(c.last, c.limit), QString::fromUtf8(c.error)) << c.last;

    // "0" accepts any code. Spaces after the commas are ignored. "11" is a different line from 1,
    // so A1 is rejected there.
    EXPECT_TRUE(InProductLines("B1", "0"));
    EXPECT_TRUE(InProductLines("S1", "1,2"));
    EXPECT_TRUE(InProductLines("A1", "1, 2"));
    EXPECT_FALSE(InProductLines("C1", "1,2"));
    EXPECT_FALSE(InProductLines("A1", "11"));
}

// Only the part after the last slash or backslash is kept, and "..", "/srv/x/../", and
// "..\..\Windows\" all drop away. An empty result, a trailing separator, a drive prefix such as
// C:, or a tab yields an empty name.
TEST(VouchSql, ServerFileNamesBecomePlainNamesInsideTheFolder) {
    struct Case {
        const char* server;
        const char* plain;
    } cases[] = {
        {"a.pdf", "a.pdf"},
        {"D:\\QXRT\\zjbg\\77\\S1_P1.pdf", "S1_P1.pdf"},
        {"/srv/x/../b.pdf", "b.pdf"},
        {"..\\..\\Windows\\evil.pdf", "evil.pdf"},
        {"..", ""},
        {"dir\\", ""},
        {"C:evil.pdf", ""},
        {"", ""},
        {"a\tb.pdf", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PlainFileName(QString::fromUtf8(c.server)), QString::fromUtf8(c.plain)) << c.server;
    // LocalFileIn joins the plain name to the folder and returns empty when no plain name is left.
    EXPECT_EQ(LocalFileIn("/tmp/out", "..\\x.pdf"), "/tmp/out/x.pdf");
    EXPECT_EQ(LocalFileIn("/tmp/out", "..\\"), "");
    // FileNamePart replaces / and : with _, keeping the dots.
    EXPECT_EQ(FileNamePart("S1/../P:2"), "S1_.._P_2");
}

}  // namespace
