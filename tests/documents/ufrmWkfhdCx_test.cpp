// The transfer-out list and the outside-warehouse shipment queries against centrald.
#include "tests/documents/ufrmFhdEditFixture.h"

#include "documents/WkfhdCxSql.h"
#include "documents/ufrmDhdList.h"
#include "documents/ufrmWkfhdCx.h"
#include "documents/ufrmZcFhztcx.h"
#include "forms/base/uFrameRegistry.h"
#include "tests/support/ModalScript.h"

#include <QComboBox>

namespace {

// Fixture that writes outside-warehouse shipments directly and reads back sorted columns of a grid
// page.
class OutsideShipments : public FhdEditFixture {
protected:
    // A shipment of the head office to the outside warehouse 100 at Shipped, received at Received (empty: not).
    void shipment(const QString& id, const QString& shipped, const QString& received, const QString& qzckdh = "CK1",
                  const QString& tsbz = QString(), int lx = 1) {
        // Shipments always go from company 0 to 100, coded 'ZC-'+id, with qzckdh CK1 unless given
        // and tsbz null when empty. Each has one line of 3 of S1001 from store 10. A receipt date
        // adds an shd row with id id+'9' and code 'R'+id that points at the shipment.
        exec("insert into fhd (id, bm, lx, rq, did, did2, hzbz, qzckdh, tsbz) values ('" + id + "', 'ZC-" + id + "', " +
             QString::number(lx) + ", '" + shipped + "', '0', '100', 0, '" + qzckdh + "', " +
             (tsbz.isEmpty() ? QString("null") : "'" + tsbz + "'") + ")");
        exec("insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, sl, yssl, jg) values ('" + id + "1', '" + id +
             "', '0', '100', 1, '10', 'S1001', 'P2401', 3, 0, 10)");
        if (!received.isEmpty())
            exec("insert into shd (id, bm, lx, rq, did, did2, fhdid) values ('" + id + "9', 'R" + id + "', 1, '" + received +
                 "', '100', '0', '" + id + "')");
    }
    // Sorted output makes the checks independent of query order. Callers filter by their own
    // prefix because the fixture database holds other rows.
    QStringList listed(TfrmBaseGridPage& p, const char* field) {
        QStringList out;
        for (p.rsData->First(); !p.rsData->Eof(); p.rsData->Next()) out << p.rsData->FieldByName(QString(field)).AsString();
        out.sort();
        return out;
    }
};

// With the cut-off at 2026-03-10, only 41941 (never received) and 41943 (received on 3-11) are in
// transit. 41942 came in the same evening, 41944 left later, and 41945 and 41946 are excluded by
// their stock-out number and mark.
TEST_F(OutsideShipments, InTransitAroundTheCutOffDay) {
    shipment("41941", "2026-03-10 15:00:00", "");                     // shipped on the cut-off day, never received
    shipment("41942", "2026-03-10 09:00:00", "2026-03-10 18:00:00");  // received on the cut-off day: in time
    shipment("41943", "2026-03-09 09:00:00", "2026-03-11 08:00:00");  // received the day after
    shipment("41944", "2026-03-11 09:00:00", "");                     // shipped after the cut-off
    shipment("41945", "2026-03-09 09:00:00", "", "QT0001");           // "QT" stock-outs never count
    shipment("41946", "2026-03-09 09:00:00", "", "CK2", "QX");        // marked shipments never count
    login("0");
    TfrmZcFhztcx p;
    p.initialize();
    p.edtRq2->SetDate(QDate(2026, 3, 10));
    p.QueryData();
    EXPECT_EQ(listed(p, "FHDBM").filter("ZC-419"), (QStringList{"ZC-41941", "ZC-41943"}));
    ASSERT_TRUE(p.rsData->Locate({"FHDBM"}, {QString("ZC-41943")}));
    // SHDRQ carries the receipt date, so 41943 shows 2026-03-11.
    EXPECT_EQ(p.rsData->FieldByName(u"SHDRQ").AsDate(), QDate(2026, 3, 11));
    // The product-name filter narrows by the product's name.
    const QString name = scalar("select mc from cp where bm='S1001'");
    // Both remaining rows carry S1001, so two characters of its name keep both, and an unknown
    // name keeps none.
    p.edtCPMC->setText(name.left(2));
    p.QueryData();
    EXPECT_EQ(listed(p, "FHDBM").filter("ZC-419").size(), 2);
    p.edtCPMC->setText("没有这种产品");
    p.QueryData();
    EXPECT_TRUE(listed(p, "FHDBM").filter("ZC-419").isEmpty());
}

TEST_F(OutsideShipments, ShipmentQueryFiltersReturnsAndLoadsLines) {
    // Rows dated today at 08:00 by the server clock appear without setting any dates.
    const QString today = scalar("select date(ora_sysdate())") + " 08:00:00";
    // Only 41951 has fkdid and xsqrbz set. Index 1 (未返库) lists 41952 and index 2 (已返库) lists
    // 41951.
    exec("insert into fhd (id, bm, lx, rq, did, did2, hzbz, xsqrbz, fkdid) values ('41951', 'WK-41951', 1, '" + today +
         "', '100', '200', 0, 1, 'FK1'), ('41952', 'WK-41952', 1, '" + today + "', '100', '200', 0, 0, null)");
    exec("insert into fhdmx (id, fhdid, did, did2, xh, ckid, cpbm, ph, sl) values ('419511', '41951', '100', '200', 1, '11', "
         "'S1002', 'P2402', 2)");
    login("0");
    TfrmWkfhdCx p;
    p.initialize();
    struct Case {
        int fkbz;  // index: 全部, 未返库, 已返库
        QStringList ids;
    };
    for (const Case& c : {Case{0, {"41951", "41952"}}, Case{1, {"41952"}}, Case{2, {"41951"}}}) {
        p.edtFkbz->setCurrentIndex(c.fkbz);
        p.QueryData();
        EXPECT_EQ(listed(p, "id").filter("4195"), c.ids);
    }
    ASSERT_TRUE(p.rsData->Locate({"id"}, {QString("41951")}));
    // Clicking loads 41951's single line, whose store 11 name comes from the fixture data.
    p.grdCellClick();
    EXPECT_EQ(p.rsmx->RecordCount(), 1);
    EXPECT_EQ(p.rsmx->FieldByName(u"ckmc").AsString(), "华东外库仓");
}

TEST_F(OutsideShipments, TransferOutEditWarnsThriceAndOpensForViewing) {
    // A 2020 transfer-out of kind 5 with tbk3 1 and a receipt triggers all three warnings.
    exec("insert into fhd (id, bm, lx, rq, did, did2, hzbz, tbk3) values ('41961', '0-DHD41961', 5, '2020-01-05 00:00:00', '0', "
         "'100', 0, 1)");
    exec("insert into shd (id, bm, lx, rq, did, did2, fhdid) values ('41969', 'R41961', 1, '2020-01-06 00:00:00', '100', '0', "
         "'41961')");
    login("0");
    TfrmDhdList p;
    p.initialize();
    p.edtRq1->SetDate(QDate(2020, 1, 1));
    p.edtRq2->SetDate(QDate(2020, 1, 31));
    p.QueryData();
    ASSERT_TRUE(p.rsData->Locate({"id"}, {QString("41961")}));
    int mode = -1;
    RegisterDocumentEditor("TfrmFhdEdit", [&](int, int Mode, const QString&) { mode = Mode; });
    {
        MessageRecorder boxes;
        p.btnEditClick();
        EXPECT_EQ(boxes.texts(), (QStringList{"超过修改时限不能修改\n", "单据已经同步到财务系统，不能修改。", "已经收货"}));
    }
    // After the three warnings the editor still opens, in mode 2.
    EXPECT_EQ(mode, 2);
    // Deleting a received document inside the window asks first, then refuses.
    exec("update fhd set rq = datetime(ora_sysdate()), tbk3 = 0 where id = '41961'");
    p.edtRq1->SetDate(QDate());
    p.edtRq2->SetDate(QDate());
    p.QueryData();
    ASSERT_TRUE(p.rsData->Locate({"id"}, {QString("41961")}));
    MessageRecorder boxes;
    // The deletion question is answered yes, yet the receipt still stops it, and the row remains.
    boxes.answer({true});
    p.btnDelClick();
    EXPECT_EQ(boxes.texts(), (QStringList{"确认要删除该单据吗？", "已经收货"}));
    EXPECT_EQ(scalar("select count(*) from fhd where id='41961'"), "1");
    RegisterDocumentEditor("TfrmFhdEdit", &OpenFhdEdit);
}

}  // namespace
