// Return requests against an in-process centrald with the demo data: the goods-out fixture's logins, clock,
// sheets and reads, with the return-request editor opened as its lists open it and the packing reminder
// counted down by the modal script.
#pragma once

#include "documents/ufrmThsqdEdit.h"
#include "documents/ufrmTip10s.h"
#include "tests/documents/ufrmFhdEditFixture.h"
#include "tests/support/ModalScript.h"

class ThsqdFixture : public FhdEditFixture {
protected:
    void TearDown() override {
        thsqd.reset();
        FhdEditFixture::TearDown();
    }

    TfrmThsqdEdit& openThsqd(int mode = 0, const QString& id = QString(), int lx = 0) {
        thsqd = std::make_unique<TfrmThsqdEdit>();
        thsqd->Mode = mode;
        thsqd->Lx = lx;
        thsqd->VoucherId = id;
        thsqd->FormShow();
        return *thsqd;
    }
    void line(const Line& l) { AddLine(*thsqd->tbldtl, l); }

    // The reminder counts its six ticks and is confirmed; other dialogs go to Other (cancelled without one).
    ModalRunner reminderThen(std::function<int(QDialog&)> Other = {}) {
        return [this, Other](QDialog& d) {
            if (auto* tip = qobject_cast<TfrmTip10s*>(&d)) {
                ++reminders;
                for (int i = 0; i < 6; ++i) {
                    EXPECT_FALSE(tip->btnOk->isEnabled());
                    tip->Timer1Timer();
                }
                EXPECT_TRUE(tip->btnOk->isEnabled());
                tip->btnOk->click();
                return tip->result();
            }
            return Other ? Other(d) : int(QDialog::Rejected);
        };
    }

    int stock(const QString& did, const QString& ckid, const QString& cpbm) {
        return scalar("select coalesce(sum(sl), 0) from kc where did='" + did + "' and ckid='" + ckid + "' and cpbm='" + cpbm + "'")
            .toInt();
    }

    std::unique_ptr<TfrmThsqdEdit> thsqd;
    int reminders = 0;
};
