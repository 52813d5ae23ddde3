// Picker tests: one centrald with the demo data per test suite, and the kinds of login the pickers tell
// apart (head office, outside warehouse, dealer, sub-dealer).
#pragma once

#include "app/session/Session.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtApp.h"

#include <QStringList>
#include <optional>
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
        testsupport::ConnectSession(*central);
        current.reset();
    }
    static void TearDownTestSuite()
    {
        ResetSession();
        delete central;
        central = nullptr;
    }

    // Logs in as the demo company's operator 999, as the login dialog does; nothing to do when the session
    // is that login already (a test that changes the session's globals calls ForgetLogin afterwards).
    static void LoginAs(Login l)
    {
        if (current == l)
            return;
        static const char* const logins[][2] = {
            {"0", "admin888"}, {"WK01", "wk2026"}, {"JXS01", "jxs1001"}, {"JXS02", "jxs2002"}};
        const auto& [company, password] = logins[static_cast<int>(l)];
        ASSERT_EQ(testsupport::LoginAs(*central, QString::fromLatin1(company), QStringLiteral("999"),
                                       QString::fromLatin1(password)),
                  QString());
        current = l;
    }
    static void ForgetLogin() { current.reset(); }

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
    static std::optional<Login> current;
};

inline testsupport::CentraldInstance* PickerTest::central = nullptr;
inline std::optional<Login> PickerTest::current;

}  // namespace pickertest
