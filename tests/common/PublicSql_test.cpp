/*
 * Pins the exact SQL text that the statement builders produce for system-log inserts, stock
 * requests, sequence reads and import checks. It also pins the verdict that JudgeImportCheck
 * derives from the per-line counts those checks return. Every value spliced into a statement has
 * its single quotes doubled, so A'2 becomes 'A''2'. BuildImportCheckSql turns import lines into
 * one product query and one barcode query. JudgeImportCheck reads their count rows in the same
 * line order to build one message plus a mark for each line.
 */
#include "common/PublicSql.h"

#include <gtest/gtest.h>

TEST(SysLogLine, ExactStatement)
{
    // Each case pairs a named log entry with the one statement SysLogLine must produce; the name
    // only labels a failure.
    struct Case {
        const char* name;
        SysLogEntry entry;
        QString sql;
    } cases[] = {
        {"login, no document",
         {"105", QStringLiteral("系统登录"), "10.1.2.3", "", "", "", "1.0.0.1", "0A1B2C3D4E5F", "77"},
         QStringLiteral("insert into xtrz (id, did, cz, ip, dyid, dydjbm, bmc, czsj, appversion, mac, extinfo, czyid) "
                        "values(xid.nextval, '105','系统登录','10.1.2.3','','','',sysdate,'1.0.0.1','0A1B2C3D4E5F',"
                        "'123456789012345678901234567','77')")},
        {"document and quotes doubled",
         {"0", "del 'x'", "", "9001", "FHD2024'1", "fhd", "", "", "1"},
         QStringLiteral("insert into xtrz (id, did, cz, ip, dyid, dydjbm, bmc, czsj, appversion, mac, extinfo, czyid) "
                        "values(xid.nextval, '0','del ''x''','','9001','FHD2024''1','fhd',sysdate,'','',"
                        "'123456789012345678901234567','1')")},
    };
    // Entry fields map in order to did, cz, ip, dyid, dydjbm, bmc, appversion, mac and czyid. In
    // both cases czsj is sysdate and extinfo is the same literal, neither taken from the entry.
    for (const Case& c : cases)
        EXPECT_EQ(SysLogLine(c.entry), c.sql) << c.name;
}

TEST(StockRequestLine, ExactStatement)
{
    // The id comes from the xid sequence and reqtime from sysdate, so the dealer id is the only
    // quoted value; the second call checks that its quote is doubled.
    EXPECT_EQ(StockRequestLine("105"), "insert into kczl_req(id, did, reqtime)values(xid.nextval,'105',sysdate)");
    EXPECT_EQ(StockRequestLine("1'0"), "insert into kczl_req(id, did, reqtime)values(xid.nextval,'1''0',sysdate)");
}

TEST(SeqValueSql, NamesOnly)
{
    // The sequence name is spliced in unquoted, so SeqValueSql has to accept only a plain
    // identifier.
    EXPECT_EQ(SeqValueSql("tid"), "select tid.nextval id from dual");
    EXPECT_EQ(SeqValueSql("bid"), "select bid.nextval id from dual");
    // Rejected with std::invalid_argument: an empty name, an embedded space, a trailing second
    // statement, a leading digit and a dotted name.
    for (const char* bad : {"", "t id", "tid from dual; delete from czy --", "1x", "a.b"})
        EXPECT_THROW(SeqValueSql(QString::fromLatin1(bad)), std::invalid_argument) << bad;
}

TEST(BuildImportCheckSql, PiecesPerLine)
{
    // Fields in order are product code, category, batch, serial and quantity; the serials cover
    // empty, padded, slash and single-character values.
    const std::vector<ImportLine> lines = {
        {"A1", QStringLiteral("植入产品"), "P1", "", 3},
        {"A'2", QStringLiteral("植入产品"), "P2", " SN01 ", 1},
        {"A3", QStringLiteral("器械产品"), "P3", "SN9", 1},
        {"A4", QStringLiteral("植入产品"), "P4", "/", 5},
        {"A5", QStringLiteral("植入产品"), "P5", "X", -1},
    };
    // Quantity checking is on, yet nothing is refused: the slash and X serials count as no serial,
    // so quantities 5 and -1 are allowed.
    const ImportCheckSql sql = BuildImportCheckSql(lines, true);
    EXPECT_EQ(sql.error, "");
    EXPECT_EQ(sql.productSql,
              " select count(*) count from cp where bm='A1' union all  select count(*) count from cp where bm='A''2'"
              " union all  select count(*) count from cp where bm='A3' union all  select count(*) count from cp where"
              " bm='A4' union all  select count(*) count from cp where bm='A5'");
    // The barcode piece differs per line. The 器械产品 line becomes a constant select 1, so it always
    // counts as found. A trimmed serial longer than one character adds an xlh condition (SN01).
    // Empty, slash and X serials add nothing.
    EXPECT_EQ(sql.barcodeSql,
              "select count(*) count from txm where cpbm='A1' and ph='P1' union all "
              "select count(*) count from txm where cpbm='A''2' and ph='P2' and xlh='SN01' union all "
              "select 1 count from dual union all "
              "select count(*) count from txm where cpbm='A4' and ph='P4' union all "
              "select count(*) count from txm where cpbm='A5' and ph='P5'");
}

TEST(BuildImportCheckSql, QuantityRefusals)
{
    // Each case pairs import lines and the checkQuantity flag with the one error
    // BuildImportCheckSql must report, or an empty error.
    struct Case {
        const char* name;
        std::vector<ImportLine> lines;
        bool checkQuantity;
        QString error;
    } cases[] = {
        {"zero quantity", {{"A1", "", "P", "", 1}, {"A2", "", "P", "", 0}}, true, QStringLiteral("数量不能=0")},
        {"serial with 2", {{"A1", "", "P", "SN01", 2}}, true, QStringLiteral("有序列号的产品数量只能为1")},
        {"serial with -1 passes", {{"A1", "", "P", "SN01", -1}}, true, ""},
        {"first offence decides", {{"A1", "", "P", "SN01", 2}, {"A2", "", "P", "", 0}}, true,
         QStringLiteral("有序列号的产品数量只能为1")},
        {"unchecked", {{"A1", "", "P", "SN01", 2}, {"A2", "", "P", "", 0}}, false, ""},
        {"one-character serial is none", {{"A1", "", "P", " 7 ", 4}}, true, ""},
    };
    // Lines are checked in order and the first offence wins. Quantity 0 is refused on any line.
    // Quantity 2 is refused on a serial line, while -1 passes. After trimming, a one-character
    // serial counts as none. With checkQuantity false, neither rule applies.
    for (const Case& c : cases) {
        const ImportCheckSql sql = BuildImportCheckSql(c.lines, c.checkQuantity);
        EXPECT_EQ(sql.error, c.error) << c.name;
        // An error always comes with an empty productSql, and success with a non-empty one, so
        // callers may test either.
        EXPECT_EQ(sql.productSql.isEmpty(), !c.error.isEmpty()) << c.name;
    }
}

TEST(JudgeImportCheck, MessagesAndMarks)
{
    // Lines 2 and 5 are unknown products, line 3 has no barcode row.
    const std::vector<int64_t> products = {1, 0, 1, 1, 0};
    const std::vector<int64_t> barcodes = {1, 0, 0, 1, 1};
    // A zero product count outranks a zero barcode count on the same line, so the second line
    // reports only the product error. Lines are numbered from 1, and each message ends in a
    // carriage return.
    const ImportCheckVerdict checked = JudgeImportCheck(5, products, barcodes, true);
    EXPECT_EQ(checked.message, QStringLiteral("第2行，产品编码不正确！\r第3行，批号或序列号不正确！\r"
                                              "第5行，产品编码不正确！\r"));
    // There is one mark per line: empty for a line that passes, otherwise the message text without
    // the line number and punctuation.
    EXPECT_EQ(checked.marks, (std::vector<QString>{"", QStringLiteral("产品编码不正确"),
                                                   QStringLiteral("批号或序列号不正确"), "",
                                                   QStringLiteral("产品编码不正确")}));

    // With the barcode check off, the third line's zero barcode count is ignored.
    const ImportCheckVerdict unchecked = JudgeImportCheck(5, products, barcodes, false);
    EXPECT_EQ(unchecked.message, QStringLiteral("第2行，产品编码不正确！\r第5行，产品编码不正确！\r"));

    // A reply with fewer rows than lines never passes the missing ones.
    EXPECT_EQ(JudgeImportCheck(2, {1}, {1}, true).message, QStringLiteral("第2行，产品编码不正确！\r"));
    // Zero lines give an empty message.
    EXPECT_EQ(JudgeImportCheck(0, {}, {}, true).message, "");
}
