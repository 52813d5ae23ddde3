// A fresh in-process centrald with demo data per test, logged in as a demo company, with the message
// recorder in place and the server's clock fixed on a December day of the demo sheets.
#pragma once

#include "app/session/Session.h"
#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseVouch.h"
#include "server/uWebDbTool.h"
#include "tests/support/CentraldStarter.h"
#include "tests/support/LoginSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalScript.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>
#include <memory>

class FinanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQtApp();
        testsupport::CentraldInstance::Options o;
        o.clock = QDateTime(QDate(2026, 12, 14), QTime(9, 30));
        central = std::make_unique<testsupport::CentraldInstance>(o);
        testsupport::ConnectSession(*central);
        savedDialogs = FileDialogs();
    }
    void TearDown() override
    {
        FileDialogs() = savedDialogs;
        ResetSession();
        central.reset();
    }

    void loginAs(const QString& company, const QString& op, const QString& password)
    {
        ASSERT_EQ(testsupport::LoginAs(*central, company, op, password), QString());
    }
    void loginHeadOffice() { loginAs(QStringLiteral("0"), QStringLiteral("999"), QStringLiteral("admin888")); }
    void loginJxs01() { loginAs(QStringLiteral("JXS01"), QStringLiteral("999"), QStringLiteral("jxs1001")); }

    QString scalar(const QString& sql) { return central->scalar(QStringLiteral("mirovell"), sql); }
    void exec(const QString& sql) { central->exec(QStringLiteral("mirovell"), sql); }
    // Requests of one verb sent through the adapter, as the client sends them.
    void execClient(const QStringList& sql)
    {
        data::Query q;
        q.SQL = sql;
        WebDbTool->ExecSql(q);
    }

    std::unique_ptr<testsupport::CentraldInstance> central;
    VouchFileDialogs savedDialogs;
};
