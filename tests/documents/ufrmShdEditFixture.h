// The receipt-side editors against an in-process centrald with the demo data: the goods-out fixture's
// logins and reads, and the shipments the receipts and notes are made from, saved by the goods-out editor.
#pragma once

#include "documents/ufrmShdEdit.h"
#include "forms/base/ufrmSelectFhcp.h"
#include "tests/documents/ufrmFhdEditFixture.h"

class ShdEditFixture : public FhdEditFixture {
protected:
    void TearDown() override {
        receipt.reset();
        FhdEditFixture::TearDown();
    }

    // A goods-out document of the logged-in company saved by its editor; returns its id.
    QString ship(int lx, const QString& customer, const QString& code, std::initializer_list<Line> lines) {
        MessageRecorder boxes;
        boxes.answer({false});
        TfrmFhdEdit& f = open(lx);
        if (lx == 2) {
            f.SetRadioIndex(1);
            f.edtlxClick();
        }
        FhdEditFixture::customer(customer, code, customer);
        for (const Line& l : lines) addLine(l);
        f.btnSaveClick();
        EXPECT_EQ(boxes.texts(), QStringList{"保存成功!\r是否新增一张单据?"});
        const QString id = f.VoucherId;
        editor.reset();
        return id;
    }

    TfrmShdEdit& openReceipt(int lx, int mode = 0, const QString& id = QString()) {
        receipt = std::make_unique<TfrmShdEdit>();
        receipt->Lx = lx;
        receipt->Mode = mode;
        receipt->VoucherId = id;
        receipt->FormShow();
        return *receipt;
    }

    // The picker's row of the shipment, taken as a pick does; false when the picker does not offer it.
    bool takeShipment(const QString& id) {
        data::Query rows;
        rows.SQL = QStringList{ShdShipmentPickerSql(DealerId)};
        WebDbTool->OpenSql(rows);
        if (!rows.Locate({"id"}, {id})) return false;
        receipt->TakeShipment(rows);
        return true;
    }

    // As the shipment list's 返库 does: every open line picked whole.
    TfrmShdEdit& prepareReturn(int lx, const QString& fhdId) {
        data::Query lines;
        lines.SQL = QStringList{OpenShipmentLinesSql(fhdId)};
        WebDbTool->OpenSql(lines);
        data::DataSet picked;
        for (int f = 0; f < lines.FieldCount(); ++f) picked.AddField(lines.FieldDefAt(f));
        picked.CreateDataSet();
        for (int r = 0; r < lines.RecordCount(); ++r) {
            picked.Append();
            for (int f = 0; f < lines.FieldCount(); ++f) picked.Fields(f).SetValue(lines.ValueAt(r, f));
            picked.FieldByName(u"sl").SetValue(lines.ValueAt(r, lines.FieldIndex(u"fhsl")));
            picked.Post();
        }
        receipt = std::make_unique<TfrmShdEdit>();
        receipt->Lx = lx;
        const QString bm = scalar("select bm from fhd where id='" + fhdId + "'");
        const QString to = scalar("select did2 from fhd where id='" + fhdId + "'");
        receipt->PrepareReturn(fhdId, bm, to, to, picked);
        receipt->FormShow();
        return *receipt;
    }

    QString kc(const QString& did, const QString& ckid, const QString& cpbm) {
        return scalar("select coalesce(sum(sl), 0) from kc where did='" + did + "' and ckid='" + ckid + "' and cpbm='" + cpbm + "'");
    }

    std::unique_ptr<TfrmShdEdit> receipt;
};
