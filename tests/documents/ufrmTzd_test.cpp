// The shipment notices against centrald: the list narrowing to today, the notice of a hospital customer,
// and the viewer that stores nothing.
#include "tests/documents/ufrmFhdEditFixture.h"

#include "documents/ufrmTzdList.h"
#include "tests/support/ModalScript.h"

namespace {

// Fixture that adds notice() for writing a shipment notice and its one line straight into the
// database before a page opens.
class Notices : public FhdEditFixture {
protected:
    void notice(const QString& id, int lx, const QString& did2, const QString& rq) {
        exec("insert into tzd (id, bm, did, did2, lx, yyid, rq, zdrq) values ('" + id + "', 'TZ-" + id + "', '100', '" + did2 +
             "', " + QString::number(lx) + ", " + (lx == 2 ? "'" + did2 + "'" : QString("null")) + ", '" + rq + "', '" + rq +
             "')");
        exec("insert into tzdmx (id, tzdid, did, xh, cpbm, ph, sl) values ('" + id + "1', '" + id + "', '100', 1, 'S1002', "
             "'P2402', 2)");
    }
};

// The first-of-month notice 41972 is listed right after initialize, yet both date editors then
// hold today, so the next QueryData keeps only today's rows.
TEST_F(Notices, ListNarrowsToTodayAfterItsFirstQuery) {
    const QString today = scalar("select date(ora_sysdate())");
    const QString first = scalar("select date(ora_sysdate(), 'start of month')");
    notice("41971", 1, "200", today + " 09:00:00");
    notice("41972", 2, "7001", first + " 09:00:00");
    login("WK01");
    TfrmTzdList p;
    p.initialize();
    // On the first day of a month both notices are dated today, so 41972 survives the narrowed
    // query.
    const bool sameDay = today == first;
    EXPECT_TRUE(p.rsData->Locate({"id"}, {QString("41972")}));
    EXPECT_EQ(p.edtRq1->Date(), QDate::fromString(today, "yyyy-MM-dd"));
    EXPECT_EQ(p.edtRq2->Date(), p.edtRq1->Date());
    p.QueryData();
    EXPECT_TRUE(p.rsData->Locate({"id"}, {QString("41971")}));
    EXPECT_EQ(p.rsData->Locate({"id"}, {QString("41972")}), sameDay);
}

TEST_F(Notices, HospitalNoticeShowsTheHospitalAndSavesNothing) {
    notice("41973", 2, "7001", "2026-01-10 09:00:00");
    const QString hospital = scalar("select mc from yy where id='7001'");
    // Without this guard, a missing hospital 7001 would let the name check compare two empty
    // strings.
    ASSERT_FALSE(hospital.isEmpty());
    login("WK01");
    TfrmTzdEdit f;
    f.Mode = 2;
    f.Lx = 2;
    f.VoucherId = "41973";
    f.FormShow();
    EXPECT_EQ(f.edtKh->text(), hospital);
    EXPECT_EQ(f.edtBm->text(), "TZ-41973");
    EXPECT_EQ(f.tbldtl->RecordCount(), 1);
    // Save is hidden although the date stays editable, so the date change and both print commands
    // that follow must leave rq as inserted.
    EXPECT_FALSE(f.btnSave->isVisibleTo(&f));
    EXPECT_FALSE(f.edtRq->isReadOnly());
    f.edtRq->SetDate(QDate(2026, 2, 1));
    f.btnPrint->click();
    f.btnPrintPreview->click();
    // substr keeps only the first 10 characters, the date part, so the time of day does not
    // matter.
    EXPECT_EQ(scalar("select substr(rq, 1, 10) from tzd where id='41973'"), "2026-01-10");
}

}  // namespace
