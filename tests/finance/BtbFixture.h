// Surgery registrations against centrald: sales notes of the head office with open lines, and the pickers
// of the editor answered by script (the sales note by its number, hospitals and doctors by id and name).
#pragma once

#include "finance/ufrmBtbEdit.h"
#include "forms/base/ufrmSelectBaseCode.h"
#include "forms/base/ufrmSelectDj.h"
#include "tests/finance/FinanceFixture.h"

#include <QStringList>

class BtbTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        loginHeadOffice();
        // Hospital notes T1 (a line of 5) and T2, and a dealer note T3 that names no hospital.
        exec(QStringLiteral(
            "insert into xsd (id, bm, lx, rq, did, did2, yyid) values ('T1', 'XSD-T1', 2, '2026-12-10 00:00:00', '0', '5001', '5001'),"
            " ('T2', 'XSD-T2', 2, '2026-12-11 00:00:00', '0', '5002', '5002'), ('T3', 'XSD-T3', 1, '2026-12-12 00:00:00', '0', '200', null)"));
        exec(QStringLiteral(
            "insert into xsdmx (id, xsdid, did, xh, ckid, cpbm, ph, xlh, txm, scrq, yxq, sl, jg) values"
            " ('T1L', 'T1', '0', 1, '10', 'S1001', 'P2401', '/', '', '2024-01-05', '2029-01-04', 5, 1280),"
            " ('T2L', 'T2', '0', 1, '10', 'B2001', 'B2405', '/', '', '2024-05-10', '2029-05-09', 4, 2350),"
            " ('T3L', 'T3', '0', 1, '10', 'C3001', 'C2406', '/', '6903001000018', '2024-06-01', '2029-05-31', 2, 320)"));
    }

    std::unique_ptr<TfrmBtbEdit> open(int Mode, const QString& Id = QString())
    {
        auto e = std::make_unique<TfrmBtbEdit>();
        e->Mode = Mode;
        e->VoucherId = Id;
        e->FormShow();
        return e;
    }
    // Chooses the note Bm in the picker; the numbers offered are kept in offered. False when not offered.
    bool pickNote(TfrmBtbEdit& e, const QString& Bm)
    {
        bool found = false;
        ModalScript script([&](QDialog& d) {
            auto& p = dynamic_cast<TfrmSelectDJ&>(d);
            offered.clear();
            for (int r = 0; r < p.rsData.RecordCount(); ++r)
                offered << p.rsData.StringAt(r, p.rsData.FieldIndex(u"bm"));
            found = p.rsData.Locate({QStringLiteral("bm")}, {data::Value(Bm)});
            return found ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        e.edtFhdButtonClick();
        return found;
    }
    // The sales-note lines' quantities to register, line by line.
    void setQuantities(TfrmBtbEdit& e, const std::vector<int>& Quantities)
    {
        for (size_t i = 0; i < Quantities.size(); ++i) {
            e.tbldtl->SetRecNo(int(i) + 1);
            e.tbldtl->Edit();
            e.tbldtl->FieldByName(u"sl").SetInteger(Quantities[i]);
            e.tbldtl->Post();
        }
    }
    // A registration of Note with the line quantities given, the doctor typed; the boxes shown.
    QStringList registerNote(const QString& Bm, const std::vector<int>& Quantities)
    {
        auto e = open(0);
        if (!pickNote(*e, Bm))
            return {QStringLiteral("not offered")};
        setQuantities(*e, Quantities);
        e->edtYs->setText(QStringLiteral("黄军"));
        e->edtBr->setText(QStringLiteral("病人甲"));
        MessageRecorder boxes;
        e->btnSaveClick();
        return boxes.texts();
    }
    QString btsl(const QString& LineId)
    {
        return scalar(QStringLiteral("select coalesce(btsl, 'null') from xsdmx where id='") + LineId + QStringLiteral("'"));
    }

    int storedFiles() const;

    QStringList offered;
};
