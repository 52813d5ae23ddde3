// The receipt-side statements and rules: kind table, numbers, which statements a save sends for each kind
// and login, the delete with its acceptance voucher, and the line checks.
#include "documents/ShdSql.h"

#include <gtest/gtest.h>

namespace {

// Each kind is checked for its texts and its number rule. The prefix is the dealer code, a dash,
// and the kind's prefix. Numbers count within the shd table by kind and by day.
TEST(ShdKinds, CaptionsLabelsAndPrefixes) {
    struct Row {
        int lx;
        const char *title, *caption, *counter, *source, *prefix;
    };
    const Row rows[] = {{1, "收货单", "收货单", "供货商", "卖家发货单", "SHD"},
                        {2, "销售退货单", "销售退货", "客户", "发货单", "XSTH"},
                        {3, "返库单", "返库单", "医院", "发货单", "FKD"}};
    for (const Row& r : rows) {
        EXPECT_EQ(ShdTitle(r.lx), QString::fromUtf8(r.title)) << r.lx;
        EXPECT_EQ(ShdCaption(r.lx), QString::fromUtf8(r.caption)) << r.lx;
        EXPECT_EQ(ShdCounterLabel(r.lx), QString::fromUtf8(r.counter)) << r.lx;
        EXPECT_EQ(ShdSourceLabel(r.lx), QString::fromUtf8(r.source)) << r.lx;
        const DocNumberRule rule = ShdNumberRule(r.lx, "200", "JXS01", QDate(2026, 3, 9));
        EXPECT_EQ(rule.Prefix, "JXS01-" + QString::fromUtf8(r.prefix)) << r.lx;
        EXPECT_EQ(rule.Table, "shd");
        EXPECT_TRUE(rule.GroupCondition.startsWith(" and lx=" + QString::number(r.lx) + " and trunc(rq)=to_date('20260309'"))
            << rule.GroupCondition.toStdString();
    }
}

// The remark holds a quote to exercise escaping. The source number is set only when there is a
// source shipment.
ShdHeader Header(int lx, const QString& source) {
    ShdHeader h;
    h.Id = "500";
    h.DealerId = "200";
    h.CounterId = "0";
    h.OperatorId = "1";
    h.Date = QDate(2026, 3, 9);
    h.Number = "JXS01-SHD20260309001";
    h.FhdId = source;
    h.FhdBm = source.isEmpty() ? QString() : QStringLiteral("0-FHD20260301001");
    h.Remark = "o'k";
    h.Lx = lx;
    return h;
}

// Both lines come from shipment 900. The copy loses its source line id and has quantity 1.
std::vector<ShdLine> Lines() {
    ShdLine a;
    a.Ckid = "12";
    a.Cpbm = "S1001";
    a.Ph = "P2401";
    a.Sl = 3;
    a.Ssjg = 1024;
    a.FhdId = "900";
    a.FhdmxId = "901";
    ShdLine b = a;
    b.FhdmxId.clear();  // a line without a source line
    b.Sl = 1;
    return {a, b};
}

// Which statements follow the lines, by their start.
QStringList Kinds(const QStringList& body, int lines) {
    QStringList out;
    // The first `lines` statements, one per line, are skipped. The rest are cut to 24 characters
    // and trimmed, so statements compare by their start.
    for (int i = lines; i < body.size(); ++i) out << body[i].left(24).trimmed();
    return out;
}

TEST(ShdSave, StatementsAfterTheLinesByKindAndLogin) {
    struct Row {
        const char* name;
        int lx;
        const char* source;
        bool ysdbz, headOw;
        QStringList expected;
    };
    // Each string is the start of one statement kind, in the form the cut lambda reduces it to.
    const QString order = "update shd set (ddid, dd", totals = "update shd set (SLSUM, JE", yssl = "update fhdmx set yssl=3 w",
                  fksl = "update fhdmx set fksl=3 w", buyer = "update fhd set (buyer_shd", back = "update fhd set (fkdid, fk",
                  price = "update shdmx set (jg, ssj", ysd = "{call qxrt.sc_ysd('500')", jckc = "{call qxrt.sc_jckc_shd('5";
    auto cut = [](QStringList l) {
        for (QString& s : l) s = s.left(24).trimmed();
        return l;
    };
    // Acceptance vouchers (ysd) appear only with ysdbz. The jckc call appears on receipts unless
    // the warehouse is a head-level outside one. A receipt without a source prices its lines
    // instead of updating the shipment. Returns update fksl and the shipment's return fields, and
    // make no jckc call.
    const Row rows[] = {
        {"receipt of a shipment", 1, "900", false, false, cut({order, yssl, buyer, totals, jckc})},
        {"receipt, acceptance vouchers kept", 1, "900", true, false, cut({order, yssl, buyer, totals, ysd, jckc})},
        {"receipt of a head-level outside warehouse", 1, "900", true, true, cut({order, yssl, buyer, totals, ysd})},
        {"receipt without a source is priced", 1, "", false, false, cut({order, price, totals, jckc})},
        {"sales return", 2, "900", true, false, cut({order, fksl, back, totals})},
        {"return to stock", 3, "900", true, true, cut({order, fksl, back, totals})},
    };
    for (const Row& r : rows) {
        const ShdHeader h = Header(r.lx, QString::fromLatin1(r.source));
        const QStringList body = ShdBodySql(h, Lines(), {false, r.ysdbz, r.headOw});
        EXPECT_EQ(Kinds(body, 2), r.expected) << r.name;
    }
}

TEST(ShdSave, HeaderAndLinesQuoteEveryValue) {
    const ShdHeader h = Header(2, "900");
    const QStringList head = ShdHeadSql(h, false);
    ASSERT_EQ(head.size(), 3);
    EXPECT_EQ(head[0], "delete from shd where did='200' and fhdid='900'");
    EXPECT_EQ(head[1], "delete from shdmx where did='200' and fhdid='900'");
    // Kind 2 first deletes the dealer's earlier documents for the same shipment. NY and the lines'
    // ndyf, 202603, come from the date, and the remark's quote is doubled.
    EXPECT_EQ(head[2], "insert into shd(id, did,  did2, zdrid, rq, NY, zdrq, fhdid, fhdbm, xsdid, xsdbm, bm, fhdrq, wlfs, "
                       "wldh,  bz, ysry, lx) values('500','200','0','1',to_date('20260309', 'yyyyMMdd'),202603,sysdate,"
                       "'900','0-FHD20260301001','','','JXS01-SHD20260309001',null,'','','o''k','',2)");
    // A receipt (kind 1) sends only the insert.
    EXPECT_EQ(ShdHeadSql(Header(1, "900"), false).size(), 1);
    const QStringList edit = ShdHeadSql(h, true);
    // When editing, the old lines are deleted by the document's id.
    EXPECT_EQ(edit.value(1), "delete from shdmx where shdid='500'");
    EXPECT_EQ(ShdLinesSql(h, Lines()).value(0),
              "insert into shdmx(id, ndyf, shdid, did, did2,  xh, ckid, cpbm,  ph, xlh, txm, scrq, yxq, sl, jg, ssjg, fhdid, "
              "fhdmxid, fhzbid, ddbm, CPFJXX, lx)values(did.nextval,202603,'500','200','0',1,'12','S1001','P2401','','','',"
              "'',3,null,1024,'900','901','','','',2)");
}

TEST(ShdDelete, TakesBackQuantitiesAndTheAcceptanceVoucher) {
    // The fifth value names a second document, whose lines and header are deleted last.
    const QStringList receipt = ShdDeleteSql({"500", "200", 1, "900", "501"});
    ASSERT_EQ(receipt.size(), 9);
    // The received quantity is reduced by the lines' sums per source line.
    EXPECT_TRUE(receipt[0].startsWith("update fhdmx set yssl=yssl- (select sl from (select fhdmxid, sum(sl) sl from shdmx "
                                      "where shdid= '500' and did='200'"));
    EXPECT_EQ(receipt[1], "update fhd set buyer_shdid=null, buyer_shdbm=null, buyer_shdrq=null, ysslsum=0 where id='900'");
    // The acceptance quantities are taken back before the vouchers themselves are deleted at index
    // 4.
    EXPECT_TRUE(receipt[2].startsWith("update fhdmx set jysl=nvl(jysl, 0) - (select sum(sl) from ysdmx where ysdid in "
                                      "(select id from ysd where shdid='500' and did='200')"));
    EXPECT_EQ(receipt[4], "delete from ysd where shdid='500' and did='200'");
    EXPECT_EQ(receipt.mid(5), (QStringList{"delete from shdmx where shdid='500'", "delete from shd where id='500'",
                                           "delete from shdmx where shdid='501'", "delete from shd where id='501'"}));
    // A return to stock subtracts fksl and does not clear the shipment's buyer fields.
    const QStringList ret = ShdDeleteSql({"600", "200", 3, "900", ""});
    EXPECT_TRUE(ret[0].startsWith("update fhdmx set fksl=fksl-"));
    EXPECT_FALSE(ret[1].startsWith("update fhd set"));
    // Without a source shipment, the delete starts without the yssl update.
    EXPECT_FALSE(ShdDeleteSql({"700", "200", 1, "", ""})[0].startsWith("update fhdmx set yssl"));
}

TEST(ShdLines, ShipmentLinesStartAtZeroAndTakeTheMarkedWarehouse) {
    const QString plain = ShdShipmentLinesSql("900", "100", "", false);
    // The open quantity is sl - yssl - fksl, and it also prefills the received quantity.
    EXPECT_TRUE(plain.contains("nvl(fhdmx.sl, 0) - nvl(fhdmx.yssl, 0) - nvl(fhdmx.fksl, 0) fhsl, nvl(fhdmx.sl, 0) - "
                               "nvl(fhdmx.yssl, 0) - nvl(fhdmx.fksl, 0) sl,"));
    EXPECT_FALSE(plain.contains("ck.id like"));
    // With the flag set, the received quantity starts at 0 while the open quantity stays as shown.
    EXPECT_TRUE(ShdShipmentLinesSql("900", "100", "", true).contains(" fhsl, 0 sl,"));
    // "QX" selects warehouses ending in QXCK, "JCKC" selects those ending in JCKC, and the dealer
    // id is quoted.
    EXPECT_TRUE(ShdShipmentLinesSql("900", "100", "QX", false).contains("ck.did='100' and ck.id like '%QXCK'"));
    EXPECT_TRUE(ShdShipmentLinesSql("900", "1'0", "JCKC", false).contains("ck.did='1''0' and ck.id like '%JCKC'"));
}

TEST(ShdChecks, LineWalkOfOutsideWarehouseReceipts) {
    const QDateTime now(QDate(2026, 3, 9), QTime(10, 0));
    struct Row {
        const char* name;
        int lx;
        bool ow;
        ShdCheckLine line;
        const char *stop, *warning, *collected;
    };
    // A consignment warehouse stops the save even for a non-outside-warehouse receipt. An expiry
    // on or before the current day is collected with a trailing '\r'. An expiry before 9 June
    // (three months from 9 March) only warns. Without an open quantity, even a past expiry goes
    // unreported. Only outside-warehouse receipts of kind 1 are walked.
    const Row rows[] = {
        {"consignment warehouse stops", 1, false, {"200JCKC", "", 1, {}}, "第1行，代销仓库不能操作", "", ""},
        {"expiry today counts as expired", 1, true, {"11", "2026-03-09", 2, 2}, "", "", "第1行，产品已过有效期，请立即退货\r"},
        {"expiry yesterday", 1, true, {"11", "2026-03-08", 2, 2}, "", "", "第1行，产品已过有效期，请立即退货\r"},
        {"expiry within three months warns", 1, true, {"11", "2026-05-30", 2, 2}, "", "第1行，有效期不足三个月", ""},
        {"expiry far away", 1, true, {"11", "2029-01-04", 2, 2}, "", "", ""},
        {"not applicable", 1, true, {"11", "不适用", 2, 2}, "", "", ""},
        {"quantity other than the open one", 1, true, {"11", "2029-01-04", 0, 2}, "", "", "第1行，收货数量不正确\r"},
        {"no open quantity field", 1, true, {"11", "2026-03-01", 0, {}}, "", "", ""},
        {"not an outside warehouse", 1, false, {"11", "2026-03-01", 0, 2}, "", "", ""},
        {"returns are not walked", 2, true, {"11", "2026-03-01", 0, 2}, "", "", ""},
    };
    for (const Row& r : rows) {
        const ShdLineVerdict v = CheckShdLines(r.lx, r.ow, {r.line}, now);
        EXPECT_EQ(v.Stop, QString::fromUtf8(r.stop)) << r.name;
        EXPECT_EQ(v.Warnings.join('|'), QString::fromUtf8(r.warning)) << r.name;
        EXPECT_EQ(v.Collected, QString::fromUtf8(r.collected)) << r.name;
    }
}

TEST(ShdChecks, DuplicateTextByKindAndSourceNumber) {
    // Kinds 2 and 3 always report "already returned". A receipt reports "already received" only
    // for a "DHD" source number, and a count of 0 reports nothing.
    EXPECT_EQ(ShdDuplicateText(2, "JXS01-FHD20260301001", 1), "该发货单已经返库");
    EXPECT_EQ(ShdDuplicateText(3, "JXS01-FHD20260301001", 1), "该发货单已经返库");
    EXPECT_EQ(ShdDuplicateText(1, "0-DHD20260301001", 1), "该发货单已经收货");
    EXPECT_EQ(ShdDuplicateText(1, "0-FHD20260301001", 1), "");
    EXPECT_EQ(ShdDuplicateText(2, "X", 0), "");
    // The document's own id is excluded, so re-saving it does not count as a duplicate.
    EXPECT_EQ(ShdDuplicateSql("200", "900", "500"), "select count(*) cnt from shd where did='200' and fhdid='900' and id<>'500'");
}

}  // namespace
