// The shipment list and the receipt and return lists against an in-process centrald with the demo data:
// logins by operator, shipments written straight into the tables on the server's day, the editors the
// follow-ups open answered by a modal script, and the stock of one product.
#pragma once

#include "documents/uDocumentsFrames.h"
#include "documents/ufrmFhdList.h"
#include "tests/documents/ufrmFhdEditFixture.h"
#include "tests/support/ModalScript.h"

class FhdListFixture : public FhdEditFixture {
protected:
    void SetUp() override {
        FhdEditFixture::SetUp();
        RegisterDocumentsFrames();
    }
    void TearDown() override {
        list.reset();
        FhdEditFixture::TearDown();
    }

    // Non-administrators: the head office's clerk, the outside warehouse's clerk (under the head office).
    void loginAs(const QString& company, const QString& op, const QString& password) {
        ASSERT_EQ(testsupport::LoginAs(*server, company, op, password), QString());
    }
    void headOffice() { loginAs("0", "102", "abc"); }
    void outsideWarehouse() { loginAs("WK01", "001", "abc"); }

    void at(const QDate& day, int hour = 10) {
        setClock(QDateTime(day, QTime(hour, 0)));
        RefreshServerTime();
    }

    // A shipment of Qty of S1001/P2401 from warehouse Ck of Company to Customer, dated now.
    QString ship(const QString& id, const QString& company, const QString& customer, const QString& ck, int qty, int lx = 1,
                 const QString& order = QString()) {
        const QString now = ServerTime.toString("yyyy-MM-dd hh:mm:ss");
        const QString ord = order.isEmpty() ? "null" : "'" + order + "'";
        exec("insert into fhd (id, bm, lx, rq, ny, did, did2, zdrid, zdrq, hzbz, yhbz, xsqrbz, ddid, shdz, shrxm) values ('" + id +
             "', 'T-FHD" + id + "', " + QString::number(lx) + ", '" + now + "', " + ServerTime.toString("yyyyMM") + ", '" + company +
             "', '" + customer + "', '1', '" + now + "', 0, 0, 0, " + ord + ", '宁波市天童路66号', '李主任');"
             "insert into fhdmx (id, ndyf, fhdid, did, did2, xh, ckid, cpbm, ph, sl, jg, ssjg, xyjg, lx, ddid) values ('" + id +
             "1', " + ServerTime.toString("yyyyMM") + ", '" + id + "', '" + company + "', '" + customer + "', 1, '" + ck +
             "', 'S1001', 'P2401', " + QString::number(qty) + ", 1280, 1024, 1024, " + QString::number(lx) + ", " + ord + ")");
        recalc(company);
        return id;
    }
    void recalc(const QString& company) {
        data::Query q;
        AddStockRequest(q, company);
        WebDbTool->ExecSql(q);
    }
    int kc(const QString& company, const QString& ck) {
        return scalar("select coalesce(sum(sl), 0) from kc where did='" + company + "' and ckid='" + ck + "' and cpbm='S1001'").toInt();
    }

    TfrmFhdList& page() {
        list = std::make_unique<TfrmFhdList>();
        list->ReminderTimer->stop();
        list->initialize();
        return *list;
    }
    // Puts the list on the shipment's row (querying without a date range).
    void select(const QString& id) {
        list->edtRq1->SetDate({});
        list->edtRq2->SetDate({});
        list->QueryData();
        ASSERT_TRUE(list->rsData->Locate({"id"}, {id})) << id.toStdString();
    }

    std::unique_ptr<TfrmFhdList> list;
};
