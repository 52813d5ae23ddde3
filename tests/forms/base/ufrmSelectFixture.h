// Picker tests: one centrald with the demo data per test suite, and the kinds of login the pickers tell
// apart (head office, outside warehouse, dealer, sub-dealer) set up as the login leaves the session.
#pragma once

#include "app/session/Session.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace pickertest {

// Demo companies: "0" head office, "100" outside warehouse WK01, "200" dealer JXS01 (lines "1,2,3"),
// "201" its sub-dealer JXS02 (lines "1,2").
enum class Login { HeadOffice, OutsideWarehouse, Dealer, SubDealer };

inline const char* LoginName(Login l)
{
    switch (l) {
    case Login::HeadOffice: return "head office";
    case Login::OutsideWarehouse: return "outside warehouse";
    case Login::Dealer: return "dealer";
    case Login::SubDealer: return "sub-dealer";
    }
    return "";
}

class PickerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        EnsureQtApp();
        central = new testsupport::CentraldInstance;
        SetNetworkLine(QStringLiteral("dx"), QStringLiteral("127.0.0.1:%1").arg(central->port()), QString());
        ConnectServer();
    }
    static void TearDownTestSuite()
    {
        ResetSession();
        delete central;
        central = nullptr;
    }

    // The session globals the login sets, and the company's copy of the column dictionary.
    static void LoginAs(Login l)
    {
        struct Company {
            const char* id;
            const char* parent;
            bool backOffice;
            bool outWarehouse;
            const char* lines;
        };
        static const Company companies[] = {
            {"0", "0", true, false, "0"},
            {"100", "0", false, true, "0"},
            {"200", "0", false, false, "1,2,3"},
            {"201", "200", false, false, "1,2"},
        };
        const Company& c = companies[static_cast<int>(l)];
        DealerId = QString::fromLatin1(c.id);
        ParentDealerId = QString::fromLatin1(c.parent);
        IsBackOffice = c.backOffice;
        IsOutWarehouse = c.outWarehouse;
        DealerProductLines = QString::fromLatin1(c.lines);
        central->exec(QStringLiteral("mirovell"),
                      QStringLiteral("insert into userdict (ryid, dictkey, fldname, fldtype, dsc, xh, width, visible, "
                                     "needsum, addtomenu, readonly, editor, maxlength, nullable) select '%1', dictkey, "
                                     "fldname, fldtype, dsc, xh, width, visible, needsum, addtomenu, readonly, editor, "
                                     "maxlength, nullable from dict d where not exists (select 1 from userdict u where "
                                     "u.ryid='%1' and u.dictkey=d.dictkey and u.fldname=d.fldname)")
                          .arg(DealerId));
    }

    // A field of every visible row, in order.
    static QStringList Column(data::DataSet& ds, const char* field)
    {
        QStringList out;
        const int f = ds.FieldIndex(QString::fromLatin1(field));
        for (int r = 0; ds.Active() && f >= 0 && r < ds.RecordCount(); ++r)
            out << ds.StringAt(r, f);
        return out;
    }

    // Requests the server has answered so far.
    static qsizetype Requests() { return central->logLines().size(); }

    static void Exec(const QString& sqliteSql) { central->exec(QStringLiteral("mirovell"), sqliteSql); }

    static testsupport::CentraldInstance* central;
};

inline testsupport::CentraldInstance* PickerTest::central = nullptr;

}  // namespace pickertest
