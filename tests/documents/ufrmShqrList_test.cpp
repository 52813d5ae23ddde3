// The receipt-confirmation lists against centrald: the outside-warehouse flag, the receipts the server
// books for the two receipt lists (head-office and sales-note shipments), their filters and the start-date
// parameter.
#include "tests/documents/ufrmFhdEditFixture.h"

#include "documents/FhdConfirmSql.h"
#include "documents/ufrmFhd_qr_List.h"
#include "documents/ufrmwkfhd_shqr.h"
#include "documents/ufrmzcfhd_shqr.h"
#include "server/uWebDbTool.h"

#include <QComboBox>

namespace {

// Each page call builds a fresh list, selects the flag by its item data and queries; listed only
// moves the cursor to the id.
class ShqrList : public FhdEditFixture {
protected:
    template <class Page>
    std::unique_ptr<Page> page(const QString& flag = "0") {
        auto p = std::make_unique<Page>();
        p->initialize();
        p->FlagBox->setCurrentIndex(p->FlagBox->findData(flag));
        p->QueryData();
        return p;
    }
    static bool listed(TfrmBaseList& p, const QString& id) { return p.rsData->Locate({"id"}, {id}); }
    // A shipment to JXS01 (200) dated today with lines (sl, yssl, fksl); Sender '0' or the outside warehouse 100.
    void shipment(const QString& id, const QString& sender, const std::vector<std::array<int, 3>>& lines,
                  const QString& xsdid = QString()) {
        // Today comes from the server clock so the rows match the date the lists and procedures
        // compare against.
        const QString today = scalar("select date(ora_sysdate())") + " 08:00:00";
        // The sender and whether xsdid is given decide which list the shipment appears on; xsqrbz
        // is set to 1.
        exec("insert into fhd (id, bm, lx, rq, ny, did, did2, hzbz, xsdid, xsdbm, xsqrsj, xsqrbz) values ('" + id + "', 'T-" +
             id + "', 1, '" + today + "', 202601, '" + sender + "', '200', 0, " + (xsdid.isEmpty() ? "null" : "'" + xsdid + "'") +
             ", null, '" + today + "', 1)");
        int xh = 0;
        for (const auto& l : lines) {
            ++xh;
            // Line ids are "<shipment>-<xh>", each a line of S1002 from warehouse 10 with the
            // given sl, yssl and fksl.
            exec(QString("insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, yxq, sl, yssl, fksl, jg, ssjg, ndyf) values "
                         "('%1-%2', '%1', '%3', '200', %2, '10', 'S1002', 'P2402', '2029-01-31', %4, %5, %6, 100, 80, 202601)")
                     .arg(id).arg(xh).arg(sender).arg(l[0]).arg(l[1]).arg(l[2]));
        }
    }
    int open(const QString& id) {
        // Open quantity is sl - yssl - fksl with nulls as 0; for 41901 that is (5-2) + (3-1) +
        // (4-4) = 5.
        return scalar("select coalesce(sum(sl - coalesce(yssl, 0) - coalesce(fksl, 0)), 0) from fhdmx where fhdid='" + id + "'")
            .toInt();
    }
    int stock200() { return scalar("select coalesce(sum(sl), 0) from kc where did='200' and cpbm='S1002'").toInt(); }
};

TEST_F(ShqrList, HeadOfficeShipmentIsReceivedOnceByTheServer) {
    shipment("41901", "0", {{5, 2, 0}, {3, 0, 1}, {4, 4, 0}});
    login("JXS01");
    const int before = stock200();
    auto p = page<Tfrmzcfhd_shqr>();
    ASSERT_TRUE(listed(*p, "41901"));
    {
        MessageRecorder boxes;
        boxes.answer({true});
        p->BtnOKClick();
        EXPECT_EQ(boxes.texts(), QStringList{"确认要确认收货吗？"});
    }
    EXPECT_EQ(open("41901"), 0);
    EXPECT_EQ(scalar("select count(*) from shd where fhdid='41901' and lx=1"), "1");
    const QString shd = scalar("select id from shd where fhdid='41901'");
    // The booked receipt holds the 5 open over two lines, since the third line had nothing open.
    EXPECT_EQ(scalar("select sum(sl) || '/' || count(*) from shdmx where shdid='" + shd + "'"), "5/2");
    EXPECT_EQ(scalar("select buyer_shdid from fhd where id='41901'"), shd);
    const QString day = scalar("select strftime('%Y%m%d', ora_sysdate())");
    // Suffix 001: the first receipt numbered that day for JXS01.
    EXPECT_EQ(scalar("select bm from shd where id='" + shd + "'"), "JXS01-SHD" + day + "001");
    EXPECT_EQ(scalar("select buyer_shdbm = shd.bm and substr(buyer_shdrq, 1, 10) = date(ora_sysdate()) from fhd, shd "
                     "where fhd.id='41901' and shd.id='" + shd + "'"),
              "1");
    EXPECT_EQ(stock200(), before + 5);
    EXPECT_FALSE(listed(*p, "41901"));
    // Flag "1" lists received shipments; confirming one again asks and then refuses.
    p->FlagBox->setCurrentIndex(p->FlagBox->findData("1"));
    p->QueryData();
    ASSERT_TRUE(listed(*p, "41901"));
    {
        MessageRecorder boxes;
        boxes.answer({true});
        p->BtnOKClick();
        EXPECT_EQ(boxes.texts(), (QStringList{"确认要确认收货吗？", "该单据已经收货"}));
    }
    // Called again directly, the procedure books nothing more.
    data::Query again;
    again.SQL = QStringList{ShdFromFhdCallSql("41901", OperatorId)};
    // Run directly, the server procedure books nothing more for a shipment already received.
    WebDbTool->ExecSql(again);
    EXPECT_EQ(scalar("select count(*) from shd where fhdid='41901'"), "1");
    EXPECT_EQ(stock200(), before + 5);
}

TEST_F(ShqrList, SalesNoteShipmentIsReceivedByTheServer) {
    // The 2 and 2 still open sum to the 4 that is received and booked.
    shipment("41907", "100", {{3, 1, 0}, {2, 0, 0}}, "41997");  // 2 and 2 still open
    login("JXS01");
    const int before = stock200();
    auto list = page<Tfrmwkfhd_shqr>("0");
    ASSERT_TRUE(listed(*list, "41907"));
    MessageRecorder boxes;
    boxes.answer({true});
    list->BtnOKClick();
    EXPECT_EQ(boxes.texts(), QStringList{"确认要确认收货吗？"});
    EXPECT_EQ(open("41907"), 0);
    ASSERT_EQ(scalar("select count(*) from shd where fhdid='41907' and lx=1"), "1");
    const QString shd = scalar("select id from shd where fhdid='41907'");
    EXPECT_EQ(scalar("select sum(sl) from shdmx where shdid='" + shd + "'"), "4");
    EXPECT_EQ(scalar("select (buyer_shdid = shd.id) || '/' || (buyer_shdbm = shd.bm) || '/' || (buyer_shdrq is not null) "
                     "from fhd, shd where fhd.id='41907' and shd.id='" + shd + "'"),
              "1/1/1");
    EXPECT_EQ(stock200(), before + 4);
    EXPECT_FALSE(listed(*list, "41907"));
    EXPECT_TRUE(listed(*page<Tfrmwkfhd_shqr>("1"), "41907"));
}

TEST_F(ShqrList, ReceiptListsFilterOpenAndReceivedLines) {
    // 41902 has 1 + 2 = 3 open and 1 received, giving slhj 3 on the open list and 1 on the
    // received one.
    shipment("41902", "100", {{2, 1, 0}, {2, 0, 0}}, "41992");  // open and received lines
    shipment("41903", "100", {{2, 0, 2}}, "41993");              // all returned to stock
    shipment("41904", "0", {{1, 0, 0}});                           // head office: never on the sales-note list
    login("JXS01");
    auto open = page<Tfrmwkfhd_shqr>("0");
    auto received = page<Tfrmwkfhd_shqr>("1");
    EXPECT_TRUE(listed(*open, "41902"));
    EXPECT_TRUE(listed(*received, "41902"));
    EXPECT_FALSE(listed(*open, "41903"));
    EXPECT_FALSE(listed(*open, "41904"));
    ASSERT_TRUE(listed(*open, "41902"));
    EXPECT_EQ(open->rsData->FieldByName(u"slhj").AsInteger(), 3);
    EXPECT_EQ(received->rsData->FieldByName(u"slhj").AsInteger(), 1);
    auto head = page<Tfrmzcfhd_shqr>("0");
    EXPECT_TRUE(listed(*head, "41904"));
    EXPECT_FALSE(listed(*head, "41902"));
    // A fully returned shipment reached through the list of received lines refuses.
    exec("update fhdmx set yssl = 0 where fhdid = '41903'");
    exec("update fhdmx set yssl = 1, fksl = 1 where fhdid = '41903'");
    received->QueryData();
    ASSERT_TRUE(listed(*received, "41903"));
    MessageRecorder boxes;
    boxes.answer({true});
    received->BtnOKClick();
    EXPECT_EQ(boxes.texts(), (QStringList{"确认要确认收货吗？", "该单据已经收货"}));
    // The refusal books no receipt.
    EXPECT_EQ(scalar("select count(*) from shd where fhdid='41903'"), "0");
}

TEST_F(ShqrList, OutsideWarehouseConfirmationSetsTheFlagAndOperator) {
    shipment("41905", "100", {{1, 0, 0}});
    login("JXS01");
    auto p = page<TfrmFhd_qr_List>("0");
    ASSERT_TRUE(listed(*p, "41905"));
    MessageRecorder boxes;
    boxes.answer({true});
    p->BtnOKClick();
    // The outside-warehouse list sets shqrbz, the operator's id and name and the confirmation time
    // on the shipment.
    EXPECT_EQ(scalar("select shqrbz || '/' || shqrczyid || '/' || (shqrsj is not null) from fhd where id='41905'"),
              "1/" + OperatorId + "/1");
    EXPECT_EQ(scalar("select shqrczymc from fhd where id='41905'"), OperatorName);
    EXPECT_FALSE(listed(*p, "41905"));
    EXPECT_EQ(open("41905"), 1);  // the flag books no receipt
}

TEST_F(ShqrList, EmptyStartDateListsNothing) {
    shipment("41906", "100", {{1, 0, 0}}, "41996");
    login("JXS01");
    ASSERT_TRUE(listed(*page<TfrmFhd_qr_List>("0"), "41906"));
    ASSERT_TRUE(listed(*page<Tfrmwkfhd_shqr>("0"), "41906"));
    // With the start date cleared, both lists return no rows.
    JxsShqrKssj.clear();
    EXPECT_EQ(page<TfrmFhd_qr_List>("0")->rsData->RecordCount(), 0);
    EXPECT_EQ(page<Tfrmwkfhd_shqr>("0")->rsData->RecordCount(), 0);
    // The parameter is text in the query, never pasted raw.
    ShqrFilter f;
    f.DealerId = "200";
    f.Kssj = "2024' or '1'='1";
    // The quotes in the value come out doubled inside a string literal given to to_date.
    EXPECT_TRUE(FhdQrListSql(f).contains("to_date('2024'' or ''1''=''1', 'yyyyMMdd')"));
}

}  // namespace
