// The invoice, money and ledger pages against centrald as JXS01 (200), whose demo rows with JXS02 (201) are
// an opening balance of 1000, an invoice of 500 on the 1st and a receipt of 800 on the 2nd of December.
#pragma once

#include "finance/uFinanceFrames.h"
#include "tests/finance/FinanceFixture.h"

#include <QDialog>

class MoneyTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        RegisterFinanceFrames();
        loginJxs01();
    }
    // Shows every modal editor through Run, which returns the dialog's result.
    template <class Form, class F>
    static ModalRunner Expect(F Run)
    {
        return [Run](QDialog& d) -> int {
            auto* form = dynamic_cast<Form*>(&d);
            EXPECT_NE(form, nullptr) << d.metaObject()->className();
            return form ? Run(*form) : QDialog::Rejected;
        };
    }
};
