// Saves of the goods-out editor against centrald: what the batch writes, the price precedence, the order
// link, fees and the one notice, the stock after the recalculation, and the next document after "是".
#include "tests/documents/ufrmFhdEditFixture.h"

#include "documents/FhdSql.h"

namespace {

using FhdSave = FhdEditFixture;

TEST_F(FhdSave, HeadOfficeShipmentTakesThePricesInPrecedence) {
    // Head office is company 0, so the saved number starts with 0-FHD and the server date.
    login("0");
    // JXS01 (200): class A factor 0.85, an own price of S1002, trauma class 1 (B2001 2100), a spine class for C3001.
    exec("insert into cpjg (did, cpbm, jg, dsjg) values ('200', 'S1002', 700, 700);"
         "update dealer set jzdcjgid='9' where id='200';"
         "insert into dcjg2mx (jgid, cpbm, jg) values ('9', 'C3001', 275)");
    MessageRecorder boxes;
    // Answering no to the question after the save keeps the saved document open in mode 1 instead
    // of starting a new one.
    boxes.answer({false});
    TfrmFhdEdit& f = open(1);
    customer("200", "JXS01", "杭州");
    // Two of each product come from warehouse 10. The expected prices give 2 x (1088 + 700 + 2100
    // + 275) = 8326 for jesum, and 8 for slsum.
    for (auto [cp, ph] : {std::pair{"S1001", "P2401"}, {"S1002", "P2402"}, {"B2001", "B2405"}, {"C3001", "C2406"}})
        addLine({"10", cp, ph, 2});
    f.btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{"保存成功!\r是否新增一张单据?"});
    const QString id = f.VoucherId;
    EXPECT_EQ(f.Mode, 1);
    EXPECT_EQ(f.edtBm->text(), scalar("select bm from fhd where id='" + id + "'"));
    EXPECT_TRUE(f.edtBm->text().startsWith("0-FHD" + ServerTime.toString("yyyyMMdd")));
    EXPECT_EQ(scalar("select group_concat(cpbm || ':' || ssjg || '/' || xyjg, ' ') from (select * from fhdmx where fhdid='" + id +
                     "' order by xh)"),
              "S1001:1088/1088 S1002:700/700 B2001:2100/2100 C3001:275/275");
    EXPECT_EQ(scalar("select slsum || '/' || jesum || '/' || lx || '/' || did2 from fhd where id='" + id + "'"), "8/8326/1/200");
    // Saving with the dealer customer kind writes 0 as the remembered kind, which a later open
    // reads back.
    EXPECT_EQ(ReadConfig(QStringLiteral("fhdlx")), "0");
    // A head-office shipment writes no notice row, while the outside-warehouse save below writes
    // exactly one.
    EXPECT_EQ(scalar("select count(*) from tzd where fhdid='" + id + "'"), "0");
}

TEST_F(FhdSave, OutsideWarehouseShipmentFromAnOrder) {
    login("WK01");
    // Records the stock before the save, so the loss of the 3 shipped from warehouse 11 can be
    // checked.
    const QString before = scalar("select sum(sl) from kc where did='100' and ckid='11' and cpbm='S1002'");
    MessageRecorder boxes;
    boxes.answer({false});
    TfrmFhdEdit& f = open(1);
    // Taking order 20103 fills the customer from the order, which is JXS01.
    takeOrder(QStringLiteral("20103"));
    EXPECT_EQ(f.edtKh->BM(), "JXS01");
    addLine({"11", "S1002", "P2402", 3});
    // Two units on the first fee row give an amount of 40, so 20 a unit. The other two fee rows
    // stay without quantity or amount.
    f.tblfy->First();
    f.tblfy->Edit();
    f.tblfy->FieldByName(u"SL").SetInteger(2);
    f.tblfy->Post();
    f.btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{"保存成功!\r是否新增一张单据?"});
    const QString id = f.VoucherId;
    EXPECT_EQ(scalar("select ssjg || '/' || ddid from fhdmx where fhdid='" + id + "'"), "757.24/20103");
    EXPECT_EQ(scalar("select ddzt from dd where id='20103'"), "3");
    EXPECT_EQ(scalar("select sjfhsl from ddmx where id='20104'"), "3");
    EXPECT_EQ(scalar("select fylb || '/' || fyje || '/' || shrxm || '/' || ddbm from fhd where id='" + id + "'"),
              "快递费 /40/王经理/" + scalar("select bm from dd where id='20103'"));
    EXPECT_EQ(scalar("select group_concat(fylb || ':' || coalesce(sl, '-') || ':' || coalesce(je, '-'), ' ') from (select * from "
                     "fhfy where fhdid='" + id + "' order by fylbid)"),
              "快递费:2:40 跟台服务费:-:- 器械包消毒费:-:-");
    EXPECT_EQ(scalar("select count(*) from tzd where fhdid='" + id + "'"), "1");
    EXPECT_EQ(scalar("select sum(sl) from kc where did='100' and ckid='11' and cpbm='S1002'").toInt(), before.toInt() - 3);

    // A re-save rewrites the fees and keeps exactly one notice.
    boxes.clear();
    // On re-save with one unit, three fee rows remain with 20 in all, and there is still one
    // notice and one fhd row. The second save shows the plain success text with no question.
    f.tblfy->First();
    f.tblfy->Edit();
    f.tblfy->FieldByName(u"SL").SetInteger(1);
    f.tblfy->Post();
    f.btnSaveClick();
    ASSERT_EQ(boxes.texts(), QStringList{"保存成功"});
    EXPECT_EQ(scalar("select count(*) || '/' || sum(coalesce(je, 0)) from fhfy where fhdid='" + id + "'"), "3/20");
    EXPECT_EQ(scalar("select count(*) from tzd where fhdid='" + id + "'"), "1");
    EXPECT_EQ(scalar("select count(*) from fhd where id='" + id + "'"), "1");
}

TEST_F(FhdSave, ShipmentFromAnOrderIsRefusedForANegativeReceivable) {
    login("WK01");
    // A negative allowance refuses the save before anything is written: there is no voucher id,
    // and the order keeps ddzt 2.
    exec("update 经销商可发货额合并 set 可申请额=-100 where cno='JXS01'", "esapp");
    MessageRecorder boxes;
    TfrmFhdEdit& f = open(1);
    takeOrder(QStringLiteral("20103"));
    addLine({"11", "S1002", "P2402", 1});
    f.btnSaveClick();
    EXPECT_EQ(boxes.texts(), QStringList{"该经销商可发货额:-100.00, 不能发货!"});
    EXPECT_TRUE(f.VoucherId.isEmpty());
    EXPECT_EQ(scalar("select ddzt from dd where id='20103'"), "2");
}

TEST_F(FhdSave, TwoNewShipmentsInARowBothSave) {
    login("JXS01");
    MessageRecorder boxes;
    // Yes after the first save starts a fresh document in the same form, and no after the second
    // keeps it open.
    boxes.answer({true, false});
    TfrmFhdEdit& f = open(2);
    for (int n = 0; n < 2; ++n) {
        // Each round sets the hospital kind and customer again and adds one line with serial '/'.
        f.SetRadioIndex(1);
        f.edtlxClick();
        customer("7001", "YY01", "医院");
        addLine({"12", "C3001", "C2406", 1, "2029-05-31", "/"});
        f.btnSaveClick();
        // After each save, the date field shows the server's day.
        EXPECT_EQ(f.edtRq->Date(), ServerTime.date()) << n;
    }
    EXPECT_EQ(boxes.texts(), (QStringList{"保存成功!\r是否新增一张单据?", "保存成功!\r是否新增一张单据?"}));
    // Both saves reach fhd today with distinct numbers, and the hospital kind is remembered as 1.
    EXPECT_EQ(scalar("select count(*) || '/' || count(distinct bm) || '/' || min(lx) from fhd where did='200' and lx=2 and "
                     "rq>=date(ora_sysdate())"),
              "2/2/2");
    EXPECT_EQ(ReadConfig(QStringLiteral("fhdlx")), "1");
}

TEST_F(FhdSave, KindsThreeToSixSave) {
    struct Row {
        const char* company;
        int lx;
        const char* customer;
        const char* ckid;
        const char* cpbm;
        const char* ph;
        const char* prefix;
    };
    // One row per kind, each with its expected number prefix. Kinds 4 and 6 set no customer.
    const Row rows[] = {
        {"JXS02", 3, "200", "201FHCK", "S1001", "P2401", "JXS02-CGTH"},
        {"JXS01", 4, "", "12", "C3001", "C2406", "JXS01-BSD"},
        {"0", 5, "100", "10", "S1001", "P2401", "0-DHD"},
        {"JXS02", 6, "", "201JCKC", "B2001", "B2405", "JXS02-DXXH"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lx);
        // Mid-month, where the current month's consumption may still be entered.
        setClock(QDateTime::fromString(scalar("select datetime(ora_sysdate(), 'start of month', '+14 days', '+10 hours')"),
                                       "yyyy-MM-dd hh:mm:ss"));
        login(QString::fromLatin1(r.company));
        MessageRecorder boxes;
        boxes.answer({false});
        TfrmFhdEdit& f = open(r.lx);
        // The purchase return takes its single line from request 20203 instead of a typed line.
        if (r.lx == 3) {
            f.edtThsqd->SetSID("20203");
            f.edtThsqd->SetMC("THD3");
            f.LoadReturnRequestLines("20203");
            EXPECT_EQ(f.tbldtl->RecordCount(), 1);
        } else {
            addLine({r.ckid, r.cpbm, r.ph, 1, "2029-05-09", r.lx == 4 ? "/" : ""});
        }
        if (*r.customer) customer(r.customer, "", "");
        f.btnSaveClick();
        ASSERT_EQ(boxes.texts(), QStringList{"保存成功!\r是否新增一张单据?"});
        const QString id = f.VoucherId;
        // The prefix length comes from the row, so JXS02-CGTH compares 10 characters.
        EXPECT_EQ(scalar("select lx || '/' || substr(bm, 1, " + QString::number(strlen(r.prefix)) + ") from fhd where id='" + id + "'"),
                  QString::number(r.lx) + "/" + r.prefix);
        EXPECT_EQ(scalar("select count(*) from fhdmx where lx=" + QString::number(r.lx) + " and fhdid='" + id + "'"), "1");
        if (r.lx == 3) {
            EXPECT_EQ(scalar("select thsqdid from fhd where id='" + id + "'"), "20203");
        }
        if (r.lx == 6) {
            // The consumption save stores the current year and month, read back as yyyyMM, with a
            // zero-consumption flag of 0.
            EXPECT_EQ(scalar("select (dxnd*100+dxyf) || '/' || dxlsb from fhd where id='" + id + "'"),
                      ServerTime.toString("yyyyMM") + "/0");
        }
        editor.reset();
        ResetSession();
    }
}

}  // namespace
